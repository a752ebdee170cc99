/*
 * Maps a country text to a time-zone index and builds the Station dialog's country list. Both come
 * from the shared CountryNames table, with CountryVariants linking the dialogs' spellings to the
 * table names.
 */
#include "registry/StationCountries.h"

#include <algorithm>

#include "registry/TimeZone.h"
#include "shared/SharedConstants.h"

int StationTimeZoneIndexForCountry(const CString& strCountry)
{
    // Entries with a negative zone are skipped, so their name falls through to the variants and
    // then to UTC; the first matching entry wins.
    for (const CountryZone& entry : CountryNames)
        if (entry.zone >= 0 && strCountry == entry.name)
            return entry.zone;
    // The dialogs' own spellings find the zone of their table form.
    for (const CountryVariant& variant : CountryVariants)
        if (strCountry == variant.listed)
            return StationTimeZoneIndexForCountry(variant.name);
    return g_nUtcZone;
}

BOOL IsDutchGridCountry(const CString& strCountry)
{
    return strCountry == g_strCountryTheNetherlands;
}

const std::vector<CString>& GetStationCountryList()
{
    // Built on the first call and kept from then on, so every caller gets a reference to the same
    // vector.
    static const std::vector<CString> list = [] {
        std::vector<CString> names;
        for (const CountryZone& entry : CountryNames) {
            const CString name(entry.name);
            if (name == g_strCountryChathamIslands || name == g_strCountryUnitedStates)
                continue;
            CString listed = name;
            for (const CountryVariant& variant : CountryVariants)
                if (name == variant.name)
                    listed = variant.listed;
            names.push_back(listed);
        }
        // "The Netherlands" stands among the N.
        auto key = [](const CString& name) { return name.Left(4) == "The " ? name.Mid(4) : name; };
        // Stable, so names whose keys are equal keep their table order.
        std::stable_sort(names.begin(), names.end(),
                         [&](const CString& a, const CString& b) { return key(a) < key(b); });
        return names;
    }();
    return list;
}
