// Grazes in whole runs: looking for limit lines loses no ordinary event.
// With grazes on, every disappearance and reappearance of the same run with
// grazes off is still listed, or a graze or conjunction of the same object
// whose line lies within the graze distance stands in its place.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/Astrolex.h"
#include "tests/predictions/EngineTestSupport.h"

using engine_test::MakeRun;

namespace {

struct Event {
    int kind, xz;
    std::string name, phenomenon;  // "D", "R", "G" or "C"
    double jd;                     // UT
    std::string grazeDistance;
    int points;
};

std::vector<Event> Events(const CPredictionRun& run)
{
    std::vector<Event> events;
    for (POSITION pos = run.m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run.m_set.m_list.GetNext(pos);
        const char* phenomenon = p->m_strPhenomenon == g_strConjunction ? "C"
                                 : p->m_bGraze                          ? "G"
                                 : p->m_strPhenomenon == g_strDisappearence ? "D"
                                                                            : "R";
        events.push_back({p->m_nObjectKind, p->m_nXZNumber, static_cast<const char*>(p->m_strName), phenomenon,
                          p->m_dJD, static_cast<const char*>(p->m_strGrazeDistance), p->m_grazePoints.GetCount()});
    }
    return events;
}

bool SameObject(const Event& a, const Event& b)
{
    return a.kind == b.kind && (a.kind == 0 ? a.xz == b.xz : a.name == b.name);
}

std::string Describe(const Event& e)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s %s JD %.6f line \"%s\"", e.kind == 0 ? std::to_string(e.xz).c_str()
                                                                             : e.name.c_str(),
                  e.phenomenon.c_str(), e.jd, e.grazeDistance.c_str());
    return text;
}

// The line's distance in the text "%d %s %s" (km here), or -1 without one.
int LineDistance(const Event& e) { return e.grazeDistance.empty() ? -1 : std::atoi(e.grazeDistance.c_str()); }

struct StationCase {
    const char* name;
    double latitude, longitude, height;  // degrees (east positive), metres
    std::vector<const char*> options;
    double grazeKm;                      // the graze distance in km
    const char* filter;
    const char* from;
    const char* to;
};

// Runs the station's period with grazes off and on: every D/R is kept or
// stands replaced by a graze of the same passage whose line is near.
void ExpectNoEventLost(const StationCase& s)
{
    SCOPED_TRACE(s.name);
    std::vector<Event> runs[2];
    for (int grazes = 0; grazes < 2; ++grazes) {
        std::vector<std::string> args = {"--lat", std::to_string(s.latitude), "--lon",
                                         std::to_string(s.longitude), "--height", std::to_string(s.height),
                                         "--from", s.from, "--to", s.to, "--ephemeris-dir",
                                         engine_test::EphemerisDir(), "--aperture", "20", "--filter", s.filter,
                                         "--grazes", grazes ? "on" : "off"};
        args.insert(args.end(), s.options.begin(), s.options.end());
        auto run = engine_test::MakeRunFromArgs(args);
        run->Run();
        runs[grazes] = Events(*run);
    }
    const std::vector<Event>& off = runs[0];
    const std::vector<Event>& on = runs[1];
    int kept = 0, replaced = 0, lost = 0;
    for (const Event& e : off) {
        if (e.phenomenon != "D" && e.phenomenon != "R")
            continue;
        bool same = false, graze = false;
        for (const Event& o : on) {
            if (!SameObject(e, o))
                continue;
            same = same || (o.phenomenon == e.phenomenon && std::fabs(o.jd - e.jd) * 86400.0 < 1.0);
            // A graze or conjunction of the same passage, its line near.
            graze = graze || ((o.phenomenon == "G" || o.phenomenon == "C") && std::fabs(o.jd - e.jd) < 0.25 &&
                              LineDistance(o) >= 0 && LineDistance(o) <= s.grazeKm + 0.5);
        }
        kept += same;
        replaced += !same && graze;
        if (!same && !graze) {
            ++lost;
            ADD_FAILURE() << "lost with grazes on: " << Describe(e);
        }
    }
    // Every graze and conjunction has its line, within the distance, and
    // stands alone: no pair of ordinary events of the same passage.
    int lines = 0;
    for (const Event& o : on) {
        if (o.phenomenon != "G" && o.phenomenon != "C")
            continue;
        ++lines;
        EXPECT_GE(LineDistance(o), 0) << "no line: " << Describe(o);
        EXPECT_LE(LineDistance(o), s.grazeKm + 0.5) << "line beyond the graze distance: " << Describe(o);
        EXPECT_GT(o.points, 0) << Describe(o);
        bool disappearance = false, reappearance = false;
        for (const Event& e : on) {
            if (!SameObject(e, o) || std::fabs(e.jd - o.jd) >= 0.25)
                continue;
            disappearance = disappearance || e.phenomenon == "D";
            reappearance = reappearance || e.phenomenon == "R";
        }
        EXPECT_FALSE(disappearance && reappearance) << "a graze beside both ordinary events: " << Describe(o);
    }
    std::printf("%s: %zu events off, %zu on; %d D/R kept, %d replaced by a graze, %d lost; %d graze lines\n",
                s.name, off.size(), on.size(), kept, replaced, lost, lines);
    EXPECT_GT(kept, 100);
    EXPECT_GT(lines, 0);
}

}  // namespace

TEST(GrazeEvents, GrazesOnLoseNoEventOfAStationYear)
{
    const double arcminuteKm = CPredictions::GrazeDistanceToKm(100.0, 3);
    const StationCase stations[] = {
        {"Utrecht, km", 52.0908, 5.1222, 5.0, {"--netherlands", "--graze-unit", "km"}, 100.0, "default",
         "2026-01-01", "2027-01-01"},
        {"Tokyo, km", 35.6895, 139.6917, 40.0, {"--graze-unit", "km"}, 100.0, "default", "2026-01-01", "2027-01-01"},
        {"Sydney, arc minutes", -33.8688, 151.2093, 40.0, {}, arcminuteKm, "default", "2026-01-01", "2027-01-01"},
        // Far north the limit lines run steeply across the parallels: often
        // only one point of the limit search meets them.
        {"Reykjavik, no filtering", 64.1, -21.9, 0.0, {}, arcminuteKm, "none", "2024-01-01", "2025-01-01"},
    };
    for (const StationCase& s : stations)
        ExpectNoEventLost(s);
}

TEST(GrazeEvents, GrazesOnLoseNoEventOfAYearFarSouth)
{
    ExpectNoEventLost({"McMurdo, no filtering", -77.85, 166.67, 0.0, {}, CPredictions::GrazeDistanceToKm(100.0, 3),
                       "none", "2024-01-01", "2025-01-01"});
}

// Regulus seen from Tokyo on 23 May 2026: its limit line lies a little
// beyond the graze distance, tilted, so that one end of the limit search
// falls inside the search band. Both events are ordinary.
TEST(GrazeEvents, RegulusAtTokyoKeepsBothEventsWithGrazesOn)
{
    auto run = MakeRun(35.6895, 139.6917, "2026-05-23", "2026-05-24",
                       {"--height", "40", "--filter", "none", "--sun-max", "90", "--grazes", "on"});
    run->Run();
    const double d = engine_test::JulianDate(2026, 5, 23, 5, 49) + 18.0 / 86400.0;
    const double r = engine_test::JulianDate(2026, 5, 23, 6, 23) + 35.0 / 86400.0;
    bool disappearance = false, reappearance = false;
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        if (p->m_nObjectKind != 0 || GetHIPNumber(p->m_nXZNumber) != 49669)
            continue;
        EXPECT_FALSE(p->m_bGraze);
        if (p->m_strPhenomenon == g_strDisappearence) {
            disappearance = true;
            EXPECT_NEAR((p->m_dJD - d) * 86400.0, 0.0, 1.0) << "disappearance, seconds from 05:49:18 UT";
        } else if (p->m_strPhenomenon == g_strReappearence) {
            reappearance = true;
            EXPECT_NEAR((p->m_dJD - r) * 86400.0, 0.0, 1.0) << "reappearance, seconds from 06:23:35 UT";
        }
    }
    EXPECT_TRUE(disappearance);
    EXPECT_TRUE(reappearance);
}

// XZ 18047 seen from 64.1 N 21.9 W on 12 May 2024 passes just outside the
// limb: of the limit search's three points only one meets the steep limit
// line, which still lies well within the graze distance. The conjunction is
// listed, with its line.
TEST(GrazeEvents, ConjunctionSeenByOneLimitPointFarNorth)
{
    auto run = MakeRun(64.1, -21.9, "2024-05-12", "2024-05-13", {"--aperture", "20", "--filter", "none"});
    run->Run();
    const double expected = engine_test::JulianDate(2024, 5, 12, 7, 33) + 29.0 / 86400.0;
    int conjunctions = 0;
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        if (p->m_nObjectKind != 0 || p->m_nXZNumber != 18047)
            continue;
        EXPECT_EQ(p->m_strPhenomenon, g_strConjunction);
        EXPECT_NEAR((p->m_dJD - expected) * 86400.0, 0.0, 1.0) << "seconds from 07:33:29 UT";
        const int km = std::atoi(p->m_strGrazeDistance);
        EXPECT_GT(km, 0) << p->m_strGrazeDistance;
        EXPECT_LT(km, 100) << p->m_strGrazeDistance;
        int found = 0;
        for (POSITION point = p->m_grazePoints.GetHeadPosition(); point;)
            found += p->m_grazePoints.GetNext(point)->m_bFound;
        EXPECT_GT(found, 10);
        ++conjunctions;
    }
    EXPECT_EQ(conjunctions, 1);
}
