// Apparent places of catalogue stars against ERFA.

#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "catalogue/Astrolex.h"
#include "ephemeris/Ephemeris.h"
#include "tests/predictions/EngineTestSupport.h"

using engine_test::JulianDate;

namespace {

// One arc second in radians: a half turn of pi holds 180 x 3600 = 648000 arc seconds.
constexpr double kArcsecond = 3.14159265358979323846 / 648000.0;

// The ephemeris block's slot 4 for a date, as the month files hold it.
void FillSlot(CPredictions& set, double jd)
{
    double eps = 0.0, dpsi = 0.0, deps = 0.0, ra = 0.0, dec = 0.0, lambda = 0.0, beta = 0.0, theta = 0.0, r = 0.0;
    GetTimeFactors(jd);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    GetSun(&ra, &dec, &lambda, &beta, &theta, &r);
    set.m_adBlock[CPredictions::kObliquity][4] = eps;
    set.m_adBlock[CPredictions::kNutationLongitude][4] = dpsi;
    set.m_adBlock[CPredictions::kNutationObliquity][4] = deps;
    set.m_adBlock[CPredictions::kSunTheta][4] = theta;
    // The four block entries of slot 4 are set before ComputeSlotTerms runs, so the terms it
    // derives for that slot belong to this date.
    set.ComputeSlotTerms();
}

// The same reduction by ERFA: space motion, annual aberration with the
// Earth's barycentric velocity, IAU 1976 precession and IAU 1980 nutation.
void ErfaClassical(int slot, double jd, double* ra, double* dec)
{
    double ra1 = 0.0, dec1 = 0.0, pmr = 0.0, pmd = 0.0, px = 0.0, rv = 0.0;
    // Carries the catalogue place from the J2000 epoch (JD 2451545.0) to jd. Parallax and radial
    // velocity are passed as zero, so only proper motion moves the star.
    eraPmsafe(GetStarRightAscension(slot), GetStarDeclination(slot), GetStarRightAscensionProperMotion(slot),
              GetStarDeclinationProperMotion(slot), 0.0, 0.0, 2451545.0, 0.0, jd, 0.0, &ra1, &dec1, &pmr, &pmd, &px,
              &rv);
    double p[3], pvh[2][3], pvb[2][3];
    eraS2c(ra1, dec1, p);
    // The date is split as 2400000.5 plus the rest to keep precision. pvh and pvb are the Earth's
    // heliocentric and barycentric position and velocity, in au and au per day.
    eraEpv00(2400000.5, jd - 2400000.5, pvh, pvb);
    double v[3];
    // Multiplying au per day by the light time of one au (ERFA_AULT, seconds) and dividing by the
    // seconds of a day gives the velocity as a fraction of c, which is the unit eraAb expects.
    for (int i = 0; i < 3; ++i)
        v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
    // The reciprocal Lorentz factor, sqrt(1 - |v|^2), with v in units of c.
    const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
    double aberrated[3];
    eraAb(p, v, eraPm(pvh[0]), bm1, aberrated);
    double precession[3][3], nutation[3][3], mean[3], apparent[3];
    eraPmat76(2400000.5, jd - 2400000.5, precession);
    eraNutm80(2400000.5, jd - 2400000.5, nutation);
    // Precession is applied before nutation: the mean place of date comes first, then the true
    // place of date.
    eraRxp(precession, aberrated, mean);
    eraRxp(nutation, mean, apparent);
    eraC2s(apparent, ra, dec);
    *ra = eraAnp(*ra);
}

// The IAU 2006/2000A apparent place (eraAtci13, light deflection and the
// ICRS frame bias included): only reported.
void ErfaModern(int slot, double jd, double* ra, double* dec)
{
    double ri = 0.0, eo = 0.0;
    eraAtci13(GetStarRightAscension(slot), GetStarDeclination(slot), GetStarRightAscensionProperMotion(slot),
              GetStarDeclinationProperMotion(slot), 0.0, 0.0, 2400000.5, jd - 2400000.5, &ri, dec, &eo);
    *ra = eraAnp(ri - eo);
}

}  // namespace

TEST(ApparentPlace, StarsAt1950And2000And2050AgainstErfa)
{
    // Twenty stars spread over the catalogue and the one of largest proper motion.
    std::vector<int> slots;
    // Starts at slot 1 and steps by a twentieth of the catalogue. With 1000 stars this gives 1,
    // 51, ..., 951.
    for (int i = 0; i < 20; ++i)
        slots.push_back(1 + i * (g_nXZStarCount / 20));
    int fastest = 1;
    // Total proper motion on the sky: the RA rate times cos(dec) as an arc, combined with the Dec
    // rate. The strict > keeps the first star of any tie.
    for (int slot = 1; slot <= g_nXZStarCount; ++slot)
        if (std::hypot(GetStarRightAscensionProperMotion(slot) * std::cos(GetStarDeclination(slot)),
                       GetStarDeclinationProperMotion(slot)) >
            std::hypot(GetStarRightAscensionProperMotion(fastest) * std::cos(GetStarDeclination(fastest)),
                       GetStarDeclinationProperMotion(fastest)))
            fastest = slot;
    slots.push_back(fastest);

    CPredictions set;
    double worst = 0.0, worstModern = 0.0;
    // Each date refreshes the date terms and slot 4 before any star of the list is reduced.
    for (double jd : {JulianDate(1950, 3, 10, 6), JulianDate(2000, 1, 1, 12), JulianDate(2050, 9, 20, 18)}) {
        set.m_dJD = jd;
        set.ComputeDateTerms();
        FillSlot(set, jd);
        for (int slot : slots) {
            // Kind 0 with the slot as index selects a catalogue star for ApparentPlace.
            set.m_object.m_nKind = 0;
            set.m_object.m_nIndex = slot;
            set.ApparentPlace(4);
            double ra = 0.0, dec = 0.0;
            ErfaClassical(slot, jd, &ra, &dec);
            // std::remainder folds the RA difference into -pi..pi, so a pair on either side of
            // 0/2pi does not count as a whole turn. Multiplying by cos(dec) turns it into an arc.
            const double dRA = std::remainder(set.m_adObjectRA[4] - ra, 2 * 3.14159265358979323846) * std::cos(dec);
            const double difference = std::hypot(dRA, set.m_adObjectDec[4] - dec) / kArcsecond;
            worst = std::max(worst, difference);
            EXPECT_LT(difference, 0.1) << "slot " << slot << " at JD " << jd << ": expected RA " << ra << " dec "
                                       << dec << ", got " << set.m_adObjectRA[4] << " " << set.m_adObjectDec[4];
            // Only the worst difference to the modern reduction is kept, and only printed below;
            // nothing is asserted on it.
            ErfaModern(slot, jd, &ra, &dec);
            worstModern = std::max(worstModern,
                                   std::hypot(std::remainder(set.m_adObjectRA[4] - ra, 2 * 3.14159265358979323846) *
                                                  std::cos(dec),
                                              set.m_adObjectDec[4] - dec) /
                                       kArcsecond);
        }
    }
    std::printf("apparent places, largest difference: %.4f\" to ERFA's IAU 1976/1980 reduction, %.4f\" to "
                "eraAtci13 (IAU 2006/2000A)\n",
                worst, worstModern);
}

TEST(ApparentPlace, PlanetsKeepTheirPlaceAndSlotsAcrossZeroStayContinuous)
{
    CPredictions set;
    set.m_dJD = JulianDate(2024, 3, 1);
    set.ComputeDateTerms();
    GetPositionAllPlanets(set.m_dJD);
    set.m_object.m_nKind = 1;
    set.m_object.m_nIndex = 3;  // Jupiter
    // For a planet, ApparentPlace keeps the ephemeris place unchanged, as the two equalities
    // check.
    set.ApparentPlace(5);
    EXPECT_EQ(set.m_adObjectRA[5], GetPlanetRightAscension(3));
    EXPECT_EQ(set.m_adObjectDec[5], GetPlanetDeclination(3));

    // The RA crosses 2pi between the third and fourth slots. With unwrapping, 0.002 + 2pi - 6.28 =
    // 0.0052, close to the 0.005 step of the others.
    const double slots[10] = {6.27, 6.275, 6.28, 0.002, 0.007, 0.012, 0.017, 0.022, 0.027, 0.032};
    std::copy(slots, slots + 10, set.m_adObjectRA);
    set.UnwrapPhase();
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_NEAR(set.m_adObjectRA[slot] - set.m_adObjectRA[slot - 1], 0.005, 0.002) << slot;
    // Unwrapping adds 2pi to the slots after the crossing: 0.032 + 2pi is about 6.315.
    EXPECT_GT(set.m_adObjectRA[9], 2 * 3.14159);
}
