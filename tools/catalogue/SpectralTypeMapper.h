#pragma once

#include <string>

namespace xzgen {

// Maps a source spectral type ("K5+III", "B9.5V", "ApSi") onto the catalogue's
// spectral-type codes.
class SpectralTypeMapper {
public:
    enum class Match {
        None,      // empty type: code 0
        Exact,     // the code text is the type's class and subclass (fractions dropped)
        Nearest,   // the class has no code for the subclass: nearest subclass of the class
        Unknown,   // no class of the table (white dwarfs ...): code 0
    };

    int Map(const std::string& sourceType, Match* match) const;
};

}  // namespace xzgen
