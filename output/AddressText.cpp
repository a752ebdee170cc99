/*
 * Builds one report address line: each part is trimmed, blank parts are dropped, and the rest are
 * joined by ", ". The trimmed country is added at the end once, unless one of the parts already
 * equals it.
 */
#include "output/AddressText.h"

namespace {
CString Trimmed(CString text)
{
    text.TrimLeft();
    text.TrimRight();
    return text;
}
}  // namespace

CString JoinAddress(const std::vector<CString>& parts, const CString& country)
{
    CString line;
    bool countryNamed = false;
    const CString land = Trimmed(country);
    for (const CString& part : parts) {
        const CString piece = Trimmed(part);
        if (piece.IsEmpty())
            continue;
        if (!line.IsEmpty())
            line += ", ";
        line += piece;
        // The comparison ignores case, so a part "SPAIN" keeps the country "Spain" from being
        // added a second time.
        countryNamed = countryNamed || piece.CompareNoCase(land) == 0;
    }
    if (!land.IsEmpty() && !countryNamed) {
        if (!line.IsEmpty())
            line += ", ";
        line += land;
    }
    return line;
}
