// Per-star values, checked against outside references for bright stars.

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/Astrolex.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadToArcsec = 180.0 * 3600.0 / kPi;

struct BrightStar {
    const char* name;
    int hip;
    int sao;
    int raH, raM;
    double raS;
    int decSign, decD, decM;
    double decS;
    double v;
};

// Places: SIMBAD, ICRS at epoch J2000.0 (Hipparcos new reduction, van Leeuwen
// 2007). SAO numbers and V: the Yale Bright Star Catalogue, 5th revised
// edition (Hoffleit & Warren 1991, CDS V/50), the stars' own records.
const BrightStar kBrightStars[] = {
    {"Aldebaran", 21421, 94027, 4, 35, 55.23907, +1, 16, 30, 33.4885, 0.85},
    {"Regulus", 49669, 98967, 10, 8, 22.31099, +1, 11, 58, 1.9516, 1.35},
    {"Spica", 65474, 157923, 13, 25, 11.57937, -1, 11, 9, 40.7501, 0.98},
    {"Antares", 80763, 184415, 16, 29, 24.45970, -1, 26, 25, 55.2094, 0.96},
    {"Pollux", 37826, 79666, 7, 45, 18.94987, +1, 28, 1, 34.3160, 1.14},
    {"Alcyone", 17702, 76199, 3, 47, 29.0765, +1, 24, 6, 18.494, 2.87},
    {"Atlas", 17847, 76228, 3, 49, 9.74258, +1, 24, 3, 12.3003, 3.63},
    {"Electra", 17499, 76131, 3, 44, 52.53688, +1, 24, 6, 48.0112, 3.70},
    {"Maia", 17573, 76155, 3, 45, 49.60656, +1, 24, 22, 3.8860, 3.87},
    {"Merope", 17608, 76172, 3, 46, 19.57385, +1, 23, 56, 54.0812, 4.18},
};

TEST(StarData, BrightStarsAgreeWithOutsideReferences)
{
    for (const BrightStar& s : kBrightStars) {
        SCOPED_TRACE(s.name);
        const int i = GetXZIndexFromHIPNumber(s.hip);
        ASSERT_NE(i, 0) << "HIP " << s.hip << " not in the catalogue";
        const int number = GetXZNumber(i);
        EXPECT_EQ(GetHIPNumber(number), s.hip);
        EXPECT_EQ(GetSAONumber(number), s.sao);
        EXPECT_EQ(GetXZIndexFromSAONumber(s.sao), i);

        const double ra = (s.raH + s.raM / 60.0 + s.raS / 3600.0) * 15.0 * kPi / 180.0;
        const double dec = s.decSign * (s.decD + s.decM / 60.0 + s.decS / 3600.0) * kPi / 180.0;
        const double dRa = (GetStarRightAscension(i) - ra) * std::cos(dec) * kRadToArcsec;
        const double dDec = (GetStarDeclination(i) - dec) * kRadToArcsec;
        EXPECT_LE(std::fabs(dRa), 0.1) << "right ascension off by " << dRa << "\" (x cos dec)";
        EXPECT_LE(std::fabs(dDec), 0.1) << "declination off by " << dDec << "\"";
        EXPECT_NEAR(GetStarMagnitude(i), s.v, 0.1 + 1e-9) << "V expected " << s.v;
        EXPECT_EQ(GetStarMagnitudeType(i), 0);
    }
}

TEST(StarData, ProperMotionOfAldebaran)
{
    // Hipparcos new reduction: 63.45 mas/yr (x cos dec) and -188.94 mas/yr.
    const int i = GetXZIndexFromHIPNumber(21421);
    const double dec = GetStarDeclination(i);
    EXPECT_NEAR(GetStarRightAscensionProperMotion(i) * std::cos(dec) * kRadToArcsec, 0.06345, 0.0001);
    EXPECT_NEAR(GetStarDeclinationProperMotion(i) * kRadToArcsec, -0.18894, 0.0001);
}

TEST(StarData, PlaceholderAnswersNone)
{
    EXPECT_EQ(GetStarRightAscension(0), 0.0);
    EXPECT_EQ(GetStarDeclination(0), 0.0);
    EXPECT_EQ(GetStarRightAscensionProperMotion(0), 0.0);
    EXPECT_EQ(GetStarDeclinationProperMotion(0), 0.0);
    EXPECT_EQ(GetStarMagnitude(0), 10.0);
    EXPECT_EQ(GetStarMagnitudeType(0), 2);
    EXPECT_EQ(GetStarVisualMagnitude(0), 0.0);
    EXPECT_EQ(GetSpectralType(0), "  ");
    EXPECT_EQ(GetSourceCatalogPositions(0), "        ");
}

TEST(StarData, EveryStarHasAVisualMagnitudeWithinTheLimit)
{
    for (int i = 1; i <= g_nXZStarCount; ++i) {
        const double v = GetStarVisualMagnitude(i);
        ASSERT_TRUE(v > 0.0 && v <= 10.5 + 1e-9) << "XZ index " << i << " V " << v;
        ASSERT_EQ(GetStarMagnitude(i), v);
        ASSERT_LE(std::fabs(GetStarDeclination(i)), (23.44 + 7.0) * kPi / 180.0) << "XZ index " << i;
    }
}

TEST(StarData, ValuesNoSourceGivesAnswerNone)
{
    const int aldebaran = GetXZIndexFromHIPNumber(21421);
    for (int i : {1, aldebaran, g_nXZStarCount}) {
        EXPECT_EQ(GetStarPhotographicMagnitude(i), 0.0);
        EXPECT_EQ(GetStarErrorRightAscension(i), 0.0);
        EXPECT_EQ(GetStarErrorDeclination(i), 0.0);
        EXPECT_EQ(GetErrorRightAscensionProperMotion(i), 0.0);
        EXPECT_EQ(GetErrorDeclinationProperMotion(i), 0.0);
        EXPECT_EQ(GetMeanEpochRightAscension(i), 0.0);
        EXPECT_EQ(GetMeanEpochDeclination(i), 0.0);
        for (const CString& code : {GetSourceCatalogPositions(i), GetSourceCatalogParallax(i),
                                    GetSourceCatalogPhotographicMagnitude(i), GetSourceCatalogVisualMagnitude(i),
                                    GetSourceCatalogSpectralType(i)})
            EXPECT_EQ(code, "        ");
    }
}

TEST(StarData, SpectralTypesAreCodeTexts)
{
    struct Case {
        int hip;
        const char* expected;  // source type in the comment
    };
    const Case cases[] = {
        {21421, "K5"},  // K5+III
        {49669, "B8"},  // B8IVn: code 23, which stands before "B7"
        {65474, "B1"},  // B1V: no "B1v" code
        {80763, "M0"},  // M0.5Iab+B3V: the fraction is dropped; no "M0i" code
        {37826, "K0"},  // K0IIIb
        {3765, "K2v"},  // K2.5V: a dwarf, and the table has a dwarf code for K2
        {635, "Ap"},    // ApSi: no subclass, a peculiarity letter of the table
        {44066, "Am"},  // kA7VmF0/2III/IVSr: a metallic-line star
        {31829, "C4"},  // C3,1: no C3 code, the nearest subclass of the class
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSpectralType(GetXZIndexFromHIPNumber(c.hip)), c.expected) << "HIP " << c.hip;
    // A star without a spectral type (no Hipparcos number) has code 0.
    for (int i = 1; i <= g_nXZStarCount; ++i)
        if (GetHIPNumber(GetXZNumber(i)) == 0) {
            EXPECT_EQ(GetSpectralType(i), "  ") << "XZ index " << i;
            break;
        }
}

}  // namespace
