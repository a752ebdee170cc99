/*
 * Table-driven checks of the shared angle helpers: degree and radian conversion against g_dPi,
 * range reductions, the wrapped right-ascension difference, unwrapping a radian table, rounding,
 * five-point interpolation, and graze-line distance and direction. Each function takes its value
 * through a pointer and changes it in place. The loops call it on a copy of each input and compare
 * the result within a tolerance fitted to the operation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Common.h"
#include "shared/SharedConstants.h"

namespace {

TEST(Angles, ConversionsUseTheSharedPi)
{
    // EXPECT_EQ here is exact, so the conversions must use g_dPi itself. The round trip 180 to pi
    // and back must give 180 with no drift.
    double x = 180.0;
    ConvertDegreesToRadians(&x);
    EXPECT_EQ(x, g_dPi);
    ConvertRadiansToDegrees(&x);
    EXPECT_EQ(x, 180.0);
    x = g_dPi / 2.0;
    ConvertRadiansToDegrees(&x);
    EXPECT_EQ(x, 90.0);
    x = 360.0;
    ConvertDegreesToRadians(&x);
    EXPECT_EQ(x, g_dTwoPi);
}

TEST(Angles, ReductionsAtTheirBoundaries)
{
    // Adding 360 to -1e-20 gives exactly 360 in double, yet the result must still be 0.
    const double tiny = 1e-20;
    const struct {
        // All the reducers share the signature void(double*), so one table can hold them all.
        void (*reduce)(double*);
        double in, out;
    } cases[] = {
        {Reduce_0_360, 0.0, 0.0},
        {Reduce_0_360, 360.0, 0.0},
        {Reduce_0_360, -360.0, 0.0},
        {Reduce_0_360, -tiny, 0.0},  // not 360: the result stays below a turn
        {Reduce_0_360, -0.5, 359.5},
        {Reduce_0_360, 720.5, 0.5},
        {Reduce_0_360, 359.75, 359.75},
        {Reduce_0_2PI, g_dTwoPi, 0.0},
        {Reduce_0_2PI, -tiny, 0.0},
        {Reduce_0_2PI, -g_dPi, g_dPi},
        {Reduce_0_2PI, 3.0 * g_dTwoPi + 1.0, 1.0},
        {Reduce_260, -0.5, g_dTwoPi - 0.5},
        {Reduce_260, g_dTwoPi + 0.5, 0.5},
        {ReduceAroundZero, g_dPi, g_dPi},
        {ReduceAroundZero, -g_dPi, g_dPi},
        {ReduceAroundZero, 1.5 * g_dPi, -0.5 * g_dPi},
        {ReduceAroundZero, 0.0, 0.0},
        {ReduceAroundZero, g_dTwoPi - 0.25, -0.25},
    };
    for (const auto& c : cases) {
        double x = c.in;
        c.reduce(&x);
        EXPECT_NEAR(x, c.out, 1e-12) << "input " << c.in;
    }
    // Extreme inputs, including -0.0 and -1e-300, need only land in the range [0, one turn).
    for (double v : {-1e-15, -1e-300, -0.0, 1e6, -1e6}) {
        double d = v, r = v;
        Reduce_0_360(&d);
        Reduce_0_2PI(&r);
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 360.0);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, g_dTwoPi);
    }

    // The integer form works in tenths of a degree. For example, -1 becomes 3599, 7201 becomes 1
    // and -3601 becomes 3599.
    const int tenths[][2] = {{0, 0}, {3599, 3599}, {3600, 0}, {-1, 3599}, {-3600, 0}, {7201, 1}, {-3601, 3599}};
    for (const auto& t : tenths) {
        int v = t[0];
        Reduce_0_3600(&v);
        EXPECT_EQ(v, t[1]) << t[0];
    }
}

// The first argument minus the second is taken the short way across 0: 0.01 - (2pi - 0.01) gives
// 0.02, not -6.26.
TEST(Angles, RightAscensionDistanceAcrossTheWrap)
{
    EXPECT_NEAR(GetRightAscensionDistance(0.01, g_dTwoPi - 0.01), 0.02, 1e-12);
    EXPECT_NEAR(GetRightAscensionDistance(g_dTwoPi - 0.01, 0.01), -0.02, 1e-12);
    EXPECT_NEAR(GetRightAscensionDistance(1.25, 1.0), 0.25, 1e-12);
}

// The first entry stays put. Each later entry moves by whole turns to lie near the adjusted entry
// before it: 0.05 after 6.2 becomes 6.33, while 6.25 after 6.43 is kept.
TEST(Angles, LineariseRemovesTurnsAfterTheFirstEntry)
{
    double table[] = {6.2, 0.05, 0.15, 6.25, 6.0, 0.1};
    LineariseArrayInRadians(table, 6);
    const double expected[] = {6.2, 0.05 + g_dTwoPi, 0.15 + g_dTwoPi, 6.25, 6.0, 0.1 + g_dTwoPi};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(table[i], expected[i], 1e-12) << i;

    double falling[] = {0.1, 6.2, 6.1, 0.0 - 0.3};
    LineariseArrayInRadians(falling, 4);
    EXPECT_NEAR(falling[1], 6.2 - g_dTwoPi, 1e-12);
    EXPECT_NEAR(falling[2], 6.1 - g_dTwoPi, 1e-12);
    EXPECT_NEAR(falling[3], -0.3, 1e-12);
}

// 2.675 is stored in binary slightly below itself, yet it must still round up to 2.68.
TEST(Rounding, HalvesAwayFromZero)
{
    const struct {
        double in;
        int decimals;
        double out;
    } cases[] = {
        {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {0.125, 2, 0.13}, {1.0049, 2, 1.0},
        {52.123456, 4, 52.1235}, {19.5, 0, 20.0}, {-19.5, 0, -20.0}, {155.00005, 4, 155.0001},
    };
    for (const auto& c : cases) {
        double v = c.in;
        RoundVariableD(&v, c.decimals);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in << " to " << c.decimals;
    }
    float f = 12.345f;
    RoundVariableF(&f, 2);
    EXPECT_FLOAT_EQ(f, 12.35f);
    f = 59.994f;
    RoundVariableF(&f, 2);
    EXPECT_FLOAT_EQ(f, 59.99f);
    f = -0.005f;
    RoundVariableF(&f, 2);
    EXPECT_FLOAT_EQ(f, -0.01f);
}

// A fourth-degree polynomial, so five-point interpolation must reproduce it up to floating-point
// rounding.
double Quartic(double x) { return 3.0 - 2.0 * x + 0.5 * x * x - 0.25 * x * x * x + 0.0625 * x * x * x * x; }

TEST(Interpolation, ExactOnAQuartic)
{
    double table[10];
    for (int i = 0; i < 10; ++i)
        table[i] = Quartic(i);
    for (int first = 0; first <= 5; ++first) {
        for (double n : {-0.5, -0.25, 0.0, 1.0 / 3.0, 0.5, 1.7}) {
            double value = 0.0;
            // The caller passes n and its powers. The result is compared with Quartic(first + 2 +
            // n), so n counts from the middle of the five entries table[first] to table[first +
            // 4].
            Interpolate(first, n, n * n, n * n * n, n * n * n * n, table, &value);
            const double expected = Quartic(first + 2 + n);
            EXPECT_NEAR(value, expected, 1e-11 * std::fabs(expected) + 1e-12) << "first " << first << " n " << n;
        }
    }
    // Either first value would need an entry outside table[0..9], and the value is left at 42.
    double untouched = 42.0;
    Interpolate(6, 0.1, 0.01, 0.001, 0.0001, table, &untouched);
    Interpolate(-1, 0.1, 0.01, 0.001, 0.0001, table, &untouched);
    EXPECT_EQ(untouched, 42.0);
}

TEST(GrazeLines, DistanceAndDirection)
{
    EXPECT_NEAR(GetLineDistance(0.0, 0.01), 0.01, 1e-15);
    // The distance is |offset| / sqrt(1 + slope^2). For slope 1 and offset -0.01, that is 0.01 /
    // sqrt(2).
    EXPECT_NEAR(GetLineDistance(1.0, -0.01), 0.01 / std::sqrt(2.0), 1e-15);
    EXPECT_EQ(GetLineDistance(std::numeric_limits<double>::infinity(), 0.01), 0.0);

    const struct {
        double slope, offset;
        const char* text;
    } cases[] = {
        {0.0, 0.01, "North"},       {0.0, -0.01, "South"},      {1.0, 0.01, "North-West"},
        {-1.0, 0.01, "North-East"}, {1.0, -0.01, "South-East"}, {-1.0, -0.01, "South-West"},
        {20.0, 0.01, "West"},       {-20.0, 0.01, "East"},      {0.5, 0.0, ""},
    };
    for (const auto& c : cases) {
        // The text starts as "x", so the zero-offset case proves it is overwritten with an empty
        // string.
        CString text = "x";
        GetDirection(c.slope, c.offset, &text);
        EXPECT_STREQ(text.c_str(), c.text) << c.slope << " " << c.offset;
    }
}

}  // namespace
