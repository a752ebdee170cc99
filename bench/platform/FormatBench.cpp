// CString::Format on a catalogue list line; the catalogue list formats
// 30,000+ such lines at once.

#include <benchmark/benchmark.h>

#include "platform/core/CString.h"

static void FormatCatalogueLine(benchmark::State& state)
{
    // The name holds a byte above 127, so the formatted text is not pure ASCII.
    const CString name("Aldebaran \xB0 87 Tau");
    int xz = 6609;
    for (auto _ : state) {
        CString line;
        line.Format("%6d %-25s %5.2f %02d %02d %04.1f", xz, name, 0.85, 4, 35, 55.0);
        benchmark::DoNotOptimize(line);
        // Keeps xz within 1..54094 and changes it every pass; for example 54094 wraps to 1.
        xz = xz % 54094 + 1;
    }
}
BENCHMARK(FormatCatalogueLine);

static void FormatThirtyThousandLines(benchmark::State& state)
{
    const CString name("ZC 692");
    for (auto _ : state) {
        for (int xz = 1; xz <= 30000; ++xz) {
            CString line;
            // Every field depends on xz, so each line differs: xz = 1234 gives 1.234, 10, 34 and
            // 3.4.
            line.Format("%6d %-25s %5.2f %02d %02d %04.1f", xz, name, xz * 0.001, xz % 24, xz % 60, (xz % 600) / 10.0);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(FormatThirtyThousandLines)->Unit(benchmark::kMillisecond);

static void FormatReals(benchmark::State& state)
{
    double value = 0.125;
    for (auto _ : state) {
        CString text;
        // value grows by 0.001 each pass, so the digits change between iterations.
        text.Format("%+1.2f %.6g %e", value, value, value);
        benchmark::DoNotOptimize(text);
        value += 0.001;
    }
}
BENCHMARK(FormatReals);
