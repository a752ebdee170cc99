#pragma once

// How much larger a body near the Earth looks from the station than from the
// Earth's centre: the ratio of its geocentric to its topocentric distance.
// sinParallax: sine of the body's equatorial horizontal parallax; rhoCosPhi,
// rhoSinPhi: the station's geocentric place, in equatorial Earth radii;
// declination: the body's geocentric declination, and hourAngle: its local
// hour angle at the station, both in radians, equator of date. The result
// has no unit. The equatorial form: the ecliptic one is 0/0 near ecliptic
// longitude 90 and 270 degrees.
double TopocentricEnlargement(double sinParallax, double rhoCosPhi, double rhoSinPhi, double declination,
                              double hourAngle);
