/*
 * Checks the time factors, mean obliquity, nutation, sidereal time, FK5 correction and Earth
 * members that the ephemeris keeps in the shared EphemerisState. Each test follows the required
 * call order: GetTimeFactors sets the powers of T and tau, then GetObliquityEcliptic and
 * GetNutation store their results, and GetSiderialTime reads those stored values. The tests share
 * one global state, so each one sets its instant before reading anything. Values are compared in
 * degrees or arcseconds through the test unit helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"

namespace {

// Gives tests read and write access to the global state, so they can check stored members or
// change them temporarily.
EphemerisState& State() { return theEphemerisState; }

// Mean sidereal time: the same computation with the nutation set to zero.
double MeanSiderealDegrees()
{
    // Zeroing the nutation longitude removes the cos(eps) * dpsi term that turns mean time into
    // apparent time, as the test below uses it. The saved value is put back so later reads still
    // see the stored nutation.
    const double saved = State().m_dNutationLongitude;
    State().m_dNutationLongitude = 0.0;
    double theta = 0.0;
    GetSiderialTime(&theta);
    State().m_dNutationLongitude = saved;
    return Degrees(theta);
}

TEST(TimeFactors, AtJ2000EverythingIsZero)
{
    // At J2000 T = 0, so every power and quotient must be exactly zero, not just close.
    GetTimeFactors(2451545.0);
    const EphemerisState& s = State();
    EXPECT_EQ(s.m_dJulianDate, 2451545.0);
    for (double value : {s.m_dT, s.m_dT2, s.m_dT3, s.m_dT4, s.m_dTOver10, s.m_dT2Over10, s.m_dTau, s.m_dTau2,
                         s.m_dTau3, s.m_dTau4, s.m_dTau5})
        EXPECT_EQ(value, 0.0);
}

TEST(TimeFactors, PowersBySuccessiveProducts)
{
    GetTimeFactors(2446895.5);
    const EphemerisState& s = State();
    // T = (2446895.5 - 2451545.0) / 36525 = -4649.5 / 36525, which is about -0.1272964.
    EXPECT_NEAR(s.m_dT, -0.127296372348, 1e-12);
    // Exact equality holds only if the powers are built by successive multiplication in this
    // order. Using pow() or a different grouping could change the last bit.
    EXPECT_EQ(s.m_dT3, s.m_dT * s.m_dT * s.m_dT);
    EXPECT_EQ(s.m_dT4, s.m_dT3 * s.m_dT);
    EXPECT_EQ(s.m_dT2Over10, s.m_dT2 / 10.0);
    EXPECT_EQ(s.m_dTau5, s.m_dTau4 * s.m_dTau);
    // Tau is T / 10. The tolerance allows Tau to be computed separately, with its own rounding.
    EXPECT_NEAR(s.m_dTau, s.m_dT / 10.0, 1e-16);
}

TEST(EarthOrientation, NutationObliquityAndSiderealTimeAt2446895_5)
{
    GetTimeFactors(2446895.5);
    double eps = 0.0, dpsi = 0.0, deps = 0.0, theta = 0.0;
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    GetSiderialTime(&theta);
    EXPECT_NEAR(Arcseconds(dpsi), -3.788, 0.0005);
    // The complete series gives 9.4425 (9.443 to the digits printed with the
    // 1980 theory's usual example, which truncates the series).
    EXPECT_NEAR(Arcseconds(deps), 9.443, 0.0006);
    EXPECT_NEAR(Arcseconds(deps), 9.4425, 0.00005);
    EXPECT_NEAR(Degrees(eps), 23.4409465, 5e-8);
    EXPECT_NEAR(Degrees(theta), 197.692230, 5e-7);
    // Apparent minus mean is -0.000965 degrees, or -3.474 arcseconds. This matches cos(23.44
    // degrees) * -3.788 arcseconds, about -3.475.
    EXPECT_NEAR(MeanSiderealDegrees(), 197.693195, 5e-7);
    // The results are kept in the state as well.
    EXPECT_EQ(State().m_dMeanObliquity, eps);
    EXPECT_EQ(State().m_dNutationLongitude, dpsi);
    EXPECT_EQ(State().m_dNutationObliquity, deps);
}

TEST(EarthOrientation, J2000ObliquityAndNoonSiderealTime)
{
    GetTimeFactors(2451545.0);
    double eps = 0.0, dpsi = 0.0, deps = 0.0;
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    // With T = 0 the obliquity polynomial reduces to its constant term, so the tolerance can be
    // this tight.
    EXPECT_NEAR(Degrees(eps), 23.4392911, 1e-12);
    // JD0 = 2451544.5 and f = 0.5.
    EXPECT_NEAR(MeanSiderealDegrees(), 280.460618, 5e-7);
}

TEST(EarthOrientation, MidnightSiderealTimeUsesTheZeroHourExpressionAlone)
{
    GetTimeFactors(2451544.5);
    double eps = 0.0, dpsi = 0.0, deps = 0.0;
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    // At midnight the fraction of the day is zero, so only the zero-hour polynomial in T0 remains.
    // Here T0 = -0.5 / 36525.
    const double T0 = (2451544.5 - 2451545.0) / 36525.0;
    const double turns = (24110.54841 + 8640184.812866 * T0 + 0.093104 * T0 * T0 - 0.0000062 * T0 * T0 * T0) / 86400.0;
    // std::fmod keeps the sign of its argument, so 360 is added for negative turns to land in [0,
    // 360).
    const double expected = std::fmod(turns * 360.0, 360.0) + (turns < 0 ? 360.0 : 0.0);
    EXPECT_NEAR(MeanSiderealDegrees(), expected, 1e-9);
    // The value is 24110.548 - 118.28 = 23992.27 seconds of sidereal time. That is 23992.27 /
    // 86400 * 360, about 99.9678 degrees.
    EXPECT_NEAR(MeanSiderealDegrees(), 99.967795, 5e-6); // 6 h 39 min 52.27 s
}

TEST(EarthOrientation, SiderealTimeReadsTheObliquityAndNutationLastStored)
{
    GetTimeFactors(2446895.5);
    double eps = 0.0, dpsi = 0.0, deps = 0.0, before = 0.0, after = 0.0;
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);

    // A new instant without its obliquity and nutation: the old ones are used.
    GetTimeFactors(2451545.0);
    // The time factors are now those of J2000, but the obliquity and nutation are still those
    // stored for 2446895.5.
    GetSiderialTime(&before);
    const double equationOfEquinoxes = std::cos(eps) * dpsi; // radians
    // MeanSiderealDegrees zeroes the stored nutation, so this mean value does not depend on which
    // nutation is stored.
    const double meanJ2000 = MeanSiderealDegrees() * g_dDegToRad;
    EXPECT_NEAR(Arcseconds(before - meanJ2000), Arcseconds(equationOfEquinoxes), 0.002);

    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    // After recomputing for J2000, the equation of the equinoxes changes and so does the apparent
    // time.
    GetSiderialTime(&after);
    EXPECT_NE(before, after);
    EXPECT_NEAR(Arcseconds(after - meanJ2000), Arcseconds(std::cos(eps) * dpsi), 0.002);
}

TEST(EarthOrientation, SiderealTimeStaysInOneTurn)
{
    // The dates span negative and positive T, and include a fraction just short of midnight.
    for (double jd : {2415020.0, 2433282.4, 2451545.0, 2469807.9999, 2488069.5}) {
        GetTimeFactors(jd);
        // Starting theta at -1 makes a call that never writes the output fail the lower-bound
        // check.
        double eps = 0.0, dpsi = 0.0, deps = 0.0, theta = -1.0;
        GetObliquityEcliptic(&eps);
        GetNutation(&dpsi, &deps);
        GetSiderialTime(&theta);
        EXPECT_GE(theta, 0.0) << jd;
        EXPECT_LT(theta, 2.0 * g_dPi) << jd;
    }
}

TEST(EarthOrientation, CorrectForFK5KeepsTheLongitudeInOneTurn)
{
    GetTimeFactors(2469807.5);
    // The inputs cover the wrap edges. -1e-12 minus the correction must wrap to just below 2 pi,
    // and exactly 2 pi must come out as 0 to pass the strict upper bound.
    for (double L : {-1000.0, -68.659261, -1e-12, 0.0, 2.0 * g_dPi - 1e-13, 2.0 * g_dPi, 12345.678}) {
        double longitude = L, latitude = 0.3;
        CorrectForFK5(&longitude, &latitude);
        EXPECT_GE(longitude, 0.0) << L;
        EXPECT_LT(longitude, 2.0 * g_dPi) << L;
        // Apart from the turns, the correction is about -0.09 arcsecond.
        EXPECT_LT(std::fabs(ArcsecondDifference(longitude, L)), 0.2) << L;
        EXPECT_LT(std::fabs(Arcseconds(latitude - 0.3)), 0.06) << L;
    }
}

TEST(EarthOrientation, EarthMembersAt2448976_5)
{
    GetTimeFactorsAndEarth(2448976.5);
    const EphemerisState& s = State();
    // The Earth on 1992 Dec 20: L0 88.35704 degrees, B0 0.00014 degrees before
    // the FK5 step (which adds up to 0.056"), R0 0.98382 AU.
    EXPECT_NEAR(Degrees(std::remainder(s.m_dSunGeometricLongitude, 2.0 * g_dPi)) + 360.0, 268.35704, 1e-4);
    EXPECT_NEAR(Degrees(s.m_dEarthLatitude), 0.00014, 2e-5);
    EXPECT_NEAR(s.m_dEarthRadius, 0.98382, 1e-5);
    EXPECT_GE(s.m_dEarthLongitude, 0.0);
    EXPECT_LT(s.m_dEarthLongitude, 2.0 * g_dPi);
    // Exact equality requires the stored cosine and sine to be taken from the final stored
    // longitude and latitude.
    EXPECT_EQ(s.m_dCosEarthLongitude, std::cos(s.m_dEarthLongitude));
    EXPECT_EQ(s.m_dSinEarthLatitude, std::sin(s.m_dEarthLatitude));
    const double T = s.m_dT;
    // EXPECT_EQ holds only if the library evaluates this polynomial in the same order.
    EXPECT_EQ(s.m_dEarthEccentricity, 0.016708617 - 0.000042037 * T - 0.0000001236 * T * T);
    EXPECT_NEAR(Degrees(s.m_dEarthPerihelion), 102.93735 + 1.71953 * T + 0.00046 * T * T, 1e-9);
}

} // namespace
