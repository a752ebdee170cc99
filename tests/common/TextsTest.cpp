/*
 * Pins the text formatting helpers: signed degree-minute-second and hour texts, longitudes and
 * latitudes with a side letter, day-month-year dates, times to a chosen accuracy, durations,
 * seconds, telescope letters and the trailing folder separator. The numeric parts come back
 * through pointers alongside the text, and any of them may be null. The last test checks that the
 * angle texts fall under the unit headings of the prediction list.
 */
#include <gtest/gtest.h>

#include "common/Common.h"

namespace {

// Angles in degrees from degrees, minutes and seconds.
double Dms(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

// The fraction of a second follows the seconds mark, so 23.45 prints as 23".45.
TEST(AngleTexts, DegreesMinutesSeconds)
{
    const struct {
        double degrees;
        int d, m;
        double s;
        const char* text;
    } cases[] = {
        {Dms(18, 5, 23.45), 18, 5, 23.45, "+18\xB0" "05'23\".45"},
        {-Dms(12, 30, 0), -12, 30, 0.0, "-12\xB0" "30'00\".00"},
        {-0.5, 0, 30, 0.0, "-00\xB0" "30'00\".00"},
        {0.0, 0, 0, 0.0, "+00\xB0" "00'00\".00"},
        {123.0, 123, 0, 0.0, "+123\xB0" "00'00\".00"},
        {Dms(59, 59, 59.999), 59, 59, 59.999, "+60\xB0" "00'00\".00"},  // the text rounds and carries
        {-1e-9, 0, 0, 0.0, "+00\xB0" "00'00\".00"},                     // no "-0"
    };
    for (const auto& c : cases) {
        int d = -99, m = -99;
        double s = -99.0;
        CString text;
        // The numeric outputs stay unrounded, as the 59.999 case shows, even when the text rounds
        // up and carries.
        ConvertDegreesToDMS(c.degrees, &d, &m, &s, &text);
        EXPECT_EQ(d, c.d) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_NEAR(s, c.s, 0.0001) << c.degrees;
        EXPECT_STREQ(text.c_str(), c.text) << c.degrees;
    }

    // The grid dialog drops the sign of a latitude and the sign and first
    // digit of a single-digit east longitude and reads unsigned angles.
    CString latitude, longitude;
    ConvertDegreesToDMS(Dms(52, 9, 22.18), nullptr, nullptr, nullptr, &latitude);
    ConvertDegreesToDMS(-Dms(5, 23, 15.5), nullptr, nullptr, nullptr, &longitude);
    // Mid(1) drops the sign. Mid(2) also drops the leading 0 of 05.
    EXPECT_STREQ(latitude.Mid(1).c_str(), "52\xB0" "09'22\".18");
    EXPECT_STREQ(longitude.Mid(2).c_str(), "5\xB0" "23'15\".50");
}

// The angle is reduced to one turn: -15 gives 23h, 375 gives 01h, and a value just under 360 gives
// 00h rather than 24h.
TEST(AngleTexts, HoursMinutesSeconds)
{
    const struct {
        double degrees;
        int h, m;
        double s;
        const char* text;
    } cases[] = {
        {15.0 * Dms(5, 34, 31.94), 5, 34, 31.94, "05h34m31s.94"},
        {-15.0, 23, 0, 0.0, "23h00m00s.00"},
        {375.0, 1, 0, 0.0, "01h00m00s.00"},
        {359.99999999, 0, 0, 0.0, "00h00m00s.00"},
    };
    for (const auto& c : cases) {
        int h = -1, m = -1;
        double s = -1.0;
        CString text;
        ConvertDegreesToHMS(c.degrees, &h, &m, &s, &text);
        EXPECT_EQ(h, c.h) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_NEAR(s, c.s, 0.0001) << c.degrees;
        EXPECT_STREQ(text.c_str(), c.text) << c.degrees;
    }
}

// Kind 0 is a longitude: W when positive, E when negative. Kind 1 is a latitude: N or S. Degrees
// are padded to three characters, and seconds keep one decimal.
TEST(AngleTexts, WithSide)
{
    const struct {
        double degrees;
        int kind;
        const char* text;
    } cases[] = {
        {Dms(5, 12, 33.84), 0, "  5\xB0" "12'33\".8 W"},
        {-Dms(5, 12, 33.84), 0, "  5\xB0" "12'33\".8 E"},
        {Dms(123, 0, 0.04), 0, "123\xB0" "00'00\".0 W"},
        {Dms(52, 6, 0), 1, "52\xB0" "06'00\".0 N"},
        {-Dms(33, 30, 0), 1, "33\xB0" "30'00\".0 S"},
    };
    for (const auto& c : cases) {
        CString text;
        int d = 0;
        ConvertDegreesToDMSD(c.degrees, c.kind, &d, nullptr, nullptr, &text);
        EXPECT_STREQ(text.c_str(), c.text) << c.degrees;
        // The degree output is the signed, truncated degree count. For example, -5.21 gives -5.
        EXPECT_EQ(d, static_cast<int>(c.degrees));
    }
}

// Day and month are padded to two digits and the year to four, and era 1 adds " BC".
TEST(DateTexts, DayMonthYear)
{
    CString text;
    ConvertDMYToDate(4, 10, 1957, 0, &text);
    EXPECT_STREQ(text.c_str(), "04-10-1957");
    ConvertDMYToDate(27, 1, 333, 0, &text);
    EXPECT_STREQ(text.c_str(), "27-01-0333");
    ConvertDMYToDate(1, 1, 4713, 1, &text);
    EXPECT_STREQ(text.c_str(), "01-01-4713 BC");
}

// The accuracy sets the decimals: 0.01 and 0.05 give two, 0.1 gives one, 1 and 10 give none, and
// 0.001 gives three. For example, 5.25 at 0.1 prints 05.3.
TEST(DateTexts, TimeFollowsTheAccuracy)
{
    const struct {
        int hour, minute;
        double seconds, accuracy;
        const char* text;
    } cases[] = {
        {12, 34, 5.25, 0.01, "12:34:05.25"},
        {12, 34, 5.25, 0.05, "12:34:05.25"},
        {12, 34, 5.25, 0.1, "12:34:05.3"},
        {12, 34, 12.3, 0.1, "12:34:12.3"},
        {12, 34, 5.25, 1.0, "12:34:05"},
        {12, 34, 5.5, 1.0, "12:34:06"},
        {12, 34, 5.5, 10.0, "12:34:06"},
        {3, 0, 0.0, 10.0, "03:00:00"},
        {12, 34, 5.1234, 0.001, "12:34:05.123"},
        {12, 34, 59.96, 0.1, "12:35:00.0"},   // carries into the minute
        {23, 59, 59.7, 1.0, "23:59:59"},      // but not into the next day
        {12, 34, 5.999, 0.0, "12:34:05"},     // accuracy 0: whole seconds, cut
        {0, 0, 0.0, 0.0, "00:00:00"},
    };
    for (const auto& c : cases) {
        CString text;
        ConvertHMSToTime(c.hour, c.minute, c.seconds, c.accuracy, &text);
        EXPECT_STREQ(text.c_str(), c.text) << c.seconds << " at accuracy " << c.accuracy;
    }
}

TEST(OtherTexts, DurationsSecondsLettersFolders)
{
    const struct {
        CommonSeconds span;
        const char* text;
    } spans[] = {{0, "0:00:00"}, {5, "0:00:05"}, {3723, "1:02:03"}, {100000, "27:46:40"}, {-5, "-0:00:05"}};
    for (const auto& s : spans) {
        CString text;
        GetFormatedTime(&text, s.span);
        EXPECT_STREQ(text.c_str(), s.text) << s.span;
    }

    const struct {
        double seconds;
        const char* text;
    } seconds[] = {{0.05, "0.05 s"}, {0.1, "0.1 s"}, {12.0, "12 s"}, {0.3, "0.3 s"}, {0.35, "0.35 s"},
                   {0.0, "0 s"},     {1.125, "1.125 s"}, {-0.2, "-0.2 s"}};
    for (const auto& s : seconds) {
        CString text;
        GetSecondsString(s.seconds, &text);
        EXPECT_STREQ(text.c_str(), s.text) << s.seconds;
    }

    // Only indexes 0 to 2 have a letter. Any other index gives an empty string.
    EXPECT_STREQ(GetTelescopeLetter(0), "A");
    EXPECT_STREQ(GetTelescopeLetter(1), "B");
    EXPECT_STREQ(GetTelescopeLetter(2), "C");
    EXPECT_STREQ(GetTelescopeLetter(3), "");
    EXPECT_STREQ(GetTelescopeLetter(-1), "");

    CString folder = "/home/observer/Qel/Data";
    // A '/' is added only when it is missing, and an empty folder is left empty.
    AddBackslash(&folder);
    EXPECT_STREQ(folder.c_str(), "/home/observer/Qel/Data/");
    AddBackslash(&folder);
    EXPECT_STREQ(folder.c_str(), "/home/observer/Qel/Data/");
    CString empty;
    AddBackslash(&empty);
    EXPECT_STREQ(empty.c_str(), "");
}

}  // namespace

namespace {

// The prediction list writes a blank and the text under the units
// "   h  m  s   " and "    \xB0  '  \"   ".
TEST(AngleTexts, LineUpWithTheListUnits)
{
    CString ra, dec;
    ConvertDegreesToHMS(15.0 * Dms(5, 34, 31.94), nullptr, nullptr, nullptr, &ra);
    ConvertDegreesToDMS(-Dms(8, 12, 5.5), nullptr, nullptr, nullptr, &dec);
    const CString raColumn = CString(" ") + ra;
    const CString decColumn = CString(" ") + dec;
    const CString raUnits = "   h  m  s   ";
    const CString decUnits = "    \xB0  '  \"   ";
    // With its leading blank, the right-ascension text has the 13 characters of its heading. Each
    // non-blank unit character must meet the same character in the text.
    ASSERT_EQ(raColumn.GetLength(), raUnits.GetLength());
    ASSERT_EQ(decColumn.GetLength(), decUnits.GetLength());
    for (int i = 0; i < raUnits.GetLength(); ++i) {
        if (raUnits[i] != ' ') {
            EXPECT_EQ(raColumn[i], raUnits[i]) << raColumn.c_str();
        }
    }
    for (int i = 0; i < decUnits.GetLength(); ++i) {
        if (decUnits[i] != ' ') {
            EXPECT_EQ(decColumn[i], decUnits[i]) << decColumn.c_str();
        }
    }
}

}  // namespace
