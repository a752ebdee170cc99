/*
 * Tests for the time-zone dialog's two modes, driven by queued dialog scripts and message
 * expectations. Station mode (m_pDoc) edits the zone of the current combination's station and
 * copies it into m_pObservationsZone. Mode 1 edits m_pPredictionZone and copies it into the same
 * zone on OK. The expectations show m_nPredictionsIn 1 for local time and m_nDst 0 for summer time
 * "Yes" and 1 for "No". Refused windows and fields keep the dialog open, and Cancel writes
 * nothing.
 */
#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"
#include "shared/Messages.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

class TimeZoneDlgTest : public GuiTest {
protected:
    Registry r;
    // A fresh zone here holds m_nZone 21, which shows whether OK copied into it.
    CTimeZone observationsZone;
};

// Station mode edits the current combination's station's zone, copies it
// into the observation list's zone and marks the document modified.
TEST_F(TimeZoneDlgTest, StationModeWritesZoneWindowAndObservationsZone)
{
    r.s.m_nCurrentCombination = 1;  // Bob at the farm
    ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TZD_STATION), "Zwolle");
        // The farm's zone opens as UTC, so both summer-time choices and the dates are disabled.
        EXPECT_EQ(d.Text(IDC_TZD_ZONE), "+0 h (UTC)");
        EXPECT_EQ(d.Check(IDC_TZD_UTC), BST_CHECKED);
        EXPECT_FALSE(d.Enabled(IDC_TZD_DST_YES));  // UTC: no summer time
        EXPECT_FALSE(d.Enabled(IDC_TZD_BEGIN_DAY));
        // The begin year shows the dialog's m_nYear.
        EXPECT_EQ(d.Text(IDC_TZD_BEGIN_YEAR), "2015");
        d.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
        d.Click(IDC_TZD_LOCAL);
        EXPECT_TRUE(d.Enabled(IDC_TZD_DST_YES));
        // Local time enables the summer-time choice, but the dates stay disabled until "Yes" is
        // checked.
        EXPECT_FALSE(d.Enabled(IDC_TZD_BEGIN_DAY));
        d.Click(IDC_TZD_DST_YES);
        EXPECT_TRUE(d.Enabled(IDC_TZD_BEGIN_DAY));
        d.Type(IDC_TZD_BEGIN_DAY, "29");
        d.Type(IDC_TZD_BEGIN_MONTH, "3");
        d.Type(IDC_TZD_BEGIN_HOUR, "2");
        d.Type(IDC_TZD_END_DAY, "25");
        d.Type(IDC_TZD_END_MONTH, "10");
        d.Type(IDC_TZD_END_HOUR, "3");
        d.Click(IDOK);
    });
    CTimeZoneDlg dlg;
    dlg.m_pDoc = &r.doc;
    dlg.m_nYear = 2015;
    dlg.m_pObservationsZone = &observationsZone;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CTimeZone& z = r.farm->m_timeZone;
    // The chosen "-1 h (CET)" entry is stored as 20, while the untouched home station keeps 21.
    EXPECT_EQ(z.m_nZone, 20);
    EXPECT_EQ(z.m_nPredictionsIn, 1);
    EXPECT_EQ(z.m_nDst, 0);
    // One hour expressed in days: -1/24.
    EXPECT_DOUBLE_EQ(z.m_dOffset, -1.0 / 24.0);
    // 29 March 2015 2 h and 25 October 2015 2 h (one hour before the end hour).
    EXPECT_NEAR(z.m_dDstBegin, 2457110.5 + 2.0 / 24.0, 1e-9);
    EXPECT_NEAR(z.m_dDstEnd, 2457320.5 + 2.0 / 24.0, 1e-9);
    EXPECT_EQ(observationsZone.m_nZone, 20);
    EXPECT_DOUBLE_EQ(observationsZone.m_dDstEnd, z.m_dDstEnd);
    // The observations zone receives the same window as the station zone, and the document is
    // marked modified.
    EXPECT_TRUE(r.doc.m_bModified);
    EXPECT_EQ(r.home->m_timeZone.m_nZone, 21);
}

// Clicking UTC after summer time "Yes" turns it to "No"; a window whose end
// is not after its begin and a field out of range are refused, nothing
// written; Cancel writes nothing.
TEST_F(TimeZoneDlgTest, RefusalsAndUtcTurnsSummerTimeOff)
{
    CTimeZone zone;
    // Local time with summer time "Yes", so the dialog opens with the date fields enabled.
    zone.m_nPredictionsIn = 1;
    zone.m_nDst = 0;
    zone.m_nZone = 20;
    const CTimeZone before = zone;
    ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TZD_STATION), "Prediction station");
        EXPECT_EQ(d.Check(IDC_TZD_DST_YES), BST_CHECKED);
        EXPECT_TRUE(d.Enabled(IDC_TZD_END_DAY));
        // Begin and end are both 1 April, and the hour fields are left as they are. The end is not
        // after the begin, so OK is refused and the focus goes to the begin day.
        d.Type(IDC_TZD_BEGIN_DAY, "1");
        d.Type(IDC_TZD_BEGIN_MONTH, "4");
        d.Type(IDC_TZD_END_DAY, "1");
        d.Type(IDC_TZD_END_MONTH, "4");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_TZD_BEGIN_DAY);
        // 24 is outside 0 to 23, so this refusal puts the focus on the end hour.
        d.Type(IDC_TZD_END_HOUR, "24");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_TZD_END_HOUR);
        d.Type(IDC_TZD_END_HOUR, "0");
        // UTC forces summer time to "No" and disables the dates again.
        d.Click(IDC_TZD_UTC);
        EXPECT_EQ(d.Check(IDC_TZD_DST_NO), BST_CHECKED);
        EXPECT_FALSE(d.Enabled(IDC_TZD_DST_YES));
        EXPECT_FALSE(d.Enabled(IDC_TZD_BEGIN_DAY));
        d.Click(IDCANCEL);
    });
    ui.ExpectMessage(g_strMsgSummertimeOrder);
    ui.ExpectMessage("\"End hour\": Please enter an integer between 0 and 23.");
    CTimeZoneDlg dlg;
    dlg.m_nMode = 1;
    dlg.m_pPredictionZone = &zone;
    dlg.m_strPredictionStation = "Prediction station";
    dlg.m_pObservationsZone = &observationsZone;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(zone.m_nDst, before.m_nDst);
    EXPECT_EQ(zone.m_nDstBeginMonth, before.m_nDstBeginMonth);
    // The observations zone still holds its starting 21, so Cancel copied nothing.
    EXPECT_EQ(observationsZone.m_nZone, 21);

    // The same dates with summer time "No" are accepted.
    ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& d) {
        d.Type(IDC_TZD_BEGIN_DAY, "1");
        d.Type(IDC_TZD_BEGIN_MONTH, "4");
        d.Type(IDC_TZD_END_DAY, "1");
        d.Type(IDC_TZD_END_MONTH, "4");
        // With "No" the dates are disabled and the order check is not made, so the same equal
        // dates pass.
        d.Click(IDC_TZD_DST_NO);
        EXPECT_FALSE(d.Enabled(IDC_TZD_BEGIN_DAY));
        d.Click(IDOK);
    });
    CTimeZoneDlg again;
    again.m_nMode = 1;
    again.m_pPredictionZone = &zone;
    again.m_pObservationsZone = &observationsZone;
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(zone.m_nDst, 1);
    // The disabled begin month is still stored as typed.
    EXPECT_EQ(zone.m_nDstBeginMonth, 4);
    EXPECT_EQ(observationsZone.m_nZone, 20);
}

// Station mode without a current combination: a message and Cancel.
TEST_F(TimeZoneDlgTest, StationModeWithoutCombination)
{
    TestDocument empty;
    empty.m_settings.m_nCurrentCombination = 3;
    ui.ExpectMessage(g_strMsgCombinationIncomplete);
    CTimeZoneDlg dlg;
    dlg.m_pDoc = &empty;
    dlg.m_pObservationsZone = &observationsZone;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(empty.m_bModified);
}

} // namespace
