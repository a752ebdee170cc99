// Evaluation of a solved event: accuracy and graze flag, the Sun's keep
// decision, the terminator, the visibility model, and the creation and
// insertion of predictions (duplicates, order, links, a whole run).

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <set>
#include <vector>

#include "observations/ObservationLinks.h"
#include "observations/Observations.h"
#include "tests/predictions/EngineTestSupport.h"
#include "tests/support/LimbFileWriter.h"

using engine_test::MakeRun;

namespace {

// Multiplying degrees by this gives the radians that the set's angle fields and block rows hold.
constexpr double kDeg = g_dDegToRad;

// A progress sink that ignores percent and time updates and never cancels. It keeps each text
// passed to ShowLine, so a test can count the lines that insertions show.
struct RecordingProgress : CPredictionProgress {
    std::vector<CString> lines;
    void ShowPercent(int) override {}
    void ShowTimes(const CString&, const CString&) override {}
    void ShowLine(const CString& line) override { lines.push_back(line); }
    BOOL IsCancelled() override { return FALSE; }
};

// A set ready for direct calls of the evaluation's steps: station at the
// equator on the Greenwich meridian, Delta T 0, every block row alike.
struct Bench {
    // The run must be declared before set, because members are built in declaration order and set
    // is a reference into run.m_set.
    CPredictionRun run{PredictionRunOptions()};
    CPredictions& set = run.m_set;
    RecordingProgress progress;
    Bench()
    {
        // The set points back at its run and the run at the recording progress, so lines shown
        // during insertion reach bench.progress.
        set.SetHost(&run);
        run.m_pProgress = &progress;
        set.m_dLatitudeW = 0.0;
        set.m_dLongitudeW = 0.0;
        set.m_dDeltaT = 0.0;
        // Every position of each block row gets the same value (see PlaceSun), so whichever
        // position this slot selects, the readings are the same.
        set.m_nSlot = 2;
        set.m_dHourOffset = 0.0;
    }
    // The Sun on the meridian at a geometric altitude (degrees).
    void PlaceSun(double altitude)
    {
        // Ten positions of three block rows get the same values. Sidereal time equal to the Sun's
        // right ascension puts the Sun on the meridian. At latitude 0 a meridian altitude is 90
        // minus the declination, so the declination is set to 90 - altitude: 0 gives 90 degrees,
        // and -10 gives 100 degrees, whose cosine, -0.17, is still the sine of -10.
        for (int position = 0; position < 10; ++position) {
            set.m_adBlock[CPredictions::kSiderealTime][position] = 1.0;
            set.m_adBlock[CPredictions::kSunRA][position] = 1.0;
            set.m_adBlock[CPredictions::kSunDec][position] = (90.0 - altitude) * kDeg;
        }
        // The scalar sidereal time matches the block's value, so code that reads either one sees
        // hour angle 0.
        set.m_dSiderealTime = 1.0;
    }
};

// Allocated on the heap. Once it is passed to InsertPrediction the set owns it, and a dropped
// duplicate is freed there. A test that only compares two predictions wraps them in unique_ptr
// instead.
CPrediction* MakePrediction(double jd, const char* line, const char* accuracy = "5 s")
{
    CPrediction* p = new CPrediction;
    p->m_dJD = jd;
    p->m_strLine = line;
    p->m_strAccuracy = accuracy;
    p->m_strName = "ZC 1";
    p->m_strTime = "1:00:00";
    p->m_strLimb = g_strDarkLimb;
    p->m_strPhenomenon = g_strDisappearence;
    return p;
}

// The visibility tests' telescope and observer: 80 % efficiency, 30 years
// of age, experience 6.
void SetObserver(CPredictions& set)
{
    // The worked-out visibility values below hold only for these three settings; any other
    // efficiency, age or experience moves them.
    set.m_dOpticalEfficiency = 80.0;
    set.m_nObserverAge = 30;
    set.m_nExperience = 6;
}

}  // namespace

TEST(EventEvaluation, AccuracyTextAndGrazeFlag)
{
    // The inputs are the conjunction flag, the rate, the graze flag left from before and the
    // second-event flag. The expected outputs are the accuracy text, the whole seconds of
    // m_dAccuracy and the resulting graze flag.
    struct Case {
        const char* name;
        BOOL conjunction;
        double rate;  // arc seconds a second
        BOOL grazeBefore, secondEvent;
        const char* text;
        int accuracy;
        BOOL graze;
    } cases[] = {
        {"a conjunction gets 10 s, three blanks and the graze flag", TRUE, 0.0, FALSE, FALSE, "   ", 10, TRUE},
        {"a rate of exactly 0 is a graze", FALSE, 0.0, FALSE, FALSE, "   ", 10, TRUE},
        {"9.6 s shows 9 s", FALSE, 0.5 / 9.1, FALSE, FALSE, "9 s", 9, FALSE},
        {"10 s shows three blanks and is a graze", FALSE, 0.5 / 9.5, FALSE, FALSE, "   ", 10, TRUE},
        {"the second event of a graze stays a graze", FALSE, 0.5, TRUE, TRUE, "1 s", 1, TRUE},
        {"a first event forgets an earlier graze", FALSE, 0.5, TRUE, FALSE, "1 s", 1, FALSE},
    };
    // Each case builds a fresh Bench so that no graze flag carries over. The last two cases differ
    // only in m_bSecondEvent: a second event keeps an earlier graze, while a first event clears
    // it.
    for (const Case& c : cases) {
        Bench bench;
        bench.set.m_bConjunction = c.conjunction;
        bench.set.m_dRate = c.rate;
        bench.set.m_bGraze = c.grazeBefore;
        bench.set.m_bSecondEvent = c.secondEvent;
        bench.set.ComputeAccuracy();
        EXPECT_EQ(bench.set.m_strAccuracy, c.text) << c.name;
        // The cast truncates, so a value of 9.x is compared as 9, matching the "9 s" text.
        EXPECT_EQ(static_cast<int>(bench.set.m_dAccuracy), c.accuracy) << c.name;
        EXPECT_EQ(bench.set.m_bGraze, c.graze) << c.name;
    }
}

TEST(EventEvaluation, SunJustUpStoresZeroAndTheDaytimeLimitDropsFaintStars)
{
    struct Case {
        const char* name;
        double magnitude;
        int filter;
        BOOL kept;
    } cases[] = {
        {"6.5 against a daytime limit of 6 is dropped", 6.5, 0, FALSE},
        {"unless No Filtering", 6.5, 3, TRUE},
        {"6.0 is kept", 6.0, 0, TRUE},
    };
    // With a daytime limit of 6 and a maximum Sun altitude of 10, a Sun near 0 degrees is not
    // dropped for its height. Only the star's brightness decides: 6.5 is fainter than 6 and goes
    // unless the filter is 3, while 6.0 sits on the limit and stays.
    for (const Case& c : cases) {
        Bench bench;
        bench.PlaceSun(0.0);  // refraction lifts it by about 0.48 degrees
        bench.set.m_dMagnitude = c.magnitude;
        bench.set.m_dDaytimeLimit = 6.0;
        bench.set.m_dMaxSunAltitude = 10.0;
        bench.set.m_nFilterAlgorithm = c.filter;
        EXPECT_EQ(bench.set.ComputeSunAltitude(), c.kept) << c.name;
        // The computed altitude lands near 0.98 degrees, but its integer part is 0, the "stores
        // zero" of the test's name. With the Sun above the horizon the sky is not dark.
        EXPECT_NEAR(bench.set.m_dSunAltitude, 0.98, 0.02) << c.name;
        EXPECT_EQ(static_cast<int>(bench.set.m_dSunAltitude), 0) << c.name;
        EXPECT_FALSE(bench.set.m_bDarkSky) << c.name;
    }
    // At -10 degrees a magnitude 12 star passes even though the daytime limit is 6, so that limit
    // does not apply at this Sun altitude, and the sky counts as dark.
    Bench night;
    night.PlaceSun(-10.0);
    night.set.m_dMagnitude = 12.0;
    night.set.m_dDaytimeLimit = 6.0;
    EXPECT_TRUE(night.set.ComputeSunAltitude());
    EXPECT_TRUE(night.set.m_bDarkSky);
    EXPECT_EQ(static_cast<int>(night.set.m_dSunAltitude), -10);
}

TEST(EventEvaluation, TerminatorDistance)
{
    struct Case {
        const char* name;
        double fraction, cuspDegrees, distance;
    } cases[] = {
        {"a full Moon's terminator is its limb", 1.0, 30.0, 0.0},
        {"at first quarter the terminator is x = 0", 0.5, 30.0, 0.5},
        {"at first quarter a point at the cusp", 0.5, 0.0, 0.0},
        {"a thin crescent: the cusp is nearest", 0.05, 60.0, std::sqrt(std::pow(std::sin(60 * kDeg), 2) +
                                                                       std::pow(1 - std::cos(60 * kDeg), 2))},
    };
    // Distances are in Moon radii from the unit disc's centre. At first quarter (fraction 0.5) a
    // limb point 30 degrees from the cusp sits at x = sin 30 = 0.5, hence 0.5. For the thin
    // crescent the 60-degree chord to the cusp is sqrt(0.75 + 0.25) = 1.
    for (const Case& c : cases) {
        double distance = -1.0;
        CPredictions::GetTerminatorDistance(c.fraction, c.cuspDegrees * kDeg, &distance);
        EXPECT_NEAR(distance, c.distance, 1e-6) << c.name;
    }
    // Any distance is at most the distance to the nearer cusp.
    for (double f = 0.0; f <= 1.0; f += 0.125)
        for (double cusp = 0.0; cusp <= 180.0; cusp += 15.0) {
            double distance = -1.0;
            CPredictions::GetTerminatorDistance(f, cusp * kDeg, &distance);
            const double cuspDistance =
                std::hypot(std::sin(cusp * kDeg), 1 - std::cos(cusp * kDeg));
            EXPECT_GE(distance, 0.0);
            EXPECT_LE(distance, cuspDistance + 1e-9) << "f " << f << " C " << cusp;
        }

    // The text: bright limb 0'00", a conjunction nothing.
    Bench bench;
    // A negative cusp angle is treated here as the bright limb, whose distance text is zero. A
    // conjunction leaves the text empty.
    bench.set.m_dCuspAngle = -20.0;
    bench.set.ComputeTerminatorDistance();
    EXPECT_EQ(bench.set.m_strTerminator, " 0'00\"");
    bench.set.m_bConjunction = TRUE;
    bench.set.ComputeTerminatorDistance();
    EXPECT_EQ(bench.set.m_strTerminator, "");
}

TEST(EventEvaluation, MinimumAperture)
{
    Bench bench;
    CPredictions& set = bench.set;
    SetObserver(set);
    // The arguments follow the order named in the Limit struct of the next test. This 100 cm value
    // is the reach against which the aperture search is checked.
    const double limit100 = set.ComputeLimitingMagnitude(100.0, 300.0, 10.0, 40.0, 40.0, -20.0, 60.0);
    // A star just within a 100 cm telescope's reach needs between 4 and 100
    // cm, a fainter one cannot be seen, a bright one needs 4 cm, never less.
    const int justVisible = set.FindMinimumAperture(limit100 - 0.2, 40.0, 40.0, -20.0, 60.0);
    EXPECT_GT(justVisible, 4);
    EXPECT_LE(justVisible, 100);
    EXPECT_EQ(set.FindMinimumAperture(limit100 + 0.2, 40.0, 40.0, -20.0, 60.0), -1);
    EXPECT_EQ(set.FindMinimumAperture(-1.0, 40.0, 40.0, -20.0, 60.0), 4);
    // Fainter stars need larger telescopes.
    EXPECT_LT(set.FindMinimumAperture(8.0, 40.0, 40.0, -20.0, 60.0),
              set.FindMinimumAperture(10.0, 40.0, 40.0, -20.0, 60.0));
    // The bright limb lowers the limit by at least the model's 1 magnitude.
    EXPECT_LT(set.ComputeLimitingMagnitude(20.0, 156.0, 10.0, 40.0, 40.0, -20.0, -60.0),
              set.ComputeLimitingMagnitude(20.0, 156.0, 10.0, 40.0, 40.0, -20.0, 60.0) - 1.0);
    // 0.2 % is read as 0.5 %, and both lose the 2 magnitudes of a new Moon.
    EXPECT_EQ(set.FindMinimumAperture(6.0, 0.2, 40.0, -20.0, 60.0),
              set.FindMinimumAperture(6.0, 0.5, 40.0, -20.0, 60.0));
    // Fractions of 0.5 and 3 percent differ by about 2 magnitudes, within 0.3. The previous check
    // shows 0.2 percent giving the same aperture as 0.5 percent.
    EXPECT_NEAR(set.ComputeLimitingMagnitude(20.0, 156.0, 10.0, 0.5, 40.0, -20.0, 60.0),
                set.ComputeLimitingMagnitude(20.0, 156.0, 10.0, 3.0, 40.0, -20.0, 60.0) - 2.0, 0.3);
    // An efficiency of 0 stays finite.
    set.m_dOpticalEfficiency = 0.0;
    // An efficiency of 0 must not produce an infinite or NaN limit.
    EXPECT_TRUE(std::isfinite(set.ComputeLimitingMagnitude(20.0, 156.0, 10.0, 40.0, 40.0, -20.0, 60.0)));
    // The umbra of a lunar eclipse: not known.
    set.m_bInUmbra = 1;
    // In the umbra the aperture is -2 even for magnitude 20 at full phase, so the model is not
    // consulted. BuildListLine shows -2 as a single blank.
    EXPECT_EQ(set.FindMinimumAperture(20.0, 100.0, 40.0, -20.0, 60.0), -2);

    // 26.0 still falls in the lower band and 26.1 in the next, so the band boundary is inclusive
    // from below.
    EXPECT_EQ(CPredictions::DefaultDaytimeMagnitudeLimit(26.0), 7.0);
    EXPECT_EQ(CPredictions::DefaultDaytimeMagnitudeLimit(26.1), 8.0);
    EXPECT_EQ(CPredictions::DefaultDarkLimbMagnitudeLimit(24.1), 15.5);
    EXPECT_EQ(CPredictions::DefaultBrightLimbMagnitudeLimit(4.0), 2.0);
    EXPECT_EQ(CPredictions::DefaultFullMoonMagnitudeLimit(55.1), 15.5);
}

// The model's values, worked out apart from the program from its written
// formulas (efficiency 80 %, age 30, experience 6): a wrong constant
// anywhere in the chain moves them.
TEST(EventEvaluation, VisibilityModelGivesTheWorkedOutValues)
{
    Bench bench;
    CPredictions& set = bench.set;
    SetObserver(set);
    struct Limit {
        double D, M, h, F, a, aSun, C, expected;
    };
    const Limit limits[] = {
        {20, 156, 10, 40, 40, -20, 60, 9.6038},    // dark limb at night
        {20, 156, 10, 40, 40, -20, -60, 4.9217},   // bright limb
        {100, 300, 10, 40, 40, -20, 60, 11.8954},  // the bisection's start
        {10, 108, 30, 90, 25, -12, 5, 6.6287},     // near full Moon, twilight
        {30, 204, 10, 1.5, 60, -30, 0, 9.5846},    // thin crescent, at a cusp
        {5, 84, 40, 70, 15, 3, 20, 2.1461},        // the Sun up
    };
    // A tolerance of 0.0005 magnitude means a change in any constant of the chain fails at least
    // one row.
    for (const Limit& l : limits)
        EXPECT_NEAR(set.ComputeLimitingMagnitude(l.D, l.M, l.h, l.F, l.a, l.aSun, l.C), l.expected, 0.0005)
            << "limiting magnitude (mag) for D " << l.D << " cm, F " << l.F << " %, C " << l.C << " deg";
    struct Aperture {
        double magnitude, F, a, aSun, C;
        int expected;  // cm
    };
    // The magnitude 12 row exceeds the 100 cm limit of 11.8954 above and gives -1. The 7.5 row
    // with the Sun at +5 also gives -1.
    const Aperture apertures[] = {
        {8.0, 40, 40, -20, 60, 9},   {6.0, 40, 40, -20, 60, 4},   {10.0, 40, 40, -20, 60, 25},
        {4.0, 90, 30, -15, -30, 25}, {9.0, 10, 50, -18, 2, 14},   {12.0, 40, 40, -20, 60, -1},
        {7.5, 60, 20, 5, 45, -1},
    };
    for (const Aperture& a : apertures)
        EXPECT_EQ(set.FindMinimumAperture(a.magnitude, a.F, a.a, a.aSun, a.C), a.expected)
            << "minimum aperture (cm) of magnitude " << a.magnitude << " at F " << a.F << " %, C " << a.C << " deg";
}

TEST(EventEvaluation, InsertionKeepsTimeOrderAndDropsDuplicates)
{
    Bench bench;
    CPredictions& set = bench.set;
    set.InsertPrediction(MakePrediction(10.0, "b"));
    // An earlier date becomes the head. An equal date goes after the entry already there, so
    // insertion order breaks ties.
    set.InsertPrediction(MakePrediction(9.0, "a"));        // earlier than all: the head
    CPrediction* arrivedLater = MakePrediction(10.0, "c");  // equal date: after the old one
    set.InsertPrediction(arrivedLater);
    ASSERT_EQ(set.m_nCount, 3);
    const char* order[] = {"a", "b", "c"};
    int i = 0;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos; ++i)
        EXPECT_EQ(set.m_list.GetNext(pos)->m_strLine, order[i]);
    // m_pCurrent follows the last prediction actually inserted, and each insertion shows one
    // progress line.
    EXPECT_EQ(set.m_pCurrent, arrivedLater);
    EXPECT_EQ(bench.progress.lines.size(), 3u);
    // Snapshots taken before the duplicate is inserted; afterwards nothing may have moved.
    const int total = set.m_statistics.m_nTotal;
    const int observable = set.m_statistics.m_bins[87];

    // The same line again: dropped, freed (the sanitizers would see a
    // leak), and count, progress line, statistics and current stay.
    set.InsertPrediction(MakePrediction(10.0, "c"));
    EXPECT_EQ(set.m_nCount, 3);
    EXPECT_EQ(set.m_pCurrent, arrivedLater);
    EXPECT_EQ(bench.progress.lines.size(), 3u);
    EXPECT_EQ(set.m_statistics.m_nTotal, total);
    EXPECT_EQ(set.m_statistics.m_bins[87], observable);
}

TEST(EventEvaluation, DuplicateTest)
{
    struct Case {
        const char* name;
        const char* foundLine;
        const char* foundAccuracy;
        const char* addedLine;
        const char* addedAccuracy;
        const char* addedTime;
        int differ;
    } cases[] = {
        {"equal lines", "x", "5 s", "x", "5 s", "1:00:00", 0},
        {"lines differ, the found one is no graze", "x", "5 s", "y", "   ", "1:00:00", 1},
        {"two grazes of the same star and time", "x", "   ", "y", "   ", "1:00:00", 0},
        {"two grazes at different times", "x", "   ", "y", "   ", "1:00:10", 1},
        {"a graze before an event", "x", "   ", "y", "5 s", "1:00:00", 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPrediction> found(MakePrediction(1.0, c.foundLine, c.foundAccuracy));
        std::unique_ptr<CPrediction> added(MakePrediction(1.0, c.addedLine, c.addedAccuracy));
        added->m_strTime = c.addedTime;
        // differ is compared with IsDuplicate's result, so in these cases it returns 0 for equal
        // lines. It also returns 0 for two grazes (blank accuracy) at the same time even with
        // different lines, and nonzero when either entry has an accuracy or the times differ.
        EXPECT_EQ(CPredictions::IsDuplicate(found.get(), added.get()) != 0, c.differ != 0) << c.name;
    }
}

TEST(EventEvaluation, ListLine)
{
    Bench bench;
    CPrediction p;
    p.m_strDate = "14 Dec 2026";
    p.m_strTime = "20:15:03";
    p.m_strAccuracy = "2 s";
    p.m_strPhenomenon = g_strReappearence;
    p.m_nObjectKind = 0;
    p.m_nXZNumber = 12345;
    p.m_fMagnitude = 6.5f;
    p.m_nAltitude = 35;
    p.m_nAzimuth = 120;
    p.m_nSunAltitude = -12;
    p.m_strCuspAngle = "45\xB0N";
    p.m_strPhase = "40%+";
    p.m_nMinAperture = -1;
    bench.set.BuildListLine(&p);
    // The text is date, time and a right-aligned accuracy, then the phenomenon letter and the XZ
    // number. After tabs come magnitude, altitude, azimuth, Sun altitude, cusp, phase and
    // aperture, with -1 shown as "> 100".
    EXPECT_EQ(p.m_strLine, "14 Dec 2026  20:15:03   2   R   12345\t6.5\t35\t120\t-12\t45\xB0N\t40%+\t> 100");

    // A graze of a planet without a magnitude, in the umbra.
    p.m_strAccuracy = "   ";
    p.m_bGraze = TRUE;
    p.m_nObjectKind = 1;
    p.m_strName = "Mars";
    p.m_fMagnitude = 0.0f;
    p.m_nSunAltitude = 3;
    p.m_nMinAperture = -2;
    bench.set.BuildListLine(&p);
    // A graze shows G in place of the phenomenon, and a planet shows its name instead of a number.
    // A magnitude of 0 prints three blanks, a positive Sun altitude gets "+", and aperture -2
    // prints one blank.
    EXPECT_EQ(p.m_strLine, "14 Dec 2026  20:15:03" "     " "   G   Mars\t   \t35\t120\t+3\t45\xB0N\t40%+\t ");
}

// A real run: every prediction's fields are in range, links point only
// into the list, a duplicate-free list in time order, and the same run
// twice gives the same saved set.
TEST(EventEvaluation, ARunWithObservationsLinksOnlyListedPredictions)
{
    // The observations and links outlive both passes. Each pass makes a new run and must relink
    // the same observations.
    CObservations observations;
    CObservationLinks links(observations);
    std::vector<std::string> saved;
    for (int pass = 0; pass < 2; ++pass) {
        auto run = MakeRun(52.0, 5.0, "2024-03-13", "2024-03-20",
                           {"--filter", "default", "--aperture", "20", "--grazes", "on"});
        run->m_pLinks = &links;
        run->m_set.m_bObservationsExist = TRUE;
        // The first pass runs once only to learn event times, then adds observations and runs
        // again. The second pass runs once with the observations already present.
        if (pass == 0) {
            // Observations of the run's first few events, 0.9 day off, and one
            // 1.2 days off that must stay unlinked.
            run->Run();
            ASSERT_GT(run->m_set.m_nCount, 5);
            POSITION pos = run->m_set.m_list.GetHeadPosition();
            // Entries with no XZ number or that are grazes are skipped without counting. The third
            // accepted event gets the 1.2-day offset that must stay unlinked.
            for (int i = 0; i < 3 && pos;) {
                const CPrediction* p = run->m_set.m_list.GetNext(pos);
                if (p->m_nXZNumber <= 0 || p->m_bGraze)
                    continue;
                ++i;
                CObservation* o = new CObservation;
                o->m_dJulianDate = p->m_dJD + (i == 3 ? 1.2 : 0.9);
                o->m_nXZNumber = p->m_nXZNumber;
                o->m_strName = p->m_strName;
                o->m_strLimb = p->m_strLimb;
                observations.m_list.AddTail(o);
            }
        }
        run->Run();
        std::set<const CPrediction*> listed;
        double previous = -1e9;
        for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
            const CPrediction* p = run->m_set.m_list.GetNext(pos);
            listed.insert(p);
            EXPECT_GE(p->m_dJD, previous);
            previous = p->m_dJD;
            EXPECT_GE(p->m_nAltitude, 0);
            EXPECT_GE(p->m_nPositionAngle, 0);
            EXPECT_LE(p->m_nPositionAngle, 360);
            EXPECT_TRUE(p->m_strLimb == g_strDarkLimb || p->m_strLimb == g_strBrightLimb ||
                        p->m_strLimb == g_strUmbraLimb);
            EXPECT_FALSE(p->m_strLine.IsEmpty());
            if (p->m_pObservation) {
                EXPECT_EQ(p->m_pObservation->m_pPrediction, p);
            }
        }
        // A list size equal to m_nCount proves no pointer is listed twice and that the count
        // matches the list.
        EXPECT_EQ(static_cast<int>(listed.size()), run->m_set.m_nCount);
        EXPECT_TRUE(run->m_set.m_pCurrent == nullptr || listed.count(run->m_set.m_pCurrent));
        EXPECT_TRUE(run->m_set.m_pGrazePrediction == nullptr || listed.count(run->m_set.m_pGrazePrediction));
        int linked = 0;
        for (POSITION pos = observations.m_list.GetHeadPosition(); pos;) {
            const CObservation* o = observations.m_list.GetNext(pos);
            if (o->m_pPrediction) {
                EXPECT_TRUE(listed.count(o->m_pPrediction));
                ++linked;
            }
        }
        // Two links in both passes show that the 0.9-day offset links and the 1.2-day offset does
        // not, even on a rerun.
        EXPECT_EQ(linked, 2) << "0.9 day links, 1.2 days does not";

        // The process id and pass number keep parallel test processes and the two passes from
        // sharing a file.
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("qel_eval_" + std::to_string(getpid()) + std::to_string(pass) + ".qps");
        std::string error;
        ASSERT_TRUE(run->SaveSet(file.string(), &error)) << error;
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        saved.push_back(bytes.str());
        std::filesystem::remove(file);
        // The links are cleared before the run is destroyed at the end of the pass. Otherwise the
        // observations would point into a freed set, and the next pass would not start unlinked.
        for (POSITION pos = observations.m_list.GetHeadPosition(); pos;)
            observations.m_list.GetNext(pos)->m_pPrediction = nullptr;
    }
    // Byte-for-byte equal saves show that the run is repeatable and that the linking left no
    // pass-dependent state in the set.
    EXPECT_TRUE(saved[0] == saved[1]) << "the same run twice saves the same bytes";
    // The test allocated the observations, so it deletes them here.
    while (!observations.m_list.IsEmpty())
        delete observations.m_list.RemoveHead();
}

// A higher limb hides a star earlier and shows it later, by height / rate;
// asked for but missing, limb data gives no correction and the run says so.
TEST(EventEvaluation, LimbHeightMovesDisappearancesEarlierAndReappearancesLater)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_eval_limb_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const double height = 2.0;  // arc seconds
    // Every grid point gets the same 2 arc seconds, so each corrected event should carry about
    // that height.
    limb_test::WattsFile((folder / "WATTS.DAT").string()).Fill(-90, 90, -80, 80, [&](int, int, int) { return height; });
    for (const bool present : {true, false}) {
        auto run = MakeRun(52.0, 5.0, "2024-03-13", "2024-03-20",
                           {"--filter", "none", "--grazes", "off", "--limb", "watts"});
        // A folder that does not exist must set m_bNoLimbCorrections, and every correction must
        // stay 0.
        run->m_strLimbFolder = present ? (folder.string() + "/").c_str() : "/nonexistent/";
        run->Run();
        EXPECT_EQ(run->m_set.m_bNoLimbCorrections, !present);
        int corrected = 0;
        for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
            const CPrediction* p = run->m_set.m_list.GetNext(pos);
            const CPredictions::CEventDetail* detail = run->m_set.GetEventDetail(p);
            ASSERT_NE(detail, nullptr);
            if (!present || p->m_bGraze) {
                EXPECT_EQ(detail->m_dLimbCorrection, 0.0);
                continue;
            }
            // Events with no correction are passed over, but more than 10 must be corrected for
            // the check to mean anything.
            if (detail->m_dLimbCorrection == 0.0)
                continue;
            ++corrected;
            EXPECT_NEAR(p->m_fLimbCorrection, height, 0.1 * height);  // scaled to the Moon's distance
            // The time shift is height over relative motion: 2 at a motion of 0.5 gives 4, so -4
            // for a disappearance (earlier) and +4 for a reappearance.
            const double expected = p->m_fLimbCorrection / p->m_fRelativeMotion;
            const double sign = p->m_strPhenomenon == g_strDisappearence ? -1.0 : 1.0;
            EXPECT_NEAR(detail->m_dLimbCorrection, sign * expected, 1e-3 * expected) << p->m_strLine;
        }
        if (present) {
            EXPECT_GT(corrected, 10);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(EventEvaluation, LunarEclipseState)
{
    // Seen from the Earth's centre, the Sun at 179.9 degrees: the shadow's
    // axis at right ascension 359.9 degrees, declination 0.
    const double parallax = 0.95 * kDeg;  // the umbra's radius about 41', penumbra 73', Moon 16'
    struct Case {
        const char* name;
        BOOL nearFullMoon;
        double moonRA, moonDec;  // degrees
        BOOL eclipsesOnly;
        const char* state;
        BOOL kept, inUmbra;
    } cases[] = {
        {"away from full Moon nothing is computed", FALSE, 0.1, 0.0, FALSE, "No", TRUE, FALSE},
        {"and with eclipses only the event goes", FALSE, 0.1, 0.0, TRUE, "No", FALSE, FALSE},
        {"on the axis: umbra, the object in it", TRUE, 359.9, 0.0, TRUE, "Umbra", TRUE, TRUE},
        {"just inside the penumbra's outer edge", TRUE, 359.9, 1.45, TRUE, "Penumbra", TRUE, FALSE},
        {"beyond it", TRUE, 359.9, 1.6, TRUE, "No", FALSE, FALSE},
        {"across the right-ascension wrap", TRUE, 0.1, 0.0, FALSE, "Umbra", TRUE, TRUE},
    };
    for (const Case& c : cases) {
        Bench bench;
        CPredictions& set = bench.set;
        for (int position = 0; position < 10; ++position)
            set.m_adBlock[CPredictions::kSunDistance][position] = 1.0;
        set.m_bNearFullMoon = c.nearFullMoon;
        set.m_bLunarEclipsesOnly = c.eclipsesOnly;
        // Zero station offsets make topocentric equal geocentric. The shadow's axis then lies at
        // 179.9 + 180 = 359.9 degrees.
        set.m_dRhoCosPhi = set.m_dRhoSinPhi = 0.0;
        set.m_dSunRA = 179.9 * kDeg;
        set.m_dSunDec = 0.0;
        set.m_dMoonRA = c.moonRA * kDeg;
        set.m_dMoonDec = c.moonDec * kDeg;
        set.m_dMoonParallax = parallax;
        // The occulted object sits at the Moon's centre, so its eclipse state is the Moon's.
        set.m_dObjectRAi = set.m_dMoonRA;
        set.m_dObjectDeci = set.m_dMoonDec;
        set.GetLunarEclipseState();
        EXPECT_EQ(set.m_strEclipse, c.state) << c.name;
        EXPECT_EQ(set.m_bKeep, c.kept) << c.name;
        EXPECT_EQ(set.m_bInUmbra, c.inUmbra) << c.name;
        // Only the RA 0.1 case matches, because the 359.9 cases fail moonRA < 1.0. That Moon is
        // 0.2 degrees east of the axis across the wrap, so the shadow's x coordinate must exceed
        // 200.
        if (c.nearFullMoon && c.moonRA < 1.0) {
            EXPECT_GT(set.m_nShadowX, 200) << c.name << ": the Moon east of the axis";
        }
        if (!c.inUmbra)
            continue;
        // In the umbra: limb text, cusp text and a minimum aperture of -2.
        set.ComputeCuspAngle();
        set.ComputeLimbText();
        EXPECT_EQ(set.m_strLimb, g_strUmbraLimb) << c.name;
        EXPECT_EQ(set.m_strCuspAngle.Right(2), "\xB0U") << c.name;
        EXPECT_EQ(set.FindMinimumAperture(6.0, 100.0, 40.0, -20.0, 10.0), -2) << c.name;
    }
}
