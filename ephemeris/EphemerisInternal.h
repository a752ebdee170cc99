#pragma once

// Functions shared between the library's own files; hidden from the export
// table. Tests reach them through the static EphemerisInternal archive.

// ---- VSOP87D series (Vsop87Series.cpp) ----
// Each takes tau (Julian millennia of TT from J2000.0) and returns the
// heliocentric L or B of the dynamical ecliptic and equinox of date
// (radians, L not reduced) or R (AU).
void ClearSeriesSums();
double GetMercuryLongitude(double tau);
double GetMercuryLatitude(double tau);
double GetMercuryRadius(double tau);
double GetVenusLongitude(double tau);
double GetVenusLatitude(double tau);
double GetVenusRadius(double tau);
double GetEarthLongitude(double tau);
double GetEarthLatitude(double tau);
double GetEarthRadius(double tau);
double GetMarsLongitude(double tau);
double GetMarsLatitude(double tau);
double GetMarsRadius(double tau);
double GetJupiterLongitude(double tau);
double GetJupiterLatitude(double tau);
double GetJupiterRadius(double tau);
double GetSaturnLongitude(double tau);
double GetSaturnLatitude(double tau);
double GetSaturnRadius(double tau);
double GetUranusLongitude(double tau);
double GetUranusLatitude(double tau);
double GetUranusRadius(double tau);
double GetNeptuneLongitude(double tau);
double GetNeptuneLatitude(double tau);
double GetNeptuneRadius(double tau);

// Planet 0..6 (Mercury .. Neptune); any other number gives 0.0 and evaluates nothing.
double GetHeliocentricLongitude(int planet, double tau);
double GetHeliocentricLatitude(int planet, double tau);
double GetHeliocentricRadius(int planet, double tau);

// ---- Pluto (Pluto.cpp) ----
// Heliocentric ecliptic longitude and latitude (radians) and radius (AU) at
// t Julian millennia (TT) from J2000.0; valid 1885-2099.
// *L and *B are referred to the ecliptic and equinox of J2000.0.
void GetPositionPluto(double t, double* L, double* B, double* R);

// ---- Planet positions (Planets.cpp) ----
void StorePlanetPosition(int planet, double rightAscension, double declination, double distance);

// Working values of the last GetPositionPlanet, read by the Saturn ring step.
struct PlanetWorkingValues {
    double m_dL; // heliocentric longitude after the FK5 step, radians
    double m_dB; // heliocentric latitude after the FK5 step, radians
    double m_dR; // heliocentric distance, AU
    double m_dX; // geocentric ecliptic rectangular coordinates of date, AU
    double m_dY;
    double m_dZ;
    double m_dDelta;     // distance from the Earth, AU
    double m_dLightTime; // Julian millennia
    int m_nLightTimePasses;
};
extern PlanetWorkingValues thePlanetWork;

// ---- Magnitudes (PlanetMagnitudes.cpp) ----
// r: heliocentric distance of the planet, R: of the Earth, Delta: planet to
// Earth, all AU.
void ComputePlanetMagnitude(int planet, double r, double R, double Delta);
void ComputeSaturnRing();

// Ecliptic longitude *L and latitude *B (radians) of the ecliptic and equinox
// of J2000.0 to those of date, T Julian centuries (TT) from J2000.0.
void PrecessEclipticFromJ2000(double T, double* L, double* B);
