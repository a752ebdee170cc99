/*
 * Benchmarks CMonthlyEphemeris::LoadMonth on a month file built in a scratch folder. MonthFile
 * writes the file and points a table at it. BM_LoadMonth times the bare load, and
 * BM_LoadAndListMonth times the same load with a CountingList attached as the table's list sink.
 * The folder is removed when the MonthFile goes out of scope.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "predictions/MonthlyEphemeris.h"

namespace {

// A 31-day month file of plausible angles in a scratch folder.
class MonthFile {
public:
    MonthFile()
    {
        m_dir = std::filesystem::temp_directory_path() / ("qel_month_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_folder = CString((m_dir.string() + "/").c_str());
        std::vector<char> bytes;
        // The file starts with the record count as two bytes in the machine's own byte order. Then
        // come nMaxRecords records, each holding nValues doubles.
        const std::uint16_t n = CMonthlyEphemeris::nMaxRecords;
        bytes.insert(bytes.end(), reinterpret_cast<const char*>(&n), reinterpret_cast<const char*>(&n) + 2);
        for (int k = 0; k < n; ++k) {
            double values[CEphemerisRecord::nValues];
            // The first value steps by 0.125 day from one record to the next. The others rise
            // slowly with k and j.
            values[0] = 2451909.5 + k * 0.125;
            for (int j = 1; j < CEphemerisRecord::nValues; ++j)
                values[j] = 0.001 * k + 0.1 * j;
            bytes.insert(bytes.end(), reinterpret_cast<const char*>(values),
                         reinterpret_cast<const char*>(values) + sizeof values);
        }
        // The name matches month 1 of 2001 in era 0, which is what Select sets before
        // MakeFileName.
        std::ofstream(m_dir / "012001AD.DAT", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~MonthFile() { std::filesystem::remove_all(m_dir); }

    void Select(CMonthlyEphemeris& table) const
    {
        // The table keeps this pointer, so the MonthFile must outlive the table's use.
        table.m_pEphemerisFolder = &m_folder;
        table.m_nMonth = 1;
        table.m_nYear = 2001;
        table.m_nEra = 0;
        table.MakeFileName();
    }

private:
    std::filesystem::path m_dir;
    CString m_folder;
};

class CountingList : public CEphemerisListSink {
public:
    // Returns the count before adding one, so the first line gets 0. The count grows across
    // iterations and is never reset.
    int AddString(const CString&) override { return m_nLines++; }
    void SetCurSel(int) override {}
    int m_nLines = 0;
};

// What the search does once per month: read the 265 records.
void BM_LoadMonth(benchmark::State& state)
{
    MonthFile file;
    auto table = std::make_unique<CMonthlyEphemeris>();
    file.Select(*table);
    for (auto _ : state) {
        table->LoadMonth();
        // Reading a loaded value keeps the load from being optimised away.
        benchmark::DoNotOptimize(table->m_records[264].m_dValues[18]);
    }
}
BENCHMARK(BM_LoadMonth);

// What the month dialog does: read and format the 248 list lines.
void BM_LoadAndListMonth(benchmark::State& state)
{
    MonthFile file;
    auto table = std::make_unique<CMonthlyEphemeris>();
    file.Select(*table);
    CountingList list;
    table->m_pListBox = &list;
    for (auto _ : state) {
        table->LoadMonth();
        benchmark::DoNotOptimize(list.m_nLines);
    }
}
BENCHMARK(BM_LoadAndListMonth);

}  // namespace
