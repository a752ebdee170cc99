#pragma once

// Whether a date of the prediction period is a day of the calendar, as the
// New Predictions dialog and prediction_run check it. Era 0 is AD, 1 BC.

// True when the date comes back unchanged from its Julian date: not so for
// 30 February, 29 February of a common year, or 5 to 14 October 1582, which
// the change to the Gregorian calendar left out.
bool IsCalendarDate(int era, int year, int month, int day, int hour, int minute);

// The last day the month has in that year and era.
int LastDayOfMonth(int era, int year, int month);
