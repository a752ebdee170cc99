#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"

// IAU 1980 mean obliquity of the ecliptic, coefficients rounded to degrees.
void GetObliquityEcliptic(double* eps)
{
    EphemerisState& s = theEphemerisState;
    double epsilon = 23.4392911 - 0.01300417 * s.m_dT - 0.000000164 * s.m_dT2 + 0.0000005036 * s.m_dT3;
    ConvertDegreesToRadians(&epsilon);
    s.m_dMeanObliquity = epsilon;
    *eps = epsilon;
}
