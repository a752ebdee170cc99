// The next lunar eclipse: the first full Moon near a node whose penumbral
// magnitude is positive, and the start of its penumbral phase (Meeus,
// Astronomical Algorithms, chapters 49 and 54).

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"

namespace {

// Earth radii by which the penumbra is taken wider than the series give it.
constexpr double kPenumbralMargin = 0.05;

// Degrees reduced to [0, 360) and converted to radians.
double Radians(double degrees)
{
    Reduce_0_360(&degrees);
    return degrees * g_dDegToRad;
}

// The Moon's argument of latitude (degrees, [0, 360)) at full Moon k.
double ArgumentOfLatitude(double k)
{
    const double T = k / 1236.85;
    double F = 160.7108 + 390.67050274 * k - 0.0016341 * T * T - 0.00000227 * T * T * T +
               0.000000011 * T * T * T * T;
    Reduce_0_360(&F);
    return F;
}

// A full Moon more than 21 degrees from both nodes cannot be eclipsed.
bool CanBeEclipsed(double F) { return !(std::fabs(180.0 - F) > 21.0 && F > 21.0 && F < 339.0); }

// Start (UT) of the penumbral eclipse at full Moon k, or false when its
// penumbral magnitude is not positive.
bool PenumbralStart(double k, double deltaT, double* start)
{
    const double T = k / 1236.85, T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.000000150 * T3 +
                       0.00000000073 * T4 - deltaT / 86400.0;
    const double M = Radians(2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3);
    const double Mp = Radians(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    const double omega = Radians(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);
    const double F1 = Radians(ArgumentOfLatitude(k) - 0.02665 * std::sin(omega));
    const double A1 = Radians(299.77 + 0.107408 * k - 0.009173 * T2);
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    const double fullMoon =
        jde - 0.4065 * std::sin(Mp) + 0.1727 * E * std::sin(M) + 0.0161 * std::sin(2 * Mp) -
        0.0097 * std::sin(2 * F1) + 0.0073 * E * std::sin(Mp - M) - 0.0050 * E * std::sin(Mp + M) -
        0.0023 * std::sin(Mp - 2 * F1) + 0.0021 * E * std::sin(2 * M) + 0.0012 * std::sin(Mp + 2 * F1) +
        0.0006 * E * std::sin(2 * Mp + M) - 0.0004 * std::sin(3 * Mp) - 0.0003 * E * std::sin(M + 2 * F1) +
        0.0003 * std::sin(A1) - 0.0002 * E * std::sin(M - 2 * F1) - 0.0002 * E * std::sin(2 * Mp - M) -
        0.0002 * std::sin(omega);

    const double P = 0.2070 * E * std::sin(M) + 0.0024 * E * std::sin(2 * M) - 0.0392 * std::sin(Mp) +
                     0.0116 * std::sin(2 * Mp) - 0.0073 * E * std::sin(Mp + M) + 0.0067 * E * std::sin(Mp - M) +
                     0.0118 * std::sin(2 * F1);
    const double Q = 5.2207 - 0.0048 * E * std::cos(M) + 0.0020 * E * std::cos(2 * M) - 0.3299 * std::cos(Mp) -
                     0.0060 * E * std::cos(Mp + M) + 0.0041 * E * std::cos(Mp - M);
    const double W = std::fabs(std::cos(F1));
    const double gamma = (P * std::cos(F1) + Q * std::sin(F1)) * (1.0 - 0.0048 * W);
    const double u = 0.0059 + 0.0046 * E * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2 * Mp) -
                     0.0005 * std::cos(M + Mp);
    const double n = 0.5458 + 0.0400 * std::cos(Mp);
    // The series leave the penumbra's edge a few hundredths of an Earth
    // radius uncertain: a marginal eclipse is searched rather than missed
    // (the eclipse state of each event decides whether it is one).
    if (1.5573 + u - std::fabs(gamma) <= -kPenumbralMargin)
        return false;
    const double semiDuration =
        60.0 / n * std::sqrt(std::fmax(0.0, (1.5573 + u) * (1.5573 + u) - gamma * gamma));
    *start = fullMoon - semiDuration / 1440.0;
    return true;
}

}  // namespace

double CPredictions::FullMoonNumber(double dJulianDate)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(dJulianDate, &era, &year, &month, &day, &hour, &minute, &seconds);
    const double y = (era == 0 ? year : -year) + (month - 1) / 12.0 + (day - 1) / 365.25;
    double k = std::trunc((y - 2000.0) * 12.3685) + 0.5;
    if (k < 0.0)
        k -= 1.0;
    return k;
}

void CPredictions::FindNextLunarEclipse(double& dJulianDate)
{
    double k = FullMoonNumber(dJulianDate);

    // Full Moons from k on; one that cannot be eclipsed, has no penumbral
    // magnitude, or whose eclipse starts before the date is passed over. An
    // eclipse season comes every six lunations, so a few dozen suffice.
    for (int lunation = 0; lunation < 60; ++lunation, k += 1.0) {
        if (!CanBeEclipsed(ArgumentOfLatitude(k)))
            continue;
        double start = 0.0;
        if (PenumbralStart(k, m_dDeltaT, &start) && start > dJulianDate) {
            dJulianDate = start;
            return;
        }
    }
    dJulianDate += g_dStepDays;
}
