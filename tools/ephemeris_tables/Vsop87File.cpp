/*
 * Parses a VSOP87 version D file into tables of terms indexed by coordinate and power of time. A
 * header line opens a table and announces its term count; the term lines that follow are counted
 * and their three numbers stored, with zero-amplitude terms counted but not stored. closeTable
 * checks the count when the next header or the end of the file is reached, and every error is
 * rethrown with the file name in front.
 */
#include "Vsop87File.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "SourceFile.h"

namespace {

// A fixed-width field (first column 1-based, as the authors' description
// gives it) parsed as a double; the whole field must be a number.
double ParseField(const std::string& line, int firstColumn, int width, int lineNumber)
{
    const std::string field = line.substr(static_cast<size_t>(firstColumn - 1), static_cast<size_t>(width));
    const char* begin = field.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    // strtod must consume at least one character without a range error, and anything after the
    // number must be blanks, so '1.5x' fails but a blank-padded field passes.
    bool ok = end != begin && errno == 0;
    for (const char* p = end; ok && *p; ++p)
        ok = *p == ' ';
    if (!ok)
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": bad number '" + field + "'");
    return value;
}

int ParseInt(const std::string& line, int firstColumn, int width, int lineNumber)
{
    const double value = ParseField(line, firstColumn, width, lineNumber);
    // The cast truncates, so 2.5 fails this comparison while 3.0 passes.
    if (value != static_cast<int>(value))
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": not an integer");
    return static_cast<int>(value);
}

} // namespace

Vsop87File ReadVsop87File(const std::string& folder, const std::string& name)
{
    const SourceFile source = ReadSourceFile(folder, name);
    Vsop87File file;
    file.name = name;
    file.checksum = source.checksum;

    int lineNumber = 0;
    int coordinate = -1;
    int power = -1;
    int announced = 0;
    int seen = 0;
    auto closeTable = [&]() {
        // The coordinate < 0 test lets the first header through, since no table is open yet.
        if (coordinate >= 0 && seen != announced)
            throw std::runtime_error(name + ": table " + std::to_string(coordinate + 1) + "/" + std::to_string(power) +
                                     " announces " + std::to_string(announced) + " terms, holds " +
                                     std::to_string(seen));
    };
    try {
        for (const std::string& line : source.lines) {
            ++lineNumber;
            if (line.find_first_not_of(' ') == std::string::npos)
                continue;
            if (line.compare(0, 7, " VSOP87") == 0) {
                closeTable();
                // Column 18 holding '4' marks version D; the length check keeps the count field,
                // columns 61 to 67, inside the line.
                if (line.size() < 67 || line[17] != '4')
                    throw std::runtime_error("line " + std::to_string(lineNumber) + ": not a version D header");
                coordinate = ParseInt(line, 42, 1, lineNumber) - 1;
                power = ParseInt(line, 60, 1, lineNumber);
                announced = ParseInt(line, 61, 7, lineNumber);
                seen = 0;
                // Only coordinates 1 to 3 and powers 0 to 5 are accepted, and a second header for
                // the same coordinate and power is rejected.
                if (coordinate < 0 || coordinate > 2 || power < 0 || power > 5 || file.present[coordinate][power])
                    throw std::runtime_error("line " + std::to_string(lineNumber) + ": bad or repeated table");
                file.present[coordinate][power] = true;
                continue;
            }
            if (coordinate < 0)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": term before any header");
            if (line.size() < 131)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": term line too short");
            // Zero-amplitude terms are counted here too, so the total still matches the header's
            // announced count.
            ++seen;
            const Vsop87Term term{ParseField(line, 80, 18, lineNumber), ParseField(line, 98, 14, lineNumber),
                                  ParseField(line, 112, 20, lineNumber)};
            if (term.a == 0.0) {
                ++file.skippedZeroTerms;
                continue;
            }
            file.tables[coordinate][power].push_back(term);
        }
        closeTable();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    return file;
}
