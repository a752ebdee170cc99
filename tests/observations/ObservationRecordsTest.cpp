#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "observations/Observations.h"
#include "observations/ReactionTimeTest.h"
#include "observations/Warning.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace {

std::vector<BYTE> Store(CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

TEST(ObservationRecords, WarningStoresTheMinutesLast)
{
    CWarning warning;
    warning.m_bBeep = 0;
    const std::vector<BYTE> bytes = Store(warning);
    ASSERT_EQ(bytes.size(), 20u);
    LONG flags[4];
    float minutes = 0;
    std::memcpy(flags, bytes.data(), 16);
    std::memcpy(&minutes, bytes.data() + 16, 4);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(minutes, 10.0f);
}

TEST(ObservationRecords, ReactionTimeTestStoresEightIntsAndNoResults)
{
    CReactionTimeTest test;
    test.m_dMeasured[0] = 0.3;
    const std::vector<BYTE> bytes = Store(test);
    ASSERT_EQ(bytes.size(), 32u);
    LONG values[8];
    std::memcpy(values, bytes.data(), 32);
    const LONG expected[8] = {5, 0, 1, 1, 10, 1, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
}

TEST(ObservationRecords, EmptyListStoresNumberBeforeIndexThenZoneStatisticsAndWarning)
{
    CObservations list;
    list.m_nNumbered = 0;
    list.m_nNumber = 2;
    list.m_nCurrent = 3;
    const std::vector<BYTE> bytes = Store(list);
    LONG head[3];
    std::memcpy(head, bytes.data(), 12);
    EXPECT_EQ(head[1], 2);
    EXPECT_EQ(head[2], 3);
    EXPECT_EQ(bytes[12], 0);  // no current observation
    EXPECT_EQ(bytes[13], 0);
    EXPECT_EQ(bytes[14], 0);  // no observations
    EXPECT_EQ(bytes[15], 0);

    CObservations back;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
    ar.Close();
    EXPECT_EQ(back.m_nNumber, 2);
    EXPECT_EQ(back.m_nCurrent, 3);
    EXPECT_EQ(back.m_pCurrent, nullptr);
    EXPECT_EQ(back.m_warning.m_fMinutes, 10.0f);
}

}  // namespace
