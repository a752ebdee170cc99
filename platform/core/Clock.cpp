// System and fake clocks; civil date arithmetic for any year.

#include "platform/core/Clock.h"

#include <ctime>
#include <time.h>

namespace platform {
namespace {

const Clock* g_clock = nullptr;

// Divides rounding toward negative infinity. FloorDiv(-1, 400) is -1 where a / b gives 0, so dates
// before 1970 and backward steps land in the right era, day or second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Clock::~Clock() = default;

std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    // Counts years from March so that February, with its leap day, ends the year, and mp 0 is
    // March. Tracing 1970-01-01 gives year 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080,
    // and then 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yoe = year - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day)
{
    // Inverse of DaysFromCivil, using the same March-based years. Days 0 comes back as 1970, 1, 1,
    // and the last line adds back the year that January and February were counted in.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2);
}

ClockReading SystemClock::Read() const
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // tzset refreshes ::timezone from TZ, and the daylight branch below reads ::timezone;
    // localtime_r is not required to call tzset itself.
    tzset();
    const time_t seconds = now.tv_sec;
    tm local;
    localtime_r(&seconds, &local);
    ClockReading r;
    r.year = local.tm_year + 1900;
    r.month = local.tm_mon + 1;
    r.day = local.tm_mday;
    r.hour = local.tm_hour;
    r.minute = local.tm_min;
    // A leap second (tm_sec 60) reads as 59, which keeps the field in 0..59.
    r.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    r.millisecond = static_cast<int>(now.tv_nsec / 1000000);
    r.dayOfWeek = local.tm_wday;
    r.daylight = local.tm_isdst > 0;
    // Standard time's offset: the zone's own when in standard time, else the
    // zone's declared standard offset.
    r.minutesWest = r.daylight ? static_cast<int>(::timezone / 60) : static_cast<int>(-local.tm_gmtoff / 60);
    return r;
}

void FakeClock::Set(const ClockReading& reading)
{
    m_reading = reading;
    const std::int64_t days = DaysFromCivil(reading.year, reading.month, reading.day);
    m_reading.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

void FakeClock::Advance(std::int64_t milliseconds)
{
    const ClockReading& r = m_reading;
    // Takes whole local seconds since 1970-01-01, then milliseconds with the step added. Floor
    // division splits the total back, so 23:59:59.500 advanced by 600 becomes 00:00:00.100 of the
    // next day, and a negative step moves backward across midnight.
    std::int64_t ms = ((DaysFromCivil(r.year, r.month, r.day) * 24 + r.hour) * 60 + r.minute) * 60 + r.second;
    ms = ms * 1000 + r.millisecond + milliseconds;
    ClockReading next = m_reading;
    const std::int64_t totalSeconds = FloorDiv(ms, 1000);
    next.millisecond = static_cast<int>(ms - totalSeconds * 1000);
    const std::int64_t days = FloorDiv(totalSeconds, 86400);
    std::int64_t secondOfDay = totalSeconds - days * 86400;
    next.hour = static_cast<int>(secondOfDay / 3600);
    next.minute = static_cast<int>(secondOfDay / 60 % 60);
    next.second = static_cast<int>(secondOfDay % 60);
    std::int64_t year;
    CivilFromDays(days, year, next.month, next.day);
    next.year = static_cast<int>(year);
    // Set recomputes dayOfWeek for the new date; minutesWest and daylight carry over unchanged.
    Set(next);
}

void SetClock(const Clock* clock) { g_clock = clock; }

ClockReading ReadClock()
{
    if (g_clock)
        return g_clock->Read();
    // Built on the first call made with no clock installed.
    static const SystemClock system;
    return system.Read();
}

TimeB ToTimeB(const ClockReading& r)
{
    const std::int64_t local = ((DaysFromCivil(r.year, r.month, r.day) * 24 + r.hour) * 60 + r.minute) * 60 + r.second;
    TimeB timeb;
    // UTC is local standard time plus minutesWest minutes. While daylight time is in force, local
    // time runs an hour ahead of standard, so that hour is taken off.
    timeb.time = local + (static_cast<std::int64_t>(r.minutesWest) - (r.daylight ? 60 : 0)) * 60;
    timeb.millitm = static_cast<unsigned short>(r.millisecond);
    timeb.timezone = static_cast<short>(r.minutesWest);
    timeb.dstflag = r.daylight ? 1 : 0;
    return timeb;
}

void FTime(TimeB* timeb) { *timeb = ToTimeB(ReadClock()); }

}  // namespace platform
