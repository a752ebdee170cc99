#pragma once

// CTime and CTimeSpan on 64-bit seconds, for any year. A CTime is a local
// clock time (what the computer clock shows), counted in seconds from
// 1970-01-01 00:00:00 of the proleptic Gregorian calendar; arithmetic is
// plain seconds, with no daylight-saving jumps.

#include <compare>
#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

class PLATFORM_API CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::int64_t seconds) : m_seconds(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_seconds(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    std::int64_t GetDays() const { return m_seconds / 86400; }
    std::int64_t GetTotalHours() const { return m_seconds / 3600; }
    int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    std::int64_t GetTotalMinutes() const { return m_seconds / 60; }
    int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    std::int64_t GetTotalSeconds() const { return m_seconds; }
    int GetSeconds() const { return static_cast<int>(m_seconds - GetTotalMinutes() * 60); }

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_seconds + other.m_seconds); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    CTimeSpan operator-() const { return CTimeSpan(-m_seconds); }
    CTimeSpan& operator+=(CTimeSpan other) { m_seconds += other.m_seconds; return *this; }
    CTimeSpan& operator-=(CTimeSpan other) { m_seconds -= other.m_seconds; return *this; }
    auto operator<=>(const CTimeSpan&) const = default;

private:
    std::int64_t m_seconds = 0;
};

class PLATFORM_API CTime {
public:
    CTime() = default;
    explicit CTime(std::int64_t seconds) : m_seconds(seconds) {}
    // Fields out of range count on linearly (month 13 is January of the next year).
    CTime(int year, int month, int day, int hour, int minute, int second);

    // The local time of a clock reading (milliseconds dropped).
    explicit CTime(const platform::ClockReading& reading)
        : CTime(reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second) {}

    // The local time of the installed clock (platform::ReadClock).
    static CTime GetCurrentTime();

    std::int64_t GetTime() const { return m_seconds; }
    int GetYear() const;
    int GetMonth() const;       // 1..12
    int GetDay() const;         // 1..31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 Sunday .. 7 Saturday

    CTimeSpan operator-(const CTime& other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    CTime operator+(CTimeSpan span) const { return CTime(m_seconds + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_seconds - span.GetTotalSeconds()); }
    CTime& operator+=(CTimeSpan span) { m_seconds += span.GetTotalSeconds(); return *this; }
    CTime& operator-=(CTimeSpan span) { m_seconds -= span.GetTotalSeconds(); return *this; }
    auto operator<=>(const CTime&) const = default;

private:
    std::int64_t SecondOfDay() const;
    std::int64_t Days() const;
    std::int64_t m_seconds = 0;
};
