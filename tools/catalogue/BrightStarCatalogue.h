#pragma once

#include <map>
#include <string>

namespace xzgen {

// The fields the catalogue takes from the Yale Bright Star Catalogue (5th ed.).
struct BrightStar {
    char dmLetter = ' ';          // 'B' (BD), 'C' (CD), 'P' (CP); blank when none
    std::string dmText;           // sign, zone, number right-aligned in five: "+16  629"
    char dmSuffix = ' ';          // 'a', 'p' ... after the number; blank when none
    int fk5 = 0;
    bool hasRadialVelocity = false;
    int radialVelocity = 0;       // km/s
};

// HR number -> record. Throws std::runtime_error on a malformed record.
std::map<int, BrightStar> ReadBrightStarCatalogue(const std::string& path);

}  // namespace xzgen
