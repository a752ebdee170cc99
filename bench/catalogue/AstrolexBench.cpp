// Catalogue searches as the prediction engine and the dialogs make them.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "catalogue/Astrolex.h"

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265359;
constexpr double kTwoDegrees = 2.0 * 3.14159265359 / 180.0;

std::vector<double> RandomRightAscensions(std::size_t count)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> ra(0.0, kTwoPi);
    std::vector<double> values(count);
    for (double& v : values)
        v = ra(random);
    return values;
}

// Entering the right-ascension order over the whole catalogue.
void BM_GetArrayIndex(benchmark::State& state)
{
    const std::vector<double> values = RandomRightAscensions(4096);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetArrayIndex(values[k], GetStarRightAscension, 0, g_nXZIndexEnd));
        k = (k + 1) % values.size();
    }
}
BENCHMARK(BM_GetArrayIndex);

// One 3-hour step of the engine: enter the order at the window's start and
// read every star of a 2-degree window (place, proper motion, magnitude,
// number), wrapping from the last index to the first.
void BM_WindowWalk2Degrees(benchmark::State& state)
{
    const std::vector<double> values = RandomRightAscensions(4096);
    std::size_t k = 0;
    long stars = 0;
    for (auto _ : state) {
        const double start = values[k];
        double end = start + kTwoDegrees;
        const bool wraps = end >= kTwoPi;
        if (wraps)
            end -= kTwoPi;
        int i = GetArrayIndex(start, GetStarRightAscension, 0, g_nXZIndexEnd) + 1;
        double sum = 0.0;
        for (int taken = 0; taken < g_nXZStarCount; ++taken) {
            if (i > g_nXZStarCount)
                i = 1;
            const double ra = GetStarRightAscension(i);
            const bool inside = wraps ? (ra >= start || ra < end) : (ra >= start && ra < end);
            if (!inside)
                break;
            sum += ra + GetStarDeclination(i) + GetStarRightAscensionProperMotion(i) +
                   GetStarDeclinationProperMotion(i) + GetStarMagnitude(i) + GetXZNumber(i);
            ++stars;
            ++i;
        }
        benchmark::DoNotOptimize(sum);
        k = (k + 1) % values.size();
    }
    state.counters["stars/window"] = benchmark::Counter(static_cast<double>(stars), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowWalk2Degrees);

// The nearest-star constellation of a position, as every prediction asks it.
void BM_GetConstellationNameByPosition(benchmark::State& state)
{
    const std::vector<double> values = RandomRightAscensions(4096);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetConstellationName(0, values[k], 0.1));
        k = (k + 1) % values.size();
    }
}
BENCHMARK(BM_GetConstellationNameByPosition);

// The linear scan behind every lookup by XZ number (once per user action).
void BM_GetXZIndexLinearScan(benchmark::State& state)
{
    int number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetXZIndex(number));
        number = number % g_nXZNumberMax + 7919 % g_nXZNumberMax;
        if (number > g_nXZNumberMax)
            number -= g_nXZNumberMax;
    }
}
BENCHMARK(BM_GetXZIndexLinearScan);

// The rows of one half of the star catalogue list: one description line a
// star, as the list asks for them.
void BM_StarStringsFirstHalf(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 1; i <= g_nXZLastIndexBefore13h; ++i)
            benchmark::DoNotOptimize(GetStarString(i));
    state.SetItemsProcessed(state.iterations() * g_nXZLastIndexBefore13h);
}
BENCHMARK(BM_StarStringsFirstHalf)->Unit(benchmark::kMillisecond);

void BM_StarStringsSecondHalf(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = g_nXZFirstIndexFrom13h; i <= g_nXZStarCount; ++i)
            benchmark::DoNotOptimize(GetStarString(i));
    state.SetItemsProcessed(state.iterations() * (g_nXZStarCount - g_nXZFirstIndexFrom13h + 1));
}
BENCHMARK(BM_StarStringsSecondHalf)->Unit(benchmark::kMillisecond);

// The walk over every slot's name entry that the Find Star dialog makes when
// the name search's answer is not a whole designation.
void BM_StarNameWalk(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 1; i <= g_nXZStarCount; ++i)
            benchmark::DoNotOptimize(GetStarNameFromIndex(i));
    state.SetItemsProcessed(state.iterations() * g_nXZStarCount);
}
BENCHMARK(BM_StarNameWalk)->Unit(benchmark::kMillisecond);

}  // namespace
