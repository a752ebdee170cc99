#include <benchmark/benchmark.h>

#include "common/Common.h"

// The texts of one prediction: date and time from its Julian date, right
// ascension and declination. A prediction run makes thousands of them.
static void BM_PredictionTexts(benchmark::State& state)
{
    double jd = 2460000.25;
    CString date, time, ra, dec;
    for (auto _ : state) {
        int era, year, month, day, hour, minute;
        double seconds;
        ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
        ConvertDMYToDate(day, month, year, era, &date);
        ConvertHMSToTime(hour, minute, seconds, 10.0, &time);
        int d, m;
        double s;
        ConvertDegreesToHMS(123.456789, &d, &m, &s, &ra);
        ConvertDegreesToDMS(-18.3456789, &d, &m, &s, &dec);
        benchmark::DoNotOptimize(dec);
        jd += 0.0137;
    }
}
BENCHMARK(BM_PredictionTexts);

// The five-point interpolation the event iteration calls for every quantity.
static void BM_Interpolate(benchmark::State& state)
{
    double table[10] = {1.0, 1.1, 1.25, 1.4, 1.6, 1.85, 2.1, 2.4, 2.7, 3.05};
    double n = 0.1;
    for (auto _ : state) {
        double value;
        Interpolate(2, n, n * n, n * n * n, n * n * n * n, table, &value);
        benchmark::DoNotOptimize(value);
        n = n > 0.4 ? -0.4 : n + 0.001;
    }
}
BENCHMARK(BM_Interpolate);
