// Number parsers with the dialog data-exchange rules.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/core/Parse.h"

using namespace platform;

// ParseInt takes an optional sign and decimal digits only, within int range; spaces and a trailing
// tab pass, but a leading newline does not.
TEST(Parse, Integers)
{
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {"0", true, 0}, {"42", true, 42}, {"  -17\t", true, -17}, {"+5", true, 5},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0}, {"  ", false, 0}, {"-", false, 0}, {"12a", false, 0}, {"1 2", false, 0},
        {"1.5", false, 0}, {"0x10", false, 0}, {"1e3", false, 0}, {"1,000", false, 0}, {"\n5", false, 0},
    };
    for (const Case& c : cases) {
        // The sentinel shows that a failed parse leaves value as it was.
        int value = 12345;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 12345) << '"' << c.text << '"';
    }
    int value;
    // A null text fails rather than crashing.
    EXPECT_FALSE(ParseInt(nullptr, value));
}

// Any minus sign is refused, even on zero.
TEST(Parse, Unsigned)
{
    struct Case { const char* text; bool ok; unsigned value; };
    const Case cases[] = {
        {"0", true, 0}, {" 4294967295 ", true, 4294967295u}, {"+7", true, 7},
        {"4294967296", false, 0}, {"-1", false, 0}, {"-0", false, 0}, {"", false, 0}, {"7 x", false, 0},
    };
    for (const Case& c : cases) {
        unsigned value = 99;
        EXPECT_EQ(ParseUInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 99u) << '"' << c.text << '"';
    }
}

// A real number is a plain decimal as people type it: what the C library
// would make of an exponent, a hexadecimal or an infinity is refused.
TEST(Parse, Reals)
{
    // beyondDouble is 10 to the 309th, above the largest double, so it is refused; belowDouble
    // underflows and is accepted as 0.0.
    const std::string beyondDouble = "1" + std::string(309, '0');
    const std::string belowDouble = "0." + std::string(400, '0') + "1";
    struct Case { std::string text; bool ok; double value; };
    const Case cases[] = {
        {"0", true, 0.0}, {"0.0", true, 0.0}, {".5", true, 0.5}, {"5.", true, 5.0}, {"-0.25", true, -0.25},
        {" +12.5\t", true, 12.5}, {"007.50", true, 7.5}, {belowDouble, true, 0.0},
        {"1e3", false, 0}, {"1E3", false, 0}, {"1.5e-2", false, 0}, {"2e+2", false, 0}, {"1e", false, 0},
        {"1e400", false, 0}, {beyondDouble, false, 0}, {"-" + beyondDouble, false, 0},
        {"0x10", false, 0}, {"0X1A", false, 0}, {"0x1p3", false, 0},
        {"inf", false, 0}, {"-infinity", false, 0}, {"nan", false, 0}, {"nan(1)", false, 0},
        {"1,5", false, 0}, {"1 000", false, 0}, {"1,000.5", false, 0}, {"1'000", false, 0}, {"1.5.2", false, 0},
        {"", false, 0}, {".", false, 0}, {"-", false, 0}, {"+-1", false, 0}, {"12 m", false, 0}, {"\n5", false, 0},
    };
    for (const Case& c : cases) {
        double value = 77.0;
        // On failure value must still be 77.0, so nothing is written before the whole text is
        // checked.
        EXPECT_EQ(ParseDouble(c.text.c_str(), value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 77.0) << '"' << c.text << '"';
    }
    float f = 0;
    EXPECT_TRUE(ParseFloat("3.25", f));
    EXPECT_EQ(f, 3.25f);
    EXPECT_TRUE(ParseFloat("340282346638528859811704183484516925440", f));  // the largest float
    // A value past the largest float is refused rather than turned into infinity.
    EXPECT_FALSE(ParseFloat("340282356779733661637539395458142568448", f));
    EXPECT_FALSE(ParseFloat("-1000000000000000000000000000000000000000", f));
    EXPECT_FALSE(ParseFloat("1e39", f));
    // Exponent forms are refused for floats too, even when the value would be in range.
    EXPECT_FALSE(ParseFloat("1e30", f));
}

TEST(Parse, DecimalPointIsAlwaysAPoint)
{
    // A locale with a decimal comma (when installed) changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the next setlocale call may overwrite the string it returned.
    const std::string saved = old ? old : "C";
    // If this locale is not installed the call fails and the checks run in the current locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double value = 0;
    EXPECT_TRUE(ParseDouble("1.5", value));
    EXPECT_EQ(value, 1.5);
    EXPECT_FALSE(ParseDouble("1,5", value));
    // Restores the saved locale so later tests parse under the same setting.
    std::setlocale(LC_NUMERIC, saved.c_str());
}
