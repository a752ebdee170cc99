#pragma once

// The catalogue's spectral-type code texts, indexed by the code stored per star.
// The generator maps the source types onto this same table, so both read it
// from here. Codes 23 and 24 stand as "B8", "B7": stored codes rely on that
// order. 172 to 174 are spare and empty.
namespace astrolex {

constexpr int kSpectralTypeCodeCount = 175;

inline constexpr const char* kSpectralTypeCodes[kSpectralTypeCodeCount] = {
    "  ",  "O ",  "O1",  "O2",  "O3",  "O4",  "O5",  "O6",  "O7",  "O8",
    "O9",  "Oa",  "Ob",  "Oe",  "B ",  "B0",  "B1",  "B2",  "B2p", "B3",
    "B4",  "B5",  "B6",  "B8",  "B7",  "B9",  "Be",  "Bp",  "A ",  "A0",
    "A1",  "A2",  "A3",  "A4",  "A5",  "A6",  "A7",  "A8",  "A9",  "Am",
    "Ap",  "As",  "AV",  "A-g", "F ",  "F0",  "F1",  "F2",  "F3",  "F4",
    "F5",  "F6",  "F7",  "F8",  "F8i", "F9",  "F9e", "Fm",  "G ",  "G0",
    "G1",  "G2",  "G3",  "G4",  "G5",  "G5i", "G6",  "G7",  "G8",  "G9",
    "Gp",  "K ",  "K0",  "K1",  "K2",  "K2v", "K3",  "K3v", "K4",  "K4v",
    "K5",  "K5v", "K6",  "K6v", "K7",  "K7v", "K8",  "K9",  "K?",  "Kp",
    "Km",  "M ",  "M0",  "M0v", "M1",  "M2",  "M2e", "M2v", "M3",  "M3e",
    "M3v", "M4",  "M4e", "M5",  "M5e", "M5v", "M6",  "M6e", "M7",  "M7e",
    "M8",  "M8e", "M9",  "Ma",  "Mb",  "Mc",  "Mca", "Md",  "Me",  "Mp",
    "R ",  "R0",  "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  "R7",  "R8",
    "R9",  "N ",  "N0",  "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N7",
    "N8",  "N9",  "Na",  "Nb",  "Ne",  "S ",  "S0",  "S1",  "S2",  "S3",
    "S4",  "S5",  "S6",  "S7",  "S8",  "S9",  "Sd",  "Se",  "Sp",  "C ",
    "C4",  "C5",  "C6",  "Cr",  "Tb",  "Tf",  "Tv",  "Tvb", "WC",  "WN",
    "Ea",  "Pec", "",    "",    "",
};

}  // namespace astrolex
