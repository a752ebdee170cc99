// Star names, the name search and the constellations.

#include <gtest/gtest.h>

#include "catalogue/Astrolex.h"

namespace {

int Aldebaran()
{
    return GetXZIndexFromHIPNumber(21421);
}

TEST(StarNames, EntriesHoldTheDesignationsInOrder)
{
    EXPECT_EQ(GetStarNameFromIndex(Aldebaran()), "87 Tau;alpha Tau;Aldebaran");
    EXPECT_EQ(GetStarNameFromXZNumber(GetXZNumber(Aldebaran())), "87 Tau;alpha Tau;Aldebaran");
    EXPECT_EQ(GetStarNameFromIndex(GetXZIndexFromHIPNumber(17702)), "25 Tau;eta Tau;Alcyone");
    EXPECT_EQ(GetStarNameFromIndex(GetXZIndexFromHIPNumber(17531)), "19 Tau;Taygeta;q Tau");
    EXPECT_EQ(GetStarNameFromIndex(0), "");
    EXPECT_EQ(GetStarNameFromIndex(1), "");  // a star without an entry
    EXPECT_EQ(GetStarNameFromXZNumber(0), "");
}

// An entry longer than 32 characters drops whole designations (the
// Flamsteed one before the Greek one) and keeps its proper name whole.
TEST(StarNames, LongEntriesDropDesignationsAndKeepTheProperName)
{
    const struct {
        int hip;
        const char* entry;
        const char* properName;
    } cases[] = {
        {42806, "gamma Cnc;Asellus Borealis", "Asellus Borealis"},    // 43 Cnc dropped
        {42911, "delta Cnc;Asellus Australis", "Asellus Australis"},  // 47 Cnc and DL Cnc dropped
        {20455, "delta 1 Tau;Secunda Hyadum", "Secunda Hyadum"},      // 61 Tau dropped
    };
    for (const auto& c : cases) {
        const int index = GetXZIndexFromHIPNumber(c.hip);
        EXPECT_EQ(GetStarNameFromIndex(index), c.entry) << c.hip;
        EXPECT_EQ(GetStarNameIndex(c.properName, "", ""), index) << c.properName;
    }
    // Entries of exactly 32 characters stay whole.
    EXPECT_EQ(GetStarNameFromIndex(GetXZIndexFromHIPNumber(20635)), "65 Tau;kappa 1 Tau;Alkalbain III");
}

TEST(StarNames, NameSearchIgnoresLetterCase)
{
    for (const char* name : {"Aldebaran", "ALDEBARAN", "aldebaran", "aLdEbArAn"})
        EXPECT_EQ(GetStarNameIndex(name, "", ""), Aldebaran()) << name;
    EXPECT_EQ(GetStarNameIndex("", "alpha", "Tau"), 0);
    EXPECT_EQ(GetStarNameIndex(" ", "alpha", "Tau"), 0);
}

TEST(StarNames, SecondPassSearchesGreekLetterAndConstellation)
{
    // A name no entry holds: the Greek letter and constellation decide.
    EXPECT_EQ(GetStarNameIndex("no such star", "alpha", "Tau"), Aldebaran());
    // "eta" lies inside "Taygeta", whose entry comes before "25 Tau;eta Tau;Alcyone".
    EXPECT_EQ(GetStarNameIndex("no such star", "eta", "Tau"), GetXZIndexFromHIPNumber(17531));
    // A name that is not found, without both parts of an identifier, is not found:
    // an empty part would lie inside every entry.
    EXPECT_EQ(GetStarNameIndex("no such star", "", ""), 0);
    EXPECT_EQ(GetStarNameIndex("no such star", "alpha", ""), 0);
    EXPECT_EQ(GetStarNameIndex("no such star", "", "Tau"), 0);
    EXPECT_EQ(GetStarNameIndex("no such star", "qqq", "Tau"), 0);
}

TEST(StarNames, CompanionEntriesAreNeverFound)
{
    // 36 Psc (HIP 1319) is split into two components; the fainter names the brighter.
    const int first = GetXZIndexFromHIPNumber(1319);
    const CString a = GetStarNameFromIndex(first), b = GetStarNameFromIndex(first + 1);
    const CString companion = a.Find("Companion of") == 0 ? a : b;
    const int primary = a.Find("Companion of") == 0 ? first + 1 : first;
    EXPECT_EQ(companion, "Companion of 36 Psc");
    EXPECT_EQ(GetStarNameIndex("36 Psc", "", ""), primary);
    // Every entry containing the text is a companion, so nothing is found; with
    // an identifier the second pass alone answers.
    EXPECT_EQ(GetStarNameIndex("Companion of 36 Psc", "", ""), 0);
    EXPECT_EQ(GetStarNameIndex("Companion of 36 Psc", "36", "Psc"), primary);
}

TEST(Constellations, ByStarNumber)
{
    EXPECT_EQ(GetConstellationName(GetXZNumber(Aldebaran()), 0.0, 0.0), "Taurus");
    EXPECT_EQ(GetConstellationName(GetXZNumber(Aldebaran()), 3.0, -0.5), "Taurus");  // ra, dec unused
    struct Case {
        int hip;
        const char* name;
    };
    const Case cases[] = {{49669, "Leo"}, {65474, "Virgo"}, {80763, "Scorpius"}, {37826, "Gemini"},
                          {92855, "Sagittarius"}, {17702, "Taurus"}};
    for (const Case& c : cases)
        EXPECT_EQ(GetConstellationName(GetXZNumber(GetXZIndexFromHIPNumber(c.hip)), 0.0, 0.0), c.name) << c.hip;
    EXPECT_EQ(GetConstellationName(g_nXZNumberMax + 1, 0.0, 0.0), "Pisces");  // no such star: index 0
}

TEST(Constellations, ByPositionTakesTheNearestStar)
{
    const int i = Aldebaran();
    EXPECT_EQ(GetConstellationName(0, GetStarRightAscension(i), GetStarDeclination(i)), "Taurus");
    const int spica = GetXZIndexFromHIPNumber(65474);
    EXPECT_EQ(GetConstellationName(0, GetStarRightAscension(spica), GetStarDeclination(spica)), "Virgo");
    // Just above 0 h the placeholder at (0, 0) is the nearest.
    EXPECT_EQ(GetConstellationName(0, 1e-9, 0.0), "Pisces");
    // Every star's own place names its own constellation.
    for (int s = 1; s <= g_nXZStarCount; s += 97)
        ASSERT_EQ(GetConstellationName(0, GetStarRightAscension(s), GetStarDeclination(s)),
                  GetConstellationName(GetXZNumber(s), 0.0, 0.0))
            << "XZ index " << s;
}

}  // namespace
