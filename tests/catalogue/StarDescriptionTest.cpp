// The catalogue line and the angle texts it is built from.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/AngleText.h"
#include "catalogue/Astrolex.h"

namespace {

using astrolex::FormatDegrees;
using astrolex::FormatHours;

// Converts hours, minutes and seconds of time to degrees at 15 degrees an hour. For example,
// Hms(4, 35, 55.23864) is about 68.98 degrees.
double Hms(int h, int m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0; }
// The sign multiplies the whole magnitude, so an angle with zero degrees can still be negative.
// For example, Dms(-1, 0, 30, 0) gives -0.5.
double Dms(int sign, int d, int m, double s) { return sign * (d + m / 60.0 + s / 3600.0); }

// Only the text is compared in the table. The numeric outputs are checked once, after the loop.
TEST(AngleText, HoursAndTheirCarries)
{
    struct Case {
        double degrees;
        const char* text;
    };
    // The last case shows that carrying past 23h wraps to 00h rather than printing 24h.
    const Case cases[] = {
        {0.0, "00h00m00.00s"},
        {Hms(4, 35, 55.23864), "04h35m55.24s"},
        {Hms(20, 8, 9.997), "20h08m010.00s"},  // the test is made on the unrounded seconds
        {Hms(2, 12, 59.997), "02h12m60.00s"},  // rounds up, but does not carry
        {Hms(7, 16, 59.9995), "07h17m00.00s"}, // above 59.999: carries
        {Hms(13, 59, 59.9995), "14h00m00.00s"},
        {Hms(23, 59, 59.9995), "00h00m00.00s"},
    };
    for (const Case& c : cases) {
        int h = 0, m = 0;
        double s = 0.0;
        CString out;
        FormatHours(c.degrees, &h, &m, &s, &out);
        EXPECT_EQ(out, c.text) << "from " << c.degrees << " degrees";
    }
    // h and m start at 1, so reading 0 proves the call wrote them.
    int h = 1, m = 1;
    double s = 0.0;
    CString out;
    // -0.001 degrees is -0.001 / 15 * 3600 = -0.24 seconds of time.
    FormatHours(-0.001, &h, &m, &s, &out);  // a negative proper motion: the seconds keep the sign
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 0);
    EXPECT_NEAR(s, -0.24, 1e-12);
}

// The sign is always printed, and it survives a zero degree part: -0.5 prints as -00.
TEST(AngleText, DegreesAndTheirCarries)
{
    struct Case {
        double degrees;
        const char* text;
    };
    // The -0.5 and -5.25 cases show that the minutes and seconds come from the magnitude, with the
    // sign carried only by the degree field.
    const Case cases[] = {
        {0.0, "+00\xB0" "00'00.00\""},
        {-0.5, "-00\xB0" "30'00.00\""},
        {-5.25, "-05\xB0" "15'00.00\""},
        {Dms(+1, 16, 30, 33.4836), "+16\xB0" "30'33.48\""},
        {Dms(+1, 9, 35, 9.996), "+09\xB0" "35'010.00\""},
        {Dms(+1, 8, 50, 59.997), "+08\xB0" "50'60.00\""},
        {Dms(+1, 24, 31, 59.9995), "+24\xB0" "32'00.00\""},
        {Dms(-1, 17, 55, 59.9995), "-17\xB0" "56'00.00\""},
        {Dms(-1, 26, 59, 59.9995), "-27\xB0" "00'00.00\""},  // the carry moves away from zero
    };
    for (const Case& c : cases) {
        int d = 0, m = 0;
        double s = 0.0;
        CString out;
        FormatDegrees(c.degrees, &d, &m, &s, &out);
        EXPECT_EQ(out, c.text) << "from " << c.degrees << " degrees";
    }
}

// Index 0 is the placeholder star. It has number 0, magnitude 10.0, zero place and motion, and an
// empty name, so the line still holds all four tabs.
TEST(StarDescription, PlaceholderLine)
{
    EXPECT_EQ(GetStarString(0), "0\t10.0\t00h00m00.00s    +0.0000\t+00\xB0" "00'00.00\"    +0.0000\t");
}

TEST(StarDescription, AldebaranLine)
{
    // 04h35m55.239s +16 30'33.48", V 0.85 (0.8 in tenths: ties go to even), proper
    // motion 63.45 mas/yr x cos dec = 0.0044 s of time a year, -188.94 mas/yr.
    const int i = GetXZIndexFromHIPNumber(21421);
    // The XZ number is read back rather than written out, so the test does not depend on how stars
    // are numbered.
    const std::string expected = std::to_string(GetXZNumber(i)) +
                                 "\t0.8\t04h35m55.24s    +0.0044\t+16\xB0" "30'33.48\"    -0.1889\t87 Tau;alpha Tau;Aldebaran";
    EXPECT_EQ(GetStarString(i), expected.c_str());
}

// These are real catalogue stars whose lines reach the same seconds cases as the AngleText tests.
// Find returns -1 when the part is absent.
TEST(StarDescription, CatalogueLinesAtTheEdgesOfTheSecondsTest)
{
    struct Case {
        int xzIndex;
        const char* part;
    };
    const Case cases[] = {
        {1763, "+09\xB0" "35'010.00\""},
        {18437, "07h16m010.00s"},
        {3725, "02h12m60.00s"},
        {4260, "+18\xB0" "22'60.00\""},
    };
    for (const Case& c : cases)
        EXPECT_GE(GetStarString(c.xzIndex).Find(c.part), 0) << GetStarString(c.xzIndex).c_str();
}

TEST(StarDescription, EveryLineHasFiveFieldsAndFits)
{
    int tinyNegative = 0;
    // The loop runs up to and including g_nXZStarCount, because index 0 is the placeholder and the
    // stars follow from 1.
    for (int i = 0; i <= g_nXZStarCount; ++i) {
        const CString line = GetStarString(i);
        ASSERT_LE(line.GetLength(), 150) << line.c_str();
        int tabs = 0;
        for (int k = 0; k < line.GetLength(); ++k)
            tabs += line[k] == '\t';
        // Exactly four tabs means five fields, so no name may contain a tab.
        ASSERT_EQ(tabs, 4) << line.c_str();
        const double pmRa = GetStarRightAscensionProperMotion(i);
        // This counts stars whose negative RA motion rounds to zero. At least one must keep its
        // minus sign.
        if (pmRa < 0.0 && line.Find("-0.0000\t") >= 0)
            ++tinyNegative;
    }
    EXPECT_GT(tinyNegative, 0) << "a very small negative proper motion prints as -0.0000";
}

}  // namespace
