// The View Moon & Star/Planet dialog, headless: what it draws on its window
// and when, and the views it updates.

#include <memory>

#include "MoonDocumentSupport.h"
#include "MoonTestSupport.h"
#include "output/dialogs/ViewMoonDlg.h"

namespace {

using moon_test::kGrey;
using moon_test::kWhite;
using platform::gui::DialogDriver;

class ViewMoonDlgTest : public moon_test::MoonTest {
protected:
    void SetUp() override
    {
        MoonTest::SetUp();
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&probe);
        shown = moon_test::AddPrediction(doc, 0.0f);  // a white star at (200, 14)
        moon_test::MakeCurrent(doc, 0);
    }
    void TearDown() override
    {
        doc.RemoveView(&probe);
        MoonTest::TearDown();
    }
    // A pixel of the dialog's window.
    static DWORD Pixel(CDialog& dialog, int x, int y)
    {
        std::unique_ptr<CDC> dc(dialog.GetDC());
        const COLORREF c = dc->GetPixel(x, y);
        return moon_test::Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }

    moon_test::CountingView probe;
    CPrediction* shown = nullptr;
};

TEST_F(ViewMoonDlgTest, EscapeAndTheCloseBoxRedrawAndKeepItOpenOnlyOkCloses)
{
    CViewMoonDlg dlg(&doc);
    ui.ExpectDialog(IDD_VIEW_MOON, [&](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "View Moon & Star/Planet");
        EXPECT_EQ(Pixel(d.Dialog(), 201, 15), kWhite);  // drawn at opening
        EXPECT_EQ(Pixel(d.Dialog(), 201, 387), kGrey);  // no star there yet
        EXPECT_EQ(probe.m_nUpdates, 1);

        shown->m_fWattsAngle = 180.0f;  // the star moves to (200, 386)
        d.Escape();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(Pixel(d.Dialog(), 201, 387), kWhite);
        EXPECT_EQ(probe.m_nUpdates, 2);

        shown->m_fWattsAngle = 45.0f;  // to (68, 68)
        d.Close();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(Pixel(d.Dialog(), 69, 69), kWhite);
        d.Click(IDCANCEL);  // the "&View" button
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(probe.m_nUpdates, 4);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nStarX, 68);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ViewMoonDlgTest, OptionsRedrawAfterOkOnly)
{
    CViewMoonDlg dlg(&doc);
    ui.ExpectDialog(IDD_VIEW_MOON, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& options) {
            options.Click(IDC_MVO_ROTATED);
            options.Click(IDCANCEL);
        });
        d.Click(IDC_VIEW_MOON_OPTIONS);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(probe.m_nUpdates, 1);
        EXPECT_EQ(Pixel(d.Dialog(), 201, 15), kWhite);

        ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& options) {
            options.Click(IDC_MVO_ROTATED);
            options.Click(IDOK);
        });
        d.Click(IDC_VIEW_MOON_OPTIONS);
        EXPECT_EQ(probe.m_nUpdates, 2);
        EXPECT_EQ(Pixel(d.Dialog(), 200, 387), kWhite);  // Rotated: Watts angle 0 at (199, 386)
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(Settings().m_nOrientation, 1);
    // The orientation is the document's: closing it asks to save it.
    EXPECT_TRUE(doc.IsModified());
}

// The list may hold predictions with none of them current.
TEST_F(ViewMoonDlgTest, WithoutACurrentPredictionTheMoonIsUnshadedWithItsRingAndNoStar)
{
    doc.m_predictions.m_pCurrent = nullptr;
    Settings().m_bWattsAngle = TRUE;
    CViewMoonDlg dlg(&doc);
    ui.ExpectDialog(IDD_VIEW_MOON, [&](DialogDriver& d) {
        EXPECT_EQ(Pixel(d.Dialog(), 100, 200), kGrey);  // no shading
        EXPECT_EQ(Pixel(d.Dialog(), 300, 200), kGrey);
        EXPECT_EQ(Pixel(d.Dialog(), 201, 15), kGrey);   // no star
        EXPECT_EQ(Pixel(d.Dialog(), 200, 8), kWhite);   // the ring's tick of 0 degrees
        d.Click(IDOK);
    });
    dlg.DoModal();
}

}  // namespace
