#pragma once

// The choices the Find Star dialog offers.

// The catalogues of a star number, in the order of the drop-down list (its
// index is the dialog's catalogue member).
inline constexpr const char* g_aszFindStarCatalogues[] = {
    "ACRS",
    "AGK3",
    "CCDM",
    "DM",
    "FK4",
    "FK5",
    "GC",
    "HIP",
    "L/K (L catalog)",
    "L/K (K catalog)",
    "Lick/Voyager (Jupiter)",
    "Lick/Voyager (Saturn)",
    "Lick/Voyager (Uranus-pre)",
    "Lick/Voyager (Uranus-post)",
    "Lick/Voyager (Neptune)",
    "Pleiades",
    "PPM",
    "SAO",
    "XZ",
    "ZC",
};
inline constexpr int g_nFindStarCatalogueXZ = 18;

// Proper names as the catalogue's name entries write them.
inline constexpr const char* g_aszFindStarNames[] = {
    "Alpherg",      "Torcular",      "Celaeno",      "Electra",        "Taygeta",         "Maia",
    "Asterope",     "Merope",        "Alcyone",      "Atlas",          "Pleione",         "Prima Hyadum",
    "Secunda Hyadum","Ain",          "Aldebaran",    "Elnath",         "Tejat",           "Mebsuta",
    "Mekbuda",      "Wasat",         "Tegmine",      "Asellus Borealis","Asellus Australis","Acubens",
    "Regulus",      "Tsze Tseang",   "Zavijava",     "Zaniah",         "Porrima",         "Spica",
    "Zubenelgenubi II", "Dschubba",  "Acrab",        "Jabbah",         "Alniyat",         "Antares",
    "Kaus Media",   "Kaus Borealis", "Ainalrami",    "Nunki",          "Albaldah",        "Alshat",
    "Dabih Minor",  "Dabih",         "Nashira",      "Deneb Algedi",   "Ancha",           "Situla",
};

// A choice as the list shows it and the text the name entries use for it.
struct FindStarChoice {
    const char* shown;
    const char* searched;
};

inline constexpr FindStarChoice g_aFindStarGreekLetters[] = {
    {"Alpha", "alpha"}, {"Beta", "beta"},       {"Gamma", "gamma"},     {"Delta", "delta"},   {"Epsilon", "epsilon"},
    {"Zeta", "zeta"},   {"Eta", "eta"},         {"Theta", "theta"},     {"Iota", "iota"},     {"Kappa", "kappa"},
    {"Lambda", "lambda"}, {"Mu", "mu"},         {"Nu", "nu"},           {"Xsi", "xi"},        {"Omicron", "omicron"},
    {"Pi", "pi"},       {"Rho", "rho"},         {"Sigma", "sigma"},     {"Tau", "tau"},       {"Upsilon", "upsilon"},
    {"Phi", "phi"},     {"Chi", "chi"},         {"Psi", "psi"},         {"Omega", "omega"},
};

// The 17 zodiacal constellations in the genitive, with their abbreviations.
inline constexpr FindStarChoice g_aFindStarConstellations[] = {
    {"Piscium", "Psc"},   {"Ceti", "Cet"},      {"Arietis", "Ari"},    {"Tauri", "Tau"},      {"Aurigae", "Aur"},
    {"Orionis", "Ori"},   {"Geminorum", "Gem"}, {"Cancri", "Cnc"},     {"Leonis", "Leo"},     {"Sextantis", "Sex"},
    {"Virginis", "Vir"},  {"Librae", "Lib"},    {"Scorpii", "Sco"},    {"Ophiuchi", "Oph"},   {"Sagitarii", "Sgr"},
    {"Capricorni", "Cap"}, {"Aquarii", "Aqr"},
};
