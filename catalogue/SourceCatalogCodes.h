#pragma once

// The source-catalogue code texts, each eight characters, indexed by the
// source code stored per star (and per radial velocity); code 0 is blank.
namespace astrolex {

constexpr int kSourceCatalogCodeCount = 74;

inline constexpr const char* kSourceCatalogCodes[kSourceCatalogCodeCount] = {
    "        ", "H       ", "T       ", "S       ", "PPM     ", "$AGK3/XZ", "G       ", "$ZZ87   ",
    "ACRS1   ", "#ZZ87   ", "X       ", "FK5     ", "$XZ/SAO ", "$SAO/GC ", "$ZC/P70 ", "$P70    ",
    "ZCUSNO  ", "$N30    ", "$FK4S/FK", "FK5EXT  ", "$ZC/XZ  ", "SPHIGH  ", "#SAO    ", "$SAO    ",
    "WOOLLEY ", "GLIESE  ", "K       ", "CBSC    ", "$XZ/GC  ", "$AGK3R  ", "ECAT    ", "AGK3    ",
    "SAO90   ", "$PCAT   ", "#PCAT   ", "PPMBSS  ", "NSV     ", "CCAT    ", "GC/BECV.", "FAC     ",
    "#AGK3/XZ", "$LV     ", "LV      ", "L       ", "PPMPRES ", "GCVS    ", "#YALE   ", "#LV     ",
    "4       ", "CPD     ", "3       ", "#ZC/XZ  ", "#(77)   ", "#ZC/P70 ", "#XZ/SAO ", "$FK4    ",
    "ACRS2   ", "#AGK3R  ", "SD      ", "SAO     ", "P70     ", "ZZ87    ", "WDS     ", "PCAT    ",
    "IHW     ", "COD     ", "B+MCAT  ", "QCAT    ", "JCAT    ", "#AC     ", "BD      ", "GC      ",
    "#SAO/GC ", "YALE    ",
};

}  // namespace astrolex
