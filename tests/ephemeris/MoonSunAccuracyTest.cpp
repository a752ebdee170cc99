// Accuracy of the Moon and the Sun against JPL DE431 (apparent places of date,
// TT, every 10 days 1950-2050, computed by an outside reference library).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"

namespace {

// Holds one reference line. The angles are in radians, as they are compared directly with library
// outputs, and the Sun's distance is in AU.
struct Row {
    double jd;
    double moonRa, moonDec, moonLambda, moonBeta, moonDistance, moonParallax;
    double sunRa, sunDec, sunLambda, sunBeta, sunR;
};

std::vector<Row> ReadReference()
{
    std::ifstream in(std::string(QEL_DATA_DIR) + "/ephemeris/reference/swe_moon_sun_1950_2050_10d.csv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        // This skips empty lines, # comments and the header line that starts with j.
        if (line.empty() || line[0] == '#' || line[0] == 'j')
            continue;
        std::vector<double> v;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ','))
            v.push_back(std::stod(field));
        if (v.size() < 12)
            continue;
        rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
    }
    return rows;
}

// Collects the largest absolute difference with its date, and the sum of squares for the RMS.
// Aggregate initialization sets only name and bound, and the other members start at zero.
struct Statistic {
    const char* name;
    double bound; // arc seconds (km for the Moon's distance)
    double max = 0.0, sumSquares = 0.0, worstJd = 0.0;
    int n = 0;

    void Add(double difference, double jd)
    {
        if (std::fabs(difference) > max) {
            max = std::fabs(difference);
            worstJd = jd;
        }
        sumSquares += difference * difference;
        ++n;
    }
    // With no samples the RMS is reported as 0 instead of dividing by zero.
    double Rms() const { return n ? std::sqrt(sumSquares / n) : 0.0; }
};

} // namespace

TEST(MoonSunAccuracy, AgainstDE431From1950To2050)
{
    const std::vector<Row> rows = ReadReference();
    // One sample every 10 days over 36525 days gives 3652.5 intervals, rounded up to 3653
    // instants.
    ASSERT_EQ(rows.size(), 3653u) << "reference file missing or short";

    Statistic stats[] = {
        {"Moon right ascension (x cos dec)", 1.5}, {"Moon declination", 1.0},
        {"Moon longitude", 1.5},                   {"Moon latitude", 0.5},
        {"Moon parallax", 0.005},                  {"Moon distance from the parallax [km]", 0.3},
        {"Sun right ascension (x cos dec)", 0.5},  {"Sun declination", 0.5},
        {"Sun longitude", 0.5},                    {"Sun latitude", 0.15},
        {"Sun distance [1e-8 AU]", 15.0},
    };
    for (const Row& r : rows) {
        double eps, dpsi, deps, theta, sunTheta, sunR;
        GetTimeFactors(r.jd);
        GetObliquityEcliptic(&eps);
        GetNutation(&dpsi, &deps);
        // GetMoon and GetSun run only after the time factors, obliquity, nutation and sidereal
        // time of the same instant are in the state.
        GetSiderialTime(&theta);
        double ra, dec, lambda, beta, parallax;
        GetMoon(&ra, &dec, &lambda, &beta, &parallax);
        // Multiplying by cos(dec) turns the right ascension difference into an arc on the sky,
        // which shrinks toward the poles.
        stats[0].Add(ArcsecondDifference(ra, r.moonRa) * std::cos(r.moonDec), r.jd);
        stats[1].Add(ArcsecondDifference(dec, r.moonDec), r.jd);
        stats[2].Add(ArcsecondDifference(lambda, r.moonLambda), r.jd);
        stats[3].Add(ArcsecondDifference(beta, r.moonBeta), r.jd);
        stats[4].Add(Arcseconds(parallax - r.moonParallax), r.jd);
        // Both distances use the same formula, 6378.14 km divided by sin(parallax), so only the
        // parallax-derived distance is compared.
        stats[5].Add(6378.14 / std::sin(parallax) - 6378.14 / std::sin(r.moonParallax), r.jd);
        // GetSun writes into the variables just used for the Moon, after the Moon's differences
        // have already been recorded.
        GetSun(&ra, &dec, &lambda, &beta, &sunTheta, &sunR);
        stats[6].Add(ArcsecondDifference(ra, r.sunRa) * std::cos(r.sunDec), r.jd);
        stats[7].Add(ArcsecondDifference(dec, r.sunDec), r.jd);
        stats[8].Add(ArcsecondDifference(lambda, r.sunLambda), r.jd);
        stats[9].Add(ArcsecondDifference(beta, r.sunBeta), r.jd);
        // The difference is scaled to units of 1e-8 AU to match that statistic's bound of 15.
        stats[10].Add((sunR - r.sunR) * 1e8, r.jd);
    }
    std::printf("%-40s %10s %10s %12s %8s\n", "difference to DE431 (arcsec)", "max", "RMS", "worst JD", "bound");
    for (const Statistic& s : stats)
        std::printf("%-40s %10.4f %10.4f %12.1f %8.3f\n", s.name, s.max, s.Rms(), s.worstJd, s.bound);
    // The whole table is printed before any check, so every statistic is visible even when one
    // bound fails.
    for (const Statistic& s : stats)
        EXPECT_LE(s.max, s.bound) << s.name << ": maximum " << s.max << " at JD " << s.worstJd << ", RMS "
                                  << s.Rms();
}
