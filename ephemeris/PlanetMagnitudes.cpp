/*
 * Computes planet visual magnitudes from the planet's heliocentric distance r, the Earth's
 * distance R and the geocentric distance Delta, through the phase angle and one formula per planet
 * number, and stores them in the shared state. It also provides range-checked readers for the
 * stored positions and magnitudes. Saturn's formula first runs the ring computation, which reads
 * the coordinates the position code leaves in the planet working values, so it gives Saturn's
 * values only when called right after Saturn's position.
 */
#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"
#include "ephemeris/EphemerisState.h"
#include "shared/SharedConstants.h"

// Visual magnitudes (Astronomical Almanac formulae) and Saturn's ring.

void ComputeSaturnRing()
{
    EphemerisState& s = theEphemerisState;
    const PlanetWorkingValues& w = thePlanetWork;
    const double T = s.m_dT;
    const double T2 = T * T;

    // Ring-plane inclination and ascending node in degrees, as quadratics in T.
    double inclination = 28.075216 - 0.012998 * T + 0.000004 * T2;
    double ringNode = 169.50847 + 1.394681 * T + 0.000412 * T2;
    ConvertDegreesToRadians(&inclination);
    ConvertDegreesToRadians(&ringNode);
    const double sinI = std::sin(inclination);
    const double cosI = std::cos(inclination);

    // Geocentric ecliptic longitude and latitude of Saturn, from the working rectangular
    // coordinates.
    const double lambda = std::atan2(w.m_dY, w.m_dX);
    const double beta = std::atan(w.m_dZ / std::sqrt(w.m_dX * w.m_dX + w.m_dY * w.m_dY));
    // asin keeps the tilt B between -pi/2 and pi/2 radians; its sign says which face of the rings
    // is turned towards the Earth.
    const double tilt =
        std::asin(sinI * std::cos(beta) * std::sin(lambda - ringNode) - cosI * std::sin(beta));
    s.m_dSaturnRingTilt = tilt;

    double orbitNode = 113.66555 + 0.8771 * T;
    ConvertDegreesToRadians(&orbitNode);
    // Heliocentric longitude and latitude are taken to degrees, given small corrections divided by
    // Saturn's radius vector, then taken back to radians.
    double l = w.m_dL * 180.0 / g_dPi - 0.01759 / w.m_dR;
    double b = w.m_dB * 180.0 / g_dPi - 0.000764 * std::cos(w.m_dL - orbitNode) / w.m_dR;
    ConvertDegreesToRadians(&l);
    ConvertDegreesToRadians(&b);

    // u1 and u2 are longitudes measured in the ring plane, as seen from the Sun and from the
    // Earth; plain atan limits each to -90..90 degrees.
    double u1 = std::atan((sinI * std::sin(b) + cosI * std::cos(b) * std::sin(l - ringNode)) /
                          (std::cos(b) * std::cos(l - ringNode)));
    double u2 = std::atan((sinI * std::sin(beta) + cosI * std::cos(beta) * std::sin(lambda - ringNode)) /
                          (std::cos(beta) * std::cos(lambda - ringNode)));
    ConvertRadiansToDegrees(&u1);
    ConvertRadiansToDegrees(&u2);
    // The two longitudes differ by a few degrees; when they fall on either
    // side of +-90 degrees the plain arctangents are half a turn apart.
    double deltaU = std::fabs(u1 - u2);
    // Example: u1 = 89 and u2 = -87 give 176, which becomes 180 - 176 = 4 degrees.
    if (deltaU > 90.0)
        deltaU = 180.0 - deltaU;
    s.m_dSaturnRingDeltaU = deltaU;
}

void ComputePlanetMagnitude(int planet, double r, double R, double Delta)
{
    // An out-of-range planet number leaves every stored magnitude unchanged.
    if (planet < 0 || planet >= g_nPlanetCount)
        return;
    EphemerisState& s = theEphemerisState;
    // Rounding can push the cosine a hair past 1 at zero phase.
    double i = std::acos(std::clamp((r * r + Delta * Delta - R * R) / (2.0 * r * Delta), -1.0, 1.0));
    ConvertRadiansToDegrees(&i);
    // Distance term: r = 5.2 and Delta = 4.2 give 5 log10(21.84), about 6.70.
    const double g = 5.0 * std::log10(r * Delta);

    double magnitude = 0.0;
    // The cases follow the planet numbers of the name table, so 0 is Mercury through 6 Neptune;
    // number 7 takes the default.
    switch (planet) {
    case 0:
        magnitude = 1.16 + g + 0.02838 * (i - 50.0) + 0.0001023 * (i - 50.0) * (i - 50.0);
        break;
    case 1:
        magnitude = -4.00 + g + 0.01322 * i + 0.0000004257 * i * i * i;
        break;
    case 2:
        magnitude = -1.30 + g + 0.01486 * i;
        break;
    case 3:
        magnitude = -8.93 + g;
        break;
    case 4: {
        ComputeSaturnRing();
        const double B = s.m_dSaturnRingTilt;
        const double sinB = std::sin(B);
        // The ring adds 0.044 per degree of DeltaU and -2.60 sin|B| + 1.25 sin^2 B; with the rings
        // edge-on (B = 0) only the DeltaU term remains.
        magnitude = -8.68 + g + 0.044 * s.m_dSaturnRingDeltaU - 2.60 * std::sin(std::fabs(B)) + 1.25 * sinB * sinB;
        break;
    }
    case 5:
        magnitude = -6.85 + g;
        break;
    case 6:
        magnitude = -7.05 + g;
        break;
    default:
        magnitude = -1.00 + g;
        break;
    }
    s.m_dPlanetMagnitude[planet] = magnitude;
}

namespace {
// Each reader returns 0.0 for an out-of-range number instead of indexing its array.
bool IsPlanet(int planet) { return planet >= 0 && planet < g_nPlanetCount; }
} // namespace

double GetPlanetRightAscension(int planet)
{
    return IsPlanet(planet) ? theEphemerisState.m_dPlanetRightAscension[planet] : 0.0;
}

double GetPlanetDeclination(int planet)
{
    return IsPlanet(planet) ? theEphemerisState.m_dPlanetDeclination[planet] : 0.0;
}

double GetPlanetToEarthDistance(int planet)
{
    return IsPlanet(planet) ? theEphemerisState.m_dPlanetDistance[planet] : 0.0;
}

double GetPlanetMagnitude(int planet)
{
    return IsPlanet(planet) ? theEphemerisState.m_dPlanetMagnitude[planet] : 0.0;
}
