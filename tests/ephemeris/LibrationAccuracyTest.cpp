// The libration against the independent computation of the fit's reference
// (optical libration from the Moon's apparent place, physical libration in
// rho, sigma, tau) over 1950-2050.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "tools/libration_fit/LibrationReference.h"

TEST(LibrationAccuracy, WithinAHundredthOfADegreeFrom1950To2050)
{
    const char* names[3] = {"longitude", "latitude", "axis angle"};
    double max[3] = {}, sumSquares[3] = {}, worst[3] = {};
    int n = 0;
    // An odd step walks through every phase of the month.
    for (double jd = 2433282.5; jd <= 2469807.5; jd += 3.71) {
        double eps, dpsi, deps, ra, dec, lambda, beta, parallax;
        GetTimeFactors(jd);
        GetObliquityEcliptic(&eps);
        GetNutation(&dpsi, &deps);
        GetMoon(&ra, &dec, &lambda, &beta, &parallax);
        const LibrationReference ref = ComputeLibrationReference();
        double l, b, p;
        GetLibration(&l, &b, &p);
        const double d[3] = {Degrees(l - ref.m_dLongitude), Degrees(b - ref.m_dLatitude),
                             Degrees(std::remainder(p - ref.m_dAxisMeanEquator, 2.0 * g_dPi))};
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(d[k]) > max[k]) {
                max[k] = std::fabs(d[k]);
                worst[k] = jd;
            }
            sumSquares[k] += d[k] * d[k];
        }
        ++n;
    }
    for (int k = 0; k < 3; ++k) {
        const double rms = std::sqrt(sumSquares[k] / n);
        std::printf("libration %-10s: max %.5f deg (JD %.2f), RMS %.5f deg over %d instants\n", names[k], max[k],
                    worst[k], rms, n);
        EXPECT_LE(max[k], 0.01) << names[k] << ": maximum " << max[k] << " deg at JD " << worst[k] << ", RMS " << rms;
    }
}
