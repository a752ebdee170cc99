#pragma once

// The dates and times a document can hold. Every one comes from a run over
// the month files (4000 BC to 8000 AD), from the clock or from a dialog
// that takes no other years; a local date, a graze point or a summer-time
// window may lie a day beyond either end. A document holding any other is
// damaged, and nothing may compute with its values.

// A year field, in either era (graze points and observations store none).
// No calendar the program writes has a year 0: 1 BC is era 1, year 1.
constexpr int g_nFirstDocumentYear = 1;
constexpr int g_nLastDocumentYear = 8001;

// 1 January 4000 BC and 1 January 8001, 0 h, two days beyond each.
constexpr double g_dFirstDocumentJulianDate = 260423.5 - 2.0;
constexpr double g_dLastDocumentJulianDate = 4643365.5 + 2.0;

// The checks are written so that a NaN fails them too.
inline bool IsDocumentJulianDate(double dJulianDate)
{
    return dJulianDate >= g_dFirstDocumentJulianDate && dJulianDate <= g_dLastDocumentJulianDate;
}

inline bool IsDocumentDate(int nDay, int nMonth, int nYear)
{
    return nDay >= 1 && nDay <= 31 && nMonth >= 1 && nMonth <= 12 && nYear >= g_nFirstDocumentYear &&
           nYear <= g_nLastDocumentYear;
}

// Seconds of 60 too: earlier builds stored them.
inline bool IsDocumentTimeOfDay(int nHour, int nMinute, double dSeconds)
{
    return nHour >= 0 && nHour <= 23 && nMinute >= 0 && nMinute <= 59 && dSeconds >= 0.0 && dSeconds <= 60.0;
}
