// Distance of an event point from the terminator (or the nearer cusp), as
// seen from the station.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"
#include "predictions/TopocentricEnlargement.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308;
constexpr int kUnboundedPasses = 100;  // a Newton search without bounds gives up after these
constexpr int kBoundedPasses = 1000;   // shrinking steps end it long before

double SinD(double degrees) { return std::sin(degrees / kDegreesPerRadian); }
double CosD(double degrees) { return std::cos(degrees / kDegreesPerRadian); }

// A root of g(t) = A sin t + B sin 2t + G cos t (t in degrees) by Newton's
// method from t0; bounded: give up when a step does not shrink or t leaves
// 0..90. False when none was found.
bool NewtonRoot(double A, double B, double G, double t0, bool bounded, double* root)
{
    double t = t0, previous = 0.0;
    for (int pass = 0; pass < (bounded ? kBoundedPasses : kUnboundedPasses); ++pass) {
        const double derivative = A * CosD(t) + 2.0 * B * (1.0 - 2.0 * SinD(t) * SinD(t)) - G * SinD(t);
        const double step = -kDegreesPerRadian * (A * SinD(t) + B * SinD(2.0 * t) + G * CosD(t)) / derivative;
        if (!std::isfinite(step))
            return false;
        if (bounded && pass > 0 && !(std::fabs(step) < std::fabs(previous)))
            return false;
        t += step;
        if (bounded && (t < 0.0 || t > 90.0))
            return false;
        if (std::fabs(step) < 1e-10) {
            *root = t;
            return true;
        }
        previous = step;
    }
    return false;
}

}  // namespace

void CPredictions::GetTerminatorDistance(double dFraction, double dCusp, double* pDistance)
{
    const double e = 2.0 * dFraction - 1.0;
    const double sinC = std::sin(dCusp), cosC = std::cos(dCusp);
    double best = std::sqrt(sinC * sinC + (1.0 - cosC) * (1.0 - cosC));       // the cusp
    best = std::fmin(best, std::sqrt((e - sinC) * (e - sinC) + cosC * cosC));  // the terminator's midpoint
    const double A = 2.0 * cosC, B = e * e - 1.0, G = -2.0 * e * sinC;
    const double slope0 = A + 2.0 * B, slope90 = -2.0 * B - G;
    double roots[2];
    int count = 0;
    if (A >= 0.0 && slope90 >= 0.0) {
        if (G < 0.0 && slope0 >= 0.0)
            count += NewtonRoot(A, B, G, 45.0, false, &roots[count]);
        else if (G >= 0.0 && slope0 < 0.0) {
            count += NewtonRoot(A, B, G, 0.0, true, &roots[count]);
            count += NewtonRoot(A, B, G, 90.0, true, &roots[count]);
        } else if (G < 0.0 && slope0 < 0.0)
            count += NewtonRoot(A, B, G, 90.0, false, &roots[count]);
    }
    for (int i = 0; i < count; ++i) {
        const double dx = e * SinD(roots[i]) - sinC, dy = CosD(roots[i]) - cosC;
        best = std::fmin(best, std::sqrt(dx * dx + dy * dy));
    }
    *pDistance = best;
}

void CPredictions::ComputeTerminatorDistance()
{
    m_dTerminatorDistance = 0.0;
    m_strTerminator.Empty();
    if (m_bConjunction || m_bInUmbra)
        return;
    if (m_dCuspAngle >= 0.0) {
        // The topocentric semi-diameter: the geocentric one enlarged by the
        // ratio of the Moon's distances from the Earth's centre and from the
        // station.
        const double s = std::asin(std::fmin(1.0, m_dK * m_dSinParallax));
        const double H = m_dSiderealTime - m_dMoonRA - m_dLongitudeW - kEarthRotationPerSecond * m_dDeltaT;
        const double ratio = TopocentricEnlargement(m_dSinParallax, m_dRhoCosPhi, m_dRhoSinPhi, m_dMoonDec, H);
        const double sTopo = std::asin(std::fmin(1.0, std::sin(s) * ratio));
        double distance = 0.0;
        GetTerminatorDistance(m_dIlluminatedFraction, m_dCuspAngle * g_dDegToRad, &distance);
        m_dTerminatorDistance = distance * sTopo / g_dDegToRad * 3600.0;
    }
    const double minutes = m_dTerminatorDistance / 60.0 + 1.0 / 120.0;
    const int whole = static_cast<int>(std::fmin(1.0e6, minutes));
    m_strTerminator.Format("%2d'%02d\"", whole, static_cast<int>((minutes - whole) * 60.0));
}
