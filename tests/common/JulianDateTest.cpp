/*
 * Checks conversion between calendar dates and Julian dates in both directions. Era 1 means BC,
 * with years counting down to 1 and no year 0, and 1582 October 4 is followed by October 15. Known
 * dates are checked each way. Wide ranges of Julian dates must survive a round trip and give
 * consecutive calendar days. Out-of-range hours, minutes and seconds must count linearly. The
 * century, millennium and year factors and the weekday names are checked last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/Common.h"

namespace {

// This makes the 1 ms tolerance in days: 0.001 / 86400, about 1.16e-8.
constexpr double SecondsPerDay = 86400.0;

// The era is 1 for BC. For example, 4713 BC January 1 at 12:00 is Julian date 0.
struct KnownDate {
    int era, year, month, day, hour, minute;
    double seconds;
    double jd;
};

// Julian dates from Meeus, Astronomical Algorithms, chapter 7, and the
// calendar changes at 1 BC / 1 AD and 1582.
const KnownDate KnownDates[] = {
    {0, 2000, 1, 1, 12, 0, 0.0, 2451545.0},
    {0, 1957, 10, 4, 19, 26, 24.0, 2436116.31},
    {0, 333, 1, 27, 12, 0, 0.0, 1842713.0},
    {1, 4713, 1, 1, 12, 0, 0.0, 0.0},
    {0, 1987, 1, 27, 0, 0, 0.0, 2446822.5},
    {0, 1988, 6, 19, 12, 0, 0.0, 2447332.0},
    {0, 1900, 1, 1, 0, 0, 0.0, 2415020.5},
    {0, 1600, 1, 1, 0, 0, 0.0, 2305447.5},
    {0, 1600, 12, 31, 0, 0, 0.0, 2305812.5},
    {0, 837, 4, 10, 7, 12, 0.0, 2026871.8},
    {1, 124, 12, 31, 0, 0, 0.0, 1676496.5},
    {1, 123, 1, 1, 0, 0, 0.0, 1676497.5},
    {1, 1001, 7, 12, 12, 0, 0.0, 1356001.0},
    {1, 1001, 2, 29, 0, 0, 0.0, 1355866.5},
    {1, 1002, 8, 17, 21, 36, 0.0, 1355671.4},
    {0, 1582, 10, 4, 0, 0, 0.0, 2299159.5},   // last Julian day
    {0, 1582, 10, 15, 0, 0, 0.0, 2299160.5},  // first Gregorian day
    {1, 1, 12, 31, 0, 0, 0.0, 1721422.5},
    {0, 1, 1, 1, 0, 0, 0.0, 1721423.5},
    {1, 1, 2, 29, 0, 0, 0.0, 1721116.5},      // 1 BC is a leap year
    {0, 2000, 2, 29, 0, 0, 0.0, 2451603.5},
    {0, 1900, 3, 1, 0, 0, 0.0, 2415079.5},    // 1900 is not a Gregorian leap year
};

TEST(JulianDate, KnownDatesBothWays)
{
    for (const KnownDate& k : KnownDates) {
        double jd = -1.0;
        ConvertDateToJulianDate(k.era, k.year, k.month, k.day, k.hour, k.minute, k.seconds, &jd);
        EXPECT_NEAR(jd, k.jd, 0.001 / SecondsPerDay)
            << "expected " << k.jd << ", got " << jd << " for " << k.day << "-" << k.month << "-" << k.year
            << (k.era ? " BC" : "") << " (tolerance 1 ms)";

        int era, year, month, day, hour, minute;
        double seconds;
        // Converting k.jd, not the jd computed above, keeps a fault in one direction from hiding
        // one in the other.
        ConvertJulianDateToDate(k.jd, &era, &year, &month, &day, &hour, &minute, &seconds);
        EXPECT_EQ(era, k.era) << k.jd;
        EXPECT_EQ(year, k.year) << k.jd;
        EXPECT_EQ(month, k.month) << k.jd;
        EXPECT_EQ(day, k.day) << k.jd;
        EXPECT_EQ(hour, k.hour) << k.jd;
        EXPECT_EQ(minute, k.minute) << k.jd;
        EXPECT_NEAR(seconds, k.seconds, 0.001) << k.jd << " (tolerance 1 ms)";
    }
}

// Every 0.37 day across the calendar changes and widely spaced days over
// twelve thousand years: the date read back gives the same jd, and
// consecutive days give consecutive dates.
TEST(JulianDate, RoundTripsAndConsecutiveDays)
{
    // An ASSERT inside the lambda returns only from the lambda. The test fails, but the loops go
    // on with later dates.
    auto check = [](double jd) {
        int era, year, month, day, hour, minute;
        double seconds;
        ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
        ASSERT_TRUE(era == 0 || era == 1);
        ASSERT_GE(year, 1);
        ASSERT_GE(seconds, 0.0);
        ASSERT_LT(seconds, 60.0);
        double back = 0.0;
        ConvertDateToJulianDate(era, year, month, day, hour, minute, seconds, &back);
        ASSERT_NEAR(back, jd, 0.001 / SecondsPerDay) << "jd " << jd << " (tolerance 1 ms)";
    };
    // This range covers 1 BC to 1 AD, since 1721423.5 is 1 AD January 1. The step of 0.37 day
    // lands on many different hours.
    for (double jd = 1721000.0; jd < 1722000.0; jd += 0.37)
        check(jd);
    // This range covers the 1582 reform, whose last Julian day is 2299159.5.
    for (double jd = 2298900.0; jd < 2299500.0; jd += 0.37)
        check(jd);
    for (double jd = 2451000.0; jd < 2452000.0; jd += 0.37)
        check(jd);
    // Every 97.13 days from about 7450 BC to about 4870 AD.
    for (double jd = -1000000.5; jd < 3500000.0; jd += 97.13)
        check(jd);

    // previousDay = 0 marks the first pass, when there is nothing to compare yet.
    int previousDay = 0, previousMonth = 0, previousYear = 0, previousEra = 0;
    for (double jd = -400000.5; jd < 2600000.0; jd += 1.0) {
        int era, year, month, day;
        // Null pointers for the time parts must be accepted.
        ConvertJulianDateToDate(jd, &era, &year, &month, &day, nullptr, nullptr, nullptr);
        if (previousDay != 0) {
            const bool nextDay = era == previousEra && year == previousYear && month == previousMonth &&
                                 day == previousDay + 1;
            int m = previousMonth, y = previousYear, e = previousEra;
            // This gives the month after the previous one, including December to January and 1 BC
            // to 1 AD.
            GetNextMonth(&m, &y, &e);
            const bool nextMonth = day == 1 && month == m && year == y && era == e;
            // The calendar change is the only gap allowed.
            const bool gregorianReform = previousYear == 1582 && previousMonth == 10 && previousDay == 4 &&
                                         day == 15 && month == 10 && year == 1582;
            ASSERT_TRUE(nextDay || nextMonth || gregorianReform)
                << previousDay << "-" << previousMonth << "-" << previousYear << " era " << previousEra << " then "
                << day << "-" << month << "-" << year << " era " << era << " at jd " << jd;
            if (nextMonth) {
                // A month may turn over only after day 28 or later, which catches an early
                // rollover.
                ASSERT_GE(previousDay, 28);
            }
        }
        previousDay = day;
        previousMonth = month;
        previousYear = year;
        previousEra = era;
    }
}

TEST(JulianDate, HoursMinutesAndSecondsCountLinearly)
{
    double base, jd;
    ConvertDateToJulianDate(0, 2024, 3, 10, 0, 0, 0.0, &base);
    // Hour -1, minute 600 and hour 25 are accepted as they stand. For example, 600 minutes count
    // as 10 hours.
    ConvertDateToJulianDate(0, 2024, 3, 10, -1, 0, 0.0, &jd);
    EXPECT_NEAR((jd - base) * 24.0, -1.0, 1e-6);
    ConvertDateToJulianDate(0, 2024, 3, 10, 0, 600, 0.0, &jd);
    EXPECT_NEAR((jd - base) * 24.0, 10.0, 1e-6);
    ConvertDateToJulianDate(0, 2024, 3, 10, 23, 59, 60.0, &jd);
    EXPECT_NEAR((jd - base) * 24.0, 24.0, 1e-6);
    ConvertDateToJulianDate(0, 2024, 3, 10, 25, 0, 0.0, &jd);
    EXPECT_NEAR((jd - base) * 24.0, 25.0, 1e-6);

    // Seconds of 60 carry into the minute on the way back.
    int era, year, month, day, hour, minute;
    double seconds;
    ConvertDateToJulianDate(0, 2024, 3, 10, 12, 34, 60.0, &jd);
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 35);
    EXPECT_NEAR(seconds, 0.0, 0.001);
    // A time a hair before midnight reads as the next day's 0:00:00.000.
    ConvertJulianDateToDate(base + 1.0 - 1e-10, &era, &year, &month, &day, &hour, &minute, &seconds);
    EXPECT_EQ(day, 11);
    EXPECT_EQ(hour, 0);
    EXPECT_EQ(minute, 0);
    EXPECT_EQ(seconds, 0.0);
}

TEST(JulianDate, TimeFactors)
{
    // The factors count from 2451545.0 in units of 36525, 365250 and 365.25 days.
    EXPECT_DOUBLE_EQ(GetJulianDateCentury(2451545.0 + 36525.0), 1.0);
    EXPECT_DOUBLE_EQ(GetJulianDateMillenium(2451545.0 - 365250.0), -1.0);
    EXPECT_DOUBLE_EQ(GetJulianDateYear(2451545.0 + 365.25 * 24), 24.0);
}

TEST(JulianDate, DayNames)
{
    EXPECT_STREQ(GetDayName(2451544.5), "Saturday");   // 2000 January 1
    // Julian days begin at noon, so the civil day changes at .5. 2451545.49 is still Saturday.
    EXPECT_STREQ(GetDayName(2451545.49), "Saturday");
    EXPECT_STREQ(GetDayName(2451545.5), "Sunday");
    EXPECT_STREQ(GetDayName(2436116.31), "Friday");    // 1957 October 4
    EXPECT_STREQ(GetDayName(0.0), "Monday");           // 4713 BC January 1
    // Negative Julian dates still give weekdays: the day before Monday is Sunday.
    EXPECT_STREQ(GetDayName(-1.0), "Sunday");
    EXPECT_STREQ(GetDayName(2299160.5), "Friday");     // 1582 October 15
    EXPECT_STREQ(GetDayName(2299159.5), "Thursday");   // 1582 October 4
}

}  // namespace
