// Event time iteration in the fundamental plane of the occulted object:
// the closest approach, then the disappearance or reappearance, then the
// other phenomenon when it can be seen.

#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"
#include "registry/Station.h"

namespace {

constexpr int kMaximumPasses = 20;

}  // namespace

double CPredictions::InterpolateBlock(int nQuantity, int nSlot, double n) const
{
    double value = 0.0;
    Interpolate(nSlot, n, n * n, n * n * n, n * n * n * n, m_adBlock[nQuantity], &value);
    return value;
}

double CPredictions::EventJulianDate() const
{
    return m_dJD + (m_nSlot - 2) * g_dStepDays + m_dHourOffset / 24.0 - m_dDeltaT / 86400.0;
}

void CPredictions::InterpolateGeometry(int nSlot, double dHours)
{
    // Interpolation factors at t and ten minutes later.
    const double n = dHours / g_dStepHours, n2 = n * n, n3 = n2 * n, n4 = n3 * n;
    const double m = n + 1.0 / 18.0, m2 = m * m, m3 = m2 * m, m4 = m3 * m;
    auto at = [&](const double* table, double* now, double* later) {
        Interpolate(nSlot, n, n2, n3, n4, table, now);
        Interpolate(nSlot, m, m2, m3, m4, table, later);
    };

    double objectRA = m_adObjectRA[5], objectDec = m_adObjectDec[5];
    double objectRA10 = objectRA, objectDec10 = objectDec;
    if (!m_bClosestApproach) {
        at(m_adObjectRA, &objectRA, &objectRA10);
        at(m_adObjectDec, &objectDec, &objectDec10);
    }
    double moonRA10 = 0.0, moonDec10 = 0.0, parallax10 = 0.0, sidereal10 = 0.0;
    at(m_adBlock[kMoonRA], &m_dMoonRA, &moonRA10);
    at(m_adBlock[kMoonDec], &m_dMoonDec, &moonDec10);
    at(m_adBlock[kMoonParallax], &m_dMoonParallax, &parallax10);
    at(m_adBlock[kSiderealTime], &m_dSiderealTime, &sidereal10);
    m_dObjectRAi = objectRA;
    m_dObjectDeci = objectDec;

    // The Moon's centre in the fundamental plane of the object, Earth radii.
    const double sinDec = std::sin(objectDec), cosDec = std::cos(objectDec);
    const double sinDec10 = m_bClosestApproach ? sinDec : std::sin(objectDec10);
    const double cosDec10 = m_bClosestApproach ? cosDec : std::cos(objectDec10);
    auto project = [](double moonRA, double moonDec, double parallax, double ra, double sinD, double cosD, double* X,
                      double* Y) {
        const double sinParallax = std::sin(parallax);
        const double sinMoonDec = std::sin(moonDec), cosMoonDec = std::cos(moonDec);
        const double h = moonRA - ra;
        *X = cosMoonDec * std::sin(h) / sinParallax;
        *Y = (sinMoonDec * cosD - cosMoonDec * sinD * std::cos(h)) / sinParallax;
    };
    double X = 0.0, Y = 0.0, X10 = 0.0, Y10 = 0.0;
    project(m_dMoonRA, m_dMoonDec, m_dMoonParallax, objectRA, sinDec, cosDec, &X, &Y);
    project(moonRA10, moonDec10, parallax10, objectRA10, sinDec10, cosDec10, &X10, &Y10);
    const double XRate = 6.0 * (X10 - X), YRate = 6.0 * (Y10 - Y);

    // The station. A planet at D Earth radii has a parallax of its own: the
    // lines from it through the Moon's limb form a cone, not a cylinder.
    // The station (zeta along the planet's direction) sees the limb where
    // the line from the planet through it meets the Moon's distance r_M,
    // at g = (1 - r_M / D) / (1 - zeta / D) of its place in the plane; its
    // place and rate are scaled by g (exactly 1 for stars). Watts angle,
    // librations and the factors take the station's own coordinates.
    const double H = m_dSiderealTime - objectRA - m_dLongitudeW - kEarthRotationPerSecond * m_dDeltaT;
    const double sinH = std::sin(H), cosH = std::cos(H);
    m_dHourAngle = H;
    m_dXi = m_dRhoCosPhi * sinH;
    m_dEta = m_dRhoSinPhi * cosDec - m_dRhoCosPhi * cosH * sinDec;
    double g = 1.0;
    if (m_dPlanetDistance > 0.0) {
        const double inverseD = kSinSolarParallax / m_dPlanetDistance;  // sin pi_P
        const double zeta = m_dRhoSinPhi * sinDec + m_dRhoCosPhi * cosDec * cosH;
        g = (1.0 - inverseD / std::sin(m_dMoonParallax)) / (1.0 - zeta * inverseD);
    }
    const double mu = 6.0 * (sidereal10 - m_dSiderealTime);
    m_dX = X - g * m_dXi;
    m_dY = Y - g * m_dEta;
    m_dXRate = XRate - mu * g * m_dRhoCosPhi * cosH;
    m_dYRate = YRate - mu * g * m_dXi * sinDec;
    m_dN = std::sqrt(m_dXRate * m_dXRate + m_dYRate * m_dYRate);
    m_dSinPsi = m_dN > 0.0 ? (m_dX * m_dYRate - m_dY * m_dXRate) / (m_dN * m_dK) : 0.0;
}

BOOL CPredictions::IterateEventTime()
{
    ComputeGeocentricObserver();
    ++m_counters.m_nIterations;
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        if (m_nSlot < 0 || m_nSlot > 5)
            return FALSE;
        ++m_counters.m_nIterationPasses;
        if (!m_bClosestApproach && std::fabs(m_dSinPsi) >= 1.0)
            return FALSE;  // the object misses the Moon
        InterpolateGeometry(m_nSlot, m_dHourOffset);
        if (!(m_dN > 0.0))
            return FALSE;
        double step = -(m_dX * m_dXRate + m_dY * m_dYRate) / (m_dN * m_dN);
        if (!m_bClosestApproach) {
            m_dPsi = std::asin(Clamp1(m_dSinPsi));
            if (m_strPhenomenon == g_strDisappearence)
                m_dPsi += g_dPi;  // the earlier of the two solutions
            step += m_dK * std::cos(m_dPsi) / m_dN;
        }
        m_dTimeStep = step;
        m_dHourOffset += step;
        if (m_dHourOffset < -g_dStepHours) {
            --m_nSlot;
            m_dHourOffset += g_dStepHours;
        } else if (m_dHourOffset > g_dStepHours) {
            ++m_nSlot;
            m_dHourOffset -= g_dStepHours;
        }
        if (m_object.m_nKind == 1)
            RecomputePlanetAtEvent();
        if (!std::isfinite(m_dHourOffset))
            return FALSE;
        if (std::fabs(step) < 0.000001)
            return m_nSlot >= 0 && m_nSlot <= 5;
    }
    return FALSE;
}

void CPredictions::RecomputePlanetAtEvent()
{
    if (m_nSlot < 0 || m_nSlot > 5)
        return;
    // The Moon's records hold for their dates as TT: the planet too.
    const double dynamicalTime = m_dJD + (m_nSlot - 2) * g_dStepDays + m_dHourOffset / 24.0;
    GetTimeFactorsAndEarth(dynamicalTime);
    GetPositionPlanet(m_object.m_nIndex, dynamicalTime);
    ApparentPlace(5);
    FillObjectSlots();
    // Passed over until the Moon can come round again: however fast it moves
    // against the planet, a full turn takes more than 20 days.
    m_adConjunctionJD[m_object.m_nIndex] = EventJulianDate() + 20.0;
}

BOOL CPredictions::StartEventIteration()
{
    m_dHourOffset = 0.0;
    m_dSinPsi = 0.0;
    m_nSlot = 2;
    m_bClosestApproach = 1;
    return IterateEventTime();
}

int CPredictions::ComputeEvent()
{
    m_dHeightW = m_dHeight;
    m_dMoonDistance = 384400.0;
    m_bClosestApproach = 0;
    m_bConjunction = 0;
    m_bConverged = IterateEventTime();
    ComputeAltitude();
    if (m_dObjectAltitude <= 0.0)
        return 0;
    TestConjunction();
    ComputeHeightCorrection();
    m_bConverged = IterateEventTime();
    ComputeAltitude();
    if (m_bConverged) {
        ++m_counters.m_nEvents;
        EvaluateEvent();
        return 1;
    }
    if (m_bConjunction) {
        ++m_counters.m_nConjunctions;
        if (FindGrazeLimit()) {
            EvaluateEvent();
            return 1;
        }
    }
    return 0;
}

void CPredictions::ComputeAltitude()
{
    double h = std::asin(Clamp1(std::cos(m_dHourAngle) * std::cos(m_dLatitudeW) * std::cos(m_dObjectDeci) +
                                std::sin(m_dLatitudeW) * std::sin(m_dObjectDeci)));
    m_dRefraction = 0.0;
    if (h > -0.0174533) {
        m_dRefraction = 0.0002967 / std::tan(h + 0.0031376 / (h + 0.0891863));
        h += m_dRefraction;
    }
    m_dObjectAltitude = h;
}

void CPredictions::TestConjunction()
{
    const double sinPsi = std::fabs(m_dSinPsi);
    m_dMissAngle = (sinPsi - 1.0) * 0.001 * g_dMoonRadius / m_dMoonDistance;
    const double reach = 1.2 * std::fabs(std::asin(Clamp1(m_dMaxGrazeDistance / m_dMoonDistance)));
    m_bConjunction = m_bGrazeSearch && m_dMaxGrazeDistance > 0.0 && reach > m_dMissAngle && sinPsi > 1.0;
}

void CPredictions::ComputeHeightCorrection()
{
    const double h = m_dObjectAltitude;
    double dH = 0.0;
    if (h >= 0.0872665) {
        const double cot2 = 1.0 / (std::tan(h) * std::tan(h));
        dH = 2.2 * cot2 + 2.3 - 0.0045 * cot2 * cot2;
    } else {
        const double z = 1.570796326795 - h;
        dH = (1.0002913 * std::sin(z - m_dRefraction) / std::sin(z) - 1.0) * g_dEarthRadius;
    }
    m_dHeightCorrection = dH;
    m_dHeightW += dH;
}

void CPredictions::ComputeSecondEvent()
{
    const double m = m_dMagnitude;
    if (m_bConjunction)
        m_bSecondEvent = 0;
    else if (m_bGrazeLineFound)
        m_bSecondEvent = 1;
    else if (m_bNearFullMoon)
        m_bSecondEvent = IsWithinMagnitudeLimit(m, m_dFullMoonLimit) || m_strEclipse != g_strEclipseNo;
    else {
        if (!m_bKeep && IsWithinMagnitudeLimit(m, m_dBrightLimbLimit))
            m_bKeep = 1;
        m_bSecondEvent = m_bKeep && IsWithinMagnitudeLimit(m, m_bDarkSky ? m_dBrightLimbLimit : m_dDaytimeLimit);
    }
    if (m_bGrazeResult) {
        m_bSecondEvent = 0;
        m_bGrazeResult = 0;
    }
    if (!m_bSecondEvent)
        return;
    m_dSinPsi = 0.0;
    m_bFirstEventGraze = m_bGraze;
    const CString first = m_strPhenomenon;
    m_strPhenomenon = first == g_strDisappearence ? g_strReappearence : g_strDisappearence;
    ComputeEvent();
    m_strPhenomenon = first;
    m_bSecondEvent = 0;
    m_bFirstEventGraze = 0;
}

BOOL CPredictions::IsAboveLocalHorizon()
{
    double horizon = 0.0;
    if (m_nLocalHorizon != 1) {
        const CStation* station = m_pHost ? m_pHost->CurrentStation() : nullptr;
        if (station) {
            const int sector = std::clamp(static_cast<int>(std::fmax(0.0, std::fmin(359.999, m_dAzimuth)) / 10.0), 0,
                                          35);
            horizon = station->m_horizon.m_adAltitude[sector];
        }
    }
    return m_dObjectAltitude / g_dDegToRad >= horizon;
}
