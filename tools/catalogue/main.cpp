// Builds the star catalogue's tables from the public star data:
//   xz_catalogue_generator <data folder> <output folder>
// writes <output>/catalogue/XZCatalogueSize.h, XZCatalogueData.cpp and
// XZOtherStarNames.h.
// Every count is checked against the value this data set gives; a different
// count stops the build, since the XZ indexes stored in users' documents
// depend on the exact selection and order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BrightStarCatalogue.h"
#include "ConstellationBoundaries.h"
#include "Sha256.h"
#include "SourceStars.h"
#include "SpectralTypeMapper.h"
#include "StarNameBuilder.h"
#include "TableWriter.h"
#include "catalogue/SpectralTypeCodes.h"
#include "shared/SharedConstants.h"

namespace xzgen {
namespace {

constexpr double kMagnitudeLimit = 10.5;
constexpr double kEclipticLatitudeLimitDeg = 7.0;
constexpr double kMasToRad = g_dDegToRad / 3600000.0;

struct Star {
    const SourceStar* source = nullptr;
    double ra = 0.0, dec = 0.0, pmRa = 0.0, pmDec = 0.0;
    int visualTenths = 0;
    int spectralCode = 0;
    int constellation = 0;
    char dmLetter = ' ';
    int dmSlot = 0;
    std::string name;
};

struct Counts {
    std::map<std::string, long> values;
    std::vector<std::string> order;
    void Set(const std::string& name, long value)
    {
        if (!values.count(name))
            order.push_back(name);
        values[name] = value;
    }
};

// What this data set gives. A different figure means the sources or the
// selection changed: check the new figures and the star order, then update.
const std::map<std::string, long> kExpected = {
    {"source rows", 59810},
    {"bright star records", 9096},
    {"stars", 58780},
    {"equal right ascensions", 2},
    {"nearest constellation", 35},
    {"spectral type exact", 11603},
    {"spectral type nearest", 9},
    {"spectral type unknown class", 0},
    {"spectral type none", 47168},
    {"HR without bright-star record", 0},
    {"DM", 1141},
    {"DM suffixes", 0},
    {"FK5", 346},
    {"radial velocities", 1026},
    {"HIP", 12318},
    {"SAO", 11382},
    {"parallaxes", 12127},
    {"Hipparcos component flags", 1752},
    {"WDS", 3392},
    {"names", 1343},
    {"companion names", 99},
    {"other proper names", 88},
};

void Check(const Counts& counts)
{
    bool ok = true;
    for (const auto& [name, expected] : kExpected) {
        const auto found = counts.values.find(name);
        if (found == counts.values.end() || found->second != expected) {
            std::cerr << "xz_catalogue_generator: " << name << " is "
                      << (found == counts.values.end() ? -1 : found->second) << ", expected " << expected << '\n';
            ok = false;
        }
    }
    if (!ok)
        throw std::runtime_error("counts differ from the known data set");
}

std::vector<std::int64_t> Column(const std::vector<Star>& stars, std::int64_t (*get)(const Star&))
{
    std::vector<std::int64_t> values;
    values.reserve(stars.size());
    for (const Star& s : stars)
        values.push_back(get(s));
    return values;
}

// Writes a sparse int table keyed by XZ number; an empty table points nowhere.
void WriteIntTable(TableWriter& w, const std::string& name, const std::vector<std::pair<int, std::int64_t>>& entries,
                   const char* valueType = "int")
{
    if (entries.empty()) {
        w.Out() << "const XZIntTable " << name << " = {nullptr, nullptr, 0};\n\n";
        return;
    }
    std::vector<std::int64_t> keys, values;
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
        values.push_back(value);
    }
    w.IntArray("int", name + "Keys", keys);
    w.IntArray(valueType, name + "Values", values);
    w.Out() << "const XZIntTable " << name << " = {" << name << "Keys, " << name << "Values, " << entries.size()
            << "};\n\n";
}

void WriteCharTable(TableWriter& w, const std::string& name, const std::vector<std::pair<int, char>>& entries)
{
    if (entries.empty()) {
        w.Out() << "const XZCharTable " << name << " = {nullptr, nullptr, 0};\n\n";
        return;
    }
    std::vector<std::int64_t> keys;
    std::string values;
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
        values += value;
    }
    w.IntArray("int", name + "Keys", keys);
    w.CharArray(name + "Values", values);
    w.Out() << "const XZCharTable " << name << " = {" << name << "Keys, " << name << "Values, " << entries.size()
            << "};\n\n";
}

std::string Thousands(long n)
{
    // The way the program's texts write a count: "53.879".
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += '.';
        text += digits[i];
    }
    return text;
}

int Run(const std::string& dataDir, const std::string& outDir)
{
    const std::string tsvPath = dataDir + "/catalogue/derived/zodiac_band_7deg.tsv";
    const std::string bscPath = dataDir + "/catalogue/bsc5/bsc5.dat";
    const std::string boundaryPath = dataDir + "/catalogue/astropy_5.2.1/constellation_data_roman87.dat";
    static_assert(std::string_view(astrolex::kSpectralTypeCodes[23]) == "B8");

    Counts counts;
    const std::vector<SourceStar> source = ReadSourceStars(tsvPath);
    counts.Set("source rows", static_cast<long>(source.size()));
    const std::map<int, BrightStar> bsc = ReadBrightStarCatalogue(bscPath);
    counts.Set("bright star records", static_cast<long>(bsc.size()));
    const ConstellationBoundaries boundaries(boundaryPath);

    // Selection and order.
    std::vector<Star> stars;
    for (const SourceStar& s : source) {
        if (s.vmag > kMagnitudeLimit || std::fabs(s.eclipticLatDeg) > kEclipticLatitudeLimitDeg)
            continue;
        Star star;
        star.source = &s;
        star.ra = s.raDeg * g_dDegToRad;
        star.dec = s.decDeg * g_dDegToRad;
        star.pmRa = s.pmRaCosDecMas * kMasToRad / std::cos(star.dec);
        star.pmDec = s.pmDecMas * kMasToRad;
        // The source gives V in steps of 0.05, so half the values fall on a tie
        // between two tenths: ties go to the even tenth, which keeps the mean.
        const long hundredths = std::lround(s.vmag * 100.0);
        long tenths = hundredths / 10;
        const long rest = hundredths % 10;
        if (rest > 5 || (rest == 5 && tenths % 2 != 0))
            ++tenths;
        star.visualTenths = static_cast<int>(tenths);
        if (star.visualTenths < 1 || star.visualTenths > 255)
            throw std::runtime_error("row " + std::to_string(s.row) + ": magnitude outside a byte of tenths");
        stars.push_back(star);
    }
    std::stable_sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) {
        return a.ra < b.ra || (a.ra == b.ra && a.source->row < b.source->row);
    });
    const int n = static_cast<int>(stars.size());
    counts.Set("stars", n);
    long equalPairs = 0;
    for (int i = 1; i < n; ++i)
        equalPairs += stars[i].ra == stars[i - 1].ra;
    counts.Set("equal right ascensions", equalPairs);

    // Constellations.
    long nearest = 0;
    std::map<std::string, long> foreign;
    std::vector<long> perConstellation(17, 0);
    for (Star& star : stars) {
        const int code = boundaries.ZodiacalCode(star.source->raDeg, star.source->decDeg);
        if (code >= 0) {
            star.constellation = code;
        } else {
            star.constellation = boundaries.NearestZodiacalCode(star.source->raDeg, star.source->decDeg);
            ++nearest;
            ++foreign[boundaries.Abbreviation(star.source->raDeg, star.source->decDeg)];
        }
        ++perConstellation[star.constellation];
    }
    counts.Set("nearest constellation", nearest);

    // Spectral types.
    const SpectralTypeMapper mapper;
    std::map<SpectralTypeMapper::Match, long> matches;
    std::map<std::string, long> nearestTypes, unknownTypes;
    for (Star& star : stars) {
        SpectralTypeMapper::Match match;
        star.spectralCode = mapper.Map(star.source->spectralType, &match);
        ++matches[match];
        if (match == SpectralTypeMapper::Match::Nearest)
            ++nearestTypes[star.source->spectralType];
        if (match == SpectralTypeMapper::Match::Unknown)
            ++unknownTypes[star.source->spectralType];
    }
    counts.Set("spectral type exact", matches[SpectralTypeMapper::Match::Exact]);
    counts.Set("spectral type nearest", matches[SpectralTypeMapper::Match::Nearest]);
    counts.Set("spectral type unknown class", matches[SpectralTypeMapper::Match::Unknown]);
    counts.Set("spectral type none", matches[SpectralTypeMapper::Match::None]);

    // The primary row of a Hipparcos entry (component A, else its brightest
    // selected row) carries the names; its other rows name it.
    std::map<int, int> primaryOfHip;
    for (int i = 0; i < n; ++i) {
        const SourceStar& s = *stars[i].source;
        if (s.hip == 0)
            continue;
        const auto found = primaryOfHip.find(s.hip);
        if (found == primaryOfHip.end()) {
            primaryOfHip[s.hip] = i;
            continue;
        }
        const SourceStar& p = *stars[found->second].source;
        const bool better = s.component == 'A' || (p.component != 'A' && s.vmag < p.vmag);
        if (better)
            found->second = i;
    }

    // Bright-star data by HR: DM, FK5, radial velocity.
    // Rows of one Hipparcos entry often share its HR number: the DM number
    // belongs to all of them, the FK5 number and the radial velocity to the
    // primary among them (component A, else the brightest).
    std::map<int, int> primaryOfHr;
    for (int i = 0; i < n; ++i) {
        const SourceStar& s = *stars[i].source;
        if (s.hr == 0)
            continue;
        const auto found = primaryOfHr.find(s.hr);
        if (found == primaryOfHr.end()) {
            primaryOfHr[s.hr] = i;
            continue;
        }
        const SourceStar& p = *stars[found->second].source;
        if (s.component == 'A' || (p.component != 'A' && s.vmag < p.vmag))
            found->second = i;
    }
    std::vector<std::string> dmPool = {"        "};
    std::map<std::string, int> dmSlots = {{"        ", 0}};
    std::vector<std::pair<int, std::int64_t>> fk5, radialVelocity, radialVelocitySource;
    std::vector<std::pair<int, char>> dmSuffix;
    long hrMissing = 0;
    for (int i = 0; i < n; ++i) {
        Star& star = stars[i];
        if (star.source->hr == 0)
            continue;
        const auto found = bsc.find(star.source->hr);
        if (found == bsc.end()) {
            ++hrMissing;
            continue;
        }
        const BrightStar& b = found->second;
        const int xzNumber = i + 1;
        if (b.dmLetter != ' ') {
            star.dmLetter = b.dmLetter;
            const auto slot = dmSlots.emplace(b.dmText, static_cast<int>(dmPool.size()));
            if (slot.second)
                dmPool.push_back(b.dmText);
            star.dmSlot = slot.first->second;
            if (b.dmSuffix != ' ')
                dmSuffix.emplace_back(xzNumber, b.dmSuffix);
        }
        const bool primary = primaryOfHr[star.source->hr] == i;
        if (b.fk5 != 0 && primary)
            fk5.emplace_back(xzNumber, b.fk5);
        if (b.hasRadialVelocity && primary) {
            radialVelocity.emplace_back(xzNumber, b.radialVelocity);
            radialVelocitySource.emplace_back(xzNumber, 0);  // the source codes have no entry for it
        }
    }
    counts.Set("HR without bright-star record", hrMissing);
    long withDM = 0;
    for (const Star& s : stars)
        withDM += s.dmLetter != ' ';
    counts.Set("DM", withDM);
    counts.Set("DM suffixes", static_cast<long>(dmSuffix.size()));
    counts.Set("FK5", static_cast<long>(fk5.size()));
    counts.Set("radial velocities", static_cast<long>(radialVelocity.size()));
    if (dmPool.size() > 65535)
        throw std::runtime_error("too many DM texts for 16-bit slots");

    // Hipparcos-based tables.
    std::map<int, int> componentsOfHip;  // component rows in the whole band, V limit or not
    for (const SourceStar& s : source)
        if (s.hip != 0)
            ++componentsOfHip[s.hip];
    std::vector<std::pair<int, std::int64_t>> hip, sao, parallax, components;
    std::vector<std::pair<int, char>> hipFlag;
    std::vector<std::int64_t> wdsKeys;
    long parallaxTooLarge = 0;
    for (int i = 0; i < n; ++i) {
        const SourceStar& s = *stars[i].source;
        const int xzNumber = i + 1;
        if (s.hip != 0) {
            hip.emplace_back(xzNumber, s.hip);
            // A single entry is one component; a split entry has its rows.
            components.emplace_back(xzNumber, s.component == ' ' ? 1 : componentsOfHip[s.hip]);
            if (s.component != ' ')
                hipFlag.emplace_back(xzNumber, 'C');  // Hipparcos component solution
        }
        if (s.sao != 0)
            sao.emplace_back(xzNumber, s.sao);
        if (s.parallaxMas && s.hip != 0) {  // Hipparcos parallaxes only
            const long mas = std::lround(*s.parallaxMas);
            if (mas >= 1)
                parallax.emplace_back(xzNumber, mas);
            if (mas > 999)
                ++parallaxTooLarge;
        }
        if (!s.wdsId.empty())
            wdsKeys.push_back(xzNumber);
    }
    if (parallaxTooLarge != 0)
        throw std::runtime_error("parallax above 0.999\" cannot be written as 0.%03d");
    counts.Set("HIP", static_cast<long>(hip.size()));
    counts.Set("SAO", static_cast<long>(sao.size()));
    counts.Set("parallaxes", static_cast<long>(parallax.size()));
    counts.Set("Hipparcos component flags", static_cast<long>(hipFlag.size()));
    counts.Set("WDS", static_cast<long>(wdsKeys.size()));

    const StarNameBuilder namer;
    long companions = 0;
    std::vector<std::pair<int, std::string>> names;
    std::vector<std::pair<int, std::string>> otherNames;  // the entry keeps a star's first proper name only
    for (int i = 0; i < n; ++i) {
        const SourceStar& s = *stars[i].source;
        if (s.designations.empty() && s.properNames.empty() && s.gcvsName.empty())
            continue;
        std::string entry;
        if (s.hip != 0 && primaryOfHip[s.hip] != i) {
            const std::string principal = namer.Principal(s.designations, s.properNames, s.gcvsName);
            if (!principal.empty()) {
                entry = "Companion of " + principal;
                ++companions;
            }
        } else {
            entry = namer.Build(s.designations, s.properNames, s.gcvsName);
            if (!entry.empty())
                for (const std::string& other : namer.OtherProperNames(s.properNames))
                    otherNames.emplace_back(i + 1, other);
        }
        if (entry.size() > StarNameBuilder::kMaxLength)
            entry.resize(StarNameBuilder::kMaxLength);
        if (!entry.empty())
            names.emplace_back(i + 1, entry);
    }
    counts.Set("names", static_cast<long>(names.size()));
    counts.Set("companion names", companions);
    counts.Set("other proper names", static_cast<long>(otherNames.size()));

    // The split of the catalogue dialog: the first star at or past 13 h.
    const double thirteenHours = 13.0 * 15.0 * g_dDegToRad;
    int firstFrom13h = n + 1;
    for (int i = 0; i < n; ++i)
        if (stars[i].ra >= thirteenHours) {
            firstFrom13h = i + 1;
            break;
        }

    for (const std::string& name : counts.order)
        std::cout << "  " << name << ": " << counts.values[name] << '\n';
    for (const auto& [abbr, count] : foreign)
        std::cout << "    in " << abbr << ": " << count << '\n';
    for (const auto& [type, count] : nearestTypes)
        std::cout << "    nearest spectral type for '" << type << "': " << count << '\n';
    for (const auto& [type, count] : unknownTypes)
        std::cout << "    unknown spectral class '" << type << "': " << count << '\n';
    Check(counts);

    // Output.
    std::filesystem::create_directories(outDir + "/catalogue");
    const std::string provenance =
        "// Generated by tools/catalogue (xz_catalogue_generator). Do not edit.\n"
        "// Sources (under the data folder):\n"
        "//   catalogue/derived/zodiac_band_7deg.tsv sha256 " + Sha256OfFile(tsvPath) + "\n"
        "//   catalogue/bsc5/bsc5.dat sha256 " + Sha256OfFile(bscPath) + "\n"
        "//   catalogue/astropy_5.2.1/constellation_data_roman87.dat sha256 " + Sha256OfFile(boundaryPath) + "\n"
        "// Selection: every star of the table with V <= 10.5 and |ecliptic latitude J2000| <= 7.0 deg,\n"
        "// ordered by J2000.0 right ascension (equal ones by table row) and numbered 1..N in that order.\n"
        "// Bright-star data (DM, FK5, radial velocity) joined by HR number; constellations from the\n"
        "// B1875 boundaries after precession, a star outside the 17 taking the nearest of them.\n";

    {
        TableWriter w(outDir + "/catalogue/XZCatalogueSize.h");
        auto& o = w.Out();
        o << "#pragma once\n\n" << provenance << "\n";
        o << "// Number of catalogue stars: the last XZ index.\n";
        o << "constexpr int g_nXZStarCount = " << n << ";\n";
        o << "// One past the last XZ index: the upper bound of whole-catalogue searches.\n";
        o << "constexpr int g_nXZIndexEnd = " << n + 1 << ";\n";
        o << "// Highest XZ number in use (stars are numbered 1..N without gaps).\n";
        o << "constexpr int g_nXZNumberMax = " << n << ";\n";
        o << "// Last XZ index of the first half of the sky (right ascension below 13 h).\n";
        o << "constexpr int g_nXZLastIndexBefore13h = " << firstFrom13h - 1 << ";\n";
        o << "// First XZ index of the second half (right ascension 13 h and above).\n";
        o << "constexpr int g_nXZFirstIndexFrom13h = " << firstFrom13h << ";\n";
        o << "// The star count and the highest XZ number as the program's texts write them.\n";
        o << "inline constexpr char g_szXZStarCountText[] = \"" << Thousands(n) << "\";\n";
        o << "inline constexpr char g_szXZNumberMaxText[] = \"" << n << "\";\n";
        w.Close();
    }

    {
        // Not part of the library: only Qel's name search reads it.
        TableWriter w(outDir + "/catalogue/XZOtherStarNames.h");
        auto& o = w.Out();
        o << "#pragma once\n\n"
          << "// Generated by tools/catalogue (xz_catalogue_generator). Do not edit.\n"
          << "// Source (under the data folder):\n"
          << "//   catalogue/derived/zodiac_band_7deg.tsv sha256 " << Sha256OfFile(tsvPath) << "\n"
          << "// XZ indexes as in XZCatalogueSize.h; the names are a star's proper names after the\n"
          << "// first (the one its name entry holds), each once, Windows-1252.\n\n";
        o << "struct XZOtherStarName {\n    int nXZIndex;\n    const char* pszName;\n};\n\n";
        o << "// Keyed by XZ index, increasing; a star may have several.\n";
        o << "inline constexpr int g_nXZOtherStarNameCount = " << otherNames.size() << ";\n";
        o << "inline constexpr XZOtherStarName g_aXZOtherStarNames[g_nXZOtherStarNameCount] = {\n";
        for (const auto& [key, text] : otherNames)
            o << "    {" << key << ", " << TableWriter::Literal(text) << "},\n";
        o << "};\n";
        w.Close();
    }

    TableWriter w(outDir + "/catalogue/XZCatalogueData.cpp");
    auto& o = w.Out();
    o << provenance << "\n#include \"catalogue/CatalogueTables.h\"\n\nnamespace astrolex {\n\n";
    std::vector<Star> all;
    all.reserve(n + 1);
    Star placeholder;
    all.push_back(placeholder);
    all.insert(all.end(), stars.begin(), stars.end());
    std::vector<std::int64_t> numbers(all.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    w.IntArray("int", "g_anXZNumber", numbers);
    auto doubles = [&](double Star::*field) {
        std::vector<double> v;
        for (const Star& s : all)
            v.push_back(s.*field);
        return v;
    };
    w.DoubleArray("g_adRightAscension", doubles(&Star::ra));
    w.DoubleArray("g_adDeclination", doubles(&Star::dec));
    w.DoubleArray("g_adRAProperMotion", doubles(&Star::pmRa));
    w.DoubleArray("g_adDecProperMotion", doubles(&Star::pmDec));
    const std::vector<std::int64_t> zeros(all.size(), 0);
    w.IntArray("unsigned char", "g_abVisualMagnitude", Column(all, [](const Star& s) -> std::int64_t { return s.visualTenths; }));
    for (const char* name : {"g_abPhotographicMagnitude", "g_abErrorRA", "g_abErrorDec", "g_abErrorRAProperMotion",
                             "g_abErrorDecProperMotion", "g_abSourcePosition", "g_abSourceParallax",
                             "g_abSourcePhotographic", "g_abSourceVisual", "g_abSourceSpectral"})
        w.IntArray("unsigned char", name, zeros);
    for (const char* name : {"g_anMeanEpochRA", "g_anMeanEpochDec", "g_anPPMNumber"})
        w.IntArray("int", name, zeros);
    w.IntArray("unsigned char", "g_abSpectralType", Column(all, [](const Star& s) -> std::int64_t { return s.spectralCode; }));
    w.IntArray("char", "g_acDMLetter", Column(all, [](const Star& s) -> std::int64_t { return s.dmLetter; }));
    w.IntArray("unsigned short", "g_awDMText", Column(all, [](const Star& s) -> std::int64_t { return s.dmSlot; }));
    std::string pool;
    for (const std::string& text : dmPool)
        pool += text + '\0';
    w.CharArray("g_acDMTextPool", pool);
    w.IntArray("unsigned char", "g_abConstellation", Column(all, [](const Star& s) -> std::int64_t { return s.constellation; }));

    WriteIntTable(w, "g_tableACRS", {});
    o << "const XZTextTable g_tableAGK3 = {nullptr, nullptr, nullptr, 0};\n";
    o << "const XZTextTable g_tableCCDM = {nullptr, nullptr, nullptr, 0};\n\n";
    WriteIntTable(w, "g_tableFK4", {});
    WriteIntTable(w, "g_tableFK5", fk5);
    WriteIntTable(w, "g_tableGC", {});
    WriteIntTable(w, "g_tableHIP", hip);
    o << "const XZCodeNumberTable g_tableLK = {nullptr, nullptr, nullptr, 0};\n";
    o << "const XZCodeNumberTable g_tableLickVoyager = {nullptr, nullptr, nullptr, 0};\n\n";
    WriteIntTable(w, "g_tablePleiades", {});
    WriteIntTable(w, "g_tableSAO", sao);
    WriteIntTable(w, "g_tableZC", {});
    WriteIntTable(w, "g_tableParallax", parallax);
    WriteIntTable(w, "g_tableRadialVelocity", radialVelocity);
    WriteIntTable(w, "g_tableRadialVelocitySource", radialVelocitySource);
    WriteCharTable(w, "g_tableDoubleStarCode", {});
    WriteCharTable(w, "g_tableHIPDoubleFlag", hipFlag);
    w.IntArray("int", "g_tableWDSKeys", wdsKeys);
    o << "const XZKeyTable g_tableWDS = {g_tableWDSKeys, " << wdsKeys.size() << "};\n\n";
    WriteIntTable(w, "g_tableComponents", components);
    WriteIntTable(w, "g_tableCCDMEntries", {});
    WriteCharTable(w, "g_tableDMSuffix", dmSuffix);

    std::vector<std::int64_t> nameKeys, nameOffsets;
    std::string namePool;
    for (const auto& [key, text] : names) {
        nameKeys.push_back(key);
        nameOffsets.push_back(static_cast<std::int64_t>(namePool.size()));
        namePool += text + '\0';
    }
    w.IntArray("int", "g_tableStarNamesKeys", nameKeys);
    w.IntArray("unsigned", "g_tableStarNamesOffsets", nameOffsets);
    w.CharArray("g_tableStarNamesPool", namePool);
    o << "const XZTextTable g_tableStarNames = {g_tableStarNamesKeys, g_tableStarNamesOffsets, g_tableStarNamesPool, "
      << names.size() << "};\n\n";
    o << "}  // namespace astrolex\n";
    w.Close();
    return 0;
}

}  // namespace
}  // namespace xzgen

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: xz_catalogue_generator <data folder> <output folder>\n";
        return 2;
    }
    try {
        return xzgen::Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "xz_catalogue_generator: " << e.what() << '\n';
        return 1;
    }
}
