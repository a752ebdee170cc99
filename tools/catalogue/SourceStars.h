#pragma once

#include <optional>
#include <string>
#include <vector>

namespace xzgen {

// One row of the zodiacal band table (Hipparcos/Tycho-2/NOMAD stars within
// 7 degrees of the ecliptic, J2000 places).
struct SourceStar {
    int row = 0;                  // 1-based data row in the file, the tie-breaker of equal places
    int hip = 0;                  // 0: no Hipparcos number
    char component = ' ';         // Hipparcos component letter, blank for a single entry
    double raDeg = 0.0;           // ICRS J2000.0, degrees
    double decDeg = 0.0;
    double eclipticLatDeg = 0.0;
    double vmag = 0.0;
    std::string spectralType;
    std::optional<double> parallaxMas;
    double pmRaCosDecMas = 0.0;   // mas/yr
    double pmDecMas = 0.0;
    int sao = 0;
    int hr = 0;
    std::string designations;     // "(Greek alpha)_Tau;87_Tau"
    std::string properNames;      // "Aldebaran;Cor Tauri"
    std::string gcvsName;
    std::string wdsId;
};

// Reads the whole table; throws std::runtime_error on a malformed row.
std::vector<SourceStar> ReadSourceStars(const std::string& path);

}  // namespace xzgen
