// The Moon View Options dialog, headless.

#include <memory>

#include "MoonDocumentSupport.h"
#include "MoonTestSupport.h"
#include "output/dialogs/MoonViewOptionsDlg.h"

namespace {

using moon_test::kPreviewColour;
using platform::gui::DialogDriver;

// Uses the document, the scripted UI and Settings() from moon_test::MoonTest; the helpers read the
// preview and the compass labels.
class MoonViewOptionsDlgTest : public moon_test::MoonTest {
protected:
    // The preview's pixels at its corners and centre, or 0 when they differ.
    static DWORD Preview(CDialog& dialog)
    {
        std::unique_ptr<CDC> dc(dialog.GetDC());
        DWORD colour = 0;
        // The four corners and the centre of the preview square are sampled; colour starts at 0,
        // so the first sample is always accepted and each later one must match it.
        for (const CPoint p : {CPoint(60, 120), CPoint(139, 120), CPoint(60, 199), CPoint(139, 199), CPoint(100, 160)}) {
            const COLORREF c = dc->GetPixel(p.x, p.y);
            // Pixels are converted with moon_test::Rgb so the result can be compared directly with
            // kPreviewColour.
            const DWORD rgb = moon_test::Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
            if (colour != 0 && rgb != colour)
                return 0;
            colour = rgb;
        }
        // The pixel just outside the top-left corner must differ, so a fill that covers the whole
        // dialog does not count as a preview; in that case 0 is returned.
        const COLORREF outside = dc->GetPixel(59, 119);
        return moon_test::Rgb(GetRValue(outside), GetGValue(outside), GetBValue(outside)) == colour ? 0 : colour;
    }
    static void ExpectCompass(DialogDriver& d, const char* top, const char* left, const char* right,
                              const char* bottom)
    {
        EXPECT_EQ(d.Text(IDC_MVO_TOP), top);
        EXPECT_EQ(d.Text(IDC_MVO_LEFT), left);
        EXPECT_EQ(d.Text(IDC_MVO_RIGHT), right);
        EXPECT_EQ(d.Text(IDC_MVO_BOTTOM), bottom);
    }
};

// Orientation 7 lies outside the three choices, so no radio is checked, yet the preview and
// compass show Normal.
TEST_F(MoonViewOptionsDlgTest, OpensOnTheStoredSettingsWithThePreviewOfTheStoredOrientation)
{
    const struct {
        int orientation;
        UINT checked;  // 0: none
        DWORD preview;
        const char *top, *left, *right, *bottom;
    } cases[] = {
        {0, IDC_MVO_NORMAL, kPreviewColour[0], "North", "East", "West", "South"},
        {1, IDC_MVO_ROTATED, kPreviewColour[1], "South", "West", "East", "North"},
        {2, IDC_MVO_MIRRORED, kPreviewColour[2], "North", "West", "East", "South"},
        {7, 0, kPreviewColour[0], "North", "East", "West", "South"},  // outside 0..2: Normal
    };
    for (const auto& c : cases) {
        Settings().m_nOrientation = c.orientation;
        // The check boxes follow the parity so each is seen both ticked and unticked: orientation
        // 1 or 7 sets Watts on and Dark side off, 0 or 2 the reverse.
        Settings().m_bWattsAngle = c.orientation % 2;
        Settings().m_bDarkSide = !(c.orientation % 2);
        CMoonViewOptionsDlg dlg(&doc);
        ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), "Moon View Options");
            for (UINT id : {IDC_MVO_NORMAL, IDC_MVO_ROTATED, IDC_MVO_MIRRORED})
                EXPECT_EQ(d.Check(id), id == c.checked ? 1 : 0) << c.orientation;
            EXPECT_EQ(Preview(d.Dialog()), c.preview) << c.orientation;
            ExpectCompass(d, c.top, c.left, c.right, c.bottom);
            EXPECT_EQ(d.Check(IDC_MVO_WATTS_ANGLE), c.orientation % 2);
            EXPECT_EQ(d.Check(IDC_MVO_DARK_SIDE), !(c.orientation % 2) ? 1 : 0);
            EXPECT_EQ(d.Check(IDC_MVO_PREDICTIONS), 1);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

// A numbered observation is added so Observations is enabled; Rotated and then Mirrored each turn
// the compass and preview, and OK stores orientation 2, both toggled boxes and source 1.
TEST_F(MoonViewOptionsDlgTest, ChoosingAnOrientationTurnsTheCompassAndThePreviewAndOkStoresAll)
{
    moon_test::AddObservation(doc, "Disappearence");
    CMoonViewOptionsDlg dlg(&doc);
    ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [&](DialogDriver& d) {
        d.Click(IDC_MVO_ROTATED);
        ExpectCompass(d, "South", "West", "East", "North");
        EXPECT_EQ(Preview(d.Dialog()), kPreviewColour[1]);
        d.Click(IDC_MVO_MIRRORED);
        ExpectCompass(d, "North", "West", "East", "South");
        EXPECT_EQ(Preview(d.Dialog()), kPreviewColour[2]);
        d.Click(IDC_MVO_WATTS_ANGLE);
        d.Click(IDC_MVO_DARK_SIDE);
        d.Click(IDC_MVO_OBSERVATIONS);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const CMoon& moon = Settings();
    EXPECT_EQ(moon.m_nOrientation, 2);
    EXPECT_EQ(moon.m_bWattsAngle, TRUE);
    EXPECT_EQ(moon.m_bDarkSide, FALSE);
    EXPECT_EQ(moon.m_nSource, 1);
    EXPECT_TRUE(doc.IsModified());  // whichever window opened it
}

// The cancelled dialog changes controls and stores none of them; the second dialog ends with OK
// untouched and keeps the out-of-range 7 and 5, leaving the document unmarked.
TEST_F(MoonViewOptionsDlgTest, CancelChangesNothingAndValuesOutsideTheChoicesStayAsRead)
{
    Settings().m_nOrientation = 7;
    Settings().m_nSource = 5;
    CMoonViewOptionsDlg cancelled(&doc);
    ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& d) {
        d.Click(IDC_MVO_MIRRORED);
        d.Click(IDC_MVO_WATTS_ANGLE);
        d.Click(IDCANCEL);
    });
    cancelled.DoModal();
    EXPECT_EQ(Settings().m_nOrientation, 7);
    EXPECT_EQ(Settings().m_bWattsAngle, FALSE);

    CMoonViewOptionsDlg kept(&doc);
    ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(kept.DoModal(), IDOK);
    EXPECT_EQ(Settings().m_nOrientation, 7);
    EXPECT_EQ(Settings().m_nSource, 5);
    EXPECT_FALSE(doc.IsModified());  // nothing changed
}

TEST_F(MoonViewOptionsDlgTest, ObservationsCanBeChosenOnlyWithANumberedObservation)
{
    // An event with an empty name does not enable Observations; adding a named one does.
    moon_test::AddObservation(doc, "");  // a graze limit event only
    CMoonViewOptionsDlg dlg(&doc);
    ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_MVO_OBSERVATIONS));
        EXPECT_TRUE(d.Enabled(IDC_MVO_PREDICTIONS));
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    moon_test::AddObservation(doc, "Reappearence");
    CMoonViewOptionsDlg again(&doc);
    ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_MVO_OBSERVATIONS));
        d.Click(IDCANCEL);
    });
    again.DoModal();
}

// Switching the source makes the other list's current element the partner
// of the current one; without a partner it stays.
TEST_F(MoonViewOptionsDlgTest, ASourceSwitchMovesThePartnersCurrentElementWhenThereIsOne)
{
    // Observations belong to the first and second predictions, and the third observation belongs
    // to no prediction; the current prediction is the second and the current observation the
    // first.
    CPrediction* first = moon_test::AddPrediction(doc);
    CPrediction* second = moon_test::AddPrediction(doc);
    CPrediction* third = moon_test::AddPrediction(doc);
    moon_test::AddObservation(doc, "Disappearence", first);
    CObservation* ofSecond = moon_test::AddObservation(doc, "Reappearence", second);
    moon_test::AddObservation(doc, "Disappearence");  // of no prediction
    moon_test::MakeCurrent(doc, 1);
    moon_test::MakeCurrentObservation(doc, 0);
    // Each call opens a new dialog, picks the source and ends with OK, so every switch goes
    // through the dialog's OK handling.
    auto choose = [this](UINT source) {
        CMoonViewOptionsDlg dlg(&doc);
        ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [source](DialogDriver& d) {
            d.Click(source);
            d.Click(IDOK);
        });
        dlg.DoModal();
    };

    choose(IDC_MVO_OBSERVATIONS);  // predictions to observations: the second's observation
    EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
    EXPECT_EQ(doc.m_observations.m_pCurrent, ofSecond);
    EXPECT_EQ(doc.m_observations.m_nNumber, 2);

    // Observation 2 has no prediction, so switching to predictions must leave the second
    // prediction current.
    moon_test::MakeCurrentObservation(doc, 2);
    choose(IDC_MVO_PREDICTIONS);  // an observation of no prediction: the prediction stays
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, second);

    choose(IDC_MVO_OBSERVATIONS);
    moon_test::MakeCurrentObservation(doc, 0);
    choose(IDC_MVO_PREDICTIONS);  // observations to predictions: the first
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 0);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, first);

    // The third prediction has no observation, so the current observation stays at 0, where it was
    // set before the last switch to predictions.
    moon_test::MakeCurrent(doc, 2);  // a prediction without an observation
    choose(IDC_MVO_OBSERVATIONS);
    EXPECT_EQ(doc.m_observations.m_nCurrent, 0);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, third);

    // The same source again relinks nothing.
    moon_test::MakeCurrentObservation(doc, 1);
    choose(IDC_MVO_OBSERVATIONS);
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 2);
}

}  // namespace
