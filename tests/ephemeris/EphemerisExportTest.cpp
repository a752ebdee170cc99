/*
 * Checks that the shared library exports exactly its C entry points and nothing else, by reading
 * the dynamic symbol table with nm. It then calls a few planet functions through the library,
 * first before and then after a computation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "ephemeris/Ephemeris.h"

namespace {

const std::set<std::string> kExports = {
    "GetTimeFactors",          "GetTimeFactorsAndEarth",    "GetNutation",
    "GetObliquityEcliptic",    "GetSiderialTime",           "GetEarth",
    "GetMoon",                 "GetLibration",              "GetSun",
    "GetPositionPlanet",       "GetPositionAllPlanets",     "CorrectForFK5",
    "GetPlanetRightAscension", "GetPlanetDeclination",      "GetPlanetToEarthDistance",
    "GetPlanetMagnitude",      "GetPlanetName",             "GetSatelliteName",
    "GetPlanetofSatelliteName", "GetSatelliteMagnitude",    "GetSatelliteRightAscension",
    "GetSatelliteDeclination",
};

TEST(EphemerisExports, ExactlyTheTwentyTwoNamesAreDefined)
{
    // The set drops duplicates, so a size of 22 also proves that no name was listed twice.
    ASSERT_EQ(kExports.size(), 22u);
    // QEL_BIN_DIR is a string literal, so the path is joined at compile time. The --defined-only
    // option leaves out imported symbols.
    const std::string command = "nm -D --defined-only " QEL_BIN_DIR "/libEphemeris.so";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::set<std::string> defined;
    std::string other;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        if (name.empty()) // undefined-address lines have no value column
            continue;
        // Type T marks a global symbol in the code section. Every other type is collected so that
        // exported data or weak symbols appear in the failure message.
        if (type == "T")
            defined.insert(name);
        else
            other += type + " " + name + "\n";
    }
    // A non-zero status from pclose means nm itself failed, for example when the library file is
    // absent.
    ASSERT_EQ(pclose(pipe), 0) << command;

    // Optional bodies are built only when their macros are defined, so their names are expected
    // only then.
    std::set<std::string> expected = kExports;
#ifndef QEL_EPHEMERIS_HAS_MOON
    expected.erase("GetMoon");
#endif
#ifndef QEL_EPHEMERIS_HAS_SUN
    expected.erase("GetSun");
#endif
#ifndef QEL_EPHEMERIS_HAS_LIBRATION
    expected.erase("GetLibration");
#endif
    EXPECT_EQ(defined, expected);
    EXPECT_EQ(other, "") << "symbols other than code are exported";
}

TEST(EphemerisExports, PlanetResultsAreZeroRightAfterLoading)
{
    // This holds only while no earlier test in the process has computed positions. The next test
    // does compute them.
    EXPECT_EQ(GetPlanetRightAscension(3), 0.0);
    EXPECT_EQ(GetPlanetDeclination(3), 0.0);
    EXPECT_EQ(GetPlanetToEarthDistance(3), 0.0);
    EXPECT_EQ(GetPlanetMagnitude(3), 0.0);
}

TEST(EphemerisExports, CallsThroughTheSharedLibrary)
{
    EXPECT_EQ(GetPlanetName(4), CString("Saturn"));
    GetPositionAllPlanets(2451545.0);
    EXPECT_GT(GetPlanetToEarthDistance(4), 8.0);
    // Index 8 stays zero even after GetPositionAllPlanets has run.
    EXPECT_EQ(GetPlanetToEarthDistance(8), 0.0);
}

} // namespace
