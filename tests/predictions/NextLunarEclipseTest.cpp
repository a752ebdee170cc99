// The next lunar eclipse and the lunar-eclipse mode of the search, against
// the Swiss Ephemeris.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/predictions/EngineTestSupport.h"
#include "tools/occultation_reference/SwissMoonSource.h"

using engine_test::JulianDate;

namespace {

constexpr double kDeltaT = 64.0;  // seconds, near 2000

// Starts (UT) of the penumbral eclipses from jdFrom to jdTo by libswe.
std::vector<double> SwissEclipses(double jdFrom, double jdTo)
{
    std::vector<double> starts;
    for (double jd = jdFrom;;) {
        const double start = CSwissMoonSource::NextPenumbralEclipse(jd);
        if (start > jdTo)
            break;
        if (start > jdFrom)
            starts.push_back(start);
        jd = start + 1.0;
    }
    return starts;
}

// The same by the engine, each search from the last start.
std::vector<double> EngineEclipses(double jdFrom, double jdTo)
{
    CPredictions set;
    set.m_dDeltaT = kDeltaT;
    std::vector<double> starts;
    for (double jd = jdFrom;;) {
        set.FindNextLunarEclipse(jd);
        if (jd > jdTo)
            break;
        starts.push_back(jd);
    }
    return starts;
}

}  // namespace

TEST(NextLunarEclipse, FirstFullMoonOf2000BC)
{
    EXPECT_DOUBLE_EQ(CPredictions::FullMoonNumber(JulianDate(2000, 1, 1, 0, 0, 1)), -49474.5);
    EXPECT_DOUBLE_EQ(CPredictions::FullMoonNumber(JulianDate(2000, 1, 15)), 0.5);
}

TEST(NextLunarEclipse, EveryPenumbralEclipseFrom2000To2030)
{
    const double from = JulianDate(2000, 1, 1), to = JulianDate(2031, 1, 1);
    const std::vector<double> reference = SwissEclipses(from, to);
    ASSERT_GT(reference.size(), 60u);
    const std::vector<double> found = EngineEclipses(from, to);

    // Every eclipse libswe knows, its start within a few minutes; the
    // engine may add a marginal one that libswe's penumbra just misses.
    std::vector<double> minutes;
    for (double start : reference) {
        double nearest = 1e9;
        for (double jd : found)
            if (std::fabs(jd - start) < std::fabs(nearest - start))
                nearest = jd;
        minutes.push_back(std::fabs(nearest - start) * 1440.0);
        EXPECT_LT(minutes.back(), 10.0) << "eclipse starting at JD " << start << ", engine's nearest " << nearest;
    }
    EXPECT_LE(found.size(), reference.size() + 2);
    std::sort(minutes.begin(), minutes.end());
    std::printf("%zu penumbral eclipses 2000-2030 (engine %zu); start differences to libswe: median %.2f min, "
                "largest %.2f min\n",
                reference.size(), found.size(), minutes[minutes.size() / 2], minutes.back());

    // Full Moons near a node without penumbral magnitude are passed over:
    // from just before one, the next eclipse lies a season later.
    CPredictions set;
    set.m_dDeltaT = kDeltaT;
    int skipped = 0;
    for (double k = CPredictions::FullMoonNumber(from); k < CPredictions::FullMoonNumber(to); k += 1.0) {
        const double T = k / 1236.85;
        double F = 160.7108 + 390.67050274 * k - 0.0016341 * T * T;
        F = std::fmod(std::fmod(F, 360.0) + 360.0, 360.0);
        const bool nearNode = !(std::fabs(180.0 - F) > 21.0 && F > 21.0 && F < 339.0);
        const double fullMoon = 2451550.09766 + 29.530588861 * k;
        bool eclipsed = false;
        for (double start : found)
            eclipsed |= std::fabs(start - fullMoon) < 1.0;
        if (!nearNode || eclipsed)
            continue;
        ++skipped;
        double jd = fullMoon - 2.0;
        set.FindNextLunarEclipse(jd);
        EXPECT_GT(jd, fullMoon + 20.0) << "full Moon " << k;
    }
    EXPECT_GT(skipped, 0);
}

TEST(NextLunarEclipse, FromAFewDaysAfterAnEclipseTheNextSeason)
{
    // The total eclipse of 21 January 2000; the next one began on 16 July.
    CPredictions set;
    set.m_dDeltaT = kDeltaT;
    double jd = JulianDate(2000, 1, 24);
    set.FindNextLunarEclipse(jd);
    const std::vector<double> reference = SwissEclipses(JulianDate(2000, 1, 24), JulianDate(2000, 12, 31));
    ASSERT_FALSE(reference.empty());
    EXPECT_NEAR(jd, reference.front(), 5.0 / 1440.0);
    EXPECT_NEAR(jd - JulianDate(2000, 1, 21), 6 * 29.53, 2.0);
}

TEST(NextLunarEclipse, EclipseModeMakesOnePassForEachEclipse)
{
    // No month files: every pass is counted, none is searched.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_engine_no_months_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    PredictionRunOptions options;
    std::string error;
    ASSERT_TRUE(ParsePredictionRunOptions({"--lat", "52", "--lon", "5", "--from", "2000-01-01", "--to", "2031-01-01",
                                           "--ephemeris-dir", folder.string(), "--eclipses-only", "--delta-t", "64"},
                                          &options, &error))
        << error;
    CPredictionRun run(options);
    run.Configure();
    run.m_set.InitComputation();
    const int passes = run.m_set.ComputePredictions();
    const std::vector<double> eclipses = EngineEclipses(JulianDate(2000, 1, 1) - 1.0, JulianDate(2031, 1, 1));
    EXPECT_EQ(passes, static_cast<int>(eclipses.size()));
    EXPECT_GE(passes, static_cast<int>(SwissEclipses(JulianDate(2000, 1, 1) - 1.0, JulianDate(2031, 1, 1)).size()));
    EXPECT_EQ(run.m_set.m_missingMonths.size(), eclipses.size());
    std::filesystem::remove_all(folder);
}
