// Visibility: the limiting magnitude of a telescope and an observer at an
// event, the smallest aperture that shows a star, and the default magnitude
// limits by aperture.

#include <cmath>

#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

namespace {

struct Bound {
    double m_dAperture;  // cm, this bound included
    double m_dLimit;     // magnitude
};

// The limit of the first bound that the aperture does not exceed, else the last.
template <size_t N>
double LimitFor(const Bound (&bounds)[N], double aperture, double beyond)
{
    for (const Bound& bound : bounds)
        if (aperture <= bound.m_dAperture)
            return bound.m_dLimit;
    return beyond;
}

// Catalogue magnitudes are tenths made by a multiplication, limits are
// typed into float fields: 82 x 0.1 lies above 8.2 as a float, and both
// are the 8.2 shown. Far below the tenths.
constexpr double kMagnitudeRounding = 1.0e-4;

}  // namespace

BOOL CPredictions::IsWithinMagnitudeLimit(double dMagnitude, double dLimit)
{
    return dMagnitude <= dLimit + kMagnitudeRounding;
}

double CPredictions::DefaultDaytimeMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{4, 3}, {5, 4}, {7, 5}, {13, 6}, {26, 7}, {70, 8}};
    return LimitFor(bounds, dAperture, 8.0);
}

double CPredictions::DefaultDarkLimbMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{6, 8}, {9, 9.5}, {14, 10.5}, {24, 11.5}};
    return LimitFor(bounds, dAperture, 15.5);
}

double CPredictions::DefaultBrightLimbMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{4, 2}, {6, 3}, {9, 4}, {16, 5}, {32, 6}};
    return LimitFor(bounds, dAperture, 6.0);
}

double CPredictions::DefaultFullMoonMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{9, 7}, {14, 8}, {25, 9}, {55, 10}};
    return LimitFor(bounds, dAperture, 15.5);
}

// The limiting magnitude: a chain of brightness terms (telescope, eye,
// sky, Moon, glare near the limb). Angles in degrees where a division by
// 57.295 makes radians.
double CPredictions::ComputeLimitingMagnitude(double D, double M, double h, double F, double a, double aSun,
                                              double C) const
{
    const double Di = D / 2.54;
    const double z = 90.0 - a;
    const double cosZ = std::cos(z / 57.295);
    const double X = 1.0 / (cosZ + 0.025 * std::exp(-11.0 * cosZ));
    const double theta = std::sqrt((17.9 / Di) * (17.9 / Di) + 2.89 * X);
    const double Fe = std::pow(10.0, 0.4 * 0.1 * X);
    const double Fb = 1.41;
    // An efficiency of 0 would make the telescope infinitely dark.
    const double Ft = 100.0 / std::fmax(1.0, m_dOpticalEfficiency);
    const double exit = 25.4 * Di / M;  // exit pupil, mm
    auto scatter = [exit](double pupil) {
        return std::fmin(1.0, (exit / pupil) * (exit / pupil) * (1.0 - std::exp(-0.026 * pupil * pupil)) /
                                  (1.0 - std::exp(-0.026 * exit * exit)));
    };

    // First pass with a pupil of 4 mm.
    double p = 4.0;
    double Fp = std::fmax(1.0, (exit / p) * (exit / p));
    double Fa = (p / (25.4 * Di)) * (p / (25.4 * Di));
    double Fsc = scatter(p);
    double Fm = M * M * Fb * Ft * Fp * Fa * Fsc;

    // The Moon's phase angle, its brightness and its earthshine.
    const double q = Clamp1(F / 50.0 - 1.0);
    double phi = g_dPi / 2.0;
    if (q != 0.0) {
        phi = std::atan(std::sqrt(1.0 - q * q) / q);
        if (q < 0.0)
            phi += g_dPi;
    }
    const double BM = std::pow(10.0, -0.4 * (-12.73 + 1.49 * phi + 0.043 * std::pow(phi, 4) + 16.57));
    const double dark = g_dPi - phi;
    const double BE =
        std::pow(10.0, -0.4 * (-12.73 + 1.49 * dark + 0.043 * std::pow(dark, 4) + 16.57)) * 1.1e7 / Fe;
    const double BL = 5.67e12 * BM / (Fe * F);

    // Glare of the Moon at the limb point's distance from the bright limb.
    const double c = C / 57.295;
    const double d = 0.25 * std::sqrt(std::cos(c) * std::cos(c) + std::pow(std::sin(c) + 1.0 - F / 100.0, 2)) *
                     std::fmax(0.6, 1.0 - 0.4 * std::exp(-C / 30.0));
    const double G = 6.25e7 * BM * (Fe - 1.0) / ((d * Fe) * (d * Fe)) + 4.63e7 * BM * (h / 100.0) / (d * d * Fe) +
                     443000.0 * BM / (d * d * d * Di * Fe) + 2.6e8 * BM * std::exp(-(d / 0.4) * (d / 0.4)) / Fe;

    // The sky: night, twilight, daylight.
    const double sinZ = std::sin(z / 57.295);
    const double Bn = 180.0 * (0.4 + 0.6 / std::sqrt(1.0 - 0.96 * sinZ * sinZ)) / Fe;
    const double Bt =
        std::pow(10.0, 0.4 * aSun + 8.45) * std::fmax(1.0, std::pow(10.0, phi / 1.571 - 1.1)) * (Fe - 1.0) / Fe;
    const double sinSun = std::sin((90.0 - aSun) / 57.295);
    const double Bd = 11700.0 * std::pow(10.0, -0.04 / std::sqrt(1.0 - 0.96 * sinSun * sinSun)) *
                      (std::pow(10.0, 5.36) * (std::cos(phi) * std::cos(phi) + 1.06) +
                       std::pow(10.0, 1.43 * phi + 1.65)) *
                      (Fe - 1.0) / Fe;
    const double S = Bn + std::fmin(Bt, Bd) + 1000.0;

    const double wDark = C == 0.0 ? 1.0 : (C / std::fabs(C) + 1.0) / 2.0;
    const double wBright = C == 0.0 ? 0.0 : (1.0 - C / std::fabs(C)) / 2.0;
    const double B = (BE + G) * wDark + S + wBright * BL;

    // The eye: threshold size and pupil.
    double b = B / Fm;
    const double t = std::fmin(std::fmin(380.0 * std::pow(10.0, 0.3 * std::pow(b, -0.29)),
                                         42.0 * std::pow(10.0, 8.28 * std::pow(b, -0.29))),
                               900.0);
    const double P =
        std::exp(-0.16 * std::pow(b * 1e-6 + (BM * 0.000929 * h / Fe * 1.85) / std::pow(1.122, M * d), 0.4));
    const double p25 = std::fmax(2.0, 7.0 * std::exp(-0.5 * 0.25 * 0.25) * P);
    p = std::fmax(2.0, 7.0 * std::exp(-0.5 * (m_nObserverAge / 100.0) * (m_nObserverAge / 100.0)) * P);

    // Second pass.
    Fp = std::fmax(1.0, (exit / p) * (exit / p));
    Fa = (p25 / (25.4 * Di)) * (p25 / (25.4 * Di));
    Fsc = scatter(p25);
    const double Fr = 1.0 + 0.03 * (M * theta / t) * (M * theta / t);
    const double Fc = B > 1480.0 ? 1.0 : std::pow(10.0, -0.4 * (1.0 - 0.5 * 0.7));
    const double Fs = Fe * Fb * Ft * Fp * Fa * Fsc * Fr * Fc;
    Fm = M * M * Fb * Ft * Fp * Fa * Fsc * Fc;
    b = B / Fm;
    const double I = std::fmin(4.46e-9 * std::pow(1.0 + std::sqrt(1.26e-6 * b), 2),
                               1.59e-10 * std::pow(1.0 + std::sqrt(0.0126 * b), 2));

    double m = -16.57 - 2.5 * std::log(I * Fs) / 2.3;
    m += (m_nExperience - 6) * 0.16;
    m -= 1.2;
    if (F > 1.0 && F <= 2.0)
        m -= 1.0;
    if (F <= 1.0)
        m -= 2.0;
    if (C < 0.0)
        m -= 1.0;
    return m;
}

int CPredictions::FindMinimumAperture(double dMagnitude, double F, double a, double aSun, double C) const
{
    if (m_bInUmbra)
        return -2;
    F = std::fmax(F, 0.5);
    double L = ComputeLimitingMagnitude(100.0, 300.0, 10.0, F, a, aSun, C);
    if (dMagnitude > L)
        return -1;
    // Bisection of the aperture in eight halvings from 100 cm.
    double D = 100.0;
    for (int i = 1; i <= 8; ++i) {
        const double step = 100.0 / std::pow(2.0, i);
        D += dMagnitude < L ? -step : step;
        const double M = D <= 50.0 ? 4.8 * D + 60.0 : 300.0;
        const double h = D <= 40.0 ? 0.016 * D * D - 1.52 * D + 45.2 : 10.0;
        L = ComputeLimitingMagnitude(D, M, h, F, a, aSun, C);
    }
    return static_cast<int>(std::fmax(D, 4.0) + 0.5);
}
