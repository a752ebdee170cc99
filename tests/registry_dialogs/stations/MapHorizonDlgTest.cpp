// The map reference and local horizon dialogs, scripted headless.

#include "GuiTestSupport.h"
#include "platform/core/CTime.h"
#include "registry/dialogs/stations/HorizonDlg.h"
#include "registry/dialogs/stations/MapDlg.h"

using platform::gui::DialogDriver;

TEST_F(GuiTest, MapYearRunsFrom1900ToThisYear)
{
    // The upper bound is the current year, so it is read at run time and not fixed in the cases.
    const int thisYear = CTime::GetCurrentTime().GetYear();
    struct Case {
        int year;
        bool accepted;
    };
    // The cases are each limit and one past it.
    const Case cases[] = {{1899, false}, {1900, true}, {thisYear, true}, {thisYear + 1, false}};
    for (const Case& c : cases) {
        CMapDlg dlg;
        ui.ExpectDialog(IDD_MAP, [&](DialogDriver& d) {
            EXPECT_STREQ("Station Position measured from Map", d.Dialog().GetWindowText().c_str());
            // The year field opens at 1980 before the typed value replaces it.
            EXPECT_STREQ("1980", d.Text(IDC_MAP_YEAR).c_str());
            CString year;
            year.Format("%d", c.year);
            d.Type(IDC_MAP_YEAR, year);
            if (!c.accepted) {
                CString message;
                // The refusal text names the run-time upper bound.
                message.Format("\"Year of Publication\": Please enter an integer between 1900 and %d.", thisYear);
                ui.ExpectMessage(message);
            }
            d.Click(IDOK);
            EXPECT_EQ(c.accepted, d.Ended()) << c.year;
            if (!c.accepted) {
                // A refused year keeps the focus in the year field.
                EXPECT_EQ(static_cast<UINT>(IDC_MAP_YEAR), d.FocusId());
                // OK was refused and the dialog stays open, so Cancel closes it.
                d.Click(IDCANCEL);
            }
        });
        // The caller reads the members after OK only.
        EXPECT_EQ(c.accepted ? IDOK : IDCANCEL, dlg.DoModal());
        if (c.accepted) {
            EXPECT_EQ(c.year, dlg.m_nYear);
        }
    }
}

TEST_F(GuiTest, MapScaleListedOrTyped)
{
    CMapDlg dlg;
    // "1:25.000" matches the entry at index 1 of the five listed scales, so the box opens with
    // that entry selected.
    dlg.m_strScale = "1:25.000";
    dlg.m_strPublisher = "Topografische Dienst";
    ui.ExpectDialog(IDD_MAP, [](DialogDriver& d) {
        EXPECT_EQ(5, d.Count(IDC_MAP_SCALE));
        EXPECT_EQ(1, d.CurSel(IDC_MAP_SCALE));
        EXPECT_STREQ("Topografische Dienst", d.Text(IDC_MAP_PUBLISHER).c_str());
        // A scale that is not in the list is typed, and m_strScale takes the typed text.
        d.Type(IDC_MAP_SCALE, "1:20.000");
        d.Type(IDC_MAP_NAME, "32 West");
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_STREQ("1:20.000", dlg.m_strScale.c_str());
    EXPECT_STREQ("32 West", dlg.m_strName.c_str());

    // A fresh dialog: the name typed before Cancel must not reach m_strName.
    CMapDlg cancelled;
    ui.ExpectDialog(IDD_MAP, [](DialogDriver& d) {
        d.Type(IDC_MAP_NAME, "other");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_STREQ("", cancelled.m_strName.c_str());
}

TEST_F(GuiTest, HorizonAltitudesRunFrom0To90EvenWhileOff)
{
    struct Case {
        const char* text;
        const char* message;  // null: accepted
    };
    // 90 is inside the range, 90.5 and -1 are outside it, and "x" is not a number. Each refusal is
    // given although the field is disabled.
    const Case cases[] = {
        {"90", nullptr},
        {"90.5", "\"350\xB0\": Please enter a number between 0 and 90."},
        {"-1", "\"350\xB0\": Please enter a number between 0 and 90."},
        {"x", "\"350\xB0\": Please enter a number."},
    };
    for (const Case& c : cases) {
        CLocalHorizonDlg dlg;
        dlg.m_strStation = "Utrecht";
        ui.ExpectDialog(IDD_LOCAL_HORIZON, [&](DialogDriver& d) {
            EXPECT_STREQ("Utrecht", d.Text(IDC_HORIZON_STATION).c_str());
            // The value is typed first, and Off then disables the field while it still holds that
            // value.
            d.Type(IDC_HORIZON_FIRST_ALTITUDE + 35, c.text);
            d.Click(IDC_HORIZON_OFF);
            EXPECT_FALSE(d.Enabled(IDC_HORIZON_FIRST_ALTITUDE + 35));
            if (c.message)
                ui.ExpectMessage(c.message);
            d.Click(IDOK);
            EXPECT_EQ(c.message == nullptr, d.Ended()) << c.text;
            if (c.message)
                d.Click(IDCANCEL);
        });
        // Only the accepted case closes with OK. Off was clicked, which gives m_nOnOff 1.
        if (dlg.DoModal() == IDOK) {
            EXPECT_EQ(1, dlg.m_nOnOff);
            EXPECT_EQ(90.0, dlg.m_adAltitude[35]);
        }
    }
}

TEST_F(GuiTest, HorizonEditsFollowOnAndOff)
{
    CLocalHorizonDlg dlg;
    // m_nOnOff 1 opens with Off checked and the altitude fields disabled, as checked below.
    dlg.m_nOnOff = 1;
    // Each altitude is i times 2.5, so field 35 holds 35 times 2.5 = 87.5.
    for (int i = 0; i < g_nHorizonPoints; ++i)
        dlg.m_adAltitude[i] = i * 2.5;
    ui.ExpectDialog(IDD_LOCAL_HORIZON, [](DialogDriver& d) {
        EXPECT_STREQ("Local Horizon", d.Dialog().GetWindowText().c_str());
        EXPECT_EQ(BST_CHECKED, d.Check(IDC_HORIZON_OFF));
        EXPECT_FALSE(d.Enabled(IDC_HORIZON_FIRST_ALTITUDE));
        EXPECT_STREQ("87.5", d.Text(IDC_HORIZON_FIRST_ALTITUDE + 35).c_str());
        // Clicking On enables the altitude fields again.
        d.Click(IDC_HORIZON_ON);
        EXPECT_TRUE(d.Enabled(IDC_HORIZON_FIRST_ALTITUDE));
        d.Type(IDC_HORIZON_FIRST_ALTITUDE + 9, "15");
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    // On stores 0.
    EXPECT_EQ(0, dlg.m_nOnOff);
    EXPECT_EQ(15.0, dlg.m_adAltitude[9]);
    // The untouched field keeps its preset 87.5.
    EXPECT_EQ(87.5, dlg.m_adAltitude[35]);
}

// A station's name longer than the room beside its label is whole in a
// read-only field the user scrolls; the fixture fails on any text cut.
TEST_F(GuiTest, HorizonShowsALongStationNameWhole)
{
    CLocalHorizonDlg dlg;
    dlg.m_strStation = "Roof of the Sonnenborgh Observatory and Museum, Zonnenburg 2, Utrecht";
    ui.ExpectDialog(IDD_LOCAL_HORIZON, [&dlg](DialogDriver& d) {
        // The field's text must equal the whole name, not a shortened one.
        EXPECT_EQ(d.Text(IDC_HORIZON_STATION), dlg.m_strStation);
        // The ES_READONLY bit must be set in the field's style.
        EXPECT_NE(d.Dialog().GetDlgItem(IDC_HORIZON_STATION)->GetStyle() & ES_READONLY, 0u);
        d.Click(IDCANCEL);
    });
    // The result is ignored because the script always cancels.
    dlg.DoModal();
}
