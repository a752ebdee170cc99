/*
 * Loads a constellation boundary table of rows (right-ascension range in hours, lower declination
 * in degrees, abbreviation) and answers which constellation holds a place. The table must have
 * exactly 357 rows and at least one row for each of the 17 zodiacal abbreviations. Each lookup
 * takes J2000 degrees, precesses them to B1875.0, and scans for the first row that holds the
 * place. NearestZodiacalCode widens that lookup ring by ring until it reaches a zodiacal
 * constellation.
 */
#include "ConstellationBoundaries.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace xzgen {
namespace {

constexpr double kPi = 3.14159265358979323846;  // full precision: this is the boundary geometry, not a catalogue value
constexpr double kDeg = kPi / 180.0;
constexpr double kArcsec = kDeg / 3600.0;

double Reduce360(double x)
{
    x = std::fmod(x, 360.0);
    return x < 0.0 ? x + 360.0 : x;
}

}  // namespace

const char* const ConstellationBoundaries::kZodiacalAbbreviations[17] = {
    "Psc", "Cet", "Ari", "Tau", "Aur", "Ori", "Gem", "Cnc", "Leo",
    "Sex", "Vir", "Lib", "Sco", "Oph", "Sgr", "Cap", "Aqr"};

// Rotates through the precession angles zeta, theta and z, each a cubic in t. Here t is about
// -1.25 centuries, so the angles are negative and the place moves back toward B1875.0.
void PrecessJ2000ToB1875(double raDeg, double decDeg, double* raOutDeg, double* decOutDeg)
{
    // B1875.0 = JD 2405889.258550475; centuries from J2000.0 (negative).
    const double t = (2405889.258550475 - 2451545.0) / 36525.0;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * kArcsec;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * kArcsec;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * kArcsec;
    const double ra = raDeg * kDeg;
    const double dec = decDeg * kDeg;
    const double a = std::cos(dec) * std::sin(ra + zeta);
    const double b = std::cos(theta) * std::cos(dec) * std::cos(ra + zeta) - std::sin(theta) * std::sin(dec);
    // c is the sine of the new declination, and atan2(a, b) plus z gives the new right ascension.
    const double c = std::sin(theta) * std::cos(dec) * std::cos(ra + zeta) + std::cos(theta) * std::sin(dec);
    *raOutDeg = Reduce360((std::atan2(a, b) + z) / kDeg);
    *decOutDeg = std::asin(c) / kDeg;
}

ConstellationBoundaries::ConstellationBoundaries(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::string line;
    std::array<bool, 17> seen{};
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Span span{};
        if (!(fields >> span.raLowHours >> span.raHighHours >> span.decLowDeg >> span.abbreviation))
            throw std::runtime_error(path + ": bad row '" + line + "'");
        // -1 marks a constellation outside the zodiacal list.
        span.code = -1;
        for (int code = 0; code < 17; ++code)
            if (span.abbreviation == kZodiacalAbbreviations[code]) {
                span.code = code;
                seen[code] = true;
            }
        m_spans.push_back(span);
    }
    // A row count other than 357 means the table is truncated or has extra rows.
    if (m_spans.size() != 357)
        throw std::runtime_error(path + ": " + std::to_string(m_spans.size()) + " rows, expected 357");
    for (int code = 0; code < 17; ++code)
        if (!seen[code])
            throw std::runtime_error(std::string(path) + ": no rows for " + kZodiacalAbbreviations[code]);
}

// The upper right-ascension bound is exclusive. Only the lower declination bound is checked, so
// the order of rows decides which constellation wins.
const ConstellationBoundaries::Span& ConstellationBoundaries::Find(double raHours, double decDeg) const
{
    // First row whose right-ascension range holds the place and whose lower
    // declination lies below it: the table is ordered for exactly this scan.
    for (const Span& span : m_spans)
        if (raHours >= span.raLowHours && raHours < span.raHighHours && decDeg >= span.decLowDeg)
            return span;
    throw std::runtime_error("place outside every constellation");
}

const std::string& ConstellationBoundaries::Abbreviation(double raJ2000Deg, double decJ2000Deg) const
{
    double ra = 0.0, dec = 0.0;
    PrecessJ2000ToB1875(raJ2000Deg, decJ2000Deg, &ra, &dec);
    // Dividing by 15 turns degrees of right ascension into hours, as the rows hold them.
    return Find(ra / 15.0, dec).abbreviation;
}

int ConstellationBoundaries::ZodiacalCode(double raJ2000Deg, double decJ2000Deg) const
{
    double ra = 0.0, dec = 0.0;
    PrecessJ2000ToB1875(raJ2000Deg, decJ2000Deg, &ra, &dec);
    return Find(ra / 15.0, dec).code;
}

int ConstellationBoundaries::NearestZodiacalCode(double raJ2000Deg, double decJ2000Deg) const
{
    double ra0 = 0.0, dec0 = 0.0;
    PrecessJ2000ToB1875(raJ2000Deg, decJ2000Deg, &ra0, &dec0);
    constexpr int kDirections = 72;
    constexpr double kStepDeg = 0.02;
    // Rings are 0.02 degrees apart; 1000 rings reach out to 20 degrees.
    for (int ring = 1; ring <= 1000; ++ring) {
        const double r = ring * kStepDeg;
        std::array<int, 17> hits{};
        bool any = false;
        // 72 sample points per ring, one every 5 degrees of position angle.
        for (int k = 0; k < kDirections; ++k) {
            const double phi = 2.0 * kPi * k / kDirections;
            const double dec = dec0 + r * std::cos(phi);
            // Points within 0.1 degree of a pole are skipped.
            if (dec > 89.9 || dec < -89.9)
                continue;
            // The right-ascension offset is divided by cos(dec0) so that each sample lies about r
            // degrees from the centre on the sky.
            const double ra = Reduce360(ra0 + r * std::sin(phi) / std::cos(dec0 * kDeg));
            const int code = Find(ra / 15.0, dec).code;
            if (code >= 0) {
                ++hits[code];
                any = true;
            }
        }
        // The first ring that touches any zodiacal constellation decides. Ties go to the lowest
        // code, since only a strictly larger count replaces best: 3 hits on Ari (code 2) and 3 on
        // Tau (code 3) give Ari.
        if (any) {
            int best = 0;
            for (int code = 1; code < 17; ++code)
                if (hits[code] > hits[best])
                    best = code;
            return best;
        }
    }
    throw std::runtime_error("no zodiacal constellation within 20 degrees");
}

}  // namespace xzgen
