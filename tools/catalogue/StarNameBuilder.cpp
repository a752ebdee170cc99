/*
 * Turns a row's designation, proper-name and variable-star texts into the catalogue's name
 * strings. Split sorts each ';'-separated designation through WriteDesignation into a Flamsteed,
 * Greek or Latin slot, keeps the first proper name and a Latin-letter variable name; Build joins
 * and shortens those parts, Principal picks one, and OtherProperNames returns the proper names
 * Split leaves out. Non-ASCII text other than a two-byte UTF-8 Greek letter throws
 * std::runtime_error.
 */
#include "StarNameBuilder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace xzgen {
namespace {

// Greek small letters U+03B1 .. U+03C9 written out; U+03C2 (final sigma) does not occur.
const char* const kGreek[25] = {"alpha", "beta",  "gamma",   "delta", "epsilon", "zeta", "eta",
                                "theta", "iota",  "kappa",   "lambda", "mu",     "nu",   "xi",
                                "omicron", "pi",  "rho",     "sigma", "sigma",   "tau",  "upsilon",
                                "phi",   "chi",   "psi",     "omega"};

// An empty text gives no parts rather than one empty part; otherwise "a;;b" gives "a", "", "b" and
// a trailing separator adds a last empty part.
std::vector<std::string> SplitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// Every byte must be below 0x80, so any UTF-8 multi-byte character fails.
bool IsAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// "(Greek alpha)1_Lib" -> "alpha 1 Lib"; "87_Tau" -> "87 Tau"; "q_Tau" -> "q Tau"; "A1_Tau" -> "A1 Tau".
// Sets kind to 'F' (Flamsteed), 'G' (Greek) or 'L' (Latin letter).
std::string WriteDesignation(const std::string& source, char* kind)
{
    // The underscore must be followed by at least one character of constellation.
    const std::size_t underscore = source.find('_');
    if (underscore == std::string::npos || underscore + 1 >= source.size())
        throw std::runtime_error("designation without constellation: " + source);
    std::string letter = source.substr(0, underscore);
    const std::string constellation = source.substr(underscore + 1);
    std::string index;
    // Trailing digits move to index only when the letter part does not start with a digit: "87"
    // stays a whole Flamsteed number, while "A1" becomes letter "A", index "1".
    while (!letter.empty() && std::isdigit(static_cast<unsigned char>(letter.back())) &&
           !std::isdigit(static_cast<unsigned char>(letter.front()))) {
        index.insert(index.begin(), letter.back());
        letter.pop_back();
    }
    const unsigned char first = static_cast<unsigned char>(letter[0]);
    if (std::isdigit(first)) {
        *kind = 'F';
        return letter + " " + constellation;
    }
    // Lead bytes 0xCE and 0xCF open two-byte UTF-8 characters U+0380..U+03FF. For CE B1: (0x0E <<
    // 6) | 0x31 = 0x3B1, kGreek[0] "alpha"; for CF 89: 0x3C0 | 0x09 = 0x3C9, kGreek[24] "omega".
    if (first == 0xCE || first == 0xCF) {
        if (letter.size() != 2)
            throw std::runtime_error("unexpected Greek designation: " + source);
        const int codePoint = ((first & 0x1F) << 6) | (static_cast<unsigned char>(letter[1]) & 0x3F);
        if (codePoint < 0x3B1 || codePoint > 0x3C9)
            throw std::runtime_error("unexpected Greek letter: " + source);
        *kind = 'G';
        // Greek letters set the index apart ("alpha 1 Lib"), while a Latin letter keeps it
        // attached ("A1 Tau").
        return std::string(kGreek[codePoint - 0x3B1]) + (index.empty() ? "" : " " + index) + " " + constellation;
    }
    if (!IsAscii(letter))
        throw std::runtime_error("designation not in Windows-1252: " + source);
    *kind = 'L';
    return letter + index + " " + constellation;  // "A1 Tau"
}

}  // namespace

StarNameBuilder::Parts StarNameBuilder::Split(const std::string& designations, const std::string& properNames,
                                              const std::string& gcvsName) const
{
    Parts parts;
    for (const std::string& d : SplitOn(designations, ';')) {
        char kind = 0;
        const std::string written = WriteDesignation(d, &kind);
        // Only the first designation of each kind is kept; later ones of the same kind are
        // dropped.
        std::string& slot = kind == 'F' ? parts.flamsteed : kind == 'G' ? parts.greek : parts.latin;
        if (slot.empty())
            slot = written;
    }
    const std::vector<std::string> names = SplitOn(properNames, ';');
    if (!names.empty()) {
        if (!IsAscii(names[0]))
            throw std::runtime_error("proper name not in Windows-1252: " + names[0]);
        parts.proper = names[0];
    }
    // Variable-star names in Latin letters only: a Greek or Flamsteed variable
    // is already named by its Bayer or Flamsteed designation.
    if (!gcvsName.empty() && IsAscii(gcvsName) && std::isalpha(static_cast<unsigned char>(gcvsName[0])) &&
        gcvsName != parts.latin)
        parts.variable = gcvsName;
    return parts;
}

std::string StarNameBuilder::Build(const std::string& designations, const std::string& properNames,
                                   const std::string& gcvsName) const
{
    Parts parts = Split(designations, properNames, gcvsName);
    const auto join = [&parts] {
        std::string entry;
        int count = 0;
        // Parts join in the order Flamsteed, Greek, variable, proper, Latin; at most
        // kMaxDesignations non-empty parts go in, so with all five present the Latin one is
        // skipped.
        for (const std::string* part : {&parts.flamsteed, &parts.greek, &parts.variable, &parts.proper, &parts.latin}) {
            if (part->empty() || count == kMaxDesignations)
                continue;
            if (count++ > 0)
                entry += ';';
            entry += *part;
        }
        return entry;
    };
    // Too long: whole designations go, the least used for finding a star
    // first, so that no name is cut inside a word and the proper name stays.
    std::string entry = join();
    // Parts are cleared in this order, re-joining after each, until the entry fits 32 bytes. A
    // part equal to the whole entry is kept, so a lone designation is cut below, never emptied;
    // the proper name is never cleared.
    for (std::string* dropped : {&parts.latin, &parts.variable, &parts.flamsteed, &parts.greek}) {
        if (entry.size() <= kMaxLength)
            break;
        if (!dropped->empty() && entry != *dropped) {
            dropped->clear();
            entry = join();
        }
    }
    if (entry.size() > kMaxLength)
        entry.resize(kMaxLength);
    return entry;
}

std::string StarNameBuilder::Principal(const std::string& designations, const std::string& properNames,
                                       const std::string& gcvsName) const
{
    const Parts parts = Split(designations, properNames, gcvsName);
    // Order Greek, Flamsteed, Latin, variable, proper: the first non-empty part wins.
    for (const std::string* part : {&parts.greek, &parts.flamsteed, &parts.latin, &parts.variable, &parts.proper})
        if (!part->empty())
            return *part;
    return {};
}

std::vector<std::string> StarNameBuilder::OtherProperNames(const std::string& properNames) const
{
    const std::vector<std::string> names = SplitOn(properNames, ';');
    std::vector<std::string> others;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string& name = names[i];
        // The ASCII test runs before the duplicate check, so even a repeated non-ASCII name
        // throws; the first name itself is not tested here.
        if (!IsAscii(name))
            throw std::runtime_error("proper name not in Windows-1252: " + name);
        if (name.empty() || name == names[0] || std::find(others.begin(), others.end(), name) != others.end())
            continue;
        others.push_back(name);
    }
    return others;
}

}  // namespace xzgen
