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
#include "platform/core/Clock.h"
#include "predictions/GrazePoint.h"
#include "predictions/LimbProfileFiles.h"
#include "predictions/Prediction.h"
#include "predictions/OccultationSelection.h"
#include "predictions/Planets.h"
#include "predictions/Predictions.h"
#include "predictions/Satellites.h"
#include "predictions/Statistics.h"
#include "registry/FileSchema.h"
#include "registry/Observer.h"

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

// Hex text to bytes; blanks are ignored.
std::vector<BYTE> Hex(const char* text)
{
    std::vector<BYTE> bytes;
    std::string digits;
    for (const char* c = text; *c; ++c)
        if (*c != ' ') digits += *c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<BYTE> StoreObject(const CObject* record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(record);
    ar.Close();
    return file.GetData();
}

// Hand-checked: the era between year and hour, the flag as one byte between
// the selected switch and the phenomenon, no observation as the null object
// and no graze points as an empty list.
TEST(PredictionRecords, PredictionRecordByteFixture)
{
    CPrediction prediction;
    prediction.m_dJD = 2451545.5;
    prediction.m_nDay = 2;
    prediction.m_nMonth = 3;
    prediction.m_nYear = 44;
    prediction.m_nEra = 1;
    prediction.m_nHour = 5;
    prediction.m_nMinute = 6;
    prediction.m_dSeconds = 7.0;
    prediction.m_strAccuracy = "   ";
    prediction.m_bGraze = 1;
    prediction.m_byFlag = 0xA5;
    prediction.m_strPhenomenon = "D";
    prediction.m_fMagnitude = -1.5f;
    prediction.m_nMinAperture = -1;
    prediction.m_strLine = "L";
    const std::vector<BYTE> expected = Hex(
        "FFFF 0C00 0B00 43 50 72 65 64 69 63 74 69 6F 6E"  // new class "CPrediction", schema 12
        "000000C02CB44241"                                 // 1 Julian date 2451545.5
        "02000000 03000000 2C000000"                       // 2-4 day, month, year 44
        "01000000"                                         // 5 era: BC
        "05000000 06000000 0000000000001C40"               // 6-8 hour, minute, seconds 7.0
        "00 00 00000000 03202020"                          // 9-12 date, time, accuracy, "   "
        "01000000 01000000"                                // 13-14 graze, selected
        "A5"                                               // 15 flag: one byte
        "0144 00"                                          // 16-17 phenomenon "D", limb
        "00000000 00 00 00000000"                          // 18-21 kind, name, number, XZ
        "0000C0BF"                                         // 22 magnitude -1.5
        "00000000 00000000 00000000 00000000 00000000"     // 23-27 magnitude kind .. cusp angle
        "00 00 00 00000000 00 00"                          // 28-33 cusp side .. terminator
        "00000000 00000000"                                // 34-35 position and vertex angles
        "00000000 00000000 00000000 00000000"              // 36-39 contact angle .. vertical scale
        "00000000 00000000 00000000 00000000"              // 40-43 Watts rate .. librations
        "00000000 00 00"                                   // 44-46 elongation, its text, eclipse
        "00000000 00000000 00000000"                       // 47-49 umbra radius, shadow x, y
        "00000000 00000000 00000000 00000000"              // 50-53 factors A, B, C, Moon distance
        "0000000000000000 0000000000000000 00 00"          // 54-57 RA, Dec and their texts
        "00000000 00000000"                                // 58-59 relative motion, limb correction
        "FFFFFFFF 00000000"                                // 60-61 minimum aperture -1, reserved
        "00 00000000 014C"                                 // 62-64 graze distance, Delta T, line "L"
        "0000"                                             // 65 no observation: the null object
        "0000");                                           // 66 no graze points
    EXPECT_EQ(StoreObject(&prediction), expected);

    CMemFile file(expected);
    CArchive ar(&file, CArchive::load);
    CPrediction* back = nullptr;
    ar >> back;
    ASSERT_NE(back, nullptr);
    ar.TakeOwnership(back);
    ar.Close();
    EXPECT_EQ(back->m_nEra, 1);
    EXPECT_EQ(back->m_byFlag, 0xA5);
    EXPECT_EQ(back->m_strPhenomenon, "D");
    EXPECT_EQ(back->m_nMinAperture, -1);
    EXPECT_EQ(back->m_pObservation, nullptr);
    EXPECT_TRUE(back->m_grazePoints.IsEmpty());
    EXPECT_EQ(StoreObject(back), expected);
    delete back;
}

// A graze point stores its Julian date first and its iteration count not
// at all; deleting the prediction frees the points (AddressSanitizer).
TEST(PredictionRecords, GrazePointByteFixture)
{
    CPrediction* prediction = new CPrediction;
    CGrazePoint* point = new CGrazePoint;
    point->m_nIterations = 21;
    point->m_dJD = 7.0;
    point->m_nDay = 2;
    point->m_nMonth = 3;
    point->m_nYear = 2024;
    point->m_nHour = 5;
    point->m_nMinute = 6;
    point->m_dSeconds = 7.0;
    point->m_strDate = "d";
    point->m_strTime = "t";
    point->m_bFound = 1;
    point->m_dLatitude = 7.0;
    point->m_dLongitude = -1.5;
    prediction->m_grazePoints.AddTail(point);
    const std::vector<BYTE> bytes = StoreObject(prediction);
    const std::vector<BYTE> expected = Hex(
        "0100 FFFF 0C00 0B00 43 47 72 61 7A 65 50 6F 69 6E 74"  // one point, new class "CGrazePoint"
        "0000000000001C40"                                      // Julian date 7.0
        "02000000 03000000 E8070000 05000000 06000000"          // day .. minute
        "0000000000001C40 0164 0174"                            // seconds, date, time
        "01000000 0000000000001C40 000000000000F8BF");          // found, latitude, longitude
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - static_cast<long>(expected.size()), bytes.end()), expected);
    delete prediction;
}

// Born on 29 February: one year younger on 28 February of a later year than
// on 1 March of it.
TEST(PredictionRecords, ObserverAgeCountsFromTheBirthday)
{
    CObserver observer;
    observer.m_nBirthDay = 29;
    observer.m_nBirthMonth = 2;
    observer.m_nBirthYear = 1980;
    const struct {
        int year, month, day, age;
    } cases[] = {{2025, 2, 28, 44}, {2025, 3, 1, 45}, {2024, 2, 29, 44}, {2025, 1, 31, 44}, {2025, 12, 31, 45}};
    for (const auto& c : cases) {
        platform::ClockReading now;
        now.year = c.year;
        now.month = c.month;
        now.day = c.day;
        platform::FakeClock clock(now);
        platform::SetClock(&clock);
        EXPECT_EQ(CPredictions::GetObserverAge(observer), c.age) << c.year << "-" << c.month << "-" << c.day;
        platform::SetClock(nullptr);
    }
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
