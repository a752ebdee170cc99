/*
 * Checks that the common library exports exactly the expected function names. The test runs nm -D
 * --defined-only on COMMON_LIBRARY_FILE through popen, splits each output line into address, type
 * and name, and keeps the names of type T. Comparing whole sets makes both an extra export and a
 * missing one fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The names Qel and Ephemeris resolve; the library exports these and nothing
// else of its own.
const std::set<std::string> ExpectedNames = {
    "AddBackslash",           "ConvertDMYToDate",        "ConvertDateToJulianDate",
    "ConvertDegreesToDMS",    "ConvertDegreesToDMSD",    "ConvertDegreesToHMS",
    "ConvertDegreesToRadians", "ConvertHMSToTime",       "ConvertJulianDateToDate",
    "ConvertRadiansToDegrees", "GetDayName",             "GetDirection",
    "GetFormatedTime",        "GetJulianDateCentury",    "GetJulianDateMillenium",
    "GetJulianDateYear",      "GetLineDistance",         "GetNextMonth",
    "GetNrOfMonths",          "GetPreviousMonth",        "GetRightAscensionDistance",
    "GetSecondsString",       "GetTelescopeLetter",      "Interpolate",
    "LineariseArrayInRadians", "Reduce_0_2PI",           "Reduce_0_3600",
    "Reduce_0_360",           "Reduce_260",              "ReduceAroundZero",
    "RoundVariableD",         "RoundVariableF",
};

TEST(Exports, ExactlyTheCommonFunctions)
{
    const std::string command = std::string("nm -D --defined-only '") + COMMON_LIBRARY_FILE + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::set<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // Lines without three fields fail the extraction and are skipped. Lowercase local symbols
        // and data symbols are ignored.
        if (fields >> address >> type >> name && type == "T")
            names.insert(name);
    }
    // pclose returns nm's exit status, so a failed nm cannot pass as an empty symbol list.
    ASSERT_EQ(pclose(pipe), 0) << command;
    EXPECT_EQ(names, ExpectedNames);
}

}  // namespace
