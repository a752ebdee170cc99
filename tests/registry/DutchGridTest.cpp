// Dutch national grid: the worked points of the grid's own definition, the
// round trip, and one outside reference point.

#include <gtest/gtest.h>

#include <cmath>

#include "common/Common.h"
#include "registry/DutchGrid.h"
#include "shared/SharedConstants.h"

namespace {

double Radians(double degrees)
{
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

double Degrees(double radians)
{
    ConvertRadiansToDegrees(&radians);
    return radians;
}

// Metres per degree of latitude, and of longitude at 52 degrees north.
constexpr double kMetresPerDegreeLatitude = 111250.0;
constexpr double kMetresPerDegreeLongitude = 68600.0;

} // namespace

TEST(DutchGrid, FiveEastFiftyTwoNorthAndBack)
{
    double x = 0.0, y = 0.0;
    GeographicToGrid(&x, &y, Radians(-5.0), Radians(52.0));
    // Rounded to 4 decimals (0.1 m): the values are exact.
    EXPECT_DOUBLE_EQ(128.3224, x);
    EXPECT_DOUBLE_EQ(445.7195, y);

    double longitude = 0.0, latitude = 0.0;
    GridToGeographic(&longitude, &latitude, nullptr, x, y, 0.0, 0);
    // Round trip within 1e-6 degree (0.11 m in latitude).
    EXPECT_NEAR(-5.0, Degrees(longitude), 1e-6) << "longitude is east negative";
    EXPECT_NEAR(52.0, Degrees(latitude), 1e-6);
}

TEST(DutchGrid, OriginInBothVariants)
{
    // The Bessel origin plus the datum shift: 52.155951 N 5.388473 E, given
    // to 1e-6 degree.
    struct Case {
        double x, y;
        int oldGrid;
    };
    for (const Case& c : {Case{155.0, 463.0, 0}, Case{0.0, 0.0, 1}}) {
        double longitude = 0.0, latitude = 0.0, height = 12.5;
        GridToGeographic(&longitude, &latitude, &height, c.x, c.y, 99.0, c.oldGrid);
        EXPECT_NEAR(-5.388473, Degrees(longitude), 5e-7) << "old grid " << c.oldGrid;
        EXPECT_NEAR(52.155951, Degrees(latitude), 5e-7) << "old grid " << c.oldGrid;
        EXPECT_EQ(12.5, height) << "the height is neither read nor written";
    }
}

TEST(DutchGrid, GeographicToGridStaysOnTheGridAcrossTheCountry)
{
    // Corners of the Netherlands: the ten passes invert the forward
    // polynomial to better than 1e-5 degree (about 1 m).
    const double points[][2] = {{3.4, 51.3}, {7.2, 53.5}, {5.7, 50.75}, {6.9, 52.0}, {4.3, 52.9}};
    for (const auto& point : points) {
        double x = 0.0, y = 0.0;
        GeographicToGrid(&x, &y, Radians(-point[0]), Radians(point[1]));
        double longitude = 0.0, latitude = 0.0;
        GridToGeographic(&longitude, &latitude, nullptr, x, y, 0.0, 0);
        EXPECT_NEAR(point[0], -Degrees(longitude), 1e-5) << point[0] << " " << point[1];
        EXPECT_NEAR(point[1], Degrees(latitude), 1e-5) << point[0] << " " << point[1];
    }
}

TEST(DutchGrid, AmersfoortAgainstTheOfficialTransformation)
{
    // Outside reference: the official RD/ETRS89 transformation puts the
    // Amersfoort tower, ETRS89 52.15517440 N 5.38720621 E, at RD (155000 m,
    // 463000 m). The grid's short polynomial with its own small datum shift
    // is not that transformation: its error here is about 87 m in each axis,
    // so the tolerance is 150 m in X and Y.
    double x = 0.0, y = 0.0;
    GeographicToGrid(&x, &y, Radians(-5.38720621), Radians(52.15517440));
    EXPECT_NEAR(155000.0, x * 1000.0, 150.0) << "X in metres";
    EXPECT_NEAR(463000.0, y * 1000.0, 150.0) << "Y in metres";
}

TEST(DutchGrid, DatumShiftIsTakenFromTheInputValues)
{
    double longitude = 5.0, latitude = 52.0;
    ApplyGridDatumShift(&longitude, &latitude, 1);
    // Both shifts come from the values before either changes.
    EXPECT_DOUBLE_EQ(5.0 - (0.39 - 0.58 * 5.0 + 0.11 * 52.0) / 3600.0, longitude);
    EXPECT_DOUBLE_EQ(52.0 - (27.05 - 0.03 * 5.0 - 0.53 * 52.0) / 3600.0, latitude);

    // The second shift is computed at the shifted point: close, not equal
    // (within 0.1 m).
    ApplyGridDatumShift(&longitude, &latitude, 0);
    EXPECT_FALSE(longitude == 5.0 && latitude == 52.0);
    const double metres = std::hypot((longitude - 5.0) * kMetresPerDegreeLongitude,
                                     (latitude - 52.0) * kMetresPerDegreeLatitude);
    EXPECT_LT(metres, 0.1);
}
