#pragma once

#include <string>
#include <vector>

namespace xzgen {

// The IAU constellation boundaries (Delporte; Roman 1987 table, equinox
// B1875) and the 17 zodiacal constellations the catalogue codes 0..16.
class ConstellationBoundaries {
public:
    explicit ConstellationBoundaries(const std::string& path);

    // Code 0..16 of the zodiacal constellation that holds the J2000.0 place,
    // or -1 when the place lies in another constellation.
    int ZodiacalCode(double raJ2000Deg, double decJ2000Deg) const;

    // Code of the zodiacal constellation whose region lies nearest to the
    // J2000.0 place: rings of growing radius are searched around the B1875
    // place and the code met most often on the first ring that meets any wins
    // (the lower code on a tie). Used for places in other constellations.
    int NearestZodiacalCode(double raJ2000Deg, double decJ2000Deg) const;

    // The IAU abbreviation of the constellation that holds the J2000.0 place.
    const std::string& Abbreviation(double raJ2000Deg, double decJ2000Deg) const;

    static const char* const kZodiacalAbbreviations[17];

private:
    struct Span {
        double raLowHours;
        double raHighHours;
        double decLowDeg;
        std::string abbreviation;
        int code;  // 0..16, or -1
    };

    const Span& Find(double raHours1875, double decDeg1875) const;

    std::vector<Span> m_spans;
};

// Precesses a J2000.0 place to the mean equinox of B1875.0 (IAU 1976
// precession); degrees in and out.
void PrecessJ2000ToB1875(double raDeg, double decDeg, double* raOutDeg, double* decOutDeg);

}  // namespace xzgen
