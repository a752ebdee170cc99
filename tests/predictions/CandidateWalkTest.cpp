// The catalogue walks of a step.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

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
    set.m_nMagnitudeLimit = 15;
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
