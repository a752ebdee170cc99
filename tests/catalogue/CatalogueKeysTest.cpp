// XZ numbers and indexes, stepping through the numbers, and the bisection.

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/Astrolex.h"

namespace {

TEST(CatalogueKeys, LookupsOutsideTheCatalogueAnswerZero)
{
    for (int number : {0, -1, g_nXZNumberMax + 1, -2147483647 - 1, 2147483647})
        EXPECT_EQ(GetXZIndex(number), 0) << "XZ number " << number;
    EXPECT_EQ(GetXZNumber(0), 0);
}

TEST(CatalogueKeys, EveryIndexRoundTripsThroughItsNumber)
{
    for (int i = 1; i <= g_nXZStarCount; ++i) {
        const int number = GetXZNumber(i);
        ASSERT_EQ(GetXZIndex(number), i) << "XZ number " << number;
    }
}

TEST(CatalogueKeys, IndexOrderIsRightAscensionThenNumber)
{
    for (int i = 1; i < g_nXZStarCount; ++i) {
        const double a = GetStarRightAscension(i), b = GetStarRightAscension(i + 1);
        ASSERT_TRUE(a < b || (a == b && GetXZNumber(i) < GetXZNumber(i + 1))) << "XZ index " << i;
    }
    EXPECT_GT(GetStarRightAscension(1), 0.0);
    EXPECT_LT(GetStarRightAscension(g_nXZStarCount), 2.0 * 3.14159265359);
}

TEST(CatalogueKeys, ThirteenHourSplitIsWhereRightAscensionReaches13h)
{
    const double thirteenHours = 13.0 * 15.0 * 3.14159265359 / 180.0;
    EXPECT_EQ(g_nXZFirstIndexFrom13h, g_nXZLastIndexBefore13h + 1);
    EXPECT_LT(GetStarRightAscension(g_nXZLastIndexBefore13h), thirteenHours);
    EXPECT_GE(GetStarRightAscension(g_nXZFirstIndexFrom13h), thirteenHours);
    EXPECT_EQ(g_nXZIndexEnd, g_nXZStarCount + 1);
}

TEST(CatalogueKeys, NextNumberStepsToTheNextNumberInUse)
{
    int number = 0;
    EXPECT_EQ(GetNextXZNumber(&number), 1);
    EXPECT_EQ(number, 1);

    number = g_nXZNumberMax - 1;
    EXPECT_EQ(GetNextXZNumber(&number), 1);
    EXPECT_EQ(number, g_nXZNumberMax);

    EXPECT_EQ(GetNextXZNumber(&number), 0);
    EXPECT_EQ(number, g_nXZNumberMax);

    number = g_nXZNumberMax + 10;  // already past the end: left as it was
    EXPECT_EQ(GetNextXZNumber(&number), 0);
    EXPECT_EQ(number, g_nXZNumberMax + 10);

    number = -5;  // numbers without a star are passed over
    EXPECT_EQ(GetNextXZNumber(&number), 1);
    EXPECT_EQ(number, 1);
}

TEST(CatalogueKeys, PreviousNumberStopsAtZero)
{
    int number = 1;
    EXPECT_EQ(GetPreviousXZNumber(&number), 0);
    EXPECT_EQ(number, 0);

    EXPECT_EQ(GetPreviousXZNumber(&number), 0);
    EXPECT_EQ(number, 0);

    number = -3;
    EXPECT_EQ(GetPreviousXZNumber(&number), 0);
    EXPECT_EQ(number, -3);

    number = g_nXZNumberMax + 3;  // passes the numbers without a star
    EXPECT_EQ(GetPreviousXZNumber(&number), 1);
    EXPECT_EQ(number, g_nXZNumberMax);
}

// An accessor over a small sorted table that records every index it is asked for.
std::vector<double> g_values;
std::vector<int> g_calls;

double TableValue(int i)
{
    g_calls.push_back(i);
    return g_values.at(static_cast<std::size_t>(i));
}

TEST(CatalogueKeys, BisectionRespectsItsBoundaryRules)
{
    g_values = {0.0, 1.0, 2.0, 2.0, 2.0, 3.0, 4.0, 5.0, 9.0};
    struct Case {
        double value;
        int lo, hi;
        int expected;
    };
    const Case cases[] = {
        {2.0, 0, 8, 1},    // a run of equal values: just before the run
        {2.5, 0, 8, 4},    // the last index below the value
        {-1.0, 0, 8, 0},   // nothing below: lo
        {100.0, 0, 8, 7},  // everything below: hi - 1
        {100.0, 3, 3, 3},  // hi = lo
        {100.0, 3, 4, 3},  // hi = lo + 1
        {100.0, 6, 2, 6},  // hi < lo answers lo instead of recursing without end
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(GetArrayIndex(c.value, TableValue, c.lo, c.hi), c.expected)
            << "value " << c.value << " over (" << c.lo << ", " << c.hi << ")";
        for (int i : g_calls)
            EXPECT_TRUE(i > c.lo && i < c.hi) << "accessor called with " << i;
    }
    g_calls.clear();
    GetArrayIndex(1.0, TableValue, 4, 5);
    EXPECT_TRUE(g_calls.empty());
}

TEST(CatalogueKeys, BisectionOverTheWholeCatalogue)
{
    const double first = GetStarRightAscension(1);
    const double last = GetStarRightAscension(g_nXZStarCount);
    EXPECT_EQ(GetArrayIndex(0.0, GetStarRightAscension, 0, g_nXZIndexEnd), 0);
    EXPECT_EQ(GetArrayIndex(first, GetStarRightAscension, 0, g_nXZIndexEnd), 0);
    EXPECT_EQ(GetArrayIndex(first + 1e-12, GetStarRightAscension, 0, g_nXZIndexEnd), 1);
    EXPECT_EQ(GetArrayIndex(last, GetStarRightAscension, 0, g_nXZIndexEnd), g_nXZStarCount - 1);
    EXPECT_EQ(GetArrayIndex(last + 1e-12, GetStarRightAscension, 0, g_nXZIndexEnd), g_nXZStarCount);
    EXPECT_EQ(GetArrayIndex(7.0, GetStarRightAscension, 0, g_nXZIndexEnd), g_nXZStarCount);

    // The exact right ascension of a star without an equal neighbour gives the index before it.
    for (int i : {2, 1000, g_nXZLastIndexBefore13h, g_nXZFirstIndexFrom13h, g_nXZStarCount - 1}) {
        ASSERT_NE(GetStarRightAscension(i), GetStarRightAscension(i - 1));
        EXPECT_EQ(GetArrayIndex(GetStarRightAscension(i), GetStarRightAscension, 0, g_nXZIndexEnd), i - 1)
            << "XZ index " << i;
    }
}

}  // namespace
