/*
 * Computes the geocentric-to-topocentric distance ratio of a near body. It uses the law of cosines
 * on the body's unit distance and the station's offset, scaled by the parallax.
 */
#include "predictions/TopocentricEnlargement.h"

#include <cmath>

double TopocentricEnlargement(double sinParallax, double rhoCosPhi, double rhoSinPhi, double declination,
                              double hourAngle)
{
    // The station's squared distance from the Earth's centre, in equatorial Earth radii.
    const double rho2 = rhoCosPhi * rhoCosPhi + rhoSinPhi * rhoSinPhi;
    return 1.0 / std::sqrt(1.0 -
                           2.0 * sinParallax *
                               (rhoCosPhi * std::cos(declination) * std::cos(hourAngle) +
                                rhoSinPhi * std::sin(declination)) +
                           rho2 * sinParallax * sinParallax);
}
