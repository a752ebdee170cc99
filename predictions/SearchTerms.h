#pragma once

// Small terms the prediction engine's files share.

#include <cmath>

// Radians of hour angle per second of time: what Delta T (seconds) takes
// off the hour angles of the search.
inline constexpr double kEarthRotationPerSecond = 0.000072921;
// sin of the solar parallax, 8.794148 arc seconds: a body's horizontal
// parallax at 1 AU.
inline constexpr double kSinSolarParallax = 4.2635233e-5;

// How far from the Moon's mean path (radians of ecliptic latitude) an
// object can still be occulted: the margin of the path and declination tests.
inline constexpr double kLunarPathMargin = 0.0282743;

// A sine or cosine pushed back into [-1, 1] before asin or acos.
inline double Clamp1(double value) { return std::fmax(-1.0, std::fmin(1.0, value)); }

// A double into an int without overflow: whole part toward zero.
inline int Whole(double value) { return static_cast<int>(std::fmax(-2.0e9, std::fmin(2.0e9, value))); }
