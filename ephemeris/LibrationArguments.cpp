// The arguments of the libration series.

#include "common/Common.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/LibrationSeries.h"

namespace {

// Reduces the linear part before adding the higher powers, then reduces again, so the result lies
// in 0..2 pi radians even when the higher terms cross 0 or 360 degrees.
double FullArgument(double constant, double rate, double t, double higher)
{
    double degrees = constant + rate * t;
    Reduce_0_360(&degrees);
    degrees += higher;
    Reduce_0_360(&degrees);
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

} // namespace

void GetLibrationArguments(double arguments[4])
{
    const EphemerisState& s = theEphemerisState;
    const double t = s.m_dT, t2 = s.m_dT2, t3 = s.m_dT3, t4 = s.m_dT4;
    // Slots 0..3 are l*, l'*, F*, D*, the order in which SumRows multiplies them by m_nL, m_nLp,
    // m_nF and m_nD.
    arguments[0] = FullArgument(134.9634114, 477198.8676313, t, 0.008997 * t2 + t3 / 69699.0 - t4 / 14712000.0);
    arguments[1] = FullArgument(357.5291092, 35999.0502909, t, -0.0001536 * t2 + t3 / 24490000.0);
    arguments[2] = FullArgument(93.2720993, 483202.0175273, t, -0.0034029 * t2 - t3 / 3526000.0 + t4 / 863310000.0);
    arguments[3] = FullArgument(297.8502042, 445267.1115168, t, -0.00163 * t2 + t3 / 545868.0 - t4 / 113065000.0);
}
