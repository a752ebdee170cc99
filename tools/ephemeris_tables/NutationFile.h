#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The IAU 1980 nutation series: per term the multipliers of l, l', F, D,
// Omega, then A, B (longitude, sine) and C, D' (obliquity, cosine), in units
// of 0.0001" and 0.0001" per Julian century.
struct NutationFile {
    std::string name;
    std::uint64_t checksum;
    std::vector<std::array<double, 9>> terms;
};

// Reads the CSV (comment lines start with '#', one header line
// "n,l,lp,F,D,Om,A,B,C,Dp"); checks that the terms are numbered 1, 2, ... in
// order and that the multipliers are integers. Throws std::runtime_error.
NutationFile ReadNutationFile(const std::string& folder, const std::string& name);
