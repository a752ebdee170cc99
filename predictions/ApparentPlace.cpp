// Apparent place of a candidate in the ten slots of the ephemeris block:
// proper motion, rigorous precession from J2000.0 (IAU 1976), nutation and
// annual aberration (Meeus, Astronomical Algorithms, chapters 21 and 23).
// Planets come from the ephemeris library for the date and take only the
// first step.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

namespace {

constexpr double kArcsecondsToRadians = g_dTwoPi / 1296000.0;
constexpr double kAberration = 0.0000993651;  // 20.49552 arc seconds

}  // namespace

void CPredictions::ComputeDateTerms()
{
    ComputeTimeArguments();
    ComputePrecessionAngles();
    ComputeEarthOrbit();
}

void CPredictions::ComputeTimeArguments()
{
    m_dYears = GetJulianDateYear(m_dJD);
    m_dT = GetJulianDateCentury(m_dJD);
    m_dT2 = m_dT * m_dT;
    m_dT3 = m_dT2 * m_dT;
}

void CPredictions::ComputePrecessionAngles()
{
    m_dZeta = (2306.2181 * m_dT + 0.30188 * m_dT2 + 0.017998 * m_dT3) * kArcsecondsToRadians;
    m_dZ = (2306.2181 * m_dT + 1.09468 * m_dT2 + 0.018203 * m_dT3) * kArcsecondsToRadians;
    m_dTheta = (2004.3109 * m_dT - 0.42665 * m_dT2 - 0.041833 * m_dT3) * kArcsecondsToRadians;
    m_dSinTheta = std::sin(m_dTheta);
    m_dCosTheta = std::cos(m_dTheta);
}

void CPredictions::ComputeEarthOrbit()
{
    m_dEccentricity = 0.016708617 - 0.000042037 * m_dT - 0.0000001236 * m_dT2;
    double perihelion = 102.93735 + 1.71953 * m_dT + 0.00046 * m_dT2;
    Reduce_0_360(&perihelion);
    m_dPerihelion = perihelion * g_dDegToRad;
    m_dSinPerihelion = std::sin(m_dPerihelion);
    m_dCosPerihelion = std::cos(m_dPerihelion);
    m_bPrecessedValid = FALSE;
}

void CPredictions::ComputeSlotTerms()
{
    // What the nutation and aberration of every slot share for all stars.
    for (int slot = 0; slot < 10; ++slot) {
        const double eps = m_adBlock[kObliquity][slot] + m_adBlock[kNutationObliquity][slot];
        m_adSinEps[slot] = std::sin(eps);
        m_adCosEps[slot] = std::cos(eps);
        m_adSinSun[slot] = std::sin(m_adBlock[kSunTheta][slot]);
        m_adCosSun[slot] = std::cos(m_adBlock[kSunTheta][slot]);
    }
    // The mean obliquity of the lunar-path test, at the window's end.
    m_dSinPathObliquity = std::sin(m_adBlock[kObliquity][5]);
    m_dCosPathObliquity = std::cos(m_adBlock[kObliquity][5]);
    m_bPrecessedValid = FALSE;
}

void CPredictions::ApparentPlace(int nSlot)
{
    // Proper motion (radians a year, from J2000.0).
    double alpha = m_object.GetRightAscension() + m_object.GetProperMotionRA() * m_dYears;
    double delta = m_object.GetDeclination() + m_object.GetProperMotionDec() * m_dYears;
    m_dPlanetDistance = m_object.GetEarthDistance();
    if (m_object.m_nKind != 0) {
        m_adObjectRA[nSlot] = alpha;
        m_adObjectDec[nSlot] = delta;
        return;
    }

    // Rigorous precession: the same for every slot of the step, so a
    // star's precessed place is kept for its other slots.
    if (!m_bPrecessedValid || m_nPrecessedIndex != m_object.m_nIndex) {
        m_dSinDec = std::sin(delta);
        m_dCosDec = std::cos(delta);
        const double a = m_dCosDec * std::sin(alpha + m_dZeta);
        const double cosA = std::cos(alpha + m_dZeta);
        const double b = m_dCosTheta * m_dCosDec * cosA - m_dSinTheta * m_dSinDec;
        const double c = m_dSinTheta * m_dCosDec * cosA + m_dCosTheta * m_dSinDec;
        m_dPrecessedRA = std::atan2(a, b) + m_dZ;
        m_dPrecessedDec = std::asin(Clamp1(c));
        m_dSinRA = std::sin(m_dPrecessedRA);
        m_dCosRA = std::cos(m_dPrecessedRA);
        m_dSinDec = std::sin(m_dPrecessedDec);
        m_dCosDec = std::cos(m_dPrecessedDec);
        m_nPrecessedIndex = m_object.m_nIndex;
        m_bPrecessedValid = TRUE;
    }
    alpha = m_dPrecessedRA;
    delta = m_dPrecessedDec;

    // Nutation and aberration with the slot's own record; both corrections
    // from the place before them.
    const double tanDec = m_dSinDec / m_dCosDec;
    const double dpsi = m_adBlock[kNutationLongitude][nSlot];
    const double deps = m_adBlock[kNutationObliquity][nSlot];
    const double sinEps = m_adSinEps[nSlot], cosEps = m_adCosEps[nSlot], tanEps = sinEps / cosEps;
    const double sinL = m_adSinSun[nSlot], cosL = m_adCosSun[nSlot];
    const double sinPi = m_dSinPerihelion, cosPi = m_dCosPerihelion;
    const double eKappa = m_dEccentricity * kAberration;

    const double dAlpha = (cosEps + sinEps * m_dSinRA * tanDec) * dpsi - m_dCosRA * tanDec * deps -
                          kAberration * (m_dCosRA * cosL * cosEps + m_dSinRA * sinL) / m_dCosDec +
                          eKappa * (m_dCosRA * cosPi * cosEps + m_dSinRA * sinPi) / m_dCosDec;
    const double common = tanEps * m_dCosDec - m_dSinRA * m_dSinDec;
    const double dDelta = sinEps * m_dCosRA * dpsi + m_dSinRA * deps -
                          kAberration * (cosL * cosEps * common + m_dCosRA * m_dSinDec * sinL) +
                          eKappa * (cosPi * cosEps * common + m_dCosRA * m_dSinDec * sinPi);
    alpha += dAlpha;
    delta += dDelta;
    Reduce_0_2PI(&alpha);
    m_adObjectRA[nSlot] = alpha;
    m_adObjectDec[nSlot] = delta;
}

void CPredictions::ApparentPlaces()
{
    for (int slot = 0; slot < 10; ++slot)
        if (slot != 5)
            ApparentPlace(slot);
    UnwrapPhase();
}

void CPredictions::UnwrapPhase()
{
    bool continuous = true;
    for (int slot = 1; slot < 10; ++slot)
        if (std::fabs(m_adObjectRA[slot] - m_adObjectRA[slot - 1]) > 1.0)
            continuous = false;
    if (continuous)
        return;
    for (int slot = 1; slot < 10; ++slot) {
        if (m_adObjectRA[slot] < m_adObjectRA[slot - 1] - 1.0)
            m_adObjectRA[slot] += g_dTwoPi;
        else if (m_adObjectRA[slot] > m_adObjectRA[slot - 1] + 1.0)
            m_adObjectRA[slot] -= g_dTwoPi;
    }
}
