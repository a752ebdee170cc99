#include <benchmark/benchmark.h>

#include "ephemeris/Ephemeris.h"

namespace {

// The orientation of the Earth for one instant, as the monthly step starts.
void StartInstant(double jd)
{
    double eps, dpsi, deps;
    GetTimeFactors(jd);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
}

// One 3-hour step of a monthly ephemeris file: every call, in the order the
// file writer makes them; r receives the 18 results.
void MonthlyStep(double jd, double* r)
{
    GetTimeFactors(jd);
    GetObliquityEcliptic(&r[0]);
    GetNutation(&r[1], &r[2]);
    GetSiderialTime(&r[3]);
    GetMoon(&r[4], &r[5], &r[6], &r[7], &r[8]);
    GetSun(&r[9], &r[10], &r[11], &r[12], &r[13], &r[14]);
    GetLibration(&r[15], &r[16], &r[17]);
}

} // namespace

static void BM_MonthlyFileStep(benchmark::State& state)
{
    double jd = 2460000.5;
    double r[18];
    for (auto _ : state) {
        MonthlyStep(jd, r);
        benchmark::DoNotOptimize(r);
        jd += 0.125;
    }
}
BENCHMARK(BM_MonthlyFileStep)->Unit(benchmark::kMicrosecond);

// The three lunar-solar calls alone, at one instant.
static void BM_Moon(benchmark::State& state)
{
    StartInstant(2460000.5);
    double ra, dec, lambda, beta, parallax;
    for (auto _ : state) {
        GetMoon(&ra, &dec, &lambda, &beta, &parallax);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(BM_Moon)->Unit(benchmark::kMicrosecond);

static void BM_Sun(benchmark::State& state)
{
    StartInstant(2460000.5);
    double ra, dec, lambda, beta, theta, r;
    for (auto _ : state) {
        GetSun(&ra, &dec, &lambda, &beta, &theta, &r);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(BM_Sun)->Unit(benchmark::kMicrosecond);

static void BM_Libration(benchmark::State& state)
{
    StartInstant(2460000.5);
    double ra, dec, lambda, beta, parallax, l, b, p;
    GetMoon(&ra, &dec, &lambda, &beta, &parallax);
    for (auto _ : state) {
        GetLibration(&l, &b, &p);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Libration)->Unit(benchmark::kMicrosecond);

// A whole month of steps (8 a day, from the last day before the month to the
// second day of the next), as one monthly file needs.
static void BM_MonthlyFile(benchmark::State& state)
{
    double r[18];
    for (auto _ : state) {
        for (int step = 0; step < 8 * 33 + 1; ++step) {
            MonthlyStep(2460000.5 + step * 0.125, r);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_MonthlyFile)->Unit(benchmark::kMillisecond);
