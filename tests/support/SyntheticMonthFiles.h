#pragma once

// Month files for tests, laid out as the writer lays them out but with
// made-up values, so that no test has to run the Ephemeris library to get one.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Common.h"
#include "predictions/EphemerisRecord.h"

namespace month_test {

// A plausible value of each field (after the date): the reader refuses a
// month with a value outside its physical range.
inline constexpr double kTypical[CEphemerisRecord::nValues] = {
    0.0,                          // date
    1.0, 0.2, 0.0165, 1.0, 0.05,  // Moon: RA, declination, parallax, longitude, latitude
    0.05, 0.05, 0.1,              // libration, axis
    2.0, 2.0, 0.1, 1.0, 2.0, 0.0, // Sun: theta, RA, declination, distance (AU), longitude, latitude
    0.409, 0.0, 0.0,              // obliquity, nutation
    3.0};                         // sidereal time

// Value j (1..18) of record k: the typical value plus a ten-billionth of
// base + 100 k + j, so that every value of a file tells where it stands.
inline double Value(int k, int j, double base) { return kTypical[j] + 1.0e-10 * (base + 100.0 * k + j); }

// WORD count, then `written` records of 19 little-endian doubles (fewer than
// the count makes a short file) and partialBytes zero bytes. Record k holds
// JD0 + k/8 (JD0 = 0 h on the last day of the previous month) and, from
// value 1 on, Value(k, j, base).
inline void WriteMonthFile(const std::filesystem::path& path, int month, int year, int era, int count, int written,
                           double base, int partialBytes = 0)
{
    double jd0 = 0.0;
    ConvertDateToJulianDate(era, year, month, 1, 0, 0, 0.0, &jd0);
    jd0 -= 1.0;

    std::vector<unsigned char> bytes;
    auto put = [&bytes](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    const std::uint16_t n = static_cast<std::uint16_t>(count);
    put(&n, 2);
    for (int k = 0; k < written; ++k) {
        double values[CEphemerisRecord::nValues];
        values[0] = jd0 + k * 0.125;
        for (int j = 1; j < CEphemerisRecord::nValues; ++j)
            values[j] = Value(k, j, base);
        put(values, sizeof values);
    }
    bytes.insert(bytes.end(), static_cast<std::size_t>(partialBytes), 0);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Records of a month of that many days: 8 x (days + 2) + 1.
inline int RecordCount(int daysInMonth) { return 8 * (daysInMonth + 2) + 1; }

// The file name of a month: "MMYYYYAD.DAT" or "MMYYYYBC.DAT".
inline std::string MonthFileName(int month, int year, int era)
{
    char name[32];
    std::snprintf(name, sizeof name, "%02d%04d%s.DAT", month, year, era == 0 ? "AD" : "BC");
    return name;
}

// A sound month file of that month in the folder.
inline void WriteSoundMonthFile(const std::filesystem::path& folder, int month, int year, int era, double base = 0.0)
{
    int nextMonth = month, nextYear = year, nextEra = era;
    GetNextMonth(&nextMonth, &nextYear, &nextEra);
    double first = 0.0, next = 0.0;
    ConvertDateToJulianDate(era, year, month, 1, 0, 0, 0.0, &first);
    ConvertDateToJulianDate(nextEra, nextYear, nextMonth, 1, 0, 0, 0.0, &next);
    const int count = RecordCount(static_cast<int>(next - first + 0.5));
    WriteMonthFile(folder / MonthFileName(month, year, era), month, year, era, count, count, base);
}

// A sound month file of that month in the folder whose record k holds the
// values fill(k, values) leaves in values[1..18], which hold the typical
// values on entry; values[0] is the record's Julian date on entry and is
// written as it is.
template <class Fill>
void WriteMonthFileWith(const std::filesystem::path& folder, int month, int year, int era, Fill fill)
{
    int nextMonth = month, nextYear = year, nextEra = era;
    GetNextMonth(&nextMonth, &nextYear, &nextEra);
    double first = 0.0, next = 0.0;
    ConvertDateToJulianDate(era, year, month, 1, 0, 0, 0.0, &first);
    ConvertDateToJulianDate(nextEra, nextYear, nextMonth, 1, 0, 0, 0.0, &next);
    const int count = RecordCount(static_cast<int>(next - first + 0.5));
    std::vector<unsigned char> bytes;
    const std::uint16_t n = static_cast<std::uint16_t>(count);
    bytes.insert(bytes.end(), reinterpret_cast<const unsigned char*>(&n), reinterpret_cast<const unsigned char*>(&n) + 2);
    for (int k = 0; k < count; ++k) {
        double values[CEphemerisRecord::nValues];
        std::copy(std::begin(kTypical), std::end(kTypical), values);
        values[0] = first - 1.0 + k * 0.125;
        fill(k, values);
        const auto* b = reinterpret_cast<const unsigned char*>(values);
        bytes.insert(bytes.end(), b, b + sizeof values);
    }
    std::ofstream out(folder / MonthFileName(month, year, era), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace month_test
