#include "SpectralTypeMapper.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "catalogue/SpectralTypeCodes.h"

namespace xzgen {
namespace {

int FindCode(const std::string& text)
{
    for (int code = 1; code < astrolex::kSpectralTypeCodeCount; ++code)
        if (text == astrolex::kSpectralTypeCodes[code])
            return code;
    return 0;
}

bool IsClassLetter(char c)
{
    return std::strchr("OBAFGKMRNSC", c) != nullptr;
}

}  // namespace

int SpectralTypeMapper::Map(const std::string& sourceType, Match* match) const
{
    *match = Match::None;
    if (sourceType.empty())
        return 0;

    // Wolf-Rayet types keep their two letters.
    if (sourceType.rfind("WC", 0) == 0 || sourceType.rfind("WN", 0) == 0) {
        *match = Match::Exact;
        return FindCode(sourceType.substr(0, 2));
    }
    // Metallic-line stars written with their K-line class ("kA2hA5mA7V").
    if (sourceType.rfind("kA", 0) == 0 && sourceType.find('m') != std::string::npos) {
        *match = Match::Exact;
        return FindCode("Am");
    }

    // Skip prefixes ("sd", "g", "(") and find the class letter.
    std::size_t p = 0;
    while (p < sourceType.size() && !std::isupper(static_cast<unsigned char>(sourceType[p])))
        ++p;
    if (p >= sourceType.size() || !IsClassLetter(sourceType[p])) {
        *match = Match::Unknown;
        return 0;
    }
    const char cls = sourceType[p++];
    const std::string letter(1, cls);

    if (p >= sourceType.size() || !std::isdigit(static_cast<unsigned char>(sourceType[p]))) {
        // No subclass: a peculiarity letter of the table ("Ap", "Be", "Fm") or the bare class.
        if (p < sourceType.size() && std::islower(static_cast<unsigned char>(sourceType[p]))) {
            if (const int code = FindCode(letter + sourceType[p])) {
                *match = Match::Exact;
                return code;
            }
        }
        *match = Match::Exact;
        return FindCode(letter + ' ');
    }

    const int subclass = sourceType[p++] - '0';
    while (p < sourceType.size() && (sourceType[p] == '.' || std::isdigit(static_cast<unsigned char>(sourceType[p]))))
        ++p;  // the code has room for one digit: "B9.5" is "B9"
    const std::string rest = sourceType.substr(p);
    const std::string base = letter + char('0' + subclass);

    if (const int code = FindCode(base)) {
        *match = Match::Exact;
        // Refinements the table has for some subclasses: peculiar/emission
        // letters, dwarfs ("v") and supergiants ("i").
        if (!rest.empty() && (rest[0] == 'p' || rest[0] == 'e'))
            if (const int refined = FindCode(base + rest[0]))
                return refined;
        std::size_t lum = 0;
        while (lum < rest.size() && !std::isupper(static_cast<unsigned char>(rest[lum])))
            ++lum;
        const std::string roman = rest.substr(lum, rest.find_first_not_of("IVab", lum) - lum);
        if (roman == "V")
            if (const int refined = FindCode(base + 'v'))
                return refined;
        if (roman == "I" || roman == "Ia" || roman == "Iab" || roman == "Ib")
            if (const int refined = FindCode(base + 'i'))
                return refined;
        if (rest.find('e') != std::string::npos && cls == 'M')
            if (const int refined = FindCode(base + 'e'))
                return refined;
        return code;
    }

    // The class lacks this subclass (carbon stars C0..C3, O0): the nearest one it has.
    int best = 0, bestDistance = 100;
    for (int code = 1; code < astrolex::kSpectralTypeCodeCount; ++code) {
        const char* text = astrolex::kSpectralTypeCodes[code];
        if (text[0] == cls && std::isdigit(static_cast<unsigned char>(text[1])) && text[2] == '\0') {
            const int distance = std::abs(text[1] - '0' - subclass);
            if (distance < bestDistance) {
                best = code;
                bestDistance = distance;
            }
        }
    }
    if (best == 0)
        best = FindCode(letter + ' ');
    *match = Match::Nearest;
    return best;
}

}  // namespace xzgen
