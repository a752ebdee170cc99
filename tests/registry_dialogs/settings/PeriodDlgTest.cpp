/*
 * Tests for the calendar and maximum-period dialogs, driven by scripts. Each test queues with
 * ui.ExpectDialog a script that runs against the dialog once it opens, and queues with
 * ui.ExpectMessage the message boxes it expects, in the order they are raised and each with its
 * answer. Only then does it call DoModal and check what was stored. The calendar tests run on a
 * Registry fixture, where mode 0 reaches the calendar through the document's current combination.
 * Mode 1 and the maximum-period dialog are instead given the object to show directly.
 */
#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/MaximumPeriodDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

class CalendarDlgTest : public GuiTest {
protected:
    Registry r;
};

// Mode 0 edits the current combination's observer's calendar in place.
TEST_F(CalendarDlgTest, ModeZeroEditsTheCurrentObserversCalendar)
{
    r.s.m_nCurrentCombination = 1;  // Bob
    ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CAL_OBSERVER), "Bob");
        // Bob's calendar opens with every hour checked, so clicking all 24 hour boxes unchecks
        // them and OK is refused with the no-hour message, the focus on the first hour box.
        EXPECT_EQ(d.Check(CalendarHourControl(23)), BST_CHECKED);
        for (int h = 0; h < 24; ++h) d.Click(CalendarHourControl(h));
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_CAL_HOUR0);
        // Only hour 22 is left on and Sunday off, so the stored calendar is no longer "always".
        d.Click(CalendarHourControl(22));
        d.Click(CalendarWeekdayControl(0));  // Sunday off
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgCalendarNoHour);
    CCalendarDlg dlg;
    dlg.m_pDoc = &r.doc;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CCalendar& c = r.bob->m_calendar;
    EXPECT_EQ(c.m_bAlways, 0);
    EXPECT_EQ(c.m_abHours[22], 1);
    EXPECT_EQ(c.m_abHours[21], 0);
    EXPECT_EQ(c.m_abWeekdays[0], 0);
    EXPECT_EQ(c.m_abWeekdays[6], 1);
    // Only the current combination's observer is written; Ann keeps her calendar.
    EXPECT_EQ(r.ann->m_calendar.m_bAlways, 1);

    // Checking every box by hand sets the always flag as "&Always" does.
    ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& d) {
        // The second run shows what the first one stored.
        EXPECT_EQ(d.Check(CalendarHourControl(21)), BST_UNCHECKED);
        // This re-checks the other 23 hours and Sunday, so every box is on again.
        for (int h = 0; h < 24; ++h)
            if (h != 22) d.Click(CalendarHourControl(h));
        d.Click(CalendarWeekdayControl(0));
        d.Click(IDOK);
    });
    CCalendarDlg again;
    again.m_pDoc = &r.doc;
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(r.bob->m_calendar.m_bAlways, 1);
}

TEST_F(CalendarDlgTest, MessagesAlwaysAndCancel)
{
    // April (month index 3) is switched off beforehand, so that storing through "&Always" can be
    // seen turning it back on.
    r.bob->m_calendar.m_abMonths[3] = 0;
    r.bob->m_calendar.m_bAlways = 0;
    r.s.m_nCurrentCombination = 1;
    ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& d) {
        // All seven days start checked, so clicking each leaves none and OK is refused.
        for (int w = 0; w < 7; ++w) d.Click(CalendarWeekdayControl(w));
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_CAL_MONDAY);
        d.Click(IDC_CAL_ALWAYS);
        EXPECT_FALSE(d.Ended());
        // "&Always" checked every month, so these clicks leave none and the no-month refusal
        // follows.
        for (int m = 0; m < 12; ++m) d.Click(CalendarMonthControl(m));
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_CAL_JANUARY);
        d.Click(IDCANCEL);
    });
    ui.ExpectMessage(g_strMsgCalendarNoDay);
    ui.ExpectMessage(g_strMsgCalendarNoMonth);
    CCalendarDlg dlg;
    dlg.m_pDoc = &r.doc;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Cancel discards "&Always" and both refusals: April stays off.
    EXPECT_EQ(r.bob->m_calendar.m_abMonths[3], 0);

    ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& d) {
        d.Click(IDC_CAL_ALWAYS);
        d.Click(IDOK);
    });
    CCalendarDlg always;
    always.m_pDoc = &r.doc;
    ASSERT_EQ(always.DoModal(), IDOK);
    EXPECT_EQ(r.bob->m_calendar.m_abMonths[3], 1);
    EXPECT_EQ(r.bob->m_calendar.m_bAlways, 1);
}

// Without a current combination mode 0 has no calendar: a message and
// Cancel. Mode 1 shows the prediction set's calendar and writes nothing.
TEST_F(CalendarDlgTest, NoCombinationAndModeOne)
{
    // Index 5 is past the two combinations and -1 is before them; neither opens the dialog, so no
    // script is queued.
    for (int index : {5, -1}) {
        r.s.m_nCurrentCombination = index;
        ui.ExpectMessage(g_strMsgCombinationIncomplete);
        CCalendarDlg dlg;
        dlg.m_pDoc = &r.doc;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    TestDocument empty;
    ui.ExpectMessage(g_strMsgCombinationIncomplete);
    CCalendarDlg none;
    none.m_pDoc = &empty;
    EXPECT_EQ(none.DoModal(), IDCANCEL);

    // Mode 1 reads m_pPredictionCalendar and m_strPredictionObserver and needs no document.
    CCalendar predictionCalendar;
    predictionCalendar.m_abHours[5] = 0;
    predictionCalendar.m_bAlways = 0;
    ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CAL_OBSERVER), "Zed");
        EXPECT_EQ(d.Check(CalendarHourControl(5)), BST_UNCHECKED);
        d.Click(CalendarHourControl(5));
        d.Click(CalendarMonthControl(0));
        d.Click(IDOK);
    });
    CCalendarDlg view;
    view.m_nMode = 1;
    view.m_pPredictionCalendar = &predictionCalendar;
    view.m_strPredictionObserver = "Zed";
    EXPECT_EQ(view.DoModal(), IDOK);
    // The clicks that turned hour 5 on and month 0 off are not written back.
    EXPECT_EQ(predictionCalendar.m_abHours[5], 0);
    EXPECT_EQ(predictionCalendar.m_abMonths[0], 1);
}

class MaximumPeriodDlgTest : public GuiTest {};

// The questions by the first limit exceeded (years only); No keeps the
// dialog open with that period's edit focused and stores nothing.
TEST_F(MaximumPeriodDlgTest, QuestionsTable)
{
    // One row per typed period; the focus is only checked when the answer is No.
    struct Case {
        const char* catalogue;
        int catalogueUnit;
        const char* grazes;
        const char* selected;
        const char* question;  // null: none
        UINT focus;
    };
    // The limits are more than 10 years for the catalogue, 100 for grazes and 1000 for selected
    // objects. "20" with grazes "200" asks only the catalogue question, because the catalogue is
    // checked first. "1000" selected asks nothing, but "101" grazes does. "50000" in unit 1 or
    // "100000" in unit 0 asks nothing.
    const Case cases[] = {
        {"10", 2, "1", "1", nullptr, 0},
        {"11", 2, "1", "1", g_strMsgMaxPeriod10Years, IDC_MP_CATALOGUE},
        {"20", 2, "200", "1", g_strMsgMaxPeriod10Years, IDC_MP_CATALOGUE},
        {"50000", 1, "1", "1", nullptr, 0},
        {"1", 2, "1", "1001", g_strMsgMaxPeriod1000Years, IDC_MP_SELECTED},
        {"1", 2, "101", "1000", g_strMsgMaxPeriod100Years, IDC_MP_GRAZES},
        {"100000", 0, "1", "1", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        // A row with a question runs twice, No then Yes; a row without one runs only with Yes.
        for (int answer : {IDNO, IDYES}) {
            if (c.question == nullptr && answer == IDNO) continue;
            // A new period each run, so that after No the catalogue still holds its starting 1.
            CMaximumPeriod period;
            ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(IDC_MP_CATALOGUE_UNIT), "year(s)");
                d.Type(IDC_MP_CATALOGUE, c.catalogue);
                d.Select(IDC_MP_CATALOGUE_UNIT, c.catalogueUnit);
                d.Type(IDC_MP_GRAZES, c.grazes);
                d.Type(IDC_MP_SELECTED, c.selected);
                d.Click(IDOK);
                if (answer == IDNO) {
                    EXPECT_FALSE(d.Ended());
                    EXPECT_EQ(d.FocusId(), c.focus);
                    d.Click(IDCANCEL);
                }
            });
            // The queued answer is what the question box returns to the dialog.
            if (c.question != nullptr) ui.ExpectMessage(c.question, answer);
            CMaximumPeriodDlg dlg;
            dlg.m_pPeriod = &period;
            const int result = dlg.DoModal();
            if (answer == IDNO) {
                EXPECT_EQ(result, IDCANCEL);
                EXPECT_EQ(period.m_nCatalogue, 1);
            } else {
                EXPECT_EQ(result, IDOK);
                // The stored numbers must equal the typed text read as integers.
                EXPECT_EQ(period.m_nCatalogue, atol(c.catalogue));
                EXPECT_EQ(period.m_nCatalogueUnit, c.catalogueUnit);
                EXPECT_EQ(period.m_nGrazes, atol(c.grazes));
                EXPECT_EQ(period.m_nSelected, atol(c.selected));
            }
        }
    }
}

TEST_F(MaximumPeriodDlgTest, ViewOnlyAndBadNumber)
{
    CMaximumPeriod period;
    // Grazes of 3 in unit 1 open as "3" and "day(s)".
    period.m_nGrazes = 3;
    period.m_nGrazesUnit = 1;
    ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MP_GRAZES), "3");
        EXPECT_EQ(d.Text(IDC_MP_GRAZES_UNIT), "day(s)");
        d.Type(IDC_MP_CATALOGUE, "50");
        d.Click(IDOK);
    });
    CMaximumPeriodDlg view;
    view.m_pPeriod = &period;
    // In view-only mode OK still returns IDOK but writes nothing: the typed 50 is dropped.
    view.m_bViewOnly = TRUE;
    EXPECT_EQ(view.DoModal(), IDOK);
    EXPECT_EQ(period.m_nCatalogue, 1);

    ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [](DialogDriver& d) {
        // "1.5" is refused as not an integer, with the focus on that field, so m_nSelected keeps
        // its 1.
        d.Type(IDC_MP_SELECTED, "1.5");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_MP_SELECTED);
        d.Click(IDCANCEL);
    });
    ui.ExpectMessage("\"Selected Objects\": Please enter an integer.");
    CMaximumPeriodDlg edit;
    edit.m_pPeriod = &period;
    EXPECT_EQ(edit.DoModal(), IDCANCEL);
    EXPECT_EQ(period.m_nSelected, 1);
}

} // namespace
