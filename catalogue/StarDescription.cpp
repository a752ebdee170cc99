// The one-line description of a catalogue star that the catalogue list shows.

#include "catalogue/AngleText.h"
#include "catalogue/Astrolex.h"

using namespace astrolex;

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

    // Only the seconds of the proper motions are shown: every motion of the
    // catalogue is far below a minute a year.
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
