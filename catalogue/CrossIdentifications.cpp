// Identifiers of other catalogues, double-star codes, parallaxes and radial
// velocities, and the reverse lookups from another catalogue's identifier.
// Every search is linear from the first entry and stops at the first match,
// so of several stars sharing an identifier the lowest XZ number (for the
// per-index arrays: the lowest index) is found.

#include <cstring>

#include "catalogue/Astrolex.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/SourceCatalogCodes.h"
#include "catalogue/WorkText.h"
#include "shared/SharedConstants.h"

using namespace astrolex;

namespace {

// Entry of a key in a sparse table; -1 when absent.
template <class Table>
int FindKey(const Table& table, int xzNumber)
{
    // The scan runs from entry 0 even though the keys ascend. With at most one entry a number, the
    // first match is the only one. A table with count 0 always answers -1.
    for (int e = 0; e < table.count; ++e)
        if (table.keys[e] == xzNumber)
            return e;
    return -1;
}

// Absence answers 0, the same value the integer cross-identification exports give for a star
// without that identifier.
int IntOf(const XZIntTable& table, int xzNumber)
{
    const int e = FindKey(table, xzNumber);
    return e < 0 ? 0 : table.values[e];
}

CString TextOf(const XZTextTable& table, int xzNumber)
{
    const int e = FindKey(table, xzNumber);
    // A present entry is read as the zero-ended text that starts at offsets[e] in the table's
    // pool; an absent one gives the empty text.
    return e < 0 ? CString(g_strEmpty) : CString(table.pool + table.offsets[e]);
}

// This searches the values, not the keys. The first entry whose value equals number yields its XZ
// number key, and GetXZIndex turns that into an index. A key that no index carries still answers
// 0.
int IndexFromIntValue(const XZIntTable& table, int number)
{
    for (int e = 0; e < table.count; ++e)
        if (table.values[e] == number)
            return GetXZIndex(table.keys[e]);
    return 0;
}

// Whole-text comparison: case, blanks and length must agree.
int IndexFromTextValue(const XZTextTable& table, const CString& text)
{
    // The stored text is compared byte for byte with the caller's text, so padding blanks must be
    // given exactly as they are stored.
    for (int e = 0; e < table.count; ++e)
        if (std::strcmp(table.pool + table.offsets[e], text.c_str()) == 0)
            return GetXZIndex(table.keys[e]);
    return 0;
}

int IndexFromCodeNumber(const XZCodeNumberTable& table, int code, int number)
{
    // The code is read as an unsigned char, so a letter argument of 76 matches a stored 'L', and a
    // code above 255 matches nothing.
    for (int e = 0; e < table.count; ++e)
        if (table.codes[e] == code && table.numbers[e] == number)
            return GetXZIndex(table.keys[e]);
    return 0;
}

const char* DMText(int xzIndex)
{
    // Each pool slot is 9 bytes long, so slot 3 starts at byte 27 of the pool.
    return g_acDMTextPool + 9 * g_awDMText[xzIndex];
}

}  // namespace

extern "C" {

ASTROLEX_API int GetPPMNumber(int xzIndex)
{
    return g_anPPMNumber[xzIndex];
}

ASTROLEX_API CString GetDMIdentifier(int xzIndex, int xzNumber)
{
    // The shared work text is reset first, since it still holds the last answer of this function
    // or of GetDoubleStarType.
    g_strWork = g_strEmpty;
    // The letter and its blank are written only for a non-blank letter. Letter 'B' with text "+16
    // 629" gives "B +16  629".
    if (g_acDMLetter[xzIndex] != ' ') {
        g_strWork += g_acDMLetter[xzIndex];
        g_strWork += ' ';
    }
    g_strWork += DMText(xzIndex);
    // The suffix is keyed by XZ number, not index. The loop appends a blank and the suffix for
    // every matching entry, so suffix 'a' gives "B +16  629 a".
    for (int e = 0; e < g_tableDMSuffix.count; ++e)
        if (g_tableDMSuffix.keys[e] == xzNumber) {
            g_strWork += ' ';
            g_strWork += g_tableDMSuffix.values[e];
        }
    return g_strWork;
}

// These wrappers take an XZ number, not an index, and answer 0 or the empty text when the star has
// no entry.
ASTROLEX_API int GetACRSNumber(int xzNumber) { return IntOf(g_tableACRS, xzNumber); }
ASTROLEX_API CString GetAGK3Identifier(int xzNumber) { return TextOf(g_tableAGK3, xzNumber); }
ASTROLEX_API CString GetCCDMIdentifier(int xzNumber) { return TextOf(g_tableCCDM, xzNumber); }
ASTROLEX_API int GetFK4Number(int xzNumber) { return IntOf(g_tableFK4, xzNumber); }
ASTROLEX_API int GetFK5Number(int xzNumber) { return IntOf(g_tableFK5, xzNumber); }
ASTROLEX_API int GetGCNumber(int xzNumber) { return IntOf(g_tableGC, xzNumber); }
ASTROLEX_API int GetHIPNumber(int xzNumber) { return IntOf(g_tableHIP, xzNumber); }
ASTROLEX_API int GetPleiadesNumber(int xzNumber) { return IntOf(g_tablePleiades, xzNumber); }
ASTROLEX_API int GetSAONumber(int xzNumber) { return IntOf(g_tableSAO, xzNumber); }
ASTROLEX_API int GetZCNumber(int xzNumber) { return IntOf(g_tableZC, xzNumber); }
ASTROLEX_API int GetNrOfComponents(int xzNumber) { return IntOf(g_tableComponents, xzNumber); }
ASTROLEX_API int GetNrOfEntriesCCDM(int xzNumber) { return IntOf(g_tableCCDMEntries, xzNumber); }

ASTROLEX_API CString GetLKNumber(int xzNumber)
{
    const int e = FindKey(g_tableLK, xzNumber);
    if (e < 0)
        return CString(g_strBlank);
    CString text;
    text.Format("%d", g_tableLK.numbers[e]);
    // The code is stored as the character itself, so code 76 with number 21 gives "L 21".
    return CString(static_cast<char>(g_tableLK.codes[e])) + " " + text;
}

ASTROLEX_API CString GetLickVoyagerNumber(int xzNumber)
{
    const int e = FindKey(g_tableLickVoyager, xzNumber);
    if (e < 0)
        return CString(g_strBlank);
    CString text;
    text.Format("%d", g_tableLickVoyager.numbers[e]);
    // Codes 3 and 4 both print Uranus. Any other code leaves the bare number.
    switch (g_tableLickVoyager.codes[e]) {
    case 1: text += " (Jupiter)"; break;
    case 2: text += " (Saturn)"; break;
    case 3:
    case 4: text += " (Uranus)"; break;
    case 5: text += " (Neptune)"; break;
    default: break;
    }
    return text;
}

ASTROLEX_API CString GetParallax(int xzNumber)
{
    const int e = FindKey(g_tableParallax, xzNumber);
    if (e < 0)
        return CString(g_strBlank);
    CString text;
    // The stored value is in thousandths of an arcsecond and is padded to three digits, so 48
    // gives "0.048" followed by a double quote.
    text.Format("0.%03d", g_tableParallax.values[e]);
    return text + "\"";
}

ASTROLEX_API CString GetRadialVelocity(int xzNumber)
{
    const int e = FindKey(g_tableRadialVelocity, xzNumber);
    if (e < 0)
        return CString(g_strBlank);
    CString text;
    text.Format("%d km/s", g_tableRadialVelocity.values[e]);
    return text;
}

ASTROLEX_API CString GetSourceCatalogRadialVelocity(int xzNumber)
{
    // An absent key gives code 0 through IntOf, which selects the eight-blank source text.
    return CString(kSourceCatalogCodes[IntOf(g_tableRadialVelocitySource, xzNumber)]);
}

ASTROLEX_API char GetDoubleMultipleSystemsHIP(int xzNumber)
{
    const int e = FindKey(g_tableHIPDoubleFlag, xzNumber);
    return e < 0 ? ' ' : g_tableHIPDoubleFlag.values[e];
}

ASTROLEX_API char GetDoubleMultipleSystemsWDS(int xzNumber)
{
    // The WDS table holds only keys, so presence alone produces 'W'.
    return FindKey(g_tableWDS, xzNumber) < 0 ? ' ' : 'W';
}

ASTROLEX_API CString GetDoubleStarType(int xzNumber)
{
    g_strWork = g_strEmpty;
    const int e = FindKey(g_tableDoubleStarCode, xzNumber);
    if (e >= 0)
        g_strWork += g_tableDoubleStarCode.values[e];
    // The separator goes in whether or not something precedes it.
    const char hip = GetDoubleMultipleSystemsHIP(xzNumber);
    // Double-star code 'D', Hipparcos flag 'C' and a WDS listing together give "D; C; W".
    if (hip != ' ') {
        g_strWork += "; ";
        g_strWork += hip;
    }
    const char wds = GetDoubleMultipleSystemsWDS(xzNumber);
    if (wds != ' ') {
        g_strWork += "; ";
        g_strWork += wds;
    }
    return g_strWork;
}

// Each reverse lookup takes the first entry carrying the identifier and answers its star's XZ
// index, or 0.
ASTROLEX_API int GetXZIndexFromACRSNumber(int number) { return IndexFromIntValue(g_tableACRS, number); }
ASTROLEX_API int GetXZIndexFromAGK3Identifier(CString identifier) { return IndexFromTextValue(g_tableAGK3, identifier); }
ASTROLEX_API int GetXZIndexFromCCDMIdentifier(CString identifier) { return IndexFromTextValue(g_tableCCDM, identifier); }
ASTROLEX_API int GetXZIndexFromFK4Number(int number) { return IndexFromIntValue(g_tableFK4, number); }
ASTROLEX_API int GetXZIndexFromFK5Number(int number) { return IndexFromIntValue(g_tableFK5, number); }
ASTROLEX_API int GetXZIndexFromGCNumber(int number) { return IndexFromIntValue(g_tableGC, number); }
ASTROLEX_API int GetXZIndexFromHIPNumber(int number) { return IndexFromIntValue(g_tableHIP, number); }
ASTROLEX_API int GetXZIndexFromPleiadesNumber(int number) { return IndexFromIntValue(g_tablePleiades, number); }
ASTROLEX_API int GetXZIndexFromSAONumber(int number) { return IndexFromIntValue(g_tableSAO, number); }
ASTROLEX_API int GetXZIndexFromZCNumber(int number) { return IndexFromIntValue(g_tableZC, number); }

ASTROLEX_API int GetXZIndexFromLKNumber(int letter, int number)
{
    return IndexFromCodeNumber(g_tableLK, letter, number);
}

ASTROLEX_API int GetXZIndexFromLickVoyagerNumber(int planet, int number)
{
    return IndexFromCodeNumber(g_tableLickVoyager, planet, number);
}

// Only the pooled eight-character text is compared. The DM letter and the suffix that
// GetDMIdentifier adds take no part.
ASTROLEX_API int GetXZIndexFromDMIdentifier(CString identifier)
{
    // The per-index texts from index 0, whose eight blanks answer a search for blanks with 0.
    for (int i = 0; i < g_nXZIndexEnd; ++i)
        if (std::strcmp(DMText(i), identifier.c_str()) == 0)
            return i;
    return 0;
}

ASTROLEX_API int GetXZIndexFromPPMNumber(int number)
{
    // This search runs over the per-index array itself, so the matching index is returned
    // directly, without a call to GetXZIndex.
    for (int i = 0; i < g_nXZIndexEnd; ++i)
        if (g_anPPMNumber[i] == number)
            return i;
    return 0;
}

}  // extern "C"
