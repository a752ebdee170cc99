// Star names and the 17 zodiacal constellations.

#include <algorithm>
#include <cmath>

#include "catalogue/Astrolex.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/StarNameEntry.h"
#include "shared/SharedConstants.h"

using namespace astrolex;

namespace {

const char* const kConstellationNames[17] = {
    "Pisces", "Cetus",  "Aries", "Taurus",  "Auriga",    "Orion",     "Gemini",      "Cancer",      "Leo",
    "Sextans", "Virgo", "Libra", "Scorpius", "Ophiuchus", "Sagittarius", "Capricornus", "Aquarius"};

const char* NameEntry(int e)
{
    return g_tableStarNames.pool + g_tableStarNames.offsets[e];
}

// XZ index of a name entry's star, searched over indexes 0..N like GetXZIndex;
// 0 when no index carries it.
int IndexOfEntry(int e)
{
    const int xzNumber = g_tableStarNames.keys[e];
    for (int i = 0; i < g_nXZIndexEnd; ++i)
        if (g_anXZNumber[i] == xzNumber)
            return i;
    return 0;
}

}  // namespace

namespace astrolex {

const char* FindStarNameEntry(int xzNumber)
{
    // The keys ascend: the catalogue list asks for a name a row.
    const int* first = g_tableStarNames.keys;
    const int* last = first + g_tableStarNames.count;
    const int* key = std::lower_bound(first, last, xzNumber);
    return key != last && *key == xzNumber ? NameEntry(static_cast<int>(key - first)) : nullptr;
}

}  // namespace astrolex

extern "C" {

ASTROLEX_API CString GetStarNameFromXZNumber(int xzNumber)
{
    const char* entry = FindStarNameEntry(xzNumber);
    return CString(entry != nullptr ? entry : g_strEmpty);
}

ASTROLEX_API CString GetStarNameFromIndex(int xzIndex)
{
    // Index 0 holds XZ number 0, which no entry has.
    return GetStarNameFromXZNumber(g_anXZNumber[xzIndex]);
}

ASTROLEX_API int GetStarNameIndex(CString name, CString greek, CString constellation)
{
    if (name == g_strEmpty || name == g_strBlank)
        return 0;
    name.MakeUpper();
    greek.MakeUpper();
    constellation.MakeUpper();

    // Entries that refer to a brighter star ("Companion of nu Gem") are
    // never the star asked for.
    for (int e = 0; e < g_tableStarNames.count; ++e) {
        CString entry(NameEntry(e));
        entry.MakeUpper();
        if (entry.Find(name) >= 0 && entry.Find("COMPANION") < 0) {
            if (const int i = IndexOfEntry(e))
                return i;
        }
    }
    // Only with both parts given: an empty text lies inside every entry, and
    // a name that is not found must answer 0, not the first entry.
    if (greek.IsEmpty() || constellation.IsEmpty())
        return 0;
    for (int e = 0; e < g_tableStarNames.count; ++e) {
        CString entry(NameEntry(e));
        entry.MakeUpper();
        if (entry.Find(greek) >= 0 && entry.Find(constellation) >= 0 && entry.Find("COMPANION") < 0) {
            if (const int i = IndexOfEntry(e))
                return i;
        }
    }
    return 0;
}

ASTROLEX_API CString GetConstellationName(int xzNumber, double ra, double dec)
{
    if (xzNumber != 0)
        return CString(kConstellationNames[g_abConstellation[GetXZIndex(xzNumber)]]);

    // The nearest of about 100 stars around the right ascension, on a locally
    // flat sky; the window does not wrap at 0 h.
    const int i = GetArrayIndex(ra, GetStarRightAscension, 0, g_nXZIndexEnd);
    const int first = i - 50 > 0 ? i - 50 : 0;
    const int end = i + 50 < g_nXZIndexEnd ? i + 50 : g_nXZIndexEnd;
    double best = 1000.0;
    int bestIndex = 0;
    for (int s = first; s < end; ++s) {
        const double c = std::cos((g_adDeclination[s] + dec) / 2.0);
        const double dRa = g_adRightAscension[s] - ra;
        const double dDec = g_adDeclination[s] - dec;
        const double d = c * c * dRa * dRa + dDec * dDec;
        if (d < best) {
            best = d;
            bestIndex = s;
        }
    }
    return CString(kConstellationNames[g_abConstellation[bestIndex]]);
}

}  // extern "C"
