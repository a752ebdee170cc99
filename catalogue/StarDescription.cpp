// The one-line description of a catalogue star that the catalogue list shows.

#include "catalogue/Astrolex.h"
#include "shared/SharedConstants.h"

namespace {

void ToDegrees(double* angle)
{
    *angle = *angle * 180.0 / g_dPi;
}

// Hours, minutes and seconds of time of an angle in degrees. The seconds test
// is made on the unrounded value, so 9.995 s and above print as "010.00".
void FormatHours(double degrees, int* hours, int* minutes, double* seconds, CString* out)
{
    double a = degrees * 0.06666666666666667;
    *hours = static_cast<int>(a);
    a = (a - *hours) * 60.0;
    *minutes = static_cast<int>(a);
    *seconds = (a - *minutes) * 60.0;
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
    CString text;
    text.Format("%02dh%02dm", *hours, *minutes);
    CString secondsText;
    if (*seconds >= 10.0)
        secondsText.Format("%2.2fs", *seconds);
    else
        secondsText.Format("0%1.2fs", *seconds);
    *out = text + secondsText;
}

// Signed degrees, minutes and seconds of arc; minutes and seconds are magnitudes.
void FormatDegrees(double degrees, int* wholeDegrees, int* minutes, double* seconds, CString* out)
{
    *wholeDegrees = static_cast<int>(degrees);
    double f = (degrees - *wholeDegrees) * 60.0;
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
    CString text;
    if (degrees >= 0.0)
        text.Format("+%02d\xB0", *wholeDegrees);
    else
        text.Format("-%02d\xB0", -*wholeDegrees);
    CString part;
    part.Format("%02d'", *minutes);
    text += part;
    if (*seconds >= 10.0)
        part.Format("%2.2f", *seconds);
    else
        part.Format("0%1.2f", *seconds);
    *out = text + part + "\"";
}

}  // namespace

extern "C" {

ASTROLEX_API CString GetStarString(int xzIndex)
{
    const double magnitude = GetStarMagnitude(xzIndex);
    double ra = GetStarRightAscension(xzIndex);
    double pmRa = GetStarRightAscensionProperMotion(xzIndex);
    double dec = GetStarDeclination(xzIndex);
    double pmDec = GetStarDeclinationProperMotion(xzIndex);
    const CString names = GetStarNameFromIndex(xzIndex);
    ToDegrees(&ra);
    ToDegrees(&pmRa);
    ToDegrees(&dec);
    ToDegrees(&pmDec);

    int h = 0, m = 0, d = 0;
    double s = 0.0, s1 = 0.0, s2 = 0.0;
    CString raText, decText, unused;
    FormatHours(ra, &h, &m, &s, &raText);
    FormatHours(pmRa, &h, &m, &s1, &unused);
    FormatDegrees(dec, &d, &m, &s, &decText);
    FormatDegrees(pmDec, &d, &m, &s2, &unused);
    if (pmDec < 0.0 && s2 > 0.0)
        s2 = -s2;

    CString line;
    line.Format("%d\t%2.1f\t%s    %+1.4f\t%s    %+1.4f\t%s", GetXZNumber(xzIndex), magnitude, raText.c_str(), s1,
                decText.c_str(), s2, names.c_str());
    return line;
}

}  // extern "C"
