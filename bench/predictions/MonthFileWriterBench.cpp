/*
 * Times the writing of a whole year of month files with WriteMonthFile into a scratch folder named
 * after the process id. The folder is emptied before each iteration and removed at the end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "predictions/MonthFileWriter.h"
#include "predictions/MonthlyEphemeris.h"

namespace {

// What Computing Ephemeris does for a year: 12 month files, 2,928 steps of
// the library and the atomic write of each file.
void BM_WriteYearOfMonthFiles(benchmark::State& state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qel_writer_bench_" + std::to_string(::getpid()));
    const CString folder((dir.string() + "/").c_str());
    auto table = std::make_unique<CMonthlyEphemeris>();
    // The table keeps a pointer to folder, and folder outlives the table in this function.
    table->m_pEphemerisFolder = &folder;
    for (auto _ : state) {
        // Removing the folder first makes each pass write all twelve files from nothing.
        std::filesystem::remove_all(dir);
        for (int month = 1; month <= 12; ++month) {
            table->m_nMonth = month;
            table->m_nYear = 2024;
            table->m_nEra = 0;
            table->MakeFileName();
            if (WriteMonthFile(*table) != MonthWrite::Written)
                state.SkipWithError("a month was not written");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteYearOfMonthFiles)->Unit(benchmark::kMillisecond);

}  // namespace
