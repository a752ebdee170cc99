#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CTime.h"
#include "predictions/LimbProfileFiles.h"
#include "predictions/OccultationSelection.h"
#include "predictions/Planets.h"
#include "predictions/Predictions.h"
#include "predictions/Satellites.h"
#include "predictions/Statistics.h"
#include "registry/FileSchema.h"

namespace {

std::vector<BYTE> Store(CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

std::vector<LONG> Longs(const std::vector<BYTE>& bytes)
{
    std::vector<LONG> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.data(), values.size() * 4);
    return values;
}

TEST(PredictionRecords, SmallRecordsStoreTheirIntsInTheirOrder)
{
    COccultationSelection selection;
    selection.m_nObjects = 2;
    selection.m_nType = 3;
    selection.m_nPhenomenon = 4;
    selection.m_nLimb = 5;
    selection.m_nObservability = 6;
    EXPECT_EQ(Longs(Store(selection)), (std::vector<LONG>{1, 2, 3, 4, 5, 6, 0}));

    CPlanets planets;
    std::vector<LONG> expected = {1};
    for (LONG i = 0; i < 8; ++i)
        expected.insert(expected.end(), {i, 1, 1});
    EXPECT_EQ(Longs(Store(planets)), expected);

    CSatellites satellites;
    EXPECT_EQ(Longs(Store(satellites)), (std::vector<LONG>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(PredictionRecords, StatisticsStoreTheTotalThenTheBinGroupsInTheirOrder)
{
    CStatistics statistics;
    statistics.m_nTotal = 1000;
    for (int i = 0; i < CStatistics::nBins; ++i)
        statistics.m_bins[i] = i;
    const std::vector<LONG> stored = Longs(Store(statistics));
    ASSERT_EQ(stored.size(), 96u);
    EXPECT_EQ(stored[0], 1000);
    EXPECT_EQ(std::vector<LONG>(stored.begin() + 1, stored.begin() + 12),
              (std::vector<LONG>{71, 72, 85, 73, 74, 86, 75, 76, 77, 78, 83}));
    EXPECT_EQ(stored[17], 87);
    EXPECT_EQ(stored[25], 0);   // bins 0..19 follow 87..94
    EXPECT_EQ(stored[95], 70);

    CStatistics back;
    CMemFile file(Store(statistics));
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
    for (int i = 0; i < CStatistics::nBins; ++i)
        EXPECT_EQ(back.m_bins[i], i);
}

TEST(PredictionRecords, NewSetHasThePeriodOfThisYearAndTheLimbSourceFollowsTheFileSchema)
{
    CPredictions set;
    const int year = CTime::GetCurrentTime().GetYear();
    EXPECT_EQ(set.m_nFromYear, year);
    EXPECT_EQ(set.m_nToYear, year + 1);
    EXPECT_EQ(set.m_dFromJD, 0.0);
    EXPECT_EQ(set.m_nGrazeIntervalUnit, 3);
    EXPECT_TRUE(set.m_list.IsEmpty());

    const LONG marker = 0x13572468;
    set.m_nCurrent = marker;
    set.m_nLimbDataSource = 1;
    set.m_statistics.m_nTotal = 77;
    std::vector<BYTE> bytes = Store(set);

    CPredictions newest;
    {
        g_nFileSchema = 14;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        newest.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(newest.m_nLimbDataSource, 1);
    EXPECT_EQ(newest.m_statistics.m_nTotal, 77);

    // An older file has no field after the current index and the two null
    // prediction references.
    const auto at = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const BYTE*>(&marker),
                                reinterpret_cast<const BYTE*>(&marker) + 4);
    ASSERT_NE(at, bytes.end());
    bytes.erase(at + 8, at + 12);
    CPredictions old;
    {
        g_nFileSchema = 12;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        old.Serialize(ar);
        ar.Close();
    }
    g_nFileSchema = 14;
    EXPECT_EQ(old.m_nLimbDataSource, 0);
    EXPECT_EQ(old.m_nCurrent, marker);
    EXPECT_EQ(old.m_statistics.m_nTotal, 77);
}

TEST(PredictionRecords, DefaultFavorCompletenessTurnsAtHalfACentury)
{
    CPredictions set;
    set.m_dFromJD = 2451545.0 - 18262.5;
    set.m_dToJD = 2451545.0;
    EXPECT_EQ(set.DefaultFavorCompleteness(), 0);
    set.m_dFromJD -= 1.0;
    EXPECT_EQ(set.DefaultFavorCompleteness(), 1);
}

}  // namespace
