// The catalogue walks of a step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "catalogue/Astrolex.h"
#include "tests/predictions/EngineTestSupport.h"

using engine_test::MakeRun;

TEST(CandidateWalk, SagittariusWindowNearPerigeeYieldsAllItsStars)
{
    // A 2.3-degree window (3 hours of a fast Moon) at 272 degrees holds more
    // than a thousand catalogue stars.
    CPredictionRun run{PredictionRunOptions()};
    CPredictions& set = run.m_set;
    set.m_bFavorCompleteness = 0;
    set.m_dDarkLimbLimit = 15.5;
    set.m_dMagnitudeLimit = 15.5;
    const double start = 270.9 * g_dDegToRad, end = 273.2 * g_dDegToRad;
    set.m_dWindowStartRA = start;
    set.m_dWindowEndRA = end;
    set.m_nLastSlot = GetArrayIndex(start, &GetStarRightAscension, 0, g_nXZIndexEnd);  // the previous step's last
    set.m_object.m_nKind = 0;

    std::set<int> expected;
    for (int slot = 1; slot <= g_nXZStarCount; ++slot)
        if (GetStarRightAscension(slot) >= start && GetStarRightAscension(slot) < end)
            expected.insert(slot);
    ASSERT_GT(expected.size(), 1000u);

    std::set<int> walked;
    for (BOOL found = set.FirstCandidate(); found; found = set.NextCandidate())
        walked.insert(set.m_object.m_nIndex);
    EXPECT_EQ(walked, expected);
}

TEST(CandidateWalk, SpeedAndCompletenessFindTheSameEvents)
{
    std::vector<std::unique_ptr<CPredictionRun>> runs;
    for (const char* favour : {"speed", "completeness"}) {
        runs.push_back(MakeRun(52.0, 5.0, "2000-03-10", "2000-03-15",
                               {"--filter", "none", "--grazes", "off", "--delta-t", "64", "--favour", favour}));
        runs.back()->Run();
    }
    const CPredictions& speed = runs[0]->m_set;
    const CPredictions& completeness = runs[1]->m_set;
    ASSERT_GT(speed.m_nCount, 100);
    ASSERT_EQ(speed.m_nCount, completeness.m_nCount);
    POSITION a = speed.m_list.GetHeadPosition(), b = completeness.m_list.GetHeadPosition();
    while (a && b) {
        const CPrediction* p = speed.m_list.GetNext(a);
        const CPrediction* q = completeness.m_list.GetNext(b);
        EXPECT_EQ(p->m_nXZNumber, q->m_nXZNumber);
        EXPECT_EQ(p->m_strName, q->m_strName);
        EXPECT_EQ(p->m_strPhenomenon, q->m_strPhenomenon);
        EXPECT_NEAR((p->m_dJD - q->m_dJD) * 86400.0, 0.0, 0.05) << p->m_nXZNumber;
    }
}

TEST(CandidateWalk, LowMoonEventsHoursBeforeTheWindowPassTheDeclinationTest)
{
    // A low Moon a day or two after new Moon, its declination rising fast:
    // each star's window ends over three hours after its event, when the
    // Moon's declination has moved some 0.7 degree off the star. Times
    // (mean limb, UT) are those of the libswe/ERFA straight search.
    struct Case {
        const char* from;
        const char* to;
        int xz;
        const char* phenomenon;
        double referenceJD;
    };
    const Case cases[] = {
        {"2024-02-11T06:00", "2024-02-11T12:00", 57031, "R", 2460351.85875929},
        {"2024-03-11T06:00", "2024-03-11T12:00", 590, "D", 2460380.84040529},
        {"2024-03-11T06:00", "2024-03-11T12:00", 590, "R", 2460380.85875620},
    };
    const double toleranceSeconds = 2.0;
    for (const char* favour : {"speed", "completeness"})
        for (const Case& c : cases) {
            auto run = MakeRun(52.0, 5.0, c.from, c.to,
                               {"--filter", "none", "--grazes", "off", "--limb", "off", "--no-planets", "--delta-t",
                                "69.2", "--favour", favour});
            run->Run();
            const CPrediction* found = nullptr;
            for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
                const CPrediction* p = run->m_set.m_list.GetNext(pos);
                if (p->m_nXZNumber == c.xz && p->m_strPhenomenon.Left(1) == c.phenomenon)
                    found = p;
            }
            ASSERT_NE(found, nullptr) << "XZ " << c.xz << " " << c.phenomenon << " (" << favour << ") not found";
            const CPredictions::CEventDetail* detail = run->m_set.GetEventDetail(found);
            ASSERT_NE(detail, nullptr);
            EXPECT_NEAR((detail->m_dMeanLimbJD - c.referenceJD) * 86400.0, 0.0, toleranceSeconds)
                << "XZ " << c.xz << " " << c.phenomenon << " (" << favour << "): expected JD " << std::fixed
                << c.referenceJD << ", actual " << detail->m_dMeanLimbJD;
        }
}

// The walk takes every star within the step's limit as shown, not its
// whole part: a Sagittarius window under 8.5 and 7.5, under 8.2 as a
// float field keeps it (82 x 0.1 lies above that float), and in daylight
// under a daytime limit above the dark limb's, which widens the window's
// ends as well. Each case has stars that the whole part, or the dark
// limb's limit at the ends, would leave out.
TEST(CandidateWalk, EveryStarWithinTheStepsLimitIsWalked)
{
    const double start = 270.9 * g_dDegToRad, end = 273.2 * g_dDegToRad;
    const float typed = 8.2f;
    const struct {
        const char* name;
        double dark, step;  // the dark-limb limit and the step's limit
        int tenths;         // the step's limit as shown
        int within;         // tenths below which a star was taken before
    } cases[] = {
        {"8.5", 8.5, 8.5, 85, 80},
        {"7.5", 7.5, 7.5, 75, 70},
        {"8.2 typed", typed, typed, 82, 80},
        {"daytime 9.0, dark limb 6.0", 6.0, 9.0, 90, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPredictionRun run{PredictionRunOptions()};
        CPredictions& set = run.m_set;
        set.m_bFavorCompleteness = 0;
        set.m_dDarkLimbLimit = c.dark;
        set.m_dMagnitudeLimit = c.step;
        set.m_dWindowStartRA = start;
        set.m_dWindowEndRA = end;
        set.m_nLastSlot = GetArrayIndex(start, &GetStarRightAscension, 0, g_nXZIndexEnd);
        set.m_object.m_nKind = 0;

        std::set<int> expected;
        int leftOutBefore = 0;
        for (int slot = 1; slot <= g_nXZStarCount; ++slot) {
            CCelestialObjects star;
            star.m_nIndex = slot;
            const long tenths = std::lround(star.GetMagnitude() * 10.0);
            if (GetStarRightAscension(slot) >= start && GetStarRightAscension(slot) < end && tenths <= c.tenths) {
                expected.insert(slot);
                leftOutBefore += tenths > c.within;
            }
        }
        ASSERT_GT(leftOutBefore, 0);

        std::set<int> walked;
        for (BOOL found = set.FirstCandidate(); found; found = set.NextCandidate())
            walked.insert(set.m_object.m_nIndex);
        std::vector<int> missed;
        std::set_difference(expected.begin(), expected.end(), walked.begin(), walked.end(),
                            std::back_inserter(missed));
        EXPECT_TRUE(missed.empty()) << missed.size() << " of " << expected.size() << " stars not walked, the first XZ "
                                    << (missed.empty() ? 0 : GetXZNumber(missed.front()));
        EXPECT_EQ(walked, expected);
    }
}

// On a real month, a run under a dark-limb limit
// finds exactly the events that a run under 9.0 finds of stars within that
// limit (8.5, 7.5, 6.5 and 8.2 as typed into its float field).
TEST(CandidateWalk, ARunFindsTheEventsOfEveryStarWithinItsDarkLimbLimit)
{
    struct Event {
        int xz;
        std::string phenomenon;
        long long second;  // UT
        long tenths;       // magnitude
        bool operator<(const Event& o) const
        {
            return std::tie(second, xz, phenomenon) < std::tie(o.second, o.xz, o.phenomenon);
        }
    };
    auto events = [](double darkLimit) {
        auto run = MakeRun(52.0, 5.0, "2025-03-01", "2025-04-01",
                           {"--filter", "custom", "--grazes", "off", "--limb", "off", "--no-planets", "--delta-t",
                            "69.2"});
        run->m_set.m_dDarkLimbLimit = darkLimit;
        run->Run();
        std::set<Event> found;
        for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
            const CPrediction* p = run->m_set.m_list.GetNext(pos);
            found.insert({p->m_nXZNumber, std::string(p->m_strPhenomenon.c_str()), std::llround(p->m_dJD * 86400.0),
                          std::lround(p->m_fMagnitude * 10.0f)});
        }
        return found;
    };
    const std::set<Event> loose = events(9.0);
    const struct {
        double limit;
        long tenths;
    } cases[] = {{8.5, 85}, {7.5, 75}, {6.5, 65}, {8.2f, 82}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dark-limb limit " << c.limit);
        std::set<Event> expected;
        int aboveWholePart = 0;
        for (const Event& e : loose)
            if (e.tenths <= c.tenths) {
                expected.insert(e);
                aboveWholePart += e.tenths > c.tenths / 10 * 10;
            }
        ASSERT_GT(aboveWholePart, 0);
        const std::set<Event> found = events(c.limit);
        std::vector<Event> missing;
        std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                            std::back_inserter(missing));
        std::ostringstream names;
        for (const Event& e : missing)
            names << " XZ " << e.xz << " (" << e.tenths / 10.0 << ")";
        EXPECT_TRUE(missing.empty()) << missing.size() << " of " << expected.size() << " events missing:" << names.str();
        EXPECT_EQ(found.size(), expected.size());
    }
}
