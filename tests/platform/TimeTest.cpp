// CTime and CTimeSpan for any year, the clock seam, the random generator and
// library loading by name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/CTime.h"
#include "platform/core/Clock.h"
#include "platform/core/Library.h"
#include "platform/core/Rand.h"

// Each case builds a CTime from its fields and reads them all back. Day of week counts Sunday as
// 1, so Thursday 1970-01-01 gives 5 and Friday gives 6.
TEST(CTime, FieldsForAnyYear)
{
    struct Case { int y, mo, d, h, mi, s, dayOfWeek; };
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 5},     // Thursday
        {2000, 2, 29, 23, 59, 59, 3}, // Tuesday
        {1582, 10, 15, 12, 0, 0, 6},  // Friday, proleptic Gregorian
        {2100, 3, 1, 6, 30, 0, 2},    // Monday
        {9999, 12, 31, 1, 2, 3, 6},
        {1, 1, 1, 0, 0, 0, 2},
        {1969, 12, 31, 23, 59, 59, 4},
    };
    for (const Case& c : cases) {
        const CTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetYear(), c.y);
        EXPECT_EQ(t.GetMonth(), c.mo);
        EXPECT_EQ(t.GetDay(), c.d);
        EXPECT_EQ(t.GetHour(), c.h);
        EXPECT_EQ(t.GetMinute(), c.mi);
        EXPECT_EQ(t.GetSecond(), c.s);
        EXPECT_EQ(t.GetDayOfWeek(), c.dayOfWeek) << c.y << '-' << c.mo << '-' << c.d;
    }
    // The fields count from 1970-01-01 00:00:00 with no zone offset, so this instant is 2^31
    // seconds, one past the largest signed 32-bit value.
    EXPECT_EQ(CTime(2038, 1, 19, 3, 14, 8).GetTime(), 2147483648LL);  // past 32 bits
    // Out-of-range fields carry over: month 13 becomes January of the next year, and hour -1
    // borrows a day, giving February 28 because 2026 is not a leap year.
    EXPECT_EQ(CTime(2026, 13, 1, 0, 0, 0), CTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(CTime(2026, 3, 1, -1, 0, 0), CTime(2026, 2, 28, 23, 0, 0));
}

TEST(CTime, SpanArithmetic)
{
    const CTime a(2026, 12, 31, 23, 59, 50);
    // Adding 15 seconds to 23:59:50 crosses the year boundary and lands on 00:00:05.
    const CTime b = a + CTimeSpan(0, 0, 0, 15);
    EXPECT_EQ(b, CTime(2027, 1, 1, 0, 0, 5));
    const CTimeSpan span = CTime(2027, 1, 2, 3, 4, 5) - a;
    // One day takes a to 2027-01-01 23:59:50, and 3 h 4 min 15 s more reach 03:04:05.
    EXPECT_EQ(span.GetTotalSeconds(), 86400 + 3 * 3600 + 4 * 60 + 15);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 3);
    EXPECT_EQ(span.GetMinutes(), 4);
    EXPECT_EQ(span.GetSeconds(), 15);
    EXPECT_LT(a, b);
    EXPECT_EQ(b - CTimeSpan(15), a);
    EXPECT_EQ((-span).GetTotalSeconds(), -span.GetTotalSeconds());
}

TEST(Clock, FakeClockDrivesCurrentTime)
{
    // A minutesWest of -60 means one hour east of UTC, so UTC is local time less an hour. The fake
    // clock stays installed until SetClock(nullptr) at the end.
    platform::ClockReading r;
    r.year = 2026; r.month = 12; r.day = 31; r.hour = 23; r.minute = 59; r.second = 59; r.millisecond = 950;
    r.minutesWest = -60;
    platform::FakeClock clock(r);
    platform::SetClock(&clock);
    EXPECT_EQ(CTime::GetCurrentTime(), CTime(2026, 12, 31, 23, 59, 59));
    // ReadClock counts Sunday as 0, unlike CTime: Thursday 2026-12-31 gives 4.
    EXPECT_EQ(platform::ReadClock().dayOfWeek, 4);

    platform::TimeB tb;
    platform::FTime(&tb);
    EXPECT_EQ(tb.time, CTime(2026, 12, 31, 22, 59, 59).GetTime());  // UTC
    EXPECT_EQ(tb.millitm, 950);
    EXPECT_EQ(tb.timezone, -60);
    EXPECT_EQ(tb.dstflag, 0);
    const platform::ClockReading once = platform::ReadClock();  // one reading, both views
    EXPECT_EQ(CTime(once), CTime::GetCurrentTime());
    EXPECT_EQ(platform::ToTimeB(once).millitm, 950);
    r.daylight = true;
    // With daylight set, one more hour is taken off on the way to UTC.
    EXPECT_EQ(platform::ToTimeB(r).time, tb.time - 3600);  // local summer time is one hour ahead

    // 950 ms plus 100 ms is 1050 ms. That carries one second past 23:59:59 into Friday 2027-01-01
    // (day 5), leaving 50 ms.
    clock.Advance(100);
    const platform::ClockReading next = platform::ReadClock();
    EXPECT_EQ(next.year, 2027);
    EXPECT_EQ(next.month, 1);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.millisecond, 50);
    EXPECT_EQ(next.dayOfWeek, 5);
    clock.Advance(-100);
    EXPECT_EQ(platform::ReadClock().year, 2026);
    platform::SetClock(nullptr);
}

TEST(Clock, SystemClockReportsStandardOffsetAndDaylight)
{
    // TZ is process-wide, so it is saved here and restored, with tzset, before the test returns.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const platform::ClockReading r = platform::ReadClock();
    // The POSIX rule puts standard time one hour east, with daylight from the last Sunday of March
    // to the last Sunday of October. minutesWest stays at the standard offset either way.
    EXPECT_EQ(r.minutesWest, -60);  // standard time, in summer too
    EXPECT_GE(r.year, 2024);
    EXPECT_LT(r.millisecond, 1000);
    setenv("TZ", "UTC", 1);
    const platform::ClockReading u = platform::ReadClock();
    EXPECT_EQ(u.minutesWest, 0);
    EXPECT_FALSE(u.daylight);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Rand, WindowsSequence)
{
    // This is the C runtime's generator: state = state*214013 + 2531011, returning bits 16 to 30.
    // A seed of 1 gives 2745024 >> 16 = 41.
    platform::SRand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(platform::Rand(), value);
    platform::SRand(1);
    EXPECT_EQ(platform::Rand(), 41);  // reproducible
}

TEST(Library, LoadsByNameFromTheProgramFolderOnly)
{
    const std::string folder = platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // "X.dll" maps to "libX.so" in the program folder, whatever the case of the extension. Any
    // name with a path part maps to an empty string.
    EXPECT_EQ(platform::LibraryPath("Common.dll"), folder + "libCommon.so");
    EXPECT_EQ(platform::LibraryPath("Astrolex.DLL"), folder + "libAstrolex.so");
    EXPECT_EQ(platform::LibraryPath("../Common.dll"), "");
    EXPECT_EQ(platform::LibraryPath("C:\\Common.dll"), "");

    HMODULE module = LoadLibrary("qel_loadtest.dll");
    ASSERT_NE(module, nullptr);
    using Answer = int (*)();
    const Answer answer = reinterpret_cast<Answer>(GetProcAddress(module, "QelLoadTestAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));

    // The injected failure is matched by name without regard to case. Setting it on one spelling
    // blocks loads under another, and clearing it under a third spelling lifts it.
    platform::SetLibraryLoadFailure("QEL_LOADTEST.dll", true);
    EXPECT_EQ(LoadLibraryA("qel_loadtest.dll"), nullptr);
    platform::SetLibraryLoadFailure("qel_loadtest.dll", false);
    module = LoadLibraryA("qel_loadtest.dll");
    EXPECT_NE(module, nullptr);
    FreeLibrary(module);

    EXPECT_EQ(LoadLibrary("NoSuchLibrary.dll"), nullptr);
    EXPECT_EQ(LoadLibrary(""), nullptr);
}
