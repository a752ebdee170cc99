/*
 * Maps planet and satellite numbers to names, parent-planet names and magnitudes held in constant
 * tables. Every lookup checks its number's range first; an out-of-range number gives an empty
 * string, or magnitude 20.0 for a satellite. Satellite right ascension and declination are 0.0 for
 * every input.
 */
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "shared/SharedConstants.h"

// Names and fixed magnitudes of the planets and of the satellites that the
// program can describe (satellites have no positions).

namespace {

const char* const kPlanetNames[g_nPlanetCount] = {"Mercury", "Venus",  "Mars",    "Jupiter",
                                                  "Saturn",  "Uranus", "Neptune", "Pluto"};

struct Satellite {
    const char* name;
    const char* planet;
    double magnitude;
};

// Entries are in satellite-number order; the planet field is a name string spelled as in
// kPlanetNames, not a planet number.
const Satellite kSatellites[g_nSatelliteCount] = {
    {"Phobos", "Mars", 11.4},     {"Io", "Jupiter", 5.0},      {"Europa", "Jupiter", 5.3},
    {"Ganymedes", "Jupiter", 4.6}, {"Callisto", "Jupiter", 5.8}, {"Enceladus", "Saturn", 11.8},
    {"Tethys", "Saturn", 10.2},   {"Dione", "Saturn", 10.4},   {"Rhea", "Saturn", 9.7},
    {"Titan", "Saturn", 8.3},     {"Japetus", "Saturn", 11.0},
};

// Used for out-of-range satellite numbers; it is fainter than every entry in the table.
constexpr double kNoSatelliteMagnitude = 20.0;

bool IsSatellite(int satellite) { return satellite >= 0 && satellite < g_nSatelliteCount; }

} // namespace

CString GetPlanetName(int planet)
{
    if (planet < 0 || planet >= g_nPlanetCount)
        return CString(g_strEmpty);
    return CString(kPlanetNames[planet]);
}

CString GetSatelliteName(int satellite)
{
    return IsSatellite(satellite) ? CString(kSatellites[satellite].name) : CString(g_strEmpty);
}

CString GetPlanetofSatelliteName(int satellite)
{
    return IsSatellite(satellite) ? CString(kSatellites[satellite].planet) : CString(g_strEmpty);
}

double GetSatelliteMagnitude(int satellite)
{
    return IsSatellite(satellite) ? kSatellites[satellite].magnitude : kNoSatelliteMagnitude;
}

double GetSatelliteRightAscension(int /*satellite*/) { return 0.0; }

double GetSatelliteDeclination(int /*satellite*/) { return 0.0; }
