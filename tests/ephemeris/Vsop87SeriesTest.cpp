/*
 * Checks the generated VSOP87D coefficient tables and the series evaluators built on them. The
 * tables are indexed by body, then coordinate (longitude, latitude, radius), then power of tau,
 * with each term stored as three doubles. Each evaluator leaves its per-power sums in the shared
 * theEphemerisState.m_dSeriesSum and combines them in Horner form, which is why the tests can read
 * those sums right after a call. The planet-number dispatchers skip the Earth, so their numbers
 * differ from the table indexes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EphemerisTestUtil.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/Vsop87DTables.h"

namespace {

// Body indexes of the generated tables (file order, Earth included).
constexpr int kTableVenus = 1;
constexpr int kTableEarth = 2;
constexpr int kTableUranus = 6;
constexpr int kTableNeptune = 7;

TEST(Vsop87Series, TablesHoldThePublishedCounts)
{
    EXPECT_EQ(g_nVsop87DTables, 140);
    EXPECT_EQ(g_nVsop87DTerms, 31479);
    int total = 0;
    // Sums every body, coordinate and power, so a series dropped from the count table would show
    // up as a total short of the term count.
    for (const auto& body : g_anVsop87DCount)
        for (const auto& coordinate : body)
            for (int count : coordinate)
                total += count;
    EXPECT_EQ(total, 31479);
    EXPECT_EQ(g_anVsop87DCount[0][0][0], 1380); // Mercury L0
    EXPECT_EQ(g_anVsop87DCount[0][0][3], 150);  // Mercury L3 without its zero terms
    // Series without a tau^5 table.
    EXPECT_EQ(g_anVsop87DCount[kTableEarth][1][5], 0);
    EXPECT_EQ(g_anVsop87DCount[kTableUranus][1][5], 0);
    EXPECT_EQ(g_anVsop87DCount[kTableUranus][2][5], 0);
    EXPECT_EQ(g_anVsop87DCount[kTableNeptune][2][5], 0);
}

TEST(Vsop87Series, EarthLongitudeAtJ2000IsTheSumOfItsPeriodicTable)
{
    // The first-index table counts terms, so it is scaled by 3 to reach the term's A, B, C triple
    // in the flat array.
    const double* first = g_adVsop87D + 3 * g_anVsop87DFirst[kTableEarth][0][0];
    EXPECT_EQ(first[0], 1.75347045673); // leading term A
    double sum = 0.0;
    for (int i = 0; i < g_anVsop87DCount[kTableEarth][0][0]; ++i)
        sum += first[3 * i] * std::cos(first[3 * i + 1]);
    EXPECT_NEAR(GetEarthLongitude(0.0), sum, 1e-14);
}

TEST(Vsop87Series, VenusAtJulianDate2448976_5)
{
    // tau = -0.0070321697 to the printed digits; the values hold for the
    // exact tau of the date.
    const double tau = (2448976.5 - 2451545.0) / 365250.0;
    const double L = GetVenusLongitude(tau);
    EXPECT_NEAR(L, -68.659261, 5e-7);
    // The raw longitude is not reduced to one turn; remainder folds it into (-pi, pi] before it is
    // compared in degrees.
    EXPECT_NEAR(Degrees(std::remainder(L, 2.0 * g_dPi)), 26.114120, 5e-6);
    EXPECT_NEAR(Degrees(GetVenusLatitude(tau)), -2.620603, 5e-7);
    EXPECT_NEAR(GetVenusRadius(tau), 0.7246017, 5e-8);
    // The dispatchers select the same series by planet number.
    EXPECT_EQ(GetHeliocentricLongitude(1, tau), L);
    EXPECT_EQ(GetHeliocentricRadius(1, tau), GetVenusRadius(tau));
}

TEST(Vsop87Series, MissingPowersCountAsZeroInTheHornerSum)
{
    // The tau is nonzero, so every present power contributes to the Horner sum.
    const double tau = 0.37;
    const double B = GetEarthLatitude(tau);
    const double* sums = theEphemerisState.m_dSeriesSum;
    // Earth's latitude has no tau^5 table, so its slot must read 0 and not keep a value from an
    // earlier call.
    EXPECT_EQ(sums[5], 0.0);
    EXPECT_NE(sums[4], 0.0);
    EXPECT_DOUBLE_EQ(B, sums[0] + tau * (sums[1] + tau * (sums[2] + tau * (sums[3] + tau * sums[4]))));
    // Uranus radius also lacks tau^5 and must leave that slot at 0 too.
    GetUranusRadius(tau);
    EXPECT_EQ(theEphemerisState.m_dSeriesSum[5], 0.0);
}

TEST(Vsop87Series, DispatchersIgnoreOtherPlanetNumbers)
{
    // 7 is out of range because the Earth is skipped; -1 and 8 test both sides.
    for (int planet : {7, -1, 8}) {
        // Fills the shared sums first, so an unchanged sums[0] shows that the dispatcher ran no
        // series.
        GetVenusLatitude(0.1);
        const double before = theEphemerisState.m_dSeriesSum[0];
        EXPECT_EQ(GetHeliocentricLongitude(planet, 0.1), 0.0);
        EXPECT_EQ(GetHeliocentricLatitude(planet, 0.1), 0.0);
        EXPECT_EQ(GetHeliocentricRadius(planet, 0.1), 0.0);
        EXPECT_EQ(theEphemerisState.m_dSeriesSum[0], before) << "planet " << planet << " evaluated a series";
    }
}

TEST(Vsop87Series, DispatcherPlanetNumbersSkipTheEarth)
{
    const double tau = -0.05;
    const double expected[7] = {GetMercuryRadius(tau), GetVenusRadius(tau),  GetMarsRadius(tau),
                                GetJupiterRadius(tau), GetSaturnRadius(tau), GetUranusRadius(tau),
                                GetNeptuneRadius(tau)};
    for (int planet = 0; planet < 7; ++planet)
        EXPECT_EQ(GetHeliocentricRadius(planet, tau), expected[planet]) << "planet " << planet;
}

} // namespace
