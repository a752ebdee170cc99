/*
 * Gives the straight search its Moon from the Swiss Ephemeris and its sidereal time from an ERFA
 * daily frame; each instance sets the ephemeris path on construction.
 */
#include "tools/occultation_reference/SwissMoonSource.h"

#include <erfa.h>
#include <swephexp.h>

#include <stdexcept>
#include <string>

namespace {

constexpr double kAstronomicalUnitKm = 149597870.700;
char kEphemerisPath[] = "/usr/share/libswe/ephe";

}  // namespace

CSwissMoonSource::CSwissMoonSource() { swe_set_ephe_path(kEphemerisPath); }

CSwissMoonSource::~CSwissMoonSource() = default;

void CSwissMoonSource::MoonAt(double jdTT, double position[3])
{
    double xx[6] = {};
    char error[256] = {};
    const int flags = SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_XYZ;
    const int result = swe_calc(jdTT, SE_MOON, flags, xx, error);
    // Fails when swe_calc reports an error or when its returned flags lack SEFLG_SWIEPH, so a
    // place not taken from the Swiss data files is never used.
    if (result < 0 || !(result & SEFLG_SWIEPH))
        throw std::runtime_error(std::string("swe_calc: ") + error);
    // swe_calc returns the position in AU; scaled to km.
    for (int c = 0; c < 3; ++c)
        position[c] = xx[c] * kAstronomicalUnitKm;
}

double CSwissMoonSource::SiderealTime(double jdUT)
{
    // TT for the precession-nutation part: 69 s later is close enough for
    // the equation of the origins.
    return m_frame.SiderealTime(jdUT, jdUT + 69.0 / 86400.0);
}

double CSwissMoonSource::NextPenumbralEclipse(double jdUT)
{
    // Static, so the path is set here too, in case no instance exists.
    swe_set_ephe_path(kEphemerisPath);
    double tret[10] = {};
    char error[256] = {};
    if (swe_lun_eclipse_when(jdUT, SEFLG_SWIEPH, 0, tret, 0, error) < 0)
        throw std::runtime_error(std::string("swe_lun_eclipse_when: ") + error);
    return tret[6];  // beginning of the penumbral phase
}
