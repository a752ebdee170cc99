/*
 * Holds the module state and starts an instant: GetTimeFactors stores the Julian date and its
 * powers, and GetTimeFactorsAndEarth then fills in obliquity, nutation and the Earth.
 */
#include "ephemeris/EphemerisState.h"

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"

EphemerisState theEphemerisState;

void GetTimeFactors(double jd)
{
    EphemerisState& s = theEphemerisState;
    s.m_dJulianDate = jd;
    s.m_dT = GetJulianDateCentury(jd);
    s.m_dT2 = s.m_dT * s.m_dT;
    s.m_dT3 = s.m_dT2 * s.m_dT;
    s.m_dT4 = s.m_dT3 * s.m_dT;
    s.m_dTOver10 = s.m_dT / 10.0;
    s.m_dT2Over10 = s.m_dT2 / 10.0;
    s.m_dTau = GetJulianDateMillenium(jd);
    s.m_dTau2 = s.m_dTau * s.m_dTau;
    s.m_dTau3 = s.m_dTau2 * s.m_dTau;
    s.m_dTau4 = s.m_dTau3 * s.m_dTau;
    s.m_dTau5 = s.m_dTau4 * s.m_dTau;
}

void GetTimeFactorsAndEarth(double jd)
{
    EphemerisState& s = theEphemerisState;
    // Time factors go first, because the obliquity, nutation and Earth steps all read T or tau.
    GetTimeFactors(jd);
    GetObliquityEcliptic(&s.m_dMeanObliquity);
    GetNutation(&s.m_dNutationLongitude, &s.m_dNutationObliquity);
    GetEarth();
}
