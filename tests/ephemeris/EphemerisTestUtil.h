#pragma once

#include "shared/SharedConstants.h"

// Unit helpers for the reference values, with the library's own pi.
constexpr double kRadToDeg = 180.0 / g_dPi;
constexpr double kRadToArcsec = 3600.0 * 180.0 / g_dPi;

inline double Degrees(double radians) { return radians * kRadToDeg; }
inline double Arcseconds(double radians) { return radians * kRadToArcsec; }
inline double FromDms(double sign, double d, double m, double s) { return sign * (d + m / 60.0 + s / 3600.0); }

// Angle difference a - b in arcseconds, wrapped into (-648000, 648000].
double ArcsecondDifference(double a, double b);
