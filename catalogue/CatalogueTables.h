#pragma once

// The catalogue's constant tables. The definitions are generated at build time
// from the public star data (catalogue/XZCatalogueData.cpp in the generated
// folder); nothing here is exported.

#include "catalogue/XZCatalogueSize.h"

namespace astrolex {

// Per-star arrays over XZ indexes 0 .. g_nXZStarCount; index 0 is the placeholder.
extern const int g_anXZNumber[g_nXZIndexEnd];
extern const double g_adRightAscension[g_nXZIndexEnd];        // radians, J2000.0
extern const double g_adDeclination[g_nXZIndexEnd];           // radians, J2000.0
extern const double g_adRAProperMotion[g_nXZIndexEnd];        // radians of right ascension per year
extern const double g_adDecProperMotion[g_nXZIndexEnd];       // radians per year
extern const unsigned char g_abVisualMagnitude[g_nXZIndexEnd];        // tenths; 0 = none
extern const unsigned char g_abPhotographicMagnitude[g_nXZIndexEnd];  // tenths; 0 = none
extern const unsigned char g_abErrorRA[g_nXZIndexEnd];        // 0.01"
extern const unsigned char g_abErrorDec[g_nXZIndexEnd];       // 0.01"
extern const unsigned char g_abErrorRAProperMotion[g_nXZIndexEnd];   // 0.0001"/yr
extern const unsigned char g_abErrorDecProperMotion[g_nXZIndexEnd];  // 0.0001"/yr
extern const int g_anMeanEpochRA[g_nXZIndexEnd];              // 0.001 yr; 0 = none
extern const int g_anMeanEpochDec[g_nXZIndexEnd];
extern const unsigned char g_abSpectralType[g_nXZIndexEnd];   // index into kSpectralTypeCodes
extern const unsigned char g_abSourcePosition[g_nXZIndexEnd]; // indexes into the source-catalogue codes
extern const unsigned char g_abSourceParallax[g_nXZIndexEnd];
extern const unsigned char g_abSourcePhotographic[g_nXZIndexEnd];
extern const unsigned char g_abSourceVisual[g_nXZIndexEnd];
extern const unsigned char g_abSourceSpectral[g_nXZIndexEnd];
extern const int g_anPPMNumber[g_nXZIndexEnd];                // 0 = none
extern const char g_acDMLetter[g_nXZIndexEnd];                // 'B', 'C', 'P' or blank
extern const unsigned short g_awDMText[g_nXZIndexEnd];        // slot in g_acDMTextPool; 0 = eight blanks
extern const char g_acDMTextPool[];                           // 9 bytes a slot: 8 characters and a zero
extern const unsigned char g_abConstellation[g_nXZIndexEnd];  // 0..16

// Sparse tables keyed by XZ number, keys increasing, at most one entry a number.
struct XZIntTable {
    const int* keys;
    const int* values;
    int count;
};

struct XZCharTable {
    const int* keys;
    const char* values;
    int count;
};

struct XZKeyTable {
    const int* keys;
    int count;
};

// Texts of one table in one pool, each ended by a zero; offsets[i] is the
// start of entry i.
struct XZTextTable {
    const int* keys;
    const unsigned* offsets;
    const char* pool;
    int count;
};

// A letter or small code with a number (L/K, Lick-Voyager).
struct XZCodeNumberTable {
    const int* keys;
    const unsigned char* codes;
    const int* numbers;
    int count;
};

extern const XZIntTable g_tableACRS;
extern const XZTextTable g_tableAGK3;
extern const XZTextTable g_tableCCDM;
extern const XZIntTable g_tableFK4;
extern const XZIntTable g_tableFK5;
extern const XZIntTable g_tableGC;
extern const XZIntTable g_tableHIP;
extern const XZCodeNumberTable g_tableLK;
extern const XZCodeNumberTable g_tableLickVoyager;
extern const XZIntTable g_tablePleiades;
extern const XZIntTable g_tableSAO;
extern const XZIntTable g_tableZC;
extern const XZIntTable g_tableParallax;              // thousandths of an arcsecond
extern const XZIntTable g_tableRadialVelocity;        // km/s
extern const XZIntTable g_tableRadialVelocitySource;  // source-catalogue code, same keys
extern const XZCharTable g_tableDoubleStarCode;
extern const XZCharTable g_tableHIPDoubleFlag;
extern const XZKeyTable g_tableWDS;
extern const XZIntTable g_tableComponents;
extern const XZIntTable g_tableCCDMEntries;
extern const XZCharTable g_tableDMSuffix;
extern const XZTextTable g_tableStarNames;

}  // namespace astrolex
