/*
 * Checks the lookups by index: planets 0 to 7 and satellites 0 to 10 give fixed names, their
 * planets and their magnitudes. Indexes outside those ranges give empty names and a magnitude of
 * 20.0, and every satellite tried reports a right ascension and declination of 0.0.
 */
#include <gtest/gtest.h>

#include "ephemeris/Ephemeris.h"

namespace {

TEST(PlanetNames, PlanetsByNumber)
{
    const char* names[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int planet = 0; planet < 8; ++planet)
        EXPECT_EQ(GetPlanetName(planet), CString(names[planet]));
    // Both neighbours of the valid range, 8 and -1, give an empty name.
    EXPECT_TRUE(GetPlanetName(8).IsEmpty());
    EXPECT_TRUE(GetPlanetName(-1).IsEmpty());
}

TEST(PlanetNames, SatellitesTheirPlanetsAndMagnitudes)
{
    struct Row {
        const char* name;
        const char* planet;
        double magnitude;
    } rows[] = {{"Phobos", "Mars", 11.4},      {"Io", "Jupiter", 5.0},       {"Europa", "Jupiter", 5.3},
                {"Ganymedes", "Jupiter", 4.6}, {"Callisto", "Jupiter", 5.8}, {"Enceladus", "Saturn", 11.8},
                {"Tethys", "Saturn", 10.2},    {"Dione", "Saturn", 10.4},    {"Rhea", "Saturn", 9.7},
                {"Titan", "Saturn", 8.3},      {"Japetus", "Saturn", 11.0}};
    for (int satellite = 0; satellite < 11; ++satellite) {
        EXPECT_EQ(GetSatelliteName(satellite), CString(rows[satellite].name));
        EXPECT_EQ(GetPlanetofSatelliteName(satellite), CString(rows[satellite].planet));
        EXPECT_EQ(GetSatelliteMagnitude(satellite), rows[satellite].magnitude);
    }
    // One past the end, a negative index and a far index all take the out-of-range path.
    for (int satellite : {11, -1, 1000}) {
        EXPECT_TRUE(GetSatelliteName(satellite).IsEmpty());
        EXPECT_TRUE(GetPlanetofSatelliteName(satellite).IsEmpty());
        EXPECT_EQ(GetSatelliteMagnitude(satellite), 20.0);
    }
}

TEST(PlanetNames, SatellitesHaveNoPositions)
{
    for (int satellite : {-1, 0, 3, 10, 11}) {
        EXPECT_EQ(GetSatelliteRightAscension(satellite), 0.0);
        EXPECT_EQ(GetSatelliteDeclination(satellite), 0.0);
    }
}

} // namespace
