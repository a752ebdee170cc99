// CTime field access through the civil-date helpers of the clock.

#include "platform/core/CTime.h"

#include "platform/core/Clock.h"

namespace {

// This division rounds toward negative infinity. For example, FloorDiv(-1, 86400) is 0 - 1 = -1,
// so a second before 1970 falls on the previous day rather than on day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    // Only the month is normalized, through a month count. For example, 2020 and month 13 give
    // 24252 months, which is year 2021, month 1. Day and time overflow is absorbed by adding
    // linearly into days and seconds.
    const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t y = FloorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    const std::int64_t days = platform::DaysFromCivil(y, m, 1) + (day - 1);
    m_seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
}

CTime CTime::GetCurrentTime()
{
    return CTime(platform::ReadClock());
}

std::int64_t CTime::Days() const { return FloorDiv(m_seconds, 86400); }
std::int64_t CTime::SecondOfDay() const { return m_seconds - Days() * 86400; }

int CTime::GetYear() const
{
    std::int64_t year;
    int month, day;
    platform::CivilFromDays(Days(), year, month, day);
    return static_cast<int>(year);
}

int CTime::GetMonth() const
{
    std::int64_t year;
    int month, day;
    platform::CivilFromDays(Days(), year, month, day);
    return month;
}

int CTime::GetDay() const
{
    std::int64_t year;
    int month, day;
    platform::CivilFromDays(Days(), year, month, day);
    return day;
}

int CTime::GetHour() const { return static_cast<int>(SecondOfDay() / 3600); }
int CTime::GetMinute() const { return static_cast<int>(SecondOfDay() / 60 % 60); }
int CTime::GetSecond() const { return static_cast<int>(SecondOfDay() % 60); }
// C++ % can be negative for dates before 1970, and adding 11 keeps the sum nonnegative. Day 0,
// 1970-01-01, gives (0+11)%7+1 = 5, a Thursday.
int CTime::GetDayOfWeek() const { return static_cast<int>(((Days() % 7) + 11) % 7) + 1; }
