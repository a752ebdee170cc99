// The prediction search's spine: month windows and passes, gates, Delta T,
// margins, the window test, the month table check, the event iteration's
// limits, and a cancelled run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "catalogue/Astrolex.h"
#include "predictions/DeltaT.h"
#include "predictions/GrazePoint.h"
#include "observations/ObservationLinks.h"
#include "observations/Observations.h"
#include "tests/predictions/EngineTestSupport.h"
#include "tests/support/ConfirmedTimeZone.h"

using engine_test::JulianDate;
using engine_test::MakeRun;

namespace {

constexpr double kDeg = g_dDegToRad;

// A set with its working state ready for direct calls: station at the
// equator on the Greenwich meridian, Delta T 0.
struct Bench {
    CPredictionRun run{PredictionRunOptions()};
    CPredictions& set = run.m_set;
    Bench()
    {
        set.SetHost(&run);
        set.m_dLatitudeW = 0.0;
        set.m_dLongitudeW = 0.0;
        set.m_dDeltaT = 0.0;
    }
    // Altitude (degrees) a body takes in the block at a position: on the
    // meridian of the equator its altitude is 90 - |declination|.
    void PlaceSun(int position, double altitude)
    {
        set.m_adBlock[CPredictions::kSiderealTime][position] = 1.0;
        set.m_adBlock[CPredictions::kSunRA][position] = 1.0;
        set.m_adBlock[CPredictions::kSunDec][position] = (90.0 - altitude) * kDeg;
    }
    void PlaceMoon(int position, double altitude)
    {
        set.m_adBlock[CPredictions::kSiderealTime][position] = 1.0;
        set.m_adBlock[CPredictions::kMoonRA][position] = 1.0;
        set.m_adBlock[CPredictions::kMoonDec][position] = (90.0 - altitude) * kDeg;
    }
};

}  // namespace

TEST(PredictionSearch, MonthWindowsAroundThePeriodsEnds)
{
    struct Case {
        const char* name;
        int from[5];   // year, month, day, hour, minute (UTC)
        int to[5];
        int running[2];  // month, year searched
        double start, end;
    } cases[] = {
        {"start at 01:00 on the 1st begins at 21:00 the day before", {2024, 1, 1, 1, 0}, {2024, 3, 1, 0, 0},
         {1, 2024}, JulianDate(2023, 12, 31, 21), JulianDate(2024, 2, 1)},
        {"a month inside the period is whole", {2024, 1, 1, 1, 0}, {2024, 3, 1, 0, 0}, {2, 2024},
         JulianDate(2024, 2, 1), JulianDate(2024, 3, 1)},
        {"the extra month of an end on the 1st at 0 h is 0 h to 3 h", {2024, 1, 1, 0, 0}, {2024, 2, 1, 0, 0},
         {2, 2024}, JulianDate(2024, 2, 1), JulianDate(2024, 2, 1, 3)},
        {"an end at 10:20 ends at 12:00", {2024, 1, 5, 7, 0}, {2024, 1, 9, 10, 20}, {1, 2024},
         JulianDate(2024, 1, 5, 3), JulianDate(2024, 1, 9, 12)},
    };
    for (const Case& c : cases) {
        Bench bench;
        CPredictions& set = bench.set;
        set.m_nFromYear = c.from[0], set.m_nFromMonth = c.from[1], set.m_nFromDay = c.from[2];
        set.m_nFromHour = c.from[3], set.m_nFromMinute = c.from[4];
        set.m_nToYear = c.to[0], set.m_nToMonth = c.to[1], set.m_nToDay = c.to[2];
        set.m_nToHour = c.to[3], set.m_nToMinute = c.to[4];
        set.InitComputation();
        set.m_nRunEra = 0;
        set.m_nRunMonth = c.running[0];
        set.m_nRunYear = c.running[1];
        set.SetMonthWindow();
        EXPECT_DOUBLE_EQ(set.m_dWindowStartJD, c.start) << c.name;
        EXPECT_DOUBLE_EQ(set.m_dWindowEndJD, c.end) << c.name;
    }
}

TEST(PredictionSearch, PeriodFromFirstToFirstMakesTwoPasses)
{
    auto run = MakeRun(52.0, 5.0, "2024-01-01", "2024-02-01", {"--no-stars", "--no-planets"});
    run->m_set.InitComputation();
    EXPECT_EQ(run->m_set.ComputePredictions(), 2);
    // January from 21:00 on 31 December to 1 February 0 h, then 0 h and 3 h.
    EXPECT_EQ(run->m_set.m_counters.m_nSteps, 1 + 31 * 8 + 1 + 2);
    EXPECT_TRUE(run->m_set.m_missingMonths.empty());
}

TEST(PredictionSearch, SunAndMoonGates)
{
    struct Case {
        double sun4, sun5;
        double daytimeLimit;
        BOOL passes, dark;
        double limit;
    } cases[] = {
        {12.0, 8.0, 6.0, TRUE, TRUE, 15.5},    // one end below the limit of 10 degrees
        {12.0, 11.0, 6.0, FALSE, TRUE, 15.5},  // both above it
        {26.0, 30.0, 6.5, FALSE, FALSE, 6.5},  // daylight: the daytime limit, as it is
        {-5.0, 26.0, 6.5, TRUE, TRUE, 15.5},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.set.m_dMaxSunAltitude = 10.0;
        bench.set.m_dDaytimeLimit = c.daytimeLimit;
        bench.set.m_dDarkLimbLimit = 15.5;
        bench.PlaceSun(4, c.sun4);
        bench.PlaceSun(5, c.sun5);
        EXPECT_EQ(bench.set.PassesSunGate(), c.passes) << c.sun4 << " " << c.sun5;
        EXPECT_EQ(bench.set.m_bDarkSky, c.dark) << c.sun4 << " " << c.sun5;
        EXPECT_EQ(bench.set.m_dMagnitudeLimit, c.limit) << c.sun4 << " " << c.sun5;
    }

    Bench bench;
    bench.PlaceMoon(4, -25.0);
    bench.PlaceMoon(5, -19.0);
    EXPECT_TRUE(bench.set.IsMoonUp());
    bench.PlaceMoon(5, -21.0);
    EXPECT_FALSE(bench.set.IsMoonUp());
}

TEST(PredictionSearch, ElongationGate)
{
    Bench bench;
    bench.set.m_dMinElongationRad = 10.0 * kDeg;
    for (auto [d, passes] : {std::pair{90.0, true}, {5.0, false}, {355.0, false}, {185.0, true}, {10.0, true}}) {
        bench.set.m_dRaDifference = d * kDeg;
        EXPECT_EQ(bench.set.PassesElongationGate(), passes) << d;
    }
}

TEST(PredictionSearch, DeltaTFromTheShippedTable)
{
    Bench bench;
    CPredictions& set = bench.set;
    bench.run.ReadDeltaTTable(engine_test::DeltaTFile());
    ASSERT_FALSE(bench.run.m_deltaT.empty());
    const CDeltaTEntry last = bench.run.m_deltaT.back();
    auto deltaT = [&](double jd) {
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
        set.m_dJD = jd;
        set.m_nYear = year;
        set.m_nEra = era;
        set.m_nDeltaTCounter = 31;
        set.GetDeltaT();
        return set.m_dDeltaT;
    };
    // No jump where the table ends.
    EXPECT_NEAR(deltaT(last.m_dJulianDate + 0.001), last.m_dDeltaT, 0.05);
    EXPECT_DOUBLE_EQ(deltaT(last.m_dJulianDate), last.m_dDeltaT);
    for (int year = 2024; year <= 2027; ++year)
        EXPECT_NEAR(deltaT(JulianDate(year, 7, 1)), 69.1, 1.0) << year;
    // Smooth growth into -20 + 32 u^2: rising, and no kink where the value
    // is held (to 2028) or where it joins the parabola (2100).
    auto atYear = [&](double year) { return deltaT(2451545.0 + (year - 2000.0) * 365.25); };
    for (double year = 2028.0; year <= 2200.0; year += 0.25)
        EXPECT_GT(atYear(year + 0.25), atYear(year)) << year;
    for (double join : {2028.0, 2100.0}) {
        const double h = 0.01;
        const double before = (atYear(join) - atYear(join - h)) / h;
        const double after = (atYear(join + h) - atYear(join)) / h;
        EXPECT_NEAR(after, before, 0.01) << join;
    }
    const double u = (2150.0 - 1820.0) / 100.0;
    EXPECT_NEAR(deltaT(2451545.0 + 150.0 * 365.25), -20.0 + 32.0 * u * u, 1e-6);

    // Before the table: the formulas by year, negative for BC.
    const double t500 = (-500.0 - 948.0) / 100.0;
    EXPECT_NEAR(deltaT(JulianDate(500, 6, 1, 0, 0, 1)), 1830.0 - 405.0 * t500 + 46.5 * t500 * t500, 1e-9);
    const double t1500 = (1500.0 - 1850.0) / 100.0;
    EXPECT_NEAR(deltaT(JulianDate(1500, 6, 1)), 22.5 * t1500 * t1500, 1e-9);
}

TEST(PredictionSearch, DeltaTInterpolatesAndKeepsItsValueForThirtyTwoCalls)
{
    Bench bench;
    CPredictions& set = bench.set;
    bench.run.m_deltaT = {{2451544.5, 60.0}, {2451575.5, 62.0}, {2451604.5, 63.0}};
    set.m_nYear = 2000;
    set.m_dJD = 2451560.0;  // halfway into the first interval
    set.m_nDeltaTCounter = 31;
    set.GetDeltaT();
    EXPECT_DOUBLE_EQ(set.m_dDeltaT, 61.0);
    set.m_dJD = 2451604.5;  // the last entry's date
    for (int call = 0; call < 31; ++call) {
        set.GetDeltaT();
        EXPECT_DOUBLE_EQ(set.m_dDeltaT, 61.0) << call;
    }
    set.GetDeltaT();
    EXPECT_DOUBLE_EQ(set.m_dDeltaT, 63.0);

    // A table that could not be read (none, or the zero stand-in) costs
    // nothing: the shipped table's values, 69.19 s on 1 January 2023, and
    // after its end (September 2023, 69.09 s) the same continuation.
    const std::vector<CDeltaTEntry> noTable, standIn(45, CDeltaTEntry{0.0, 0.0});
    for (const auto* table : {&noTable, &standIn}) {
        bench.run.m_deltaT = *table;
        set.m_nDeltaTCounter = 31;
        set.m_dJD = JulianDate(2023, 1, 1);
        set.m_nYear = 2023;
        set.GetDeltaT();
        EXPECT_NEAR(set.m_dDeltaT, 69.19, 0.005) << "seconds, table of " << table->size() << " entries";
        set.m_nDeltaTCounter = 31;
        set.m_dJD = JulianDate(2026, 6, 1);
        set.m_nYear = 2026;
        set.GetDeltaT();
        EXPECT_NEAR(set.m_dDeltaT, 69.09, 0.005) << "seconds, table of " << table->size() << " entries";
    }
    EXPECT_GE(ShippedDeltaTTable().size(), 520u);
}

TEST(PredictionSearch, SearchMarginByYear)
{
    Bench bench;
    bench.set.ComputeSearchMargins(1800, 0);
    EXPECT_NEAR(bench.set.m_dSearchMargin, 0.0282743 * 1.2 + 200 * 0.000096963, 1e-12);
    EXPECT_NEAR(bench.set.m_dSearchMargin, 0.0533218, 1e-7);
    bench.set.ComputeSearchMargins(500, 1);  // 500 BC counts as -500
    EXPECT_NEAR(bench.set.m_dSearchMargin, 0.0282743 * 24.0 + 2500 * 0.000096963, 1e-12);
}

TEST(PredictionSearch, RightAscensionWindowAcrossZero)
{
    Bench bench;
    CPredictions& set = bench.set;
    set.m_bFavorCompleteness = 0;
    set.m_object.m_nKind = 0;
    // Catalogue stars near the right ascensions asked for.
    auto slotNear = [](double ra) {
        return std::max(1, GetArrayIndex(ra, &GetStarRightAscension, 0, g_nXZIndexEnd));
    };
    set.m_dWindowStartRA = 6.2;
    set.m_dWindowEndRA = 0.1;
    for (auto [ra, inside] : {std::pair{6.25, true}, {0.05, true}, {3.0, false}, {6.1, false}, {0.15, false}}) {
        set.m_object.m_nIndex = slotNear(ra);
        const double actual = GetStarRightAscension(set.m_object.m_nIndex);
        ASSERT_NEAR(actual, ra, 0.01);
        EXPECT_EQ(set.IsInRaWindow(), inside) << ra;
    }
    set.m_dWindowStartRA = set.m_dWindowEndRA = 2.0;  // equal ends hold everything
    set.m_object.m_nIndex = slotNear(5.0);
    EXPECT_TRUE(set.IsInRaWindow());
}

TEST(PredictionSearch, PlutoOnlyFrom1885To2099)
{
    Bench bench;
    CPredictions& set = bench.set;
    struct Case {
        int year, era;
        BOOL pluto;
    } cases[] = {{1884, 0, FALSE}, {1885, 0, TRUE}, {2099, 0, TRUE}, {2100, 0, FALSE}, {1900, 1, FALSE}};
    for (const Case& c : cases) {
        set.m_nYear = c.year;
        set.m_nEra = c.era;
        EXPECT_EQ(set.IsPlanetInYears(7), c.pluto) << c.year;
        EXPECT_TRUE(set.IsPlanetInYears(6)) << c.year;
    }
}

TEST(PredictionSearch, SatellitesAloneFindNothing)
{
    auto run = MakeRun(52.0, 5.0, "2024-03-01", "2024-03-08", {"--no-stars", "--no-planets"});
    run->m_set.m_satellites.m_bAnySelected = 1;
    run->m_set.InitComputation();
    run->m_set.ComputePredictions();
    EXPECT_GT(run->m_set.m_counters.m_nSteps, 0);
    EXPECT_EQ(run->m_set.m_counters.m_nSlotsVisited, 0);
    EXPECT_EQ(run->m_set.m_nCount, 0);
}

TEST(PredictionSearch, IterationFailsWhenItLeavesTheBlock)
{
    auto run = MakeRun(52.0, 5.0, "2024-03-01", "2024-03-08");
    CPredictions& set = run->m_set;
    set.InitComputation();
    CMonthlyEphemeris& table = run->MonthTable();
    table.m_nMonth = 3, table.m_nYear = 2024, table.m_nEra = 0;
    table.MakeFileName();
    table.LoadMonth();
    set.m_dJD = JulianDate(2024, 3, 10);
    set.m_dDeltaT = 69.0;
    set.m_nEphemerisRow = 8 * 10 - 5;  // the block of 10 March 0 h
    ASSERT_TRUE(set.LoadEphemerisBlock());
    set.m_object.m_nKind = 0;
    const double moonRA = set.m_adBlock[CPredictions::kMoonRA][4];
    const double moonDec = set.m_adBlock[CPredictions::kMoonDec][4];
    struct Case {
        double offset;  // radians of right ascension from the Moon
        BOOL converges;
    } cases[] = {{0.01, TRUE}, {0.3, FALSE}, {-0.3, FALSE}};
    for (const Case& c : cases) {
        for (int slot = 0; slot < 10; ++slot) {
            set.m_adObjectRA[slot] = moonRA + c.offset;
            set.m_adObjectDec[slot] = moonDec;
        }
        EXPECT_EQ(set.StartEventIteration(), c.converges) << c.offset;
        if (!c.converges) {
            EXPECT_TRUE(set.m_nSlot == -1 || set.m_nSlot == 6) << c.offset << " slot " << set.m_nSlot;
        }
    }
}

TEST(PredictionSearch, MissingOrWrongMonthIsNeverSearched)
{
    // A folder of its own with January and March 2024; February is missing,
    // then March's file stands in its place.
    auto run = MakeRun(52.0, 5.0, "2024-01-20", "2024-03-10");  // writes the shared months as needed
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_engine_months_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"122023AD.DAT", "012024AD.DAT", "032024AD.DAT"})
        std::filesystem::copy_file(std::filesystem::path(engine_test::EphemerisDir()) / name, folder / name);
    run->m_strEphemerisFolder = (folder.string() + "/").c_str();
    const double february = JulianDate(2024, 2, 1), march = JulianDate(2024, 3, 1);

    // February missing, then its own file with one value out of range, then
    // March's file in its place.
    for (const char* what : {"missing", "out of range", "stand-in"}) {
        const bool standIn = std::string(what) == "stand-in";
        std::filesystem::remove(folder / "022024AD.DAT");
        if (standIn) {
            std::filesystem::copy_file(folder / "032024AD.DAT", folder / "022024AD.DAT");
        } else if (std::string(what) == "out of range") {
            std::filesystem::copy_file(std::filesystem::path(engine_test::EphemerisDir()) / "022024AD.DAT",
                                       folder / "022024AD.DAT");
            std::fstream file(folder / "022024AD.DAT", std::ios::in | std::ios::out | std::ios::binary);
            const double ra = 1.0e300;
            file.seekp(2 + 152 * 100 + 8 * CEphemerisRecord::nSunRightAscension);
            file.write(reinterpret_cast<const char*>(&ra), sizeof ra);
        }
        SCOPED_TRACE(what);
        run->m_set.InitComputation();
        EXPECT_EQ(run->m_set.ComputePredictions(), 3);
        ASSERT_EQ(run->m_set.m_missingMonths.size(), 1u);
        EXPECT_NE(std::string(run->m_set.m_missingMonths[0]).find("022024AD.DAT"), std::string::npos);
        int january = 0, inFebruary = 0;
        for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
            const double jd = run->m_set.m_list.GetNext(pos)->m_dJD;
            january += jd < february;
            // March's window starts at 0 h on the 1st; its first events may
            // lie a little before it.
            inFebruary += jd >= february + 0.5 && jd < march - 0.5;
        }
        EXPECT_GT(january, 0);
        EXPECT_EQ(inFebruary, 0) << "February searched";
        EXPECT_EQ(run->m_set.m_counters.m_nMonthsSkipped, 1);
    }

    // The extra pass of a period ending on the 1st at 0 h goes unreported.
    auto quiet = MakeRun(52.0, 5.0, "2024-01-20", "2024-02-01", {"--no-stars", "--no-planets"});
    std::filesystem::remove(folder / "022024AD.DAT");
    quiet->m_strEphemerisFolder = (folder.string() + "/").c_str();
    quiet->m_set.InitComputation();
    EXPECT_EQ(quiet->m_set.ComputePredictions(), 2);
    EXPECT_TRUE(quiet->m_set.m_missingMonths.empty());
    std::filesystem::remove_all(folder);
}

// A run in local time over 12 May 2024 with a zone confirmed in 2026 (CET,
// summer time from 29 March 2 h to 25 October 3 h): the period, every
// prediction and graze point, and the hour chart take the summer time of
// 2024, two hours east of UTC.
TEST(PredictionSearch, ALocalRunTakesTheSummerTimeOfItsOwnYear)
{
    auto run = MakeRun(52.0, 5.0, "2024-05-12", "2024-05-13", {"--aperture", "20", "--filter", "none"});
    CPredictions& set = run->m_set;
    set.m_timeZone = ConfirmedTimeZone(20, true, 2026);
    run->Run();
    EXPECT_NEAR((set.m_dStartJD - JulianDate(2024, 5, 11, 22)) * 86400.0, 0.0, 1e-3) << "s from 22:00 UTC";
    EXPECT_NEAR((set.m_dEndJD - JulianDate(2024, 5, 12, 22)) * 86400.0, 0.0, 1e-3) << "s from 22:00 UTC";
    ASSERT_FALSE(set.m_list.IsEmpty());
    // The hour and day two hours after UTC (the Julian dates are whole seconds).
    const auto local = [](double jd) {
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(jd + 2.0 / 24.0, &era, &year, &month, &day, &hour, &minute, &seconds);
        return std::make_pair(day, hour);
    };
    int hours[24] = {};
    for (POSITION pos = set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = set.m_list.GetNext(pos);
        const auto [day, hour] = local(p->m_dJD);
        EXPECT_EQ(std::make_pair(p->m_nDay, p->m_nHour), std::make_pair(day, hour)) << p->m_strLine;
        ++hours[hour];
        for (POSITION at = p->m_grazePoints.GetHeadPosition(); at;) {
            const CGrazePoint* g = p->m_grazePoints.GetNext(at);
            EXPECT_EQ(std::make_pair(g->m_nDay, g->m_nHour), local(g->m_dJD)) << p->m_strLine;
        }
    }
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(set.m_statistics.m_bins[29 + hour], hours[hour]) << hour << " h";
}

namespace {

// Cancels at the given step.
class CancelAfter : public CPredictionProgress {
public:
    explicit CancelAfter(int steps) : m_nSteps(steps) {}
    void ShowPercent(int) override {}
    void ShowTimes(const CString&, const CString&) override {}
    void ShowLine(const CString&) override {}
    BOOL IsCancelled() override { return --m_nSteps < 0; }
    int m_nSteps;
};

}  // namespace

TEST(PredictionSearch, CancelledRunLeavesSetAndLinksAsTheyWere)
{
    auto run = MakeRun(52.0, 5.0, "2024-03-10", "2024-03-13");
    CPredictions& set = run->m_set;
    CObservations observations;
    CObservationLinks links(observations);
    run->m_pLinks = &links;

    // An observation of one star, then a run that links it.
    set.InitComputation();
    set.ComputePredictions();
    ASSERT_GT(set.m_nCount, 2);
    const CPrediction* sample = set.GetAt(1);
    auto* observation = new CObservation;
    observation->m_dJulianDate = sample->m_dJD + 0.5;
    observation->m_nXZNumber = sample->m_nXZNumber;
    observation->m_strLimb = sample->m_strLimb;
    observations.m_list.AddTail(observation);
    set.InitComputation();
    set.ComputePredictions();
    ASSERT_NE(observation->m_pPrediction, nullptr);
    EXPECT_TRUE(set.m_list.Find(observation->m_pPrediction));
    EXPECT_EQ(observation->m_pPrediction->m_pObservation, observation);

    std::vector<CPrediction*> before;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos;)
        before.push_back(set.m_list.GetNext(pos));
    CPrediction* linked = observation->m_pPrediction;
    const CStatistics statistics = set.m_statistics;
    const CString fromDate = set.m_strFromDate;
    CPrediction* current = set.m_pCurrent;
    const int count = set.m_nCount;

    for (int steps : {0, 20}) {
        CancelAfter cancel(steps);
        run->m_pProgress = &cancel;
        set.m_nFromDay = 20;
        set.m_nToDay = 25;
        set.InitComputation();
        set.ComputePredictions();
        EXPECT_TRUE(set.m_bCancelled);
        std::vector<CPrediction*> after;
        for (POSITION pos = set.m_list.GetHeadPosition(); pos;)
            after.push_back(set.m_list.GetNext(pos));
        EXPECT_EQ(after, before) << steps;
        EXPECT_EQ(set.m_nCount, count);
        EXPECT_EQ(set.m_pCurrent, current);
        EXPECT_EQ(set.m_strFromDate, fromDate);
        EXPECT_EQ(0, std::memcmp(set.m_statistics.m_bins, statistics.m_bins, sizeof statistics.m_bins));
        EXPECT_EQ(observation->m_pPrediction, linked);
    }
    run->m_pProgress = nullptr;
    set.DeleteContents();
    observation->m_pPrediction = nullptr;
}
