#pragma once

// Layout of the Sun's generated coefficient tables (SunTables.h, written by
// tools/sun_series at build time from the VSOP87D Earth series).
//
// A run holds the terms of one set of arguments and one power of t (Julian
// millennia): per term one multiplier per argument of the run, then the
// amplitudes S, C of the longitude and S, C of the distance (runs 1-27) or
// S, C of the latitude (runs 28-36); integers for t^0 and t^1, doubles for
// t^2 and t^3. Units: 0.0001 arc second and 1e-10 AU.

// Slots of the argument vector (radians).
enum SunArgument { kSunMe, kSunV, kSunE, kSunMa, kSunJ, kSunS, kSunU, kSunN, kSunD, kSunF, kSunL, kSunW1, kSunArgumentCount };

struct SunRun {
    int m_nRun;
    int m_nArguments;
    const int* m_pArguments; // SunArgument slot of each multiplier
    int m_nPower;            // power of t
    int m_nTerms;
    const int* m_pMultipliers;
    const int* m_pIntegerAmplitudes;   // runs of t^0 and t^1
    const double* m_pDoubleAmplitudes; // runs of t^2 and t^3
};

// The Sun's daily motion in longitude (arc seconds per day) at t Julian
// millennia (TT) from J2000.0; its aberration is 0.005775518 R times it.
double GetSunDailyMotion(double t);
