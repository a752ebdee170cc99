// Graze limit lines: the grid of a run, the limit point solution, the limit
// search, the distance step, the placing of the points and the copy of a
// line for the second event.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "bench/predictions/GrazingStar.h"
#include "registry/DutchGrid.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "tests/predictions/EngineTestSupport.h"

using engine_test::JulianDate;
using engine_test::MakeRun;

namespace {

// Angle and length conversions for the expectations below: a km distance becomes radians by
// dividing by kKmPerRadian, the Earth's circumference over two pi, so a 2 km interval is 2 /
// kKmPerRadian radians.
constexpr double kDeg = g_dDegToRad;
constexpr double kArcmin = g_dDegToRad / 60.0;
constexpr double kKmPerRadian = g_dEarthCircumference / g_dTwoPi;

// One station and unit for SetupGrazeGrid, with the interval and centre longitude expected from
// it. Units are coded 0 km, 1 miles, 2 degrees, 3 arc minutes.
struct GridCase {
    const char* name;
    double latitude, longitude;  // degrees, east positive
    const char* country;
    int unit;
    double interval;
    double centreLongitude;      // degrees, west positive; NaN: not checked
    double intervalRadians;
};

// The four things every graze search and line leaves as the event needs them.
void ExpectStateRestored(const CPredictions& set, double longitude, double latitude, double height)
{
    // Exact equality is intended: after a search or line the W-suffixed position must hold the
    // same doubles it had before, not values recomputed from the grid.
    EXPECT_EQ(set.m_dLongitudeW, longitude);
    EXPECT_EQ(set.m_dLatitudeW, latitude);
    EXPECT_EQ(set.m_dHeightW, height);
    EXPECT_FALSE(set.m_bGrazeMode);
    EXPECT_EQ(set.m_dK, g_dMoonEarthRatio);
    EXPECT_TRUE(set.m_bGrazeSnapping);
}

// The grazing star at a station (degrees, east positive); its run keeps
// the arc-minute grid of 200 points unless the options say otherwise.
struct GrazeFixture {
    // The run owns the set that `set` refers to. Members are initialised in declaration order, so
    // `run` must stay declared above `set`.
    std::unique_ptr<CPredictionRun> run;
    CPredictions& set;
    std::unique_ptr<CGrazingStar> star;

    // The options give an arc-minute interval of 1 and a graze distance of 100. The default
    // station is 20° north, 60° east.
    explicit GrazeFixture(double latitude = 20.0, double longitude = 60.0)
        : run(MakeRun(latitude, longitude, "2024-03-01", "2024-03-08",
                      {"--graze-unit", "arcmin", "--graze-interval", "1", "--graze-distance", "100"})),
          set(run->m_set)
    {
        // 200 points of 1 arc minute give a band reaching 100 intervals either side of the centre.
        // The point positions and the count of 200 found points in LimitLineThroughTheStation
        // depend on this.
        set.m_nGrazePointCount = 200;
        star = std::make_unique<CGrazingStar>(*run);
    }
    void PlaceStar(double ra, double dec) { star->PlaceStar(ra, dec); }
    // `jd` is an optional out parameter; pass nullptr when only sin psi is wanted.
    double SinPsiAt(double longitude, double latitude, double* jd = nullptr)
    {
        return star->SinPsiAt(longitude, latitude, jd);
    }
    // The target is the sin psi the star is placed to give at the station.
    // LimitLineThroughTheStation treats sin psi 1 as on the limit, so the default puts the limit
    // through the station.
    void PlaceGrazingStar(double target = 1.0) { star->PlaceGrazingStar(target); }
    double MoonRA() const { return star->m_dMoonRA; }
    double MoonDec() const { return star->m_dMoonDec; }
};

// Serialises any CObject into memory and returns the bytes. The archive is closed before GetData
// so that its buffered output has reached the file.
std::vector<BYTE> Store(CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return file.GetData();
}

// Builds a heap-allocated graze prediction with `points` made-up points; the caller owns it.
// Odd-indexed points are found, and every point carries 3 iterations and the distance text "12 km
// North", so a copied line can be told by these values.
CPrediction* GrazePrediction(int kind, int xz, const char* name, double jd, double watts, int points)
{
    auto* p = new CPrediction;
    p->m_nObjectKind = kind;
    p->m_nXZNumber = xz;
    p->m_strName = name;
    p->m_dJD = jd;
    p->m_bGraze = 1;
    p->m_fWattsAngle = p->m_fStationWattsAngle = static_cast<float>(watts);
    p->m_strGrazeDistance = "12 km North";
    for (int i = 0; i < points; ++i) {
        auto* point = new CGrazePoint;
        point->m_dLongitude = i * 0.001;
        point->m_dLatitude = 0.9 + i * 0.0001;
        // Successive points are 1e-5 day, under a second, apart.
        point->m_dJD = jd + i * 1e-5;
        point->m_bFound = i % 2;
        point->m_strTime = "12:34:56";
        point->m_nIterations = 3;
        p->m_grazePoints.AddTail(point);
    }
    return p;
}

}  // namespace

// For each station and unit, SetupGrazeGrid must produce a valid grid, the interval in radians,
// and a centre snapped to the interval with edges 100 intervals away.
TEST(GrazeLines, GridSetUpByUnit)
{
    // A NaN centre longitude marks a case whose snapped centre is not compared.
    const double nan = NAN;
    // Worked snapping: 5.23° west on a 0.5° grid snaps to 5.0° west, and 5.2345° is 314.07 arc
    // minutes, which snaps to 314'. The miles interval is 2 × 1.609 km converted to radians.
    const GridCase cases[] = {
        {"degrees west", 40.0, -5.23, "Spain", 2, 0.5, 5.0, 0.5 * kDeg},
        {"degrees east", 40.0, 5.23, "Italy", 2, 0.5, -5.0, 0.5 * kDeg},
        {"arc minutes", 40.0, -5.2345, "Spain", 3, 1.0, 314.0 / 60.0, kArcmin},
        {"km in Australia", -33.9, 151.2, "Australia", 0, 2.0, nan, 2.0 / kKmPerRadian},
        {"km in the USA", 40.0, -105.3, "United States (Mountain)", 0, 1.0, nan, 1.0 / kKmPerRadian},
        {"miles", 40.0, -105.3, "United States (Mountain)", 1, 2.0, nan, 2.0 * 1.609 / kKmPerRadian},
        {"miles in the Netherlands", 52.1, 5.2, "The Netherlands", 1, 1.0, nan, 1.609 / kKmPerRadian},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        PredictionRunOptions options;
        options.m_dLatitude = c.latitude;
        options.m_dLongitude = c.longitude;
        options.m_strCountry = c.country;
        // A fresh run per case, so no grid state carries over from the previous case.
        CPredictionRun run(options);
        run.Configure();
        CPredictions& set = run.m_set;
        // Set after Configure, so these values replace whatever the options gave.
        set.m_nGrazeIntervalUnit = c.unit;
        set.m_dGrazeInterval = c.interval;
        set.m_nGrazePointCount = 200;
        set.SetupGrazeGrid();
        // ASSERT returns from the whole test, so a failing case also skips the cases after it.
        ASSERT_TRUE(set.m_bGrazeGridValid);
        EXPECT_NEAR(set.m_dGrazeIntervalRadians, c.intervalRadians, 1e-15);
        if (!std::isnan(c.centreLongitude)) {
            // The centre is held in radians, west positive; dividing by kDeg gives the degrees
            // listed in the case.
            EXPECT_NEAR(set.m_dGrazeCentreLongitude / kDeg, c.centreLongitude, 1e-12);
        }
        // Geographic snapping: a whole multiple of the interval, the
        // latitude untouched (no RD conversion).
        const double multiples = set.m_dGrazeCentreLongitude / set.m_dGrazeIntervalRadians;
        // The centre is a whole number of intervals, for example 5.0° / 0.5° = 10.
        EXPECT_NEAR(multiples, std::round(multiples), 1e-9);
        // The centre is the multiple nearest the station: 5.23° west is 0.23° from 5.0° west,
        // within half of 0.5°.
        EXPECT_LE(std::fabs(set.m_dGrazeCentreLongitude - set.m_dLongitude), set.m_dGrazeIntervalRadians / 2 + 1e-15);
        EXPECT_EQ(set.m_dGrazeCentreLatitude, set.m_dLatitude);
        // Half the band is 100 intervals for 200 points. West edges lie at larger longitudes
        // because longitude is counted west positive.
        const double half = 100.0 * set.m_dGrazeIntervalRadians;
        EXPECT_NEAR(set.m_dGrazeLongitudeWest, set.m_dGrazeCentreLongitude + half, 1e-15);
        EXPECT_NEAR(set.m_dGrazeLongitudeEast, set.m_dGrazeCentreLongitude - half, 1e-15);
        // Latitude edges use the same radians as longitude, so the band is as wide in angle
        // north–south as east–west.
        EXPECT_NEAR(set.m_dGrazeLatitudeNorth, set.m_dGrazeCentreLatitude + half, 1e-15);
        EXPECT_NEAR(set.m_dGrazeLatitudeSouth, set.m_dGrazeCentreLatitude - half, 1e-15);
    }
}

// A station stored may give the set another graze unit: the distance and
// interval are converted with it, so that a run searches the same band (its
// largest distance within half a hundredth of the new unit; its half width
// within half an interval, the interval whole as Filtering keeps it), the
// distance never past the largest a run takes in the new unit.
TEST(GrazeLines, AnotherGrazeUnitSearchesTheSameBand)
{
    // NaN marks a case where only the band, not the converted values, is compared.
    const double nan = NAN;
    // One metre of slack, in km, for rounding in the conversions.
    constexpr double kMetre = 0.001;  // km
    struct Case {
        const char* name;
        int from, to;
        double distance, interval;      // in the unit converted from
        double newDistance, newInterval;  // NaN: the band alone is checked
    };
    // Worked case: 2° every 1° becomes 120' every 60'. For 100 miles every mile, the distance
    // becomes 160.9 km and the 1.609 km interval is rounded up to a whole 2 km.
    const Case cases[] = {
        {"degrees to km", 2, 0, 2.0, 1.0, nan, nan},
        {"degrees to arc minutes", 2, 3, 2.0, 1.0, 120.0, 60.0},
        {"arc minutes to km", 3, 0, 100.0, 1.0, nan, nan},
        {"km to arc minutes", 0, 3, 100.0, 1.0, nan, nan},
        {"miles to km, the interval whole", 1, 0, 100.0, 1.0, 160.9, 2.0},
        {"miles to arc minutes", 1, 3, 100.0, 2.0, nan, nan},
        {"arc minutes to arc minutes", 3, 3, 100.0, 1.0, 100.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PredictionRunOptions options;
        options.m_dLatitude = 52.0893;
        options.m_dLongitude = 5.1101;
        options.m_strCountry = "Belgium";
        CPredictionRun run(options);
        run.Configure();
        CPredictions& set = run.m_set;
        set.m_nGrazeIntervalUnit = c.from;
        set.m_dGrazeDistance = c.distance;
        set.m_dGrazeInterval = c.interval;
        // Points across the band: twice the distance over the interval, e.g. 2 × 100 / 1 = 200
        // arc-minute points.
        set.m_nGrazePointCount = static_cast<int>(c.distance * 2.0 / c.interval);
        set.SetupGrazeGrid();
        ASSERT_TRUE(set.m_bGrazeGridValid);
        // The half width of the band in latitude radians, before the unit changes.
        const double half = set.m_dGrazeLatitudeNorth - set.m_dGrazeCentreLatitude;
        // The largest distance in km, the value the distance step compares lines against.
        const double largest = set.m_dMaxGrazeDistance;

        set.ChangeGrazeUnit(c.to);
        EXPECT_EQ(set.m_nGrazeIntervalUnit, c.to);
        // The grid is set up again so that its edges come from the converted interval and count.
        set.SetupGrazeGrid();
        ASSERT_TRUE(set.m_bGrazeGridValid);
        // Half of one new interval in km; the half width may move by this much because the
        // interval is kept whole.
        const double halfInterval = CPredictions::GrazeDistanceToKm(set.m_dGrazeInterval, c.to) / 2.0;
        EXPECT_NEAR((set.m_dGrazeLatitudeNorth - set.m_dGrazeCentreLatitude) * kKmPerRadian, half * kKmPerRadian,
                    halfInterval + kMetre);
        // The converted distance may differ by half a hundredth of the new unit, the rounding that
        // RoundGrazeDistance applies, plus a metre.
        EXPECT_NEAR(set.m_dMaxGrazeDistance, largest, CPredictions::GrazeDistanceToKm(0.005, c.to) + kMetre);
        if (!std::isnan(c.newDistance)) {
            EXPECT_EQ(set.m_dGrazeDistance, c.newDistance);
            EXPECT_EQ(set.m_dGrazeInterval, c.newInterval);
        }
    }

    // The largest distances: 1000 km is 538.99 arc minutes, but 539 arc
    // minutes are 1000.02 km, 1000 km are 621.5 miles and 539 arc minutes
    // 8.98 degrees, each past what Prediction Filtering takes in its unit.
    struct Largest {
        int from, to;
        double distance, expected;
    };
    // Conversions that would land past a unit's largest distance come out at or below it. For
    // example, 1000 km gives 621.0 miles, not 621.5.
    for (const Largest& c : {Largest{0, 3, 1000.0, 538.99}, Largest{3, 0, 539.0, 1000.0},
                             Largest{2, 0, 8.98, 999.65}, Largest{0, 1, 1000.0, 621.0}, Largest{3, 2, 539.0, 8.98}}) {
        double distance = c.distance, interval = 1.0;
        CPredictions::ConvertGrazeUnit(&distance, &interval, c.from, c.to);
        EXPECT_EQ(distance, c.expected) << c.from << " to " << c.to;
        EXPECT_LE(distance, CPredictions::s_adLargestGrazeDistance[c.to]) << c.from << " to " << c.to;
    }
    // A unit the program does not have: the values stay.
    double distance = 100.0, interval = 1.0;
    // Unit 7 is outside the four coded units, and both values are left as they were.
    CPredictions::ConvertGrazeUnit(&distance, &interval, 7, 0);
    EXPECT_EQ(distance, 100.0);
    EXPECT_EQ(interval, 1.0);
}

// Stations stored in turn in Germany (arc minutes) and the Netherlands (km)
// convert the band each time into one Prediction Filtering's OK takes, whose
// points reach the first band's edge within half an interval; after the
// first round trip a store gives what the store before the last gave.
TEST(GrazeLines, StationsStoredInTurnKeepABandFilteringTakes)
{
    struct Band {
        int unit;  // 0 km, 1 miles, 2 degrees, 3 arc minutes
        double distance, interval;
    };
    // Near the three-point limit, and the largest distance of each unit.
    const Band bands[] = {
        {2, 2.0, 1.0}, {2, 1.5, 1.0}, {2, 8.98, 1.0},
        {0, 2.0, 1.0}, {0, 5.0, 3.0}, {0, 1000.0, 1.0}, {0, 1000.0, 666.0},
        {3, 3.0, 2.0}, {3, 1.5, 1.0}, {3, 539.0, 1.0},
        {1, 2.0, 1.0}, {1, 5.0, 3.0}, {1, 621.0, 1.0},
    };
    // Arc minutes for the German station, km for the Dutch one.
    constexpr int kGerman = 3, kDutch = 0;
    for (const Band& b : bands) {
        SCOPED_TRACE(testing::Message() << b.distance << " every " << b.interval << " in unit " << b.unit);
        CPredictions set;
        set.m_nGrazeIntervalUnit = b.unit;
        set.m_dGrazeDistance = b.distance;
        set.m_dGrazeInterval = b.interval;
        // GrazeBandRefusal returns nullptr for a band it accepts and writes that band's point
        // count through its last argument. It is called here to fill the set's count.
        ASSERT_EQ(CPredictions::GrazeBandRefusal(b.distance, static_cast<int>(b.interval), b.unit,
                                                 &set.m_nGrazePointCount),
                  nullptr);
        // The band's half width in km: points times the interval in km, over two.
        auto halfWidth = [&set] {
            return set.m_nGrazePointCount * CPredictions::GrazeDistanceToKm(set.m_dGrazeInterval,
                                                                            set.m_nGrazeIntervalUnit) / 2.0;
        };
        const double firstHalfWidth = halfWidth();

        std::vector<std::pair<double, double>> stored;  // distance and interval after each store
        // Six stores alternate German and Dutch, starting with German.
        for (int store = 0; store < 6; ++store) {
            const int unit = store % 2 == 0 ? kGerman : kDutch;
            set.ChangeGrazeUnit(unit);
            SCOPED_TRACE(testing::Message() << "store " << store + 1 << ": " << set.m_dGrazeDistance << " every "
                                            << set.m_dGrazeInterval);
            ASSERT_EQ(set.m_nGrazeIntervalUnit, unit);
            // As Filtering holds them: the distance a float, the interval an int.
            int points = 0;
            // The converted band must still be accepted after being narrowed to the float distance
            // and int interval Filtering keeps.
            EXPECT_EQ(CPredictions::GrazeBandRefusal(static_cast<float>(set.m_dGrazeDistance),
                                                     static_cast<int>(set.m_dGrazeInterval), unit, &points),
                      nullptr);
            // The set's point count must equal the count the refusal check derives from the
            // converted band.
            EXPECT_EQ(points, set.m_nGrazePointCount);
            EXPECT_EQ(set.m_dGrazeInterval, std::round(set.m_dGrazeInterval));
            // Rounding the distance again changes nothing: ChangeGrazeUnit leaves it already
            // rounded.
            EXPECT_EQ(set.m_dGrazeDistance, CPredictions::RoundGrazeDistance(set.m_dGrazeDistance));
            // Each conversion keeps the band's reach within half of the current interval of the
            // first band's.
            EXPECT_LE(std::fabs(halfWidth() - firstHalfWidth),
                      CPredictions::GrazeDistanceToKm(set.m_dGrazeInterval, unit) / 2.0 + 1e-9);
            stored.emplace_back(set.m_dGrazeDistance, set.m_dGrazeInterval);
            // From the fourth store on, each result equals the one two stores back, so repeated
            // stores cycle between two fixed bands instead of drifting.
            if (store >= 3) {
                EXPECT_EQ(stored[store], stored[store - 2]);
            }
        }
    }

    // A band Filtering refuses, as a damaged document may hold one, also
    // becomes one it takes.
    for (const Band& b : {Band{0, 0.0, 1.0}, Band{0, -5.0, 1.0}, Band{0, 1e30, 1.0}, Band{0, NAN, NAN},
                          Band{0, 5.0, 5000.0}, Band{0, 1.0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << b.distance << " every " << b.interval);
        double distance = b.distance, interval = b.interval;
        CPredictions::ConvertGrazeUnit(&distance, &interval, b.unit, kGerman);
        EXPECT_EQ(CPredictions::GrazeBandRefusal(static_cast<float>(distance), static_cast<int>(interval), kGerman,
                                                 nullptr),
                  nullptr);
    }
}

// In the Netherlands a km grid snaps its centre to whole Dutch grid kilometres instead of to a
// multiple of the interval in longitude.
TEST(GrazeLines, DutchKmGridCentreOnWholeRdKm)
{
    PredictionRunOptions options;
    options.m_dLatitude = 52.0893;
    options.m_dLongitude = 5.1101;
    options.m_strCountry = "The Netherlands";
    CPredictionRun run(options);
    run.Configure();
    CPredictions& set = run.m_set;
    set.m_nGrazeIntervalUnit = 0;
    set.m_dGrazeInterval = 1.0;
    set.m_nGrazePointCount = 100;
    set.SetupGrazeGrid();
    ASSERT_TRUE(set.m_bGrazeGridValid);
    // The stored grid X is a whole km exactly.
    EXPECT_EQ(set.m_dGrazeCentreX, std::round(set.m_dGrazeCentreX));
    double x = 0.0, y = 0.0;
    // Converting the geographic centre back to the grid gives whole X and Y to within 2 m; the
    // conversion round trip accounts for the slack.
    GeographicToGrid(&x, &y, set.m_dGrazeCentreLongitude, set.m_dGrazeCentreLatitude);
    EXPECT_NEAR(x, set.m_dGrazeCentreX, 0.002);
    EXPECT_NEAR(y, std::round(y), 0.002);
    // Unlike the geographic grids, snapping here moves the centre's latitude off the station's.
    EXPECT_NE(set.m_dGrazeCentreLatitude, set.m_dLatitude);
    EXPECT_NEAR(set.m_dGrazeIntervalRadians, 1.0 / kKmPerRadian, 1e-15);
}

// Poles, a zero, negative or NaN interval, and point counts of 2 or 2001 all leave the grid
// invalid with its edges at 0.
TEST(GrazeLines, SettingsThatAllowNoSearch)
{
    struct Case {
        const char* name;
        double latitude, interval;
        int points;
    } cases[] = {
        {"north pole", 90.0, 1.0, 200}, {"south pole", -90.0, 1.0, 200}, {"interval 0", 40.0, 0.0, 200},
        {"negative interval", 40.0, -1.0, 200}, {"interval not a number", 40.0, NAN, 200},
        {"two points", 40.0, 1.0, 2}, {"too many points", 40.0, 1.0, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PredictionRunOptions options;
        options.m_dLatitude = c.latitude;
        CPredictionRun run(options);
        run.Configure();
        CPredictions& set = run.m_set;
        set.m_nGrazeIntervalUnit = 3;
        set.m_dGrazeInterval = c.interval;
        set.m_nGrazePointCount = c.points;
        set.SetupGrazeGrid();
        EXPECT_FALSE(set.m_bGrazeGridValid);
        EXPECT_EQ(set.m_dGrazeLatitudeNorth, 0.0);
        EXPECT_EQ(set.m_dGrazeLongitudeWest, 0.0);
        // The event is marked converged, so a 0 from FindGrazeLimit comes from the invalid grid.
        set.m_bConverged = 1;
        EXPECT_EQ(set.FindGrazeLimit(), 0);
    }
}

TEST(GrazeLines, PointsRunEastFromTheWesternEndOfTheBand)
{
    PredictionRunOptions options;
    options.m_dLatitude = 40.0;
    options.m_dLongitude = -3.7;
    CPredictionRun run(options);
    run.Configure();
    CPredictions& set = run.m_set;
    set.m_nGrazeIntervalUnit = 3;
    set.m_dGrazeInterval = 1.0;
    set.m_nGrazePointCount = 200;
    set.SetupGrazeGrid();
    CPrediction prediction;
    // AllocateGrazePoints fills the list first; PlaceGrazePoints then gives the points their
    // positions.
    set.AllocateGrazePoints(&prediction);
    set.PlaceGrazePoints(&prediction);
    ASSERT_EQ(prediction.m_grazePoints.GetCount(), 200);
    int i = 0;
    for (POSITION pos = prediction.m_grazePoints.GetHeadPosition(); pos; ++i) {
        const CGrazePoint* point = prediction.m_grazePoints.GetNext(pos);
        // Points run west to east one arc minute apart, from 100' west of the centre (i = 0) to
        // 99' east of it (i = 199).
        EXPECT_NEAR(point->m_dLongitude, set.m_dGrazeCentreLongitude + (100 - i) * kArcmin, 1e-12) << i;
        // With no search run, every point keeps the station's latitude.
        EXPECT_EQ(point->m_dLatitude, set.m_dLatitude);
    }
}

TEST(GrazeLines, DutchPointsOnWholeRdKilometres)
{
    PredictionRunOptions options;
    options.m_dLatitude = 52.0893;
    options.m_dLongitude = 5.1101;
    options.m_strCountry = "The Netherlands";
    CPredictionRun run(options);
    run.Configure();
    CPredictions& set = run.m_set;
    set.m_nGrazeIntervalUnit = 0;
    set.m_dGrazeInterval = 1.0;
    set.m_nGrazePointCount = 60;
    set.SetupGrazeGrid();
    // The last search's ends: a line rising 0.3 km a km.
    double height = 0.0;
    // Scratch points 0 and 2 are set as the ends of an earlier search, at Dutch grid (100.2, 440)
    // and (180.2, 464), a rise of 24 km over 80 km, i.e. 0.3 km per km.
    GridToGeographic(&set.m_grazeScratch[0].m_dLongitude, &set.m_grazeScratch[0].m_dLatitude, &height, 100.2, 440.0,
                     0.0, 0);
    GridToGeographic(&set.m_grazeScratch[2].m_dLongitude, &set.m_grazeScratch[2].m_dLatitude, &height, 180.2, 464.0,
                     0.0, 0);
    CPrediction prediction;
    set.AllocateGrazePoints(&prediction);
    set.PlaceGrazePoints(&prediction);
    int i = 0;
    for (POSITION pos = prediction.m_grazePoints.GetHeadPosition(); pos; ++i) {
        const CGrazePoint* point = prediction.m_grazePoints.GetNext(pos);
        double x = 0.0, y = 0.0;
        GeographicToGrid(&x, &y, point->m_dLongitude, point->m_dLatitude);
        // Points step one grid km in X, 30 west of the centre to 29 east of it.
        EXPECT_NEAR(x, set.m_dGrazeCentreX + (i - 30), 0.002) << i;
        // Each point lies on the line through the two ends; for example, x = 110.2 gives y = 443.
        EXPECT_NEAR(y, 440.0 + 0.3 * (x - 100.2), 0.002) << i;
    }

    // The grid correction: X within 0.005 km of a whole km stays; any other
    // moves onto the nearest one.
    struct Case {
        double x;
        BOOL moved;
        double expected;
    } cases[] = {{150.004, FALSE, 150.004}, {149.996, FALSE, 149.996}, {150.3, TRUE, 150.0}, {150.5, TRUE, 151.0},
                 {-0.6, FALSE, -0.6}, {281.0, FALSE, 281.0}};
    for (const Case& c : cases) {
        CGrazePoint point;
        GridToGeographic(&point.m_dLongitude, &point.m_dLatitude, &height, c.x, 450.0, 0.0, 0);
        double x0 = 0.0, y0 = 0.0;
        // X as the conversion round trip gives it before snapping, so an unmoved point is compared
        // with itself and not with c.x.
        GeographicToGrid(&x0, &y0, point.m_dLongitude, point.m_dLatitude);
        EXPECT_EQ(set.SnapGrazePointToGrid(&point), c.moved) << c.x;
        double x = 0.0, y = 0.0;
        GeographicToGrid(&x, &y, point.m_dLongitude, point.m_dLatitude);
        EXPECT_NEAR(x, c.moved ? c.expected : x0, 0.0011) << c.x;
        // Snapping moves only X; Y stays within about a metre.
        EXPECT_NEAR(y, y0, 0.0011) << c.x;
    }
}

TEST(GrazeLines, DistanceAndDirectionOfTheLine)
{
    // `solved` has one character per point: the three scratch points, then the extra point. '1'
    // marks a found point.
    struct Case {
        const char* name;
        int distanceUnit;
        double km;          // north of the station
        // Which of the three scratch points were found, and the second point
        // solved beside a lone one (at the centre's longitude).
        const char* solved;
        int found;
        const char* text;
    } cases[] = {
        {"80 km", 0, 80.2, "111-", 1, "80 km North"},
        {"south in miles", 1, -80.0, "111-", 1, "50 miles South"},
        {"150 km against 100", 0, 150.0, "111-", 0, ""},
        // A point not found has no place: here it lies on the station.
        {"centre not found", 0, 80.2, "101-", 1, "80 km North"},
        {"end not found", 0, 80.2, "110-", 1, "80 km North"},
        // A lone point: the line lies no farther than the point itself.
        {"one point found", 0, 80.2, "0100", 1, "80 km North"},
        {"one end point found", 0, 80.2, "1000", 1, "94 km North-West"},
        {"one point found, too far", 0, 150.0, "0100", 0, ""},
        {"one point found, far to the side", 0, 80.2, "0010", 1, "94 km North-East"},
        // With a second point the line through both.
        {"one end point and a second point", 0, 80.2, "1001", 1, "80 km North"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PredictionRunOptions options;
        options.m_dLatitude = 40.0;
        options.m_dLongitude = -3.7;
        CPredictionRun run(options);
        run.Configure();
        run.m_station.m_nDistanceUnit = c.distanceUnit;
        CPredictions& set = run.m_set;
        set.m_nGrazeIntervalUnit = 3;
        // A distance of 0 means 100 km, as the next check shows.
        set.m_dGrazeDistance = 0.0;  // 100 km
        set.SetupGrazeGrid();
        EXPECT_EQ(set.m_dMaxGrazeDistance, 100.0);
        // Scratch points 0, 1 and 2 sit 0.01 radian west of, on, and 0.01 radian east of the
        // station's longitude, and the extra point sits on it. Found points lie `km` north, or
        // south when `km` is negative; unfound points sit on the station. At 40° latitude, 0.01
        // radian of longitude is roughly 49 km, so a lone end point 80.2 km north is about 94 km
        // away.
        for (int i = 0; i < 4; ++i) {
            CGrazePoint& point = i < 3 ? set.m_grazeScratch[i] : set.m_grazeExtra;
            point.m_bFound = c.solved[i] == '1';
            point.m_dLongitude = set.m_dLongitude + (i < 3 ? (1 - i) * 0.01 : 0.0);
            point.m_dLatitude = set.m_dLatitude + (point.m_bFound ? c.km / kKmPerRadian : 0.0);
        }
        CPrediction prediction;
        set.ComputeGrazeDistance(&prediction);
        // ComputeGrazeDistance sets the line-found flag: 150 km against the 100 km limit is not
        // found and gets empty text. South 80 km shows as 50 miles, since 80 / 1.609 ≈ 49.7.
        EXPECT_EQ(set.m_bGrazeLineFound, c.found);
        EXPECT_STREQ(prediction.m_strGrazeDistance, c.text);

        // A line too far is not kept, and gets no points.
        set.m_bGrazeLineFound = 1;
        set.m_bKeep = 1;
        set.m_bSecondEvent = 0;
        const double longitude = set.m_dLongitudeW, latitude = set.m_dLatitudeW, height = set.m_dHeightW;
        if (!c.found) {
            set.ComputeGrazeLine(&prediction);
            EXPECT_EQ(set.m_bKeep, 0);
            EXPECT_TRUE(prediction.m_grazePoints.IsEmpty());
            ExpectStateRestored(set, longitude, latitude, height);
        }
    }
}

TEST(GrazeLines, LimitLineThroughTheStation)
{
    GrazeFixture f;
    CPredictions& set = f.set;
    f.PlaceGrazingStar();
    const double longitude = set.m_dLongitudeW, latitude = set.m_dLatitudeW, height = set.m_dHeightW;
    // A return of 1 means a limit line was found.
    ASSERT_EQ(set.FindGrazeLimit(), 1);
    ExpectStateRestored(set, longitude, latitude, height);
    // A search leaves a nonzero graze sign; 1 here for this star.
    EXPECT_EQ(set.m_nGrazeSign, 1);
    // The centre point lies less than half an arc minute of longitude from
    // the station: on the same line, within a km.
    ASSERT_TRUE(set.m_grazeScratch[1].m_bFound);
    // One km of latitude is the tolerance for "on the same line" at the centre.
    EXPECT_NEAR(set.m_grazeScratch[1].m_dLatitude, set.m_dLatitude, 1.0 / kKmPerRadian);

    set.m_bKeep = 1;
    set.m_bSecondEvent = 0;
    set.m_bGrazeLineFound = 1;
    CPrediction prediction;
    set.ComputeGrazeLine(&prediction);
    ExpectStateRestored(set, longitude, latitude, height);
    EXPECT_EQ(set.m_bKeep, 1);
    // The limit runs through the station, so its distance text starts "0 km ", followed by a
    // direction.
    EXPECT_STREQ(prediction.m_strGrazeDistance.Left(5), "0 km ");
    ASSERT_EQ(prediction.m_grazePoints.GetCount(), 200);
    // Only loose bounds are checked on the rate, vertical scale and limb curvature the line
    // computes.
    EXPECT_GT(prediction.m_fWattsAngleRate, 0.0f);
    EXPECT_GT(prediction.m_fVerticalScale, 0.0f);
    EXPECT_LT(prediction.m_fVerticalScale, 10.0f);
    EXPECT_GE(prediction.m_fLimbCurvature, 0.0f);

    // Every found point is on the limit: its own closest approach touches
    // the limb at the point's time.
    int found = 0, i = 0;
    for (POSITION pos = prediction.m_grazePoints.GetHeadPosition(); pos; ++i) {
        const CGrazePoint* point = prediction.m_grazePoints.GetNext(pos);
        // Points are placed from the western edge, one arc minute east per step.
        EXPECT_NEAR(point->m_dLongitude, set.m_dGrazeLongitudeWest - i * kArcmin, 1e-12);
        if (!point->m_bFound)
            continue;
        ++found;
        // Only every twentieth found point, 10 in all, is checked again by an independent SinPsiAt
        // solution.
        if (i % 20)
            continue;
        double jd = 0.0;
        EXPECT_NEAR(f.SinPsiAt(point->m_dLongitude, point->m_dLatitude, &jd), 1.0, 1e-5) << i;
        // The point's time must match the touch time to within half a second, converting days to
        // seconds with 86400.
        EXPECT_NEAR((point->m_dJD - jd) * 86400.0, 0.0, 0.5) << i;
        EXPECT_FALSE(point->m_strTime.IsEmpty());
    }
    // All 200 points are found, and the set's solved-point counter agrees.
    EXPECT_EQ(found, 200);
    EXPECT_EQ(set.m_counters.m_nGrazePointsSolved, 200);
}

TEST(GrazeLines, GrazeTestOfAnEvent)
{
    // The rows pin down when TestGraze searches: not for a conjunction or for the second event of
    // a graze. It does search for a graze-flagged event under filter 0, for the slow second event
    // of an ordinary first, and, under filter 3, for a Watts angle of 2° but not 90°.
    struct Case {
        const char* name;
        bool grazingStar;
        int conjunction, grazeBefore, secondEvent, firstEventGraze, filter;
        double watts;         // degrees
        bool searched;
        int found;            // graze-line-found flag afterwards
        int graze, result;    // graze flag and graze result flag afterwards
    } cases[] = {
        {"conjunction", true, 1, 1, 0, 0, 3, 90.0, false, 1, 1, 0},
        {"slow event", true, 0, 1, 0, 0, 0, 90.0, true, 1, 1, 1},
        {"near a pole of the limb", true, 0, 0, 0, 0, 3, 2.0, true, 1, 1, 1},
        {"limit beyond reach", true, 0, 0, 0, 0, 3, 90.0, false, 0, 0, 0},
        {"second event of a graze", true, 0, 1, 1, 1, 0, 90.0, false, 1, 1, 0},
        {"slow second event of an ordinary first", true, 0, 1, 1, 0, 0, 90.0, true, 1, 1, 1},
        {"no limit found", false, 0, 1, 0, 0, 0, 90.0, true, 0, 0, 0},
    };
    // One fixture serves every case; the star and each flag TestGraze reads are set again per
    // case.
    GrazeFixture f;
    CPredictions& set = f.set;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.grazingStar)
            f.PlaceGrazingStar();
        else
            f.PlaceStar(f.MoonRA(), f.MoonDec() + 0.02);
        // Sin psi for the event before TestGraze, to check that a search leaves the event's own
        // geometry as it found it.
        const double sinPsi = set.m_dSinPsi;
        set.m_bConverged = 1;
        set.m_bConjunction = c.conjunction;
        set.m_bGraze = c.grazeBefore;
        set.m_bSecondEvent = c.secondEvent;
        set.m_bFirstEventGraze = c.firstEventGraze;
        set.m_nFilterAlgorithm = c.filter;
        set.m_dWattsAngle = c.watts;
        set.m_dObjectAltitude = 0.5;
        set.m_bGrazeResult = 0;
        // Cleared so that a nonzero sign afterwards shows a search took place.
        set.m_nGrazeSign = 0;
        set.TestGraze();
        EXPECT_EQ(set.m_nGrazeSign != 0, c.searched);
        EXPECT_EQ(set.m_bGrazeLineFound, c.found);
        EXPECT_EQ(set.m_bGraze, c.graze);
        EXPECT_EQ(set.m_bGrazeResult, c.result);
        // The event's own geometry again.
        if (c.searched && c.grazingStar) {
            EXPECT_NEAR(set.m_dSinPsi, sinPsi, 1e-12);
        }
    }
}

TEST(GrazeLines, NoLimitWithinReach)
{
    GrazeFixture f;
    CPredictions& set = f.set;
    // Marked converged so that FindGrazeLimit actually searches.
    set.m_bConverged = 1;
    const double longitude = set.m_dLongitudeW, latitude = set.m_dLatitudeW, height = set.m_dHeightW;
    struct Case {
        const char* name;
        // Offsets from the Moon's place; 0.02 radian in declination is two Moon radii, per the
        // case names.
        double ra, dec;  // offset from the Moon, radians
    } cases[] = {
        {"two Moon radii beside the path", 0.0, 0.02},
        {"approach beyond the block", 0.3, 0.0045},
        {"far from the path", 0.0, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.PlaceStar(f.MoonRA() + c.ra, f.MoonDec() + c.dec);
        EXPECT_EQ(set.FindGrazeLimit(), 0);
        ExpectStateRestored(set, longitude, latitude, height);
        // No scratch point may be left found inside the band's latitudes.
        for (const CGrazePoint& point : set.m_grazeScratch) {
            EXPECT_FALSE(point.m_bFound && point.m_dLatitude > set.m_dGrazeLatitudeSouth &&
                         point.m_dLatitude < set.m_dGrazeLatitudeNorth);
        }
    }
    // One point at a time: a slot leaving the block, and divergence.
    CGrazePoint point;
    point.m_dLongitude = set.m_dLongitude;
    point.m_dLatitude = set.m_dLatitude;
    f.PlaceStar(f.MoonRA() + 0.3, f.MoonDec());
    set.SolveGrazePoint(&point);
    EXPECT_FALSE(point.m_bFound);
    // The failure may come from the slot leaving 0 to 5 or from the passes reaching 20; either is
    // accepted.
    EXPECT_TRUE(set.m_nGrazeSlot < 0 || set.m_nGrazeSlot > 5 || set.m_nGrazePasses >= 20);
    f.PlaceStar(f.MoonRA(), f.MoonDec() + 0.4);
    set.SolveGrazePoint(&point);
    EXPECT_FALSE(point.m_bFound);
}

// The limit search answers "found" only for a line that the distance step
// keeps: a line beyond the graze distance leaves the event an ordinary one.
TEST(GrazeLines, ALimitBeyondTheGrazeDistanceIsNotFound)
{
    GrazeFixture f;
    CPredictions& set = f.set;
    // A target of 1.05 moves the northern limit off the station; the 1000 km limit lets the first
    // search find it.
    f.PlaceGrazingStar(1.05);  // the northern limit some tens of km from the station
    set.m_dMaxGrazeDistance = 1000.0;
    ASSERT_EQ(set.FindGrazeLimit(), 1);
    double km = 0.0, slope = 0.0, offset = 0.0;
    // MeasureGrazeLine gives the line's distance in km from the station, with its slope and
    // offset.
    ASSERT_TRUE(set.MeasureGrazeLine(&km, &slope, &offset));
    ASSERT_GT(km, 5.0);
    ASSERT_LT(km, 150.0);
    const double longitude = set.m_dLongitudeW, latitude = set.m_dLatitudeW, height = set.m_dHeightW;
    // One km short of the line, the search reports nothing found and still restores the event's
    // state.
    set.m_dMaxGrazeDistance = km - 1.0;
    EXPECT_EQ(set.FindGrazeLimit(), 0) << "line " << km << " km away, graze distance " << set.m_dMaxGrazeDistance;
    ExpectStateRestored(set, longitude, latitude, height);
    set.m_dMaxGrazeDistance = km + 1.0;
    EXPECT_EQ(set.FindGrazeLimit(), 1) << "line " << km << " km away, graze distance " << set.m_dMaxGrazeDistance;

    // As the graze test sees it: beyond the distance the event stays
    // ordinary, and its partner is computed.
    set.m_dMaxGrazeDistance = km - 1.0;
    set.m_bConverged = 1;
    set.m_bConjunction = 0;
    set.m_bGraze = 0;
    set.m_bSecondEvent = 0;
    set.m_nFilterAlgorithm = 3;
    set.m_dWattsAngle = 2.0;
    set.m_dObjectAltitude = 0.5;
    set.TestGraze();
    EXPECT_EQ(set.m_bGraze, 0);
    EXPECT_EQ(set.m_bGrazeLineFound, 0);
    EXPECT_EQ(set.m_bGrazeResult, 0);
}

TEST(GrazeLines, SecondEventCopiesTheLineOfTheSameObject)
{
    PredictionRunOptions options;
    options.m_dLatitude = 40.0;
    CPredictionRun run(options);
    run.Configure();
    CPredictions& set = run.m_set;
    set.m_nGrazeIntervalUnit = 3;
    set.SetupGrazeGrid();
    // A second event following a first event with a found graze line; the rate, curvature and
    // scale given here are what the copy must carry.
    set.m_bSecondEvent = 1;
    set.m_bFirstEventGraze = 1;
    set.m_bGrazeLineFound = 1;
    set.m_dWattsAngleRate = 0.25;
    set.m_dLimbCurvature = 0.01;
    set.m_dVerticalScale = 1.5;
    const double jd = 2460380.5;
    struct Case {
        const char* name;
        int kind, xz;
        const char* earlierName;
        double earlierJD, earlierWatts, watts;
        bool copied;
        // `station` is the Watts angle both predictions must end with: the circular mean, so 350°
        // and 10° give 0°, while 170° and 190° give 180°.
        double station;
    } cases[] = {
        {"across north", 0, 1234, "", jd - 0.01, 350.0, 10.0, true, 0.0},
        {"plain mean", 0, 1234, "", jd - 0.01, 170.0, 190.0, true, 180.0},
        {"another star", 0, 1235, "", jd - 0.01, 170.0, 190.0, false, 0.0},
        {"another planet", 1, 0, "Venus", jd - 0.01, 170.0, 190.0, false, 0.0},
        {"last month", 0, 1234, "", jd - 27.3, 170.0, 190.0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier prediction becomes the list's tail, the one the new event is matched
        // against. The new event is XZ 1234 for a star, or Jupiter for a planet.
        set.m_list.AddTail(GrazePrediction(c.kind, c.xz, c.earlierName, c.earlierJD, c.earlierWatts, 5));
        auto* added = GrazePrediction(c.kind, c.kind == 1 ? 0 : 1234, c.kind == 1 ? "Jupiter" : "", jd, c.watts, 0);
        set.m_dWattsAngle = c.watts;
        set.ComputeGrazeLine(added);
        CPrediction* earlier = set.m_list.GetTail();
        // Another XZ number, another planet name, or an event 27.3 days earlier gets no copy, and
        // the earlier angle stays as it was.
        if (!c.copied) {
            EXPECT_TRUE(added->m_grazePoints.IsEmpty());
            EXPECT_EQ(earlier->m_fStationWattsAngle, static_cast<float>(c.earlierWatts));
            delete added;
            // DeleteContents empties the list, so the next case's earlier prediction is the only
            // one in it.
            set.DeleteContents();
            continue;
        }
        EXPECT_NEAR(added->m_fStationWattsAngle, c.station, 1e-4);
        EXPECT_NEAR(earlier->m_fStationWattsAngle, c.station, 1e-4);
        EXPECT_EQ(added->m_fVerticalScale, 1.5f);
        EXPECT_EQ(added->m_fWattsAngleRate, 0.25f);
        EXPECT_STREQ(added->m_strGrazeDistance, "12 km North");
        // The list now holds the earlier prediction at its head and the copy behind it.
        set.m_list.AddTail(added);
        // The copy's points are its own: the earlier prediction may go.
        const std::vector<BYTE> earlierPoints = [&] {
            CMemFile file;
            CArchive ar(&file, CArchive::store);
            earlier->m_grazePoints.Serialize(ar);
            ar.Close();
            return file.GetData();
        }();
        // Deleting the earlier prediction before reading the copy shows the copy does not point
        // into the earlier one's points.
        delete set.m_list.RemoveHead();
        ASSERT_EQ(added->m_grazePoints.GetCount(), 5);
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        added->m_grazePoints.Serialize(ar);
        ar.Close();
        // The bytes match although the copies carry 0 iterations and the originals 3, so the
        // iteration count is not part of a stored point.
        EXPECT_EQ(file.GetData(), earlierPoints);
        for (POSITION pos = added->m_grazePoints.GetHeadPosition(); pos;)
            EXPECT_EQ(added->m_grazePoints.GetNext(pos)->m_nIterations, 0);
        set.DeleteContents();
    }
}

TEST(GrazeLines, SetWithComputedAndCopiedLinesSavesAndLoadsUnchanged)
{
    GrazeFixture f;
    CPredictions& set = f.set;
    // SetupGrazeGrid is run again so the band matches the 20 points.
    set.m_nGrazePointCount = 20;
    set.SetupGrazeGrid();
    f.PlaceGrazingStar();
    ASSERT_EQ(set.FindGrazeLimit(), 1);
    // XZ 77 at a Watts angle of 355°. The second event, 0.02 day later at 5°, copies this line and
    // takes 0° as its angle.
    auto* first = GrazePrediction(0, 77, "", 2460379.6, 355.0, 0);
    set.m_bGrazeLineFound = 1;
    set.m_bSecondEvent = 0;
    set.ComputeGrazeLine(first);
    ASSERT_EQ(first->m_grazePoints.GetCount(), 20);
    // As a run leaves a prediction: its time from its instant, its list
    // line, counted at the hour it shows.
    auto insert = [&set](CPrediction* p) {
        set.SetPredictionTime(p);
        set.BuildListLine(p);
        set.m_list.AddTail(p);
        set.m_nCount = set.m_list.GetCount();
        set.m_statistics.m_nHourBin = p->m_nHour;
        set.m_statistics.CountPrediction(*p, set.m_nCount);
    };
    insert(first);
    auto* second = GrazePrediction(0, 77, "", 2460379.62, 5.0, 0);
    set.m_bSecondEvent = 1;
    set.m_dWattsAngle = 5.0;
    set.ComputeGrazeLine(second);
    ASSERT_EQ(second->m_grazePoints.GetCount(), 20);
    insert(second);

    const std::vector<BYTE> bytes = Store(set);
    CPredictions loaded;
    {
        // The archive is closed at the end of the block, before `loaded` is stored again.
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    // Storing the loaded set must give the same bytes, so nothing in a computed or copied line is
    // lost or altered by a save and load.
    EXPECT_EQ(Store(loaded), bytes);
    // DeleteContents is followed by deleting the loaded station, observer and telescope by hand.
    loaded.DeleteContents();
    // The registry owns these in the program.
    delete loaded.m_pStation;
    delete loaded.m_pObserver;
    delete loaded.m_pTelescope;
}
