#pragma once

// Shared set-up of the prediction engine tests: a run outside the program
// (the driver's set-up) on month files kept in one folder of the build, so
// that the test processes write each month once.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/predictions/PredictionRun.h"
#include "common/Common.h"

namespace engine_test {

inline std::string EphemerisDir() { return QEL_TEST_EPHEMERIS_DIR; }

inline std::string DeltaTFile() { return std::string(QEL_BIN_DIR) + "/DeltaTime.dat"; }

// A run from the driver's command line, month files made and the shipped
// Delta T table read; the caller adjusts the set and calls Run.
inline std::unique_ptr<CPredictionRun> MakeRunFromArgs(const std::vector<std::string>& args)
{
    PredictionRunOptions options;
    std::string error;
    if (!ParsePredictionRunOptions(args, &options, &error))
        throw std::runtime_error(error);
    auto run = std::make_unique<CPredictionRun>(options);
    run->Configure();
    if (!run->MakeMonthFiles(&error))
        throw std::runtime_error(error);
    run->ReadDeltaTTable(DeltaTFile());
    return run;
}

// A run at a station (degrees, east positive) over a UTC period.
inline std::unique_ptr<CPredictionRun> MakeRun(double latitude, double longitude, const char* from, const char* to,
                                               std::initializer_list<const char*> extra = {})
{
    std::vector<std::string> args = {"--lat", std::to_string(latitude), "--lon", std::to_string(longitude),
                                     "--from", from, "--to", to, "--ephemeris-dir", EphemerisDir()};
    args.insert(args.end(), extra.begin(), extra.end());
    return MakeRunFromArgs(args);
}

inline double JulianDate(int year, int month, int day, int hour = 0, int minute = 0, int era = 0)
{
    double jd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, hour, minute, 0.0, &jd);
    return jd;
}

}  // namespace engine_test
