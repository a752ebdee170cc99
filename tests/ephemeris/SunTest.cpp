// The Sun: generated runs (counts, leading terms), reference place, call
// semantics.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/SunSeries.h"
#include "ephemeris/SunTables.h"

namespace {

// Angles are in radians and r is in AU; going by the aberration test below, theta is the geometric
// longitude and lambda the apparent one.
struct SunPlace {
    double ra, dec, lambda, beta, theta, r;
};

// Prepares the instant only. The obliquity and nutation outputs are thrown away, and SunNow must
// follow to get the place.
void StartInstant(double jd)
{
    double eps, dpsi, deps;
    GetTimeFactors(jd);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
}

SunPlace SunNow()
{
    SunPlace p{};
    GetSun(&p.ra, &p.dec, &p.lambda, &p.beta, &p.theta, &p.r);
    return p;
}

// Linear search by run number. A missing run records a test failure and returns run 0, so the
// caller still gets a valid reference.
const SunRun& FindRun(int number)
{
    for (const SunRun& run : sun_tables::kRuns)
        if (run.m_nRun == number)
            return run;
    ADD_FAILURE() << "no run " << number;
    return sun_tables::kRuns[0];
}

// Amplitudes of the term with these multipliers, or empty.
std::vector<double> Amplitudes(const SunRun& run, const std::vector<int>& multipliers)
{
    // Runs above 27 keep two amplitudes per term and the others four. Integer amplitudes are used
    // whenever that pointer is set, doubles otherwise.
    const int width = run.m_nRun > 27 ? 2 : 4;
    // The first term whose multipliers match is returned, and only the first m_nArguments entries
    // of multipliers are compared.
    for (int i = 0; i < run.m_nTerms; ++i) {
        bool same = true;
        for (int k = 0; k < run.m_nArguments; ++k)
            same = same && run.m_pMultipliers[i * run.m_nArguments + k] == multipliers[k];
        if (!same)
            continue;
        std::vector<double> a;
        for (int k = 0; k < width; ++k)
            a.push_back(run.m_pIntegerAmplitudes ? run.m_pIntegerAmplitudes[i * width + k]
                                                 : run.m_pDoubleAmplitudes[i * width + k]);
        return a;
    }
    return {};
}

} // namespace

TEST(SunTables, RunsHold911Terms)
{
    int total = 0;
    for (const SunRun& run : sun_tables::kRuns)
        total += run.m_nTerms;
    EXPECT_EQ(total, 911);
    EXPECT_EQ(std::size(sun_tables::kRuns), 36u);
}

TEST(SunTables, LeadingTermsHaveThePublishedUnitsOrderAndSign)
{
    struct Case {
        int run;
        std::vector<int> multipliers;
        std::vector<double> amplitudes;
    };
    // The distance amplitude of 2E is 37405181 in the published run 1: the
    // file's 0.00374051805 AU, a final 5 that we round towards zero.
    const Case cases[] = {
        {1, {0, 1}, {-15432136, -67176834, -162828821, 37405180}},
        {1, {0, 2}, {-647581, 314124, 609168, 1255635}},
        {11, {0, 1, 0, 0}, {64682, 0, 0, 308372}},
        {12, {0, 1}, {-3393750, 2558760, 6201533, 8226136}},
        {21, {0, 1}, {113286.4, 139698.4, 338615.1, -274558.3}},
        {27, {0, 1, 0, 0}, {4848.36, -3476.08, -8423.5, -11752.6}},
        {29, {3, -4}, {485, 2040}},
        {31, {0, 0, 1, 0}, {5768, 0}},
    };
    // The 0.051 tolerance lets cases quote double amplitudes to 0.1, such as 338615.1, while
    // integer amplitudes must still match exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.run);
        const std::vector<double> a = Amplitudes(FindRun(c.run), c.multipliers);
        ASSERT_EQ(a.size(), c.amplitudes.size());
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_NEAR(a[k], c.amplitudes[k], 0.051) << "amplitude " << k;
    }
}

TEST(Sun, ReferencePlaceAt2448908_5)
{
    StartInstant(2448908.5);
    // m_dTau is in Julian millennia from J2000.0: (2448908.5 - 2451545.0) / 365250 =
    // -0.0072183436.
    EXPECT_NEAR(theEphemerisState.m_dTau, -0.0072183436, 1e-10);
    EXPECT_NEAR(GetSunDailyMotion(theEphemerisState.m_dTau), 3563.37, 0.005);
    const SunPlace p = SunNow();
    EXPECT_NEAR(p.ra, 3.462351, 0.0000005);
    EXPECT_NEAR(p.dec, -0.135853, 0.0000005);
    EXPECT_NEAR(p.lambda, 3.489018, 0.0000005);
    EXPECT_NEAR(p.beta, 0.0000035, 0.00000005);
    EXPECT_NEAR(p.theta, 3.489040, 0.0000005);
    EXPECT_NEAR(p.r, 0.9976085, 0.00000005);
}

TEST(Sun, GeometricLongitudeDiffersByAberrationAndNutationOnly)
{
    // J2000.0, and 18262.5 days (fifty Julian years) either side of it.
    for (double jd : {2433282.5, 2451545.0, 2469807.5}) {
        StartInstant(jd);
        const SunPlace p = SunNow();
        for (double angle : {p.ra, p.lambda, p.theta}) {
            EXPECT_GE(angle, 0.0);
            EXPECT_LT(angle, 2.0 * g_dPi);
        }
        // apparent - geometric = aberration (about -20.5") + nutation
        const double aberration = ArcsecondDifference(p.lambda, p.theta) -
                                  Arcseconds(theEphemerisState.m_dNutationLongitude);
        // Both sides are in arcseconds. Removing the stored nutation in longitude from apparent
        // minus geometric leaves the aberration, about -20.5 arcseconds to within 0.4.
        EXPECT_NEAR(aberration, -20.5, 0.4) << "jd " << jd;
    }
}

TEST(Sun, AtJ2000OnlyTheConstantRunsAndRowsCount)
{
    StartInstant(2451545.0);
    const SunPlace p = SunNow();
    // Runs 1 to 11 and the explicit longitude rows without t, by hand.
    static const double a0[kSunArgumentCount] = {252.250905516, 181.979800846, 100.466456832, 355.43299958,
                                                 34.351483922,  50.077471371,  314.055005113, 304.348665485,
                                                 297.8502042,   93.272099319,  134.963411378, 218.316661032};
    // a0 holds the twelve arguments at J2000.0 in degrees, indexed by argument id; at t = 0 only
    // runs 1 to 11 and the rows below contribute.
    double sum = 0.0;
    for (const SunRun& run : sun_tables::kRuns) {
        if (run.m_nRun > 11)
            continue;
        for (int i = 0; i < run.m_nTerms; ++i) {
            double phi = 0.0;
            for (int k = 0; k < run.m_nArguments; ++k)
                phi += run.m_pMultipliers[i * run.m_nArguments + k] * a0[run.m_pArguments[k]] * g_dDegToRad;
            // Each term adds its first two integer amplitudes as the sine and cosine coefficients
            // of phi; the other two of its four are skipped here.
            sum += run.m_pIntegerAmplitudes[4 * i] * std::sin(phi) + run.m_pIntegerAmplitudes[4 * i + 1] * std::cos(phi);
        }
    }
    struct Row {
        std::vector<int> m; // Me V E Ma J S U N D F l W1
        double s, c;
    };
    // Each row gives a term as multipliers over all twelve arguments, with its sine and cosine
    // amplitudes in the same units as the runs.
    const Row rows[] = {
        {{1, 0, -10, 11, 0, 0, 0, 0, 0, 0, 0, 0}, 47, -62}, {{0, 0, 1, 0, 0, 0, 0, -2, 0, 0, 0, 0}, -10, 40},
        {{0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0}, -40, -1},   {{0, 0, 0, 0, 0, 0, 1, -2, 0, 0, 0, 0}, 37, -2},
        {{0, 10, -3, 0, 0, 0, 0, 0, 0, 0, -1, 0}, -20, 11}, {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, -12, 10},
        {{0, 0, 0, 0, 2, -6, 3, 0, 0, 0, 0, 0}, -12, -7},   {{1, -5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -12, 2},
        {{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, -1}, 1, -11},    {{0, 0, 1, 0, 2, -6, 3, 0, 0, 0, 0, 0}, 2, 9},
        {{0, 0, 0, 0, 0, 1, -3, 0, 0, 0, 0, 0}, -2, 7},     {{0, 0, 2, 0, 0, 0, 0, -2, 0, 0, 0, 0}, 9, 0},
        {{0, 0, 1, 0, 0, 0, 1, -2, 0, 0, 0, 0}, 6, -1},     {{0, 0, 0, 0, 0, 0, 2, -2, 0, 0, 0, 0}, 6, 0},
    };
    for (const Row& row : rows) {
        double phi = 0.0;
        for (int k = 0; k < kSunArgumentCount; ++k)
            phi += row.m[k] * a0[k] * g_dDegToRad;
        sum += row.s * std::sin(phi) + row.c * std::cos(phi);
    }
    // The sums are in units of 1e-4 arcsecond, so dividing by 36000000 = 3600 x 10000 gives
    // degrees. The constant 0.09033 is turned into degrees the same way, with 3600.
    double expected = sum / 36000000.0 + 280.466456672 - 0.09033 / 3600.0;
    // std::fmod keeps the positive degree total below 360 before the change to radians, matching
    // theta's range.
    expected = std::fmod(expected, 360.0) * g_dDegToRad;
    EXPECT_NEAR(p.theta, expected, 1e-12);
}

TEST(Sun, LeavesTheObliquityAndRepeatsItself)
{
    // SunNow runs twice without the instant being prepared again; the test expects equal results
    // and an untouched mean obliquity.
    StartInstant(2448724.5);
    const double eps = theEphemerisState.m_dMeanObliquity;
    const SunPlace first = SunNow();
    const SunPlace second = SunNow();
    EXPECT_EQ(theEphemerisState.m_dMeanObliquity, eps);
    EXPECT_EQ(first.ra, second.ra);
    EXPECT_EQ(first.r, second.r);
}
