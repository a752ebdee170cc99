/*
 * Evaluates Pluto's heliocentric longitude, latitude and radius from a 43-term periodic series in
 * the mean longitudes of Jupiter, Saturn and Pluto, for t in Julian millennia. It also rotates
 * ecliptic coordinates from J2000.0 to a later ecliptic. The series result stays on J2000.0; the
 * planet position code therefore passes it through PrecessEclipticFromJ2000, with the time in
 * centuries, before combining it with the Earth.
 */
#include <cmath>

#include "common/Common.h"
#include "ephemeris/EphemerisInternal.h"
#include "shared/SharedConstants.h"

// Meeus' 43-term periodic series for Pluto, 1885-2099, referred to the
// ecliptic and equinox of J2000.0.

namespace {

// Each term adds sine and cosine amplitudes times sin and cos of alpha = j J + s S + p P to each
// coordinate.
struct PlutoTerm {
    int j; // multipliers of the mean longitudes of Jupiter, Saturn, Pluto
    int s;
    int p;
    double longitudeSin; // 0.000001 degree
    double longitudeCos;
    double latitudeSin; // 0.000001 degree
    double latitudeCos;
    double radiusSin; // 0.0000001 AU
    double radiusCos;
};

// Columns follow the PlutoTerm field order, in the units noted on those fields.
constexpr PlutoTerm kPlutoTerms[43] = {
    {0, 0, 1, -19798886, 19848454, -5453098, -14974876, 66867334, 68955876},
    {0, 0, 2, 897499, -4955707, 3527363, 1672673, -11826086, -333765},
    {0, 0, 3, 610820, 1210521, -1050939, 327763, 1593657, -1439953},
    {0, 0, 4, -341639, -189719, 178691, -291925, -18948, 482443},
    {0, 0, 5, 129027, -34863, 18763, 100448, -66634, -85576},
    {0, 0, 6, -38215, 31061, -30594, -25838, 30841, -5765},
    {0, 1, -1, 20349, -9886, 4965, 11263, -6140, 22254},
    {0, 1, 0, -4045, -4904, 310, -132, 4434, 4443},
    {0, 1, 1, -5885, -3238, 2036, -947, -1518, 641},
    {0, 1, 2, -3812, 3011, -2, -674, -5, 792},
    {0, 1, 3, -601, 3468, -329, -563, 518, 518},
    {0, 2, -2, 1237, 463, -64, 39, -13, -221},
    {0, 2, -1, 1086, -911, -94, 210, 837, -494},
    {0, 2, 0, 595, -1229, -8, -160, -281, 616},
    {1, -1, 0, 2484, -485, -177, 259, 260, -395},
    {1, -1, 1, 839, -1414, 17, 234, -191, -396},
    {1, 0, -3, -964, 1059, 582, -285, -3218, 370},
    {1, 0, -2, -2303, -1038, -298, 692, 8019, -7869},
    {1, 0, -1, 7049, 747, 157, 201, 105, 45637},
    {1, 0, 0, 1179, -358, 304, 825, 8623, 8444},
    {1, 0, 1, 393, -63, -124, -29, -896, -801},
    {1, 0, 2, 111, -268, 15, 8, 208, -122},
    {1, 0, 3, -52, -154, 7, 15, -133, 65},
    {1, 0, 4, -78, -30, 2, 2, -16, 1},
    {1, 1, -3, -34, -26, 4, 2, -22, 7},
    {1, 1, -2, -43, 1, 3, 0, -8, 16},
    {1, 1, -1, -15, 21, 1, -1, 2, 9},
    {1, 1, 0, -1, 15, 0, -2, 12, 5},
    {1, 1, 1, 4, 7, 1, 0, 1, -3},
    {1, 1, 3, 1, 5, 1, -1, 1, 0},
    {2, 0, -6, 8, 3, -2, -3, 9, 5},
    {2, 0, -5, -3, 6, 1, 2, 2, -1},
    {2, 0, -4, 6, -13, -8, 2, 14, 10},
    {2, 0, -3, 10, 22, 10, -7, -65, 12},
    {2, 0, -2, -57, -32, 0, 21, 126, -233},
    {2, 0, -1, 157, -46, 8, 5, 270, 1068},
    {2, 0, 0, 12, -18, 13, 16, 254, 155},
    {2, 0, 1, -4, 8, -2, -3, -26, -2},
    {2, 0, 2, -5, 0, 0, 0, 7, 0},
    {2, 0, 3, 3, 4, 0, 1, -11, 4},
    {3, 0, -2, 1, -1, 0, 1, 4, -14},
    {3, 0, -1, 6, -3, 0, 0, 18, 35},
    {3, 0, 0, -1, -2, 0, 1, 13, 3},
};

constexpr double kArcsecondsToDegrees = 1.0 / 3600.0;

} // namespace

void GetPositionPluto(double t, double* L, double* B, double* R)
{
    // T is in Julian centuries, ten per millennium; J, S and P are mean longitudes in degrees,
    // linear in T.
    const double T = 10.0 * t;
    const double J = 34.35 + 3034.9057 * T;
    const double S = 50.08 + 1222.1138 * T;
    const double P = 238.96 + 144.96 * T;

    double l = 0.0, b = 0.0, r = 0.0;
    for (const PlutoTerm& term : kPlutoTerms) {
        // Example: the term {1, 0, -1} at T = 0 gives 34.35 - 238.96 = -204.61 degrees, which
        // becomes 155.39 degrees, in radians, after the reduction.
        double alpha = term.j * J + term.s * S + term.p * P;
        ConvertDegreesToRadians(&alpha);
        Reduce_0_2PI(&alpha);
        const double sinAlpha = std::sin(alpha);
        const double cosAlpha = std::cos(alpha);
        l += term.longitudeSin * sinAlpha + term.longitudeCos * cosAlpha;
        b += term.latitudeSin * sinAlpha + term.latitudeCos * cosAlpha;
        r += term.radiusSin * sinAlpha + term.radiusCos * cosAlpha;
    }
    // Sums are in 0.000001 degree for longitude and latitude and 0.0000001 AU for radius, added to
    // each coordinate's mean value; only the longitude needs reducing to one turn.
    l = 238.956785 + 144.96 * T + 0.000001 * l;
    Reduce_0_360(&l);
    b = -3.908202 + 0.000001 * b;
    r = 40.7247248 + 0.0000001 * r;

    // L and B are returned in radians and R in AU.
    ConvertDegreesToRadians(&l);
    ConvertDegreesToRadians(&b);
    *L = l;
    *B = b;
    *R = r;
}

// Ecliptic precession from J2000.0 to T Julian centuries later (rigorous
// formulae of Lieske et al. 1977 in their ecliptic form): Pluto's series is
// referred to J2000.0, the Earth and the planets to the ecliptic of date.
void PrecessEclipticFromJ2000(double T, double* L, double* B)
{
    const double T2 = T * T;
    const double T3 = T2 * T;
    // eta, the node and p come out of the polynomials in arcseconds and are converted to degrees;
    // the node's constant is already in degrees.
    double eta = (47.0029 * T - 0.03302 * T2 + 0.000060 * T3) * kArcsecondsToDegrees;
    double node = 174.876384 + (-869.8089 * T + 0.03536 * T2) * kArcsecondsToDegrees;
    double p = (5029.0966 * T + 1.11113 * T2 - 0.000006 * T3) * kArcsecondsToDegrees;
    ConvertDegreesToRadians(&eta);
    ConvertDegreesToRadians(&node);
    ConvertDegreesToRadians(&p);

    const double cosB = std::cos(*B);
    const double sinB = std::sin(*B);
    // a, b and c are the components of the rotated direction; atan2 keeps the quadrant, and the
    // longitude is not reduced here, so the planet position code passes it to Reduce_260
    // afterwards.
    const double a = std::cos(eta) * cosB * std::sin(node - *L) - std::sin(eta) * sinB;
    const double b = cosB * std::cos(node - *L);
    const double c = std::cos(eta) * sinB + std::sin(eta) * cosB * std::sin(node - *L);
    *L = p + node - std::atan2(a, b);
    *B = std::asin(c);
}
