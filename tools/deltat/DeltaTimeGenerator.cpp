// Makes the Delta T table the program ships ("DeltaTime.dat") from two public
// series of TT - UT1:
//   deltat_historic_usno.csv  half-yearly, 1657-1984 (USNO historic record)
//   deltat_iers_monthly.csv   about monthly, 1973-02 on (IERS)
// Rule: 1 January of every year before 1973 from the historic series
// (interpolated linearly in Julian date where a row is not on 1 January),
// 1 January 1973 from the historic series too (the monthly series starts in
// February), then 1 April, 1 July, 1 October and 1 January from the monthly
// series up to its latest month, and that latest month itself when it is not
// one of them; those values are linear in Julian date between the rows
// around the first of the month (many rows are on the second, some months
// have none). The file is written by the table's own Save, so its bytes are
// exactly what the program reads.
//
// The same entries are written as a C++ header too, compiled into the
// prediction engine for runs without a readable table.
//
// Usage: deltat_generator <deltat folder> <DeltaTime.dat> <sources text> <header>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SourceFile.h"
#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "common/Common.h"

namespace {

// What the files held when this rule was written; anything else is a
// surprise to look at before shipping a table.
constexpr size_t s_nHistoricRows = 656;
constexpr size_t s_nMonthlyRows = 555;
constexpr int s_nFirstYear = 1657;
constexpr int s_nMonthlyFromYear = 1973;
constexpr size_t s_nEntries = 520;
// Where both series cover the same 1 January they must agree this well (s).
constexpr double s_dOverlapTolerance = 0.2;
// Largest change of Delta T between neighbouring entries (s).
constexpr double s_dLargestStep = 3.0;
// Most months missing in a row from the monthly series.
constexpr int s_nLongestGap = 7;

struct Sample {
    double jd;
    int year;
    int month;
    double deltaT;
};

int MonthIndex(const Sample& s)
{
    return s.year * 12 + s.month - 1;
}

double FirstOfMonth(int year, int month)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, 1, 0, 0, 0.0, &jd);
    return jd;
}

std::vector<std::string> SplitCommas(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

double Number(const std::string& text, const std::string& where)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value))
        throw std::runtime_error(where + ": not a number: \"" + text + "\"");
    return value;
}

// Rows after the comment lines and the column header: Julian date, year and
// month first, Delta T last.
std::vector<Sample> ReadSamples(const SourceFile& file, size_t columns, const std::string& header)
{
    std::vector<Sample> samples;
    bool headerSeen = false;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = file.name + ":" + std::to_string(i + 1);
        if (!headerSeen) {
            if (line != header)
                throw std::runtime_error(where + ": unexpected header \"" + line + "\"");
            headerSeen = true;
            continue;
        }
        const std::vector<std::string> fields = SplitCommas(line);
        if (fields.size() != columns)
            throw std::runtime_error(where + ": expected " + std::to_string(columns) + " columns");
        Sample sample{Number(fields[0], where), static_cast<int>(Number(fields[1], where)),
                      static_cast<int>(Number(fields[2], where)), Number(fields.back(), where)};
        if (sample.month < 1 || sample.month > 12)
            throw std::runtime_error(where + ": month outside 1..12");
        if (!samples.empty() && !(sample.jd > samples.back().jd))
            throw std::runtime_error(where + ": dates not ascending");
        samples.push_back(sample);
    }
    return samples;
}

// Delta T at jd, linear between the two rows around it.
double Interpolate(const std::vector<Sample>& samples, double jd)
{
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const Sample& a = samples[i];
        const Sample& b = samples[i + 1];
        if (jd >= a.jd && jd <= b.jd)
            return a.deltaT + (b.deltaT - a.deltaT) * (jd - a.jd) / (b.jd - a.jd);
    }
    throw std::runtime_error("date outside the series: JD " + std::to_string(jd));
}

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void AddEntry(CDeltaTimes& table, int year, int month, double deltaT)
{
    auto* entry = new CDeltaTime;
    entry->m_dJulianDate = FirstOfMonth(year, month);
    entry->m_nMonth = month;
    entry->m_nYear = year;
    entry->m_fDeltaT = static_cast<float>(deltaT);
    entry->m_strLine = CDeltaTime::FormatLine(month, year, entry->m_fDeltaT);
    table.AddEntry(entry);
}

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The entries as the engine's built-in table: the header's comment names
// the sources as the text beside the table does.
void WriteHeader(const std::string& path, const CDeltaTimes& table, const std::string& provenance)
{
    std::ostringstream header;
    header << "// Generated by deltat_generator at build time; do not edit.\n"
           << "// The shipped Delta T table (DeltaTime.dat), compiled in for runs without a\n"
           << "// readable table.\n";
    std::istringstream lines(provenance);
    for (std::string line; std::getline(lines, line);)
        header << "//" << line.substr(1) << "\n";
    header << "#pragma once\n\n"
           << "// {Julian date of 0 h UT on the entry's day, Delta T = TT - UT in seconds},\n"
           << "// ascending; the values are the table's own (single precision).\n"
           << "inline constexpr double g_adShippedDeltaT[" << table.GetCount() << "][2] = {\n";
    char line[64];
    for (int i = 0; i < table.GetCount(); ++i) {
        const CDeltaTime* entry = table.GetEntry(i);
        std::snprintf(line, sizeof line, "    {%.1f, %.9g},\n", entry->m_dJulianDate,
                      static_cast<double>(entry->m_fDeltaT));
        header << line;
    }
    header << "};\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header.str();
    out.close();
    Require(static_cast<bool>(out), path + ": cannot be written");
}

int Generate(const std::string& folder, const std::string& tablePath, const std::string& textPath,
             const std::string& headerPath)
{
    const SourceFile historicFile = ReadSourceFile(folder, "deltat_historic_usno.csv");
    const SourceFile monthlyFile = ReadSourceFile(folder, "deltat_iers_monthly.csv");
    const std::vector<Sample> historic = ReadSamples(historicFile, 5, "jd,year,month,day,delta_t_s");
    const std::vector<Sample> monthly = ReadSamples(monthlyFile, 4, "jd_ut,year,month,delta_t_s");

    Require(historic.size() == s_nHistoricRows, historicFile.name + ": " + std::to_string(historic.size()) +
                                                    " rows, expected " + std::to_string(s_nHistoricRows));
    Require(monthly.size() == s_nMonthlyRows, monthlyFile.name + ": " + std::to_string(monthly.size()) +
                                                  " rows, expected " + std::to_string(s_nMonthlyRows));
    Require(historic.front().year == s_nFirstYear && historic.front().month == 1,
            historicFile.name + ": does not start in January " + std::to_string(s_nFirstYear));
    Require(monthly.front().year == s_nMonthlyFromYear && monthly.front().month == 2,
            monthlyFile.name + ": does not start in February " + std::to_string(s_nMonthlyFromYear));
    // Rows on the first or second day of their month, some months missing
    // (up to seven in a row): the table takes its values linearly in Julian
    // date between the rows around them.
    for (size_t i = 0; i < monthly.size(); ++i) {
        const Sample& s = monthly[i];
        const double day = s.jd - FirstOfMonth(s.year, s.month);
        Require(day > -0.001 && day < 1.001,
                monthlyFile.name + ": " + std::to_string(s.month) + "/" + std::to_string(s.year) +
                    " not on the first or second of its month");
        if (i > 0) {
            const int gap = MonthIndex(s) - MonthIndex(monthly[i - 1]) - 1;
            Require(gap <= s_nLongestGap, monthlyFile.name + ": " + std::to_string(gap) + " months missing before " +
                                              std::to_string(s.month) + "/" + std::to_string(s.year));
        }
    }
    // The two series must tell the same story where they overlap.
    for (const Sample& s : monthly) {
        if (s.month != 1 || s.jd > historic.back().jd)
            continue;
        const double other = Interpolate(historic, s.jd);
        Require(std::fabs(other - s.deltaT) <= s_dOverlapTolerance,
                "the series differ by " + std::to_string(other - s.deltaT) + " s on 1 January " +
                    std::to_string(s.year));
    }

    CDeltaTimes table;
    for (int year = s_nFirstYear; year <= s_nMonthlyFromYear; ++year)
        AddEntry(table, year, 1, Interpolate(historic, FirstOfMonth(year, 1)));
    const int latest = MonthIndex(monthly.back());
    for (int index = s_nMonthlyFromYear * 12 + 3; index <= latest; index += 3)
        AddEntry(table, index / 12, index % 12 + 1, Interpolate(monthly, FirstOfMonth(index / 12, index % 12 + 1)));
    if (latest % 3 != 0)
        AddEntry(table, monthly.back().year, monthly.back().month,
                 Interpolate(monthly, FirstOfMonth(monthly.back().year, monthly.back().month)));
    table.m_nCount = table.GetCount();

    Require(static_cast<size_t>(table.GetCount()) == s_nEntries,
            std::to_string(table.GetCount()) + " entries, expected " + std::to_string(s_nEntries));
    for (int i = 1; i < table.GetCount(); ++i) {
        const CDeltaTime* a = table.GetEntry(i - 1);
        const CDeltaTime* b = table.GetEntry(i);
        Require(b->m_dJulianDate > a->m_dJulianDate, "entries not ascending at " + std::string(b->m_strLine.c_str()));
        Require(std::fabs(b->m_fDeltaT - a->m_fDeltaT) <= s_dLargestStep,
                "a jump of Delta T at " + std::string(b->m_strLine.c_str()));
    }

    CDirectories directories;
    directories.m_strDeltaTimeFile = tablePath.c_str();
    const CString message = table.Save(directories);
    Require(message.IsEmpty(), tablePath + ": " + message.c_str());

    const CDeltaTime* first = table.GetEntry(0);
    const CDeltaTime* last = table.GetEntry(table.GetCount() - 1);
    std::ostringstream text;
    text << "# DeltaTime.dat: Delta T (TT - UT1, s) on the first day of a month, made at build time.\n"
         << "# " << historicFile.name << " fnv1a64 " << Hex(historicFile.checksum) << " (" << historic.size()
         << " rows)\n"
         << "# " << monthlyFile.name << " fnv1a64 " << Hex(monthlyFile.checksum) << " (" << monthly.size()
         << " rows)\n"
         << "# 1 January " << s_nFirstYear << ".." << s_nMonthlyFromYear
         << " from the historic series (linear in Julian date); every three months from April "
         << s_nMonthlyFromYear << " and the latest month from the monthly series.\n"
         << "# " << table.GetCount() << " entries, " << first->m_strLine.c_str() << " .. " << last->m_strLine.c_str()
         << "\n";
    WriteHeader(headerPath, table, text.str());
    for (int i = 0; i < table.GetCount(); ++i)
        text << table.GetEntry(i)->m_strLine.c_str() << "\n";
    std::ofstream out(textPath, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    Require(static_cast<bool>(out), textPath + ": cannot be written");

    std::printf("Delta T table: %d entries, %s .. %s\n  %s fnv1a64 %s\n  %s fnv1a64 %s\n", table.GetCount(),
                first->m_strLine.c_str(), last->m_strLine.c_str(), historicFile.name.c_str(),
                Hex(historicFile.checksum).c_str(), monthlyFile.name.c_str(), Hex(monthlyFile.checksum).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <deltat folder> <DeltaTime.dat> <sources text> <header>\n", argv[0]);
        return 2;
    }
    try {
        return Generate(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "deltat_generator: %s\n", error.what());
        std::remove(argv[2]);
        std::remove(argv[4]);
        return 1;
    }
}
