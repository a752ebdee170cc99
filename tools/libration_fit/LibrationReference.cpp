/*
 * Computes a geocentric total libration of the Moon for the instant already loaded into
 * theEphemerisState, reading its time factor, the Moon's apparent ecliptic place, nutation and
 * obliquity and writing nothing back. The optical part rotates the Moon's place onto a mean lunar
 * equator of fixed inclination, the physical part adds the rho, sigma and tau series, and their
 * sum gives the longitude and latitude. The same angles then build the lunar pole as a vector,
 * from which come the axis position angle on the true equator, the four arc-second sums in the
 * Moon's frame and the axis angle from the mean equator.
 */
#include "tools/libration_fit/LibrationReference.h"

#include <cmath>

#include "ephemeris/EphemerisState.h"
#include "shared/SharedConstants.h"

namespace {

constexpr double kPi = g_dPi;
constexpr double kDeg = kPi / 180.0;
constexpr double kArcsec = kDeg / 3600.0;

// Uses the nearest-multiple remainder before converting, so large polynomial values keep their
// precision in later sines: 725 degrees becomes 5, and 190 becomes -170.
double Deg(double degrees) { return std::remainder(degrees, 360.0) * kDeg; }

struct Vec {
    double x, y, z;
};
Vec operator*(double a, Vec v) { return {a * v.x, a * v.y, a * v.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Scales by the inverse length, so the argument must be non-zero.
Vec Unit(Vec a) { return (1.0 / std::sqrt(Dot(a, a))) * a; }

} // namespace

LibrationReference ComputeLibrationReference()
{
    const EphemerisState& s = theEphemerisState;
    const double T = s.m_dT, T2 = T * T, T3 = T2 * T, T4 = T3 * T;

    // Mean elements of the Moon (degrees to radians).
    const double D = Deg(297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868.0 - T4 / 113065000.0);
    const double M = Deg(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0);
    const double Mp = Deg(134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699.0 - T4 / 14712000.0);
    const double F = Deg(93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000.0 + T4 / 863310000.0);
    const double Om = Deg(125.0445479 - 1934.1362891 * T + 0.0020754 * T2 + T3 / 467441.0 - T4 / 60616000.0);
    // E multiplies only the sin(M) term of tau; it is 1 at T = 0 and falls slowly with T.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;
    const double K1 = Deg(119.75 + 131.849 * T);
    const double K2 = Deg(72.56 + 20.186 * T);
    const double I = 1.54242 * kDeg;

    const double lambda = s.m_dMoonLongitude; // apparent, true equinox
    const double beta = s.m_dMoonLatitude;
    const double dpsi = s.m_dNutationLongitude;
    // The true obliquity is used because lambda is referred to the true equinox.
    const double eps = s.m_dMeanObliquity + s.m_dNutationObliquity;

    // Optical libration.
    const double W = lambda - dpsi - Om;
    const double A = std::atan2(std::sin(W) * std::cos(beta) * std::cos(I) - std::sin(beta) * std::sin(I),
                                std::cos(W) * std::cos(beta));
    // Wrapped to [-pi, pi]: for example, A - F = 6.2 rad gives about -0.083 rad.
    const double lOptical = std::remainder(A - F, 2.0 * kPi);
    // The same rotation's third component gives the latitude of the sub-Earth point on the lunar
    // equator.
    const double bOptical = std::asin(-std::sin(W) * std::cos(beta) * std::sin(I) - std::sin(beta) * std::cos(I));

    // Physical libration (degrees).
    const double rho = -0.02752 * std::cos(Mp) - 0.02245 * std::sin(F) + 0.00684 * std::cos(Mp - 2 * F) -
                       0.00293 * std::cos(2 * F) - 0.00085 * std::cos(2 * F - 2 * D) -
                       0.00054 * std::cos(Mp - 2 * D) - 0.00020 * std::sin(Mp + F) - 0.00020 * std::cos(Mp + 2 * F) -
                       0.00020 * std::cos(Mp - F) + 0.00014 * std::cos(Mp + 2 * F - 2 * D);
    const double sigma = -0.02816 * std::sin(Mp) + 0.02244 * std::cos(F) - 0.00682 * std::sin(Mp - 2 * F) -
                         0.00279 * std::sin(2 * F) - 0.00083 * std::sin(2 * F - 2 * D) +
                         0.00069 * std::sin(Mp - 2 * D) + 0.00040 * std::cos(Mp + F) - 0.00025 * std::sin(2 * Mp) -
                         0.00023 * std::sin(Mp + 2 * F) + 0.00020 * std::cos(Mp - F) + 0.00019 * std::sin(Mp - F) +
                         0.00013 * std::sin(Mp + 2 * F - 2 * D) - 0.00010 * std::cos(Mp - 3 * F);
    const double tau = 0.02520 * E * std::sin(M) + 0.00473 * std::sin(2 * Mp - 2 * F) - 0.00467 * std::sin(Mp) +
                       0.00396 * std::sin(K1) + 0.00276 * std::sin(2 * Mp - 2 * D) + 0.00196 * std::sin(Om) -
                       0.00183 * std::cos(Mp - F) + 0.00115 * std::sin(Mp - 2 * D) - 0.00096 * std::sin(Mp - D) +
                       0.00046 * std::sin(2 * F - 2 * D) - 0.00039 * std::sin(Mp - F) -
                       0.00032 * std::sin(Mp - M - D) + 0.00027 * std::sin(2 * Mp - M - 2 * D) +
                       0.00023 * std::sin(K2) - 0.00014 * std::sin(2 * D) + 0.00014 * std::cos(2 * Mp - 2 * F) -
                       0.00012 * std::sin(Mp - 2 * F) - 0.00012 * std::sin(2 * Mp) +
                       0.00011 * std::sin(2 * Mp - 2 * M - 2 * D);
    // The series are in degrees and converted only here; tau enters negated, and the rho and sigma
    // pair is rotated by A and scaled by tan of the optical latitude.
    const double lPhysical = (-tau + (rho * std::cos(A) + sigma * std::sin(A)) * std::tan(bOptical)) * kDeg;
    const double bPhysical = (sigma * std::cos(A) - rho * std::sin(A)) * kDeg;

    // Value-initialised, so every field starts at zero before the assignments below.
    LibrationReference r{};
    r.m_dLongitude = lOptical + lPhysical;
    r.m_dLatitude = bOptical + bPhysical;

    // The Moon's axis on the ecliptic of the true equinox of date.
    const double V = Om + dpsi + sigma * kDeg / std::sin(I);
    const double inclination = I + rho * kDeg;
    // Unit pole at ecliptic longitude V + 90 degrees and latitude 90 degrees less the inclination.
    const Vec pole{-std::sin(inclination) * std::sin(V), std::sin(inclination) * std::cos(V), std::cos(inclination)};

    // Position angle from the north of the true equator.
    const double X = pole.x;
    // Rotates the pole about x by the true obliquity; X and Y are its equatorial x and y, so
    // sqrt(X*X + Y*Y) is the cosine of its declination.
    const double Y = pole.y * std::cos(eps) - pole.z * std::sin(eps);
    // omega is the pole's right ascension less 90 degrees.
    const double omega = std::atan2(-X, Y);
    const double alpha =
        std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    // The asin keeps the angle in [-pi/2, pi/2]; dividing by cos of the total latitude needs that
    // latitude away from the poles.
    r.m_dAxisTrueEquator = std::asin(std::sqrt(X * X + Y * Y) * std::cos(alpha - omega) / std::cos(r.m_dLatitude));

    // The Moon's frame: the Earth seen from the Moon at latitude b and at
    // longitude l less the frame offset.
    const Vec moon{std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
    const Vec earth = -1.0 * moon;
    // The Earth direction projected onto the lunar equator plane; it is defined unless the Earth
    // lies along the pole.
    const Vec across = Unit(earth - Dot(earth, pole) * pole);
    const double lFrame = r.m_dLongitude - g_dLibrationLongitudeOffset;
    // Rotates across by -lFrame about the pole, which leaves the Earth at longitude lFrame from
    // xAxis toward yAxis.
    const Vec xAxis = std::cos(lFrame) * across - std::sin(lFrame) * Cross(pole, across);
    // Completes a right-handed frame whose third axis is the pole.
    const Vec yAxis = Cross(pole, xAxis);
    const Vec eclipticPole{0.0, 0.0, 1.0};
    const double b = r.m_dLatitude;
    // Dividing by one arc second in radians turns a component of 1e-5 into about 2.06 arc seconds.
    r.m_dSums[0] = Dot(eclipticPole, xAxis) / kArcsec;
    r.m_dSums[1] = Dot(eclipticPole, yAxis) / kArcsec;
    // Taken from lFrame and b directly, matching the relation l = asin(S3 / cos b) + offset.
    r.m_dSums[2] = std::cos(b) * std::sin(lFrame) / kArcsec;
    r.m_dSums[3] = std::sin(b) / kArcsec;

    // The axis angle in the library's convention: from the ecliptic north,
    // less the angle to the north of the mean equator at the Moon.
    const double e0 = s.m_dMeanObliquity;
    // The mean-equinox longitude is paired with the mean obliquity e0 for a right ascension on the
    // mean equator.
    const double lm = lambda - dpsi;
    const double alphaMean = std::atan2(std::cos(e0) * std::sin(lm) - std::sin(e0) * std::tan(beta), std::cos(lm));
    // The Earth's x component in the Moon's frame, the partner of S3.
    const double z = std::cos(b) * std::cos(lFrame);
    const double s1 = r.m_dSums[0] * kArcsec, s2 = r.m_dSums[1] * kArcsec, s3 = r.m_dSums[2] * kArcsec;
    // The first asin takes the axis angle from the ecliptic north out of the frame components; the
    // second is the angle between ecliptic north and mean-equator north at the Moon. An asin
    // argument outside [-1, 1] gives NaN.
    r.m_dAxisMeanEquator = std::asin((z * s2 - s3 * s1) / (std::cos(b) * std::cos(beta))) -
                           std::asin(std::cos(alphaMean) * std::sin(e0) / std::cos(beta));
    return r;
}
