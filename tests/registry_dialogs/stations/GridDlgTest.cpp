// The two Dutch grid dialogs, scripted headless.

#include <cmath>

#include "GuiTestSupport.h"
#include "registry/dialogs/stations/GridDlgCoordinateSystem.h"
#include "registry/dialogs/stations/GridDlgRdCoordinates.h"

using platform::gui::DialogDriver;

// RD-new 155/463 and RD-old 0/0 are both the grid origin plus the datum
// shift: 52.155951 N, 5.388473 E; the Station dialog gets east as positive.
TEST_F(GuiTest, GridOriginInBothGridSystems)
{
    // Each case types the grid origin in one system. System 0 is RD-new, which is checked when the
    // dialog opens; system 1 is reached by clicking RD-old. Both must give the same position.
    struct Case {
        int system;
        const char* x;
        const char* y;
    };
    for (const Case& c : {Case{0, "155", "463"}, Case{1, "0", "0"}}) {
        CRdCoordinatesDlg dlg;
        // Z is preset and never typed, so the height must come back as exactly 3.0 in m_dHeight.
        dlg.m_fields.m_dZ = 3.0;
        ui.ExpectDialog(IDD_RD_COORDINATES, [&](DialogDriver& d) {
            EXPECT_STREQ("Nederlandse XY Coordinaten", d.Dialog().GetWindowText().c_str());
            EXPECT_EQ(BST_CHECKED, d.Check(IDC_RD_NEW));
            // A fresh dialog shows 400 in Y before anything is typed.
            EXPECT_STREQ("400", d.Text(IDC_RD_Y).c_str());
            if (c.system == 1)
                d.Click(IDC_RD_OLD);
            d.Type(IDC_RD_X, c.x);
            d.Type(IDC_RD_Y, c.y);
            d.Focus(IDC_RD_Z);  // leaving Y recomputes
            // Find gives the index of "52", so 0 means the latitude text starts with its degrees.
            // The text is streamed so a failure shows it.
            EXPECT_EQ(0, d.Text(IDC_RD_LATITUDE_TEXT).Find("52")) << d.Text(IDC_RD_LATITUDE_TEXT).c_str();
            EXPECT_NE(-1, d.Text(IDC_RD_LATITUDE_TEXT).Find("North"));
            EXPECT_NE(-1, d.Text(IDC_RD_LONGITUDE_TEXT).Find("East"));
            d.Click(IDOK);
        });
        ASSERT_EQ(IDOK, dlg.DoModal());
        const CRdCoordinatesFields& f = dlg.m_fields;
        EXPECT_EQ(c.system, f.m_nGridSystem);
        EXPECT_NEAR(52.155951, f.m_dLatitude, 1e-6);  // degrees
        EXPECT_NEAR(5.388473, f.m_dLongitude, 1e-6);
        // Worked numbers: 0.155951 degrees times 60 is 9.357 minutes, so 9. For longitude,
        // 0.388473 times 60 is 23.31, so 23.
        EXPECT_EQ(52, f.m_nLatDegrees);
        EXPECT_EQ(9, f.m_nLatMinutes);
        EXPECT_EQ(5, f.m_nLonDegrees);
        EXPECT_EQ(23, f.m_nLonMinutes);
        EXPECT_EQ(3.0, f.m_dHeight);
    }
}

// X and Y typed as "-0" (RD-old's origin) are 0, shown and kept without the sign.
TEST_F(GuiTest, GridCoordinatesOfMinusZeroAreZero)
{
    CRdCoordinatesDlg dlg;
    // RD-old is chosen here, whose origin the header gives as 0/0.
    dlg.m_fields.m_nGridSystem = 1;
    ui.ExpectDialog(IDD_RD_COORDINATES, [](DialogDriver& d) {
        d.Type(IDC_RD_X, "-0");
        d.Type(IDC_RD_Y, "-0.0");
        d.Focus(IDC_RD_Z);
        // After focus leaves the fields, both texts are rewritten without the sign.
        EXPECT_STREQ("0", d.Text(IDC_RD_X).c_str());
        EXPECT_STREQ("0", d.Text(IDC_RD_Y).c_str());
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    // signbit tells -0.0 from 0.0, which equality comparison cannot.
    EXPECT_FALSE(std::signbit(dlg.m_fields.m_dX));
    EXPECT_FALSE(std::signbit(dlg.m_fields.m_dY));
}

// X and Y are range-tested only when both are given; Z always.
TEST_F(GuiTest, GridRangesFollowTheGridSystem)
{
    struct Case {
        bool oldGrid;
        const char* x;
        const char* y;
        const char* z;
        const char* message;  // null: accepted
        UINT focus;
    };
    // The bounds probed are RD-new X 0 to 280 and Y 300 to 625, RD-old X -155 to 125 and Y -163 to
    // 162, and Z -50 to 350. The third case is accepted with Y at 999 because X is 0, so X and Y
    // are not range-tested.
    const Case cases[] = {
        {false, "300", "463", "0", "\"X\": Please enter a number between 0 and 280.", IDC_RD_X},
        {false, "155", "299", "0", "\"Y\": Please enter a number between 300 and 625.", IDC_RD_Y},
        {false, "0", "999", "0", nullptr, 0},
        {false, "280", "625", "0", nullptr, 0},
        {true, "130", "10", "0", "\"X\": Please enter a number between -155 and 125.", IDC_RD_X},
        {true, "-10", "-170", "0", "\"Y\": Please enter a number between -163 and 162.", IDC_RD_Y},
        {false, "155", "463", "351", "\"Z\": Please enter a number between -50 and 350.", IDC_RD_Z},
        {false, "155", "463", "-50", nullptr, 0},
    };
    for (const Case& c : cases) {
        CRdCoordinatesDlg dlg;
        dlg.m_fields.m_nGridSystem = c.oldGrid ? 1 : 0;
        dlg.m_fields.m_dX = 0.0;
        ui.ExpectDialog(IDD_RD_COORDINATES, [&](DialogDriver& d) {
            // Set by code: no recomputation on the way.
            d.Dialog().SetDlgItemText(IDC_RD_X, c.x);
            d.Dialog().SetDlgItemText(IDC_RD_Y, c.y);
            d.Dialog().SetDlgItemText(IDC_RD_Z, c.z);
            // The message is expected before Enter so the fixture can answer the refusal box that
            // Enter raises.
            if (c.message)
                ui.ExpectMessage(c.message);
            d.Enter();
            EXPECT_EQ(c.message == nullptr, d.Ended()) << c.x << " " << c.y << " " << c.z;
            if (c.message) {
                // A refused value leaves the focus on its own field.
                EXPECT_EQ(c.focus, d.FocusId()) << c.message;
                // The dialog is still open after a refusal, so the script ends it. DoModal's
                // result is not checked for these cases.
                d.Dialog().EndDialog(IDCANCEL);
            }
        });
        dlg.DoModal();
    }
}

// The dialog edits the int through the pointer. Value 1 opens with RD-new checked. Cancel keeps 1
// even after the geographic click, and OK writes 0.
TEST_F(GuiTest, CoordinateSystemEditsTheDutchGridChoice)
{
    int dutchGrid = 1;
    CCoordinateSystemDlg dlg(&dutchGrid);
    ui.ExpectDialog(IDD_COORDINATE_SYSTEM, [](DialogDriver& d) {
        EXPECT_STREQ("Coordinaten Systeem", d.Dialog().GetWindowText().c_str());
        EXPECT_EQ(BST_CHECKED, d.Check(IDC_CS_RD_NEW));
        d.Click(IDC_CS_GEOGRAPHIC);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(1, dutchGrid);

    CCoordinateSystemDlg again(&dutchGrid);
    ui.ExpectDialog(IDD_COORDINATE_SYSTEM, [](DialogDriver& d) {
        d.Click(IDC_CS_GEOGRAPHIC);
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, again.DoModal());
    EXPECT_EQ(0, dutchGrid);
}
