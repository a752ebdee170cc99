#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"

// IAU 1982 Greenwich mean sidereal time plus the equation of the equinoxes.
// The stored Julian date is taken as UT; obliquity and nutation are the ones
// last stored (the caller computes them for the same instant first).
void GetSiderialTime(double* theta)
{
    const EphemerisState& s = theEphemerisState;
    double dpsi = s.m_dNutationLongitude;
    ConvertRadiansToDegrees(&dpsi);

    const double jd0 = std::trunc(s.m_dJulianDate - 0.5) + 0.5; // preceding 0 h UT
    const double f = s.m_dJulianDate - jd0;
    const double T0 = GetJulianDateCentury(jd0);
    const double T02 = T0 * T0;
    const double T03 = T02 * T0;

    // In turns.
    double sidereal = (24110.54841 + 8640184.812866 * T0 + 0.093104 * T02 - 0.0000062 * T03) / 86400.0 +
                      1.00273790934 * f;
    sidereal += std::cos(s.m_dMeanObliquity) * dpsi / 360.0;

    sidereal *= 360.0;
    Reduce_0_360(&sidereal);
    ConvertDegreesToRadians(&sidereal);
    *theta = sidereal;
}
