#include <benchmark/benchmark.h>

#include "ephemeris/Ephemeris.h"

// What the prediction engine does while it iterates a planet's event time:
// the Earth and the orientation for the instant, then one planet.
static void BM_TimeFactorsAndEarthPlusPlanet(benchmark::State& state)
{
    const int planet = static_cast<int>(state.range(0));
    double jd = 2460000.5;
    for (auto _ : state) {
        GetTimeFactorsAndEarth(jd);
        GetPositionPlanet(planet, jd);
        benchmark::DoNotOptimize(GetPlanetRightAscension(planet));
        jd += 0.001;
    }
    state.SetLabel(GetPlanetName(planet).c_str());
}
BENCHMARK(BM_TimeFactorsAndEarthPlusPlanet)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

static void BM_TimeFactorsAndEarth(benchmark::State& state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        GetTimeFactorsAndEarth(jd);
        jd += 0.001;
    }
}
BENCHMARK(BM_TimeFactorsAndEarth)->Unit(benchmark::kMicrosecond);

// One 3-hour step of a planet prediction run.
static void BM_PositionAllPlanets(benchmark::State& state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        GetPositionAllPlanets(jd);
        benchmark::DoNotOptimize(GetPlanetRightAscension(7));
        jd += 0.125;
    }
}
BENCHMARK(BM_PositionAllPlanets)->Unit(benchmark::kMicrosecond);
