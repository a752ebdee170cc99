#pragma once

#include <cmath>
#include <limits>

// The whole part of a value (truncation toward zero, negatives included) as
// an int. Values beyond the int range give its ends and NaN gives 0, so that
// a stored value from a damaged file can never make the conversion undefined.
inline int WholePart(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Tenths of a degree of an angle, rounded away from zero to an even number:
// the limb grids' step in the librations (0.35 gives 4, -0.15 gives -2).
inline int EvenTenths(double degrees)
{
    const long long d = WholePart(10.0 * degrees);
    const long long even = d >= 0 ? (d + 1) / 2 * 2 : (d - 1) / 2 * 2;
    return WholePart(static_cast<double>(even));
}
