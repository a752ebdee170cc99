// The current UTC as a Julian date from one reading of a fake clock.

#include <gtest/gtest.h>

#include "common/Common.h"
#include "platform/core/Clock.h"
#include "registry/CurrentTime.h"

namespace {

class CurrentTime : public ::testing::Test {
protected:
    void TearDown() override { platform::SetClock(nullptr); }

    double UtcAt(const platform::ClockReading& reading)
    {
        m_clock.Set(reading);
        platform::SetClock(&m_clock);
        double jd = 0.0;
        CurrentUtcJulianDate(&jd);
        return jd;
    }

    platform::FakeClock m_clock;
};

platform::ClockReading Reading(int hour, int minute, int second, int millisecond, int minutesWest = 0,
                               bool daylight = false)
{
    platform::ClockReading reading;
    reading.year = 2026;
    reading.month = 12;
    reading.day = 14;
    reading.hour = hour;
    reading.minute = minute;
    reading.second = second;
    reading.millisecond = millisecond;
    reading.minutesWest = minutesWest;
    reading.daylight = daylight;
    return reading;
}

double Jd(int day, int hour, int minute, double seconds)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, 2026, 12, day, hour, minute, seconds, &jd);
    return jd;
}

// 1e-7 day is 8.6 ms: well below the tenth of a second resolved.
constexpr double kTolerance = 1e-7;

} // namespace

TEST_F(CurrentTime, TenthsOfASecond)
{
    struct Case {
        int millisecond;
        double seconds;
    };
    const Case cases[] = {{950, 57.0}, {949, 56.9}, {0, 56.0}, {49, 56.0}, {50, 56.1}, {999, 57.0}};
    for (const Case& c : cases) {
        const double jd = UtcAt(Reading(12, 34, 56, c.millisecond));
        EXPECT_NEAR(Jd(14, 12, 34, c.seconds), jd, kTolerance)
            << c.millisecond << " ms: " << (jd - Jd(14, 12, 34, c.seconds)) * 86400.0 << " s off";
    }
}

TEST_F(CurrentTime, AcrossASecondAndADayBoundary)
{
    // 23:59:59.960 rounds to 60.0 s: the next day's 00:00:00.0.
    EXPECT_NEAR(Jd(15, 0, 0, 0.0), UtcAt(Reading(23, 59, 59, 960)), kTolerance);
    // One reading: the whole second and the milliseconds belong together,
    // so a clock just past a second never reads a second early or late.
    EXPECT_NEAR(Jd(14, 0, 0, 0.0), UtcAt(Reading(0, 0, 0, 10)), kTolerance);
    EXPECT_NEAR(Jd(14, 23, 59, 59.9), UtcAt(Reading(23, 59, 59, 940)), kTolerance);
}

TEST_F(CurrentTime, ZoneAndDaylightFromTheSameReading)
{
    // Local 13:34:56.5 in summer time one hour east (CEST): 11:34:56.5 UTC.
    const double jd = UtcAt(Reading(13, 34, 56, 500, -60, true));
    EXPECT_NEAR(Jd(14, 11, 34, 56.5), jd, kTolerance);
    EXPECT_EQ(-60, g_timeb.timezone);
    EXPECT_EQ(1, g_timeb.dstflag);
    EXPECT_EQ(500, g_timeb.millitm);
    EXPECT_EQ(2026, theCurrentTime.GetYear());
    EXPECT_EQ(13, theCurrentTime.GetHour());
    EXPECT_EQ(56, theCurrentTime.GetSecond());

    // Five hours west in winter: 00:30 local is 05:30 UTC the same day.
    EXPECT_NEAR(Jd(14, 5, 30, 0.0), UtcAt(Reading(0, 30, 0, 0, 300, false)), kTolerance);
}
