// The New Predictions dialog: the checks of "C&ontinue" with their
// messages and focus, the maximum period, the month files a period needs,
// what it writes into the prediction set and when, and its buttons.

#include <functional>

#include <QLabel>
#include <QListView>

#include "DrawnText.h"
#include "LimbDataFolder.h"
#include "NewPredictionsTestSupport.h"
#include "PredictionPeriodEntry.h"
#include "SyntheticMonthFiles.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/ComputingPredictionsDlg.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/NewPredictionsDlg.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace new_predictions_test;

namespace {

class NewPredictionsDlgTest : public NewPredictionsDialogTest {
protected:
    void SetUp() override
    {
        NewPredictionsDialogTest::SetUp();
        CPredictions& set = doc.m_predictions;
        set.m_nObserverAge = 40;
        set.m_stars.m_bPredictStars = 1;
        set.m_planets.m_bAnySelected = 0;
        set.m_satellites.m_bAnySelected = 0;
    }
    int Run(const platform::gui::ScriptedUiDriver::Script& script)
    {
        ui.ExpectDialog(IDD_NEW_PREDICTIONS, script);
        CNewPredictionsDlg dlg;
        dlg.m_pDoc = &doc;
        const int result = dlg.DoModal();
        m_bMonthsMissing = dlg.m_bMonthsMissing;
        m_bSetupChanged = dlg.m_bSetupChanged;
        return result;
    }
    // The second observer "Piet Pietersen" with his telescope at Leiden.
    doc_fixture::ObserverSetup AddSecondSetup() { return doc_fixture::AddSetup(doc, "Piet Pietersen", "Leiden"); }

    BOOL m_bMonthsMissing = FALSE;
    BOOL m_bSetupChanged = FALSE;
};

// Each refusal of "C&ontinue": its message and where the focus goes; the
// dialog stays open and the wait cursor is gone.
TEST_F(NewPredictionsDlgTest, ContinueRefusesWithTheMessageAndFocusOfEachCheck)
{
    const Moment start{1, 3, 2025, 0, 0};
    const Moment end{1, 4, 2025, 0, 0};
    const struct {
        const char* name;
        Moment from, to;
        bool starsOff;
        CString message;
        UINT focus;
    } cases[] = {
        {"no object", start, end, true, g_strMsgNoObjectType, IDC_NP_STARS},
        {"equal ends", start, start, false, g_strMsgPeriodOrder, IDC_NP_FROM_DAY},
        {"end first", end, start, false, g_strMsgPeriodOrder, IDC_NP_FROM_DAY},
        {"too long", start, {1, 4, 2026, 0, 0}, false, g_strMsgPeriodTooLong, IDC_NP_FROM_DAY},
        {"31 Feb", {31, 2, 2023, 0, 0}, end, false,
         "\"From\": Please enter an integer between 1 and 28.", IDC_NP_FROM_DAY},
        {"29 Feb 1900", start, {29, 2, 1900, 0, 0}, false, "\"To\": Please enter an integer between 1 and 28.",
         IDC_NP_TO_DAY},
        {"31 Apr", start, {31, 4, 2025, 0, 0}, false,
         "\"To\": Please enter an integer between 1 and 30.", IDC_NP_TO_DAY},
        {"year 0 AD", {1, 1, 0, 0, 0}, end, false,
         "\"From\": Please enter an integer between 1 and 8000.", IDC_NP_FROM_YEAR},
        {"year 0 BC", {1, 1, 0, 0, 0, 1}, end, false, "\"From\": Please enter an integer between 1 and 4000.",
         IDC_NP_FROM_YEAR},
        {"4001 BC", start, {1, 1, 4001, 0, 0, 1}, false, "\"To\": Please enter an integer between 1 and 4000.",
         IDC_NP_TO_YEAR},
        {"left out in 1582", {10, 10, 1582, 0, 0}, end, false, g_strMsgDateNotInCalendar, IDC_NP_FROM_DAY},
        {"hour 24", {1, 3, 2025, 24, 0}, end, false,
         "\"From\": Please enter an integer between 0 and 23.", IDC_NP_FROM_HOUR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run([this, &c](DialogDriver& d) {
                      TypePeriod(d, c.from, c.to);
                      if (c.starsOff)
                          d.Click(IDC_NP_STARS);
                      ui.ExpectMessage(c.message);
                      d.Click(IDOK);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(d.FocusId(), c.focus);
                      EXPECT_FALSE(ui.m_bWaitCursor);
                      d.Click(IDCANCEL);
                  }),
                  IDCANCEL);
    }
    // Days that are there: a leap day, the Julian calendar's 1500 and the
    // first Gregorian day; a BC period.
    for (const auto& period : {std::pair<Moment, Moment>{{29, 2, 2024, 0, 0}, {1, 3, 2024, 0, 0}},
                               std::pair<Moment, Moment>{{29, 2, 1500, 0, 0}, {1, 3, 1500, 0, 0}},
                               std::pair<Moment, Moment>{{4, 10, 1582, 0, 0}, {15, 10, 1582, 0, 0}},
                               std::pair<Moment, Moment>{{1, 6, 10, 0, 0, 1}, {1, 8, 10, 0, 0, 1}}}) {
        EXPECT_EQ(Run([&period](DialogDriver& d) {
                      TypePeriod(d, period.first, period.second);
                      d.Click(IDOK);
                  }),
                  IDOK);
    }
}

// The limit of each kind of run, in days: hours / 24, days, years x 365.25
// + 1; only a longer period is refused.
TEST_F(NewPredictionsDlgTest, MaximumPeriodOfTheRunsKindLimitsThePeriod)
{
    const struct {
        const char* name;
        int value, unit;  // of the kind that applies
        int kind;         // 0 catalogue, 1 selected objects, 2 grazes only
        Moment to;        // from 1 January 2001 00:00
        bool refused;
    } cases[] = {
        {"1 year: 366.25 d", 1, 2, 0, {2, 1, 2002, 6, 0}, false},
        {"1 year and a minute", 1, 2, 0, {2, 1, 2002, 6, 1}, true},
        {"24 h: 1 d", 24, 0, 0, {2, 1, 2001, 0, 0}, false},
        {"24 h and a minute", 24, 0, 0, {2, 1, 2001, 0, 1}, true},
        {"1 d", 1, 1, 0, {2, 1, 2001, 0, 0}, false},
        {"selected objects", 2, 1, 1, {3, 1, 2001, 0, 1}, true},
        {"grazes only, stars off", 1, 1, 2, {2, 1, 2001, 0, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPredictions& set = doc.m_predictions;
        CMaximumPeriod& maximum = set.m_maximumPeriod;
        // Every other kind allows 100 years.
        maximum.m_nCatalogue = maximum.m_nSelected = maximum.m_nGrazes = 100;
        maximum.m_nCatalogueUnit = maximum.m_nSelectedUnit = maximum.m_nGrazesUnit = 2;
        long& value = c.kind == 0 ? maximum.m_nCatalogue : c.kind == 1 ? maximum.m_nSelected : maximum.m_nGrazes;
        int& unit = c.kind == 0 ? maximum.m_nCatalogueUnit : c.kind == 1 ? maximum.m_nSelectedUnit : maximum.m_nGrazesUnit;
        value = c.value;
        unit = c.unit;
        set.m_bGrazesOnly = c.kind == 2;
        set.m_stars.m_bPredictStars = c.kind == 0;
        set.m_planets.m_bAnySelected = c.kind != 0;
        Run([this, &c](DialogDriver& d) {
            TypePeriod(d, {1, 1, 2001, 0, 0}, c.to);
            if (c.refused)
                ui.ExpectMessage(g_strMsgPeriodTooLong);
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), !c.refused);
            if (c.refused)
                d.Click(IDCANCEL);
        });
    }
    // A user star list instead of the catalogue is held against the
    // selected objects' maximum.
    doc.m_predictions.m_bGrazesOnly = 0;
    doc.m_predictions.m_stars.m_nMode = 1;
    doc.m_predictions.m_maximumPeriod.m_nCatalogue = 1;
    doc.m_predictions.m_maximumPeriod.m_nCatalogueUnit = 0;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  TypePeriod(d, {1, 1, 2001, 0, 0}, {1, 1, 2002, 0, 0});
                  d.Click(IDOK);
              }),
              IDOK);
}

// A period that ends on the 1st at 00:00 needs the month files only up to
// the month before; the month table keeps the range asked for.
TEST_F(NewPredictionsDlgTest, MonthFilesNeededEndBeforeAPeriodEndingOnTheFirstAtMidnight)
{
    month_test::WriteSoundMonthFile(m_dir, 12, 2030, 0);
    month_test::WriteSoundMonthFile(m_dir, 3, 2031, 0);
    const struct {
        Moment from, to;
        bool missing;
        int toMonth, toYear;
    } cases[] = {
        {{15, 3, 2031, 12, 0}, {1, 4, 2031, 0, 0}, false, 3, 2031},
        {{15, 3, 2031, 12, 0}, {1, 4, 2031, 0, 1}, true, 4, 2031},
        {{1, 3, 2031, 0, 0}, {2, 4, 2031, 0, 0}, true, 4, 2031},
        {{1, 12, 2030, 0, 0}, {1, 1, 2031, 0, 0}, false, 12, 2030},
        {{1, 12, 2030, 0, 0}, {1, 2, 2031, 0, 0}, true, 1, 2031},
    };
    const CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.minute + 100 * c.to.day);
        EXPECT_EQ(Run([&c](DialogDriver& d) {
                      TypePeriod(d, c.from, c.to);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(m_bMonthsMissing != FALSE, c.missing);
        EXPECT_EQ(months.m_nFromMonth, c.from.month);
        EXPECT_EQ(months.m_nToMonth, c.toMonth);
        EXPECT_EQ(months.m_nToYear, c.toYear);
    }
}

// The month files checked are those of the UTC months the run searches:
// east of Greenwich a period from the 1st needs the month before, west of
// it a period to the last day the month after, and summer time counts. The
// month table keeps that range for Computing Ephemeris. The folder holds
// May 2025, January 2026 and April 2026.
TEST_F(NewPredictionsDlgTest, MonthFilesNeededAreTheUtcMonthsOfThePeriod)
{
    const int files[][2] = {{5, 2025}, {1, 2026}, {4, 2026}};
    for (const auto& file : files)
        month_test::WriteSoundMonthFile(m_dir, file[0], file[1], 0);
    const struct {
        const char* name;
        int zone, local, dst;  // zone index, predictions in local time, summer time (0 used)
        Moment from, to;
        int months[4];  // first month, year, last month, year
        bool missing;
    } cases[] = {
        {"UTC+9 from the 1st", 7, 1, 1, {1, 5, 2025, 0, 0}, {2, 5, 2025, 9, 0}, {4, 2025, 5, 2025}, true},
        {"UTC-10 to the last day", 33, 1, 1, {30, 4, 2026, 10, 0}, {30, 4, 2026, 23, 0}, {4, 2026, 5, 2026}, true},
        {"CET from 1 January", 20, 1, 1, {1, 1, 2026, 0, 0}, {1, 2, 2026, 0, 0}, {12, 2025, 1, 2026}, true},
        {"CET to 1 February 01:00, 0 h UTC", 20, 1, 1, {15, 1, 2026, 0, 0}, {1, 2, 2026, 1, 0}, {1, 2026, 1, 2026},
         false},
        {"CET, predictions in UTC", 20, 0, 1, {1, 1, 2026, 0, 0}, {1, 2, 2026, 0, 0}, {1, 2026, 1, 2026}, false},
        {"CEST to 1 May 01:30", 20, 1, 0, {10, 4, 2026, 0, 0}, {1, 5, 2026, 1, 30}, {4, 2026, 4, 2026}, false},
    };
    const CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The station's zone, as the dialog's Time Zone shows it, runs.
        CTimeZone& zone = setup.station->m_timeZone;
        zone.m_nZone = c.zone;
        zone.m_dOffset = zone.ZoneOffsetDays();
        zone.m_nPredictionsIn = c.local;
        zone.m_nDst = c.dst;
        zone.m_nDstBeginDay = 29, zone.m_nDstBeginMonth = 3, zone.m_nDstBeginHour = 2;
        zone.m_nDstEndDay = 25, zone.m_nDstEndMonth = 10, zone.m_nDstEndHour = 3;
        zone.SetWindow(c.from.year);
        EXPECT_EQ(Run([&c](DialogDriver& d) {
                      TypePeriod(d, c.from, c.to);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(m_bMonthsMissing != FALSE, c.missing);
        EXPECT_EQ(months.m_nFromMonth, c.months[0]);
        EXPECT_EQ(months.m_nFromYear, c.months[1]);
        EXPECT_EQ(months.m_nToMonth, c.months[2]);
        EXPECT_EQ(months.m_nToYear, c.months[3]);
    }
}

// OK stores the run's definition and its texts; the Julian dates reach the set
// even when a later check refuses the period, and a set whose observer age
// is 0 gets the set-up's defaults first.
TEST_F(NewPredictionsDlgTest, ContinueStoresTheDefinitionAndAgeZeroGetsTheDefaults)
{
    CPredictions& set = doc.m_predictions;
    set.m_nObserverAge = 0;
    set.m_nFilterAlgorithm = 2;
    set.m_dGrazeDistance = 50.0;
    set.m_dMaxSunAltitude = 5.0;
    set.m_bGrazesOnly = 1;
    set.m_dDarkLimbLimit = 1.0;
    setup.station->m_timeZone.m_nZone = 20;
    setup.observer->m_calendar.m_bAlways = 0;
    Run([this](DialogDriver& d) {
        TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
        d.Click(IDC_NP_STARS);
        ui.ExpectMessage(g_strMsgNoObjectType);
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    double from = 0.0, to = 0.0;
    ConvertDateToJulianDate(0, 2025, 3, 1, 0, 0, 0.0, &from);
    ConvertDateToJulianDate(0, 2025, 4, 1, 0, 0, 0.0, &to);
    EXPECT_EQ(set.m_dFromJD, from);
    EXPECT_EQ(set.m_dToJD, to);
    EXPECT_EQ(set.m_nFilterAlgorithm, 0);
    EXPECT_EQ(set.m_nObserverAge, CPredictions::GetObserverAge(*setup.observer));
    EXPECT_EQ(set.m_dGrazeDistance, 100.0);
    EXPECT_EQ(set.m_dMaxSunAltitude, 10.0);
    EXPECT_EQ(set.m_bGrazesOnly, 0);
    EXPECT_EQ(set.m_dAperture, 20.0);
    EXPECT_EQ(set.m_dDarkLimbLimit, CPredictions::DefaultDarkLimbMagnitudeLimit(20.0));
    EXPECT_EQ(set.m_timeZone.m_nZone, 20);
    EXPECT_EQ(set.m_calendar.m_bAlways, 0);
    EXPECT_EQ(set.m_nFromYear, CPredictions().m_nFromYear);  // the period itself is not stored

    set.m_planets.m_bAnySelected = 1;
    set.m_satellites.m_bAnySelected = 1;
    set.m_maximumPeriod.m_nSelected = 100;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  TypePeriod(d, {31, 12, 12, 23, 59, 1}, {1, 1, 2, 0, 0});
                  d.Click(IDC_NP_STARS);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(set.m_stars.m_bPredictStars, 0);
    EXPECT_EQ(set.m_planets.m_bAnySelected, 1);
    EXPECT_EQ(set.m_satellites.m_bAnySelected, 1);  // no control; kept
    EXPECT_EQ(set.m_nFromDay, 31);
    EXPECT_EQ(set.m_nFromEra, 1);
    EXPECT_EQ(set.m_nToYear, 2);
    EXPECT_EQ(set.m_strFromDate, "31-12-0012 BC");
    EXPECT_EQ(set.m_strFromTime, "23:59:00");
    EXPECT_EQ(set.m_strToDate, "01-01-0002");
    EXPECT_EQ(set.m_strSetup, doc.m_settings.GetCurrentCombination()->m_strLine);
}

// Continue stores the limb data choice that Prediction Filtering shows for
// the set, whether it was opened or not: none without a usable limb file
// (the usual case, as none is shipped), else a source whose file is there.
TEST_F(NewPredictionsDlgTest, ContinueStoresTheLimbChoiceThatFilteringShows)
{
    CPredictions& set = doc.m_predictions;
    limb_test::LimbDataFolder folder((m_dir / "limb").string() + "/");
    const limb_test::LimbDataFolder::Heights flat = limb_test::LimbDataFolder::Constant(0.0);
    const struct {
        bool watts, moonLimb;
        int algorithm;  // Default gives Yes and Watts before the files are looked at
        int use, source;
        int storedUse, storedSource;
    } cases[] = {
        {false, false, 0, 0, 0, 1, 2},  // a new set and no file
        {false, false, 1, 0, 1, 1, 2},
        {false, true, 0, 0, 0, 0, 1},   // only MOONLIMB.DAT: not Watts
        {true, false, 1, 0, 1, 0, 0},
        {true, true, 1, 0, 2, 0, 0},    // a set made without files
        {true, true, 1, 0, 1, 0, 1},
        {true, true, 1, 1, 1, 1, 1},    // No stays No
    };
    for (const auto& c : cases) {
        folder.Write(c.watts ? flat : nullptr, c.moonLimb ? flat : nullptr);
        for (const bool filtering : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << (filtering ? ", Filtering cancelled" : ""));
            set.m_nFilterAlgorithm = c.algorithm;
            set.m_nUseLimbData = c.use;
            set.m_nLimbDataSource = c.source;
            EXPECT_EQ(Run([&](DialogDriver& d) {
                          TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
                          if (filtering) {
                              ui.ExpectDialog(IDD_PREDICTION_FILTER, [&c](DialogDriver& f) {
                                  EXPECT_EQ(f.Check(c.storedUse == 0 ? IDC_PF_LIMB_YES : IDC_PF_LIMB_NO), BST_CHECKED);
                                  EXPECT_EQ(f.Check(IDC_PF_WATTS), c.storedSource == 0 ? BST_CHECKED : BST_UNCHECKED);
                                  EXPECT_EQ(f.Check(IDC_PF_MOONLIMB), c.storedSource == 1 ? BST_CHECKED : BST_UNCHECKED);
                                  f.Click(IDCANCEL);
                              });
                              d.Click(IDC_NP_FILTERING);
                          }
                          d.Click(IDOK);
                      }),
                      IDOK);
            EXPECT_EQ(set.m_nUseLimbData, c.storedUse);
            EXPECT_EQ(set.m_nLimbDataSource, c.storedSource);
        }
    }
}

// A run after New Predictions, as the document's command chains them: Prediction Filtering
// opened or not and ended as the user does, Continue, and Start over an hour whose month
// file is there. Answers the filter values the run applied.
class FilterOfTheRunTest : public NewPredictionsDlgTest {
protected:
    enum class Filtering { NotOpened, Cancelled, Confirmed };

    void SetUp() override
    {
        NewPredictionsDlgTest::SetUp();
        month_test::WriteSoundMonthFile(m_dir, 3, 2025, 0);
    }
    // What Filtering shows when opened from New Predictions; both are then
    // cancelled.
    FilterValues Shown()
    {
        FilterValues shown;
        Run([&](DialogDriver& d) {
            TypePeriod(d, kFrom, kTo);
            ui.ExpectDialog(IDD_PREDICTION_FILTER, [&](DialogDriver& f) {
                shown = ShownFilter(f);
                f.Click(IDCANCEL);
            });
            d.Click(IDC_NP_FILTERING);
            d.Click(IDCANCEL);
        });
        return shown;
    }
    // The values of a run; beforeFiltering acts in New Predictions first.
    FilterValues RunWith(Filtering filtering, const std::function<void(DialogDriver&)>& beforeFiltering = {})
    {
        const int result = Run([&](DialogDriver& d) {
            TypePeriod(d, kFrom, kTo);
            if (beforeFiltering)
                beforeFiltering(d);
            if (filtering != Filtering::NotOpened) {
                ui.ExpectDialog(IDD_PREDICTION_FILTER, [filtering](DialogDriver& f) {
                    f.Click(filtering == Filtering::Confirmed ? IDOK : IDCANCEL);
                    EXPECT_TRUE(f.Ended());
                });
                d.Click(IDC_NP_FILTERING);
            }
            d.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(m_bMonthsMissing);
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [](DialogDriver& c) { c.Click(IDOK); });
        CComputingPredictionsDlg computing;
        computing.m_pDoc = &doc;
        EXPECT_EQ(computing.DoModal(), IDOK);
        return SetFilter(doc.m_predictions);
    }

    static constexpr const char* kFilteringNames[] = {"not opened", "cancelled", "confirmed"};
    static constexpr const char* kAlgorithmNames[] = {"Default", "Custom", "Maximum Aperture", "No Filtering"};
    static constexpr Moment kFrom{15, 3, 2025, 20, 0};
    static constexpr Moment kTo{15, 3, 2025, 21, 0};
};

// Every value a run applies is the one Prediction Filtering shows, for each
// algorithm, stored values unlike the combination's defaults (as made with
// another telescope, or before a limb file was there) or the fixed ones (an
// older document), each set of limb files, and Filtering not opened,
// cancelled or confirmed. A Default set shows and runs with its
// combination's defaults and limb data by the files there; a Custom one as
// stored; Maximum Aperture and No Filtering with their fixed values.
TEST_F(FilterOfTheRunTest, TheRunAppliesWhatFilteringShows)
{
    CPredictions& set = doc.m_predictions;
    const int horizon = setup.station->m_horizon.m_nOnOff;
    const struct Stored {
        const char* name;
        int favour, age, experience;
        double aperture, efficiency;
        int horizon;
        double sun, elongation;
        int eclipses;
        int use, source;
        double dark, bright, daytime, fullMoon;
        int grazes;
        double distance, interval;
        int unit, points;
    } stored[] = {
        {"made with no limb file, switches on", 1, 40, 5, 15.0, 80.0, 1 - horizon, -6.0, 20.0, 1, 1, 2, 9.5, 4.0, 5.0,
         8.0, 1, 30.0, 5.0, 0, 12},
        {"asking for MOONLIMB.DAT", 0, 40, 9, 6.0, 100.0, horizon, 10.0, 10.0, 0, 0, 1, 8.0, 3.0, 5.0, 7.0, 0, 100.0,
         2.0, 3, 100},
    };
    const Filtering endings[] = {Filtering::NotOpened, Filtering::Cancelled, Filtering::Confirmed};
    const limb_test::LimbDataFolder::Heights flat = limb_test::LimbDataFolder::Constant(0.0);
    limb_test::LimbDataFolder folder((m_dir / "limb").string() + "/");
    for (const bool watts : {false, true})
        for (const bool moonLimb : {false, true}) {
            folder.Write(watts ? flat : nullptr, moonLimb ? flat : nullptr);
            for (const int algorithm : {0, 1, 2, 3})
                for (const Stored& v : stored)
                    for (const Filtering filtering : endings) {
                        SCOPED_TRACE(testing::Message()
                                     << (watts ? "WATTS.DAT " : "") << (moonLimb ? "MOONLIMB.DAT " : "")
                                     << kAlgorithmNames[algorithm] << ", " << v.name << ", Filtering "
                                     << kFilteringNames[static_cast<int>(filtering)]);
                        auto store = [&] {
                            set.m_nFilterAlgorithm = algorithm;
                            set.m_bFavorCompleteness = v.favour;
                            set.m_nObserverAge = v.age;
                            set.m_nExperience = v.experience;
                            set.m_dAperture = v.aperture;
                            set.m_dOpticalEfficiency = v.efficiency;
                            set.m_nLocalHorizon = v.horizon;
                            set.m_dMaxSunAltitude = v.sun;
                            set.m_dMinElongation = v.elongation;
                            set.m_bLunarEclipsesOnly = v.eclipses;
                            set.m_nUseLimbData = v.use;
                            set.m_nLimbDataSource = v.source;
                            set.m_dDarkLimbLimit = v.dark;
                            set.m_dBrightLimbLimit = v.bright;
                            set.m_dDaytimeLimit = v.daytime;
                            set.m_dFullMoonLimit = v.fullMoon;
                            set.m_bGrazesOnly = v.grazes;
                            set.m_dGrazeDistance = v.distance;
                            set.m_dGrazeInterval = v.interval;
                            set.m_nGrazeIntervalUnit = v.unit;
                            set.m_nGrazePointCount = v.points;
                        };
                        store();
                        FilterValues shown = Shown();
                        store();
                        const FilterValues applied = RunWith(filtering);
                        EXPECT_EQ(applied, shown);
                        EXPECT_EQ(applied.at("algorithm"), algorithm);
                        EXPECT_EQ(applied.at("lunar eclipses only"), v.eclipses);
                        EXPECT_EQ(applied.at("grazes only"), v.grazes);
                        if (algorithm == 0) {
                            EXPECT_EQ(applied.at("aperture"), 20.0);
                            EXPECT_EQ(applied.at("limb data"), watts || moonLimb ? 0 : 1);
                            EXPECT_EQ(set.m_dFullMoonLimit, CPredictions::DefaultFullMoonMagnitudeLimit(20.0));
                        } else if (algorithm == 1) {
                            EXPECT_EQ(applied.at("Sun altitude"), v.sun);
                            EXPECT_EQ(set.m_dFullMoonLimit, v.fullMoon);
                        } else {
                            EXPECT_EQ(applied.at("age"), 30);
                            EXPECT_EQ(applied.at("Sun altitude"), 90.0);
                            EXPECT_EQ(applied.at("dark limb"), 15.5);
                            EXPECT_EQ(set.m_dFullMoonLimit, 15.5);
                            EXPECT_EQ(applied.at("graze distance"), v.distance);
                        }
                    }
        }
}

// Another combination picked after a Custom graze spacing: the set, Default
// again, shows the usual spacing and the run draws its points by it, not 12
// points 5 km apart as before; with Filtering opened after the pick or not.
TEST_F(FilterOfTheRunTest, AnotherCombinationRunsWithTheDefaultGrazeSpacing)
{
    AddSecondSetup();
    CPredictions& set = doc.m_predictions;
    set.m_nGrazeIntervalUnit = 0;
    for (const bool openFiltering : {false, true}) {
        SCOPED_TRACE(openFiltering ? "Filtering opened" : "Filtering not opened");
        doc.m_settings.m_nCurrentCombination = 0;
        RunWith(Filtering::NotOpened, [this](DialogDriver& d) {
            ui.ExpectDialog(IDD_PREDICTION_FILTER, [](DialogDriver& f) {
                f.Type(IDC_PF_GRAZE_DISTANCE, "30");
                f.Type(IDC_PF_GRAZE_INTERVAL, "5");
                f.Click(IDOK);
            });
            d.Click(IDC_NP_FILTERING);
        });
        ASSERT_EQ(set.m_nFilterAlgorithm, 1);
        ASSERT_EQ(set.m_nGrazePointCount, 12);

        FilterValues shown;
        const FilterValues applied = RunWith(Filtering::NotOpened, [&](DialogDriver& d) {
            d.Select(IDC_NP_COMBINATIONS, 1);
            if (!openFiltering)
                return;
            ui.ExpectDialog(IDD_PREDICTION_FILTER, [&shown](DialogDriver& f) {
                shown = ShownFilter(f);
                f.Click(IDCANCEL);
            });
            d.Click(IDC_NP_FILTERING);
        });
        EXPECT_EQ(applied.at("algorithm"), 0);
        EXPECT_EQ(applied.at("graze distance"), 100.0);
        EXPECT_EQ(applied.at("graze interval"), 1.0);
        EXPECT_EQ(applied.at("graze points"), 200);
        if (openFiltering) {
            EXPECT_EQ(applied, shown);
        }
    }
}

// A Default never gives a graze spacing that Filtering refuses: 100 and 1
// in km, miles and arc minutes, and in degrees (where 100 would reach
// 11,132 km) those of a new document, in arc minutes. Given by another
// combination picked before Continue, and by Filtering's Default button on
// a Custom set; Filtering shows it and its OK takes it.
TEST_F(NewPredictionsDlgTest, DefaultGrazeSpacingIsOneThatFilteringTakes)
{
    AddSecondSetup();
    CPredictions& set = doc.m_predictions;
    const struct {
        int unit, defaultUnit;
        const char* distanceText;
    } cases[] = {{0, 0, "53.90'"}, {1, 1, "1.45\xB0"}, {2, 3, "186 km"}, {3, 3, "186 km"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        auto custom = [&] {
            doc.m_settings.m_nCurrentCombination = 0;
            set.m_nFilterAlgorithm = 1;
            set.m_dGrazeDistance = 2.0;
            set.m_dGrazeInterval = 1.0;
            set.m_nGrazeIntervalUnit = c.unit;
            set.m_nGrazePointCount = 4;
        };
        auto expectDefaultSpacing = [&] {
            EXPECT_EQ(set.m_nGrazeIntervalUnit, c.defaultUnit);
            EXPECT_EQ(set.m_dGrazeDistance, 100.0);
            EXPECT_EQ(set.m_dGrazeInterval, 1.0);
            EXPECT_EQ(set.m_nGrazePointCount, 200);
        };
        custom();
        EXPECT_EQ(Run([](DialogDriver& d) {
                      TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
                      d.Select(IDC_NP_COMBINATIONS, 1);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(set.m_nFilterAlgorithm, 0);
        expectDefaultSpacing();

        for (const bool viaDefaultButton : {false, true}) {
            if (viaDefaultButton)
                custom();
            Run([&](DialogDriver& d) {
                ui.ExpectDialog(IDD_PREDICTION_FILTER, [&](DialogDriver& f) {
                    if (viaDefaultButton)
                        f.Click(IDC_PF_ALGORITHM);
                    EXPECT_EQ(f.Check(IDC_PF_ALGORITHM), BST_CHECKED);
                    EXPECT_EQ(f.CurSel(IDC_PF_DISTANCE_UNIT), c.defaultUnit);
                    EXPECT_EQ(f.CurSel(IDC_PF_INTERVAL_UNIT), c.defaultUnit);
                    EXPECT_EQ(f.Text(IDC_PF_GRAZE_DISTANCE), "100");
                    EXPECT_EQ(f.Text(IDC_PF_GRAZE_INTERVAL), "1");
                    EXPECT_EQ(f.Text(IDC_PF_DISTANCE_TEXT), c.distanceText);
                    f.Click(IDOK);
                    EXPECT_TRUE(f.Ended());
                });
                d.Click(IDC_NP_FILTERING);
                d.Click(IDCANCEL);
            });
            expectDefaultSpacing();
        }
    }
}

// Continue gives the set the grid of the station that runs, as the Dutch
// grid: a station in The Netherlands with the graze unit km or miles; else
// geographic coordinates, whatever the set was left with. Berlin lies at X
// 698 km, where no graze point of the Dutch grid is listed.
TEST_F(NewPredictionsDlgTest, ContinueTakesTheGridOfTheStationThatRuns)
{
    const doc_fixture::ObserverSetup berlin = doc_fixture::AddSetup(doc, "Karl Schmidt", "Berlin");
    berlin.station->m_strCountry = "Germany";
    berlin.station->m_dLongitude = -13.4 * g_dDegToRad;
    berlin.station->m_dLatitude = 52.5 * g_dDegToRad;
    CPredictions& set = doc.m_predictions;
    const struct {
        int row;  // 0 Utrecht, 1 Berlin
        int algorithm, unit;
        int dutchGrid;
    } cases[] = {
        {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 1},
        {0, 1, 3, 0}, {0, 1, 2, 0}, {0, 0, 0, 1}, {0, 0, 2, 0},  // Default: degrees become arc minutes
    };
    auto leave = [&](int row, int algorithm, int unit, int dutchGrid) {
        doc.m_settings.m_nCurrentCombination = row;
        set.m_nFilterAlgorithm = algorithm;
        set.m_nGrazeIntervalUnit = unit;
        set.m_dGrazeDistance = 2.0;
        set.m_dGrazeInterval = 1.0;
        set.m_nGrazePointCount = 4;
        set.m_bDutchGrid = dutchGrid;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", algorithm " << c.algorithm << ", unit " << c.unit);
        leave(c.row, c.algorithm, c.unit, 1 - c.dutchGrid);
        EXPECT_EQ(Run([](DialogDriver& d) {
                      TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(set.m_bDutchGrid, c.dutchGrid);
    }
    // Left on the Dutch grid at Utrecht, then Berlin picked.
    leave(0, 1, 0, 1);
    Run([](DialogDriver& d) {
        TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
        d.Select(IDC_NP_COMBINATIONS, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(set.m_pStation, berlin.station);
    EXPECT_EQ(set.m_bDutchGrid, 0);
}

// The planets switched on with none of them checked find nothing: Continue
// says so and the focus goes to the Planets button, with the stars or
// without; one planet checked passes.
TEST_F(NewPredictionsDlgTest, ContinueRefusesPlanetsWithNoneChecked)
{
    CPredictions& set = doc.m_predictions;
    for (CCelestialObjects& planet : set.m_planets.m_objects)
        planet.m_bSelected = 0;
    for (const bool stars : {false, true}) {
        SCOPED_TRACE(stars ? "with the stars" : "planets alone");
        set.m_stars.m_bPredictStars = stars;
        EXPECT_EQ(Run([this](DialogDriver& d) {
                      TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
                      d.Click(IDC_NP_PLANETS);
                      ui.ExpectMessage(g_strMsgNoPlanetChecked);
                      d.Click(IDOK);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(d.FocusId(), IDC_NP_SELECT_PLANETS);
                      d.Click(IDCANCEL);
                  }),
                  IDCANCEL);
    }
    set.m_planets.m_objects[4].m_bSelected = 1;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  TypePeriod(d, {1, 3, 2025, 0, 0}, {1, 4, 2025, 0, 0});
                  d.Click(IDC_NP_PLANETS);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(set.m_planets.m_bAnySelected, 1);
}

// Picking the current row resets nothing; another row becomes current and
// resets the set from it; with no row current (-1) a pick makes one current.
// Several combinations and none current: Continue says so.
TEST_F(NewPredictionsDlgTest, PickingACombinationMakesItCurrentAndResetsFromIt)
{
    const doc_fixture::ObserverSetup second = AddSecondSetup();
    CPredictions& set = doc.m_predictions;
    set.m_nFilterAlgorithm = 1;
    set.m_dGrazeDistance = 50.0;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.CurSel(IDC_NP_COMBINATIONS), 0);
        d.Select(IDC_NP_COMBINATIONS, 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(set.m_dGrazeDistance, 50.0);
    EXPECT_FALSE(m_bSetupChanged);
    EXPECT_EQ(set.m_strStation, "Utrecht");  // copied at opening whatever the filter

    Run([](DialogDriver& d) {
        d.Select(IDC_NP_COMBINATIONS, 1);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(m_bSetupChanged);
    EXPECT_EQ(doc.m_settings.m_nCurrentCombination, 1);
    EXPECT_EQ(set.m_pObserver, second.observer);
    EXPECT_EQ(set.m_strStation, "Leiden");
    EXPECT_EQ(set.m_nFilterAlgorithm, 0);
    EXPECT_EQ(set.m_dGrazeDistance, 100.0);

    doc.m_settings.m_nCurrentCombination = -1;
    Run([this](DialogDriver& d) {
        EXPECT_EQ(d.CurSel(IDC_NP_COMBINATIONS), -1);
        ui.ExpectMessage(g_strMsgNoCombinationSelected);
        d.Focus(IDC_NP_FROM_MINUTE);
        d.Enter();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_NP_FROM_MINUTE);
        d.Select(IDC_NP_COMBINATIONS, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_settings.m_nCurrentCombination, 0);
    EXPECT_TRUE(m_bSetupChanged);
}

// "&Filtering" hands out the set's values, or the defaults after a change
// of combination; OK there writes the values back.
TEST_F(NewPredictionsDlgTest, FilteringHandsOutTheSetsValuesOrTheDefaults)
{
    AddSecondSetup();
    CPredictions& set = doc.m_predictions;
    set.m_nFilterAlgorithm = 1;
    set.m_dAperture = 15.0;
    set.m_nGrazeIntervalUnit = 0;
    Run([this](DialogDriver& d) {
        TypePeriod(d, {1, 1, 1880, 0, 0}, {1, 2, 1880, 0, 0});
        ui.ExpectDialog(IDD_PREDICTION_FILTER, [](DialogDriver& f) {
            EXPECT_EQ(f.Check(IDC_PF_CUSTOM), BST_CHECKED);
            EXPECT_EQ(f.Text(IDC_PF_APERTURE), "15");
            f.Type(IDC_PF_EXPERIENCE, "5");
            f.Type(IDC_PF_GRAZE_DISTANCE, "20");
            f.Click(IDOK);
        });
        d.Click(IDC_NP_FILTERING);
        d.Select(IDC_NP_COMBINATIONS, 1);
        ui.ExpectDialog(IDD_PREDICTION_FILTER, [](DialogDriver& f) {
            EXPECT_EQ(f.Check(IDC_PF_ALGORITHM), BST_CHECKED);
            EXPECT_EQ(f.Text(IDC_PF_APERTURE), "20");
            EXPECT_EQ(f.Check(IDC_PF_COMPLETENESS), BST_CHECKED);  // 1880 is far from 2000
            f.Click(IDCANCEL);
        });
        d.Click(IDC_NP_FILTERING);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(set.m_nExperience, 3);  // the second observer's, by the reset
    EXPECT_EQ(set.m_nFilterAlgorithm, 0);
    EXPECT_EQ(set.m_bFavorCompleteness, 1);
    double from = 0.0;
    ConvertDateToJulianDate(0, 1880, 1, 1, 0, 0, 0.0, &from);
    EXPECT_EQ(set.m_dFromJD, from);
    EXPECT_EQ(set.m_dGrazeDistance, 100.0);
    EXPECT_EQ(set.m_nGrazePointCount, 200);  // the Default's, not the first filtering's 40
}

// The calendar and time zone buttons edit the combination's observer and
// station and copy the result into the set; Max. Period edits the set.
TEST_F(NewPredictionsDlgTest, RegistryButtonsCopyWhatTheyEditedIntoTheSet)
{
    CPredictions& set = doc.m_predictions;
    Run([](DialogDriver& d) {
        TypePeriod(d, {1, 1, 2044, 0, 0}, {1, 2, 2044, 0, 0});
        d.Click(IDOK);
    });
    Run([this](DialogDriver& d) {
        ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) {
            c.Click(CalendarHourControl(12));
            c.Click(IDOK);
        });
        d.Click(IDC_NP_CALENDAR);
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_BEGIN_YEAR), "2044");
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDOK);
        });
        d.Click(IDC_NP_TIME_ZONE);
        ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [](DialogDriver& m) {
            m.Type(IDC_MP_GRAZES, "7");
            m.Click(IDOK);
        });
        d.Click(IDC_NP_MAX_PERIOD);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(set.m_calendar.m_abHours[12], setup.observer->m_calendar.m_abHours[12]);
    EXPECT_EQ(set.m_timeZone.m_nZone, setup.station->m_timeZone.m_nZone);
    EXPECT_EQ(doc.m_observations.m_timeZone.m_nZone, setup.station->m_timeZone.m_nZone);
    EXPECT_NE(set.m_timeZone.m_nZone, 21);
    EXPECT_EQ(set.m_maximumPeriod.m_nGrazes, 7);
}

// "&Time Zone" shows and stores the summer-time window of the period's year
// as typed, not of the set's last run; a refused field opens no Time Zone.
TEST_F(NewPredictionsDlgTest, TimeZoneTakesTheYearOfThePeriodAsTyped)
{
    doc.m_predictions.m_nFromYear = 2044;  // the last run's
    Run([this](DialogDriver& d) {
        TypePeriod(d, {1, 1, 2031, 0, 0}, {1, 2, 2031, 0, 0});
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_BEGIN_YEAR), "2031");
            EXPECT_EQ(z.Text(IDC_TZD_END_YEAR), "2031");
            z.Click(IDC_TZD_LOCAL);
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDC_TZD_DST_YES);
            const std::pair<UINT, const char*> fields[] = {
                {IDC_TZD_BEGIN_DAY, "30"}, {IDC_TZD_BEGIN_MONTH, "3"}, {IDC_TZD_BEGIN_HOUR, "2"},
                {IDC_TZD_END_DAY, "26"},   {IDC_TZD_END_MONTH, "10"},  {IDC_TZD_END_HOUR, "3"}};
            for (const auto& [id, text] : fields)
                z.Type(id, text);
            z.Click(IDOK);
        });
        d.Click(IDC_NP_TIME_ZONE);
        d.Type(IDC_NP_FROM_MONTH, "13");
        ui.ExpectMessage("\"From\": Please enter an integer between 1 and 12.");
        d.Click(IDC_NP_TIME_ZONE);
        d.Click(IDCANCEL);
    });
    double begin = 0.0;
    ConvertDateToJulianDate(0, 2031, 3, 30, 2, 0, 0.0, &begin);
    EXPECT_EQ(setup.station->m_timeZone.m_dDstBegin, begin);
}

// The set takes the station's zone by "&Time Zone" or by another
// combination, also when the dialog is then cancelled: the predictions it
// holds take the times of that zone (15 March 21:30:12 UTC).
TEST_F(NewPredictionsDlgTest, PredictionsHeldTakeTheTimesOfTheZoneTheSetTakes)
{
    const doc_fixture::ObserverSetup second = AddSecondSetup();
    second.station->m_timeZone.m_nPredictionsIn = 1;
    second.station->m_timeZone.m_nZone = 18;  // "-3 h"
    CPrediction* p = doc_fixture::AddPrediction(doc);
    Run([this](DialogDriver& d) {
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            z.Click(IDC_TZD_LOCAL);
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDOK);
        });
        d.Click(IDC_NP_TIME_ZONE);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(p->m_strTime, "22:30:12");
    EXPECT_EQ(p->m_nHour, 22);
    EXPECT_EQ(p->m_strLine.Left(20), "15-03-2024  22:30:12");

    Run([](DialogDriver& d) {
        d.Select(IDC_NP_COMBINATIONS, 1);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(p->m_strDate, "16-03-2024");
    EXPECT_EQ(p->m_strTime, "00:30:12");
    EXPECT_EQ(p->m_strLine.Left(20), "16-03-2024  00:30:12");
}

// A zone confirmed here for a period of 2026 gives the predictions held of
// 2027 the summer time of 2027: 30-03-2027 03:48 UTC is 05:48 in CET, and
// 23:48 the day before in "+5 h", the zone of another combination's
// station confirmed in 2026.
TEST_F(NewPredictionsDlgTest, HeldPredictionsOfAnotherYearTakeThatYearsSummerTime)
{
    const doc_fixture::ObserverSetup second = AddSecondSetup();
    second.station->m_timeZone = ConfirmedTimeZone(27, true, 2026);
    doc.m_predictions.m_nFromYear = 2026;
    doc_fixture::PredictionSpec spec;
    spec.year = 2027, spec.month = 3, spec.day = 30, spec.hour = 3, spec.minute = 48, spec.seconds = 0.0;
    CPrediction* p = doc_fixture::AddPrediction(doc, spec);
    Run([this](DialogDriver& d) {
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_BEGIN_YEAR), "2026");
            z.Click(IDC_TZD_LOCAL);
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDC_TZD_DST_YES);
            const std::pair<UINT, const char*> fields[] = {
                {IDC_TZD_BEGIN_DAY, "29"}, {IDC_TZD_BEGIN_MONTH, "3"}, {IDC_TZD_BEGIN_HOUR, "2"},
                {IDC_TZD_END_DAY, "25"},   {IDC_TZD_END_MONTH, "10"},  {IDC_TZD_END_HOUR, "3"}};
            for (const auto& [id, text] : fields)
                z.Type(id, text);
            z.Click(IDOK);
        });
        d.Click(IDC_NP_TIME_ZONE);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(p->m_strDate, "30-03-2027");
    EXPECT_EQ(p->m_strTime, "05:48:00");

    Run([](DialogDriver& d) {
        d.Select(IDC_NP_COMBINATIONS, 1);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(p->m_strDate, "29-03-2027");
    EXPECT_EQ(p->m_strTime, "23:48:00");
}

// The object buttons follow their switches; Planets sets the planets switch
// from what was checked there.
TEST_F(NewPredictionsDlgTest, ObjectButtonsFollowTheirSwitches)
{
    Run([this](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_NP_SELECT_STARS));
        EXPECT_FALSE(d.Enabled(IDC_NP_SELECT_PLANETS));
        d.Click(IDC_NP_PLANETS);
        EXPECT_TRUE(d.Enabled(IDC_NP_SELECT_PLANETS));
        EXPECT_EQ(d.FocusId(), IDC_NP_SELECT_PLANETS);
        ui.ExpectDialog(IDD_PLANETS, [](DialogDriver& p) {
            for (UINT id = IDC_PLANETS_FIRST; id < IDC_PLANETS_FIRST + CPlanets::nPlanets; ++id)
                if (p.Check(id) == BST_CHECKED)
                    p.Click(id);
            p.Click(IDOK);
        });
        d.Click(IDC_NP_SELECT_PLANETS);
        EXPECT_EQ(d.Check(IDC_NP_PLANETS), BST_UNCHECKED);
        EXPECT_FALSE(d.Enabled(IDC_NP_SELECT_PLANETS));
        ui.ExpectDialog(IDD_STARS, [](DialogDriver& s) { s.Click(IDCANCEL); });
        d.Click(IDC_NP_SELECT_STARS);
        d.Click(IDC_NP_STARS);
        EXPECT_FALSE(d.Enabled(IDC_NP_SELECT_STARS));
        d.Click(IDCANCEL);
    });
}

// "&Ephemeris" opens the month dialog on the period's first month; a
// create request computes it and the month dialog comes back.
TEST_F(NewPredictionsDlgTest, EphemerisOpensOnTheFirstMonthAndCreatesWhatIsAskedFor)
{
    Run([this](DialogDriver& d) {
        TypePeriod(d, {10, 3, 2031, 0, 0}, {1, 4, 2031, 0, 0});
        ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](DialogDriver& m) {
            EXPECT_EQ(m.Text(IDC_ME_MONTH), "3");
            EXPECT_EQ(m.Text(IDC_ME_YEAR), "2031");
            EXPECT_EQ(m.Count(IDC_ME_LIST), 0);
            m.Click(IDC_ME_OPEN);
        });
        ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDYES);
        ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& c) { c.Click(IDOK); });
        ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](DialogDriver& m) {
            EXPECT_GT(m.Count(IDC_ME_LIST), 0);
            m.Click(IDOK);
        });
        d.Click(IDC_NP_EPHEMERIS);
        d.Click(IDOK);
    });
    EXPECT_FALSE(m_bMonthsMissing);
}

// Without a combination the buttons that need one are off and the others
// work; Continue, reached all the same, ends as cancelled.
TEST_F(NewPredictionsDlgTest, WithoutACombinationItsButtonsAreDisabled)
{
    CQelDoc empty;
    ui.ExpectDialog(IDD_NEW_PREDICTIONS, [this](DialogDriver& d) {
        for (const UINT id : {IDC_NP_CALENDAR, IDC_NP_TIME_ZONE, IDC_NP_FILTERING, static_cast<UINT>(IDOK)})
            EXPECT_FALSE(d.Enabled(id)) << id;
        for (const UINT id : {IDC_NP_SELECT_STARS, IDC_NP_MAX_PERIOD, IDC_NP_EPHEMERIS})
            EXPECT_TRUE(d.Enabled(id)) << id;
        ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [](DialogDriver& m) { m.Click(IDOK); });
        d.Click(IDC_NP_MAX_PERIOD);
        ui.ExpectMessage(g_strMsgCombinationIncomplete);
        static_cast<CNewPredictionsDlg&>(d.Dialog()).OnOK();
        EXPECT_TRUE(d.Ended());
    });
    CNewPredictionsDlg dlg;
    dlg.m_pDoc = &empty;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace

namespace {

// A long observer name widens his column: the headings stand over the
// columns, and the stations of two combinations that differ only there show
// apart within the list.
TEST_F(NewPredictionsDlgTest, HeadingsStandOverColumnsAsWideAsTheirWidestEntry)
{
    const doc_fixture::ObserverSetup longName =
        doc_fixture::AddSetup(doc, "Johannes Theodorus van der Heijden", "Leiden");
    doc_fixture::AddStation(doc, longName.telescope, "Zwolle");
    doc_fixture::RebuildCombinations(doc);
    Run([](DialogDriver& d) {
        QWidget* dialog = d.Dialog().GetState()->peer->Widget();
        auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_NP_COMBINATIONS)->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        std::vector<int> headings;
        for (const char* heading : {"Observer", "Telescope", "Station"}) {
            QLabel* label = LabelStarting(dialog, heading);
            ASSERT_NE(label, nullptr) << heading;
            headings.push_back(WordLefts(label, dialog).at(0));
        }
        const auto rows = RowsIn(view, dialog);
        ASSERT_EQ(rows.size(), 3u);
        const int viewRight = view->viewport()->mapTo(dialog, QPoint(view->viewport()->width(), 0)).x();
        std::vector<QString> stations;
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 3u);
            for (std::size_t i = 0; i < row.size(); ++i) {
                EXPECT_NEAR(headings[i], row[i].left, 2) << i;
                if (i > 0) {
                    EXPECT_LT(row[i - 1].inkRight, row[i].left) << i;
                }
            }
            EXPECT_LE(row[2].inkRight, viewRight);
            stations.push_back(row[2].text.trimmed());
        }
        EXPECT_EQ(stations, (std::vector<QString>{"Utrecht", "Leiden", "Zwolle"}));
        d.Escape();
    });
}

}  // namespace
