#pragma once

// Common: date, time, angle and text helpers shared by Qel and Ephemeris.
// Plain C-linkage functions so that they can also be resolved by name; they
// keep no state between calls.
//
// Dates. A calendar date is era (0 AD, 1 BC), year (from 1 in both eras, so
// 1 BC is followed by 1 AD), month 1..12, day, hour, minute and seconds.
// Dates before 1582-10-15 are in the Julian calendar, later ones in the
// Gregorian calendar. Julian dates (jd) are days on the astronomical scale
// (jd 0.0 is 4713 BC January 1, 12 h); whether a jd is UT, TT or local time is
// the caller's: these functions only convert between forms of the same scale.
//
// Angles are in degrees or radians as each function states; pi is g_dPi of
// SharedConstants and no more precise value.
//
// The texts are stored in documents and list lines: their formats are fixed
// and stated with each function. "\xB0" is the degree sign (Windows-1252).

#include "platform/core/CString.h"

#define COMMON_API extern "C" __attribute__((visibility("default")))

// A time span in whole seconds (what CTimeSpan::GetTotalSeconds gives).
typedef long long CommonSeconds;

// ---- Julian dates ---------------------------------------------------------

// jd of the date at 0 h plus (hour + minute/60 + seconds/3600)/24: hours,
// minutes and seconds outside their ranges (hour -1, minute 600, seconds 60)
// count linearly into the neighbouring units. Day numbers outside the month
// count linearly too.
COMMON_API void ConvertDateToJulianDate(int era, int year, int month, int day, int hour, int minute, double seconds,
                                        double* jd);
// The inverse. The time of day is rounded to the millisecond first (a jd near
// 2.4e6 carries about 40 microseconds anyway), so 12:00:00 never comes back as
// 11:59:59.99999 and seconds are always below 60. A jd that is not a number
// reads as 0.0.
COMMON_API void ConvertJulianDateToDate(double jd, int* era, int* year, int* month, int* day, int* hour, int* minute,
                                        double* seconds);

// (jd - 2451545.0) / 36525, / 365250 and / 365.25: Julian centuries,
// millennia and years from J2000.0, on the jd's own scale.
COMMON_API double GetJulianDateCentury(double jd);
COMMON_API double GetJulianDateMillenium(double jd);
COMMON_API double GetJulianDateYear(double jd);

// English weekday name ("Monday" .. "Sunday") of the civil day that begins at
// the jd's midnight, for any jd (the empty text for one that is not a
// number). Points to constant text: copy it at once.
COMMON_API const char* GetDayName(double jd);

// ---- Months ---------------------------------------------------------------

// One month on or back, carrying year and era: December 1 BC is followed by
// January 1 AD. One of each gives the start back.
COMMON_API void GetNextMonth(int* month, int* year, int* era);
COMMON_API void GetPreviousMonth(int* month, int* year, int* era);

// Number of calendar months from the first date's month to the second date's
// month, both counted (January to March of the same year gives 3; a month
// with itself gives 1). Day, hour and minute do not change the count. A
// second date in a month before the first gives 0.
COMMON_API void GetNrOfMonths(int era1, int year1, int month1, int day1, int hour1, int minute1, int era2, int year2,
                              int month2, int day2, int hour2, int minute2, int* count);

// ---- Angles ---------------------------------------------------------------

// In place: degrees * g_dDegToRad, and radians / g_dDegToRad (so that
// 180 degrees is exactly g_dPi and back).
COMMON_API void ConvertDegreesToRadians(double* value);
COMMON_API void ConvertRadiansToDegrees(double* value);

// In place, by whole turns: radians into [0, 2 pi), degrees into [0, 360).
COMMON_API void Reduce_0_2PI(double* radians);
COMMON_API void Reduce_0_360(double* degrees);
// Radians by whole turns into [0, 2 pi), for longitudes and for arguments
// whose sine and cosine are taken.
COMMON_API void Reduce_260(double* radians);
// Radians into (-pi, pi]; meant for a value already in [0, 2 pi) but correct
// for any value.
COMMON_API void ReduceAroundZero(double* radians);
// Tenths of a degree into 0 .. 3599.
COMMON_API void Reduce_0_3600(int* tenthsOfDegree);

// later - earlier in radians, taken the short way round across the 0 / 2 pi
// wrap: the result lies in (-pi, pi].
COMMON_API double GetRightAscensionDistance(double later, double earlier);

// Makes a table of angles in radians continuous in place: from the second
// entry on, each entry moves by whole turns to lie within pi of the entry
// before it. The first entry is kept.
COMMON_API void LineariseArrayInRadians(double* table, int count);

// ---- Rounding -------------------------------------------------------------

// Round in place to that many decimals (0 .. 9), halves away from zero; a
// value that is a decimal half in the text the user typed (2.675) counts as a
// half although its binary form lies a hair below it.
COMMON_API void RoundVariableD(double* value, int decimals);
COMMON_API void RoundVariableF(float* value, int decimals);

// ---- Interpolation --------------------------------------------------------

// Degree-four interpolation in a table of ten equally spaced values through
// entries first .. first + 4 (first 0 .. 5), at n steps from entry first + 2
// (n in table steps, usually -0.5 .. 0.5; n2, n3, n4 its powers). Exact for
// polynomials up to degree four. A first outside 0 .. 5 leaves *value as it
// was.
COMMON_API void Interpolate(int first, double n, double n2, double n3, double n4, const double* table, double* value);

// ---- Graze lines ----------------------------------------------------------

// In a local plane with X = -longitude * cos(latitude) (east positive) and
// Y = latitude, both in radians and centred on the station: the distance in
// radians from the station to the line Y = slope * X + offset. An infinite
// slope gives 0.
COMMON_API double GetLineDistance(double slope, double offset);
// The side on which that line lies, seen from the station, as one of
// "North", "North-East", "East", "South-East", "South", "South-West",
// "West", "North-West" (eight sectors of 45 degrees centred on each word).
// A line through the station gives the empty text.
COMMON_API void GetDirection(double slope, double offset, CString* text);

// ---- Texts ----------------------------------------------------------------

// Date text "DD-MM-YYYY", with " BC" appended in era 1:
// "04-10-1957", "27-01-0333", "01-01-4713 BC".
COMMON_API void ConvertDMYToDate(int day, int month, int year, int era, CString* text);

// Time text "HH:MM:SS" followed by as many decimals of the seconds as the
// accuracy (seconds) has: none for 1 s or more, 1 below 1 s, 2 below 0.1 s,
// 3 below 0.01 s: (12, 34, 5.25, 0.01) gives "12:34:05.25", accuracy 0.1 gives
// "12:34:05.3", accuracy 10 or 1 gives "12:34:05". Seconds are rounded to
// the decimals shown (halves up), carrying into minute and hour, except that
// a time does not round up to 24:00. An accuracy of 0 (or below) shows the
// whole seconds, cut, not rounded.
COMMON_API void ConvertHMSToTime(int hour, int minute, double seconds, double accuracy, CString* text);

// Angle parts and texts. The parts are computed to 0.0001 arc second (time
// second for hours) and carry no rounding beyond that; a negative angle gives
// negative degrees and non-negative minutes and seconds (between -1 and 0
// degrees the parts cannot show the sign: use the text or the angle).
//
// DMS text: the sign ("+" or "-"), degrees "%02d", the degree sign, minutes
// "%02d", "'", whole seconds "%02d", '"', "." and two decimals of the second:
// "+18\xB005'23\".45", "-00\xB030'00\".00", "+123\xB000'00\".00". Without its sign
// the text reads as the unsigned angle, and degrees below 10 have a leading
// zero: a latitude text without its first character and an east longitude
// text of less than 10 degrees without its first two characters read as
// unsigned angles too ("52\xB009'22\".18", "5\xB023'15\".50").
// The symbols stand where the prediction list's units line puts them
// (degrees of the declinations in two digits).
COMMON_API void ConvertDegreesToDMS(double degrees, int* d, int* m, double* s, CString* text);

// HMS text of an angle given in degrees (reduced into 0 .. 360 first, so
// the hours run 0 .. 23): hours "%02d", "h", minutes "%02d", "m", whole
// seconds "%02d", "s", "." and two decimals: "05h34m31s.94".
// The letters stand where the prediction list's units line puts them.
COMMON_API void ConvertDegreesToHMS(double degrees, int* h, int* m, double* s, CString* text);

// DMS text with the side instead of a sign; kind 0 is a longitude (positive
// west, side "W", negative "E"), kind 1 a latitude (positive north "N",
// negative "S"). Degrees "%3d" for a longitude and "%2d" for a latitude, the
// degree sign, minutes "%02d", "'", whole seconds "%02d", '"', "." and one
// decimal, a blank and the side: "  5\xB012'34\".5 W", "52\xB005'23\".4 N". The
// parts are those of ConvertDegreesToDMS.
COMMON_API void ConvertDegreesToDMSD(double degrees, int kind, int* d, int* m, double* s, CString* text);

// Duration text "H:MM:SS" of a span of whole seconds, hours as many digits as
// needed, a "-" before a negative span: "0:00:05", "1:02:03", "27:46:40".
COMMON_API void GetFormatedTime(CString* text, CommonSeconds span);

// Seconds text: the value with the fewest decimals (0 .. 3) that show it to
// the millisecond, then " s": "0.05 s", "0.1 s", "0.35 s", "12 s", "-0.2 s".
// The empty text for a value that is not a number.
COMMON_API void GetSecondsString(double seconds, CString* text);

// Letter of telescope set-up 0, 1, 2: "A", "B", "C"; the empty text for any
// other index. Points to constant text.
COMMON_API const char* GetTelescopeLetter(int index);

// Appends "/" (the folder separator on this platform) to a folder text that
// does not end in one. An empty text stays empty: it names no folder, and
// "/" would name the root of the file system.
COMMON_API void AddBackslash(CString* folder);
