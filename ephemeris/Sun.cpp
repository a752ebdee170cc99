// The Sun's apparent place: Poisson series in the mean longitudes of the
// planets and the lunar arguments (the VSOP87D Earth series in analytic form,
// plus explicit terms), aberration from the Sun's daily motion, the FK5
// correction, nutation and the rotation to the true equator.

#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/SunSeries.h"
#include "ephemeris/SunTables.h"
#include "shared/SharedConstants.h"

namespace {

// An explicit term: s sin(phi) + c cos(phi), s and c polynomials in t
// (coefficients of t^0..t^5), in table units.
struct ExplicitTerm {
    // One multiplier for each of the twelve argument slots, in SunArgument order.
    int m_nMultipliers[kSunArgumentCount]; // Me V E Ma J S U N D F l W1
    // Coefficients of t^0 to t^5; a shorter brace list leaves the rest zero.
    double m_dSine[6];
    double m_dCosine[6];
};

// Longitude terms in 0.0001 arcsecond, added to the longitude sum of the runs.
constexpr ExplicitTerm kExplicitLongitude[] = {
    {{1, 0, -10, 11, 0, 0, 0, 0, 0, 0, 0, 0}, {47, -15}, {-62, -13}},
    {{0, 0, 1, 0, 0, 0, 0, -2, 0, 0, 0, 0}, {-10}, {40}},
    {{0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0}, {-40}, {-1}},
    {{0, 0, 0, 0, 0, 0, 1, -2, 0, 0, 0, 0}, {37}, {-2}},
    {{0, 10, -3, 0, 0, 0, 0, 0, 0, 0, -1, 0}, {-20, -16}, {11, -29}},
    {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {-12}, {10}},
    {{0, 0, 0, 0, 2, -6, 3, 0, 0, 0, 0, 0}, {-12}, {-7}},
    {{1, -5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-12}, {2}},
    {{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, -1}, {1}, {-11}},
    {{0, 0, 1, 0, 2, -6, 3, 0, 0, 0, 0, 0}, {2}, {9}},
    {{0, 0, 0, 0, 0, 1, -3, 0, 0, 0, 0, 0}, {-2}, {7}},
    {{0, 0, 2, 0, 0, 0, 0, -2, 0, 0, 0, 0}, {9}, {0}},
    {{0, 0, 1, 0, 0, 0, 1, -2, 0, 0, 0, 0}, {6}, {-1}},
    {{0, 0, 0, 0, 0, 0, 2, -2, 0, 0, 0, 0}, {6}, {0}},
    {{1, 0, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, -5}, {0, 15}},
    {{1, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 6}, {0, 3}},
    {{0, 0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0}, {0, 0, 0, 0.08}, {0, 0, 0, 0.33}},
    {{0, 0, 1, 0, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 0, 0, -0.1}, {0, 0, 0, -0.12}},
    {{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, -0.1}, {0, 0, 0, -0.08}},
    {{0, 0, 1, 0, 2, -5, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.06}, {0, 0, 0, 0.08}},
    {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -109.73, -3.01}, {0, 0, 0, 0, -115.3, 1.88}},
    {{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -5.14, 0.56}, {0, 0, 0, 0, 14.91, 0.17}},
    {{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.83, -0.04}, {0, 0, 0, 0, -0.08, -0.1}},
    {{0, 0, 8, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 6.81, 0.62}, {0, 0, 0, 0, -5.36, 0.83}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, -1, 0}, {0, 0, 0, 0, 0.72}, {0}},
    {{0, 0, 4, -8, 3, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.02}, {0, 0, 0, 0, 0.85}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, -0.27}, {0}},
    {{0, 0, 7, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.06}, {0, 0, 0, 0, 0.21}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 0, 0, 0, -0.17}, {0}},
    {{0, 0, 9, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -0.04}, {0, 0, 0, 0, -0.04}},
};

// Distance terms in 1e-10 AU, added to the distance sum of the runs.
constexpr ExplicitTerm kExplicitDistance[] = {
    {{0, 0, 1, 0, 0, 0, 0, -2, 0, 0, 0, 0}, {96}, {23}},
    {{0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0}, {-2}, {97}},
    {{0, 0, 1, 0, 2, -6, 3, 0, 0, 0, 0, 0}, {22}, {-5}},
    {{0, 0, 1, 0, 0, 0, 1, -2, 0, 0, 0, 0}, {-2}, {-16}},
    {{0, 0, 2, 0, 0, 0, 0, -2, 0, 0, 0, 0}, {0}, {-14}},
    {{0, 18, -16, 0, 0, 0, 0, 0, -1, 0, -1, 0}, {5}, {-10}},
    {{0, 18, -16, 0, 0, 0, 0, 0, 1, 0, -1, 0}, {-5}, {10}},
    {{1, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 10}, {0, -15}},
    {{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0.5}, {0, 0, 0, -0.9}},
    {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -279.6, 4.4}, {0, 0, 0, 0, 265.9, 7.4}},
    {{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 28.9, 0.3}, {0, 0, 0, 0, 10, -1.1}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, -1, 0}, {0}, {0, 0, 0, 0, 5.3}},
    {{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -0.1}, {0, 0, 0, 0, -1.5}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0}, {0, 0, 0, 0, -1.3}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0}, {0}, {0, 0, 0, 0, -0.7}},
    {{0, 0, 9, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -0.3}, {0, 0, 0, 0, 0.3}},
    {{0, 0, 7, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -0.3}, {0, 0, 0, 0, 0.2}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 3, 0, -1, 0}, {0}, {0, 0, 0, 0, -0.6}},
};

// Latitude terms in 0.0001 arcsecond, added to the latitude sum of the runs.
constexpr ExplicitTerm kExplicitLatitude[] = {
    {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-10}, {11}},
    {{0, 0, 1, 0, 0, 0, 0, -2, 0, 0, 0, 0}, {-5}, {6}},
    {{1, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-2}, {5}},
    {{0, 0, 1, 0, 0, 0, -2, 0, 0, 0, 0, 0}, {1}, {5}},
    {{0, 0, 2, -2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, -12}, {0, -2}},
    {{0, 0, 3, -3, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0.2}, {0, 0, 0.4}},
    {{0, 0, 9, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.04}, {0, 0, 0, 0, 0.08}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, 0}, {0, 0, 0, 0, 0.1}, {0}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, -0.1}, {0}},
    {{0, 0, 7, -15, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.04}, {0, 0, 0, 0, 0.04}},
    {{0, 0, 5, -8, 3, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -0.06}, {0}},
};

// The daily-motion series: amplitude (arc seconds per day), phase and rate
// (degrees, degrees per millennium), and the power of t of the amplitude.
struct MotionTerm {
    double m_dAmplitude;
    double m_dPhase;
    double m_dRate;
    int m_nPower;
};

// Each term contributes amplitude times t^power times sin(phase + rate t); m_nPower indexes a
// four-element array, so it must stay between 0 and 3.
constexpr MotionTerm kDailyMotion[] = {
    {118.568, 87.5287, 359993.7286, 0},  {2.476, 85.0561, 719987.4571, 0},   {1.376, 27.8502, 4452671.1152, 0},
    {0.119, 73.1375, 450368.8564, 0},    {0.114, 337.2264, 329644.6718, 0},  {0.086, 222.54, 659289.3436, 0},
    {0.078, 162.8136, 9224659.7915, 0},  {0.054, 82.5823, 1079981.1857, 0},  {0.052, 171.5189, 225184.4282, 0},
    {0.034, 30.3214, 4092677.3866, 0},   {0.033, 119.8106, 337181.4711, 0},  {0.023, 247.5418, 299295.6151, 0},
    {0.023, 325.1526, 315559.556, 0},    {0.021, 155.1241, 675553.2846, 0},  {7.311, 333.4515, 359993.7286, 1},
    {0.305, 330.9816, 719987.4571, 1},   {0.01, 328.518, 1079981.1857, 1},   {0.309, 241.4266, 359993.7286, 2},
    {0.022, 229.692, 719987.4571, 2},    {0.004, 297.8605, 4452671.1152, 2}, {0.01, 154.8275, 359993.7286, 3},
};

// Sums multipliers[k] times the argument in slot slots[k], so a run names only the slots it uses;
// multipliers {1, -2} with slots {kSunE, kSunN} give E - 2N. The result is not reduced, since only
// its sine and cosine are used.
double Argument(const int* multipliers, const int* slots, int count, const double* arguments)
{
    double phi = 0.0;
    for (int k = 0; k < count; ++k)
        phi += multipliers[k] * arguments[slots[k]];
    return phi;
}

template <size_t N>
double SumExplicit(const ExplicitTerm (&terms)[N], const double* arguments, const double* powers)
{
    // An identity list of slots lets the explicit terms pass all twelve multipliers straight to
    // Argument.
    static constexpr int kAll[kSunArgumentCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    double sum = 0.0;
    for (const ExplicitTerm& term : terms) {
        const double phi = Argument(term.m_nMultipliers, kAll, kSunArgumentCount, arguments);
        double s = 0.0, c = 0.0;
        // powers must hold t^0 to t^5 in order.
        for (int k = 0; k < 6; ++k) {
            s += term.m_dSine[k] * powers[k];
            c += term.m_dCosine[k] * powers[k];
        }
        sum += s * std::sin(phi) + c * std::cos(phi);
    }
    return sum;
}

double MeanLongitude(double constant, double rate, double t)
{
    // Reduced in degrees before conversion, so each argument enters the series in radians within
    // one turn.
    double degrees = constant + rate * t;
    Reduce_0_360(&degrees);
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

} // namespace

double GetSunDailyMotion(double t)
{
    const double powers[4] = {1.0, t, t * t, t * t * t};
    // 3548.33 arcseconds per day is the constant part; the phase plus rate t is in degrees and is
    // converted with g_dDegToRad without being reduced first.
    double motion = 3548.33;
    for (const MotionTerm& term : kDailyMotion)
        motion += term.m_dAmplitude * powers[term.m_nPower] *
                  std::sin((term.m_dPhase + term.m_dRate * t) * g_dDegToRad);
    return motion;
}

void GetSun(double* ra, double* dec, double* lambda, double* beta, double* theta, double* r)
{
    const EphemerisState& s = theEphemerisState;
    // True obliquity: the mean value plus the nutation in obliquity, both read from the state and
    // therefore computed beforehand.
    const double eps = s.m_dMeanObliquity + s.m_dNutationObliquity;
    double nutationLongitude = s.m_dNutationLongitude;
    ConvertRadiansToDegrees(&nutationLongitude);

    // t is in Julian millennia from J2000.0, for the stored date.
    const double t = GetJulianDateMillenium(s.m_dJulianDate);
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double powers[6] = {1.0, t, t2, t3, t4, t5};

    double a[kSunArgumentCount];
    // Constants in degrees and rates in degrees per millennium.
    a[kSunMe] = MeanLongitude(252.250905516, 1494726.746358, t);
    a[kSunV] = MeanLongitude(181.979800846, 585178.1567599, t);
    a[kSunE] = MeanLongitude(100.466456832, 359993.7285651, t);
    a[kSunMa] = MeanLongitude(355.43299958, 191402.9930389, t);
    a[kSunJ] = MeanLongitude(34.351483922, 30349.05674613, t);
    a[kSunS] = MeanLongitude(50.077471371, 12221.13794256, t);
    a[kSunU] = MeanLongitude(314.055005113, 4284.669983148, t);
    a[kSunN] = MeanLongitude(304.348665485, 2184.862002068, t);
    a[kSunD] = MeanLongitude(297.8502042, 4452671.115167, t);
    a[kSunF] = MeanLongitude(93.272099319, 4832020.175273, t);
    a[kSunL] = MeanLongitude(134.963411378, 4771988.676313, t);
    a[kSunW1] = MeanLongitude(218.316661032, 4812678.813445, t);

    // The series sums are corrections added to this base longitude l0 (degrees) and base radius r0
    // (AU).
    const double l0 = 280.466456672 + 360007.698278 * t + 0.03032028 * t2 + t3 / 49931.0 - t4 / 15299.0 -
                      t5 / 1987850.0; // degrees
    const double r0 = 1.0001398878 - 0.00000702217 * t - 0.00000012342 * t2 + 0.00000000774 * t3; // AU

    double sumL = 0.0, sumR = 0.0, sumB = 0.0;
    for (const SunRun& run : sun_tables::kRuns) {
        // Runs numbered above 27 hold latitude with two amplitudes per term; the others hold
        // longitude and distance with four.
        const bool latitude = run.m_nRun > 27;
        const int width = latitude ? 2 : 4;
        double runL = 0.0, runR = 0.0;
        for (int i = 0; i < run.m_nTerms; ++i) {
            // Multipliers are stored row by row, m_nArguments per term.
            const double phi = Argument(run.m_pMultipliers + i * run.m_nArguments, run.m_pArguments,
                                        run.m_nArguments, a);
            const double sn = std::sin(phi), cs = std::cos(phi);
            double amp[4];
            for (int k = 0; k < width; ++k)
                amp[k] = run.m_pIntegerAmplitudes ? run.m_pIntegerAmplitudes[i * width + k]
                                                  : run.m_pDoubleAmplitudes[i * width + k];
            runL += amp[0] * sn + amp[1] * cs;
            if (!latitude)
                runR += amp[2] * sn + amp[3] * cs;
        }
        // Every term of a run shares one power of t, so the run total is multiplied once.
        const double factor = powers[run.m_nPower];
        if (latitude) {
            sumB += runL * factor;
        } else {
            sumL += runL * factor;
            sumR += runR * factor;
        }
    }
    sumL += SumExplicit(kExplicitLongitude, a, powers);
    sumR += SumExplicit(kExplicitDistance, a, powers);
    sumB += SumExplicit(kExplicitLatitude, a, powers);

    // 36000000 turns 0.0001 arcsecond into degrees, and 1e10 turns 1e-10 AU into AU.
    double lon = sumL / 36000000.0 + l0; // degrees
    const double radius = sumR / 10000000000.0 + r0;
    // The geometric longitude is copied before aberration; it later receives only the FK5 shift
    // and is returned through theta.
    double geometric = lon;

    // Aberration: the light time (days per AU) times the daily motion.
    lon -= 0.005775518 * radius * GetSunDailyMotion(t) / 3600.0;
    double lat = sumB / 36000000.0;

    // From the dynamical ecliptic to FK5.
    const double centuries = 10.0 * t;
    // lonP, the longitude shifted by 1.397 degrees per century, enters only the latitude
    // correction; the longitude itself moves by -0.09033 arcsecond.
    const double lonP = lon - 1.397 * centuries - 0.00031 * centuries * centuries;
    lon += -0.09033 / 3600.0;
    lat += 0.03916 * (std::cos(lonP * g_dDegToRad) - std::sin(lonP * g_dDegToRad)) / 3600.0;

    // Nutation is added to the apparent longitude only, not to the geometric one.
    lon += nutationLongitude;
    ConvertDegreesToRadians(&lon);
    ConvertDegreesToRadians(&lat);

    geometric += -0.09033 / 3600.0;
    Reduce_0_360(&geometric);
    ConvertDegreesToRadians(&geometric);

    // Rotation to the true equator; atan2 keeps the right ascension's quadrant and asin puts the
    // declination between -pi/2 and pi/2.
    double alpha = std::atan2(std::sin(lon) * std::cos(eps) - std::tan(lat) * std::sin(eps), std::cos(lon));
    Reduce_0_2PI(&alpha);
    const double delta = std::asin(std::sin(lat) * std::cos(eps) + std::cos(lat) * std::sin(eps) * std::sin(lon));

    // The ecliptic place handed back is the one of the equatorial place.
    lon = std::atan2(std::sin(alpha) * std::cos(eps) + std::tan(delta) * std::sin(eps), std::cos(alpha));
    Reduce_0_2PI(&lon);
    lat = std::asin(std::sin(delta) * std::cos(eps) - std::cos(delta) * std::sin(eps) * std::sin(alpha));

    *ra = alpha;
    *dec = delta;
    *lambda = lon;
    *beta = lat;
    *theta = geometric;
    *r = radius;
}
