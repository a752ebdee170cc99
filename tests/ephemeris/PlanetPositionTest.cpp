/*
 * Tests the planet path: GetTimeFactorsAndEarth for an instant, then GetPositionPlanet for one
 * planet at that instant. The getters then read that planet's stored place, distance and
 * magnitude, while thePlanetWork keeps the last computation's intermediates, such as the light
 * time. Other tests drive single steps directly, including Pluto's series, ecliptic precession,
 * the Saturn ring and the magnitude formulas. They also check that invalid planet numbers leave
 * the state byte for byte unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"

namespace {

EphemerisState& State() { return theEphemerisState; }

TEST(PlanetPosition, VenusAt2448976_5)
{
    GetTimeFactorsAndEarth(2448976.5);
    GetPositionPlanet(1, 2448976.5);
    // Radians to degrees, then 15 degrees to the hour, so the difference times 3600 is in seconds
    // of time.
    const double ra = Degrees(GetPlanetRightAscension(1)) / 15.0;
    const double dec = Degrees(GetPlanetDeclination(1));
    // 21 h 04 min 41.454 s, -18 deg 53 min 16.84 s, 0.910947 AU.
    EXPECT_NEAR((ra - FromDms(1, 21, 4, 41.454)) * 3600.0, 0.0, 0.0005) << "right ascension, seconds of time";
    EXPECT_NEAR((dec - FromDms(-1, 18, 53, 16.84)) * 3600.0, 0.0, 0.005) << "declination, arcseconds";
    EXPECT_NEAR(GetPlanetToEarthDistance(1), 0.910947, 5e-7);
    // Three light-time passes. m_dLightTime is in Julian millennia, since times 365250 gives days,
    // and it is compared with 0.0057755183 days of light time per AU times the distance.
    EXPECT_EQ(thePlanetWork.m_nLightTimePasses, 3);
    // The light time converged: 1e-8 day between the last two passes.
    EXPECT_NEAR(thePlanetWork.m_dLightTime * 365250.0, 0.0057755183 * thePlanetWork.m_dDelta, 1e-12);
}

TEST(PlanetPosition, PlutoSeriesAt2448908_5)
{
    double L = 0.0, B = 0.0, R = 0.0;
    // GetPositionPluto takes Julian millennia from J2000.0, not a JD: (2448908.5 - 2451545.0) /
    // 365250 = -0.0072183436.
    GetPositionPluto(-0.007218343600, &L, &B, &R);
    EXPECT_NEAR(Degrees(L), 232.740095, 5e-7);
    EXPECT_NEAR(Degrees(B), 14.587687, 5e-7);
    EXPECT_NEAR(R, 29.711383, 5e-7);
}

TEST(PlanetPosition, EclipticPrecessionFromJ2000)
{
    // Venus from J2000.0 to -214 June 30 (JD 1643074.5): 149.48194, 1.76549
    // degrees become 118.704, 1.615.
    double L = 149.48194 * g_dDegToRad, B = 1.76549 * g_dDegToRad;
    // The first argument is in Julian centuries; std::remainder brings the longitude to within 180
    // degrees either side of zero before the comparison.
    PrecessEclipticFromJ2000((1643074.5 - 2451545.0) / 36525.0, &L, &B);
    EXPECT_NEAR(std::remainder(Degrees(L), 360.0), 118.704, 0.001);
    EXPECT_NEAR(Degrees(B), 1.615, 0.001);
    // No time, no change.
    L = 1.0, B = -0.2;
    PrecessEclipticFromJ2000(0.0, &L, &B);
    EXPECT_NEAR(L, 1.0, 1e-15);
    EXPECT_NEAR(B, -0.2, 1e-15);
}

TEST(PlanetPosition, PlutoGoesThroughTheSameApparentPlaceSteps)
{
    GetTimeFactorsAndEarth(2448908.5);
    GetPositionPlanet(7, 2448908.5);
    // Pluto on 1992 Oct 13: near RA 15 h 30 min, Dec -5 deg (from its J2000
    // place precessed to date), about 30.5 AU away.
    EXPECT_NEAR(Degrees(GetPlanetRightAscension(7)) / 15.0, 15.5, 0.2);
    EXPECT_NEAR(Degrees(GetPlanetDeclination(7)), -5.0, 1.5);
    EXPECT_NEAR(GetPlanetToEarthDistance(7), 30.5, 0.5);
    // Pluto's magnitude is -1.0 + 5 log10(r Delta), with r the 29.711 AU the series gives at this
    // instant.
    EXPECT_NEAR(GetPlanetMagnitude(7), -1.0 + 5.0 * std::log10(29.711 * GetPlanetToEarthDistance(7)), 0.01);
    EXPECT_GT(thePlanetWork.m_dLightTime, 0.0);
}

TEST(PlanetPosition, SaturnRingAndMagnitude)
{
    struct Case {
        double jd;
        double tilt;   // degrees
        double deltaU; // degrees
    } cases[] = {{2448972.5, 16.442, 4.198}, {2455000.5, -3.655, 5.380}};
    for (const Case& c : cases) {
        GetTimeFactorsAndEarth(c.jd);
        GetPositionPlanet(4, c.jd);
        EXPECT_NEAR(Degrees(State().m_dSaturnRingTilt), c.tilt, 0.0005) << c.jd;
        EXPECT_NEAR(State().m_dSaturnRingDeltaU, c.deltaU, 0.0005) << c.jd;
    }
    GetTimeFactorsAndEarth(2448972.5);
    GetPositionPlanet(4, 2448972.5);
    EXPECT_NEAR(GetPlanetMagnitude(4), 0.94, 0.005);
}

TEST(PlanetPosition, SaturnRingLongitudeDifferenceAcrossQuadrature)
{
    // Saturn's heliocentric and geocentric longitudes on either side of the
    // ring node + 90 degrees: the difference stays a few degrees.
    thePlanetWork = {};
    GetTimeFactors(2451545.0);
    const double node = 169.50847 * g_dDegToRad;
    thePlanetWork.m_dL = node + g_dPi / 2.0 + 0.01; // just past +90
    thePlanetWork.m_dB = 0.0;
    thePlanetWork.m_dR = 9.5;
    // The two longitudes differ by only 0.06 rad, about 3.4 degrees, yet lie on opposite sides of
    // node + 90 degrees.
    const double lambda = node + g_dPi / 2.0 - 0.05; // just before +90
    thePlanetWork.m_dX = 8.5 * std::cos(lambda);
    thePlanetWork.m_dY = 8.5 * std::sin(lambda);
    thePlanetWork.m_dZ = 0.0;
    ComputeSaturnRing();
    EXPECT_LT(State().m_dSaturnRingDeltaU, 10.0);
}

TEST(PlanetMagnitude, Formulas)
{
    // The arguments read as r, the Sun-Earth distance R and Delta. With R = 0 and r = Delta = 1,
    // the phase angle is 0 and log10(r Delta) = 0, which leaves Venus's -4.00.
    ComputePlanetMagnitude(1, 1.0, 0.0, 1.0); // Venus at phase angle 0, r Delta = 1
    EXPECT_NEAR(GetPlanetMagnitude(1), -4.00, 1e-12);
    // Law of cosines: R^2 = r^2 + Delta^2 - 2 r Delta cos i gives R = 0.845 for r = Delta = 1 and
    // i = 50 degrees.
    const double R = std::sqrt(2.0 - 2.0 * std::cos(50.0 * g_dDegToRad)); // i = 50 degrees
    ComputePlanetMagnitude(0, 1.0, R, 1.0);
    EXPECT_NEAR(GetPlanetMagnitude(0), 1.16, 1e-9);
    // Jupiter with r = 5, R = 1 and Delta = 4: cos i = (25 + 16 - 1) / 40 = 1, so only -8.93 + 5
    // log10(20) remains.
    ComputePlanetMagnitude(3, 5.0, 1.0, 4.0);
    EXPECT_NEAR(GetPlanetMagnitude(3), -8.93 + 5.0 * std::log10(20.0), 1e-12);
    // Planets 8 and -1 store nothing, so Jupiter's value from above still reads back.
    ComputePlanetMagnitude(8, 5.0, 1.0, 4.0); // stores nothing
    ComputePlanetMagnitude(-1, 5.0, 1.0, 4.0);
    EXPECT_NEAR(GetPlanetMagnitude(3), -8.93 + 5.0 * std::log10(20.0), 1e-12);
}

TEST(PlanetPosition, OtherPlanetNumbersChangeNothing)
{
    GetPositionAllPlanets(2455000.5);
    EphemerisState before;
    // A raw byte snapshot of the whole state; memcmp then proves that invalid planet numbers write
    // nothing at all.
    std::memcpy(&before, &State(), sizeof before);
    for (int planet : {8, 9, -1, 100}) {
        GetPositionPlanet(planet, 2455000.5);
        EXPECT_EQ(std::memcmp(&before, &State(), sizeof before), 0) << "planet " << planet;
        EXPECT_EQ(GetPlanetRightAscension(planet), 0.0);
        EXPECT_EQ(GetPlanetDeclination(planet), 0.0);
        EXPECT_EQ(GetPlanetToEarthDistance(planet), 0.0);
        EXPECT_EQ(GetPlanetMagnitude(planet), 0.0);
    }
    StorePlanetPosition(8, 1.0, 1.0, 1.0);
    EXPECT_EQ(std::memcmp(&before, &State(), sizeof before), 0);
}

TEST(PlanetPosition, AllPlanetsEqualsOneByOneAndKeepsTheObliquity)
{
    const double jd = 2460000.5;
    double ra[8], dec[8], distance[8], magnitude[8];
    for (int planet = 0; planet < 8; ++planet) {
        GetTimeFactorsAndEarth(jd);
        GetPositionPlanet(planet, jd);
        ra[planet] = GetPlanetRightAscension(planet);
        dec[planet] = GetPlanetDeclination(planet);
        distance[planet] = GetPlanetToEarthDistance(planet);
        magnitude[planet] = GetPlanetMagnitude(planet);
    }
    // Computing another instant first shows that GetPositionAllPlanets prepares each instant
    // itself, matching the one-by-one path bit for bit.
    GetPositionAllPlanets(2440000.5); // another instant first
    GetPositionAllPlanets(jd);
    double eps = 0.0;
    const double stored = State().m_dMeanObliquity;
    // The mean obliquity the batch leaves stored equals what GetObliquityEcliptic returns for the
    // same instant.
    GetObliquityEcliptic(&eps);
    EXPECT_EQ(stored, eps);
    for (int planet = 0; planet < 8; ++planet) {
        EXPECT_EQ(GetPlanetRightAscension(planet), ra[planet]) << planet;
        EXPECT_EQ(GetPlanetDeclination(planet), dec[planet]) << planet;
        EXPECT_EQ(GetPlanetToEarthDistance(planet), distance[planet]) << planet;
        EXPECT_EQ(GetPlanetMagnitude(planet), magnitude[planet]) << planet;
        EXPECT_GE(ra[planet], 0.0);
        EXPECT_LT(ra[planet], 2.0 * g_dPi);
    }
}

TEST(PlanetPosition, ResultsPersistUntilThatPlanetIsComputedAgain)
{
    GetTimeFactorsAndEarth(2451545.0);
    GetPositionPlanet(2, 2451545.0);
    const double marsRa = GetPlanetRightAscension(2);
    GetTimeFactorsAndEarth(2455000.5);
    GetPositionPlanet(3, 2455000.5);
    // Computing Jupiter at a new instant leaves the place Mars got at J2000.0 untouched.
    EXPECT_EQ(GetPlanetRightAscension(2), marsRa);
    GetPositionPlanet(2, 2455000.5);
    EXPECT_NE(GetPlanetRightAscension(2), marsRa);
}

} // namespace
