// The Moon's apparent place: ELP 2000-82 abridged to 4,967 terms with the mean
// arguments of ELP 2000-85, 18 explicit small terms, the FK5 correction,
// nutation and the rotation to the true equator.

#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/MoonSeries.h"
#include "ephemeris/MoonTables.h"
#include "shared/SharedConstants.h"

namespace {

// Sum of amplitude x sin (or cos) of the argument over one run, in table units.
double SumRun(const MoonRun& run, const double* arguments, bool cosine, double tOver10, double t2Over10)
{
    // Each term consumes m_nArguments multipliers and one to three amplitudes according to the
    // form, so both pointers advance in step with i; a run's tables must hold m_nTerms such
    // groups.
    double sum = 0.0;
    const int* multipliers = run.m_pMultipliers;
    const int* amplitudes = run.m_pAmplitudes;
    for (int i = 0; i < run.m_nTerms; ++i) {
        // Only runs with a phase table start from a phase; the others start from zero.
        double x = run.m_pPhases ? run.m_pPhases[i] : 0.0;
        for (int k = 0; k < run.m_nArguments; ++k)
            x += multipliers[k] * arguments[run.m_pArguments[k]];
        multipliers += run.m_nArguments;
        double amplitude;
        switch (run.m_nForm) {
        case kMoonFormAB:
            // For A = 100, B = 20 and T = 0.5, T/10 is 0.05 and the amplitude is 101.
            amplitude = amplitudes[0] + amplitudes[1] * tOver10;
            amplitudes += 2;
            break;
        case kMoonFormABC:
            amplitude = amplitudes[0] + amplitudes[1] * tOver10 + amplitudes[2] * t2Over10;
            amplitudes += 3;
            break;
        case kMoonFormB:
            amplitude = amplitudes[0] * tOver10;
            amplitudes += 1;
            break;
        // kMoonFormA and any unlisted form read one amplitude unchanged.
        default:
            amplitude = amplitudes[0];
            amplitudes += 1;
            break;
        }
        // Amplitudes stay in table units, 0.0001 arc second or 0.0001 km; the caller scales them.
        sum += amplitude * (cosine ? std::cos(x) : std::sin(x));
    }
    return sum;
}

template <size_t N>
double SumRuns(const MoonRun (&runs)[N], const double* arguments, bool cosine, double tOver10, double t2Over10)
{
    double sum = 0.0;
    for (const MoonRun& run : runs)
        sum += SumRun(run, arguments, cosine, tOver10, t2Over10);
    return sum;
}

// Gives the linear part of a mean argument, reduced to 0..360 degrees.
double Linear(double constant, double rate, double t)
{
    double degrees = constant + rate * t;
    Reduce_0_360(&degrees);
    return degrees;
}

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

} // namespace

void GetMoonEclipticOfDate(double* longitude, double* latitude, double* distance, double* parallax)
{
    const EphemerisState& s = theEphemerisState;
    const double t = s.m_dT, t2 = s.m_dT2, t3 = s.m_dT3, t4 = s.m_dT4;

    // Mean distance in km; the distance series adds to it.
    const double r0 = 385000.5584 + 0.00206 * t; // km

    // Mean arguments (degrees), reduced; the full ones keep their higher powers.
    const double w1 = Linear(218.3164591, 481267.88134236, t);
    const double d = Linear(297.8502042, 445267.1115168, t);
    const double f = Linear(93.2720993, 483202.0175273, t);
    const double lp = Linear(357.5291092, 35999.0502909, t);
    const double l = Linear(134.9634114, 477198.8676313, t);
    // The starred arguments add the higher powers to the reduced linear parts without a second
    // reduction, which only the sines and cosines see; w1Star also becomes the longitude, which is
    // left unreduced.
    const double w1Star = w1 - 0.0013268 * t2 + t3 / 538841.0 - t4 / 65194000.0;
    const double dStar = d - 0.00163 * t2 + t3 / 545868.0 - t4 / 113065000.0;
    const double fStar = f - 0.0034029 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
    const double lpStar = lp - 0.0001536 * t2 + t3 / 24490000.0;
    const double lStar = l + 0.008997 * t2 + t3 / 69699.0 - t4 / 14712000.0;

    // Each slot is in radians, placed by its MoonArgument value so that the runs' slot indices
    // find it.
    double a[kMoonArgumentCount];
    a[kMoonDStar] = Radians(dStar);
    a[kMoonLpStar] = Radians(lpStar);
    a[kMoonLStar] = Radians(lStar);
    a[kMoonFStar] = Radians(fStar);
    a[kMoonW1] = Radians(w1);
    a[kMoonD] = Radians(d);
    a[kMoonLp] = Radians(lp);
    a[kMoonL] = Radians(l);
    a[kMoonF] = Radians(f);
    a[kMoonMe] = Radians(Linear(252.2509, 149472.67464, t));
    a[kMoonV] = Radians(Linear(181.9798, 58517.81568, t));
    a[kMoonE] = Radians(Linear(100.4665, 35999.37285, t));
    a[kMoonMa] = Radians(Linear(355.4333, 19140.29933, t));
    a[kMoonJ] = Radians(Linear(34.3515, 3034.90567, t));
    a[kMoonS] = Radians(Linear(50.0775, 1222.11379, t));
    a[kMoonU] = Radians(Linear(314.055, 428.467, t));
    a[kMoonN] = Radians(Linear(304.3487, 218.4862, t));

    const double tOver10 = s.m_dTOver10, t2Over10 = s.m_dT2Over10;
    double sumL = SumRuns(moon_tables::kRunsL, a, false, tOver10, t2Over10);
    double sumB = SumRuns(moon_tables::kRunsB, a, false, tOver10, t2Over10);
    const double sumR = SumRuns(moon_tables::kRunsR, a, true, tOver10, t2Over10);

    // Dividing by 10000 turns the sums into arc seconds and km.
    const double r = sumR / 10000.0 + r0;
    // Parallax is asin(6378.14 km / r); at r = 385000.56 km that is 0.0165673 radians, about
    // 3417.3 arc seconds.
    double p = Degrees(std::asin(6378.14 / r)) * 3600.0; // arc seconds
    sumL /= 10000.0;
    sumB /= 10000.0;

    // Explicit small terms (arc seconds).
    const double ds = a[kMoonDStar], lps = a[kMoonLpStar], ls = a[kMoonLStar], fs = a[kMoonFStar];
    // The small terms use the starred arguments and are added in arc seconds after the scaling
    // above.
    sumL += -0.038 * std::cos(ls) - 0.006 * std::cos(ls - 2.0 * ds) - 0.009 * std::cos(2.0 * ds) -
            0.002 * std::cos(2.0 * ls) + 0.003 * std::cos(2.0 * fs) - 0.001 * std::cos(2.0 * ds + ls) -
            0.001 * std::cos(lps - 2.0 * ds) + 0.001 * std::cos(2.0 * ls - 2.0 * ds);
    sumB += -0.063 * std::cos(fs) - 0.005 * std::cos(ls + fs) + 0.002 * std::cos(ls - fs) -
            0.001 * std::cos(fs - ls + 2.0 * ds) - 0.002 * std::cos(fs - 2.0 * ds) - 0.001 * std::cos(2.0 * ds + fs) -
            0.001 * std::cos(2.0 * ls + fs);
    p += 0.0006 * std::sin(ls) - 0.0001 * std::sin(ls - 2.0 * ds) + 0.0002 * std::sin(2.0 * ds);

    *longitude = sumL / 3600.0 + w1Star;
    *latitude = sumB / 3600.0;
    *distance = r;
    *parallax = Radians(p / 3600.0);
}

void GetMoon(double* ra, double* dec, double* lambda, double* beta, double* parallax)
{
    EphemerisState& s = theEphemerisState;
    const double t = s.m_dT, t2 = s.m_dT2;
    // The theory works in degrees, so the stored radians are converted; GetObliquityEcliptic and
    // GetNutation must have run for this instant.
    const double meanObliquity = Degrees(s.m_dMeanObliquity);
    const double nutationLongitude = Degrees(s.m_dNutationLongitude);
    const double nutationObliquity = Degrees(s.m_dNutationObliquity);

    double lon, lat, r, p;
    GetMoonEclipticOfDate(&lon, &lat, &r, &p);

    // From the dynamical ecliptic to FK5.
    const double lonP = lon - 1.397 * t - 0.00031 * t2;
    // The FK5 shifts are in arc seconds, hence the division by 3600 into degrees; the shifted
    // longitude lonP only feeds the sines and cosines.
    const double c = std::cos(lonP * g_dDegToRad), sn = std::sin(lonP * g_dDegToRad);
    lon += (-0.09033 + 0.03916 * (c + sn) * std::tan(lat * g_dDegToRad)) / 3600.0;
    lat += 0.03916 * (c - sn) / 3600.0;

    // Apparent place: nutation in longitude, true obliquity.
    lon += nutationLongitude;
    // True obliquity is the mean obliquity plus the nutation in obliquity.
    const double eps = Radians(meanObliquity + nutationObliquity);
    lon = Radians(lon);
    lat = Radians(lat);

    // atan2 keeps the quadrant of the right ascension, and the reduction then moves it into 0..2
    // pi.
    double alpha = std::atan2(std::sin(lon) * std::cos(eps) - std::tan(lat) * std::sin(eps), std::cos(lon));
    Reduce_0_2PI(&alpha);
    const double delta = std::asin(std::sin(lat) * std::cos(eps) + std::cos(lat) * std::sin(eps) * std::sin(lon));

    // The ecliptic place handed back is the one of the equatorial place.
    lon = std::atan2(std::sin(alpha) * std::cos(eps) + std::tan(delta) * std::sin(eps), std::cos(alpha));
    // The latitude is recomputed from the same equatorial place and obliquity; the longitude above
    // comes from atan2, so it lies in -pi..pi.
    lat = std::asin(std::sin(delta) * std::cos(eps) - std::cos(delta) * std::sin(eps) * std::sin(alpha));

    *ra = alpha;
    *dec = delta;
    *lambda = lon;
    *beta = lat;
    *parallax = p;
    // Stored for GetLibration, which removes the nutation in longitude again to reach the mean
    // equator.
    s.m_dMoonLongitude = lon;
    s.m_dMoonLatitude = lat;
}
