/*
 * Keeps the process-wide local time and clock details, and turns one clock reading into a UTC
 * Julian date. SetFromReading fills both globals from a reading. RefreshCurrentTime and
 * CurrentUtcJulianDate each take a fresh reading and pass it through SetFromReading.
 */
#include "registry/CurrentTime.h"

#include "common/Common.h"

CTime theCurrentTime;
platform::TimeB g_timeb{};

namespace {

void SetFromReading(const platform::ClockReading& reading)
{
    theCurrentTime = CTime(reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second);

    // UTC seconds since 1970 of the same instant.
    const std::int64_t localSeconds = platform::DaysFromCivil(reading.year, reading.month, reading.day) * 86400 +
                                      reading.hour * 3600 + reading.minute * 60 + reading.second;
    // Adding the minutes west to the local seconds gives UTC, and an hour comes off when daylight
    // time applies.
    g_timeb.time = localSeconds + reading.minutesWest * 60 - (reading.daylight ? 3600 : 0);
    g_timeb.millitm = static_cast<unsigned short>(reading.millisecond);
    g_timeb.timezone = static_cast<short>(reading.minutesWest);
    g_timeb.dstflag = static_cast<short>(reading.daylight ? 1 : 0);
}

} // namespace

void RefreshCurrentTime()
{
    SetFromReading(platform::ReadClock());
}

void CurrentUtcJulianDate(double* pJulianDate)
{
    // One reading: whole seconds and milliseconds of the same instant.
    const platform::ClockReading reading = platform::ReadClock();
    SetFromReading(reading);

    // Milliseconds are rounded to tenths: 949 gives 9, and 950 gives 10, which becomes one whole
    // extra second.
    const int tenths = static_cast<int>((reading.millisecond + 50) / 100.0);
    const double seconds = reading.second + tenths / 10.0;
    // The offsets come from g_timeb, which was just set from this same reading, so they match the
    // local fields.
    ConvertDateToJulianDate(0, reading.year, reading.month, reading.day, reading.hour - g_timeb.dstflag,
                            reading.minute + g_timeb.timezone, seconds, pJulianDate);
}

double CurrentUtcJulianDate()
{
    double now = 0.0;
    CurrentUtcJulianDate(&now);
    return now;
}
