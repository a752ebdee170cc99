/*
 * Evaluates the VSOP87D heliocentric longitude, latitude and radius of eight planets, the Earth
 * included, from one flat coefficient table, and adds per-planet readers and dispatchers by planet
 * number. For each power of tau the code sums A cos(B + C tau) over a slice of the table found
 * through first-index and count tables. It stores each partial sum in the shared state's series
 * array and combines them as a polynomial in tau. The dispatchers use planet numbers that skip the
 * Earth, so the Earth is reached only through its own readers.
 */
#include <cmath>

#include "common/Common.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/Vsop87DTables.h"
#include "shared/SharedConstants.h"

// The complete VSOP87D series, evaluated term by term on every call: no
// caching, since callers step through instants that are never repeated.

namespace {

// This order selects the first index of the first-index and count tables; here the Earth is 2,
// unlike the planet numbers of the dispatchers.
enum Body { kMercury, kVenus, kEarth, kMars, kJupiter, kSaturn, kUranus, kNeptune };
enum Coordinate { kLongitude, kLatitude, kRadius };

double EvaluateSeries(Body body, Coordinate coordinate, double tau)
{
    // The closing polynomial reads six sums, so any slot the loop does not write stays zero and
    // does not keep a value from an earlier call.
    ClearSeriesSums();
    double* sums = theEphemerisState.m_dSeriesSum;
    for (int power = 0; power < g_nSeriesPowers; ++power) {
        // Each term is three doubles, A, B and C; the first-index and count tables count terms,
        // hence the factor 3.
        const double* term = g_adVsop87D + 3 * g_anVsop87DFirst[body][coordinate][power];
        const double* const end = term + 3 * g_anVsop87DCount[body][coordinate][power];
        double sum = 0.0;
        for (; term != end; term += 3) {
            double x = term[2] * tau + term[1];
            // Reduce_0_2PI done in line: a library call per term (fmod on
            // arguments of thousands of turns) cost two thirds of the time.
            x -= g_dTwoPi * std::floor(x / g_dTwoPi);
            sum += term[0] * std::cos(x);
        }
        // The partial sums stay in the shared state after the call.
        sums[power] = sum;
    }
    // Horner form of S0 + S1 tau + S2 tau^2 + ... + S5 tau^5.
    return sums[0] + tau * (sums[1] + tau * (sums[2] + tau * (sums[3] + tau * (sums[4] + tau * sums[5]))));
}

} // namespace

void ClearSeriesSums()
{
    // Sets every series slot to zero, not only those below g_nSeriesPowers.
    for (double& sum : theEphemerisState.m_dSeriesSum)
        sum = 0.0;
}

double GetMercuryLongitude(double tau) { return EvaluateSeries(kMercury, kLongitude, tau); }
double GetMercuryLatitude(double tau) { return EvaluateSeries(kMercury, kLatitude, tau); }
double GetMercuryRadius(double tau) { return EvaluateSeries(kMercury, kRadius, tau); }
double GetVenusLongitude(double tau) { return EvaluateSeries(kVenus, kLongitude, tau); }
double GetVenusLatitude(double tau) { return EvaluateSeries(kVenus, kLatitude, tau); }
double GetVenusRadius(double tau) { return EvaluateSeries(kVenus, kRadius, tau); }
double GetEarthLongitude(double tau) { return EvaluateSeries(kEarth, kLongitude, tau); }
double GetEarthLatitude(double tau) { return EvaluateSeries(kEarth, kLatitude, tau); }
double GetEarthRadius(double tau) { return EvaluateSeries(kEarth, kRadius, tau); }
double GetMarsLongitude(double tau) { return EvaluateSeries(kMars, kLongitude, tau); }
double GetMarsLatitude(double tau) { return EvaluateSeries(kMars, kLatitude, tau); }
double GetMarsRadius(double tau) { return EvaluateSeries(kMars, kRadius, tau); }
double GetJupiterLongitude(double tau) { return EvaluateSeries(kJupiter, kLongitude, tau); }
double GetJupiterLatitude(double tau) { return EvaluateSeries(kJupiter, kLatitude, tau); }
double GetJupiterRadius(double tau) { return EvaluateSeries(kJupiter, kRadius, tau); }
double GetSaturnLongitude(double tau) { return EvaluateSeries(kSaturn, kLongitude, tau); }
double GetSaturnLatitude(double tau) { return EvaluateSeries(kSaturn, kLatitude, tau); }
double GetSaturnRadius(double tau) { return EvaluateSeries(kSaturn, kRadius, tau); }
double GetUranusLongitude(double tau) { return EvaluateSeries(kUranus, kLongitude, tau); }
double GetUranusLatitude(double tau) { return EvaluateSeries(kUranus, kLatitude, tau); }
double GetUranusRadius(double tau) { return EvaluateSeries(kUranus, kRadius, tau); }
double GetNeptuneLongitude(double tau) { return EvaluateSeries(kNeptune, kLongitude, tau); }
double GetNeptuneLatitude(double tau) { return EvaluateSeries(kNeptune, kLatitude, tau); }
double GetNeptuneRadius(double tau) { return EvaluateSeries(kNeptune, kRadius, tau); }

// Planet numbers (0 Mercury, 1 Venus, 2 Mars, ...) skip the Earth.
double GetHeliocentricLongitude(int planet, double tau)
{
    // Planet 7 and any other number outside 0 to 6 return 0.0; the planet position code computes
    // Pluto through its own series instead.
    switch (planet) {
    case 0: return GetMercuryLongitude(tau);
    case 1: return GetVenusLongitude(tau);
    case 2: return GetMarsLongitude(tau);
    case 3: return GetJupiterLongitude(tau);
    case 4: return GetSaturnLongitude(tau);
    case 5: return GetUranusLongitude(tau);
    case 6: return GetNeptuneLongitude(tau);
    default: return 0.0;
    }
}

double GetHeliocentricLatitude(int planet, double tau)
{
    // Same planet numbering and 0.0 fallback as the longitude dispatcher.
    switch (planet) {
    case 0: return GetMercuryLatitude(tau);
    case 1: return GetVenusLatitude(tau);
    case 2: return GetMarsLatitude(tau);
    case 3: return GetJupiterLatitude(tau);
    case 4: return GetSaturnLatitude(tau);
    case 5: return GetUranusLatitude(tau);
    case 6: return GetNeptuneLatitude(tau);
    default: return 0.0;
    }
}

double GetHeliocentricRadius(int planet, double tau)
{
    // Same planet numbering and 0.0 fallback; the radius is in AU.
    switch (planet) {
    case 0: return GetMercuryRadius(tau);
    case 1: return GetVenusRadius(tau);
    case 2: return GetMarsRadius(tau);
    case 3: return GetJupiterRadius(tau);
    case 4: return GetSaturnRadius(tau);
    case 5: return GetUranusRadius(tau);
    case 6: return GetNeptuneRadius(tau);
    default: return 0.0;
    }
}
