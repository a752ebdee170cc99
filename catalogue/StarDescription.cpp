// The one-line description of a catalogue star that the catalogue list shows.

#include <string>

#include "catalogue/AngleText.h"
#include "catalogue/Astrolex.h"
#include "catalogue/StarNameEntry.h"

using namespace astrolex;

namespace {

// "    %+1.4f\t": the seconds of a proper motion after its place.
void AppendProperMotion(std::string& line, double seconds)
{
    const platform::FormatArg arg(seconds);
    platform::AppendFormatText(line, "    %+1.4f\t", &arg, 1);
}

}  // namespace

extern "C" {

// The line is built in one buffer: the list asks for tens of thousands at once.
ASTROLEX_API CString GetStarString(int xzIndex)
{
    const double magnitude = GetStarMagnitude(xzIndex);
    double ra = GetStarRightAscension(xzIndex);
    double pmRa = GetStarRightAscensionProperMotion(xzIndex);
    double dec = GetStarDeclination(xzIndex);
    double pmDec = GetStarDeclinationProperMotion(xzIndex);
    ToDegrees(&ra);
    ToDegrees(&pmRa);
    ToDegrees(&dec);
    ToDegrees(&pmDec);

    // Only the seconds of the proper motions are shown: every motion of the
    // catalogue is far below a minute a year.
    int h = 0, m = 0, d = 0;
    double s = 0.0, s1 = 0.0, s2 = 0.0;
    std::string line;
    line.reserve(128);
    const platform::FormatArg head[] = {GetXZNumber(xzIndex), magnitude};
    platform::AppendFormatText(line, "%d\t%2.1f\t", head, 2);
    SplitHours(ra, &h, &m, &s);
    AppendHoursText(line, h, m, s);
    SplitHours(pmRa, &h, &m, &s1);
    AppendProperMotion(line, s1);
    SplitDegrees(dec, &d, &m, &s);
    AppendDegreesText(line, dec, d, m, s);
    SplitDegrees(pmDec, &d, &m, &s2);
    if (pmDec < 0.0 && s2 > 0.0)
        s2 = -s2;
    AppendProperMotion(line, s2);
    // Index 0 holds XZ number 0, which no entry has.
    if (const char* names = FindStarNameEntry(GetXZNumber(xzIndex)))
        line += names;
    return CString(std::move(line));
}

}  // extern "C"
