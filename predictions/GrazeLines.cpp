// Graze limit lines: the grid of a run, the limit search near the station,
// and the line of each graze prediction.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"
#include "registry/DutchGrid.h"
#include "registry/Station.h"
#include "registry/StationCountries.h"

namespace {

constexpr double kKmPerMile = 1.609;
constexpr int kMaximumPasses = 20;
constexpr int kMaximumGridCorrections = 20;
constexpr int kMinimumPoints = 3;
constexpr int kMaximumPoints = 2000;
constexpr double kArcsecond = 1.0 / 206264.81;  // radians
constexpr double kMaximumDeltaLatitude = 3.5;   // radians: beyond it and growing, the solution diverges
constexpr double kGrazeCuspAngle = 0.035;       // radians: where a graze is seen, near a cusp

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
        // Latitude where the least distance is the limb on the sign's side:
        // (x y' - y x') / n against its derivative by latitude.
        const double sinH = std::sin(m_dHourAngle), cosH = std::cos(m_dHourAngle);
        const double sinDec = std::sin(m_dObjectDeci), cosDec = std::cos(m_dObjectDeci);
        const double slope = (m_dYRate * sinH * m_dRhoSinPhi +
                              m_dXRate * (m_dRhoSinPhi * sinDec * cosH + cosDec * m_dRhoCosPhi)) /
                             m_dN;
        m_dGrazeDeltaLatitude = (m_nGrazeSign * m_dK + (m_dY * m_dXRate - m_dX * m_dYRate) / m_dN) / slope;
        m_dLatitudeW += m_dGrazeDeltaLatitude;
        if (!std::isfinite(m_dLatitudeW) || !std::isfinite(m_dGrazeOffset)) {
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
        m_dLongitudeW = pPoint->m_dLongitude;
        m_dLatitudeW = pPoint->m_dLatitude;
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
        pPoint->m_dJD = m_dJD + (m_nGrazeSlot - 2) * g_dStepDays + m_dGrazeOffset / 24.0 - m_dDeltaT / 86400.0;
        int era = 0;
        ConvertJulianDateToDate(ToLocalTime(pPoint->m_dJD), &era, &pPoint->m_nYear, &pPoint->m_nMonth,
                                &pPoint->m_nDay, &pPoint->m_nHour, &pPoint->m_nMinute, &pPoint->m_dSeconds);
        ConvertDMYToDate(pPoint->m_nDay, pPoint->m_nMonth, pPoint->m_nYear, era, &pPoint->m_strDate);
        ConvertHMSToTime(pPoint->m_nHour, pPoint->m_nMinute, pPoint->m_dSeconds, 1.0, &pPoint->m_strTime);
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

BOOL CPredictions::IsGrazeLimitFound() const
{
    if (m_nGrazePasses >= kMaximumPasses)
        return FALSE;
    for (const CGrazePoint& point : m_grazeScratch) {
        if (point.m_bFound && point.m_dLatitude > m_dGrazeLatitudeSouth && point.m_dLatitude < m_dGrazeLatitudeNorth)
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
    const double longitudes[3] = {m_dGrazeLongitudeWest, m_dGrazeCentreLongitude, m_dGrazeLongitudeEast};
    for (int sign : {1, -1}) {
        m_nGrazeSign = sign;
        m_grazeExtra.m_bFound = 0;
        for (int i = 0; i < 3; ++i) {
            CGrazePoint& point = m_grazeScratch[i];
            point.m_dLongitude = longitudes[i];
            point.m_dLatitude = m_dLatitude;
            point.m_nIterations = 0;
            SolveGrazePoint(&point);
        }
        if (!IsGrazeLimitFound())
            continue;
        SolveSecondGrazePoint();
        // A side whose line lies beyond the graze distance is no graze:
        // the event stays an ordinary one (the other side may still be near).
        if (IsGrazeLineNear())
            return 1;
    }
    return 0;
}

void CPredictions::SolveSecondGrazePoint()
{
    int lone = -1;
    for (int i = 0; i < 3; ++i) {
        if (!m_grazeScratch[i].m_bFound)
            continue;
        if (lone >= 0)
            return;  // two found: they make the line
        lone = i;
    }
    if (lone < 0)
        return;
    // Where the line runs steeply across the parallels (high latitudes) it
    // is met only near the lone point: halve the step towards the band's
    // centre and beyond the point until a second point is found.
    const CGrazePoint& found = m_grazeScratch[lone];
    const double half = m_dGrazeLongitudeWest - m_dGrazeCentreLongitude;
    const double inward = lone == 0 ? -1.0 : 1.0;  // longitudes are positive west
    for (double step = half / 2.0; step >= half / 32.0; step /= 2.0) {
        for (double direction : {inward, -inward}) {
            m_grazeExtra.m_dLongitude = found.m_dLongitude + direction * step;
            m_grazeExtra.m_dLatitude = m_dLatitude;
            m_grazeExtra.m_nIterations = 0;
            SolveGrazePoint(&m_grazeExtra);
            if (m_grazeExtra.m_bFound)
                return;
        }
    }
}

BOOL CPredictions::MeasureGrazeLine(double* pKm, double* pSlope, double* pOffset) const
{
    // A local plane around the station, east and north positive, radians.
    const double cosLatitude = std::cos(m_dLatitude);
    const int found = (m_grazeScratch[0].m_bFound ? 1 : 0) + (m_grazeScratch[1].m_bFound ? 1 : 0) +
                      (m_grazeScratch[2].m_bFound ? 1 : 0);
    if (found == 1) {
        // From the station itself.
        auto place = [&](const CGrazePoint& point, double* x, double* y) {
            *x = -(point.m_dLongitude - m_dLongitude) * cosLatitude;
            *y = point.m_dLatitude - m_dLatitude;
        };
        const CGrazePoint& lone = m_grazeScratch[0].m_bFound   ? m_grazeScratch[0]
                                  : m_grazeScratch[1].m_bFound ? m_grazeScratch[1]
                                                               : m_grazeScratch[2];
        double x = 0.0, y = 0.0;
        place(lone, &x, &y);
        if (m_grazeExtra.m_bFound) {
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
        if (y == 0.0)
            y = distance * 1e-12;  // due east or west: all but upright
        *pKm = distance * g_dEarthCircumference / g_dTwoPi;
        *pSlope = -x / y;
        *pOffset = distance * distance / y;
        return TRUE;
    }
    double X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = -m_grazeScratch[i].m_dLongitude * cosLatitude;
        Y[i] = m_grazeScratch[i].m_dLatitude;
    }
    // The line runs through the start and centre points and through the
    // centre and end points; without the centre, through start and end.
    // A point not found has no place on it. The offset is taken at the
    // centre point's longitude.
    const double centreX = m_grazeScratch[1].m_bFound ? X[1] : -m_dGrazeCentreLongitude * cosLatitude;
    BOOL measured = FALSE;
    double best = 0.0;
    auto part = [&](int a, int b) {
        if (!m_grazeScratch[a].m_bFound || !m_grazeScratch[b].m_bFound)
            return;
        const double slope = (Y[b] - Y[a]) / (X[b] - X[a]);
        const double offset = a == 1 || b == 1 ? Y[1] - m_dLatitude : Y[a] + slope * (centreX - X[a]) - m_dLatitude;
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
    if (!m_grazeScratch[1].m_bFound)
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
