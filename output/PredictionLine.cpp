/*
 * Builds the fixed-column text of one prediction, plus the title and units lines that head a block
 * of such lines. Each CFields switch adds one column. A column is a leading blank and a value
 * padded to a fixed width, so lines stack under their titles. Star data comes from Astrolex
 * through the catalogue slot found from the XZ number, and is blank when there is no slot. The
 * header and units builders walk tables of (switch, text) pairs in the same order as
 * FormatPredictionLine appends its columns.
 */
#include "output/PredictionLine.h"

#include <cstdlib>
#include <utility>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "output/Fields.h"
#include "platform/core/CString.h"
#include "predictions/Prediction.h"

namespace {

// The catalogue slot of a star, 0 for none (planets, unknown numbers).
int StarIndex(int xzNumber) { return xzNumber > 0 ? GetXZIndex(xzNumber) : 0; }

// A zero number means none and becomes width blanks. The width is the format's leading blank plus
// its field: " %6d" makes 7 characters.
void AppendNumber(CString& line, const char* format, int number, int width)
{
    if (number != 0)
        line.AppendFormat(format, number);
    else
        line += CString(' ', width);
}

// The weekday of the prediction's own date, so that it always names the day
// printed beside it (the UT date differs near midnight in local time).
CString DayName(const CPrediction& p)
{
    double jd = 0.0;
    // The Julian date is taken at 0 h of the stored date, and the day name is cut to its first
    // three characters.
    ConvertDateToJulianDate(p.m_nEra, p.m_nYear, p.m_nMonth, p.m_nDay, 0, 0, 0.0, &jd);
    return CString(GetDayName(jd)).Left(3);
}

// The whole number at the start of the graze distance text ("%d %s %s"),
// or none.
bool GrazeDistance(const CString& text, int& distance)
{
    // Only the first three characters are parsed, and strtol skips leading blanks. "12 km N" gives
    // 12. Text with no leading digits leaves end at the start and returns false.
    const CString head = text.Left(3);
    char* end = nullptr;
    const long value = std::strtol(head.c_str(), &end, 10);
    if (end == head.c_str())
        return false;
    distance = static_cast<int>(value);
    return true;
}

}  // namespace

void FormatPredictionLine(CString& line, const CPrediction& p, const CFields& f)
{
    line.Empty();
    // Slot 0 (planets, unknown numbers) blanks or empties every catalogue column below.
    const int xzIndex = StarIndex(p.m_nXZNumber);

    // Day 5 and month 3 give " 05-03"; the year follows as "-" plus four places.
    if (f.m_bDay)
        line.AppendFormat(" %02d", p.m_nDay);
    if (f.m_bMonth)
        line.AppendFormat("-%02d", p.m_nMonth);
    if (f.m_bYear)
        line.AppendFormat("-%4d", p.m_nYear);
    if (f.m_bDayName)
        line += " " + DayName(p);
    if (f.m_bHours)
        line.AppendFormat(" %02d", p.m_nHour);
    if (f.m_bMinutes)
        line.AppendFormat(":%02d", p.m_nMinute);
    // Seconds are rounded to whole seconds in two places: 7.6 gives "08".
    if (f.m_bSeconds)
        line.AppendFormat(":%02.0f", p.m_dSeconds);
    // Accuracy, phenomenon and limb each show only their first character.
    if (f.m_bAccuracy)
        line += " " + p.m_strAccuracy.Left(1);
    if (f.m_bPhenomenon)
        line += " " + p.m_strPhenomenon.Left(1);
    if (f.m_bLimb)
        line += " " + p.m_strLimb.Left(1);
    if (f.m_bPPMNumber)
        AppendNumber(line, " %6d", xzIndex > 0 ? GetPPMNumber(xzIndex) : 0, 7);
    if (f.m_bSAONumber)
        AppendNumber(line, " %6d", xzIndex > 0 ? GetSAONumber(p.m_nXZNumber) : 0, 7);
    if (f.m_bXZNumber)
        AppendNumber(line, " %5d", p.m_nXZNumber, 6);
    if (f.m_bZCNumber)
        AppendNumber(line, " %4d", xzIndex > 0 ? GetZCNumber(p.m_nXZNumber) : 0, 5);
    if (f.m_bMagnitude) {
        // The extra blank keeps one-digit magnitudes in line: 6.2 gives "  6.2", and 10.3 gives "
        // 10.3", as does -1.5 give " -1.5".
        if (p.m_fMagnitude >= 0.0f && p.m_fMagnitude < 10.0f)
            line += ' ';
        line.AppendFormat(" %2.1f", p.m_fMagnitude);
    }
    if (f.m_bSpectralType)
        line += " " + GetSpectralType(xzIndex).Left(4);
    if (f.m_bDoubleStar)
        line += " " + (xzIndex > 0 ? GetDoubleStarType(p.m_nXZNumber).Left(2) : CString());
    if (f.m_bRightAscension)
        line += " " + p.m_strRA;
    if (f.m_bDeclination)
        line += " " + p.m_strDec;
    if (f.m_bAltitude) {
        // Altitude 5 gives "  5" and 45 gives " 45".
        if (p.m_nAltitude < 10)
            line += ' ';
        line.AppendFormat(" %d", p.m_nAltitude);
    }
    if (f.m_bAzimuth) {
        // Azimuths are right-aligned in three places: 7 gives "   7", 95 gives "  95" and 270
        // gives " 270".
        if (p.m_nAzimuth < 10)
            line += "  ";
        else if (p.m_nAzimuth < 100)
            line += ' ';
        line.AppendFormat(" %d", p.m_nAzimuth);
    }
    if (f.m_bAltitudeSun) {
        // One-digit Sun altitudes get a blank so the signed value fills three places: 5 gives "
        // +5" and -12 gives " -12".
        if (p.m_nSunAltitude > -10 && p.m_nSunAltitude < 10)
            line += ' ';
        line.AppendFormat(" %+d", p.m_nSunAltitude);
    }
    if (f.m_bCuspAngle) {
        // A four-character cusp angle gets one more blank, so the column is six wide.
        if (p.m_strCuspAngle.GetLength() == 4)
            line += ' ';
        line += " " + p.m_strCuspAngle;
    }
    if (f.m_bPhase)
        line.AppendFormat(" %5s", p.m_strPhase);
    if (f.m_bTerminatorDistance)
        line += p.m_strTerminator.IsEmpty() ? CString(' ', 7) : " " + p.m_strTerminator;
    if (f.m_bPositionAngle)
        line.AppendFormat(" %3d", p.m_nPositionAngle);
    if (f.m_bVertexAngle)
        line.AppendFormat(" %3d", p.m_nVertexAngle);
    if (f.m_bContactAngle)
        line.AppendFormat(" %3.0f", p.m_fContactAngle);
    if (f.m_bWattsAngle) {
        // The column is seven wide: 5.25 gives "   5.25" and 123.4 gives " 123.40".
        if (p.m_fWattsAngle < 10.0f)
            line += "  ";
        else if (p.m_fWattsAngle < 100.0f)
            line += ' ';
        line.AppendFormat(" %3.2f", p.m_fWattsAngle);
    }
    if (f.m_bLibrationLongitude)
        line.AppendFormat(" %+1.2f", p.m_fLibrationLongitude);
    if (f.m_bLibrationLatitude)
        line.AppendFormat(" %+1.2f", p.m_fLibrationLatitude);
    if (f.m_bElongation)
        line += " " + p.m_strElongation;
    if (f.m_bMotionStar)
        line.AppendFormat(" %1.2f", p.m_fRelativeMotion);
    // When all three factors are zero, every chosen factor column is five blanks rather than
    // "+0.0". Otherwise each is printed signed, for example " -2.3".
    const bool noFactors = p.m_fFactorA == 0.0f && p.m_fFactorB == 0.0f && p.m_fFactorC == 0.0f;
    for (const auto& [on, factor] : {std::pair{f.m_bFactorA, p.m_fFactorA}, std::pair{f.m_bFactorB, p.m_fFactorB},
                                     std::pair{f.m_bFactorC, p.m_fFactorC}}) {
        if (!on)
            continue;
        if (noFactors)
            line += CString(' ', 5);
        else
            line.AppendFormat(" %+1.1f", factor);
    }
    if (f.m_bDistance)
        line.AppendFormat(" %6.0f", p.m_fMoonDistance);
    if (f.m_bEclipse) {
        // "No" becomes four blanks. Any other text is left-aligned in three places after a blank.
        if (p.m_strEclipse == "No")
            line += "    ";
        else
            line.AppendFormat(" %-3s", p.m_strEclipse.Left(3));
    }
    if (f.m_bLimbCorrection)
        line.AppendFormat(" %+3.2f", p.m_fLimbCorrection);
    if (f.m_bCassiniRegion)
        line.AppendFormat(" %3s", p.m_strCassini);
    if (f.m_bDeltaTime)
        line.AppendFormat(" %+3.2f", p.m_fDeltaT);
    if (f.m_bGrazeDistance) {
        int distance = 0;
        // A distance that cannot be read leaves four blanks.
        if (GrazeDistance(p.m_strGrazeDistance, distance))
            line.AppendFormat(" %3d", distance);
        else
            line += "    ";
    }
    if (f.m_bMinDiameter) {
        // Only a positive aperture is printed; the non-size values -1 and -2 leave blanks.
        if (p.m_nMinAperture > 0)
            line.AppendFormat(" %3d", p.m_nMinAperture);
        else
            line += "    ";
    }
    // The name is last and not padded, so it is the part that the length limit cuts.
    if (f.m_bName)
        line += " " + p.m_strName;

    // Lines longer than 173 characters keep their first 173.
    if (line.GetLength() > g_nPredictionLineLength)
        line = line.Left(g_nPredictionLineLength);
}

void FormatPredictionHeader(CString& line, const CFields& f)
{
    line.Empty();
    // The date title needs all three parts, and the time title all three parts of the time. With
    // any part off, that column has no title.
    if (f.m_bDay && f.m_bMonth && f.m_bYear)
        line += "    Date   ";
    if (f.m_bDayName)
        line += " Day";
    if (f.m_bHours && f.m_bMinutes && f.m_bSeconds)
        line += "   Time  ";
    // This order must match the append order in FormatPredictionLine, or the titles drift off
    // their columns.
    const std::pair<BOOL, const char*> titles[] = {
        {f.m_bAccuracy, " A"},
        {f.m_bPhenomenon, " P"},
        {f.m_bLimb, " L"},
        {f.m_bPPMNumber, "   PPM "},
        {f.m_bSAONumber, "   SAO "},
        {f.m_bXZNumber, "   XZ "},
        {f.m_bZCNumber, "  ZC "},
        {f.m_bMagnitude, "  Mag"},
        {f.m_bSpectralType, " Sp"},
        {f.m_bDoubleStar, " D"},
        {f.m_bRightAscension, "       RA    "},
        {f.m_bDeclination, "       Dec    "},
        {f.m_bAltitude, " Al"},
        {f.m_bAzimuth, "  Az"},
        {f.m_bAltitudeSun, "  Sn"},
        {f.m_bCuspAngle, "   CA "},
        {f.m_bPhase, "    K "},
        {f.m_bTerminatorDistance, "  DTerm"},
        {f.m_bPositionAngle, "  PA"},
        {f.m_bVertexAngle, "  VA"},
        {f.m_bContactAngle, "  KR"},
        {f.m_bWattsAngle, "   WA  "},
        {f.m_bLibrationLongitude, " LLong"},
        {f.m_bLibrationLatitude, "  LLat"},
        {f.m_bElongation, "  Elg "},
        {f.m_bMotionStar, " SVel"},
        {f.m_bFactorA, "  CFA"},
        {f.m_bFactorB, "  CFB"},
        {f.m_bFactorC, "  CFC"},
        {f.m_bDistance, "  Dist "},
        {f.m_bEclipse, " Ecl"},
        {f.m_bLimbCorrection, "  Limb"},
        {f.m_bCassiniRegion, " Cas"},
        {f.m_bDeltaTime, "   dT  "},
        {f.m_bGrazeDistance, " Dis"},
        {f.m_bMinDiameter, " Dia"},
        {f.m_bName, " Name"},
    };
    for (const auto& [on, title] : titles)
        if (on)
            line += title;
}

void FormatPredictionUnits(CString& line, const CFields& f)
{
    line.Empty();
    // Unlike the title line, the units line still marks date parts that are on alone.
    if (f.m_bDay && f.m_bMonth && f.m_bYear) {
        line += "  d  m   y ";
    } else {
        if (f.m_bDay)
            line += "  d ";
        if (f.m_bMonth)
            line += " m ";
        if (f.m_bYear)
            line += "  y ";
    }
    // Same order as the title table. The 0xB0 bytes are the Windows-1252 degree sign.
    const std::pair<BOOL, const char*> units[] = {
        {f.m_bDayName, "    "},
        {f.m_bHours, "  h"},
        {f.m_bMinutes, "  m"},
        {f.m_bSeconds, "  s"},
        {f.m_bAccuracy, " s"},
        {f.m_bPhenomenon, "  "},
        {f.m_bLimb, "  "},
        {f.m_bPPMNumber, "       "},
        {f.m_bSAONumber, "       "},
        {f.m_bXZNumber, "      "},
        {f.m_bZCNumber, "     "},
        {f.m_bMagnitude, "     "},
        {f.m_bSpectralType, "   "},
        {f.m_bDoubleStar, "  "},
        {f.m_bRightAscension, "   h  m  s   "},
        {f.m_bDeclination, "    \xB0  '  \"   "},
        {f.m_bAltitude, "  \xB0"},
        {f.m_bAzimuth, "   \xB0"},
        {f.m_bAltitudeSun, "   \xB0"},
        {f.m_bCuspAngle, "    \xB0 "},
        {f.m_bPhase, "    % "},
        {f.m_bTerminatorDistance, "   '  \""},
        {f.m_bPositionAngle, "   \xB0"},
        {f.m_bVertexAngle, "   \xB0"},
        {f.m_bContactAngle, "   \xB0"},
        {f.m_bWattsAngle, "    \xB0  "},
        {f.m_bLibrationLongitude, "   \xB0  "},
        {f.m_bLibrationLatitude, "   \xB0  "},
        {f.m_bElongation, "    \xB0 "},
        {f.m_bMotionStar, "  \"/s"},
        {f.m_bFactorA, "  m/\xB0"},
        {f.m_bFactorB, "  m/\xB0"},
        {f.m_bFactorC, " s/km"},
        {f.m_bDistance, "   km  "},
        {f.m_bEclipse, "    "},
        {f.m_bLimbCorrection, "   \"  "},
        {f.m_bCassiniRegion, "    "},
        {f.m_bDeltaTime, "    s  "},
        {f.m_bGrazeDistance, "  km"},
        {f.m_bMinDiameter, "  cm"},
        {f.m_bName, " "},
    };
    for (const auto& [on, unit] : units)
        if (on)
            line += unit;
}
