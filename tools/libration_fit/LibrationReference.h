#pragma once

// An independent total libration of the Moon, geocentric: the optical
// libration from the Moon's apparent place with the mean lunar equator
// (inclination I = 1.54242 degrees on the ecliptic, node at the Moon's mean
// ascending node) and the classical physical libration series in rho, sigma
// and tau (Eckhardt's, as in Meeus, Astronomical Algorithms, ch. 53).
// Used by the libration fit and by the tests.

struct LibrationReference {
    double m_dLongitude;        // libration in longitude l, radians
    double m_dLatitude;         // libration in latitude b, radians
    double m_dAxisTrueEquator;  // position angle of the axis from the north of the true equator, radians
    double m_dAxisMeanEquator;  // the same from the north of the mean equator (the library's convention)
    // The four sums the library's series approximate, arc seconds: the
    // ecliptic pole (S1, S2) and the Earth (S3, S4) in the Moon's frame.
    double m_dSums[4];
};

// The longitude offset of the library's frame, radians (l = asin(S3 / cos b) + offset).
constexpr double g_dLibrationLongitudeOffset = 0.0010383;

// For the instant of the library's state: needs GetTimeFactors,
// GetObliquityEcliptic, GetNutation and GetMoon of that instant first.
LibrationReference ComputeLibrationReference();
