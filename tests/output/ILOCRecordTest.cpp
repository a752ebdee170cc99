#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Astrolex.h"
#include "output/ILOCRecord.h"
#include "output/ReportFiles.h"
#include "predictions/Prediction.h"
#include "tests/support/DocumentFixture.h"

namespace {

using namespace doc_fixture;

class ILOCRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setup = AddSetup(doc);
        aldebaran = GetXZNumber(GetXZIndexFromSAONumber(94027));
        ASSERT_GT(aldebaran, 0);
    }
    // The record's example observation: 15 March 2024 21:30:12.3 UTC.
    std::unique_ptr<CObservation> Example()
    {
        ObservationSpec spec;
        spec.xzNumber = aldebaran;
        return std::unique_ptr<CObservation>(MakeObservation(setup, spec));
    }
    static CString Export(CObservation& o) { return BuildILOCRecord(1, 0, o, 'A', ' ', TRUE); }
    // Columns first..last, 1-based as the format counts them.
    static CString Columns(const CString& record, int first, int last) { return record.Mid(first - 1, last - first + 1); }

    CQelDoc doc;
    ObserverSetup setup;
    int aldebaran = 0;
};

TEST_F(ILOCRecordTest, ExampleRecordInBothWidths)
{
    auto o = Example();
    const CString exported = Export(*o);
    EXPECT_EQ(exported, "0124 3152130123  S  94027NL01       1SERS3  1 1   11                     AA ");
    EXPECT_EQ(exported.GetLength(), g_nILOCFileLineLength);
    const CString form = BuildILOCRecord(0, 0, *o, 'A', ' ', FALSE);
    EXPECT_EQ(form, "0124 3152130123  S  94027NL01       1SERS3  1 1   11           AA ");
    EXPECT_EQ(form.GetLength(), g_nILOCFormRecordLength);
    EXPECT_EQ(Columns(BuildILOCRecord(0, 19, *o, 'A', ' ', FALSE), 1, 2), "20");
    EXPECT_EQ(Columns(BuildILOCRecord(7, 19, *o, 'A', ' ', TRUE), 1, 2), "07");
    EXPECT_EQ(BuildObservationComment(o.get()), "");
}

// Dates outside zone 21 are the UTC date of the Julian date; two-digit years.
TEST_F(ILOCRecordTest, DateColumnsAreUtc)
{
    ObservationSpec spec;
    spec.timeZone = 19;  // two hours east of Greenwich
    spec.year = 2000;
    spec.month = 1;
    spec.day = 1;
    spec.hour = 1;
    spec.minute = 30;
    std::unique_ptr<CObservation> east(MakeObservation(setup, spec));
    EXPECT_EQ(Columns(Export(*east), 3, 10), "99123123");
    for (const auto& [year, text] : {std::pair{1999, "99"}, std::pair{2000, "00"}, std::pair{2005, "05"}}) {
        auto o = Example();
        o->m_nYear = year;
        // The instant moves with the field: the record writes the instant.
        ConvertDateToJulianDate(0, o->m_nYear, o->m_nMonth, o->m_nDay, o->m_nHour, o->m_nMinute, o->m_dSecond,
                                &o->m_dJulianDate);
        EXPECT_EQ(Columns(Export(*o), 3, 4), text);
    }
}

// The fields read from numbers: seconds by accuracy, reaction time,
// accuracy, signal-to-noise ratio and temperature, with the remarks that
// what does not fit leaves for the comment line.
TEST_F(ILOCRecordTest, NumericFieldsAndTheirRemarks)
{
    struct Case {
        std::function<void(CObservation&)> set;
        int first, last;
        const char* columns;
        const char* remarks;
    } cases[] = {
        {[](CObservation& o) { o.m_dSecond = 12.345; o.m_fAccuracy = 0.001f; }, 13, 17, "12345", ""},
        {[](CObservation& o) { o.m_dSecond = 12.345; o.m_fAccuracy = 0.05f; }, 13, 17, "1234 ", ""},
        {[](CObservation& o) { o.m_dSecond = 12.345; o.m_fAccuracy = 0.1f; }, 13, 17, "123  ", ""},
        {[](CObservation& o) { o.m_dSecond = 12.345; o.m_fAccuracy = 0.0f; }, 13, 17, "123  ", ""},
        {[](CObservation& o) { o.m_dSecond = 7.05; o.m_fAccuracy = 0.05f; }, 13, 17, "07 5 ", ""},
        {[](CObservation& o) { o.m_dSecond = 7.05; o.m_fAccuracy = 0.2f; }, 13, 17, "070  ", ""},
        {[](CObservation& o) { o.m_dSecond = 12.9995; o.m_fAccuracy = 0.001f; }, 13, 17, "12999", ""},
        {[](CObservation& o) { o.m_dSecond = 59.999; o.m_fAccuracy = 0.001f; }, 13, 17, "59999", ""},
        {[](CObservation& o) { o.m_fReactionTime = 0.05f; }, 42, 43, "05", ""},
        {[](CObservation& o) { o.m_fReactionTime = 0.35f; }, 42, 43, "3 ", ""},
        {[](CObservation& o) { o.m_fReactionTime = 1.2f; }, 42, 43, "  ", "Reaction Time = 1.2 s. "},
        {[](CObservation& o) { o.m_strPersonalEquation = "Not subtracted"; }, 41, 43, "U3 ", ""},
        {[](CObservation& o) { o.m_strPersonalEquation = "Eliminated"; }, 41, 43, "E  ", ""},
        {[](CObservation& o) { o.m_strPersonalEquation = "Not known"; }, 41, 43, "N  ", ""},
        {[](CObservation& o) { o.m_fAccuracy = 0.05f; }, 44, 46, "  5", ""},
        {[](CObservation& o) { o.m_fAccuracy = 0.3f; }, 44, 46, " 3 ", ""},
        {[](CObservation& o) { o.m_fAccuracy = 2.5f; }, 44, 46, "25 ", ""},
        {[](CObservation& o) { o.m_fAccuracy = 1.0f; }, 44, 46, "10 ", ""},
        {[](CObservation& o) { o.m_fAccuracy = 12.0f; }, 44, 46, "   ", "Accuracy = 12.0 s. "},
        {[](CObservation& o) { o.m_fSignalToNoise = 9.6f; }, 48, 49, "10", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 25.0f; }, 48, 49, "25", ""},
        // Whole decibels from 1 to 99 fit; others are left blank, not clipped.
        {[](CObservation& o) { o.m_fSignalToNoise = 99.4f; }, 48, 49, "99", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 0.5f; }, 48, 49, " 1", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 99.5f; }, 48, 49, "  ", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 150.0f; }, 48, 49, "  ", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 0.4f; }, 48, 49, "  ", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = -4.0f; }, 48, 49, "  ", ""},
        {[](CObservation& o) { o.m_fTemperature = 5.0f; }, 54, 55, " 5", ""},
        // Just below zero: rounded to zero, without a sign.
        {[](CObservation& o) { o.m_fTemperature = -0.3f; }, 54, 55, " 0", ""},
        {[](CObservation& o) { o.m_fTemperature = -0.5f; }, 54, 55, "-1", ""},
        {[](CObservation& o) { o.m_fTemperature = -12.0f; }, 54, 55, "  ", "Temperature = -12 C. "},
        {[](CObservation& o) { o.m_fTemperature = -9.6f; }, 54, 55, "  ", "Temperature = -10 C. "},
        {[](CObservation& o) { o.m_fTemperature = 100.0f; }, 54, 55, "  ", "Temperature = 100 C. "},
        // Not a number, as a damaged file may hold: no field is shifted.
        {[](CObservation& o) { o.m_dSecond = std::nan(""); }, 13, 17, "000  ", ""},
        {[](CObservation& o) { o.m_fReactionTime = std::nanf(""); }, 42, 43, "  ", ""},
        {[](CObservation& o) { o.m_fAccuracy = std::nanf(""); }, 44, 46, "   ", "Accuracy = 1.#QNAN s. "},
        {[](CObservation& o) { o.m_fSignalToNoise = std::nanf(""); }, 48, 49, "  ", ""},
        {[](CObservation& o) { o.m_fReactionTime = 3.5e13f; }, 42, 43, "  ", "Reaction Time = 35000000970752.0 s. "},
    };
    for (const Case& c : cases) {
        auto o = Example();
        c.set(*o);
        const CString record = Export(*o);
        EXPECT_EQ(record.GetLength(), 76) << c.columns;
        EXPECT_EQ(Columns(record, c.first, c.last), c.columns) << c.first;
        EXPECT_EQ(o->m_strGeneratedRemarks, c.remarks) << c.columns;
    }
}

// The time text of a new observation (the list, Details, Edit Observation)
// shows the seconds with the decimals the record writes, cut as the record
// cuts them: never a minute the record does not have.
TEST_F(ILOCRecordTest, TheTimeTextShowsTheSecondsTheRecordWrites)
{
    const struct {
        double seconds;
        float accuracy;
        const char* time;
        const char* columns;  // 13-17
    } cases[] = {
        {59.96, 0.0f, "21:30:59.9", "599  "},
        {59.96, 0.1f, "21:30:59.9", "599  "},
        {12.3, 0.0f, "21:30:12.3", "123  "},
        {12.345, 0.001f, "21:30:12.345", "12345"},
        {12.3, 0.001f, "21:30:12.300", "12300"},
        {7.05, 0.05f, "21:30:07.05", "07 5 "},
        {59.9996, 0.001f, "21:30:59.999", "59999"},
    };
    for (const auto& c : cases) {
        auto o = Example();
        o->m_dSecond = c.seconds;
        o->m_fAccuracy = c.accuracy;
        CObservations& list = doc.m_observations;
        list.m_pCurrent = o.get();
        list.SetDateTime(doc.m_predictions);
        list.m_pCurrent = nullptr;
        EXPECT_EQ(o->m_strTime, c.time) << c.seconds << " " << c.accuracy;
        EXPECT_EQ(Columns(Export(*o), 13, 17), c.columns) << c.seconds << " " << c.accuracy;
    }
}

// Telescope sizes no int holds, as a damaged file may give them: written as
// the numbers they are (cut at the line's end), never as a wrapped integer.
TEST_F(ILOCRecordTest, TelescopeSizesBeyondAnIntAreWrittenAsTheyAre)
{
    setup.telescope->m_fAperture = 1.0e10f;
    setup.telescope->m_fFocalLength = std::nanf("");
    AddObservation(doc, setup);
    const std::vector<CReportFile> files = ILOCReportFiles(doc, "ILOC");
    ASSERT_EQ(files.size(), 1u);
    const std::size_t line = files[0].bytes.find("\nTA");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(files[0].bytes.substr(line + 6, 23), "10000000000.0  1.#QNAN ");
}

// The codes read from texts.
TEST_F(ILOCRecordTest, TextCodes)
{
    struct Case {
        std::function<void(CObservation&)> set;
        int first, last;
        const char* columns;
    } cases[] = {
        {[](CObservation& o) { o.m_strPhenomenon = "Blink"; }, 37, 37, "7"},
        {[](CObservation& o) { o.m_strPhenomenon = "Flash"; }, 37, 37, "8"},
        {[](CObservation& o) { o.m_strPhenomenon = "Miss"; }, 37, 37, "9"},
        {[](CObservation& o) { o.m_strPhenomenon = "Other"; }, 37, 37, "0"},
        {[](CObservation& o) { o.m_strPhenomenon = "Reappearence"; }, 37, 37, "2"},
        {[](CObservation& o) { o.m_strLimb = "Bright limb"; }, 37, 37, "3"},
        {[](CObservation& o) { o.m_strLimb = "Bright limb"; o.m_strPhenomenon = "Reappearence"; }, 37, 37, "4"},
        {[](CObservation& o) { o.m_strLimb = "Umbra during lunar eclipse"; }, 37, 37, "5"},
        {[](CObservation& o) { o.m_strLimb = "Umbra during lunar eclipse"; o.m_strPhenomenon = "Reappearence"; }, 37,
         37, "6"},
        {[](CObservation& o) { o.m_strPhenomenon = "Gradual"; }, 37, 37, " "},
        {[](CObservation& o) { o.m_strLimb = ""; o.m_strPhenomenon = ""; }, 37, 37, "0"},
        {[](CObservation& o) { o.m_strLimb = ""; o.m_bGraze = TRUE; o.m_strGrazeEvent = "Missed"; }, 37, 58,
         "9SERS3  1 1   11     7"},
        {[](CObservation& o) { o.m_strLimb = ""; o.m_bGraze = TRUE; o.m_strGrazeEvent = "Started"; }, 37, 58,
         " SERS3    1   11     8"},
        {[](CObservation& o) { o.m_strLimb = ""; o.m_bGraze = TRUE; o.m_strGrazeEvent = "Ended"; }, 37, 58,
         " SERS3    1   11     9"},
        {[](CObservation& o) { o.m_strLimb = ""; o.m_bGraze = TRUE; }, 37, 58, " SERS3  1 1   11     6"},
        {[](CObservation& o) { o.m_pTimingMethod->m_strMethod1 = "CCD"; o.m_pTimingMethod->m_strMethod2 = "CCD"; },
         38, 40, "OOR"},
        {[](CObservation& o) {
             o.m_pTimingMethod->m_strMethod1 = "Sundial";
             o.m_pTimingMethod->m_strMethod2 = "Sundial";
             o.m_pTimingMethod->m_strTimekeeping = "Sundial";
         },
         38, 40, "O O"},
        {[](CObservation& o) { o.m_pTimingMethod->m_strTimekeeping = "Time signal related"; }, 40, 40, "M"},
        {[](CObservation& o) { o.m_pTimingMethod = nullptr; }, 38, 40, "   "},
        {[](CObservation& o) { o.m_strCertainty = "Most likely spurious"; }, 47, 47, "3"},
        {[](CObservation& o) { o.m_bIdentified = FALSE; o.m_strDoubleStar = "North component"; }, 50, 50, "U"},
        {[](CObservation& o) { o.m_strDoubleStar = "Following (east) component"; }, 50, 50, "W"},
        {[](CObservation& o) { o.m_strSeeing = "Bad (> 5\")"; o.m_strTransparency = "Fair (4 <= m < 6)"; }, 51, 52,
         "32"},
        {[](CObservation& o) { o.m_strRemarks = "Not instantaneous, gradual"; }, 53, 53, "1"},
        {[](CObservation& o) { o.m_strRemarks = "During dusk"; }, 53, 53, "8"},
        {[](CObservation& o) { o.m_strRemarks = "Cat on the tube"; }, 53, 53, " "},
    };
    for (const Case& c : cases) {
        auto o = Example();
        c.set(*o);
        EXPECT_EQ(Columns(Export(*o), c.first, c.last), c.columns) << c.columns;
        setup.method->m_strMethod1 = "Stopwatch";
        setup.method->m_strMethod2 = "Eye and ear";
        setup.method->m_strTimekeeping = "Radio signal";
    }
}

// Fixed columns keep their place whatever the texts; the letters follow
// the numbers.
TEST_F(ILOCRecordTest, NumbersAndLettersKeepTheirColumns)
{
    auto o = Example();
    setup.station->m_strId = "TOOLONGID";
    o->m_strTelescopeNumber = "7";
    o->m_strObserverNumber = "123";
    o->m_strRecorderNumber = "";
    const CString record = BuildILOCRecord(1, 0, *o, 'B', 'B', TRUE);
    EXPECT_EQ(Columns(record, 26, 37), "TOOLO7 12  1");
    EXPECT_EQ(Columns(record, 74, 76), "  B");
    o->m_pStation = nullptr;
    o->m_strObserverNumber = "";
    EXPECT_EQ(Columns(BuildILOCRecord(1, 0, *o, 'A', 'B', TRUE), 26, 30), "     ");
    EXPECT_EQ(Columns(BuildILOCRecord(1, 0, *o, 'A', 'B', TRUE), 74, 76), " AB");

    std::unique_ptr<CObservation> planet(MakeObservation(setup, {}));
    EXPECT_EQ(Columns(Export(*planet), 18, 25), "        ");
}

// The comment line: the generated remarks, the identification of a star the
// record cannot name, then the ILOC comments in one line.
TEST_F(ILOCRecordTest, CommentLine)
{
    auto o = Example();
    o->m_strPhenomenon = "Conjunction";
    o->m_strILOCComments = "gradual\tover\r\n0.2 s";
    Export(*o);
    EXPECT_EQ(BuildObservationComment(o.get()), "    Conjunction gradual over  0.2 s");
    o->m_strILOCComments = "";
    EXPECT_EQ(BuildObservationComment(o.get()), "    Conjunction");
    EXPECT_EQ(BuildObservationComment(nullptr), "");

    // A catalogue star with a HIP but no SAO number.
    const int xz = StarWithHipButNoSao();
    std::unique_ptr<CObservation> star(MakeObservation(setup, {}));
    star->m_nXZNumber = xz;
    star->m_strILOCComments = "faint";
    EXPECT_EQ(Columns(Export(*star), 18, 25), "        ");
    const CString comment = BuildObservationComment(star.get());
    int hip = 0, h = 0, m = 0, d = 0, dm = 0;
    double s = 0, ds = 0;
    char sign = 0;
    char rest[16] = {};
    ASSERT_EQ(std::sscanf(comment.c_str(), "    HIP %d J2000 %d %d %lf %c%d %d %lf %15s", &hip, &h, &m, &s, &sign, &d,
                          &dm, &ds, rest),
              9)
        << comment;
    EXPECT_EQ(hip, GetHIPNumber(xz));
    EXPECT_EQ(CString(rest), "faint");
    const int index = GetXZIndex(xz);
    const double raSeconds = GetStarRightAscension(index) / g_dDegToRad * 240.0;
    EXPECT_NEAR(h * 3600 + m * 60 + s, raSeconds, 0.005 + 1e-9) << comment;
    const double decSeconds = GetStarDeclination(index) / g_dDegToRad * 3600.0;
    EXPECT_NEAR((sign == '-' ? -1 : 1) * (d * 3600 + dm * 60 + ds), decSeconds, 0.05 + 1e-9) << comment;
    EXPECT_LT(s, 60.0);
    EXPECT_LT(ds, 60.0);
    EXPECT_EQ(comment.Find(" faint") - comment.Find("J2000 ") - 6, 23) << comment;  // "hh mm ss.ss +dd mm ss.s"

    star->m_bIdentified = FALSE;
    EXPECT_EQ(BuildObservationComment(star.get()), "    faint");
}

// A planet has no catalogue number: the comment line names it, known by the
// observation's name or, for one recorded in the console, by its
// prediction's; a star's name or an unidentified object says nothing.
TEST_F(ILOCRecordTest, CommentLineNamesAPlanet)
{
    CPrediction jupiter;
    jupiter.m_nObjectKind = 1;
    jupiter.m_strName = "Jupiter";
    CPrediction star;
    star.m_strName = "Aldebaran";
    const struct {
        const char* name;
        CPrediction* prediction;
        BOOL identified;
        const char* comment;
    } cases[] = {
        {"Saturn", nullptr, TRUE, "    Saturn faint"},
        {"", &jupiter, TRUE, "    Jupiter faint"},
        {"Saturn", nullptr, FALSE, "    faint"},
        {"Aldebaran", &star, TRUE, "    faint"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CObservation> o(MakeObservation(setup, {}));
        o->m_strName = c.name;
        o->m_pPrediction = c.prediction;
        o->m_bIdentified = c.identified;
        o->m_strILOCComments = "faint";
        EXPECT_EQ(Columns(Export(*o), 18, 25), "        ");
        EXPECT_EQ(BuildObservationComment(o.get()), c.comment) << c.name;
    }
}

// Every Windows-1252 letter with a capital is upper-cased in the files; the
// sharp s, the micro sign and the division sign have none.
TEST_F(ILOCRecordTest, FileLinesUpperCaseTheWindows1252Letters)
{
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"J\xE9r\xF4me M\xFCller-S\xF8rensen", "J\xC9R\xD4ME M\xDCLLER-S\xD8RENSEN"},
        {"\xE0\xE7\xF0\xFE \x9A\x9C\x9E\xFF", "\xC0\xC7\xD0\xDE \x8A\x8C\x8E\x9F"},
        {"\xDF\xB5\xF7 \xC9\x8A 1\xB0", "\xDF\xB5\xF7 \xC9\x8A 1\xB0"},
    };
    for (const auto& c : cases) {
        const std::string line = ILOCFileLine(c.text);
        EXPECT_EQ(line.substr(0, std::strlen(c.line)), c.line) << c.text;
        EXPECT_EQ(line.size(), 77u);
    }
}

// What a report file line cannot hold is named, never dropped unseen: the
// values without a column of their own come before a long comment, whose
// end alone is cut; numbers keep their two columns and the cut is named, as
// is a signal-to-noise ratio left blank.
TEST_F(ILOCRecordTest, WhatTheFileLinesCannotHoldIsNamed)
{
    const CString comment80 = CString('c', 70) + "0123456789";
    struct Case {
        std::function<void(CObservation&)> set;
        const char* line;  // the comment's file line, upper-cased, at most its first 48 characters
        const char* loss;
    } cases[] = {
        {[&](CObservation& o) {
             o.m_fReactionTime = 1.2f;
             o.m_fTemperature = -12.0f;
             o.m_strILOCComments = comment80;
         },
         "    REACTION TIME = 1.2 S. TEMPERATURE = -12 C. C",
         "comment line without \"cccccccccccccccccccccccccccccccccccccccc...\""},
        {[&](CObservation& o) { o.m_strILOCComments = comment80; }, "    CCCCCCCCCCC",
         "comment line without \"23456789\""},
        // 4 blanks and 72 characters fill the line; trailing blanks lose nothing.
        {[&](CObservation& o) { o.m_strILOCComments = comment80.Left(72) + "\r\n  "; }, "    CCCCCCCCCCC", ""},
        {[](CObservation& o) {
             o.m_strTelescopeNumber = "T12";
             o.m_strObserverNumber = "123";
             o.m_strRecorderNumber = "4";
         },
         "",
         "telescope number \"T12\" written as \"T1\"; observer number \"123\" written as \"12\""},
        // A given ratio the columns cannot hold is named; 0 is none given.
        {[](CObservation& o) { o.m_fSignalToNoise = 150.0f; }, "",
         "signal-to-noise ratio 150.0 dB left blank (its two columns hold 1 to 99 dB)"},
        {[](CObservation& o) {
             o.m_fSignalToNoise = -4.0f;
             o.m_strObserverNumber = "123";
         },
         "",
         "observer number \"123\" written as \"12\"; signal-to-noise ratio -4.0 dB left blank (its two columns hold 1 "
         "to 99 dB)"},
        {[](CObservation& o) { o.m_fSignalToNoise = std::nanf(""); }, "",
         "signal-to-noise ratio 1.#QNAN dB left blank (its two columns hold 1 to 99 dB)"},
        {[](CObservation& o) { o.m_fSignalToNoise = 0.0f; }, "", ""},
        {[](CObservation& o) { o.m_fSignalToNoise = 99.4f; }, "", ""},
    };
    for (const Case& c : cases) {
        auto o = Example();
        c.set(*o);
        const CString record = Export(*o);
        EXPECT_EQ(record.GetLength(), g_nILOCFileLineLength);
        const CString comment = BuildObservationComment(o.get());
        EXPECT_EQ(comment, ExportCommentLine(*o));
        const std::string line = ILOCFileLine(comment);
        EXPECT_EQ(line.substr(0, std::strlen(c.line)), c.line);
        EXPECT_EQ(ILOCExportLoss(*o, comment), c.loss) << c.line;
    }
    auto numbered = Example();
    numbered->m_strTelescopeNumber = "T12";
    numbered->m_strObserverNumber = "123";
    EXPECT_EQ(Columns(Export(*numbered), 31, 36), "T112  ");
    EXPECT_EQ(Columns(Export(*numbered), 74, 76), "   ");

    // A star without SAO number: after the remarks, its HIP number whole.
    const int xz = StarWithHipButNoSao();
    std::unique_ptr<CObservation> star(MakeObservation(setup, {}));
    star->m_nXZNumber = xz;
    star->m_fReactionTime = 1.2f;
    star->m_fTemperature = -12.0f;
    star->m_strILOCComments = "faint";
    Export(*star);
    CString hip;
    hip.Format("    Reaction Time = 1.2 s. Temperature = -12 C. HIP %d J2000 ", GetHIPNumber(xz));
    EXPECT_EQ(BuildObservationComment(star.get()).Left(hip.GetLength()), hip);
    EXPECT_NE(ILOCExportLoss(*star, BuildObservationComment(star.get())), "");
}

}  // namespace
