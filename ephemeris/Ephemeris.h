#pragma once

// Ephemeris: the Sun, the Moon, the planets, nutation, obliquity, sidereal time
// and the lunar libration, one instant at a time.
//
// Conventions of every export:
// - Angles are radians, distances astronomical units (AU), instants Julian
//   dates in days.
// - The Julian date given to GetTimeFactors (directly or through
//   GetTimeFactorsAndEarth / GetPositionAllPlanets) is used unchanged as
//   dynamical time (TT) by every theory and as Universal Time by
//   GetSiderialTime; no Delta T is applied.
// - "Of date" means referred to the mean or true equator / ecliptic and
//   equinox of the stored instant, as each function says.
// - The library holds one module state and is not reentrant. An instant
//   starts with GetTimeFactors; every later call reads the state as it
//   stands, so calls out of the documented order silently mix instants.
// - Pointer arguments are outputs (in-out for CorrectForFK5) and must be valid.
// - No export reports failure: numbers outside a table give 0.0, 20.0 (a
//   satellite's magnitude) or an empty text.
//
// Planet numbers: 0 Mercury, 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn, 5 Uranus,
// 6 Neptune, 7 Pluto. Satellite numbers: 0 Phobos, 1 Io, 2 Europa,
// 3 Ganymedes, 4 Callisto, 5 Enceladus, 6 Tethys, 7 Dione, 8 Rhea, 9 Titan,
// 10 Japetus.

#include "platform/core/CString.h"

#define EPHEMERIS_API extern "C" __attribute__((visibility("default")))

// ---- Time, orientation of the Earth -----------------------------------------

// Stores jd (TT, days) and its powers: T = Julian centuries and tau = Julian
// millennia from J2000.0 (2451545.0), T^1..T^4, T/10, T^2/10, tau^1..tau^5.
// Computes nothing else.
EPHEMERIS_API void GetTimeFactors(double jd);

// Mean obliquity of the ecliptic of date (IAU 1980), radians, for the stored
// instant (TT). Also kept in the state.
EPHEMERIS_API void GetObliquityEcliptic(double* eps);

// Nutation in longitude (*dpsi) and in obliquity (*deps), IAU 1980, radians,
// for the stored instant (TT). Also kept in the state.
EPHEMERIS_API void GetNutation(double* dpsi, double* deps);

// Apparent Greenwich sidereal time (IAU 1982 mean sidereal time plus the
// equation of the equinoxes), radians in [0, 2 pi), with the stored Julian
// date taken as UT. Uses the obliquity and nutation last stored.
EPHEMERIS_API void GetSiderialTime(double* theta);

// The Earth's heliocentric ecliptic longitude and latitude of date (FK5,
// radians), its distance from the Sun (AU), the eccentricity and perihelion
// of its orbit and the Sun's geometric longitude, for the stored instant (TT).
// Results stay in the state; GetPositionPlanet reads them.
EPHEMERIS_API void GetEarth();

// Converts in place a heliocentric ecliptic longitude *L and latitude *B of
// date (radians) from the dynamical frame of VSOP87 to FK5, for the stored
// instant (TT). *L comes back in [0, 2 pi).
EPHEMERIS_API void CorrectForFK5(double* L, double* B);

// GetTimeFactors(jd), then the mean obliquity, the nutation and GetEarth, all
// into the state: everything GetPositionPlanet needs for jd (TT, days).
EPHEMERIS_API void GetTimeFactorsAndEarth(double jd);

// ---- Planets -----------------------------------------------------------------

// Apparent geocentric place of planet 0..7 for the instant of the last
// GetTimeFactorsAndEarth (jd is not read; pass the same value): right
// ascension and declination of the true equator and equinox of date
// (radians), distance from the Earth's centre (AU, geometric, at the
// light-time-corrected instant) and visual magnitude, kept for the accessors.
// Another planet number stores nothing.
EPHEMERIS_API void GetPositionPlanet(int planet, double jd);

// GetTimeFactorsAndEarth(jd) (TT, days), then GetPositionPlanet for planets 0..7.
EPHEMERIS_API void GetPositionAllPlanets(double jd);

// Results of the last GetPositionPlanet of that planet (0.0 before the first,
// 0.0 for a number outside 0..7): apparent right ascension and declination of
// date (radians), geocentric distance (AU), visual magnitude.
EPHEMERIS_API double GetPlanetRightAscension(int planet);
EPHEMERIS_API double GetPlanetDeclination(int planet);
EPHEMERIS_API double GetPlanetToEarthDistance(int planet);
EPHEMERIS_API double GetPlanetMagnitude(int planet);

// ---- Names and satellites ------------------------------------------------------

// The names are exported as the class library's string by value, as callers
// of the library expect them: clang's warning about a C++ return type under C
// linkage says nothing here.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
// "Mercury" .. "Pluto"; an empty text for a number outside 0..7.
EPHEMERIS_API CString GetPlanetName(int planet);
// "Phobos" .. "Japetus"; an empty text for a number outside 0..10.
EPHEMERIS_API CString GetSatelliteName(int satellite);
// The name of the satellite's planet; an empty text outside 0..10.
EPHEMERIS_API CString GetPlanetofSatelliteName(int satellite);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
// A fixed visual magnitude; 20.0 outside 0..10.
EPHEMERIS_API double GetSatelliteMagnitude(int satellite);
// Satellites have no positions: always 0.0 (radians).
EPHEMERIS_API double GetSatelliteRightAscension(int satellite);
EPHEMERIS_API double GetSatelliteDeclination(int satellite);

// ---- Moon, libration, Sun ------------------------------------------------------

// The Moon's apparent geocentric place for the stored instant (TT), after
// GetTimeFactors, GetObliquityEcliptic and GetNutation of that instant: right
// ascension (0..2 pi) and declination of the true equator of date, ecliptic
// longitude (-pi..pi) and latitude of date (true equinox), and the equatorial
// horizontal parallax, all radians. Longitude and latitude stay in the state
// for GetLibration.
EPHEMERIS_API void GetMoon(double* ra, double* dec, double* lambda, double* beta, double* parallax);

// The Moon's total (optical and physical) libration in longitude and latitude
// and the position angle of its axis, radians, geocentric, for the stored
// instant (TT), from the Moon of the last GetMoon.
EPHEMERIS_API void GetLibration(double* libLongitude, double* libLatitude, double* rotationAngle);

// The Sun's apparent geocentric place for the stored instant (TT), after
// GetTimeFactors, GetObliquityEcliptic and GetNutation of that instant: right
// ascension and declination of the true equator of date, ecliptic longitude
// and latitude of date (true equinox), its geometric longitude theta (mean
// equinox of date, without aberration and nutation), radians; its distance
// r from the Earth's centre, AU.
EPHEMERIS_API void GetSun(double* ra, double* dec, double* lambda, double* beta, double* theta, double* r);
