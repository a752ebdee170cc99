/*
 * Checks the text columns of a prediction line, its title line and its units line, character for
 * character, for the default columns and for chosen subsets. The three small formatters wrap
 * FormatPredictionLine, FormatPredictionHeader and FormatPredictionUnits, and Only builds a column
 * set holding just the named switches. The tests cover catalogue numbers, partial dates and times,
 * numeric padding, the line length limit, and the rounding of seconds through SetPredictionTime,
 * SetGrazePointTime and BuildListLine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <memory>
#include <vector>

#include "catalogue/Astrolex.h"
#include "output/Fields.h"
#include "output/PredictionLine.h"
#include "tests/support/ConfirmedTimeZone.h"
#include "tests/support/DocumentFixture.h"

namespace {

using namespace doc_fixture;

CString Line(const CPrediction& p, const CFields& f)
{
    CString line;
    FormatPredictionLine(line, p, f);
    return line;
}

CString Header(const CFields& f)
{
    CString line;
    FormatPredictionHeader(line, f);
    return line;
}

CString Units(const CFields& f)
{
    CString line;
    FormatPredictionUnits(line, f);
    return line;
}

// Turns every switch off through Switch(i), then turns the listed members on, so a line holds
// exactly those columns in their fixed order.
CFields Only(std::initializer_list<BOOL CFields::*> on)
{
    CFields f;
    for (int i = 0; i < CFields::nFields; ++i)
        *f.Switch(i) = 0;
    for (BOOL CFields::*member : on)
        f.*member = 1;
    return f;
}

TEST(PredictionLine, DefaultColumnsTitleUnitsAndLineAreByteExact)
{
    const CFields f;
    const CString header = Header(f);
    EXPECT_EQ(header.GetLength(), 152);
    EXPECT_EQ(header, "    Date    Day   Time   A P L   SAO    XZ   Mag       RA           Dec     Al  Az  Sn   CA "
                      "    K   DTerm  PA   WA    Elg   CFA  CFB  CFC  Limb Dia Name");
    const CString units = Units(f);
    EXPECT_EQ(units.GetLength(), 148);
    const CString blanks4(' ', 4), blanks7(' ', 7), blanks6(' ', 6), blanks5(' ', 5);
    EXPECT_EQ(units, CString("  d  m   y ") + blanks4 + "  h  m  s" + " s" + "    " + blanks7 + blanks6 + blanks5 +
                         "   h  m  s   " + "    \xB0  '  \"   " + "  \xB0" + "   \xB0" + "   \xB0" + "    \xB0 " +
                         "    % " + "   '  \"" + "   \xB0" + "    \xB0  " + "    \xB0 " + "  m/\xB0" + "  m/\xB0" +
                         " s/km" + "   \"  " + "  cm" + " ");

    PredictionSpec spec;  // 15 March 2024, a Friday; no catalogue star
    std::unique_ptr<CPrediction> p(MakePrediction(spec));
    // The default column set on a prediction with no catalogue star leaves the catalogue columns
    // blank, 7 and 6 characters wide, between the phenomenon and the magnitude.
    EXPECT_EQ(Line(*p, f), CString(" 15-03-2024 Fri 21:30:12 2 D D") + blanks7 + blanks6 + "  6.4" + " 04h35m55s.24" +
                               " +16\xB0" "30'33\".5" + " 35" + " 142" + " -25" + " 64N" + "   36+" + " 10'12\"" +
                               "  72" + "  71.25" + " 73\xB0" + " -0.4 +1.2 +0.0" + " +0.25" + "   5" + " Star");
}

TEST(PredictionLine, CatalogueNumbersOrBlanksKeepTheColumns)
{
    // A positive index means the catalogue holds this SAO number.
    const int index = GetXZIndexFromSAONumber(94027);
    ASSERT_GT(index, 0);
    PredictionSpec spec;
    spec.xzNumber = GetXZNumber(index);
    std::unique_ptr<CPrediction> star(MakePrediction(spec));
    // A prediction with no XZ number fills every catalogue column with blanks, 25 characters in
    // all.
    std::unique_ptr<CPrediction> planet(MakePrediction({}));
    const CFields f = Only({&CFields::m_bPPMNumber, &CFields::m_bSAONumber, &CFields::m_bXZNumber,
                            &CFields::m_bZCNumber, &CFields::m_bSpectralType, &CFields::m_bDoubleStar});
    CString xz;
    xz.Format(" %5d", spec.xzNumber);
    const CString starLine = Line(*star, f);
    // With these switches the columns run: PPM from 0 (7 characters), SAO from 7 (7), XZ from 14
    // (6), ZC from 20 (5), spectral type from 25.
    EXPECT_EQ(starLine.Mid(7, 7), "  94027");
    EXPECT_EQ(starLine.Mid(14, 6), xz);
    EXPECT_EQ(starLine.Left(7), "       ");  // this catalogue has no PPM or ZC numbers
    EXPECT_EQ(starLine.Mid(20, 5), "     ");
    EXPECT_EQ(starLine.Mid(25, 2), " K");  // Aldebaran, K5 III
    EXPECT_EQ(Line(*planet, f).Left(25), CString(' ', 25));
}

// Title and units of partial dates and times, the year after no day.
TEST(PredictionLine, PartialDateAndTimeColumns)
{
    std::unique_ptr<CPrediction> p(MakePrediction({}));
    struct Case {
        CFields fields;
        const char* title;
        const char* units;
        const char* line;
    } cases[] = {
        {Only({&CFields::m_bDay}), "", "  d ", " 15"},
        {Only({&CFields::m_bDay, &CFields::m_bMonth}), "", "  d  m ", " 15-03"},
        {Only({&CFields::m_bYear}), "", "  y ", "-2024"},
        {Only({&CFields::m_bHours, &CFields::m_bSeconds}), "", "  h  s", " 21:12"},
        {Only({&CFields::m_bHours, &CFields::m_bMinutes, &CFields::m_bSeconds}), "   Time  ", "  h  m  s",
         " 21:30:12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Header(c.fields), c.title) << c.line;
        EXPECT_EQ(Units(c.fields), c.units) << c.line;
        EXPECT_EQ(Line(*p, c.fields), c.line);
    }
}

// A run's time rounded to the whole second carries into the minute, hour
// and date once, and the date and time texts (list, Details, views) and the
// printed or exported line all read the same: never "21:30:60" or "24:00:00".
TEST(PredictionLine, RoundedSecondsCarryIntoEveryOutput)
{
    const CFields f = Only({&CFields::m_bDay, &CFields::m_bMonth, &CFields::m_bYear, &CFields::m_bHours,
                            &CFields::m_bMinutes, &CFields::m_bSeconds});
    struct Case {
        int year, month, day, hour, minute;
        double seconds;  // UT
        bool cet;        // the set gives its times in local time, UT + 1 h
        const char* date;
        const char* time;
    } cases[] = {
        {2024, 3, 15, 21, 30, 12.4, false, "15-03-2024", "21:30:12"},
        {2024, 3, 15, 21, 30, 12.5, false, "15-03-2024", "21:30:13"},
        {2024, 3, 15, 21, 30, 59.7, false, "15-03-2024", "21:31:00"},
        {2024, 3, 15, 21, 59, 59.5, false, "15-03-2024", "22:00:00"},
        {2024, 3, 15, 23, 59, 59.7, false, "16-03-2024", "00:00:00"},
        {2024, 12, 31, 23, 59, 59.7, false, "01-01-2025", "00:00:00"},
        {2024, 2, 29, 22, 59, 59.7, true, "01-03-2024", "00:00:00"},
    };
    // Each case runs through SetPredictionTime, which must carry a rounded 60 seconds into the
    // minute, hour and date at once: 21:30:59.7 becomes 21:31:00, and 23:59:59.7 becomes 00:00:00
    // on the next day.
    for (const Case& c : cases) {
        CPredictions set;
        // One hour ahead of UT, so 22:59:59.7 UT rounds to local midnight and crosses from the
        // last day of a month into the next month.
        if (c.cet) {
            set.m_timeZone.m_nPredictionsIn = 1;
            set.m_timeZone.m_nZone = 20;  // "-1 h (CET)"
            set.m_timeZone.m_nDst = 1;    // no summer time
        }
        CPrediction p;
        ConvertDateToJulianDate(0, c.year, c.month, c.day, c.hour, c.minute, c.seconds, &p.m_dJD);
        set.SetPredictionTime(&p);
        EXPECT_EQ(p.m_strDate, c.date) << c.seconds;
        EXPECT_EQ(p.m_strTime, c.time) << c.seconds;
        // The printed line must agree with the date and time texts set on the prediction.
        EXPECT_EQ(Line(p, f), " " + p.m_strDate + " " + p.m_strTime) << c.date << " " << c.time;
        // After rounding the stored seconds stay below 60.
        EXPECT_LT(p.m_dSeconds, 60.0);
    }
}

// Instants in the last half second before a minute, swept in steps of
// 0.1 ms, all read as that minute in every text and field: the date and
// time texts (list, Details, views), the list line, the printed or exported
// line and a graze point's texts. The minute ends a day, a year, and a day
// of summer time in the set's local time, and holds JD 2456854.76388364.
TEST(PredictionLine, InstantsJustBelowAMinuteReadAsThatMinute)
{
    const CFields f = Only({&CFields::m_bDay, &CFields::m_bMonth, &CFields::m_bYear, &CFields::m_bDayName,
                            &CFields::m_bHours, &CFields::m_bMinutes, &CFields::m_bSeconds});
    struct Case {
        int year, month, day, hour, minute;  // the minute, UT
        bool cet;                            // the set in CET with summer time, else UTC
        const char* line;                    // date, weekday and time of the minute in the set's time
    } cases[] = {
        {2014, 7, 16, 6, 20, false, " 16-07-2014 Wed 06:20:00"},
        {2024, 3, 16, 0, 0, false, " 16-03-2024 Sat 00:00:00"},
        {2025, 1, 1, 0, 0, false, " 01-01-2025 Wed 00:00:00"},
        {2024, 6, 30, 22, 0, true, " 01-07-2024 Mon 00:00:00"},
        {2024, 7, 15, 10, 31, true, " 15-07-2024 Mon 12:31:00"},
        {2024, 12, 31, 23, 0, true, " 01-01-2025 Wed 00:00:00"},
    };
    // 4999 instants, from 0.1 ms to 0.4999 s before the minute; dividing by 86400 turns seconds
    // into a fraction of a day.
    constexpr int kSteps = 5000;
    for (const Case& c : cases) {
        CPredictions set;
        if (c.cet)
            set.m_timeZone = ConfirmedTimeZone(20, true, 2024);
        const CString expected = c.line;
        // The expected line is a blank, the date (10 characters), a blank, the weekday (3), a
        // blank and the time (8), so the date starts at 1 and the time at 16.
        const CString date = expected.Mid(1, 10), time = expected.Mid(16, 8);
        double minute = 0.0;
        ConvertDateToJulianDate(0, c.year, c.month, c.day, c.hour, c.minute, 0.0, &minute);
        std::vector<double> instants;
        for (int k = 1; k < kSteps; ++k)
            instants.push_back(minute - k * 1.0e-4 / 86400.0);
        if (c.year == 2014)
            instants.push_back(2456854.76388364);  // 06:19:59.55 UT
        int wrong = 0;
        for (double jd : instants) {
            CPrediction p;
            p.m_dJD = jd;
            set.SetPredictionTime(&p);
            set.BuildListLine(&p);
            CGrazePoint g;
            g.m_dJD = jd;
            set.SetGrazePointTime(&g);
            // The list line starts with the date, two blanks and the time, 20 characters; both the
            // prediction and the graze point must hold exactly 0 seconds.
            const bool right = Line(p, f) == expected && p.m_strDate == date && p.m_strTime == time &&
                               p.m_strLine.Left(20) == date + "  " + time && p.m_dSeconds == 0.0 &&
                               g.m_strDate == date && g.m_strTime == time && g.m_dSeconds == 0.0;
            // Only the first three failures are reported to keep the output short, but every wrong
            // instant is counted.
            if (!right && ++wrong <= 3)
                ADD_FAILURE() << "JD " << std::setprecision(15) << jd << " reads " << Line(p, f) << ", "
                              << p.m_strDate << " " << p.m_strTime << " (" << p.m_nHour << ":" << p.m_nMinute << ":"
                              << p.m_dSeconds << "), list line " << p.m_strLine.Left(20) << ", graze point "
                              << g.m_strDate << " " << g.m_strTime << " (" << g.m_dSeconds << " s); expected " << expected;
        }
        EXPECT_EQ(wrong, 0) << "of " << instants.size() << " instants before" << expected;
    }
}

// The padding rules of the numeric columns, one column on at a time.
TEST(PredictionLine, PaddingOfNumericColumns)
{
    struct Case {
        BOOL CFields::*column;
        std::function<void(CPrediction&)> set;
        const char* expected;
    } cases[] = {
        {&CFields::m_bSeconds, [](CPrediction& p) { p.m_dSeconds = 59.5; }, ":60"},
        {&CFields::m_bMagnitude, [](CPrediction& p) { p.m_fMagnitude = 10.2f; }, " 10.2"},
        {&CFields::m_bMagnitude, [](CPrediction& p) { p.m_fMagnitude = -1.5f; }, " -1.5"},
        {&CFields::m_bMagnitude, [](CPrediction& p) { p.m_fMagnitude = 0.0f; }, "  0.0"},
        {&CFields::m_bAltitude, [](CPrediction& p) { p.m_nAltitude = 5; }, "  5"},
        {&CFields::m_bAltitude, [](CPrediction& p) { p.m_nAltitude = -2; }, "  -2"},
        {&CFields::m_bAzimuth, [](CPrediction& p) { p.m_nAzimuth = 7; }, "   7"},
        {&CFields::m_bAzimuth, [](CPrediction& p) { p.m_nAzimuth = 42; }, "  42"},
        {&CFields::m_bAltitudeSun, [](CPrediction& p) { p.m_nSunAltitude = -3; }, "  -3"},
        {&CFields::m_bAltitudeSun, [](CPrediction& p) { p.m_nSunAltitude = -10; }, " -10"},
        {&CFields::m_bCuspAngle, [](CPrediction& p) { p.m_strCuspAngle = "-64S"; }, "  -64S"},
        {&CFields::m_bPhase, [](CPrediction& p) { p.m_strPhase = "5-"; }, "    5-"},
        {&CFields::m_bPhase, [](CPrediction& p) { p.m_strPhase = "100%"; }, "  100%"},
        {&CFields::m_bTerminatorDistance, [](CPrediction& p) { p.m_strTerminator = ""; }, "       "},
        {&CFields::m_bWattsAngle, [](CPrediction& p) { p.m_fWattsAngle = 5.5f; }, "   5.50"},
        {&CFields::m_bWattsAngle, [](CPrediction& p) { p.m_fWattsAngle = 271.25f; }, " 271.25"},
        {&CFields::m_bEclipse, [](CPrediction& p) { p.m_strEclipse = "No"; }, "    "},
        {&CFields::m_bEclipse, [](CPrediction& p) { p.m_strEclipse = "Penumbra"; }, " Pen"},
        {&CFields::m_bEclipse, [](CPrediction& p) { p.m_strEclipse = "Partial"; }, " Par"},
        {&CFields::m_bEclipse, [](CPrediction& p) { p.m_strEclipse = "Umbra"; }, " Umb"},
        {&CFields::m_bGrazeDistance, [](CPrediction& p) { p.m_strGrazeDistance = "12 km North"; }, "  12"},
        {&CFields::m_bGrazeDistance, [](CPrediction& p) { p.m_strGrazeDistance = ""; }, "    "},
        {&CFields::m_bGrazeDistance, [](CPrediction& p) { p.m_strGrazeDistance = "far"; }, "    "},
        {&CFields::m_bMinDiameter, [](CPrediction& p) { p.m_nMinAperture = -1; }, "    "},
        {&CFields::m_bMinDiameter, [](CPrediction& p) { p.m_nMinAperture = 120; }, " 120"},
        {&CFields::m_bCassiniRegion, [](CPrediction& p) { p.m_strCassini = "No"; }, "  No"},
        {&CFields::m_bDeltaTime, [](CPrediction& p) { p.m_fDeltaT = 69.184f; }, " +69.18"},
        {&CFields::m_bLibrationLongitude, [](CPrediction& p) { p.m_fLibrationLongitude = -7.0f; }, " -7.00"},
    };
    // A fresh prediction for each case, so only the one field set by the case differs from the
    // defaults.
    for (const Case& c : cases) {
        std::unique_ptr<CPrediction> p(MakePrediction({}));
        c.set(*p);
        EXPECT_EQ(Line(*p, Only({c.column})), c.expected);
    }
}

// The three factor columns go blank together only when all three are zero; one non-zero factor
// prints all three with signs.
TEST(PredictionLine, FactorsAreAllBlankOnlyWhenAllAreZero)
{
    const CFields f = Only({&CFields::m_bFactorA, &CFields::m_bFactorB, &CFields::m_bFactorC});
    std::unique_ptr<CPrediction> p(MakePrediction({}));
    p->m_fFactorA = p->m_fFactorB = p->m_fFactorC = 0.0f;
    EXPECT_EQ(Line(*p, f), CString(' ', 15));
    p->m_fFactorB = -2.5f;
    EXPECT_EQ(Line(*p, f), " +0.0 -2.5 +0.0");
}

// With every column on and a 120 character name, the line stops at 173 characters; the default
// columns with a short name stay below that.
TEST(PredictionLine, LongLinesEndAtCharacter173)
{
    CFields all;
    for (int i = 0; i < CFields::nFields; ++i)
        *all.Switch(i) = 1;
    std::unique_ptr<CPrediction> p(MakePrediction({}));
    p->m_strName = CString('N', 120);
    const CString line = Line(*p, all);
    EXPECT_EQ(line.GetLength(), 173);
    p->m_strName = "Moon";
    CFields f;
    EXPECT_LT(Line(*p, f).GetLength(), 173);
}

}  // namespace
