/*
 * Turns angles into the fixed-width text of a catalogue line. Each Format function first splits
 * the angle with its Split function, then builds the text with its Append function from the parts.
 * Those use two-digit parts and zero-padded seconds, and send anything outside a plain two-digit
 * part to platform::AppendFormatText.
 */
#include "catalogue/AngleText.h"

#include "shared/SharedConstants.h"

namespace astrolex {

namespace {

void AppendReal(std::string& out, const char* format, double value)
{
    const platform::FormatArg arg(value);
    platform::AppendFormatText(out, format, &arg, 1);
}

// "%02d" of a part that needs no more than two digits, else the formatter's text.
void AppendTwoDigits(std::string& out, int value)
{
    // A negative value or one of three digits, such as 123 degrees, goes to the formatter instead.
    if (value >= 0 && value <= 99) {
        out += static_cast<char>('0' + value / 10);
        out += static_cast<char>('0' + value % 10);
        return;
    }
    const platform::FormatArg arg(value);
    platform::AppendFormatText(out, "%02d", &arg, 1);
}

// Seconds of at least 10 as "%2.2f", below as "0%1.2f".
void AppendSeconds(std::string& out, double seconds)
{
    if (seconds >= 10.0) {
        AppendReal(out, "%2.2f", seconds);
    } else {
        out += '0';
        AppendReal(out, "%1.2f", seconds);
    }
}

}  // namespace

void ToDegrees(double* angle)
{
    *angle = *angle * 180.0 / g_dPi;
}

void SplitHours(double degrees, int* hours, int* minutes, double* seconds)
{
    // The factor is 1/15, since one hour of time is 15 degrees: 68.98 degrees gives 4.5987 h, so 4
    // h, then 35.92 giving 35 min, then about 55.2 s.
    double a = degrees * 0.06666666666666667;
    *hours = static_cast<int>(a);
    a = (a - *hours) * 60.0;
    *minutes = static_cast<int>(a);
    *seconds = (a - *minutes) * 60.0;
    // Seconds above 59.999 become 0 and carry into the minutes, so 59.9995 s does not print as
    // "60.00".
    if (*seconds > 59.999) {
        *seconds = 0.0;
        *minutes += 1;
        if (*minutes == 60) {
            *minutes = 0;
            *hours += 1;
            if (*hours == 24)
                *hours = 0;
        }
    }
}

void AppendHoursText(std::string& out, int hours, int minutes, double seconds)
{
    AppendTwoDigits(out, hours);
    out += 'h';
    AppendTwoDigits(out, minutes);
    out += 'm';
    AppendSeconds(out, seconds);
    out += 's';
}

void FormatHours(double degrees, int* hours, int* minutes, double* seconds, CString* out)
{
    SplitHours(degrees, hours, minutes, seconds);
    std::string text;
    AppendHoursText(text, *hours, *minutes, *seconds);
    *out = CString(std::move(text));
}

void SplitDegrees(double degrees, int* wholeDegrees, int* minutes, double* seconds)
{
    *wholeDegrees = static_cast<int>(degrees);
    double f = (degrees - *wholeDegrees) * 60.0;
    // A negative angle truncates to negative whole degrees, leaving f negative. Flipping it makes
    // minutes and seconds magnitudes: -16.5 gives -16 degrees and 30 minutes.
    if (f < 0.0)
        f = -f;
    *minutes = static_cast<int>(f);
    *seconds = (f - *minutes) * 60.0;
    if (*seconds > 59.999) {
        *seconds = 0.0;
        *minutes += 1;
        if (*minutes == 60) {
            *minutes = 0;
            *wholeDegrees += degrees >= 0.0 ? 1 : -1;
            if (*wholeDegrees == 360)
                *wholeDegrees = 0;
        }
    }
}

void AppendDegreesText(std::string& out, double degrees, int wholeDegrees, int minutes, double seconds)
{
    out += degrees >= 0.0 ? '+' : '-';
    // The sign was already written from the angle, so only the magnitude of the whole degrees is
    // printed.
    AppendTwoDigits(out, degrees >= 0.0 ? wholeDegrees : -wholeDegrees);
    out += '\xB0';
    AppendTwoDigits(out, minutes);
    out += '\'';
    AppendSeconds(out, seconds);
    out += '"';
}

void FormatDegrees(double degrees, int* wholeDegrees, int* minutes, double* seconds, CString* out)
{
    SplitDegrees(degrees, wholeDegrees, minutes, seconds);
    std::string text;
    AppendDegreesText(text, degrees, *wholeDegrees, *minutes, *seconds);
    *out = CString(std::move(text));
}

}  // namespace astrolex
