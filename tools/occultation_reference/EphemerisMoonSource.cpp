/*
 * Adapts the ephemeris library's global calls to CMoonSource: each method sets the library's
 * instant, then obliquity and nutation in that order, and then reads the Moon or the sidereal time
 * for it.
 */
#include "tools/occultation_reference/EphemerisMoonSource.h"

#include <cmath>

#include "ephemeris/Ephemeris.h"

void CEphemerisMoonSource::MoonAt(double jdTT, double position[3])
{
    double eps = 0.0, dpsi = 0.0, deps = 0.0, ra = 0.0, dec = 0.0, lambda = 0.0, beta = 0.0, parallax = 0.0;
    GetTimeFactors(jdTT);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    GetMoon(&ra, &dec, &lambda, &beta, &parallax);
    // Distance in km from the horizontal parallax and a 6378.140 km Earth radius, giving a
    // geocentric equatorial vector with x toward right ascension zero.
    const double distance = 6378.140 / std::sin(parallax);
    position[0] = distance * std::cos(dec) * std::cos(ra);
    position[1] = distance * std::cos(dec) * std::sin(ra);
    position[2] = distance * std::sin(dec);
}

double CEphemerisMoonSource::SiderealTime(double jdUT)
{
    double eps = 0.0, dpsi = 0.0, deps = 0.0, theta = 0.0;
    // Sets the instant from UT here, where MoonAt uses TT.
    GetTimeFactors(jdUT);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    GetSiderialTime(&theta);
    return theta;
}
