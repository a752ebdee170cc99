/*
 * Reads a fixed-column text catalogue line by line into a map from HR number to the fields kept
 * for each star: a Durchmusterung designation, an FK5 number and a radial velocity. Blank lines
 * are skipped, and blank fields are left at their defaults. A DM field with an unknown prefix, a
 * malformed DM number or an HR number that appears twice throws std::runtime_error.
 */
#include "BrightStarCatalogue.h"

#include <fstream>
#include <stdexcept>

namespace xzgen {
namespace {

// Byte columns are 1-based as the catalogue's description gives them.
std::string Columns(const std::string& line, std::size_t first, std::size_t last)
{
    // A line that ends before the first column gives an empty field; one that ends inside the
    // range gives whatever is there, because substr stops at the end of the string.
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

std::string Trim(std::string text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::map<int, BrightStar> ReadBrightStarCatalogue(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::map<int, BrightStar> stars;
    std::string line;
    while (std::getline(in, line)) {
        if (Trim(line).empty())
            continue;
        // std::stoi throws std::invalid_argument when columns 1-4 hold no number.
        const int hr = std::stoi(Columns(line, 1, 4));
        BrightStar b;
        const std::string dm = Columns(line, 15, 25);
        const std::string prefix = dm.substr(0, std::min<std::size_t>(2, dm.size()));
        if (prefix == "BD" || prefix == "CD" || prefix == "CP") {
            b.dmLetter = prefix == "BD" ? 'B' : prefix == "CD" ? 'C' : 'P';
            // The eight characters after the prefix (byte columns 17-24) must begin with the
            // declination sign, or the record is refused.
            b.dmText = dm.substr(2, 8);
            if (b.dmText.size() != 8 || (b.dmText[0] != '+' && b.dmText[0] != '-'))
                throw std::runtime_error("HR " + std::to_string(hr) + ": bad DM '" + dm + "'");
            // dm[10] is byte column 25, the letter after the number.
            if (dm.size() > 10 && dm[10] != ' ')
                b.dmSuffix = dm[10];
        } else if (!Trim(dm).empty()) {
            throw std::runtime_error("HR " + std::to_string(hr) + ": unknown DM '" + dm + "'");
        }
        // A blank FK5 field leaves fk5 at 0.
        const std::string fk5 = Trim(Columns(line, 38, 41));
        if (!fk5.empty())
            b.fk5 = std::stoi(fk5);
        const std::string rv = Trim(Columns(line, 167, 170));
        if (!rv.empty()) {
            b.hasRadialVelocity = true;
            b.radialVelocity = std::stoi(rv);
        }
        // emplace keeps the first record, so a repeated HR throws instead of replacing it.
        if (!stars.emplace(hr, b).second)
            throw std::runtime_error("HR " + std::to_string(hr) + " twice");
    }
    return stars;
}

}  // namespace xzgen
