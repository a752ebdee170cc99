/*
 * Finds one planet's apparent right ascension, declination and distance from the Earth at the
 * instant held in the shared state, then its magnitude. The heliocentric place is computed again
 * at the instant the light left, until the light time settles. It is made geocentric with the
 * Earth's stored heliocentric place and corrected for FK5, annual aberration and nutation. It is
 * then rotated to the true equator. GetPositionAllPlanets first sets the time factors and the
 * Earth, which every later step reads.
 */
#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"
#include "shared/SharedConstants.h"

PlanetWorkingValues thePlanetWork;

namespace {

constexpr int kPluto = 7;
// Light time in days per AU; dividing by kDaysPerMillennium puts it in Julian millennia like tau,
// so 1 AU gives about 1.58e-8 millennia.
constexpr double kLightDaysPerAu = 0.0057755183;
constexpr double kDaysPerMillennium = 365.25 * 1000.0;
constexpr double kLightTimeTolerance = 2.7379e-14; // millennia, 1e-8 day
// Caps the loop so it ends even if the change never falls below the tolerance.
constexpr int kMaxLightTimePasses = 100;
constexpr double kAberration = 0.0000993651;       // radians, 20.4955"

// Geocentric ecliptic rectangular coordinates of date from heliocentric L, B, R.
void Geocentric(double L, double B, double R, double* x, double* y, double* z)
{
    const EphemerisState& s = theEphemerisState;
    // The planet's heliocentric vector minus the Earth's heliocentric vector, both from stored
    // values, gives the geocentric vector.
    const double R0 = s.m_dEarthRadius;
    const double cosB = std::cos(B);
    *x = R * cosB * std::cos(L) - R0 * s.m_dCosEarthLatitude * s.m_dCosEarthLongitude;
    *y = R * cosB * std::sin(L) - R0 * s.m_dCosEarthLatitude * s.m_dSinEarthLongitude;
    *z = R * std::sin(B) - R0 * s.m_dSinEarthLatitude;
}

} // namespace

void StorePlanetPosition(int planet, double rightAscension, double declination, double distance)
{
    if (planet < 0 || planet >= g_nPlanetCount)
        return;
    EphemerisState& s = theEphemerisState;
    s.m_dPlanetRightAscension[planet] = rightAscension;
    s.m_dPlanetDeclination[planet] = declination;
    s.m_dPlanetDistance[planet] = distance;
}

void GetPositionPlanet(int planet, double /*jd: the instant is the stored one*/)
{
    if (planet < 0 || planet >= g_nPlanetCount)
        return;
    const EphemerisState& s = theEphemerisState;
    PlanetWorkingValues& w = thePlanetWork;

    // Heliocentric place at the instant the light left the planet.
    double L = 0.0, B = 0.0, R = 0.0, x = 0.0, y = 0.0, z = 0.0, delta = 0.0;
    double lightTime = 0.0;
    double previous = 0.0;
    // Starting at 1.0 makes the loop run at least once; the first pass, with zero light time,
    // gives the geometric place.
    double change = 1.0;
    int passes = 0;
    while (std::fabs(change) > kLightTimeTolerance && passes < kMaxLightTimePasses) {
        ++passes;
        const double t = s.m_dTau - lightTime;
        if (planet == kPluto) {
            GetPositionPluto(t, &L, &B, &R);
            // The series is of J2000.0; the Earth is of date.
            PrecessEclipticFromJ2000(10.0 * t, &L, &B);
        } else {
            L = GetHeliocentricLongitude(planet, t);
            B = GetHeliocentricLatitude(planet, t);
            R = GetHeliocentricRadius(planet, t);
        }
        Reduce_260(&L);
        Geocentric(L, B, R, &x, &y, &z);
        delta = std::sqrt(x * x + y * y + z * z);
        lightTime = kLightDaysPerAu * delta / kDaysPerMillennium;
        // Convergence is judged by how much the light time moved between two passes.
        change = lightTime - previous;
        previous = lightTime;
    }

    // The FK5 correction is applied once, after the iteration, and the geocentric vector is
    // recomputed from the corrected L and B.
    CorrectForFK5(&L, &B);
    Geocentric(L, B, R, &x, &y, &z);
    // Must happen before ComputePlanetMagnitude below, because Saturn's ring computation reads
    // these working values.
    w = {L, B, R, x, y, z, delta, lightTime, passes};

    // Geometric geocentric ecliptic place of date.
    double lambda = std::atan2(y, x);
    Reduce_0_2PI(&lambda);
    double beta = std::atan(z / std::sqrt(x * x + y * y));

    // Annual aberration, with the eccentricity term.
    const double e = s.m_dEarthEccentricity;
    const double perihelion = s.m_dEarthPerihelion;
    const double sun = s.m_dSunGeometricLongitude;
    // Annual aberration uses the constant kAberration, with a second term built from the Earth's
    // eccentricity and perihelion.
    const double dLambda =
        (-kAberration * std::cos(sun - lambda) + e * kAberration * std::cos(perihelion - lambda)) / std::cos(beta);
    const double dBeta = -kAberration * std::sin(beta) * (std::sin(sun - lambda) - e * std::sin(perihelion - lambda));
    lambda += dLambda;
    beta += dBeta;

    // Nutation and the true equator of date.
    lambda += s.m_dNutationLongitude;
    // True obliquity is the mean obliquity plus the nutation in obliquity.
    const double eps = s.m_dMeanObliquity + s.m_dNutationObliquity;
    Reduce_260(&lambda);
    double rightAscension =
        std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    Reduce_0_2PI(&rightAscension);
    const double declination = std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));

    StorePlanetPosition(planet, rightAscension, declination, delta);
    // The planet's heliocentric radius is r, the Earth's stored radius is R, and delta is the
    // geocentric distance from the last light-time pass.
    ComputePlanetMagnitude(planet, R, s.m_dEarthRadius, delta);
}

void GetPositionAllPlanets(double jd)
{
    GetTimeFactorsAndEarth(jd);
    for (int planet = 0; planet < g_nPlanetCount; ++planet)
        GetPositionPlanet(planet, jd);
}
