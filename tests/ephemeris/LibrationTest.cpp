// The libration: reference values, ranges, dependence on the stored Moon.

#include <gtest/gtest.h>

#include <cmath>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/LibrationTables.h"

namespace {

// Holds the three outputs of GetLibration, in radians.
struct Libration {
    double l, b, p;
};

// Puts the time factors, obliquity and nutation of one instant into the state, as later calls
// require. The outputs are discarded.
void StartInstant(double jd)
{
    double eps, dpsi, deps;
    GetTimeFactors(jd);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
}

// Stores the Moon of the current instant in the state. Only that side effect is used.
void Moon()
{
    double ra, dec, lambda, beta, parallax;
    GetMoon(&ra, &dec, &lambda, &beta, &parallax);
}

Libration LibrationNow()
{
    // Value initialization leaves a component at zero if GetLibration does not write it.
    Libration x{};
    GetLibration(&x.l, &x.b, &x.p);
    return x;
}

Libration MonthlyStep(double jd)
{
    StartInstant(jd);
    double theta, ra, dec, lambda, beta, r;
    GetSiderialTime(&theta);
    Moon();
    // GetSun overwrites theta through its fifth output. Only the state it leaves behind matters
    // here.
    GetSun(&ra, &dec, &lambda, &beta, &theta, &r);
    return LibrationNow();
}

} // namespace

TEST(Libration, ReferenceValuesWithinTwoHundredthsOfADegree)
{
    struct Case {
        double jd, l, b, p; // radians
    };
    // The expected values are in radians. They are compared in degrees within 0.02.
    const Case cases[] = {
        {2448724.5, -0.0214857, 0.0732327, 0.263240},
        {2448908.5, -0.0760811, -0.0877149, -0.366925},
    };
    for (const Case& c : cases) {
        const Libration x = MonthlyStep(c.jd);
        std::printf("JD %.1f: l %.4f (%.4f) b %.4f (%.4f) P %.4f (%.4f) degrees\n", c.jd, Degrees(x.l), Degrees(c.l),
                    Degrees(x.b), Degrees(c.b), Degrees(x.p), Degrees(c.p));
        EXPECT_NEAR(Degrees(x.l), Degrees(c.l), 0.02) << "JD " << c.jd;
        EXPECT_NEAR(Degrees(x.b), Degrees(c.b), 0.02) << "JD " << c.jd;
        EXPECT_NEAR(Degrees(x.p), Degrees(c.p), 0.02) << "JD " << c.jd;
    }
}

TEST(Libration, TablesKeepThePublishedRowsFirst)
{
    using namespace libration_tables;
    // The generated tables must keep the published first rows in place.
    EXPECT_EQ(kSeries1[0].m_nF, 1);
    EXPECT_EQ(kSeries1[0].m_dAmplitude, 5562.462);
    EXPECT_EQ(kSeries5[0].m_nL, 1);
    EXPECT_EQ(kSeries5[0].m_dAmplitude, 22544.791);
    EXPECT_EQ(kSeries7[0].m_dAmplitude, -23954.429);
    EXPECT_EQ(kSeries8[0].m_dAmplitude, 80.183);
    // Series 9 and 10 must be sorted by rate in ascending order. Equal rates are allowed.
    for (size_t i = 1; i < std::size(kSeries9); ++i)
        EXPECT_LE(kSeries9[i - 1].m_dRate, kSeries9[i].m_dRate);
    for (size_t i = 1; i < std::size(kSeries10); ++i)
        EXPECT_LE(kSeries10[i - 1].m_dRate, kSeries10[i].m_dRate);
}

TEST(Libration, RangesOverAYear)
{
    // A step of 1.3 days over one year samples many phases of the Moon's orbit.
    for (double jd = 2451545.0; jd < 2451545.0 + 365.0; jd += 1.3) {
        const Libration x = MonthlyStep(jd);
        EXPECT_LT(std::fabs(Degrees(x.l)), 8.5) << "JD " << jd;
        EXPECT_LT(std::fabs(Degrees(x.b)), 7.0) << "JD " << jd;
        // The axis angle must lie in (-pi, pi].
        EXPECT_GT(x.p, -g_dPi);
        EXPECT_LE(x.p, g_dPi);
    }
}

TEST(Libration, UsesTheStoredMoonForTheAxisOnly)
{
    const Libration own = MonthlyStep(2448908.5);
    // The Moon of another date in the state: the librations come from the
    // series alone, the axis angle from that Moon.
    StartInstant(2448724.5);
    Moon();
    // This resets the time factors, obliquity and nutation but not the stored Moon, which still
    // belongs to 2448724.5.
    StartInstant(2448908.5);
    const Libration mixed = LibrationNow();
    EXPECT_EQ(mixed.l, own.l);
    EXPECT_EQ(mixed.b, own.b);
    // A shift of more than one degree shows that the axis angle really reads the stored Moon.
    EXPECT_GT(std::fabs(Degrees(mixed.p - own.p)), 1.0);
}
