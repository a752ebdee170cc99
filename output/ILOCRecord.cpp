/*
 * Builds the fixed-column ILOC record of one observation, the comment line that goes with it, and
 * a list of what an export loses. BuildILOCRecord appends its columns left to right through small
 * helpers that turn texts into one-letter codes or fixed-width numbers. Several of these helpers
 * write values that have no column into the observation's m_strGeneratedRemarks instead.
 * BuildObservationComment reads those remarks, so it must run after BuildILOCRecord on the same
 * observation. ILOCExportLoss reports numbers cut to fit their column, a signal-to-noise ratio
 * left out, and comment text beyond the file line.
 */
#include "output/ILOCRecord.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "common/WholePart.h"
#include "ephemeris/Ephemeris.h"
#include "observations/NewObservationTime.h"
#include "observations/Observation.h"
#include "observations/ObservationTexts.h"
#include "predictions/Planets.h"
#include "predictions/Prediction.h"
#include "registry/Station.h"
#include "registry/TimingMethod.h"
#include "shared/SharedConstants.h"

namespace {

// The part of a lost comment that a message quotes.
constexpr int s_nLossShown = 40;

// One row of a code table: a text that must match exactly, case included, and its one-letter code.
struct Code {
    const char* text;
    char code;
};

// The code of a text, or the fallback.
char Lookup(const CString& text, std::initializer_list<Code> table, char fallback)
{
    // The first exact match wins, so a text listed twice keeps its first code. An empty or unknown
    // text gives the fallback.
    for (const Code& row : table)
        if (text == row.text)
            return row.code;
    return fallback;
}

// These are the four graze events for which Accuracy leaves its three columns blank. Missed and an
// empty event are not among them.
bool IsGrazeLimitEvent(const CObservation& o)
{
    const CString& e = o.m_strGrazeEvent;
    return o.m_bGraze && (e == "Started" || e == "Resumed" || e == "Paused" || e == "Ended");
}

// Seconds with as many decimals as the accuracy, as the time text shows
// them, in 5 columns.
CString Seconds(double seconds, float accuracy)
{
    // Whole seconds take two digits and the fraction takes as many digits as the split decides.
    // Blanks then fill the field out to five columns; with 2 decimals, 7 and 12 give "0712 ".
    const CObservedSeconds split = SplitObservedSeconds(seconds, accuracy);
    CString text;
    text.Format("%02d%*d%*s", split.m_nWhole, split.m_nDecimals, split.m_nFraction, 3 - split.m_nDecimals, "");
    return text;
}

// Blink, Flash, Miss and Other have fixed codes. Conjunction is written as 9 and noted in the
// generated remarks, which is why the observation is not const.
char PhenomenonCode(CObservation& o)
{
    const CString& p = o.m_strPhenomenon;
    if (p == "Blink")
        return '7';
    if (p == "Flash")
        return '8';
    if (p == "Miss")
        return '9';
    if (p == "Other")
        return '0';
    if (p == "Conjunction") {
        o.m_strGeneratedRemarks += "Conjunction ";
        return '9';
    }
    const bool disappearance = p == "Disappearence";
    const bool reappearance = p == "Reappearence";
    const CString& limb = o.m_strLimb;
    // Limb codes come in pairs: a disappearance takes the limb's code (1 dark, 3 bright, 5 umbra)
    // and a reappearance takes the next one. Any other phenomenon at a known limb is left blank.
    char first = 0;
    if (limb == "Dark limb")
        first = '1';
    else if (limb == "Bright limb")
        first = '3';
    else if (limb == "Umbra during lunar eclipse")
        first = '5';
    if (first != 0) {
        if (disappearance)
            return first;
        if (reappearance)
            return static_cast<char>(first + 1);
        return ' ';
    }
    // Without a known limb, a graze gives 9 only for Missed and a blank otherwise; any other
    // observation gives 0.
    if (o.m_bGraze)
        return o.m_strGrazeEvent == "Missed" ? '9' : ' ';
    return '0';
}

// CCD, Computer and Other share O. The caller chooses what an unknown text gives: O for the first
// method and a blank for the second.
char MethodCode(const CString& method, char other)
{
    return Lookup(method,
                  {{"Photoelectric", 'P'}, {"Key-tapping", 'K'}, {"Stopwatch", 'S'}, {"Eye and ear", 'E'},
                   {"Chronograph", 'X'}, {"Tape recorder", 'T'}, {"Camera and clock", 'C'}, {"CCD", 'O'},
                   {"Computer", 'O'}, {"Other", 'O'}},
                  other);
}

CString ReactionTime(CObservation& o)
{
    // Only a personal equation that was subtracted or not subtracted has a reaction time to write;
    // every other setting gives two blanks.
    if (o.m_strPersonalEquation != "Subtracted" && o.m_strPersonalEquation != "Not subtracted")
        return "  ";
    // Not a number is no reaction time: blank, as one below 0.
    const double scaled = o.m_fReactionTime * 1000.0 + 1.0;
    // The value becomes hundredths of a second, and the added thousandth keeps a value stored just
    // under a hundredth from dropping below it. For example, 0.05 s gives 51/10 = 5 and the text
    // "05", while 0.35 s gives 35 and "3 " (tenths only). From 1 s on (h >= 100) the columns stay
    // blank and the value goes into the remarks.
    const int h = std::isnan(scaled) ? -1 : WholePart(scaled) / 10;
    CString text;
    if (h < 0) {
        text = "  ";
    } else if (h < 10) {
        text.Format("0%d", h);
    } else if (h < 100) {
        text.Format("%d ", h / 10);
    } else {
        text = "  ";
        o.m_strGeneratedRemarks.AppendFormat("Reaction Time = %1.1f s. ", o.m_fReactionTime);
    }
    return text;
}

CString Accuracy(CObservation& o)
{
    if (IsGrazeLimitEvent(o))
        return "   ";
    const double accuracy = o.m_fAccuracy;
    // a is the whole seconds and h the hundredths of the fraction, with the same added thousandth
    // as the reaction time.
    const int a = WholePart(accuracy);
    const int h = WholePart((accuracy - a) * 1000.0 + 1.0) / 10;
    CString text;
    // For example, 0.05 s gives "  5", 0.3 s gives " 3 " and 1.2 s gives "12 ". A value of 10 s or
    // more, a negative value or not-a-number goes into the remarks and leaves the columns blank.
    if (std::isnan(accuracy) || a >= 10 || a < 0 || h < 0) {
        text = "   ";
        o.m_strGeneratedRemarks.AppendFormat("Accuracy = %1.1f s. ", accuracy);
    } else if (a == 0 && h < 10) {
        text.Format(" %2d", h);
    } else if (a == 0) {
        text.Format(" %d ", h / 10);
    } else {
        text.Format("%d%d ", a, h / 10);
    }
    return text;
}

// Rounded whole decibels in 2 columns; 0 (not given) and ratios the
// columns cannot hold stay blank.
CString SignalToNoise(float ratio)
{
    if (!IsSignalToNoiseWritten(ratio))
        return "  ";
    CString text;
    // The rounding matches IsSignalToNoiseWritten, so the value written is the one that passed the
    // check.
    text.Format("%2d", WholePart(std::round(ratio)));
    return text;
}

char DoubleStarCode(const CObservation& o)
{
    // An unidentified star is U, whatever double-star component was chosen.
    if (!o.m_bIdentified)
        return 'U';
    return Lookup(o.m_strDoubleStar,
                  {{"North component", 'N'}, {"South component", 'S'}, {"Preceding (west) component", 'E'},
                   {"Following (east) component", 'W'}, {"Brighter component", 'B'}, {"Fainter component", 'F'},
                   {"Other", 'O'}},
                  ' ');
}

CString Temperature(CObservation& o)
{
    const double temperature = o.m_fTemperature;
    // Exactly 1000 gives blank columns and adds no remark.
    if (temperature == 1000.0)
        return "  ";
    CString text;
    text.Format("%2s", WholeDegreesText(temperature));
    // Temperatures of -10 and below, and texts wider than two columns, do not fit. They go into
    // the remarks and the columns stay blank; for example, -12 adds "Temperature = -12 C. ".
    if (temperature <= -10.0 || text.GetLength() > 2) {
        o.m_strGeneratedRemarks.AppendFormat("Temperature = %3.0f C. ", temperature);
        return "  ";
    }
    return text;
}

char GrazeCode(const CObservation& o)
{
    // A non-graze gives a blank, and a graze with no event named gives 6. Started and Resumed
    // share 8, Paused and Ended share 9, and any other event gives a blank.
    if (!o.m_bGraze)
        return ' ';
    if (o.m_strGrazeEvent.IsEmpty())
        return '6';
    return Lookup(o.m_strGrazeEvent,
                  {{"Missed", '7'}, {"Started", '8'}, {"Resumed", '8'}, {"Paused", '9'}, {"Ended", '9'}}, ' ');
}

// Hours, minutes, seconds of a right ascension and signed degrees, minutes,
// seconds of a declination (both radians), each rounded before it is split.
CString CataloguePlace(double ra, double dec)
{
    // The right ascension becomes hundredths of a second of time (360000 per hour), rounded first
    // and then wrapped into one day. So 23h 59m 59.996s becomes 00 00 00.00 instead of printing
    // 60.00 seconds.
    long long hundredths = std::llround(ra / g_dDegToRad / 15.0 * 360000.0);
    hundredths %= 24LL * 360000LL;
    if (hundredths < 0)
        hundredths += 24LL * 360000LL;
    const double degrees = dec / g_dDegToRad;
    // This is the declination's size in tenths of an arcsecond (36000 per degree). The sign comes
    // from the unrounded degrees.
    const long long tenths = std::llround(std::fabs(degrees) * 36000.0);
    CString text;
    text.Format("J2000 %02d %02d %05.2f %c%02d %02d %04.1f", static_cast<int>(hundredths / 360000),
                static_cast<int>(hundredths / 6000 % 60), static_cast<double>(hundredths % 6000) / 100.0,
                degrees < 0.0 ? '-' : '+', static_cast<int>(tenths / 36000), static_cast<int>(tenths / 600 % 60),
                static_cast<double>(tenths % 600) / 10.0);
    return text;
}

// Who the star is when the record cannot say it: identified stars without an
// SAO number.
CString StarIdentification(const CObservation& o)
{
    // A star is only identified here when it is identified, has an XZ number and has no SAO
    // number. A record that has an SAO number already names the star in its S column.
    if (!o.m_bIdentified || o.m_nXZNumber <= 0 || GetSAONumber(o.m_nXZNumber) != 0)
        return CString();
    const int index = GetXZIndex(o.m_nXZNumber);
    if (index <= 0)
        return CString();
    CString text;
    const int hip = GetHIPNumber(o.m_nXZNumber);
    // The HIP number is added only when it is positive; the J2000 place always follows.
    if (hip > 0)
        text.Format("HIP %d ", hip);
    return text + CataloguePlace(GetStarRightAscension(index), GetStarDeclination(index));
}

// Who the object is when the record cannot say it: an identified star
// without an SAO number, or a planet.
CString ObjectIdentification(const CObservation& o)
{
    if (!o.m_bIdentified)
        return CString();
    // A planet name takes precedence; a star is only looked up when the object is no planet.
    const CString planet = PlanetName(o);
    return planet.IsEmpty() ? StarIdentification(o) : planet;
}

// Line breaks and tabs (any control character) become blanks.
CString OneLine(CString text)
{
    // Replacing control characters keeps the comment on one line of the report file without
    // changing its length.
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == '\x7F')
            text.SetAt(i, ' ');
    return text;
}

}  // namespace

CString PlanetName(const CObservation& o)
{
    // An observation with any XZ number is never treated as a planet.
    if (o.m_nXZNumber != 0)
        return CString();
    // A prediction of object kind 1 supplies the name. Otherwise the observation's own name must
    // match one of the planet names.
    if (o.m_pPrediction != nullptr && o.m_pPrediction->m_nObjectKind == 1)
        return o.m_pPrediction->m_strName;
    for (int planet = 0; planet < CPlanets::nPlanets; ++planet)
        if (o.m_strName == GetPlanetName(planet))
            return o.m_strName;
    return CString();
}

BOOL IsSignalToNoiseWritten(float ratio)
{
    // The ratio is rounded before the range check, so a ratio that rounds into the range counts as
    // written.
    const double rounded = std::round(static_cast<double>(ratio));
    return rounded >= g_nILOCSignalToNoiseMin && rounded <= g_nILOCSignalToNoiseMax;
}

CString ILOCColumn(const CString& text, int width)
{
    // The text is cut or padded with blanks to the width: "ABCDEFG" at width 5 is "ABCDE", and
    // "AB" is "AB   ".
    CString column = text.Left(width);
    while (column.GetLength() < width)
        column += ' ';
    return column;
}

CString BuildILOCRecord(int number, int row, CObservation& o, char telescopeLetter, char recorderLetter, BOOL bExport)
{
    // The remarks are cleared first because the helpers below only append, and
    // BuildObservationComment later reads what this record leaves here.
    o.m_strGeneratedRemarks.Empty();
    CString record;
    // Exported records carry the given number; printed rows carry their 1-based row.
    record.Format("%02d", bExport ? number : row + 1);

    // The instant in UT, whatever zone the observation was timed in.
    const CObservationFields ut = ObservationUtcFields(o);
    // The year is kept to two digits in 0..99, even for a negative year. Month and day are padded
    // with blanks, hour and minute with zeros.
    record.AppendFormat("%02d%2d%2d%02d%02d", (ut.m_nYear % 100 + 100) % 100, ut.m_nMonth, ut.m_nDay, ut.m_nHour,
                        ut.m_nMinute);
    record += Seconds(ut.m_dSecond, o.m_fAccuracy);

    // An SAO number fills S plus seven digits. Without one, the eight columns are blank and the
    // comment may name the star instead.
    const int sao = o.m_nXZNumber > 0 ? GetSAONumber(o.m_nXZNumber) : 0;
    if (sao > 0)
        record.AppendFormat("S%7d", sao);
    else
        record += CString(' ', 8);

    // The station, telescope, observer and recorder fields are cut or padded to their fixed
    // widths. ILOCExportLoss reports the numbers that get cut.
    record += ILOCColumn(o.m_pStation ? o.m_pStation->m_strId : CString(), g_nILOCStationIdLength);
    record += ILOCColumn(o.m_strTelescopeNumber, g_nILOCNumberLength);
    record += ILOCColumn(o.m_strObserverNumber, g_nILOCNumberLength);
    record += ILOCColumn(o.m_strRecorderNumber, g_nILOCNumberLength);
    record += PhenomenonCode(o);

    // Without a timing method, the three code columns are blanks so that later columns keep their
    // place.
    if (o.m_pTimingMethod != nullptr) {
        record += MethodCode(o.m_pTimingMethod->m_strMethod1, 'O');
        record += MethodCode(o.m_pTimingMethod->m_strMethod2, ' ');
        record += Lookup(o.m_pTimingMethod->m_strTimekeeping,
                         {{"Radio signal", 'R'}, {"Clock", 'C'}, {"Time signal related", 'M'}, {"Telephone", 'T'}},
                         'O');
    } else {
        record += "   ";
    }
    // An unknown personal equation gives a blank, while unknown certainty, seeing and transparency
    // default to 1.
    record += Lookup(o.m_strPersonalEquation,
                     {{"Subtracted", 'S'}, {"Not subtracted", 'U'}, {"Eliminated", 'E'}, {"Not known", 'N'}}, ' ');
    record += ReactionTime(o);
    record += Accuracy(o);
    record += Lookup(o.m_strCertainty, {{"Sure of event", '1'}, {"Possibly spurious", '2'}, {"Most likely spurious", '3'}},
                     '1');
    record += SignalToNoise(o.m_fSignalToNoise);
    record += DoubleStarCode(o);
    record += Lookup(o.m_strSeeing, {{"Good (1\"-2\")", '1'}, {"Fair (2\"-5\")", '2'}, {"Bad (> 5\")", '3'}}, '1');
    record += Lookup(o.m_strTransparency, {{"Good (m >= 6)", '1'}, {"Fair (4 <= m < 6)", '2'}, {"Bad (m < 4)", '3'}},
                     '1');
    record += Lookup(o.m_strRemarks,
                     {{"Not instantaneous, gradual", '1'}, {"Dark limb visible", '2'}, {"By averted vision", '3'},
                      {"Star faint", '4'}, {"Through thin cloud", '5'}, {"Many clouds", '6'}, {"Strong wind", '7'},
                      {"During dusk", '8'}},
                     ' ');
    record += Temperature(o);
    record += "  ";
    record += GrazeCode(o);
    // Exported records leave 15 blank columns here, printed rows 5.
    record += CString(' ', bExport ? 15 : 5);
    // A letter goes in only where the matching number is empty: the caller's telescope letter, A
    // for the observer, and the caller's recorder letter.
    record += o.m_strTelescopeNumber.IsEmpty() ? telescopeLetter : ' ';
    record += o.m_strObserverNumber.IsEmpty() ? 'A' : ' ';
    record += o.m_strRecorderNumber.IsEmpty() ? recorderLetter : ' ';
    return record;
}

CString BuildObservationComment(const CObservation* o)
{
    if (o == nullptr)
        return CString();
    // The remarks hold values that have no column of their own: first, so
    // that a long comment cannot push them out of the report file's line.
    CString remarks = o->m_strGeneratedRemarks;
    // This removes the trailing blank left by the helpers' remark endings, so the separator below
    // is not doubled.
    remarks.TrimRight();
    CString line;
    for (const CString& part : {remarks, ObjectIdentification(*o), o->m_strILOCComments}) {
        if (part.IsEmpty())
            continue;
        // Four blanks start the line and one blank separates the parts; empty parts are skipped.
        line += line.IsEmpty() ? "    " : " ";
        line += part;
    }
    return OneLine(line);
}

CString ExportCommentLine(const CObservation& observation)
{
    // BuildILOCRecord writes into the observation it is given, so it runs on a copy of the const
    // observation. The record itself is dropped; only the remarks it leaves feed the comment.
    CObservation copy = observation;
    BuildILOCRecord(1, 0, copy, 'A', ' ', TRUE);
    return BuildObservationComment(&copy);
}

CString CommentLoss(const CString& comment)
{
    // This is the part beyond the file line length, with trailing blanks removed. When it is
    // longer than 40 characters it is cut and ends in "...": 55 characters past the line show
    // their first 40 plus the dots.
    CString beyond = comment.Mid(g_nILOCFileLineLength);
    beyond.TrimRight();
    if (beyond.GetLength() > s_nLossShown)
        beyond = beyond.Left(s_nLossShown) + "...";
    return beyond;
}

CString ILOCExportLoss(const CObservation& o, const CString& comment)
{
    CString loss;
    const std::pair<const char*, const CString*> numbers[] = {{"telescope", &o.m_strTelescopeNumber},
                                                              {"observer", &o.m_strObserverNumber},
                                                              {"recorder", &o.m_strRecorderNumber}};
    for (const auto& [what, number] : numbers) {
        // Each number longer than its column is named with its full and its cut value. Separate
        // losses are joined by "; ".
        if (number->GetLength() <= g_nILOCNumberLength)
            continue;
        if (!loss.IsEmpty())
            loss += "; ";
        loss.AppendFormat(g_strMsgExportNumberCut, what, number->c_str(),
                          number->Left(g_nILOCNumberLength).c_str());
    }
    const float ratio = o.m_fSignalToNoise;
    // Zero means no ratio was given, so leaving it out is no loss.
    if (ratio != 0.0f && !IsSignalToNoiseWritten(ratio)) {
        if (!loss.IsEmpty())
            loss += "; ";
        loss.AppendFormat(g_strMsgExportSignalToNoiseLeftOut, static_cast<double>(ratio));
    }
    const CString beyond = CommentLoss(comment);
    if (!beyond.IsEmpty()) {
        if (!loss.IsEmpty())
            loss += "; ";
        loss.AppendFormat(g_strMsgExportCommentCut, beyond.c_str());
    }
    return loss;
}
