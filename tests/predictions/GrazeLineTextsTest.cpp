// Graze line texts ("50 km East") checked from outside the graze code. For
// every graze and conjunction of a run the station is moved along bearings
// and the engine, with grazes off, says whether the star is occulted there:
// the nearest flip is the nearest point of the zone's limit, bisected to
// 0.5 km (CGrazeLimitFinder). The text's distance must be right within
// max(5 km, 15 %), and beyond 10 km its direction within one point of the
// compass; no text may call a line near whose limit lies beyond the graze
// distance. Where the horizon cuts the zone nearer than any limit, the
// limit cannot be seen and the text is not judged.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/predictions/GrazeLineCheck.h"
#include "tests/predictions/EngineTestSupport.h"

namespace {

constexpr double kRightShare = 0.99;

struct Figures {
    int lines = 0, hidden = 0, judged = 0, right = 0, farNear = 0;
    std::vector<std::string> wrong;
};

std::string Describe(const CPrediction& p, const NearestLimit& limit)
{
    char text[200];
    std::snprintf(text, sizeof text, "XZ %d %s JD %.5f: \"%s\", the limit %.1f km at %.0f degrees",
                  p.m_nXZNumber, static_cast<const char*>(p.m_strPhenomenon), p.m_dJD,
                  static_cast<const char*>(p.m_strGrazeDistance), limit.m_dKm, limit.m_dBearing);
    return text;
}

// The run's options with No Filtering, 20 cm, grazes on (a graze distance
// of 100 arc minutes, 185.5 km).
std::vector<std::string> Options(double latitude, double longitude, const char* from, const char* to)
{
    return {"--lat",      std::to_string(latitude), "--lon",      std::to_string(longitude),
            "--from",     from,                     "--to",       to,
            "--ephemeris-dir", engine_test::EphemerisDir(), "--aperture", "20", "--filter", "none"};
}

Figures CheckLines(const std::vector<std::string>& args)
{
    auto run = engine_test::MakeRunFromArgs(args);
    run->Run();
    const double grazeKm = run->m_set.m_dMaxGrazeDistance;
    CGrazeLimitFinder finder(run->m_options, run->m_deltaT);
    Figures figures;
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        if (p->m_strGrazeDistance.IsEmpty())
            continue;
        ++figures.lines;
        const NearestLimit limit = finder.Find(*p, 2.0 * grazeKm + 50.0);
        const GrazeLineVerdict verdict = JudgeGrazeLineText(p->m_strGrazeDistance, limit, grazeKm);
        if (!verdict.m_bJudged) {
            ++figures.hidden;
            continue;
        }
        ++figures.judged;
        figures.farNear += verdict.m_bFarLimitNear;
        if (verdict.m_bDistanceRight && verdict.m_bDirectionRight)
            ++figures.right;
        else
            figures.wrong.push_back(Describe(*p, limit));
    }
    return figures;
}

void ExpectRightTexts(const char* station, const Figures& figures)
{
    std::printf("%s: %d lines, %d with the limit beyond the horizon, %d of %d judged right, %d near where the "
                "limit is beyond the graze distance\n",
                station, figures.lines, figures.hidden, figures.right, figures.judged, figures.farNear);
    for (const std::string& line : figures.wrong)
        std::printf("  wrong: %s\n", line.c_str());
    EXPECT_GT(figures.judged, 30) << station;
    EXPECT_GE(figures.right, kRightShare * figures.judged) << station;
    EXPECT_EQ(figures.farNear, 0) << station;
}

}  // namespace

TEST(GrazeLineTexts, AMonthFarNorth)
{
    ExpectRightTexts("Longyearbyen, April 2025", CheckLines(Options(78.22, 15.65, "2025-04-01", "2025-05-01")));
}

TEST(GrazeLineTexts, AMonthFarSouth)
{
    ExpectRightTexts("McMurdo, November 2025", CheckLines(Options(-77.85, 166.67, "2025-11-01", "2025-12-01")));
}

TEST(GrazeLineTexts, AMonthAtUtrecht)
{
    ExpectRightTexts("Utrecht, July 2024", CheckLines(Options(52.0908, 5.1222, "2024-07-01", "2024-08-01")));
}

// Lines whose scratch points met the limit far off, on another stretch of
// its curve, or through a pole, or whose chord missed a curved limit, and a
// planet's line, once solved as if the planet stood still: each text
// against the nearest limit, which is recorded here as the outside check
// found it.
TEST(GrazeLineTexts, LinesThatMissedTheLimitNearTheStation)
{
    struct Case {
        const char* name;
        double latitude, longitude;
        const char* from;
        const char* to;
        int xz;                        // 0: a planet
        double limitKm, limitBearing;  // the outside check's, km and degrees
    } cases[] = {
        {"McMurdo", -77.85, 166.67, "2024-04-27", "2024-04-28", 37150, 2.6, 68.0},
        {"Fairbanks", 64.84, -147.72, "2024-08-29", "2024-08-30", 15885, 74.4, 90.0},
        {"Longyearbyen", 78.22, 15.65, "2025-12-08", "2025-12-09", 21728, 35.5, 90.0},
        {"Tromso", 69.65, 18.96, "2024-06-27", "2024-06-29", 58248, 37.5, 216.0},
        {"Fairbanks, steep line", 64.84, -147.72, "2025-03-19", "2025-03-20", 34900, 2.0, 259.0},
        // The first pass of the line's centre point carried it past the pole.
        {"Longyearbyen, past the pole", 78.22, 15.65, "2024-07-26", "2024-07-27", 1771, 3.1, 191.0},
        {"Mercury near the date line", -16.5, 180.0, "2024-03-11", "2024-03-12", 0, 98.8, 330.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = engine_test::MakeRunFromArgs(Options(c.latitude, c.longitude, c.from, c.to));
        run->Run();
        const double grazeKm = run->m_set.m_dMaxGrazeDistance;
        CGrazeLimitFinder finder(run->m_options, run->m_deltaT);
        int lines = 0;
        for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
            const CPrediction* p = run->m_set.m_list.GetNext(pos);
            const bool same = c.xz ? p->m_nObjectKind == 0 && p->m_nXZNumber == c.xz
                                   : p->m_nObjectKind == 1 && p->m_strName == "Mercury";
            if (!same || p->m_strGrazeDistance.IsEmpty())
                continue;
            ++lines;
            const NearestLimit limit = finder.Find(*p, 2.0 * grazeKm + 50.0);
            EXPECT_TRUE(limit.m_bFound);
            EXPECT_NEAR(limit.m_dKm, c.limitKm, 0.5) << "km, the outside check";
            EXPECT_NEAR(limit.m_dBearing, c.limitBearing, 3.0) << "degrees, the outside check";
            const GrazeLineVerdict verdict = JudgeGrazeLineText(p->m_strGrazeDistance, limit, grazeKm);
            EXPECT_TRUE(verdict.m_bDistanceRight && verdict.m_bDirectionRight) << Describe(*p, limit);
        }
        EXPECT_EQ(lines, 1);
    }
}
