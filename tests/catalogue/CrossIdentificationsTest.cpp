// Cross-identifications: the real ones (HIP, SAO, DM, FK5, parallax, radial
// velocity, WDS, Hipparcos components) and the catalogues that always answer none.

#include <gtest/gtest.h>

#include "catalogue/Astrolex.h"

namespace {

int IndexOfHip(int hip)
{
    return GetXZIndexFromHIPNumber(hip);
}

TEST(CrossIdentifications, AldebaranIdentifiers)
{
    // DM, FK5 and radial velocity as the Yale Bright Star Catalogue gives them
    // for HR 1457; parallax 48.94 mas (Hipparcos new reduction).
    const int i = IndexOfHip(21421);
    const int n = GetXZNumber(i);
    EXPECT_EQ(GetDMIdentifier(i, n), "B +16  629");
    EXPECT_EQ(GetFK5Number(n), 168);
    EXPECT_EQ(GetXZIndexFromFK5Number(168), i);
    EXPECT_EQ(GetParallax(n), "0.049\"");
    EXPECT_EQ(GetRadialVelocity(n), "54 km/s");
    EXPECT_EQ(GetSourceCatalogRadialVelocity(n), "        ");
    EXPECT_EQ(GetDoubleMultipleSystemsWDS(n), 'W');
    EXPECT_EQ(GetDoubleMultipleSystemsHIP(n), ' ');
    EXPECT_EQ(GetDoubleStarType(n), "; W");  // the separator goes in with nothing before it
    EXPECT_EQ(GetNrOfComponents(n), 1);
}

TEST(CrossIdentifications, NegativeRadialVelocityAndSmallParallax)
{
    // 30 Psc (HR 9089, HIP 154): -12 km/s in the Bright Star Catalogue.
    const int n = GetXZNumber(IndexOfHip(154));
    EXPECT_EQ(GetRadialVelocity(n), "-12 km/s");
    for (int number = 1; number <= g_nXZNumberMax; ++number) {
        const CString p = GetParallax(number);
        if (p.GetLength() > 1 && p.Left(4) == "0.00") {
            EXPECT_EQ(p.GetLength(), 6) << p.c_str();  // "0.00d" and the quote: zero-padded to three digits
            break;
        }
    }
}

TEST(CrossIdentifications, ComponentsOfOneHipparcosEntry)
{
    // 36 Psc: HIP 1319 split into components A and B, both in the catalogue.
    const int first = IndexOfHip(1319);
    ASSERT_NE(first, 0);
    EXPECT_EQ(GetHIPNumber(GetXZNumber(first + 1)), 1319);  // its neighbour in right ascension
    EXPECT_EQ(GetXZIndexFromHIPNumber(1319), first);         // the lower XZ number is found
    for (int i : {first, first + 1}) {
        const int n = GetXZNumber(i);
        EXPECT_EQ(GetDoubleMultipleSystemsHIP(n), 'C');
        EXPECT_EQ(GetNrOfComponents(n), 2);
        EXPECT_EQ(GetDoubleStarType(n).Left(3), "; C");
    }
    // Both rows carry the entry's DM number; a reverse lookup finds the first in order.
    EXPECT_EQ(GetDMIdentifier(first, GetXZNumber(first)), GetDMIdentifier(first + 1, GetXZNumber(first + 1)));
    EXPECT_EQ(GetXZIndexFromDMIdentifier(GetDMIdentifier(first + 1, 0).Mid(2)), first);
}

TEST(CrossIdentifications, DMLookupComparesWholeTexts)
{
    const int aldebaran = IndexOfHip(21421);
    EXPECT_EQ(GetXZIndexFromDMIdentifier("+16  629"), aldebaran);
    EXPECT_EQ(GetXZIndexFromDMIdentifier("+16 629"), 0);
    EXPECT_EQ(GetXZIndexFromDMIdentifier("B +16  629"), 0);  // the letter is not part of the text
    EXPECT_EQ(GetXZIndexFromDMIdentifier("        "), 0);    // index 0 holds the blanks
    EXPECT_EQ(GetDMIdentifier(0, 0), "        ");
    EXPECT_EQ(GetDMIdentifier(1, GetXZNumber(1)), "        ");  // a faint star without a DM number
}

TEST(CrossIdentifications, LookupsOfZeroFindNothing)
{
    EXPECT_EQ(GetHIPNumber(0), 0);
    EXPECT_EQ(GetSAONumber(0), 0);
    EXPECT_EQ(GetXZIndexFromSAONumber(0), 0);
    EXPECT_EQ(GetXZIndexFromHIPNumber(0), 0);
    EXPECT_EQ(GetXZIndexFromHIPNumber(999999), 0);
}

TEST(CrossIdentifications, StarWithoutEntriesAnswersTheBlankForms)
{
    const int n = GetXZNumber(1);  // no Hipparcos number, no bright-star record
    ASSERT_EQ(GetHIPNumber(n), 0);
    EXPECT_EQ(GetParallax(n), " ");
    EXPECT_EQ(GetRadialVelocity(n), " ");
    EXPECT_EQ(GetSourceCatalogRadialVelocity(n), "        ");
    EXPECT_EQ(GetDoubleMultipleSystemsHIP(n), ' ');
    EXPECT_EQ(GetNrOfComponents(n), 0);
}

TEST(CrossIdentifications, CataloguesWithoutASourceAlwaysAnswerNone)
{
    const int aldebaran = IndexOfHip(21421);
    for (int i : {1, aldebaran, g_nXZStarCount}) {
        const int n = GetXZNumber(i);
        EXPECT_EQ(GetACRSNumber(n), 0);
        EXPECT_EQ(GetAGK3Identifier(n), "");
        EXPECT_EQ(GetCCDMIdentifier(n), "");
        EXPECT_EQ(GetFK4Number(n), 0);
        EXPECT_EQ(GetGCNumber(n), 0);
        EXPECT_EQ(GetLKNumber(n), " ");
        EXPECT_EQ(GetLickVoyagerNumber(n), " ");
        EXPECT_EQ(GetPleiadesNumber(n), 0);
        EXPECT_EQ(GetZCNumber(n), 0);
        EXPECT_EQ(GetPPMNumber(i), 0);
        EXPECT_EQ(GetNrOfEntriesCCDM(n), 0);
    }
    EXPECT_EQ(GetXZIndexFromACRSNumber(1), 0);
    EXPECT_EQ(GetXZIndexFromAGK3Identifier("+03   1"), 0);
    EXPECT_EQ(GetXZIndexFromCCDMIdentifier("04359+1631"), 0);
    EXPECT_EQ(GetXZIndexFromFK4Number(2006), 0);
    EXPECT_EQ(GetXZIndexFromGCNumber(5605), 0);
    EXPECT_EQ(GetXZIndexFromLKNumber('L', 21), 0);
    EXPECT_EQ(GetXZIndexFromLKNumber('K', 21), 0);
    EXPECT_EQ(GetXZIndexFromLickVoyagerNumber(3, 1), 0);
    EXPECT_EQ(GetXZIndexFromPleiadesNumber(4), 0);
    EXPECT_EQ(GetXZIndexFromPPMNumber(0), 0);
    EXPECT_EQ(GetXZIndexFromPPMNumber(92931), 0);
    EXPECT_EQ(GetXZIndexFromZCNumber(692), 0);
}

}  // namespace
