/*
 * Checks three things about CCalendar: the weekday it gives for a Julian date, how IsAvailable and
 * IsExcluded treat moments under UTC, local and summer-time zones, and that assignment copies
 * every flag. Dates are built through ConvertDateToJulianDate, so those tests also depend on that
 * conversion. OnlyHours builds restricted calendars, which the case table then pairs with time
 * zones.
 */
#include <gtest/gtest.h>

#include "common/Common.h"
#include "registry/Calendar.h"
#include "registry/TimeZone.h"

namespace {

// Era 0 gives dates after Christ and era 1 gives dates before Christ, as the 500 BC and 100 BC
// rows show. Seconds are always 0. The conversion's result is ignored, so jd stays 0.0 if the
// conversion does not write it.
double JulianDate(int era, int year, int month, int day, int hour, int minute)
{
    double jd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, hour, minute, 0.0, &jd);
    return jd;
}

// Every hour flag is cleared before the listed ones are set, so only those hours stay allowed.
// Each listed hour must be a valid index into m_abHours (0 to 23). m_bAlways is cleared just as
// noJanuary clears it below.
CCalendar OnlyHours(std::initializer_list<int> hours)
{
    CCalendar calendar;
    for (int& h : calendar.m_abHours) h = 0;
    for (int h : hours) calendar.m_abHours[h] = 1;
    calendar.m_bAlways = 0;
    return calendar;
}

} // namespace

// The anchors show that 0 is Sunday: 6 is Saturday, 4 is Thursday, 5 is Friday and 2 is Tuesday.
TEST(Calendar, WeekdayForAnyDate)
{
    // Independent anchors: 1 Jan 2000 was a Saturday, 1 Jan 1 AD (Julian) a
    // Saturday, 1 Jan 1 BC a Thursday, 1 Jan 2100 a Friday, JD 0.5 a Tuesday.
    EXPECT_EQ(CCalendar::WeekdayOf(2451544.5), 6);
    // 2451545.4 is 21:36 on the same day. The weekday changes only at the .5 boundary, which is
    // midnight.
    EXPECT_EQ(CCalendar::WeekdayOf(2451545.4), 6);
    // 1 Jan 1 BC to 1 Jan 1 AD is 1721423.5 − 1721057.5 = 366 days. 366 mod 7 = 2, and Thursday +
    // 2 is Saturday.
    EXPECT_EQ(CCalendar::WeekdayOf(1721423.5), 6);
    EXPECT_EQ(CCalendar::WeekdayOf(1721057.5), 4);
    // 2488069.5 − 2451544.5 = 36525 days. 36525 mod 7 = 6, and Saturday + 6 is Friday.
    EXPECT_EQ(CCalendar::WeekdayOf(2488069.5), 5);
    EXPECT_EQ(CCalendar::WeekdayOf(0.5), 2);
    // −6.5 is exactly seven days before 0.5. A negative date must wrap to the same weekday, not to
    // a negative value.
    EXPECT_EQ(CCalendar::WeekdayOf(-6.5), 2);
}

TEST(Calendar, CasesInUtcAndLocalTime)
{
    CTimeZone utc; // zone 21, predictions in UTC
    CTimeZone cet;
    cet.m_nZone = 20; // local = UTC + 1 h
    cet.m_nPredictionsIn = 1;
    CTimeZone cetSummer = cet;
    // The dates in the comment only take effect through SetWindow, which is given 2024, the year
    // of every summer row.
    cetSummer.m_nDst = 0; // 31 March 2 h to 27 October 3 h
    cetSummer.m_nDstBeginDay = 31;
    cetSummer.m_nDstBeginMonth = 3;
    cetSummer.m_nDstBeginHour = 2;
    cetSummer.m_nDstEndDay = 27;
    cetSummer.m_nDstEndMonth = 10;
    cetSummer.m_nDstEndHour = 3;
    cetSummer.SetWindow(2024);
    // Same zone as cet, but predictions are in UTC. A calendar check then reads the UTC hour
    // instead of the local one.
    CTimeZone cetInUtc = cet;
    cetInUtc.m_nPredictionsIn = 0;

    CCalendar noSunday = OnlyHours({23});
    noSunday.m_abWeekdays[0] = 0;
    CCalendar noJanuary;
    noJanuary.m_abMonths[0] = 0;
    noJanuary.m_bAlways = 0;
    const CCalendar all;
    const CCalendar late = OnlyHours({22});

    struct Case {
        const char* what;
        const CCalendar* calendar;
        const CTimeZone* zone;
        double jd;
        bool available;
        bool excluded;
    };
    // IsExcluded judges the moment itself. IsAvailable is also true when the following hour is
    // allowed: 21:00 with only 22 h allowed is available but excluded. In July, 21:30 UTC is 23:30
    // local, so the late calendar rejects it. In December the same UTC time is 22:30 local, which
    // passes.
    const Case cases[] = {
        {"new calendar, 2024", &all, &utc, JulianDate(0, 2024, 6, 1, 3, 0), true, false},
        {"new calendar, 500 BC", &all, &utc, JulianDate(1, 500, 6, 1, 3, 0), true, false},
        {"step at 21 h reaches 22 h", &late, &utc, JulianDate(0, 2024, 6, 1, 21, 0), true, true},
        {"step at 23 h", &late, &utc, JulianDate(0, 2024, 6, 1, 23, 0), false, true},
        {"event 22:30", &late, &utc, JulianDate(0, 2024, 6, 1, 22, 30), true, false},
        {"event 23:10", &late, &utc, JulianDate(0, 2024, 6, 1, 23, 10), false, true},
        {"Saturday 22 h reaches 23 h", &noSunday, &utc, JulianDate(0, 2024, 6, 1, 22, 0), true, true},
        {"Sunday 23 h", &noSunday, &utc, JulianDate(0, 2024, 6, 2, 23, 0), false, true},
        {"January, 1960", &noJanuary, &utc, JulianDate(0, 1960, 1, 15, 12, 0), false, true},
        {"February, 2050", &noJanuary, &utc, JulianDate(0, 2050, 2, 15, 12, 0), true, false},
        {"January, 100 BC", &noJanuary, &utc, JulianDate(1, 100, 1, 15, 12, 0), false, true},
        {"21:30 UTC is 22:30 local", &late, &cet, JulianDate(0, 2024, 1, 10, 21, 30), true, false},
        {"the same moment tested in UTC", &late, &cetInUtc, JulianDate(0, 2024, 1, 10, 21, 30), true, true},
        {"summer time: 23:30 local", &late, &cetSummer, JulianDate(0, 2024, 7, 10, 21, 30), false, true},
        {"outside the summer window", &late, &cetSummer, JulianDate(0, 2024, 12, 10, 21, 30), true, false},
    };
    // The results are compared with != 0 because they are integer flags. The case name labels any
    // failure.
    for (const Case& c : cases) {
        EXPECT_EQ(c.calendar->IsAvailable(c.jd, *c.zone) != 0, c.available) << c.what;
        EXPECT_EQ(c.calendar->IsExcluded(c.jd, *c.zone) != 0, c.excluded) << c.what;
    }
}

TEST(Calendar, AssignmentCopiesEveryFlag)
{
    CCalendar source = OnlyHours({1, 2});
    // December is cleared so that the month flags are checked as well as the hours.
    source.m_abMonths[11] = 0;
    CCalendar target;
    target = source;
    // Self-assignment must leave every flag exactly as it was copied.
    target = target;
    for (int i = 0; i < 24; ++i) EXPECT_EQ(target.m_abHours[i], source.m_abHours[i]);
    EXPECT_EQ(target.m_abMonths[11], 0);
    EXPECT_EQ(target.m_bAlways, 0);
}
