#pragma once

#include <string>

#include "platform/core/CString.h"

// The angle conversions the catalogue line is written with.
namespace astrolex {

// Radians to degrees: angle x 180.0 / g_dPi.
void ToDegrees(double* angle);

// Splits an angle in degrees into hours, minutes and seconds of time. Seconds
// above 59.999 carry into the minutes (and on to 0 h after 23 h). For a
// negative angle hours and minutes truncate to 0 and the seconds keep the sign.
void SplitHours(double degrees, int* hours, int* minutes, double* seconds);
// Appends "hhHmmMss.ssS" (as "04h35m55.24s") of split parts. The seconds test
// is made on the unrounded value, so 9.995 s up to 10 s print as "010.00".
void AppendHoursText(std::string& out, int hours, int minutes, double seconds);
// SplitHours, then the text in *out.
void FormatHours(double degrees, int* hours, int* minutes, double* seconds, CString* out);

// Splits a signed angle in degrees into degrees, minutes and seconds of arc.
// Minutes and seconds are magnitudes; the carry moves the degrees away from zero.
void SplitDegrees(double degrees, int* wholeDegrees, int* minutes, double* seconds);
// Appends "+16\xB030'33.48\"" (a degree sign 0xB0 and a double quote) of split
// parts; the sign comes from the angle, so -0.5 degrees begins "-00".
void AppendDegreesText(std::string& out, double degrees, int wholeDegrees, int minutes, double seconds);
// SplitDegrees, then the text in *out.
void FormatDegrees(double degrees, int* wholeDegrees, int* minutes, double* seconds, CString* out);

}  // namespace astrolex
