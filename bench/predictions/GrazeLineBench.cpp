// One graze limit line of 200 points, at a Dutch station on the RD km grid
// and at a station elsewhere on the arc-minute grid: the limit search and
// the line of a star whose limit passes through the station.
//
//   build-rel/bin/bench_prediction_engine --benchmark_filter=GrazeLine

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/predictions/GrazingStar.h"

namespace {

// Appends a fixed date range and the month-file folder to the station arguments, builds a run, and
// places a grazing star with a limit passing through the station. It then times repeated limit
// searches and line computations; a parse, month-file or search failure skips the benchmark.
void RunLine(benchmark::State& state, std::vector<std::string> args)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qel_bench_ephemeris";
    // The caller's arguments come first, and the folder path is given with a trailing slash.
    args.insert(args.end(), {"--from", "2024-03-01", "--to", "2024-03-20", "--ephemeris-dir", folder.string() + "/"});
    PredictionRunOptions options;
    std::string error;
    if (!ParsePredictionRunOptions(args, &options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CPredictionRun run(options);
    run.Configure();
    if (!run.MakeMonthFiles(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Set before the star is placed, so that both the placement and the timed line computations
    // use 200 points.
    run.m_set.m_nGrazePointCount = 200;
    CGrazingStar star(run);
    star.PlaceGrazingStar();
    CPredictions& set = run.m_set;
    // Counters are cleared after the star is placed, so they count only the work done in the timed
    // loop.
    set.m_counters = CPredictions::CSearchCounters();
    int points = 0;
    for (auto _ : state) {
        if (!set.FindGrazeLimit()) {
            state.SkipWithError("no limit found");
            return;
        }
        // These flags are set again on every pass, before each ComputeGrazeLine call.
        set.m_bGrazeLineFound = 1;
        set.m_bSecondEvent = 0;
        set.m_bKeep = 1;
        CPrediction prediction;
        set.ComputeGrazeLine(&prediction);
        points += prediction.m_grazePoints.GetCount();
    }
    const CPredictions::CSearchCounters& c = set.m_counters;
    // Zero when no points were produced, which avoids dividing by zero.
    const double perPoint = points > 0 ? 1.0 / points : 0.0;
    // kIsRate with kInvert turns the point count into the time taken per point.
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["found"] = static_cast<double>(c.m_nGrazePointsSolved) * perPoint;
    state.counters["newton_passes_per_point"] = static_cast<double>(c.m_nGrazeNewtonPasses) * perPoint;
    state.counters["rd_corrections_per_point"] = static_cast<double>(c.m_nGrazeGridCorrections) * perPoint;
}

void BM_GrazeLineDutch(benchmark::State& state)
{
    RunLine(state, {"--lat", "52.09", "--lon", "5.11", "--netherlands", "--graze-unit", "km", "--graze-interval", "1",
                    "--graze-distance", "100"});
}
BENCHMARK(BM_GrazeLineDutch)->Unit(benchmark::kMillisecond);

void BM_GrazeLineArcMinutes(benchmark::State& state)
{
    RunLine(state, {"--lat", "20", "--lon", "60", "--graze-unit", "arcmin", "--graze-interval", "1",
                    "--graze-distance", "100"});
}
BENCHMARK(BM_GrazeLineArcMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
