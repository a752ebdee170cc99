#pragma once

// The one place Qel reads the computer clock. A reading gives the local date
// and time with milliseconds, the minutes west of UTC of standard time and
// whether daylight-saving time is in force (what _ftime and localtime gave
// together). Tests install a FakeClock.

#include <cstdint>

#include "platform/core/Export.h"

namespace platform {

struct ClockReading {
    int year = 1970;       // any year
    int month = 1;         // 1..12
    int day = 1;           // 1..31
    int hour = 0;          // 0..23
    int minute = 0;        // 0..59
    int second = 0;        // 0..59
    int millisecond = 0;   // 0..999
    int dayOfWeek = 4;     // 0 Sunday .. 6 Saturday
    int minutesWest = 0;   // of standard time: UTC = local standard time + minutesWest
    bool daylight = false; // daylight-saving time in force (local = standard + 1 h)
};

class PLATFORM_API Clock {
public:
    virtual ~Clock();
    virtual ClockReading Read() const = 0;
};

// The operating system's clock and time zone (TZ).
class PLATFORM_API SystemClock : public Clock {
public:
    ClockReading Read() const override;
};

// A clock that shows what a test sets and moves only when told.
class PLATFORM_API FakeClock : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const ClockReading& reading) { Set(reading); }
    ClockReading Read() const override { return m_reading; }
    // dayOfWeek is recomputed from the date.
    void Set(const ClockReading& reading);
    // Moves the local time, carrying into seconds, days, months and years.
    void Advance(std::int64_t milliseconds);

private:
    ClockReading m_reading;
};

// Installs the clock every reading comes from (null: the system clock). The
// caller keeps the clock alive while it is installed.
PLATFORM_API void SetClock(const Clock* clock);
PLATFORM_API ClockReading ReadClock();

// The run-time's _ftime: UTC seconds since 1970, milliseconds, minutes west
// of UTC for standard time, daylight flag.
struct TimeB {
    std::int64_t time;
    unsigned short millitm;
    short timezone;
    short dstflag;
};
PLATFORM_API void FTime(TimeB* timeb);
// The same record from a reading already taken (one reading for both the
// local calendar time and the milliseconds).
PLATFORM_API TimeB ToTimeB(const ClockReading& reading);

// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12), and back.
PLATFORM_API std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
PLATFORM_API void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day);

}  // namespace platform
