#pragma once

// The library's one module state, through which the exports hand results to
// each other. Zero when the library is loaded, never reset, not reentrant.
// Internal to the library (hidden visibility).

constexpr int g_nPlanetCount = 8;     // 0 Mercury .. 7 Pluto
constexpr int g_nSatelliteCount = 11; // 0 Phobos .. 10 Japetus
constexpr int g_nSeriesPowers = 6;    // tau^0 .. tau^5

struct EphemerisState {
    // Time factors (GetTimeFactors). The Julian date is TT for the theories
    // and UT for the sidereal time.
    double m_dJulianDate;
    double m_dT; // Julian centuries from J2000.0
    double m_dT2;
    double m_dT3;
    double m_dT4;
    double m_dTOver10;
    double m_dT2Over10;
    double m_dTau; // Julian millennia from J2000.0
    double m_dTau2;
    double m_dTau3;
    double m_dTau4;
    double m_dTau5;

    // Orientation of the Earth (GetObliquityEcliptic, GetNutation), radians.
    double m_dMeanObliquity;
    double m_dNutationLongitude;
    double m_dNutationObliquity;

    // The Earth, heliocentric, ecliptic of date, FK5 (GetEarth).
    double m_dEarthLongitude; // radians, [0, 2 pi)
    double m_dEarthLatitude;  // radians
    double m_dEarthRadius;    // AU
    double m_dCosEarthLongitude;
    double m_dSinEarthLongitude;
    double m_dCosEarthLatitude;
    double m_dSinEarthLatitude;
    double m_dEarthEccentricity;
    double m_dEarthPerihelion;        // radians
    double m_dSunGeometricLongitude;  // radians, Earth longitude + pi

    // The Moon's last apparent ecliptic place (GetMoon), read by GetLibration.
    double m_dMoonLongitude;
    double m_dMoonLatitude;

    // Per planet (GetPositionPlanet), indexed by planet number.
    double m_dPlanetRightAscension[g_nPlanetCount]; // radians, true equator of date
    double m_dPlanetDeclination[g_nPlanetCount];    // radians
    double m_dPlanetDistance[g_nPlanetCount];       // AU from the Earth
    double m_dPlanetMagnitude[g_nPlanetCount];

    // Saturn's ring of the last Saturn position: tilt B (radians), delta U (degrees).
    double m_dSaturnRingTilt;
    double m_dSaturnRingDeltaU;

    // Partial sums of one planetary series evaluation, one per power of tau.
    double m_dSeriesSum[g_nSeriesPowers];
};

// Zero-initialised at load (static storage).
extern EphemerisState theEphemerisState;
