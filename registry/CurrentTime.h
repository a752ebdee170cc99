#pragma once

// The process-wide "now": theCurrentTime (local time, whole seconds) and
// g_timeb (the clock's milliseconds, minutes west of UTC and daylight flag),
// each set by its user just before it reads them, and the current UTC as a
// Julian date.

#include "platform/core/CTime.h"
#include "platform/core/Clock.h"

extern CTime theCurrentTime;
extern platform::TimeB g_timeb;

// Sets theCurrentTime to the computer's local time (one clock reading).
void RefreshCurrentTime();

// Writes the current UTC as a Julian date (days, UT) to a tenth of a second,
// from one clock reading: the local second plus tenths, where 950..999 ms
// round to a whole extra second; then local hour less the daylight flag and
// local minute plus the minutes west of standard time. Refreshes
// theCurrentTime and g_timeb from the same reading.
void CurrentUtcJulianDate(double* pJulianDate);
// The same, as a value.
double CurrentUtcJulianDate();
