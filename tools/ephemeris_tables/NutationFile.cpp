#include "NutationFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "SourceFile.h"

// Parses the nutation CSV into a NutationFile that keeps the source checksum. Blank and '#' lines
// are skipped, the first other line must be the exact column header, and each later line becomes
// one term: the nine numbers after its index.
NutationFile ReadNutationFile(const std::string& folder, const std::string& name)
{
    const SourceFile source = ReadSourceFile(folder, name);
    NutationFile file;
    file.name = name;
    file.checksum = source.checksum;

    int lineNumber = 0;
    bool headerSeen = false;
    for (const std::string& line : source.lines) {
        ++lineNumber;
        // The line count includes skipped lines, so error messages point at the real line in the
        // file.
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = name + ": line " + std::to_string(lineNumber);
        if (!headerSeen) {
            if (line != "n,l,lp,F,D,Om,A,B,C,Dp")
                throw std::runtime_error(where + ": unexpected column header '" + line + "'");
            headerSeen = true;
            continue;
        }
        std::istringstream fields(line);
        std::string field;
        double values[10];
        int count = 0;
        while (std::getline(fields, field, ',')) {
            if (count == 10)
                throw std::runtime_error(where + ": more than 10 columns");
            char* end = nullptr;
            errno = 0;
            values[count] = std::strtod(field.c_str(), &end);
            // The whole field must parse as one number: an empty field, trailing text or an
            // out-of-range value (errno set) throws.
            if (end == field.c_str() || *end != '\0' || errno != 0)
                throw std::runtime_error(where + ": bad number '" + field + "'");
            ++count;
        }
        if (count != 10)
            throw std::runtime_error(where + ": expected 10 columns");
        // The index column must equal the term's 1-based position, e.g. the third data line must
        // read 3; gaps and repeats fail.
        if (values[0] != static_cast<double>(file.terms.size() + 1))
            throw std::runtime_error(where + ": terms out of order");
        std::array<double, 9> term;
        for (int i = 0; i < 9; ++i) {
            term[i] = values[i + 1];
            // Only the first five values, the multipliers, must be whole numbers; the amplitudes
            // may be fractional.
            if (i < 5 && term[i] != std::floor(term[i]))
                throw std::runtime_error(where + ": multiplier not an integer");
        }
        file.terms.push_back(term);
    }
    return file;
}
