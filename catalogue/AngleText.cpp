#include "catalogue/AngleText.h"

#include "shared/SharedConstants.h"

namespace astrolex {

void ToDegrees(double* angle)
{
    *angle = *angle * 180.0 / g_dPi;
}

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
    // The sign comes from the angle, so -0.5 degrees begins "-00".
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

}  // namespace astrolex
