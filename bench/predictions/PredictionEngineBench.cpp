// The prediction engine over a station-year, and the straightforward
// per-star search on the same Ephemeris and Astrolex as a measure of its
// speed-up. Month files are made beforehand, untimed.
//
//   build-rel/bin/bench_prediction_engine [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/predictions/PredictionRun.h"
#include "tools/occultation_reference/EphemerisMoonSource.h"
#include "tests/support/LimbFileWriter.h"

namespace {

// The folder name carries no process id. Month files written by one run therefore stay for the
// next, and MakeMonthFiles skips them.
std::string EphemerisDir()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qel_bench_ephemeris";
    return folder.string() + "/";
}

std::unique_ptr<CPredictionRun> MakeRun(std::vector<std::string> args)
{
    // The station and ephemeris folder go in front of each benchmark's own options. The parser
    // keeps the last value given, so a later repeat of one of them would win.
    const std::vector<std::string> common = {"--lat", "52", "--lon", "5", "--ephemeris-dir", EphemerisDir()};
    args.insert(args.begin(), common.begin(), common.end());
    PredictionRunOptions options;
    std::string error;
    // On a set-up failure the message is printed and nullptr is returned, which the callers turn
    // into a skipped benchmark.
    if (!ParsePredictionRunOptions(args, &options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return nullptr;
    }
    auto run = std::make_unique<CPredictionRun>(options);
    run->Configure();
    if (!run->MakeMonthFiles(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return nullptr;
    }
    return run;
}

void Report(benchmark::State& state, const CPredictionRun& run)
{
    // The counters are read after the timing loop, so they show what the set holds after the last
    // Run.
    const CPredictions::CSearchCounters& c = run.m_set.m_counters;
    state.counters["predictions"] = run.m_set.m_nCount;
    state.counters["steps"] = static_cast<double>(c.m_nSteps);
    state.counters["slots"] = static_cast<double>(c.m_nSlotsVisited);
    state.counters["iterations"] = static_cast<double>(c.m_nIterations);
    state.counters["passes"] = static_cast<double>(c.m_nIterationPasses);
    state.counters["events"] = static_cast<double>(c.m_nEvents);
    state.counters["conjunctions"] = static_cast<double>(c.m_nConjunctions);
    state.counters["evaluated"] = static_cast<double>(c.m_nEventsEvaluated);
    state.counters["duplicates"] = static_cast<double>(c.m_nDuplicates);
    // Evaluations ended by the time, horizon, Sun, eclipse and visibility
    // steps and by grazes only.
    const int steps[] = {4, 6, 7, 11, 16, 18};
    // Each listed step becomes a counter named stop followed by the step number, for example
    // stop16.
    for (int step : steps)
        state.counters["stop" + std::to_string(step)] = static_cast<double>(c.m_anStops[step]);
    state.counters["graze_points_solved"] = static_cast<double>(c.m_nGrazePointsSolved);
    state.counters["graze_points_failed"] = static_cast<double>(c.m_nGrazePointsFailed);
}

void RunYear(benchmark::State& state, std::vector<std::string> args)
{
    // Parsing and month files are done once, outside the timed loop. Each iteration reruns the
    // same configured run.
    auto run = MakeRun(std::move(args));
    if (!run) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state)
        run->Run();
    Report(state, *run);
}

// 2024 at 52 N 5 E: catalogue and planets, grazes on, favour speed, Default
// filter, 20 cm.
void BM_StationYear(benchmark::State& state)
{
    RunYear(state, {"--from", "2024-01-01", "--to", "2025-01-01", "--filter", "default", "--aperture", "20",
                    "--favour", "speed", "--grazes", "on"});
}
BENCHMARK(BM_StationYear)->Unit(benchmark::kMillisecond);

void BM_StationYearCompleteness(benchmark::State& state)
{
    RunYear(state, {"--from", "2024-01-01", "--to", "2025-01-01", "--filter", "default", "--aperture", "20",
                    "--favour", "completeness", "--grazes", "on"});
}
BENCHMARK(BM_StationYearCompleteness)->Unit(benchmark::kMillisecond)->Iterations(1);

// Measured, no bound: limb data on (a synthetic WATTS.DAT of constant
// height), grazes only at 100 km with 200 points, ten years of eclipses.
void BM_StationYearLimbData(benchmark::State& state)
{
    const std::string folder = EphemerisDir() + "limb/";
    std::filesystem::create_directories(folder);
    // The constant-height WATTS.DAT is written only when none is there, so it is kept between
    // runs.
    if (!std::filesystem::exists(folder + "WATTS.DAT"))
        limb_test::WattsFile(folder + "WATTS.DAT").Fill(-90, 90, -80, 80, [](int, int, int) { return 1.0; });
    auto run = MakeRun({"--from", "2024-01-01", "--to", "2025-01-01", "--filter", "default", "--aperture", "20",
                        "--favour", "speed", "--grazes", "on", "--limb", "watts"});
    if (!run) {
        state.SkipWithError("set-up failed");
        return;
    }
    // m_limbFiles reads the folder through a pointer to this string. Setting it here, after
    // Configure filled it with the ephemeris folder, is therefore seen by every Run below.
    run->m_strLimbFolder = folder.c_str();
    for (auto _ : state)
        run->Run();
    Report(state, *run);
}
BENCHMARK(BM_StationYearLimbData)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StationYearGrazesOnly(benchmark::State& state)
{
    // 100 km at an interval of 1 km gives trunc(100 × 2 / 1) = 200 graze points.
    RunYear(state, {"--from", "2024-01-01", "--to", "2025-01-01", "--filter", "default", "--aperture", "20",
                    "--grazes", "on", "--grazes-only", "--graze-distance", "100", "--graze-interval", "1",
                    "--graze-unit", "km"});
}
BENCHMARK(BM_StationYearGrazesOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TenYearsEclipsesOnly(benchmark::State& state)
{
    RunYear(state, {"--from", "2020-01-01", "--to", "2030-01-01", "--filter", "default", "--aperture", "20",
                    "--eclipses-only"});
}
BENCHMARK(BM_TenYearsEclipsesOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

// Like set-up of the engine and the straightforward search: stars only, No
// Filtering, grazes off.
const std::vector<std::string> kLikeSetUp = {"--from",       "2024-01-01", "--to",       "2025-01-01",
                                             "--filter",     "none",       "--grazes",   "off",
                                             "--no-planets", "--delta-t",  "69.2"};

// Delta T is fixed at 69.2 s, the same value the straight search below is given.
void BM_StationYearStarsNoFiltering(benchmark::State& state) { RunYear(state, kLikeSetUp); }
BENCHMARK(BM_StationYearStarsNoFiltering)->Unit(benchmark::kMillisecond);

void BM_StraightSearchYear(benchmark::State& state)
{
    CEphemerisMoonSource source;
    ReferenceStation station;
    // The same 52 and 5 degrees as the engine runs, converted to radians.
    station.m_dLatitude = 52.0 * 3.14159265358979 / 180.0;
    station.m_dLongitude = 5.0 * 3.14159265358979 / 180.0;
    std::vector<ReferenceEvent> events;
    StraightSearchCounters counters;
    for (auto _ : state) {
        // A new search is made each iteration, so its counters start afresh. The events and
        // counters of the last iteration are the ones reported.
        CStraightSearch search(source, station, 69.2);
        events.clear();
        search.Run(2460310.5, 2460676.5, 100.0, &events);
        counters = search.m_counters;
    }
    state.counters["events"] = static_cast<double>(events.size());
    state.counters["passes"] = static_cast<double>(counters.m_nPasses);
    state.counters["stars_tested"] = static_cast<double>(counters.m_nStarsTested);
}
BENCHMARK(BM_StraightSearchYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
