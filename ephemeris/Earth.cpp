/*
 * Computes the Earth's heliocentric place for the stored instant from the VSOP87 series and moves
 * it to FK5. It then stores the place, its sines and cosines, the orbit's eccentricity and
 * perihelion, and the Sun's geometric longitude. GetTimeFactors must run first, because every
 * series here reads T or tau from the state.
 */
#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"
#include "shared/SharedConstants.h"

namespace {
constexpr double kArcsecondsPerRadian = 206264.806247;
}

void GetEarth()
{
    EphemerisState& s = theEphemerisState;
    double L = GetEarthLongitude(s.m_dTau);
    double B = GetEarthLatitude(s.m_dTau);
    const double R = GetEarthRadius(s.m_dTau);
    // The FK5 step comes before the sines and cosines, so the cached values match the stored
    // angles.
    CorrectForFK5(&L, &B);

    s.m_dEarthLongitude = L;
    s.m_dEarthLatitude = B;
    s.m_dEarthRadius = R;
    s.m_dCosEarthLatitude = std::cos(B);
    s.m_dCosEarthLongitude = std::cos(L);
    s.m_dSinEarthLatitude = std::sin(B);
    s.m_dSinEarthLongitude = std::sin(L);

    s.m_dEarthEccentricity = 0.016708617 - 0.000042037 * s.m_dT - 0.0000001236 * s.m_dT2;
    double perihelion = 102.93735 + 1.71953 * s.m_dT + 0.00046 * s.m_dT2;
    Reduce_0_360(&perihelion);
    ConvertDegreesToRadians(&perihelion);
    s.m_dEarthPerihelion = perihelion;

    // The Sun seen from the Earth lies opposite the Earth seen from the Sun, hence plus pi.
    double sun = L + g_dPi;
    Reduce_260(&sun);
    s.m_dSunGeometricLongitude = sun;
}

// VSOP87's dynamical ecliptic and equinox of date to FK5, for the planets and
// the Earth (the Moon and the Sun have their own constants).
void CorrectForFK5(double* L, double* B)
{
    const EphemerisState& s = theEphemerisState;
    // The precession polynomial is in arc seconds; at tau 0.1 it comes to about -5030 arc seconds,
    // or -0.0244 radians.
    double lambda = *L + (-50290.966 * s.m_dTau - 111.1971 * s.m_dTau2 - 0.07732 * s.m_dTau3 + 0.235316 * s.m_dTau4 +
                          0.0018055 * s.m_dTau5) /
                             kArcsecondsPerRadian;
    Reduce_0_2PI(&lambda);
    const double cosLambda = std::cos(lambda);
    const double sinLambda = std::sin(lambda);
    const double dL = (0.03938 * (cosLambda + sinLambda) * std::tan(*B) - 0.090831) / kArcsecondsPerRadian;
    const double dB = 0.03938 * (cosLambda - sinLambda) / kArcsecondsPerRadian;
    // The correction is added to the original *L, not to lambda, which only feeds the sines and
    // cosines.
    double longitude = *L + dL;
    Reduce_0_2PI(&longitude);
    *L = longitude;
    *B += dB;
}
