// Graze limit lines: the grid of a run, the limit search near the station,
// and the line of each graze prediction.

#include <cmath>

#include <algorithm>
#include <climits>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"
#include "registry/DutchGrid.h"
#include "registry/Station.h"
#include "registry/StationCountries.h"
#include "shared/Messages.h"

namespace {

constexpr double kKmPerMile = 1.609;
constexpr int kMaximumPasses = 20;
constexpr int kMaximumGridCorrections = 20;
constexpr int kMinimumPoints = 3;
constexpr int kMaximumPoints = 2000;
constexpr double kArcsecond = 1.0 / 206264.81;  // radians
constexpr double kMaximumDeltaLatitude = 3.5;   // radians: beyond it and growing, the solution diverges
constexpr double kGrazeCuspAngle = 0.035;       // radians: where a graze is seen, near a cusp
constexpr double kSettledHours = 1.0 / 60.0;    // a pass's time step below it: near the closest approach

double KmToRadians(double km) { return km * g_dTwoPi / g_dEarthCircumference; }

// Whatever way a graze search or line is left, the working station, graze
// mode, k and the grid snapping are back as the event needs them.
class CGrazeScope {
public:
    explicit CGrazeScope(CPredictions& set)
        : m_set(set), m_dLongitude(set.m_dLongitudeW), m_dLatitude(set.m_dLatitudeW), m_dHeight(set.m_dHeightW)
    {
        m_set.m_bGrazeMode = TRUE;
    }
    ~CGrazeScope() { m_set.RestoreGrazeState(m_dLongitude, m_dLatitude, m_dHeight); }
    CGrazeScope(const CGrazeScope&) = delete;
    CGrazeScope& operator=(const CGrazeScope&) = delete;

private:
    CPredictions& m_set;
    double m_dLongitude, m_dLatitude, m_dHeight;
};

// A planet's slots hold its place at the event, which the event's own
// solution takes afresh at every pass. A limit line is solved over the
// hours around the event while the planet moves against the stars (Mercury
// by up to a seventh of the Moon's motion): for the search and the line the
// slots hold the planet's place at their own times, and the event's place
// is put back after.
class CPlanetInMotion {
public:
    explicit CPlanetInMotion(CPredictions& set) : m_set(set), m_bPlanet(set.m_object.m_nKind == 1)
    {
        if (!m_bPlanet)
            return;
        std::copy(std::begin(set.m_adObjectRA), std::end(set.m_adObjectRA), std::begin(m_adRA));
        std::copy(std::begin(set.m_adObjectDec), std::end(set.m_adObjectDec), std::begin(m_adDec));
        m_dDistance = set.m_dPlanetDistance;
        // Position 4 is the step itself; the records' dates are taken as TT.
        for (int position = 0; position < 10; ++position) {
            const double jd = set.m_dJD + (position - 4) * g_dStepDays;
            GetTimeFactorsAndEarth(jd);
            GetPositionPlanet(set.m_object.m_nIndex, jd);
            set.ApparentPlace(position);
        }
        set.UnwrapPhase();
        set.m_dPlanetDistance = m_dDistance;
    }
    ~CPlanetInMotion()
    {
        if (!m_bPlanet)
            return;
        std::copy(std::begin(m_adRA), std::end(m_adRA), std::begin(m_set.m_adObjectRA));
        std::copy(std::begin(m_adDec), std::end(m_adDec), std::begin(m_set.m_adObjectDec));
        m_set.m_dPlanetDistance = m_dDistance;
        const double event = m_set.m_dJD + (m_set.m_nSlot - 2) * g_dStepDays + m_set.m_dHourOffset / 24.0;
        GetTimeFactorsAndEarth(event);
        GetPositionPlanet(m_set.m_object.m_nIndex, event);
    }
    CPlanetInMotion(const CPlanetInMotion&) = delete;
    CPlanetInMotion& operator=(const CPlanetInMotion&) = delete;

private:
    CPredictions& m_set;
    const bool m_bPlanet;
    double m_adRA[10] = {}, m_adDec[10] = {};
    double m_dDistance = 0.0;
};

}  // namespace

double CPredictions::GrazeDistanceToKm(double dValue, int nUnit)
{
    switch (nUnit) {
    case 0:
        return dValue;
    case 1:
        return dValue * kKmPerMile;
    case 2:
        return dValue * g_dDegToRad * g_dEarthCircumference / g_dTwoPi;
    default:
        return dValue / 60.0 * g_dDegToRad * g_dEarthCircumference / g_dTwoPi;
    }
}

double CPredictions::RoundGrazeDistance(double dDistance)
{
    RoundVariableD(&dDistance, s_nGrazeDistanceDecimals);
    return dDistance;
}

const char* CPredictions::GrazeBandRefusal(double dDistance, int nInterval, int nUnit, int* pPointCount)
{
    const int unit = nUnit >= 0 && nUnit < 4 ? nUnit : 0;
    if (!(dDistance > 0.0) || nInterval <= 0)
        return g_strMsgGrazeDistanceInterval;
    if (dDistance > s_adLargestGrazeDistance[unit])
        return g_strMsgGrazeDistanceTooLarge;
    const int count = static_cast<int>(dDistance * 2.0 / nInterval);
    if (count < kMinimumPoints)
        return g_strMsgGrazeDistanceInterval;
    if (pPointCount != nullptr)
        *pPointCount = count;
    return nullptr;
}

namespace {

// Upwards to a graze distance's hundredths; the slack keeps a 1.5 computed
// as 1.5000000000000002 at 1.5.
double RoundGrazeDistanceUp(double dDistance)
{
    const double scale = std::pow(10.0, CPredictions::s_nGrazeDistanceDecimals);
    return std::ceil(dDistance * scale - 1e-6) / scale;
}

// A whole graze interval of a unit: at least 1, and small enough for three
// points within the largest distance.
double WholeGrazeInterval(double dInterval, int nUnit)
{
    if (!(dInterval >= 1.0))
        return 1.0;
    return std::min(std::round(dInterval), std::floor(CPredictions::s_adLargestGrazeDistance[nUnit] / 1.5));
}

}  // namespace

void CPredictions::ConvertGrazeUnit(double* pDistance, double* pInterval, int nFromUnit, int nToUnit)
{
    auto isUnit = [](int unit) { return unit >= 0 && unit <= 3; };
    if (nFromUnit == nToUnit || !isUnit(nFromUnit) || !isUnit(nToUnit))
        return;
    const double fromKm = GrazeDistanceToKm(1.0, nFromUnit), toKm = GrazeDistanceToKm(1.0, nToUnit);
    // Filtering keeps the interval in whole units: 1 arc minute is 2 km,
    // never a 1.855 km that its next OK would cut to 1.
    const double interval = WholeGrazeInterval(*pInterval * fromKm / toKm, nToUnit);
    // Three points of this interval and of the one the way back gives
    // (2 km every 1 km become 1.62 arc minutes every 1, which are 3.01 km
    // every 2): back and forth, either unit finds the least distance the
    // other left, and a second round trip changes nothing.
    const double intervalBack = WholeGrazeInterval(interval * toKm / fromKm, nFromUnit);
    const double leastKm = 1.5 * std::max(interval * toKm, intervalBack * fromKm);
    // Rounded up in the unit of the coarser hundredths, and from there to
    // the nearest hundredth of the finer, which rounds back to it.
    const double least = toKm >= fromKm
                             ? RoundGrazeDistanceUp(leastKm / toKm)
                             : RoundGrazeDistance(RoundGrazeDistanceUp(leastKm / fromKm) * fromKm / toKm);
    // The distance as Filtering shows it, to the nearest hundredth of the
    // new unit: a round trip gives a value that rounds back to the same.
    double distance = RoundGrazeDistance(RoundGrazeDistance(*pDistance) * fromKm / toKm);
    if (!(distance >= least))
        distance = least;
    *pDistance = std::min(distance, s_adLargestGrazeDistance[nToUnit]);
    *pInterval = interval;
}

void CPredictions::ChangeGrazeUnit(int nToUnit)
{
    if (nToUnit == m_nGrazeIntervalUnit)
        return;
    ConvertGrazeUnit(&m_dGrazeDistance, &m_dGrazeInterval, m_nGrazeIntervalUnit, nToUnit);
    m_nGrazeIntervalUnit = nToUnit;
    // A rounded interval keeps the band only with a count of its own, the
    // one Filtering takes from the distance it holds (a float). Only a unit
    // outside the four leaves a band Filtering refuses, and the count as it was.
    const double distance = m_dGrazeDistance, interval = m_dGrazeInterval;
    int count = 0;
    if (std::fabs(distance) <= s_adLargestGrazeDistance[0] && interval >= 1.0 && interval <= INT_MAX &&
        GrazeBandRefusal(static_cast<float>(distance), static_cast<int>(interval), nToUnit, &count) == nullptr)
        m_nGrazePointCount = count;
}

BOOL CPredictions::UsesDutchGrid(const CStation* pStation, int nGrazeUnit)
{
    return (nGrazeUnit == 0 || nGrazeUnit == 1) && pStation != nullptr && IsDutchGridCountry(pStation->m_strCountry);
}

BOOL CPredictions::IsDutchKmGrid() const
{
    return m_nGrazeIntervalUnit == 0 && m_pStation && IsDutchGridCountry(m_pStation->m_strCountry);
}

int CPredictions::StationDistanceUnit() const { return m_pStation && m_pStation->m_nDistanceUnit == 1 ? 1 : 0; }

void CPredictions::SetupGrazeGrid()
{
    m_dMaxGrazeDistance = m_dGrazeDistance != 0.0 ? GrazeDistanceToKm(m_dGrazeDistance, m_nGrazeIntervalUnit) : 100.0;
    m_bGrazeGridValid = FALSE;
    m_dGrazeLatitudeSouth = m_dGrazeLatitudeNorth = m_dGrazeLongitudeEast = m_dGrazeLongitudeWest = 0.0;
    m_bGrazeMode = FALSE;
    m_bGrazeSnapping = TRUE;
    // At a pole no point can lie inside the band (90 degrees in radians
    // may miss pi / 2 by a rounding).
    if (std::fabs(std::fabs(m_dLatitude) - g_dPi / 2.0) < 1e-12)
        return;
    // Only a damaged document holds other settings: such a run has no graze search.
    const double interval = m_dGrazeInterval;
    if (!std::isfinite(interval) || interval <= 0.0 || m_nGrazePointCount < kMinimumPoints ||
        m_nGrazePointCount > kMaximumPoints)
        return;

    m_dGrazeCentreLongitude = m_dLongitude;
    m_dGrazeCentreLatitude = m_dLatitude;
    m_dGrazeCentreX = 0.0;
    m_dGrazeIntervalKm = 0.0;
    switch (m_nGrazeIntervalUnit) {
    case 0:
    case 1: {
        m_dGrazeIntervalKm = m_nGrazeIntervalUnit == 1 ? interval * kKmPerMile : interval;
        m_dGrazeIntervalRadians = KmToRadians(m_dGrazeIntervalKm);
        if (IsDutchKmGrid()) {
            double x = 0.0, y = 0.0, height = 0.0;
            GeographicToGrid(&x, &y, m_dLongitude, m_dLatitude);
            x = std::round(x / interval) * interval;
            y = std::round(y / interval) * interval;
            GridToGeographic(&m_dGrazeCentreLongitude, &m_dGrazeCentreLatitude, &height, x, y, 0.0, 0);
            m_dGrazeCentreX = x;
        } else {
            // Elsewhere, and in miles, the grid is geographic: the RD
            // inversion fails far from the Netherlands.
            m_dGrazeCentreLongitude = std::round(m_dLongitude / m_dGrazeIntervalRadians) * m_dGrazeIntervalRadians;
        }
        break;
    }
    case 2:
        m_dGrazeCentreLongitude = std::round(m_dLongitude / g_dDegToRad / interval) * interval * g_dDegToRad;
        m_dGrazeIntervalRadians = interval * g_dDegToRad;
        break;
    default:
        m_dGrazeCentreLongitude =
            std::round(m_dLongitude / g_dDegToRad * 60.0 / interval) / 60.0 * interval * g_dDegToRad;
        m_dGrazeIntervalRadians = interval / 60.0 * g_dDegToRad;
        break;
    }
    const double half = m_nGrazePointCount * m_dGrazeIntervalRadians / 2.0;
    m_dGrazeLatitudeSouth = m_dGrazeCentreLatitude - half;
    m_dGrazeLatitudeNorth = m_dGrazeCentreLatitude + half;
    m_dGrazeLongitudeEast = m_dGrazeCentreLongitude - half;
    m_dGrazeLongitudeWest = m_dGrazeCentreLongitude + half;
    m_bGrazeGridValid = std::isfinite(m_dGrazeCentreLongitude) && std::isfinite(m_dGrazeCentreLatitude) &&
                        std::isfinite(half) && half > 0.0;
}

void CPredictions::RestoreGrazeState(double dLongitudeW, double dLatitudeW, double dHeightW)
{
    m_dLongitudeW = dLongitudeW;
    m_dLatitudeW = dLatitudeW;
    m_dHeightW = dHeightW;
    ComputeGeocentricObserver();
    m_bGrazeMode = FALSE;
    m_dK = g_dMoonEarthRatio;
    m_bGrazeSnapping = TRUE;
    m_bGrazeAlongParallel = FALSE;
    m_dGrazeReach = HUGE_VAL;
}

void CPredictions::GrazeNewtonStep()
{
    double previous = 0.0;
    do {
        ++m_nGrazePasses;
        ++m_counters.m_nGrazeNewtonPasses;
        ComputeGeocentricObserver();
        InterpolateGeometry(m_nGrazeSlot, m_dGrazeOffset);
        if (!(m_dN > 0.0)) {
            m_nGrazePasses = kMaximumPasses;
            m_dGrazeDeltaLatitude = HUGE_VAL;
            return;
        }
        // Time of closest approach from this place.
        m_dGrazeDeltaTime = -(m_dX * m_dXRate + m_dY * m_dYRate) / (m_dN * m_dN);
        m_dGrazeOffset += m_dGrazeDeltaTime;
        // Latitude (or, along a parallel, longitude) where the least
        // distance is the limb on the sign's side: (x y' - y x') / n against
        // its derivative by latitude (longitude).
        const double sinH = std::sin(m_dHourAngle), cosH = std::cos(m_dHourAngle);
        const double sinDec = std::sin(m_dObjectDeci), cosDec = std::cos(m_dObjectDeci);
        m_dGrazeSlopeLatitude = (m_dYRate * sinH * m_dRhoSinPhi +
                                 m_dXRate * (m_dRhoSinPhi * sinDec * cosH + cosDec * m_dRhoCosPhi)) /
                                m_dN;
        m_dGrazeSlopeLongitude = m_dRhoCosPhi * (m_dYRate * cosH - m_dXRate * sinH * sinDec) / m_dN;
        const double miss = m_nGrazeSign * m_dK + (m_dY * m_dXRate - m_dX * m_dYRate) / m_dN;
        // A pass far from the closest approach in time asks for a step of
        // little worth, which can carry the point past a pole, where it is
        // lost, or far from where it is looked for, where the limit's curve
        // may be met again: such a step is shortened until the place stays
        // (a step past a pole always). The full step still tells whether
        // the solution has converged.
        const double reach = std::fabs(m_dGrazeDeltaTime) > kSettledHours ? m_dGrazeReach : HUGE_VAL;
        // How far a place lies beyond the reach of the first guess: a step
        // may not carry it farther out.
        auto beyond = [](double place, double guess, double limit) {
            return std::fmax(0.0, std::fabs(place - guess) - limit);
        };
        if (m_bGrazeAlongParallel) {
            m_dGrazeDeltaLatitude = miss / m_dGrazeSlopeLongitude;
            const double reachLongitude = reach / std::fmax(std::cos(m_dLatitudeW), 1e-9);
            const double now = beyond(m_dLongitudeW, m_dGrazeGuessLongitude, reachLongitude);
            double step = m_dGrazeDeltaLatitude;
            while (std::isfinite(step) && beyond(m_dLongitudeW + step, m_dGrazeGuessLongitude, reachLongitude) > now)
                step /= 2.0;
            m_dLongitudeW += step;
        } else {
            m_dGrazeDeltaLatitude = miss / m_dGrazeSlopeLatitude;
            const double now = beyond(m_dLatitudeW, m_dGrazeGuessLatitude, reach);
            double step = m_dGrazeDeltaLatitude;
            while (std::isfinite(step) && (std::fabs(m_dLatitudeW + step) >= g_dPi / 2.0 ||
                                           beyond(m_dLatitudeW + step, m_dGrazeGuessLatitude, reach) > now))
                step /= 2.0;
            m_dLatitudeW += step;
        }
        if (!std::isfinite(m_dLatitudeW) || !std::isfinite(m_dLongitudeW) || !std::isfinite(m_dGrazeOffset)) {
            m_nGrazePasses = kMaximumPasses;
            m_dGrazeDeltaLatitude = HUGE_VAL;
            return;
        }
        const double size = std::fabs(m_dGrazeDeltaLatitude);
        if (m_nGrazePasses >= 2 && size > kMaximumDeltaLatitude && size > previous)
            m_nGrazePasses = kMaximumPasses;
        previous = size;
        if (size < 1e-6 && std::fabs(m_dGrazeDeltaTime) < 1e-4)
            return;
    } while (std::fabs(m_dGrazeOffset) <= g_dStepHours && m_nGrazePasses < kMaximumPasses);
}

void CPredictions::SolveGrazePoint(CGrazePoint* pPoint)
{
    for (;;) {
        m_nGrazePasses = 0;
        m_dGrazeOffset = 0.0;
        m_nGrazeSlot = 2;
        m_dGrazeDeltaLatitude = m_dGrazeDeltaTime = HUGE_VAL;
        m_dLongitudeW = m_dGrazeGuessLongitude = pPoint->m_dLongitude;
        m_dLatitudeW = m_dGrazeGuessLatitude = pPoint->m_dLatitude;
        m_dHeightW = 0.0;  // GrazeNewtonStep computes the observer's place from these
        pPoint->m_bFound = 0;
        auto converged = [this] {
            return std::fabs(m_dGrazeDeltaLatitude) < 1e-6 && std::fabs(m_dGrazeDeltaTime) < 1e-4 &&
                   std::fabs(m_dGrazeOffset) <= g_dStepHours;
        };
        do {
            GrazeNewtonStep();
            if (m_dGrazeOffset < -g_dStepHours) {
                --m_nGrazeSlot;
                m_dGrazeOffset += g_dStepHours;
            } else if (m_dGrazeOffset > g_dStepHours) {
                ++m_nGrazeSlot;
                m_dGrazeOffset -= g_dStepHours;
            }
            if (converged())
                break;
        } while (m_nGrazeSlot >= 0 && m_nGrazeSlot <= 5 && m_nGrazePasses < kMaximumPasses);
        if (!converged() || m_nGrazeSlot < 0 || m_nGrazeSlot > 5 || !std::isfinite(m_dLatitudeW) ||
            std::fabs(m_dLatitudeW) > g_dPi / 2.0)
            return;

        pPoint->m_bFound = 1;
        pPoint->m_dLatitude = m_dLatitudeW;
        pPoint->m_dLongitude = m_dLongitudeW;
        pPoint->m_dJD = m_dJD + (m_nGrazeSlot - 2) * g_dStepDays + m_dGrazeOffset / 24.0 - m_dDeltaT / 86400.0;
        SetGrazePointTime(pPoint);
        if (!SnapGrazePointToGrid(pPoint))
            return;
    }
}

BOOL CPredictions::SnapGrazePointToGrid(CGrazePoint* pPoint)
{
    if (!IsDutchKmGrid() || !m_bGrazeSnapping)
        return FALSE;
    if (++pPoint->m_nIterations > kMaximumGridCorrections)
        return FALSE;
    double x = 0.0, y = 0.0, height = 0.0;
    GeographicToGrid(&x, &y, pPoint->m_dLongitude, pPoint->m_dLatitude);
    if (x < -0.5 || x > 280.5 || std::fabs(x - std::round(x)) < 0.005)
        return FALSE;
    GridToGeographic(&pPoint->m_dLongitude, &pPoint->m_dLatitude, &height, std::round(x), y, 0.0, 0);
    ++m_counters.m_nGrazeGridCorrections;
    return TRUE;
}

BOOL CPredictions::IsNearGrazePoint(const CGrazePoint& point) const
{
    if (!point.m_bFound || !(point.m_dLatitude > m_dGrazeLatitudeSouth && point.m_dLatitude < m_dGrazeLatitudeNorth))
        return FALSE;
    // Points solved along parallels lie in the band's latitudes.
    return !m_bGrazeScratchAcross ||
           (point.m_dLongitude > m_dGrazeLongitudeEast && point.m_dLongitude < m_dGrazeLongitudeWest);
}

BOOL CPredictions::IsGrazeLimitFound() const
{
    if (m_nGrazePasses >= kMaximumPasses)
        return FALSE;
    for (const CGrazePoint& point : m_grazeScratch) {
        if (IsNearGrazePoint(point))
            return TRUE;
    }
    return FALSE;
}

int CPredictions::FindGrazeLimit()
{
    if (!m_bGrazeGridValid || !m_bGrazeSearch)
        return 0;
    if (!((m_dGrazeDistance > 0.0 && m_bConjunction) || m_bConverged))
        return 0;
    CGrazeScope scope(*this);
    CPlanetInMotion planet(*this);
    const double longitudes[3] = {m_dGrazeLongitudeWest, m_dGrazeCentreLongitude, m_dGrazeLongitudeEast};
    // Points are looked for within the band widened by half its width.
    m_dGrazeReach = m_dGrazeLatitudeNorth - m_dGrazeLatitudeSouth;
    // The station's distance across the path in the fundamental plane
    // (Earth radii): no place is nearer a limit on the ground. A limit
    // farther than twice the reach has no point in the band.
    const double across = m_dN > 0.0 ? (m_dY * m_dXRate - m_dX * m_dYRate) / m_dN : 0.0;
    for (int sign : {1, -1}) {
        if (m_dN > 0.0 && std::fabs(sign * m_dK + across) > 2.0 * m_dGrazeReach)
            continue;
        m_nGrazeSign = sign;
        m_grazeExtra.m_bFound = 0;
        m_bGrazeNearestFound = FALSE;
        m_bGrazeScratchAcross = FALSE;
        for (int i = 0; i < 3; ++i) {
            CGrazePoint& point = m_grazeScratch[i];
            point.m_dLongitude = longitudes[i];
            point.m_dLatitude = m_dLatitude;
            point.m_nIterations = 0;
            SolveGrazePoint(&point);
        }
        if (!IsGrazeLimitFound()) {
            // A limit that runs steeply across the parallels may meet the
            // meridians only far off: solved across it, along parallels
            // through the station and half way to the band's ends.
            m_bGrazeScratchAcross = TRUE;
            m_bGrazeAlongParallel = TRUE;
            const double quarter = (m_dGrazeLatitudeNorth - m_dGrazeLatitudeSouth) / 4.0;
            for (int i = 0; i < 3; ++i) {
                CGrazePoint& point = m_grazeScratch[i];
                point.m_dLongitude = m_dLongitude;
                point.m_dLatitude = m_dLatitude + (1 - i) * quarter;
                point.m_nIterations = 0;
                SolveGrazePoint(&point);
            }
            m_bGrazeAlongParallel = FALSE;
            if (!IsGrazeLimitFound())
                continue;
        }
        SolveSecondGrazePoint();
        SolveNearestGrazePoint();
        // A side whose line lies beyond the graze distance is no graze:
        // the event stays an ordinary one (the other side may still be near).
        if (IsGrazeLineNear())
            return 1;
    }
    return 0;
}

void CPredictions::SolveSecondGrazePoint()
{
    if (m_bGrazeScratchAcross)
        return;  // the nearest point is solved from the lone one
    int lone = -1;
    for (int i = 0; i < 3; ++i) {
        if (!IsNearGrazePoint(m_grazeScratch[i]))
            continue;
        if (lone >= 0)
            return;  // two near: they make the line
        lone = i;
    }
    if (lone < 0)
        return;
    // The other scratch points failed (their first passes start hours from
    // the closest approach) or met the limit on another stretch of its
    // curve. The nearest point beside the lone one gives the line where it
    // is known: the step in longitude grows from 1/32 of half the band,
    // towards the band's centre first.
    const CGrazePoint found = m_grazeScratch[lone];
    const double half = m_dGrazeLongitudeWest - m_dGrazeCentreLongitude;
    const double inward = lone == 0 ? -1.0 : 1.0;  // longitudes are positive west
    for (int parts = 32; parts >= 2; parts /= 2) {
        const double step = half / parts;
        for (double direction : {inward, -inward}) {
            m_grazeExtra.m_dLongitude = found.m_dLongitude + direction * step;
            m_grazeExtra.m_dLatitude = found.m_dLatitude;
            m_grazeExtra.m_nIterations = 0;
            SolveGrazePoint(&m_grazeExtra);
            if (IsNearGrazePoint(m_grazeExtra))
                return;
        }
    }
    m_grazeExtra.m_bFound = 0;
}

namespace {

// The plane about the station in which distances and bearings from the
// station are true (azimuthal equidistant): x east, y north, radians of arc.
class CStationPlane {
public:
    CStationPlane(double longitudeW, double latitude)
        : m_dLongitudeW(longitudeW), m_dSinLatitude(std::sin(latitude)), m_dCosLatitude(std::cos(latitude)),
          m_dLatitude(latitude)
    {
    }
    void ToPlane(double longitudeW, double latitude, double* x, double* y) const
    {
        const double east = m_dLongitudeW - longitudeW;
        const double sinHalfLatitude = std::sin((latitude - m_dLatitude) / 2.0);
        const double sinHalfEast = std::sin(east / 2.0);
        const double a = sinHalfLatitude * sinHalfLatitude +
                         m_dCosLatitude * std::cos(latitude) * sinHalfEast * sinHalfEast;
        const double arc = 2.0 * std::atan2(std::sqrt(a), std::sqrt(std::fmax(0.0, 1.0 - a)));
        const double bearing = std::atan2(std::sin(east) * std::cos(latitude),
                                          m_dCosLatitude * std::sin(latitude) -
                                              m_dSinLatitude * std::cos(latitude) * std::cos(east));
        *x = arc * std::sin(bearing);
        *y = arc * std::cos(bearing);
    }
    void FromPlane(double x, double y, double* longitudeW, double* latitude) const
    {
        const double arc = std::hypot(x, y), bearing = std::atan2(x, y);
        const double sinLatitude = m_dSinLatitude * std::cos(arc) + m_dCosLatitude * std::sin(arc) * std::cos(bearing);
        *latitude = std::asin(Clamp1(sinLatitude));
        *longitudeW = m_dLongitudeW - std::atan2(std::sin(bearing) * std::sin(arc) * m_dCosLatitude,
                                                 std::cos(arc) - m_dSinLatitude * sinLatitude);
    }

private:
    double m_dLongitudeW, m_dSinLatitude, m_dCosLatitude, m_dLatitude;
};

// The line through a foot of the perpendicular from the station (x east,
// y north), square to it, as GetLineDistance and GetDirection take a line.
void LineThroughFoot(double x, double y, double* pSlope, double* pOffset)
{
    if (y == 0.0)
        y = std::hypot(x, y) * 1e-12;  // due east or west: all but upright
    *pSlope = -x / y;
    *pOffset = (x * x + y * y) / y;
}

}  // namespace

void CPredictions::SolveNearestGrazePoint()
{
    m_bGrazeNearestFound = FALSE;
    double km = 0.0, slope = 0.0, offset = 0.0;
    if (!MeasureGrazeLine(&km, &slope, &offset))
        return;
    constexpr double kKmPerRadian = g_dEarthCircumference / g_dTwoPi;
    constexpr double kStayed = 0.05 / kKmPerRadian;        // 50 m
    constexpr double kNearEnough = 2.0 / kKmPerRadian;     // 2 km
    constexpr int kMaximumSteps = 8;
    const CStationPlane plane(m_dLongitude, m_dLatitude);
    const BOOL snapping = m_bGrazeSnapping;
    const double searchReach = m_dGrazeReach;
    m_bGrazeSnapping = FALSE;
    CGrazePoint point;
    // A point solved from a place of the plane, across the limit: along
    // the meridian where the limit runs more east-west, else along the
    // parallel. It is looked for near that place only: farther off the
    // limit's curve may be met on another stretch.
    auto solveFrom = [&](double x, double y, BOOL alongParallel, double reach) {
        plane.FromPlane(x, y, &point.m_dLongitude, &point.m_dLatitude);
        point.m_nIterations = 0;
        m_bGrazeAlongParallel = alongParallel;
        m_dGrazeReach = std::fmax(reach, kNearEnough);
        SolveGrazePoint(&point);
        m_bGrazeAlongParallel = FALSE;
        if (!point.m_bFound)
            return FALSE;
        double px = 0.0, py = 0.0;
        plane.ToPlane(point.m_dLongitude, point.m_dLatitude, &px, &py);
        return std::hypot(px - x, py - y) <= 2.0 * m_dGrazeReach ? TRUE : FALSE;
    };
    // From a point of the limit, the foot of the perpendicular on its
    // tangent (square to the limit's gradient there); the point solved
    // from that foot is nearer, until the foot stays. The foot of the last
    // good point's tangent is the line's nearest place.
    auto descend = [&](double* footX, double* footY) {
        BOOL measured = FALSE;
        for (int step = 0; step < kMaximumSteps; ++step) {
            const double cosLatitude = std::cos(point.m_dLatitude);
            const double gradientEast = m_dGrazeSlopeLongitude / cosLatitude, gradientNorth = -m_dGrazeSlopeLatitude;
            const double length = std::hypot(gradientEast, gradientNorth);
            if (!(length > 0.0) || !std::isfinite(length) || !(cosLatitude > 0.0))
                break;
            // A short way along the tangent, mapped into the plane.
            const double along = 1e-4;
            double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
            plane.ToPlane(point.m_dLongitude, point.m_dLatitude, &x0, &y0);
            plane.ToPlane(point.m_dLongitude + along * gradientNorth / length / cosLatitude,
                          point.m_dLatitude + along * gradientEast / length, &x1, &y1);
            const double ux = x1 - x0, uy = y1 - y0, u = std::hypot(ux, uy);
            if (!(u > 0.0))
                break;
            const double t = -(x0 * ux + y0 * uy) / (u * u);
            *footX = x0 + t * ux;
            *footY = y0 + t * uy;
            measured = TRUE;
            const double move = std::hypot(*footX - x0, *footY - y0);
            if (move < kStayed || !solveFrom(*footX, *footY, std::fabs(gradientEast) > std::fabs(gradientNorth), move))
                break;
        }
        return measured;
    };
    auto tryFrom = [&](double x, double y, BOOL alongParallel, double reach) {
        double footX = 0.0, footY = 0.0;
        if (!solveFrom(x, y, alongParallel, reach) || !descend(&footX, &footY))
            return;
        if (m_bGrazeNearestFound && !(std::hypot(footX, footY) < std::hypot(m_dGrazeFootEast, m_dGrazeFootNorth)))
            return;
        m_bGrazeNearestFound = TRUE;
        m_dGrazeFootEast = footX;
        m_dGrazeFootNorth = footY;
    };
    // From the foot on the scratch points' line, and from the station along
    // its parallel: a limit that runs steeply across the parallels is met
    // there near the station, where the scratch points' meridians may meet
    // it far off or not at all.
    const double q = 1.0 + slope * slope;
    const double footX = std::isinf(slope) ? 0.0 : -offset * slope / q, footY = std::isinf(slope) ? 0.0 : offset / q;
    tryFrom(footX, footY, std::fabs(slope) > 1.0, km / kKmPerRadian / 2.0);
    tryFrom(0.0, 0.0, TRUE, searchReach);
    if (!m_bGrazeNearestFound) {
        // From the near scratch point closest to the station.
        double closestX = 0.0, closestY = 0.0, closest = HUGE_VAL;
        for (const CGrazePoint* candidate : {&m_grazeScratch[0], &m_grazeScratch[1], &m_grazeScratch[2], &m_grazeExtra}) {
            if (!IsNearGrazePoint(*candidate))
                continue;
            double x = 0.0, y = 0.0;
            plane.ToPlane(candidate->m_dLongitude, candidate->m_dLatitude, &x, &y);
            if (std::hypot(x, y) < closest) {
                closest = std::hypot(x, y);
                closestX = x;
                closestY = y;
            }
        }
        if (closest < HUGE_VAL)
            tryFrom(closestX, closestY, FALSE, 0.0);
    }
    m_dGrazeReach = searchReach;
    m_bGrazeSnapping = snapping;
}

BOOL CPredictions::MeasureGrazeLine(double* pKm, double* pSlope, double* pOffset) const
{
    if (m_bGrazeNearestFound) {
        const double distance = std::hypot(m_dGrazeFootEast, m_dGrazeFootNorth);
        if (std::isfinite(distance)) {
            *pKm = distance * g_dEarthCircumference / g_dTwoPi;
            if (distance == 0.0)
                *pSlope = *pOffset = 0.0;
            else
                LineThroughFoot(m_dGrazeFootEast, m_dGrazeFootNorth, pSlope, pOffset);
            return TRUE;
        }
    }
    // A local plane around the station, east and north positive, radians.
    const double cosLatitude = std::cos(m_dLatitude);
    const BOOL near[3] = {IsNearGrazePoint(m_grazeScratch[0]), IsNearGrazePoint(m_grazeScratch[1]),
                          IsNearGrazePoint(m_grazeScratch[2])};
    const int found = (near[0] ? 1 : 0) + (near[1] ? 1 : 0) + (near[2] ? 1 : 0);
    if (found == 1) {
        // From the station itself.
        auto place = [&](const CGrazePoint& point, double* x, double* y) {
            *x = -(point.m_dLongitude - m_dLongitude) * cosLatitude;
            *y = point.m_dLatitude - m_dLatitude;
        };
        const CGrazePoint& lone = near[0] ? m_grazeScratch[0] : near[1] ? m_grazeScratch[1] : m_grazeScratch[2];
        double x = 0.0, y = 0.0;
        place(lone, &x, &y);
        if (IsNearGrazePoint(m_grazeExtra)) {
            double x2 = 0.0, y2 = 0.0;
            place(m_grazeExtra, &x2, &y2);
            const double slope = (y2 - y) / (x2 - x);
            const double offset = y - slope * x;
            const double distance = GetLineDistance(slope, offset);
            if (std::isfinite(slope) && std::isfinite(distance)) {
                *pKm = distance * g_dEarthCircumference / g_dTwoPi;
                *pSlope = slope;
                *pOffset = offset;
                return TRUE;
            }
        }
        // The point alone: the line lies no farther than it. The line
        // through it square to the station's sight of it has its foot
        // there, which gives the point's distance and direction.
        const double distance = std::hypot(x, y);
        if (!std::isfinite(distance))
            return FALSE;
        if (distance == 0.0) {
            *pKm = *pSlope = *pOffset = 0.0;
            return TRUE;
        }
        *pKm = distance * g_dEarthCircumference / g_dTwoPi;
        LineThroughFoot(x, y, pSlope, pOffset);
        return TRUE;
    }
    double X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = -m_grazeScratch[i].m_dLongitude * cosLatitude;
        Y[i] = m_grazeScratch[i].m_dLatitude;
    }
    // The line runs through the start and centre points and through the
    // centre and end points; without the centre, through start and end.
    // A point not found, or found on another stretch of the limit, has no
    // place on it. The offset is taken at the centre point's longitude.
    const double centreX = near[1] ? X[1] : -m_dGrazeCentreLongitude * cosLatitude;
    BOOL measured = FALSE;
    double best = 0.0;
    auto part = [&](int a, int b) {
        if (!near[a] || !near[b])
            return;
        const double slope = (Y[b] - Y[a]) / (X[b] - X[a]);
        // Across the parallels the points lie off the station's meridian:
        // the offset is taken at the station's.
        const double offset = m_bGrazeScratchAcross ? Y[a] + slope * (-m_dLongitude * cosLatitude - X[a]) - m_dLatitude
                              : a == 1 || b == 1    ? Y[1] - m_dLatitude
                                                    : Y[a] + slope * (centreX - X[a]) - m_dLatitude;
        const double distance = GetLineDistance(slope, offset);
        if (!std::isfinite(distance) || (measured && !(distance < best)))
            return;
        measured = TRUE;
        best = distance;
        *pSlope = slope;
        *pOffset = offset;
    };
    part(0, 1);
    part(1, 2);
    if (!near[1])
        part(0, 2);
    if (!measured)
        return FALSE;
    *pKm = best * g_dEarthCircumference / g_dTwoPi;
    return TRUE;
}

BOOL CPredictions::IsGrazeLineNear() const
{
    double km = 0.0, slope = 0.0, offset = 0.0;
    return MeasureGrazeLine(&km, &slope, &offset) && km < m_dMaxGrazeDistance;
}

void CPredictions::ComputeGrazeDistance(CPrediction* pPrediction)
{
    double km = 0.0, slope = 0.0, offset = 0.0;
    m_bGrazeLineFound = MeasureGrazeLine(&km, &slope, &offset) && km < m_dMaxGrazeDistance;
    if (!m_bGrazeLineFound)
        return;
    CString direction;
    GetDirection(slope, offset, &direction);
    const BOOL miles = StationDistanceUnit() == 1;
    pPrediction->m_strGrazeDistance.Format("%d %s %s", static_cast<int>((miles ? km / kKmPerMile : km) + 0.5),
                                           miles ? "miles" : "km", static_cast<const char*>(direction));
}

void CPredictions::AllocateGrazePoints(CPrediction* pPrediction)
{
    pPrediction->DeleteGrazePoints();
    for (int i = 0; i < m_nGrazePointCount; ++i)
        pPrediction->m_grazePoints.AddTail(new CGrazePoint);
}

void CPredictions::PlaceGrazePoints(CPrediction* pPrediction)
{
    const int count = m_nGrazePointCount;
    int i = 0;
    if (IsDutchKmGrid()) {
        // Along the line through the search's ends, one point on each grid line X.
        double x0 = 0.0, y0 = 0.0, x2 = 0.0, y2 = 0.0;
        GeographicToGrid(&x0, &y0, m_grazeScratch[0].m_dLongitude, m_grazeScratch[0].m_dLatitude);
        GeographicToGrid(&x2, &y2, m_grazeScratch[2].m_dLongitude, m_grazeScratch[2].m_dLatitude);
        const double a = x2 != x0 ? (y2 - y0) / (x2 - x0) : 0.0;
        const double b = y0 - a * x0;
        for (POSITION pos = pPrediction->m_grazePoints.GetHeadPosition(); pos; ++i) {
            CGrazePoint* point = pPrediction->m_grazePoints.GetNext(pos);
            const double x = (i - count / 2) * m_dGrazeIntervalKm + m_dGrazeCentreX;
            double height = 0.0;
            GridToGeographic(&point->m_dLongitude, &point->m_dLatitude, &height, x, a * x + b, 0.0, 0);
        }
        return;
    }
    // From the western end of the band eastward.
    for (POSITION pos = pPrediction->m_grazePoints.GetHeadPosition(); pos; ++i) {
        CGrazePoint* point = pPrediction->m_grazePoints.GetNext(pos);
        point->m_dLongitude = m_dGrazeLongitudeWest - i * m_dGrazeIntervalRadians;
        point->m_dLatitude = m_dLatitude;
    }
}

void CPredictions::SolveGrazePoints(CPrediction* pPrediction)
{
    const int middle = m_nGrazePointCount / 2;
    int i = 0;
    for (POSITION pos = pPrediction->m_grazePoints.GetHeadPosition(); pos; ++i) {
        CGrazePoint* point = pPrediction->m_grazePoints.GetNext(pos);
        SolveGrazePoint(point);
        ++(point->m_bFound ? m_counters.m_nGrazePointsSolved : m_counters.m_nGrazePointsFailed);
        if (i != middle || !point->m_bFound)
            continue;
        ComputeWattsAngleRate();
        ComputeLimbCurvature();
        ComputeVerticalScale();
        pPrediction->m_fWattsAngleRate = static_cast<float>(m_dWattsAngleRate);
        pPrediction->m_fLimbCurvature = static_cast<float>(m_dLimbCurvature);
        pPrediction->m_fVerticalScale = static_cast<float>(m_dVerticalScale);
    }
}

double CPredictions::GrazeWattsAngle(int nSlot, double dHours) const
{
    // The position angle of the limb point and the Moon's axis and
    // libration, as the evaluation takes them for the event.
    const double n = dHours / g_dStepHours;
    const double librationB = InterpolateBlock(kLibrationLatitude, nSlot, n);
    const double axisQ = InterpolateBlock(kMoonAxis, nSlot, n);
    double P = std::atan(m_dX / m_dY);
    if (m_dY > 0.0)
        P += g_dPi;
    const double f = std::sin(m_dMoonParallax);  // s / k
    const double tanB = std::tan(librationB), cosQ = std::cos(axisQ), sinQ = std::sin(axisQ);
    double W = P - axisQ + (std::tan(m_dMoonDec) + tanB * cosQ) * f * m_dXi - tanB * sinQ * f * m_dEta + 0.0041888;
    Reduce_0_2PI(&W);
    return W;
}

void CPredictions::ComputeWattsAngleRate()
{
    InterpolateGeometry(m_nGrazeSlot, m_dGrazeOffset);
    m_dGrazeWatts0 = GrazeWattsAngle(m_nGrazeSlot, m_dGrazeOffset);
    InterpolateGeometry(m_nGrazeSlot, m_dGrazeOffset + 1.0 / 60.0);
    m_dGrazeWatts1 = GrazeWattsAngle(m_nGrazeSlot, m_dGrazeOffset + 1.0 / 60.0);
    m_dWattsAngleRate = std::fabs(std::asin(std::sin(m_dGrazeWatts1 - m_dGrazeWatts0))) / g_dDegToRad;
}

void CPredictions::ComputeLimbCurvature()
{
    // On the geometry a minute after the middle point's.
    const double semiDiameter = m_dK * std::sin(m_dMoonParallax) / kArcsecond;
    const double squared = (m_dX / m_dK) * (m_dX / m_dK) + (m_dY / m_dK) * (m_dY / m_dK) - 1.0;
    const double d = squared > 0.0 ? std::sqrt(squared) * semiDiameter : 0.0;
    const double turn = std::asin(std::sin(m_dGrazeWatts1 - m_dGrazeWatts0)) / g_dDegToRad;
    m_dLimbCurvature = d > 0.0 ? turn * turn / (2.0 * d) : 0.0;
}

void CPredictions::ComputeVerticalScale()
{
    // Three points half an arc minute apart, the middle one on a limb one
    // arc second higher: its distance from the line of the other two.
    const double sinParallax = std::sin(m_dMoonParallax);
    const double halfArcminute = 0.5 / 60.0 * g_dDegToRad;
    m_bGrazeSnapping = FALSE;
    BOOL found = TRUE;
    for (int i = 0; i < 3; ++i) {
        CGrazePoint& point = m_grazeScratch[i];
        point.m_dLongitude = m_dLongitude + (i - 1) * halfArcminute;
        point.m_dLatitude = m_dGrazeCentreLatitude;
        point.m_nIterations = 0;
        m_dK = i == 1 ? g_dMoonEarthRatio + kArcsecond / sinParallax : g_dMoonEarthRatio;
        SolveGrazePoint(&point);
        found = found && point.m_bFound;
    }
    m_dK = g_dMoonEarthRatio;
    m_bGrazeSnapping = TRUE;
    m_dVerticalScale = 0.0;
    if (!found)
        return;
    const double phi0 = m_grazeScratch[0].m_dLatitude, phi1 = m_grazeScratch[1].m_dLatitude;
    const double phi2 = m_grazeScratch[2].m_dLatitude;
    const double lambda0 = m_grazeScratch[0].m_dLongitude, lambda1 = m_grazeScratch[1].m_dLongitude;
    const double lambda2 = m_grazeScratch[2].m_dLongitude;
    const double a = std::hypot(phi0 - phi1, std::cos(phi0) * (lambda0 - lambda1));
    const double b = std::hypot(phi2 - phi1, std::cos(phi2) * (lambda2 - lambda1));
    const double c = std::hypot(phi2 - phi0, std::cos(phi2) * (lambda2 - lambda0));
    const double gamma = std::acos(Clamp1((std::cos(a) - std::cos(c) * std::cos(b)) / (std::sin(c) * std::sin(b))));
    const double meanLatitude = (phi1 + (phi0 + phi2) / 2.0) / 2.0;
    const double radius = 0.998327073 + 0.001676438 * std::cos(2.0 * meanLatitude) -
                          0.000003519 * std::cos(4.0 * meanLatitude);
    double scale = std::fabs(std::sin(gamma) * b * radius * 6378.14);
    if (StationDistanceUnit() == 1)
        scale /= kKmPerMile;
    m_dVerticalScale = std::isfinite(scale) ? scale : 0.0;
}

void CPredictions::CopyGrazePoint(CGrazePoint* pTo, const CGrazePoint* pFrom)
{
    pTo->m_nDay = pFrom->m_nDay;
    pTo->m_nMonth = pFrom->m_nMonth;
    pTo->m_nYear = pFrom->m_nYear;
    pTo->m_nHour = pFrom->m_nHour;
    pTo->m_nMinute = pFrom->m_nMinute;
    pTo->m_dSeconds = pFrom->m_dSeconds;
    pTo->m_dJD = pFrom->m_dJD;
    pTo->m_bFound = pFrom->m_bFound;
    pTo->m_dLatitude = pFrom->m_dLatitude;
    pTo->m_dLongitude = pFrom->m_dLongitude;
    pTo->m_strDate = pFrom->m_strDate;
    pTo->m_strTime = pFrom->m_strTime;
}

void CPredictions::CopyEarlierGrazeLine(CPrediction* pPrediction)
{
    const CPrediction* earlier = nullptr;
    for (POSITION pos = m_list.GetTailPosition(); pos && !earlier;) {
        CPrediction* q = m_list.GetPrev(pos);
        // The same object: planets all have XZ number 0.
        const BOOL same = q->m_nObjectKind == pPrediction->m_nObjectKind &&
                          (q->m_nObjectKind == 0 ? q->m_nXZNumber == pPrediction->m_nXZNumber
                                                 : q->m_strName == pPrediction->m_strName);
        if (q->m_bGraze && same && !q->m_grazePoints.IsEmpty() && std::fabs(q->m_dJD - pPrediction->m_dJD) <= 0.5)
            earlier = q;
    }
    if (!earlier)
        return;
    CPrediction* q = const_cast<CPrediction*>(earlier);
    const double a = q->m_fWattsAngle, w = m_dWattsAngle;
    double station = (a + w) / 2.0;
    if ((a > 300.0 && w < 60.0) || (a < 60.0 && w > 300.0)) {
        station = (a + w + 360.0) / 2.0;
        Reduce_0_360(&station);
    }
    q->m_fStationWattsAngle = pPrediction->m_fStationWattsAngle = static_cast<float>(station);
    pPrediction->m_fWattsAngleRate = static_cast<float>(m_dWattsAngleRate);
    pPrediction->m_fLimbCurvature = static_cast<float>(m_dLimbCurvature);
    pPrediction->m_fVerticalScale = static_cast<float>(m_dVerticalScale);
    pPrediction->DeleteGrazePoints();
    for (POSITION pos = q->m_grazePoints.GetHeadPosition(); pos;) {
        CGrazePoint* copy = new CGrazePoint;
        CopyGrazePoint(copy, q->m_grazePoints.GetNext(pos));
        pPrediction->m_grazePoints.AddTail(copy);
    }
    pPrediction->m_strGrazeDistance = q->m_strGrazeDistance;
}

void CPredictions::ComputeGrazeLine(CPrediction* pPrediction)
{
    if (!m_bGrazeLineFound || !m_bGrazeGridValid || !m_bGrazeSearch)
        return;
    // The second event of a graze shares the first event's line; one that
    // became a graze by itself had its own limit search, and gets its line.
    if (m_bSecondEvent && m_bFirstEventGraze) {
        CopyEarlierGrazeLine(pPrediction);
        return;
    }
    CGrazeScope scope(*this);
    CPlanetInMotion planet(*this);
    ComputeGrazeDistance(pPrediction);
    if (!m_bGrazeLineFound) {
        m_bKeep = 0;
        return;
    }
    m_dWattsAngleRate = m_dLimbCurvature = m_dVerticalScale = 0.0;
    AllocateGrazePoints(pPrediction);
    PlaceGrazePoints(pPrediction);
    SolveGrazePoints(pPrediction);
}

void CPredictions::TestGraze()
{
    m_bGrazeLineFound = 0;
    if (m_bConjunction) {
        m_bGrazeLineFound = 1;
        return;
    }
    if (!m_bGrazeSearch)
        return;
    BOOL candidate = m_bGraze;
    const double watts = m_dWattsAngle * g_dDegToRad;
    if (!candidate && m_dObjectAltitude != 0.0 &&
        (1.0 - std::fabs(std::cos(watts))) * g_dMoonRadius / 4000.0 <= m_dMaxGrazeDistance) {
        // Seen at a cusp angle a graze reaches near its limit line.
        const int aperture = m_nFilterAlgorithm == 3
                                 ? 0
                                 : FindMinimumAperture(m_dMagnitudeEvent, m_dIllumination, m_dAltitudeDegrees,
                                                       m_dSunAltitude, kGrazeCuspAngle / g_dDegToRad);
        candidate = m_nFilterAlgorithm == 3 || aperture == -2 || (aperture != -1 && aperture <= m_dAperture);
    }
    if (!candidate)
        return;
    m_bGrazeLineFound = 1;
    // The second event of a graze reuses the first event's line; a second
    // event that is a graze by itself (too slow to time) is searched.
    if (m_bSecondEvent && m_bFirstEventGraze)
        return;
    const int found = FindGrazeLimit();
    m_bGrazeLineFound = m_bGraze = m_bGrazeResult = found;
    InterpolateGeometry(m_nSlot, m_dHourOffset);
}
