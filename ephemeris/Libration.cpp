// The Moon's total libration (optical and physical) and the position angle of
// its axis, from ten series in the Delaunay arguments and in time.

#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/LibrationSeries.h"
#include "ephemeris/LibrationTables.h"
#include "shared/SharedConstants.h"

namespace {

template <size_t N>
double SumRows(const LibrationRow (&rows)[N], const double* a, bool cosine)
{
    double sum = 0.0;
    for (const LibrationRow& row : rows) {
        const double x = row.m_nL * a[0] + row.m_nLp * a[1] + row.m_nF * a[2] + row.m_nD * a[3];
        sum += row.m_dAmplitude * (cosine ? std::cos(x) : std::sin(x));
    }
    return sum;
}

} // namespace

void GetLibrationSums(double sums[4])
{
    const EphemerisState& s = theEphemerisState;
    double a[4];
    GetLibrationArguments(a);
    using namespace libration_tables;
    sums[0] = SumRows(kSeries1, a, false) + SumRows(kSeries2, a, true);
    sums[1] = SumRows(kSeries3, a, false) + SumRows(kSeries4, a, true);
    sums[2] = SumRows(kSeries5, a, false) + SumRows(kSeries6, a, true);
    sums[3] = SumRows(kSeries7, a, false) + SumRows(kSeries8, a, true);

    const double days = s.m_dJulianDate - 2415020.313;
    for (const LibrationFrequencyRow3& row : kSeries9) {
        const double u = g_dTwoPi * (row.m_dPhase + row.m_dRate * days);
        sums[0] += row.m_dS1 * std::sin(u);
        sums[1] += row.m_dS2 * std::cos(u);
        sums[3] += row.m_dS4 * std::cos(u);
    }
    for (const LibrationFrequencyRow& row : kSeries10)
        sums[2] += row.m_dAmplitude * std::sin(g_dTwoPi * (row.m_dPhase + row.m_dRate * days));
}

void GetLibration(double* libLongitude, double* libLatitude, double* rotationAngle)
{
    const EphemerisState& s = theEphemerisState;
    double sums[4];
    GetLibrationSums(sums);

    // Right ascension of the Moon on the mean equator of date.
    const double eps = s.m_dMeanObliquity;
    const double lambda = s.m_dMoonLongitude - s.m_dNutationLongitude;
    const double beta = s.m_dMoonLatitude;
    const double alpha =
        std::atan2(std::cos(eps) * std::sin(lambda) - std::sin(eps) * std::tan(beta), std::cos(lambda));

    const double toRadians = 648000.0 / g_dPi;
    const double s1 = sums[0] / toRadians, s2 = sums[1] / toRadians;
    const double s3 = sums[2] / toRadians, s4 = sums[3] / toRadians;
    const double z = std::sqrt(1.0 - s3 * s3 - s4 * s4);
    const double b = std::asin(s4);
    const double l = std::asin(s3 / std::cos(b)) + 0.0010383;
    // The axis from the north of the ecliptic, less the angle from there to
    // the north of the mean equator at the Moon.
    double p = std::asin((z * s2 - s3 * s1) / (std::cos(b) * std::cos(beta))) -
               std::asin(std::cos(alpha) * std::sin(eps) / std::cos(beta));
    Reduce_0_2PI(&p);
    ReduceAroundZero(&p);

    *libLongitude = l;
    *libLatitude = b;
    *rotationAngle = p;
}
