#pragma once

// Layout of the Moon's generated coefficient tables (MoonTables.h, written by
// tools/elp2000 at build time).
//
// A run holds the terms of one group for one coordinate: each term has one
// multiplier per argument of the group, a phase (radians) for the planetary
// groups, and integer amplitudes in 0.0001 arc second (longitude, latitude)
// or 0.0001 km (distance). Longitude and latitude terms are sines, distance
// terms cosines.

// Slots of the argument vector, in radians (see GetMoon).
enum MoonArgument {
    kMoonDStar, kMoonLpStar, kMoonLStar, kMoonFStar, // Delaunay arguments with their T^2..T^4 parts
    kMoonW1,                                         // the Moon's mean longitude, linear part
    kMoonD, kMoonLp, kMoonL, kMoonF,                 // Delaunay arguments, linear parts
    kMoonMe, kMoonV, kMoonE, kMoonMa, kMoonJ, kMoonS, kMoonU, kMoonN, // planets' mean longitudes
    kMoonArgumentCount
};

// Amplitude forms: A; A + B T/10; A + B T/10 + C T^2/10; B T/10.
enum MoonAmplitudeForm { kMoonFormA = 1, kMoonFormAB = 2, kMoonFormABC = 3, kMoonFormB = 4 };

struct MoonRun {
    int m_nGroup;
    int m_nArguments;        // multipliers per term
    const int* m_pArguments; // MoonArgument slot of each multiplier
    int m_nForm;             // MoonAmplitudeForm: 1, 2 or 3 amplitudes per term
    int m_nTerms;
    const int* m_pMultipliers;
    const double* m_pPhases; // nullptr: no phase
    const int* m_pAmplitudes;
};

// The Moon's geocentric place on the dynamical ecliptic and mean equinox of
// date (degrees, longitude not reduced), its distance (km) and equatorial
// horizontal parallax (radians), for the stored instant (TT), before the FK5
// correction and nutation: the theory's own geometric place.
void GetMoonEclipticOfDate(double* longitude, double* latitude, double* distance, double* parallax);
