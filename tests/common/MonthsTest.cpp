/*
 * GetNextMonth and GetPreviousMonth change a month, year and era in place. In era 1 (BC) the years
 * count down to 1, with no year 0. Each case steps forward and then back, to show the two calls
 * undo each other. A 40-year walk from 20 BC must come back exactly. GetNrOfMonths counts the
 * months from one date to another, including both end months, and gives 0 when the second date
 * comes first.
 */
#include <gtest/gtest.h>

#include "common/Common.h"

namespace {

// The field order matches the order of GetNextMonth's parameters.
struct Month {
    int month, year, era;
};

TEST(Months, NextAndPreviousAcrossTheEras)
{
    const struct {
        Month from, next;
    } cases[] = {
        {{12, 1, 1}, {1, 1, 0}},      // December 1 BC -> January 1 AD
        {{12, 2, 1}, {1, 1, 1}},      // years count down in BC
        {{12, 2000, 0}, {1, 2001, 0}},
        {{6, 44, 1}, {7, 44, 1}},
        {{1, 1, 0}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        Month m = c.from;
        GetNextMonth(&m.month, &m.year, &m.era);
        EXPECT_EQ(m.month, c.next.month);
        EXPECT_EQ(m.year, c.next.year);
        EXPECT_EQ(m.era, c.next.era);
        GetPreviousMonth(&m.month, &m.year, &m.era);
        EXPECT_EQ(m.month, c.from.month);
        EXPECT_EQ(m.year, c.from.year);
        EXPECT_EQ(m.era, c.from.era);
    }

    // Forty years of months forward from 20 BC and back again.
    Month m{1, 20, 1};
    // 480 months are 40 years. With no year 0, they lead from 20 BC to 21 AD.
    for (int i = 0; i < 480; ++i)
        GetNextMonth(&m.month, &m.year, &m.era);
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(m.year, 21);  // no year 0
    EXPECT_EQ(m.era, 0);
    for (int i = 0; i < 480; ++i)
        GetPreviousMonth(&m.month, &m.year, &m.era);
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(m.year, 20);
    EXPECT_EQ(m.era, 1);
}

TEST(Months, NumberOfMonthsCountsBothEnds)
{
    const struct {
        int era1, year1, month1, era2, year2, month2, count;
    } cases[] = {
        {0, 2024, 1, 0, 2024, 3, 3},
        {0, 2024, 5, 0, 2024, 5, 1},
        {0, 1999, 12, 0, 2001, 1, 14},
        {1, 1, 11, 0, 1, 2, 4},      // Nov, Dec 1 BC, Jan, Feb 1 AD
        {1, 2, 12, 0, 1, 1, 14},
        {0, 2024, 3, 0, 2024, 1, 0},  // second before the first
    };
    for (const auto& c : cases) {
        int count = -1;
        // The day and time arguments stay fixed and do not change these counts. count starts at
        // -1, so the zero case proves it was written.
        GetNrOfMonths(c.era1, c.year1, c.month1, 15, 12, 30, c.era2, c.year2, c.month2, 1, 0, 0, &count);
        EXPECT_EQ(count, c.count) << c.month1 << "/" << c.year1 << " to " << c.month2 << "/" << c.year2;
    }
}

}  // namespace
