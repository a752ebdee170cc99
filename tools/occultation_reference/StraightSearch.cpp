/*
 * Finds lunar occultations of catalogue stars for one station by direct sampling and root search.
 * ERFA gives the star places and Earth orientation, and a CMoonSource gives the geocentric Moon
 * and sidereal time. Prepare fills a table of Moon positions and unwrapped sidereal times at a
 * fixed step, and MoonTopocentric interpolates it; Gap, FindContact, Contact, GrazeLimit and Scan
 * all read that table, so Prepare must first cover their times. Scan picks stars near the Moon at
 * each sample, groups samples into passages, finds the least gap by golden section and each
 * contact by bisection, and Run and RunStars trim the events to the requested period.
 * CErfaDailyFrame caches ERFA quantities per whole day and interpolates them linearly.
 */
#include "tools/occultation_reference/StraightSearch.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "catalogue/Astrolex.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusKm = 6378.140;
constexpr double kMoonRadiusKm = 0.2725076 * kEarthRadiusKm;   // the mean limb
constexpr double kFlattening = 1.0 / 298.257;                  // the engine's 0.99664719
constexpr double kArcsecond = kPi / 648000.0;
constexpr double kMillisecond = 1.0e-3 / 86400.0;  // days

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Takes the angle from atan2 of |a x b| and a.b, which stays accurate for tiny and near-180-degree
// separations; the vectors need not be unit length.
double Angle(const double a[3], const double b[3])
{
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b));
}

void UnitFromAngles(double ra, double dec, double unit[3])
{
    unit[0] = std::cos(dec) * std::cos(ra);
    unit[1] = std::cos(dec) * std::sin(ra);
    unit[2] = std::sin(dec);
}

// The engine's refraction and refraction height correction (metres) for a
// geometric altitude (radians); the refracted altitude through *refracted.
double HeightCorrection(double altitude, double* refracted)
{
    double refraction = 0.0;
    // Refraction applies only above -1 degree (0.0174533 rad) of geometric altitude; below that
    // the refracted altitude equals the geometric one.
    if (altitude > -0.0174533)
        refraction = 0.0002967 / std::tan(altitude + 0.0031376 / (altitude + 0.0891863));
    const double h = altitude + refraction;
    *refracted = h;
    // Two regimes split at 5 degrees (0.0872665 rad) of refracted altitude; above it a polynomial
    // in cot squared gives the correction in metres.
    if (h >= 0.0872665) {
        const double cot2 = 1.0 / (std::tan(h) * std::tan(h));
        return 2.2 * cot2 + 2.3 - 0.0045 * cot2 * cot2;
    }
    const double z = 1.570796326795 - h;
    // Below 5 degrees, a relative correction is scaled by 6378140 m to give metres.
    return (1.0002913 * std::sin(z - refraction) / std::sin(z) - 1.0) * 6378140.0;
}

}  // namespace

// Nodes sit at integral Julian dates (date2 = day - 2400000.5) in a vector indexed from
// m_nFirstDay, and m_ready marks the nodes already computed. The vector grows with 32 days of
// slack on either side, so a returned reference is valid only until the next call that grows it.
const CErfaDailyFrame::Node& CErfaDailyFrame::NodeAt(long day)
{
    if (m_nodes.empty()) {
        // The first use starts two days before the requested day.
        m_nFirstDay = day - 2;
        m_nodes.resize(8);
        m_ready.assign(8, 0);
    }
    if (day < m_nFirstDay) {
        // Growing to the front shifts every index, so m_nFirstDay moves back by the same count.
        const long more = m_nFirstDay - day + 32;
        m_nodes.insert(m_nodes.begin(), more, Node());
        m_ready.insert(m_ready.begin(), more, 0);
        m_nFirstDay -= more;
    }
    if (day - m_nFirstDay >= static_cast<long>(m_nodes.size())) {
        m_nodes.resize(day - m_nFirstDay + 32);
        m_ready.resize(m_nodes.size(), 0);
    }
    const long i = day - m_nFirstDay;
    if (!m_ready[i]) {
        Node& node = m_nodes[i];
        const double date2 = static_cast<double>(day) - 2400000.5;
        double pvh[2][3], rnpb[3][3];
        // eraEpv00 gives the heliocentric and barycentric Earth; only the heliocentric position is
        // kept.
        eraEpv00(2400000.5, date2, pvh, node.ebpv);
        for (int c = 0; c < 3; ++c)
            node.ehp[c] = pvh[0][c];
        // From the IAU 2006/2000A bias-precession-nutation matrix come the CIP X and Y, the CIO
        // locator s and the equation of the origins eo.
        eraPnm06a(2400000.5, date2, rnpb);
        eraBpn2xy(rnpb, &node.x, &node.y);
        node.s = eraS06(2400000.5, date2, node.x, node.y);
        node.eo = eraEors(rnpb, node.s);
        m_ready[i] = 1;
    }
    return m_nodes[i];
}

void CErfaDailyFrame::Interpolated(double jdTT, Node* node)
{
    const double day = std::floor(jdTT);
    const double f = jdTT - day;
    // a is copied because the second NodeAt can resize m_nodes and leave a reference dangling; b
    // is used before any further call.
    const Node a = NodeAt(static_cast<long>(day));
    const Node& b = NodeAt(static_cast<long>(day) + 1);
    // f lies in [0, 1), the fraction of the day past the node.
    auto mix = [f](double p, double q) { return p + (q - p) * f; };
    node->x = mix(a.x, b.x);
    node->y = mix(a.y, b.y);
    node->s = mix(a.s, b.s);
    node->eo = mix(a.eo, b.eo);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            node->ebpv[r][c] = mix(a.ebpv[r][c], b.ebpv[r][c]);
    for (int c = 0; c < 3; ++c)
        node->ehp[c] = mix(a.ehp[c], b.ehp[c]);
}

void CErfaDailyFrame::StarPlace(double ra, double dec, double pmRA, double pmDec, double jdTT, double* apparentRA,
                                double* apparentDec)
{
    Node node;
    Interpolated(jdTT, &node);
    eraASTROM astrom;
    // eraApci prepares geocentric ICRS to CIRS parameters from the interpolated Earth and CIP.
    eraApci(2400000.5, jdTT - 2400000.5, node.ebpv, node.ehp, node.x, node.y, node.s, &astrom);
    double ri = 0.0, di = 0.0;
    // Parallax and radial velocity are zero; proper motion is in radians per Julian year, as
    // eraAtciq takes it.
    eraAtciq(ra, dec, pmRA, pmDec, 0.0, 0.0, &astrom, &ri, &di);
    *apparentRA = eraAnp(ri - node.eo);
    *apparentDec = di;
}

double CErfaDailyFrame::SiderealTime(double jdUT, double jdTT)
{
    Node node;
    Interpolated(jdTT, &node);
    // The Earth rotation angle less the equation of the origins gives the apparent sidereal time.
    return eraAnp(eraEra00(2400000.5, jdUT - 2400000.5) - node.eo);
}

// The step is stored in days: 10 minutes is about 0.00694 days.
CStraightSearch::CStraightSearch(CMoonSource& source, const ReferenceStation& station, double deltaTSeconds,
                                 double stepMinutes, bool bHeightCorrection)
    : m_source(source), m_station(station), m_dDeltaT(deltaTSeconds), m_dStep(stepMinutes / 1440.0),
      m_bHeightCorrection(bHeightCorrection)
{
}

void CStraightSearch::Prepare(double jdStartUT, double jdEndUT)
{
    // Samples from three hours before to three hours after the period, for
    // the interpolation and the contacts of passages at its ends.
    m_dFirst = jdStartUT - 0.125;
    // A one-day period at 10 minutes spans 1.25 days, or 180 steps, so about 181 samples result;
    // the ceil can add one more from rounding.
    const int count = static_cast<int>(std::ceil((jdEndUT + 0.125 - m_dFirst) / m_dStep)) + 1;
    m_moon.assign(3 * count, 0.0);
    m_sidereal.assign(count, 0.0);
    for (int i = 0; i < count; ++i) {
        const double ut = m_dFirst + i * m_dStep;
        // The Moon is requested at TT = UT + deltaT.
        m_source.MoonAt(ut + m_dDeltaT / 86400.0, &m_moon[3 * i]);
        double theta = m_source.SiderealTime(ut);
        if (i > 0)
            theta += 2 * kPi * std::round((m_sidereal[i - 1] - theta) / (2 * kPi));
        m_sidereal[i] = theta;
    }
    // The counters accumulate across every Prepare call.
    m_counters.m_nSamples += count;
}

void CStraightSearch::MoonTopocentric(double jdUT, double height, double unit[3], double* semiDiameter,
                                      double* geocentricKm)
{
    // Six-point Lagrange interpolation of the geocentric Moon, linear of the
    // sidereal time.
    const int count = static_cast<int>(m_sidereal.size());
    // x is the fractional sample index; the six-point stencil starts two below its floor and is
    // clamped inside the table, so x = 10.4 uses samples 8 to 13.
    const double x = (jdUT - m_dFirst) / m_dStep;
    int j = static_cast<int>(std::floor(x)) - 2;
    j = std::max(0, std::min(count - 6, j));
    double moon[3] = {0.0, 0.0, 0.0};
    // Each weight is the Lagrange basis product over the other five nodes.
    for (int a = 0; a < 6; ++a) {
        double weight = 1.0;
        for (int b = 0; b < 6; ++b)
            if (b != a)
                weight *= (x - (j + b)) / static_cast<double>(a - b);
        for (int c = 0; c < 3; ++c)
            moon[c] += weight * m_moon[3 * (j + a) + c];
    }
    // i is clamped so that i + 1 exists; outside the table, theta is extrapolated from the end
    // pair.
    const int i = std::max(0, std::min(count - 2, static_cast<int>(std::floor(x))));
    const double theta = m_sidereal[i] + (m_sidereal[i + 1] - m_sidereal[i]) * (x - i);

    double itrs[3];
    // Geodetic to geocentric in metres, with the engine's radius and flattening and longitude
    // positive east; theta then rotates it into the equator of date, and dividing by 1000 gives
    // km.
    eraGd2gce(kEarthRadiusKm * 1000.0, kFlattening, m_station.m_dLongitude, m_station.m_dLatitude, height, itrs);
    const double observer[3] = {(itrs[0] * std::cos(theta) - itrs[1] * std::sin(theta)) / 1000.0,
                                (itrs[0] * std::sin(theta) + itrs[1] * std::cos(theta)) / 1000.0, itrs[2] / 1000.0};
    double topo[3] = {moon[0] - observer[0], moon[1] - observer[1], moon[2] - observer[2]};
    // The semi-diameter is asin of the Moon's radius over the topocentric distance.
    const double distance = std::sqrt(Dot(topo, topo));
    for (int c = 0; c < 3; ++c)
        unit[c] = topo[c] / distance;
    *semiDiameter = std::asin(kMoonRadiusKm / distance);
    // The geocentric distance is computed only when asked for.
    if (geocentricKm)
        *geocentricKm = std::sqrt(Dot(moon, moon));
}

// Angular distance from the limb, in radians: positive while the star is clear of the Moon and
// negative behind it.
double CStraightSearch::Gap(double jdUT, double height, const double star[3])
{
    double moon[3], semiDiameter = 0.0;
    MoonTopocentric(jdUT, height, moon, &semiDiameter);
    return Angle(star, moon) - semiDiameter;
}

// a and b must straddle a sign change; if both lie on the same side, the search closes on b.
double CStraightSearch::FindContact(double a, double b, double height, const double star[3])
{
    // Bisection on the sign of the gap, to well under a millisecond.
    const bool aOutside = Gap(a, height, star) > 0.0;
    // A 10-minute bracket (600 s) needs about 23 halvings to reach 0.1 ms.
    while (b - a > 0.1 * kMillisecond) {
        const double m = 0.5 * (a + b);
        if ((Gap(m, height, star) > 0.0) == aOutside)
            a = m;
        else
            b = m;
    }
    return 0.5 * (a + b);
}

void CStraightSearch::StarPlace(int slot, double jdUT, double unit[3], double* ra, double* dec) const
{
    m_frame.StarPlace(GetStarRightAscension(slot), GetStarDeclination(slot), GetStarRightAscensionProperMotion(slot),
                      GetStarDeclinationProperMotion(slot), jdUT + m_dDeltaT / 86400.0, ra, dec);
    UnitFromAngles(*ra, *dec, unit);
}

bool CStraightSearch::Contact(int slot, const double star[3], double starRA, double starDec, double a, double b,
                              char phenomenon, double depth, ReferenceEvent* event)
{
    double t = FindContact(a, b, m_station.m_dHeight, star);
    // The star's altitude (the engine's refraction) and the height correction.
    const double theta = [&] {
        const double x = (t - m_dFirst) / m_dStep;
        const int i = std::max(0, std::min(static_cast<int>(m_sidereal.size()) - 2, static_cast<int>(std::floor(x))));
        return m_sidereal[i] + (m_sidereal[i + 1] - m_sidereal[i]) * (x - i);
    }();
    // Local hour angle, with the station's longitude positive east.
    const double hourAngle = theta + m_station.m_dLongitude - starRA;
    const double sine = std::sin(m_station.m_dLatitude) * std::sin(starDec) +
                        std::cos(m_station.m_dLatitude) * std::cos(starDec) * std::cos(hourAngle);
    double altitude = 0.0;
    // The sine is clamped to [-1, 1] against rounding before the asin.
    const double raise = HeightCorrection(std::asin(std::max(-1.0, std::min(1.0, sine))), &altitude);
    // A contact at or below the refracted horizon gives no event, and event is left untouched.
    if (altitude <= 0.0)
        return false;
    // The contact is searched again at the station height raised by the correction, and only if
    // the sign changes within two minutes of the first time; otherwise t stays.
    if (m_bHeightCorrection) {
        const double height = m_station.m_dHeight + raise;
        const double window = 2.0 / 1440.0;
        const bool before = Gap(t - window, height, star) > 0.0, after = Gap(t + window, height, star) > 0.0;
        if (before != after)
            t = FindContact(t - window, t + window, height, star);
    }
    double moon[3], semiDiameter = 0.0;
    MoonTopocentric(t, m_station.m_dHeight, moon, &semiDiameter);
    // Moon right ascension and declination from the topocentric unit vector, in the same frame as
    // the star's apparent place.
    const double moonRA = std::atan2(moon[1], moon[0]), moonDec = std::asin(moon[2]);
    // Measured in the star's tangent plane (the fundamental plane of the
    // prediction), as the direction opposite to the Moon's centre seen from
    // the star; at the Moon's centre north differs by up to 0.15 degrees.
    double pa = std::atan2(-std::cos(moonDec) * std::sin(moonRA - starRA),
                           -(std::sin(moonDec) * std::cos(starDec) -
                             std::cos(moonDec) * std::sin(starDec) * std::cos(moonRA - starRA)));
    // The position angle is wrapped to [0, 2pi).
    if (pa < 0.0)
        pa += 2 * kPi;
    event->m_nSlot = slot;
    event->m_nXZNumber = GetXZNumber(slot);
    event->m_cPhenomenon = phenomenon;
    event->m_dJulianDate = t;
    event->m_dPositionAngle = pa * 180.0 / kPi;
    event->m_dAltitude = altitude * 180.0 / kPi;
    event->m_dDepth = depth;
    event->m_dMagnitude = GetStarMagnitude(slot);
    return true;
}

// Finds, at a fixed longitude, the latitude where the least star-to-Moon distance equals the limb
// raised by dLimbArcsec, by secant iteration on latitude. Each trial latitude minimises the
// separation over one hour either side of the guess. Prepare here replaces the sample table with a
// window around the guess, and m_station is overwritten during the search and restored at the end.
bool CStraightSearch::GrazeLimit(int slot, double longitude, double latitudeGuess, double jdGuessUT,
                                 double dLimbArcsec, double* latitude, double* jdUT)
{
    const ReferenceStation station = m_station;
    // Plus or minus 0.1 day covers the one-hour search together with the six-point stencil.
    Prepare(jdGuessUT - 0.1, jdGuessUT + 0.1);
    double star[3], ra = 0.0, dec = 0.0;
    StarPlace(slot, jdGuessUT, star, &ra, &dec);
    double when = jdGuessUT;
    // Least distance minus the limb at a latitude: golden section in time.
    auto miss = [&](double phi) {
        m_station.m_dLongitude = longitude;
        m_station.m_dLatitude = phi;
        double moon[3], semiDiameter = 0.0;
        auto separation = [&](double t) {
            // The observer is placed on the ellipsoid (height 0).
            MoonTopocentric(t, 0.0, moon, &semiDiameter);
            return Angle(star, moon);
        };
        // Each step shrinks the bracket to about 0.618 of its size and reuses one interior point.
        const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
        double a = jdGuessUT - 1.0 / 24.0, b = jdGuessUT + 1.0 / 24.0;
        double c = b - ratio * (b - a), d = a + ratio * (b - a);
        double fc = separation(c), fd = separation(d);
        // 1e-7 day is about 8.6 ms.
        while (b - a > 1.0e-7) {
            if (fc < fd) {
                b = d, d = c, fd = fc;
                c = b - ratio * (b - a), fc = separation(c);
            } else {
                a = c, c = d, fc = fd;
                d = a + ratio * (b - a), fd = separation(d);
            }
        }
        when = 0.5 * (a + b);
        const double least = separation(when);
        double geocentricKm = 0.0;
        MoonTopocentric(when, 0.0, moon, &semiDiameter, &geocentricKm);
        // The topocentric distance is recovered from the semi-diameter.
        const double distance = kMoonRadiusKm / std::sin(semiDiameter);
        // The raise is an angle at the Earth's centre: a length at the Moon.
        const double raiseKm = dLimbArcsec * kArcsecond * geocentricKm;
        // Negative when the limb, raised by raiseKm, reaches past the star at closest approach.
        return least - std::asin((kMoonRadiusKm + raiseKm) / distance);
    };
    // The second starting point lies 1e-4 rad (about 0.0057 degrees) away.
    double phi0 = latitudeGuess, phi1 = latitudeGuess + 1.0e-4;
    double g0 = miss(phi0), g1 = miss(phi1);
    bool settled = false;
    for (int i = 0; i < 30 && !settled; ++i) {
        // Equal misses would divide by zero, so the loop stops with settled still false.
        if (g1 == g0)
            break;
        // Secant step: phi0 = 0.5, g0 = 2e-5, phi1 = 0.5001 and g1 = 1e-5 give phi2 = 0.5002.
        const double phi2 = phi1 - g1 * (phi1 - phi0) / (g1 - g0);
        phi0 = phi1, g0 = g1;
        phi1 = phi2, g1 = miss(phi1);
        settled = std::fabs(phi1 - phi0) < 1.0e-10;
    }
    m_station = station;
    *latitude = phi1;
    *jdUT = when;
    // Succeeds only when converged under 1e-10 rad, inside the poles, and within an hour of the
    // guess.
    return settled && std::fabs(phi1) < kPi / 2 && std::fabs(when - jdGuessUT) < 1.0 / 24.0;
}

// Events already in the vector are kept, sorted with the new ones and trimmed to the period like
// them.
void CStraightSearch::Run(double jdStartUT, double jdEndUT, double magnitudeLimit, std::vector<ReferenceEvent>* events)
{
    Prepare(jdStartUT, jdEndUT);
    Scan(nullptr, magnitudeLimit, events);
    events->erase(std::remove_if(events->begin(), events->end(),
                                 [&](const ReferenceEvent& e) {
                                     // Contacts found in the three-hour margins are dropped.
                                     return e.m_dJulianDate < jdStartUT || e.m_dJulianDate > jdEndUT;
                                 }),
                  events->end());
}

void CStraightSearch::RunStars(double jdStartUT, double jdEndUT, const std::vector<int>& slots,
                               std::vector<ReferenceEvent>* events)
{
    Prepare(jdStartUT, jdEndUT);
    // Only the listed slots are scanned, and magnitude 100 admits any brightness.
    Scan(&slots, 100.0, events);
    events->erase(std::remove_if(events->begin(), events->end(),
                                 [&](const ReferenceEvent& e) {
                                     return e.m_dJulianDate < jdStartUT || e.m_dJulianDate > jdEndUT;
                                 }),
                  events->end());
}

void CStraightSearch::Scan(const std::vector<int>* slots, double magnitudeLimit, std::vector<ReferenceEvent>* events)
{
    const int stars = g_nXZStarCount;
    const int samples = static_cast<int>(m_sidereal.size());
    // Indexed by slot from 1 to stars, with index 0 unused; without a list every star is wanted,
    // and listed slots outside the range are ignored.
    std::vector<char> wanted(stars + 1, slots ? 0 : 1);
    if (slots)
        for (int slot : *slots)
            if (slot >= 1 && slot <= stars)
                wanted[slot] = 1;
    // Catalogue places moved by their proper motion to the period's middle.
    const double middleYears = (m_dFirst + 0.5 * samples * m_dStep - 2451545.0) / 365.25;
    // ra keeps the catalogue values for lower_bound, which needs them ascending from slot 1, so
    // the catalogue must be ordered by right ascension.
    std::vector<double> ra(stars + 1), unit(3 * (stars + 1));
    for (int slot = 1; slot <= stars; ++slot) {
        ra[slot] = GetStarRightAscension(slot);
        const double r = ra[slot] + GetStarRightAscensionProperMotion(slot) * middleYears;
        const double d = GetStarDeclination(slot) + GetStarDeclinationProperMotion(slot) * middleYears;
        UnitFromAngles(r, d, &unit[3 * slot]);
        if (GetStarMagnitude(slot) > magnitudeLimit)
            wanted[slot] = 0;
    }

    // Every star near the Moon's path at a sample: the Moon's direction is
    // taken back to J2000 (aberration left in, hence the margin).
    std::map<int, std::vector<int>> near;
    double npb[3][3];
    // The matrix is recomputed only when a sample is more than half a day from the last one.
    double npbDate = -1e9;
    const double margin = 0.25 * kPi / 180.0;
    // Samples 2 to samples - 4 only, so each sample's six-point stencil needs no clamping.
    for (int i = 2; i < samples - 3; ++i) {
        const double ut = m_dFirst + i * m_dStep;
        if (std::fabs(ut - npbDate) > 0.5) {
            npbDate = ut;
            eraPnm06a(2400000.5, ut + m_dDeltaT / 86400.0 - 2400000.5, npb);
        }
        double moon[3], semiDiameter = 0.0;
        MoonTopocentric(ut, m_station.m_dHeight, moon, &semiDiameter);
        double j2000[3];
        // The transpose of the NPB matrix takes the Moon back to J2000.
        eraTrxp(npb, moon, j2000);
        const double moonRA = eraAnp(std::atan2(j2000[1], j2000[0])), moonDec = std::asin(j2000[2]);
        const double reach = semiDiameter + margin;
        // Widened by 1/cos at the far edge of the reach, with cos floored at 0.01 and the result
        // capped at pi near the poles: reach 0.009 at declination 0.5 gives about 0.0103.
        const double halfWidth = std::min(kPi, reach / std::max(0.01, std::cos(std::fabs(moonDec) + reach)));
        auto visit = [&](double lo, double hi) {
            auto first = std::lower_bound(ra.begin() + 1, ra.end(), lo);
            for (auto it = first; it != ra.end() && *it < hi; ++it) {
                const int slot = static_cast<int>(it - ra.begin());
                if (!wanted[slot])
                    continue;
                ++m_counters.m_nStarsTested;
                // near collects each star's sample indices in ascending order, since i only grows.
                if (Angle(&unit[3 * slot], j2000) < reach)
                    near[slot].push_back(i);
            }
        };
        // A range crossing 0 or 2pi is split; the bounds -1 and 2pi + 1 simply open the other end.
        double lo = moonRA - halfWidth, hi = moonRA + halfWidth;
        if (lo < 0.0) {
            visit(lo + 2 * kPi, 2 * kPi + 1.0);
            lo = 0.0;
        }
        if (hi > 2 * kPi) {
            visit(-1.0, hi - 2 * kPi);
            hi = 2 * kPi;
        }
        visit(lo, hi);
    }

    // Each passage of a star: the least gap, and the two contacts around it.
    for (const auto& [slot, list] : near) {
        size_t begin = 0;
        while (begin < list.size()) {
            size_t end = begin;
            // Indices up to two apart, so with at most one sample missed, belong to one passage.
            while (end + 1 < list.size() && list[end + 1] - list[end] <= 2)
                ++end;
            ++m_counters.m_nPasses;
            const double middle = m_dFirst + 0.5 * (list[begin] + list[end]) * m_dStep;
            double star[3], starRA = 0.0, starDec = 0.0;
            // The star's apparent place is taken once, at the passage's middle.
            StarPlace(slot, middle, star, &starRA, &starDec);
            // Least gap: the best sample, then golden-section search around it.
            double best = m_dFirst + list[begin] * m_dStep, bestGap = 1e9;
            // Scans from one sample before the passage to one after.
            for (int i = list[begin] - 1; i <= list[end] + 1; ++i) {
                const double t = m_dFirst + i * m_dStep;
                const double g = Gap(t, m_station.m_dHeight, star);
                if (g < bestGap) {
                    bestGap = g;
                    best = t;
                }
            }
            // Golden section within one step of the best sample, to 1 ms.
            double a = best - m_dStep, b = best + m_dStep;
            const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
            double c = b - ratio * (b - a), d = a + ratio * (b - a);
            double gc = Gap(c, m_station.m_dHeight, star), gd = Gap(d, m_station.m_dHeight, star);
            while (b - a > kMillisecond) {
                if (gc < gd) {
                    b = d;
                    d = c;
                    gd = gc;
                    c = b - ratio * (b - a);
                    gc = Gap(c, m_station.m_dHeight, star);
                } else {
                    a = c;
                    c = d;
                    gc = gd;
                    d = a + ratio * (b - a);
                    gd = Gap(d, m_station.m_dHeight, star);
                }
            }
            const double tMin = 0.5 * (a + b);
            const double gMin = Gap(tMin, m_station.m_dHeight, star);
            begin = end + 1;
            // A passage that misses the limb gives no events; begin has already moved on.
            if (gMin >= 0.0)
                continue;
            // Brackets outside the limb on both sides (a central passage
            // takes up to about an hour and a half).
            double before = tMin - m_dStep, after = tMin + m_dStep;
            // Steps outward, at most 30 steps (5 hours at 10 minutes), until the star is clear of
            // the limb.
            for (int k = 0; k < 30 && Gap(before, m_station.m_dHeight, star) <= 0.0; ++k)
                before -= m_dStep;
            for (int k = 0; k < 30 && Gap(after, m_station.m_dHeight, star) <= 0.0; ++k)
                after += m_dStep;
            // Depth is how far inside the limb, in arc seconds, the star reaches at the deepest
            // point.
            const double depth = -gMin / kArcsecond;
            ReferenceEvent event;
            // The first contact goes from clear to behind the Moon, the second from behind to
            // clear; either is dropped below the horizon.
            if (Contact(slot, star, starRA, starDec, before, tMin, 'D', depth, &event))
                events->push_back(event);
            if (Contact(slot, star, starRA, starDec, tMin, after, 'R', depth, &event))
                events->push_back(event);
        }
    }
    std::sort(events->begin(), events->end(),
              [](const ReferenceEvent& x, const ReferenceEvent& y) { return x.m_dJulianDate < y.m_dJulianDate; });
    // Adds the size of the whole vector, including events that were already there.
    m_counters.m_nEvents += static_cast<long long>(events->size());
}

// Reads by column position: 0 XZ number, 3 planet, 4 phenomenon, 6 Julian date, 10 position angle
// and 12 altitude. The header line is skipped, and so are rows with fewer than 13 fields. Fields
// are split on plain commas with no quoting, stoi and stod throw on non-numeric text, and a
// missing file gives an empty vector.
std::vector<EngineEvent> ReadEngineCsv(const std::string& path)
{
    std::vector<EngineEvent> events;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ','))
            fields.push_back(field);
        if (fields.size() < 13)
            continue;
        EngineEvent e;
        e.m_nXZNumber = fields[0].empty() ? 0 : std::stoi(fields[0]);
        e.m_strPlanet = fields[3];
        e.m_cPhenomenon = fields[4].empty() ? '?' : fields[4][0];
        e.m_dJulianDate = std::stod(fields[6]);
        e.m_dPositionAngle = std::stod(fields[10]);
        e.m_dAltitude = std::stod(fields[12]);
        events.push_back(e);
    }
    return events;
}
