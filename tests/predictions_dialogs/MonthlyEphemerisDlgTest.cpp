#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "EphemerisDialogTestSupport.h"
#include "RefusedClick.h"
#include "platform/core/Clock.h"
#include "predictions/dialogs/CreateEphemerisDlg.h"
#include "predictions/dialogs/MonthlyEphemerisDlg.h"

namespace {

using platform::gui::DialogDriver;

class MonthlyEphemerisTest : public EphemerisDialogTest {
protected:
    // Runs the month dialog with that script and these message boxes, each
    // with its answer, in order; returns its result.
    int Run(const std::function<void(DialogDriver&)>& script, const std::vector<std::pair<CString, int>>& boxes = {})
    {
        ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, script);
        for (const auto& [text, answer] : boxes)
            ui.ExpectMessage(text, answer);
        dlg.m_pMonths = months.get();
        return dlg.DoModal();
    }
    CMonthlyEphemerisDlg dlg;
};

// The table's month opens listed: 248 lines of a 31-day month; "&Next>>"
// carries across the year.
TEST_F(MonthlyEphemerisTest, OpensOnTheTablesMonthAndStepsAcrossTheYear)
{
    WriteSound(12, 1999, 0);
    WriteSound(1, 2000, 0);
    SetMonth(12, 1999, 0);
    EXPECT_EQ(Run([this](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_ME_MONTH), "12");
                  EXPECT_EQ(d.Text(IDC_ME_YEAR), "1999");
                  EXPECT_EQ(d.CurSel(IDC_ME_ERA), 0);
                  ASSERT_EQ(d.Count(IDC_ME_LIST), 248);
                  EXPECT_EQ(d.Item(IDC_ME_LIST, 0).Left(22), "01-12-1999    00:00:00");
                  EXPECT_EQ(d.Item(IDC_ME_LIST, 247).Left(22), "31-12-1999    21:00:00");
                  EXPECT_EQ(d.CurSel(IDC_ME_LIST), 0);
                  EXPECT_TRUE(d.Enabled(IDC_ME_DETAILS));
                  d.Click(IDC_ME_NEXT);
                  EXPECT_EQ(d.Text(IDC_ME_MONTH), "1");
                  EXPECT_EQ(d.Text(IDC_ME_YEAR), "2000");
                  EXPECT_EQ(d.Item(IDC_ME_LIST, 0).Left(10), "01-01-2000");
                  EXPECT_EQ(months->m_nYear, 2000);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_FALSE(dlg.m_bCreateRequest);
}

// A missing month: No keeps the month shown and its list; Yes asks for it
// alone, and the dialog ends with the request.
TEST_F(MonthlyEphemerisTest, AMissingMonthIsOfferedForCreation)
{
    WriteSound(1, 2000, 0);
    SetMonth(1, 2000, 0);
    EXPECT_EQ(Run([this](DialogDriver& d) {
                  d.Click(IDC_ME_NEXT);  // February: No
                  EXPECT_EQ(d.Text(IDC_ME_MONTH), "1");
                  EXPECT_EQ(d.Count(IDC_ME_LIST), 248);
                  EXPECT_FALSE(d.Ended());
                  // The table still holds January's records for the details.
                  EXPECT_EQ(months->m_nCount, 265);
                  d.Click(IDC_ME_PREVIOUS);  // December 1999: Yes
                  EXPECT_TRUE(d.Ended());
              },
              {{g_strMsgMonthEphemerisMissing, IDNO}, {g_strMsgMonthEphemerisMissing, IDYES}}),
              IDOK);
    EXPECT_TRUE(dlg.m_bCreateRequest);
    EXPECT_EQ((std::vector<int>{months->m_nFromMonth, months->m_nFromYear, months->m_nFromEra, months->m_nToMonth,
                                months->m_nToYear, months->m_nToEra}),
              (std::vector<int>{12, 1999, 0, 12, 1999, 0}));
}

// Opened from the Ephemeris command on a month without a file: the clock's
// month is asked for at once; No leaves an empty list. A damaged file is
// named as such.
TEST_F(MonthlyEphemerisTest, TheClocksMonthIsAskedForAtOnceAndADamagedFileNamed)
{
    platform::ClockReading now;
    now.year = 2003;
    now.month = 7;
    now.day = 4;
    platform::FakeClock clock(now);
    platform::SetClock(&clock);
    std::ofstream(PathOf(7, 2003, 0)) << "not a month";
    const CString damaged = CString("The ephemeris file ") + m_folder + "072003AD.DAT is damaged. Do you wish to create it again ?";
    const int result = Run(
        [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_ME_MONTH), "7");
            EXPECT_EQ(d.Text(IDC_ME_YEAR), "2003");
            EXPECT_EQ(d.Count(IDC_ME_LIST), 0);
            EXPECT_FALSE(d.Enabled(IDC_ME_DETAILS));
            d.Escape();
        },
        {{damaged, IDNO}});
    platform::SetClock(nullptr);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(dlg.m_bCreateRequest);

    // Yes is a create request, as for a missing month.
    CMonthlyEphemerisDlg again;
    again.m_pMonths = months.get();
    again.m_nMonth = 7;
    again.m_nYear = 2003;
    ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_ME_DETAILS));  // preset: nothing listed, nothing asked
        d.Click(IDC_ME_OPEN);
    });
    ui.ExpectMessage(damaged, IDYES);
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_TRUE(again.m_bCreateRequest);
    EXPECT_EQ(months->m_nFromMonth, 7);
}

// The fields take 1..12 and years 1..8000 AD, 1..4000 BC; a refused field
// stops the step and stays as typed, to be mended. Stepping stops at both
// ends of the calendar.
TEST_F(MonthlyEphemerisTest, FieldsAndStepsStayInsideTheCalendar)
{
    dlg.m_nMonth = 12;
    dlg.m_nYear = 8000;
    const std::vector<std::pair<CString, int>> boxes = {{"\"Year\": Please enter an integer between 1 and 8000.", IDOK},
                                                         {"\"Year\": Please enter an integer between 1 and 4000.", IDOK},
                                                         {"\"Month\": Please enter an integer between 1 and 12.", IDOK}};
    Run([](DialogDriver& d) {
        d.Click(IDC_ME_NEXT);
        EXPECT_EQ(d.Text(IDC_ME_MONTH), "12");
        EXPECT_EQ(d.Text(IDC_ME_YEAR), "8000");
        d.Type(IDC_ME_YEAR, "0");
        d.Click(IDC_ME_NEXT);  // refused: no step, no beep
        EXPECT_EQ(d.Text(IDC_ME_YEAR), "0");
        d.Type(IDC_ME_YEAR, "4001");
        d.Select(IDC_ME_ERA, 1);
        d.Click(IDC_ME_NEXT);
        EXPECT_EQ(d.Text(IDC_ME_YEAR), "4001");
        d.Type(IDC_ME_MONTH, "13");
        d.Click(IDC_ME_OPEN);  // refused: nothing opened, nothing asked
        EXPECT_EQ(d.Text(IDC_ME_MONTH), "13");
        EXPECT_EQ(d.FocusId(), IDC_ME_MONTH);
        d.Type(IDC_ME_MONTH, "1");
        d.Type(IDC_ME_YEAR, "4000");
        d.Select(IDC_ME_ERA, 1);
        d.Click(IDC_ME_PREVIOUS);
        EXPECT_EQ(d.Text(IDC_ME_YEAR), "4000");
        EXPECT_EQ(d.CurSel(IDC_ME_ERA), 1);
        d.Click(IDOK);
    }, boxes);
    EXPECT_EQ(ui.m_beeps.size(), 2u);
}

// Every button that takes the fields stops at a refused one: the refusal
// once, the field as typed with the focus, the month table's month as
// listed, nothing asked and no Create Ephemeris dialog.
TEST_F(MonthlyEphemerisTest, ARefusedFieldStopsEveryButton)
{
    WriteSound(12, 1999, 0);
    const struct {
        UINT button;
        UINT field;
        const char* text;
        const char* message;
    } rows[] = {
        {IDC_ME_OPEN, IDC_ME_MONTH, "1x", "\"Month\": Please enter an integer."},
        {IDC_ME_NEXT, IDC_ME_MONTH, "1x", "\"Month\": Please enter an integer."},
        {IDC_ME_PREVIOUS, IDC_ME_MONTH, "1x", "\"Month\": Please enter an integer."},
        {IDC_ME_CREATE, IDC_ME_MONTH, "1x", "\"Month\": Please enter an integer."},
        {IDC_ME_NEXT, IDC_ME_YEAR, "2O00", "\"Year\": Please enter an integer."},
        {IDC_ME_CREATE, IDC_ME_YEAR, "2O00", "\"Year\": Please enter an integer."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "button " << row.button << ", field " << row.field);
        SetMonth(12, 1999, 0);
        CMonthlyEphemerisDlg month;
        month.m_pMonths = months.get();
        ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [this, &row](DialogDriver& d) {
            ExpectRefusedClick(ui, d, row.field, row.text, row.message, row.button);
            EXPECT_EQ(d.Item(IDC_ME_LIST, 0).Left(10), "01-12-1999");
            d.Click(IDOK);
        });
        EXPECT_EQ(month.DoModal(), IDOK);
        EXPECT_FALSE(month.m_bCreateRequest);
        EXPECT_EQ((std::vector<int>{months->m_nMonth, months->m_nYear, months->m_nEra}),
                  (std::vector<int>{12, 1999, 0}));
    }
}

// "&Create": both years start at the dialog's year; an all-present range
// only gives the remark; a range with a missing month is requested whole.
TEST_F(MonthlyEphemerisTest, CreateRequestsWholeYearsUnlessAllArePresent)
{
    int month = 1, year = 1998, era = 0;
    for (int i = 0; i < 24; ++i) {
        WriteSound(month, year, era);
        GetNextMonth(&month, &year, &era);
    }
    SetMonth(6, 1998, 0);
    EXPECT_EQ(Run([this](DialogDriver& d) {
                  ui.ExpectDialog(IDD_CREATE_EPHEMERIS, [](DialogDriver& c) {
                      EXPECT_EQ(c.Text(IDC_CR_FROM_YEAR), "1998");
                      EXPECT_EQ(c.Text(IDC_CR_TO_YEAR), "1998");
                      EXPECT_EQ(c.CurSel(IDC_CR_TO_ERA), 0);
                      c.Type(IDC_CR_TO_YEAR, "1999");
                      c.Click(IDOK);
                  });
                  ui.ExpectMessage(g_strMsgYearEphemerisComplete);
                  d.Click(IDC_ME_CREATE);
                  EXPECT_FALSE(d.Ended());
                  ui.ExpectDialog(IDD_CREATE_EPHEMERIS, [](DialogDriver& c) {
                      c.Type(IDC_CR_TO_YEAR, "2000");
                      c.Click(IDOK);
                  });
                  d.Click(IDC_ME_CREATE);
                  EXPECT_TRUE(d.Ended());
              }),
              IDOK);
    EXPECT_TRUE(dlg.m_bCreateRequest);
    EXPECT_EQ((std::vector<int>{months->m_nFromMonth, months->m_nFromYear, months->m_nToMonth, months->m_nToYear}),
              (std::vector<int>{1, 1998, 12, 2000}));
    // AllMonthsExist left the table at the first missing month.
    EXPECT_EQ(months->m_nYear, 2000);
}

// The years of "Create Ephemeris": ranges forwards in time pass (more than
// 100 years after a question), backwards ones and years outside the
// calendar are refused.
TEST_F(EphemerisDialogTest, CreateEphemerisChecksItsYears)
{
    const CString negative = g_strMsgYearPeriodNegative;
    struct Case {
        const char *from, *to;
        int fromEra, toEra;
        std::vector<CString> messages;  // questions answered Yes, or notes
        int result;
    };
    const Case cases[] = {
        {"500", "400", 1, 1, {"101 years need 1212 ephemeris files, which takes quite some time to compute. Do you wish to create them ?"}, IDOK},
        {"100", "50", 1, 0, {"150 years need 1800 ephemeris files, which takes quite some time to compute. Do you wish to create them ?"}, IDOK},
        {"1", "1", 1, 0, {}, IDOK},
        {"1998", "1999", 0, 0, {}, IDOK},
        {"400", "500", 1, 1, {negative}, IDCANCEL},
        {"10", "100", 0, 1, {negative}, IDCANCEL},
        {"0", "10", 0, 0, {"\"Year from\": Please enter an integer between 1 and 8000."}, IDCANCEL},
        {"10", "8001", 0, 0, {"\"Year to\": Please enter an integer between 1 and 8000."}, IDCANCEL},
        {"4001", "10", 1, 0, {"\"Year from\": Please enter an integer between 1 and 4000."}, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        ui.ExpectDialog(IDD_CREATE_EPHEMERIS, [&c](DialogDriver& d) {
            d.Type(IDC_CR_FROM_YEAR, c.from);
            d.Select(IDC_CR_FROM_ERA, c.fromEra);
            d.Type(IDC_CR_TO_YEAR, c.to);
            d.Select(IDC_CR_TO_ERA, c.toEra);
            d.Click(IDOK);
            if (!d.Ended())
                d.Click(IDCANCEL);
        });
        for (const CString& message : c.messages)
            ui.ExpectMessage(message, c.result == IDOK ? IDYES : IDOK);
        CCreateEphemerisDlg create;
        EXPECT_EQ(create.DoModal(), c.result);
    }
    // No to the question keeps the dialog open.
    ui.ExpectDialog(IDD_CREATE_EPHEMERIS, [](DialogDriver& d) {
        d.Type(IDC_CR_FROM_YEAR, "1800");
        d.Type(IDC_CR_TO_YEAR, "2000");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Click(IDCANCEL);
    });
    ui.ExpectMessage("201 years need 2412 ephemeris files, which takes quite some time to compute. Do you wish to create them ?", IDNO);
    CCreateEphemerisDlg create;
    EXPECT_EQ(create.DoModal(), IDCANCEL);
}

// Details: "<<&Previous" off at every record up to the month's first, "&Next>>"
// off at its last; Escape steps back only while Previous is on. The list
// follows the record shown last.
TEST_F(MonthlyEphemerisTest, DetailsStayInsideTheMonth)
{
    WriteSound(1, 2001, 0);
    SetMonth(1, 2001, 0);
    Run([this](DialogDriver& d) {
        // No line selected: record 7, 21 h on the day before the month.
        d.Select(IDC_ME_LIST, -1);
        ui.ExpectDialog(IDD_EPHEMERIS_DETAILS, [](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_ED_DATE), "31-12-2000");
            EXPECT_EQ(e.Text(IDC_ED_TIME), "21:00:00 UTC");
            EXPECT_FALSE(e.Enabled(IDCANCEL));
            e.Escape();
            EXPECT_FALSE(e.Ended());
            EXPECT_EQ(e.Text(IDC_ED_TIME), "21:00:00 UTC");
            e.Click(IDC_ED_NEXT);  // record 8
            EXPECT_EQ(e.Text(IDC_ED_DATE), "01-01-2001");
            EXPECT_FALSE(e.Enabled(IDCANCEL));
            e.Click(IDC_ED_NEXT);  // record 9
            EXPECT_TRUE(e.Enabled(IDCANCEL));
            e.Click(IDOK);
        });
        d.Click(IDC_ME_DETAILS);
        EXPECT_EQ(d.CurSel(IDC_ME_LIST), 1);

        // The last line: Next off; Escape steps back one record.
        ui.ExpectDialog(IDD_EPHEMERIS_DETAILS, [](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_ED_DATE), "31-01-2001");
            EXPECT_EQ(e.Text(IDC_ED_TIME), "21:00:00 UTC");
            EXPECT_FALSE(e.Enabled(IDC_ED_NEXT));
            e.Escape();
            EXPECT_EQ(e.Text(IDC_ED_TIME), "18:00:00 UTC");
            EXPECT_TRUE(e.Enabled(IDC_ED_NEXT));
            e.Click(IDOK);
        });
        d.DoubleClick(IDC_ME_LIST, 247);
        EXPECT_EQ(d.CurSel(IDC_ME_LIST), 246);
        d.Click(IDOK);
    });
}

// The values of a record in degrees, times and distances.
TEST_F(MonthlyEphemerisTest, DetailsShowEveryValueOfTheRecord)
{
    WriteSound(1, 2001, 0);
    SetMonth(1, 2001, 0);
    Run([this](DialogDriver& d) {
        // Plain values for line 2 (record 10).
        double* v = months->m_records[10].m_dValues;
        const double degree = 3.14159265358979323846 / 180.0;
        v[CEphemerisRecord::nSiderealTime] = 90.0 * degree;
        v[CEphemerisRecord::nMeanObliquity] = 23.5 * degree;
        v[CEphemerisRecord::nSunRightAscension] = -15.0 * degree;
        v[CEphemerisRecord::nSunDeclination] = -20.5 * degree;
        v[CEphemerisRecord::nSunTheta] = -10.0 * degree;
        v[CEphemerisRecord::nSunDistance] = 0.9833;
        v[CEphemerisRecord::nMoonParallax] = 1.0 * degree;
        v[CEphemerisRecord::nLibrationLatitude] = -6.25 * degree;
        d.Select(IDC_ME_LIST, 2);
        ui.ExpectDialog(IDD_EPHEMERIS_DETAILS, [](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_ED_DATE), "01-01-2001");
            EXPECT_EQ(e.Text(IDC_ED_TIME), "06:00:00 UTC");
            EXPECT_EQ(e.Text(IDC_ED_SIDEREAL_TIME), "06h00m00s.00");
            EXPECT_EQ(e.Text(IDC_ED_OBLIQUITY), "23.500000\xB0");
            EXPECT_EQ(e.Text(IDC_ED_SUN_RA), "23h00m00s.00");
            EXPECT_EQ(e.Text(IDC_ED_SUN_DEC), "-20\xB0" "30'00\".00");
            EXPECT_EQ(e.Text(IDC_ED_SUN_THETA), "350.000000\xB0");
            EXPECT_EQ(e.Text(IDC_ED_SUN_DISTANCE), "0.983300 AU");
            EXPECT_EQ(e.Text(IDC_ED_MOON_PARALLAX), "1.000000\xB0");
            EXPECT_EQ(e.Text(IDC_ED_MOON_DISTANCE), "365459 km");
            EXPECT_EQ(e.Text(IDC_ED_LIBRATION_LATITUDE), "-6.250000\xB0");
            e.Click(IDOK);
        });
        d.Click(IDC_ME_DETAILS);
        d.Click(IDOK);
    });
}

}  // namespace
