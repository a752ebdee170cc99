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
