#pragma once

// The numbers and fixed texts every module of Qel, Ephemeris and Astrolex
// shares. Numbers are constant-initialised, so they are ready before any
// file-scope object of any module is built.


constexpr double g_dPi = 3.14159265359;
constexpr double g_dEarthRadius = 6378140.0;
constexpr double g_dMoonEarthRatio = 0.2725076;
constexpr double g_dSiderealMonth = 27.32166155;

constexpr double g_dTwoPi = 2.0 * g_dPi;
constexpr double g_dDegToRad = g_dPi / 180.0;
constexpr double g_dMoonRadius = g_dEarthRadius * g_dMoonEarthRatio;
constexpr double g_dEarthCircumference = 2.0 * g_dPi * g_dEarthRadius / 1000.0;
constexpr double g_dMoonMeanMotion = g_dTwoPi / g_dSiderealMonth;
constexpr double g_dDaysPerCentury = 100.0 * 365.25;
constexpr double g_dStepDays = 1.0 / 8.0;
constexpr double g_dStepHours = 24.0 / 8.0;

// TODO(foundation): the texts (blank texts, labels, countries, messages,
// report texts) follow, as constant data.
