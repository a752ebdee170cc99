#pragma once

#include "registry/EntryCheck.h"

class CCalendar;
class CMaximumPeriod;

// Rules of the Calendar and Maximum Period dialogs.

inline constexpr int IDC_CALENDAR_FIRST_HOUR = 440; // "0 - 1 h"
inline constexpr int IDC_CALENDAR_MONDAY = 460;
inline constexpr int IDC_CALENDAR_JANUARY = 474;
inline constexpr int IDC_PERIOD_CATALOGUE = 505;
inline constexpr int IDC_PERIOD_SELECTED = 1027;
inline constexpr int IDC_PERIOD_GRAZES = 1028;

// OK of the Calendar dialog: at least one hour, one weekday and one month;
// on success the always flag of the boxes is set (all 43 checked).
CEntryCheck CheckCalendarBoxes(CCalendar& boxes);

// OK of the Maximum Period dialog: the question to ask (with Yes and No;
// after No the focus goes to the control), or none.
CEntryCheck MaximumPeriodQuestion(const CMaximumPeriod& period);
