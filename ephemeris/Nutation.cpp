/*
 * Computes the IAU 1980 nutation in longitude and obliquity from the powers of T already held in
 * the shared ephemeris state, so those must be set for the instant first. The results are stored
 * back in the state for the Sun, planet and sidereal-time code, and are also returned through both
 * pointers.
 */
#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/Nutation1980Table.h"

// IAU 1980 nutation: the complete 106-term series.
void GetNutation(double* dpsi, double* deps)
{
    EphemerisState& s = theEphemerisState;
    const double T = s.m_dT;
    const double T2 = s.m_dT2;
    const double T3 = s.m_dT3;

    // Fundamental arguments l, l', F, D, Omega (degrees, then radians).
    double arguments[5] = {
        134.96298139 + 477198.8673981 * T + 0.00869722 * T2 + 0.00001778 * T3,
        357.52772333 + 35999.05034 * T - 0.00016028 * T2 - 0.00000333 * T3,
        93.27191028 + 483202.0175381 * T - 0.0036825 * T2 + 0.00000305 * T3,
        297.85036306 + 445267.11148 * T - 0.00191417 * T2 + 0.00000528 * T3,
        125.04452222 - 1934.13626083 * T + 0.00207083 * T2 + 0.00000222 * T3,
    };
    // Each argument is reduced to one turn while still in degrees, then converted to radians
    // before the series uses it.
    for (double& argument : arguments) {
        Reduce_0_360(&argument);
        ConvertDegreesToRadians(&argument);
    }

    double longitude = 0.0;
    double obliquity = 0.0;
    // Each row holds five argument multipliers, then a longitude sine amplitude and its rate per
    // century, then an obliquity cosine amplitude and its rate, all in 0.0001 arcsecond.
    for (const auto& term : g_adNutation1980) {
        const double a = term[0] * arguments[0] + term[1] * arguments[1] + term[2] * arguments[2] +
                         term[3] * arguments[3] + term[4] * arguments[4];
        longitude += (term[5] + term[6] * T) * std::sin(a);
        obliquity += (term[7] + term[8] * T) * std::cos(a);
    }

    // 0.0001 arcsecond to degrees, then radians.
    longitude /= 36000000.0;
    // 36000000 is 3600 arcseconds per degree times 10000 table units per arcsecond, so a sum of
    // 18000000 becomes half a degree.
    obliquity /= 36000000.0;
    ConvertDegreesToRadians(&longitude);
    ConvertDegreesToRadians(&obliquity);
    s.m_dNutationLongitude = longitude;
    s.m_dNutationObliquity = obliquity;
    *dpsi = longitude;
    *deps = obliquity;
}
