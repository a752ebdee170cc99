#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One VSOP87 file of version D: heliocentric L, B, R of one body, each as up
// to six tables (powers of tau). A term is A cos(B + C tau).
struct Vsop87Term {
    double a;
    double b;
    double c;
};

struct Vsop87File {
    std::string name;       // file name without folder
    std::uint64_t checksum; // FNV-1a 64 of the file's bytes
    // [coordinate 0 L, 1 B, 2 R][power 0..5]; a missing table is empty.
    std::array<std::array<std::vector<Vsop87Term>, 6>, 3> tables;
    std::array<std::array<bool, 6>, 3> present{};
    int skippedZeroTerms = 0; // terms whose amplitude A is exactly zero
};

// Reads and checks one file: every header's coordinate and power, every term
// line's length and number fields, and that each table holds the number of
// lines its header announces. Terms with A exactly 0 are left out (they add
// nothing) and counted. Throws std::runtime_error with the line number.
Vsop87File ReadVsop87File(const std::string& folder, const std::string& name);
