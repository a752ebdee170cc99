// Formatter tables: output as the Windows run-time prints it, ties half away
// from zero, type-checked arguments.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/CString.h"
#include "platform/core/Format.h"

using platform::Sprintf;

TEST(Format, RealsRoundExactTiesAwayFromZero)
{
    struct Case { const char* format; double value; const char* expected; };
    // Only an exact binary tie rounds away from zero: 0.125 and 2.5 are exact, while 2.675 and
    // 1.005 are stored slightly below and round down.
    const Case cases[] = {
        {"%.2f", 0.125, "0.13"},        // exact tie
        {"%.2f", -0.125, "-0.13"},
        {"%2.0f", 19.5, "20"},
        {"%.0f", 0.5, "1"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "3"},             // round-half-even would give 2
        {"%.0f", -2.5, "-3"},
        {"%.1f", 0.25, "0.3"},
        {"%.1f", 0.35, "0.3"},          // binary value lies below the tie
        {"%.2f", 2.675, "2.67"},
        {"%.2f", 1.005, "1.00"},
        {"%.1f", 0.05, "0.1"},          // binary value lies above the tie
        {"%5.2f", 99.995, "100.00"},     // above the tie, and wider than 5
        {"%.0f", 0.49999999999999994, "0"},
        {"%.3f", 1.0625, "1.063"},
        {"%.1f", -0.04, "-0.0"},
        {"%f", 1.0 / 3.0, "0.333333"},
        {"%f", 0.0, "0.000000"},
        {"%.0f", 1e15 + 0.5, "1000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sprintf(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

TEST(Format, WidthsFlagsAndSigns)
{
    EXPECT_EQ(Sprintf("%5.2f", 3.14159), " 3.14");
    EXPECT_EQ(Sprintf("%-8.3f|", 1.0), "1.000   |");
    // -2.25 is an exact tie, giving -2.3; the zero padding to width 5 goes after the sign.
    EXPECT_EQ(Sprintf("%05.1f", -2.25), "-02.3");
    // 9.95 is stored below its tie, so 9.9, padded to width 4.
    EXPECT_EQ(Sprintf("%04.1f", 9.95), "09.9");
    EXPECT_EQ(Sprintf("%+1.2f", 0.5), "+0.50");
    EXPECT_EQ(Sprintf("% .1f", 2.0), " 2.0");
    // The # flag keeps the decimal point even with no decimals.
    EXPECT_EQ(Sprintf("%#.0f", 3.0), "3.");
    EXPECT_EQ(Sprintf("%10.4f", 3.14159265), "    3.1416");
    EXPECT_EQ(Sprintf("%+d %+d % d", 5, -5, 5), "+5 -5  5");
    EXPECT_EQ(Sprintf("%02d|%02d|%03d", 7, -7, -7), "07|-7|-07");
    EXPECT_EQ(Sprintf("%6d|%-6d|", 42, 42), "    42|42    |");
    // Precision on an integer is a minimum digit count, and precision 0 with the value 0 prints no
    // digits at all.
    EXPECT_EQ(Sprintf("%.3d|%5.3d|%.0d|", 7, -7, 0), "007| -007||");
    EXPECT_EQ(Sprintf("%+ld", -12L), "-12");
    EXPECT_EQ(Sprintf("%*d|%-*d|", 5, 42, 4, 1), "   42|1   |");
    // A negative width from * means left-justify at width 4.
    EXPECT_EQ(Sprintf("%*d|", -4, 1), "1   |");
    EXPECT_EQ(Sprintf("%.*f", 2, 0.125), "0.13");
    EXPECT_EQ(Sprintf("%d%% %d%%%c", 50, 75, '+'), "50% 75%+");
    EXPECT_EQ(Sprintf("no conversions"), "no conversions");
}

// Arguments are taken at the Windows run-time's sizes: %d and %u read 32 bits, so -1 under %u
// prints 4294967295 and 65535 under %hd prints -1.
TEST(Format, IntegersAsTheWindowsRunTimeSeesThem)
{
    EXPECT_EQ(Sprintf("%u", -1), "4294967295");
    EXPECT_EQ(Sprintf("%u", 3000000000u), "3000000000");
    EXPECT_EQ(Sprintf("%5u|", 42u), "   42|");
    EXPECT_EQ(Sprintf("%d", 4294967295u), "-1");
    EXPECT_EQ(Sprintf("%hd", 65535), "-1");
    EXPECT_EQ(Sprintf("%d", static_cast<char>(0xB0)), "-80");  // char is signed there
    EXPECT_EQ(Sprintf("%I64d|%lld", 1LL << 40, -(1LL << 40)), "1099511627776|-1099511627776");
    EXPECT_EQ(Sprintf("%d", std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(Sprintf("%x %X %#x %#X %o %#o", 255, 255, 255, 255, 8, 8), "ff FF 0xff 0XFF 10 010");
    EXPECT_EQ(Sprintf("%c%c", 'A', 66), "AB");
}

TEST(Format, ExponentFormsHaveThreeDigits)
{
    struct Case { const char* format; double value; const char* expected; };
    // %g switches to exponent form when the exponent is below -4 or at least the precision: 0.0001
    // stays fixed and 0.00001 does not, and 9999 at three digits rounds to 10000, whose exponent 4
    // forces 1e+004.
    const Case cases[] = {
        {"%g", 1e20, "1e+020"},
        {"%g", 0.0001, "0.0001"},
        {"%g", 0.00001, "1e-005"},
        {"%g", 123456.0, "123456"},
        {"%g", 1234567.0, "1.23457e+006"},
        {"%g", 100.0, "100"},
        {"%g", 0.0, "0"},
        {"%g", -1.5, "-1.5"},
        {"%G", 1e-10, "1E-010"},
        {"%#g", 1.0, "1.00000"},
        {"%.15g", 0.1, "0.1"},
        {"%.15g", 1234.5678, "1234.5678"},
        {"%.6g", 1.0 / 3.0, "0.333333"},
        {"%.2g", 0.125, "0.13"},          // tie in %g's fixed form
        {"%.2g", 125.0, "1.3e+002"},      // tie in %g's exponent form
        {"%.3g", 9999.0, "1e+004"},
        {"%e", 1.5, "1.500000e+000"},
        {"%E", 12345.678, "1.234568E+004"},
        {"%.0e", 2.5, "3e+000"},
        {"%.0e", 25.0, "3e+001"},
        {"%.2e", 1.125, "1.13e+000"},
        {"%.1e", 0.35, "3.5e-001"},
        {"%e", 1e-300, "1.000000e-300"},
        {"%12.3e|", -6.02e23, " -6.020e+023|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sprintf(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// %f prints infinity and NaN with the Windows run-time's spellings, filled out to six places after
// the point.
TEST(Format, NonFiniteValuesUseTheWindowsSpellings)
{
    EXPECT_EQ(Sprintf("%f", std::numeric_limits<double>::infinity()), "1.#INF00");
    EXPECT_EQ(Sprintf("%f", -std::numeric_limits<double>::infinity()), "-1.#INF00");
    EXPECT_EQ(Sprintf("%f", std::numeric_limits<double>::quiet_NaN()), "1.#QNAN0");
}

TEST(Format, TextsAndCStrings)
{
    const CString name("Aldebaran");
    // A CString goes straight to %s without a conversion to a pointer.
    EXPECT_EQ(Sprintf("%-25s|", name), "Aldebaran                |");
    EXPECT_EQ(Sprintf("%10s|", "Moon"), "      Moon|");
    EXPECT_EQ(Sprintf("%.3s|", "abcdef"), "abc|");
    EXPECT_EQ(Sprintf("%05s", "ab"), "000ab");  // the Windows run-time pads texts with zeros
    EXPECT_EQ(Sprintf("%s", static_cast<const char*>(nullptr)), "(null)");
    EXPECT_EQ(Sprintf("%d\xB0%s", 12, CString("\xE9t\xE9")), "12\xB0\xE9t\xE9");

    CString line;
    line.Format("%s\t%s", name, CString("Tauri"));
    EXPECT_EQ(line, "Aldebaran\tTauri");
    // The result shows the old value of line is read before line is overwritten.
    line.Format("%s!", line);  // formatting a text into itself
    EXPECT_EQ(line, "Aldebaran\tTauri!");
    line.AppendFormat(" %d", 7);
    EXPECT_EQ(line, "Aldebaran\tTauri! 7");
}

// Each argument's type is checked against its conversion; a mismatch, a missing or extra argument,
// an unknown or cut-off conversion, or %n throws std::logic_error.
TEST(Format, WrongArgumentsAreProgrammingErrors)
{
    EXPECT_THROW(Sprintf("%d", 1.5), std::logic_error);
    EXPECT_THROW(Sprintf("%f", 1), std::logic_error);
    EXPECT_THROW(Sprintf("%s", 5), std::logic_error);
    EXPECT_THROW(Sprintf("%c", "x"), std::logic_error);
    EXPECT_THROW(Sprintf("%d"), std::logic_error);
    EXPECT_THROW(Sprintf("%d", 1, 2), std::logic_error);
    // A 64-bit value under %d is refused rather than cut to 32 bits.
    EXPECT_THROW(Sprintf("%d", 1LL << 40), std::logic_error);
    EXPECT_THROW(Sprintf("%q", 1), std::logic_error);
    EXPECT_THROW(Sprintf("%", 1), std::logic_error);
    EXPECT_THROW(Sprintf("%n", 1), std::logic_error);
}

TEST(Format, LongOutputHasNoFixedLimit)
{
    const std::string wide = Sprintf("%2000d|", 1);
    EXPECT_EQ(wide.size(), 2001u);
    // 1e300 has 301 integer digits; with the point and two decimals that is 304 characters.
    const std::string big = Sprintf("%.2f", 1e300);
    EXPECT_EQ(big.size(), 301u + 3u);
    EXPECT_EQ(big.substr(0, 4), "1000");
    // Thirty decimals show the exact binary value of 0.1 rather than trailing zeros.
    EXPECT_EQ(Sprintf("%.30f", 0.1), "0.100000000000000005551115123126");
}
