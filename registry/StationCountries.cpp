#include "registry/StationCountries.h"

#include <algorithm>
#include <cstring>

const char* const g_szStationNetherlands = "The Netherlands";

namespace {

const StationCountryZone s_table[] = {
    // -13 h
    {"American Samoa", 0},
    {"Tonga", 0},
    {"Western Samoa", 0},
    // -12h45m
    {"Chatham Islands", 1},
    // -12 h
    {"Fiji", 2},
    {"Marshall Islands", 2},
    {"New Zealand", 2},
    {"Tuvalu", 2},
    // -11h30m
    {"Nauru", 3},
    // -11 h
    {"New Caledonia", 4},
    {"Solomon Islands", 4},
    {"Vanuatu", 4},
    // -10 h
    {"Australia", 5},
    {"Guam", 5},
    {"Northern Mariana Islands", 5},
    // -9 h
    {"Japan", 7},
    {"Korea, North", 7},
    {"Korea, South", 7},
    {"Papua New Guinea", 7},
    // -8 h
    {"Brunei", 8},
    {"China", 8},
    {"Hong Kong", 8},
    {"Malaysia", 8},
    {"Mongolia", 8},
    {"Philippines", 8},
    {"Singapore", 8},
    {"Taiwan", 8},
    {"Macau", 8},
    // -7 h
    {"Cambodia", 9},
    {"Indonesia", 9},
    {"Laos", 9},
    {"Thailand", 9},
    {"Vietnam", 9},
    // -6h30m
    {"Myanmar (Burma)", 10},
    // -6 h
    {"Bangladesh", 11},
    {"Kazakhstan", 11},
    {"Kyrgystan", 11},
    {"Tajikistan", 11},
    // -5h40m
    {"Nepal", 12},
    // -5h30m
    {"Bhutan", 13},
    {"India", 13},
    {"Sri Lanka", 13},
    // -5 h
    {"Maldives", 14},
    {"Pakistan", 14},
    {"Turkmenistan", 14},
    {"Uzbekistan", 14},
    // -4h30m
    {"Afghanistan", 15},
    // -4 h
    {"Armenia", 16},
    {"Azerbaijan", 16},
    {"Georgia", 16},
    {"Oman", 16},
    {"Qatar", 16},
    {"Reunion", 16},
    {"Seychelles", 16},
    {"United Arab Emirates", 16},
    // -3h30m
    {"Iran", 17},
    // -3 h
    {"Bahrein", 18},
    {"Belarus", 18},
    {"Comoros", 18},
    {"Djibouti", 18},
    {"Eritrea", 18},
    {"Estonia", 18},
    {"Ethiopia", 18},
    {"Iraq", 18},
    {"Kenya", 18},
    {"Kuwait", 18},
    {"Latvia", 18},
    {"Lithuania", 18},
    {"Madagascar", 18},
    {"Moldova", 18},
    {"Russia", 18},
    {"Saudi Arabia", 18},
    {"Somalia", 18},
    {"Tanzania", 18},
    {"Turkey", 18},
    {"Uganda", 18},
    {"Ukraine", 18},
    {"Yemen", 18},
    // -2 h
    {"Botswana", 19},
    {"Bulgaria", 19},
    {"Burundi", 19},
    {"Cyprus", 19},
    {"Egypt", 19},
    {"Finland", 19},
    {"Gaza Strip", 19},
    {"Greece", 19},
    {"Israel", 19},
    {"Jordan", 19},
    {"Lebanon", 19},
    {"Lesotho", 19},
    {"Malawi", 19},
    {"Mayotte", 19},
    {"Mozambique", 19},
    {"Namibia", 19},
    {"Romania", 19},
    {"Rwanda", 19},
    {"South Africa", 19},
    {"Sudan, The", 19},
    {"Swaziland", 19},
    {"Syria", 19},
    {"West Bank", 19},
    {"Zaire", 19},
    {"Zambia", 19},
    {"Zimbabwe", 19},
    // -1 h (CET)
    {"Albania", 20},
    {"Andorra", 20},
    {"Angola", 20},
    {"Austria", 20},
    {"Belgium", 20},
    {"Benin", 20},
    {"Bosnia and Herzegovina", 20},
    {"Cameroon", 20},
    {"Central African Republic", 20},
    {"Chad", 20},
    {"Congo", 20},
    {"Croatia", 20},
    {"Czech Republic", 20},
    {"Denmark", 20},
    {"Equatorial Guinea", 20},
    {"France", 20},
    {"Germany", 20},
    {"Hungary", 20},
    {"Italy", 20},
    {"Libya", 20},
    {"Liechtenstein", 20},
    {"Luxembourg", 20},
    {"Macedonia", 20},
    {"Malta", 20},
    {"Monaco", 20},
    {"The Netherlands", 20},
    {"Niger", 20},
    {"Nigeria", 20},
    {"Norway", 20},
    {"Poland", 20},
    {"Sao Tome and Principe", 20},
    {"San Marino", 20},
    {"Slovakia", 20},
    {"Slovenia", 20},
    {"Spain", 20},
    {"Sweden", 20},
    {"Switzerland", 20},
    {"Tunesia", 20},
    {"Yugoslavia", 20},
    {"Gabon", 20},
    // +0 h (UTC)
    {"Algeria", 21},
    {"Burkina Faso", 21},
    {"Cote d'Ivoire", 21},
    {"Gambia, The", 21},
    {"Ghana", 21},
    {"Gibraltar", 21},
    {"Guernsey", 21},
    {"Guinea", 21},
    {"Guinea Bissau", 21},
    {"Iceland", 21},
    {"Ireland", 21},
    {"Isle of Man", 21},
    {"Jersey", 21},
    {"Liberia", 21},
    {"Mali", 21},
    {"Mauritania", 21},
    {"Morocco", 21},
    {"Portugal", 21},
    {"Senegal", 21},
    {"Sierra Leone", 21},
    {"Togo", 21},
    {"United Kingdom", 21},
    {"Western Sahara", 21},
    // +1 h
    {"Cape Verde", 22},
    {"Faroa Islands", 22},
    // +2 h
    {"Uruguay", 23},
    // +3 h
    {"Argentina", 24},
    {"Brazil", 24},
    {"French Guiana ", 24},
    {"Greenland", 24},
    {"Guyana", 24},
    // +3h30m
    {"Suriname", 25},
    // +4 h
    {"Antigua and Barbuda", 26},
    {"Aruba", 26},
    {"Barbados", 26},
    {"Bermuda", 26},
    {"Bolivia", 26},
    {"Chile", 26},
    {"Dominica", 26},
    {"Dominican Republic", 26},
    {"Grenada", 26},
    {"Guadeloupe", 26},
    {"Martinique", 26},
    {"Mauritius", 26},
    {"Netherlands Antilles", 26},
    {"Paraguay", 26},
    {"Puerto Rico", 26},
    {"St. Kitts and Nevis", 26},
    {"St. Lucia", 26},
    {"St. Vincent and the Grenadines", 26},
    {"Trinidad and Tobago", 26},
    {"Venezuela", 26},
    {"Virgin Islands", 26},
    // +5 h
    {"Bahamas, The", 27},
    {"Canada", 27},
    {"Colombia", 27},
    {"Cuba", 27},
    {"Ecuador", 27},
    {"Haiti", 27},
    {"Jamaica", 27},
    {"Panama", 27},
    {"Peru", 27},
    {"United States (East)", 27},
    // the five United States entries together
    {"United States (Mid-West)", 28},
    {"United States (Mountain)", 29},
    {"United States (West)", 30},
    {"United States", -1},
    // +6 h, continued
    {"Belize", 28},
    {"Costa Rica", 28},
    {"El Salvador", 28},
    {"Guatemala", 28},
    {"Honduras", 28},
    {"Mexico", 28},
    {"Nicaragua", 28},
    // +10 h
    {"French Polynesia", 33},
    // +11 h
    {"Kiribati", 34},
    // +12h
    {"Micronesia", 35},
};

// The dialogs' own lists write these countries otherwise than the table.
const StationCountryZone s_variants[] = {
    {"Loas", 9},
    {"Uzebekistan", 14},
    {"Equatorial Guinee", 20},
    {"Guernesey", 21},
    {"Guinea-Bissau", 21},
    {"Faroe Islands", 22},
    {"French Guiana", 24},
    {"Virgin Islands (U.S.)", 26},
};

// Table form of each variant, in the order of s_variants.
const char* const s_variantTableForms[] = {
    "Laos", "Uzbekistan", "Equatorial Guinea", "Guernsey", "Guinea Bissau", "Faroa Islands", "French Guiana ",
    "Virgin Islands",
};

} // namespace

int StationTimeZoneIndexForCountry(const CString& strCountry)
{
    for (const StationCountryZone& entry : s_table)
        if (entry.zone >= 0 && strCountry == entry.name)
            return entry.zone;
    for (const StationCountryZone& entry : s_variants)
        if (strCountry == entry.name)
            return entry.zone;
    return 21;
}

BOOL IsDutchGridCountry(const CString& strCountry)
{
    return strCountry == g_szStationNetherlands;
}

const std::vector<StationCountryZone>& GetStationCountryTable()
{
    static const std::vector<StationCountryZone> table(std::begin(s_table), std::end(s_table));
    return table;
}

const std::vector<CString>& GetStationCountryList()
{
    static const std::vector<CString> list = [] {
        std::vector<CString> names;
        for (const StationCountryZone& entry : s_table) {
            if (std::strcmp(entry.name, "Chatham Islands") == 0 || std::strcmp(entry.name, "United States") == 0)
                continue;
            const char* name = entry.name;
            for (size_t i = 0; i < std::size(s_variants); ++i)
                if (std::strcmp(name, s_variantTableForms[i]) == 0)
                    name = s_variants[i].name;
            names.emplace_back(name);
        }
        // "The Netherlands" stands among the N.
        auto key = [](const CString& name) {
            return name.Left(4) == "The " ? name.Mid(4) : name;
        };
        std::stable_sort(names.begin(), names.end(),
                         [&](const CString& a, const CString& b) { return key(a) < key(b); });
        return names;
    }();
    return list;
}
