#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "observations/ReactionTimeTest.h"
#include "observations/Warning.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "registry/Mounting.h"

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

// The observation read from the bytes (owned by the caller), or null when
// the archive refuses them.
CObservation* LoadObservation(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        CObservation* observation = nullptr;
        ar >> observation;
        ar.TakeOwnership(observation);
        ar.Close();
        return observation;
    } catch (const CArchiveException&) {
        ar.Abort();
        return nullptr;
    }
}

// A new observation timed at the instant of its fields, JD 2415020.5, with
// three filters, no accessories, an eyepiece and a mounting text,
// hand-checked against the table order: the defaults, the two counts, the
// spare and eyepiece texts, exactly three text-reference pairs, then the
// mounting text and the trailing numbers and references.
const char* const kThreeFilters =
    "FFFF 0C00 0C00 43 4F 62 73 65 72 76 61 74 69 6F 6E"  // new class "CObservation", schema 12
    "00000040D66C4241"                                    // 1 Julian date 2415020.5
    "01000000 01000000 6C070000 00000000 00000000"        // 2-6 1-1-1900 00:00
    "0000000000000000 15000000"                           // 7 seconds, 8 zone 21
    "00 00 00000000 00 00 00"                             // 9-14 date .. limb
    "00000000 00 00000000 00"                             // 15-18 cusp angle .. name
    "01000000 01000000 00000000"                          // 19-21 identified, predicted, magnitude
    "02 4E 6F"                                            // 22 double star "No"
    "CDCCCC3D CDCCCC3D 00"                                // 23-25 reaction time, accuracy 0.1
    "0D 53 75 72 65 20 6F 66 20 65 76 65 6E 74"           // 26 "Sure of event"
    "00000000 00007A44"                                   // 27-28 S/N, temperature 1000
    "00 00 00 00 00 00"                                   // 29-34 remarks .. list line
    "00000000 00000000 00000000 00000000"                 // 35-38 bins, magnification
    "0000 0000 0000 0000 0000"                            // 39-43 five null references
    "03000000 00000000"                                   // 44-45 filters 3, accessories 0
    "00 01 45"                                            // 46-47 spare, eyepiece "E"
    "02 46 31 0000 02 46 32 0000 02 46 33 0000"           // 48 three filter pairs
    "01 4D 00 00 00"                                      // 50-53 mounting "M" .. telescope number
    "0000 0000";                                          // 54-55 mounting, prediction

TEST(ObservationRecords, StoredFormFollowsTheTableWithOnlyTheFiltersInUse)
{
    CObservation observation;
    observation.m_dJulianDate = 2415020.5;
    observation.m_nFilters = 3;
    observation.m_strFilters[0] = "F1";
    observation.m_strFilters[1] = "F2";
    observation.m_strFilters[2] = "F3";
    observation.m_strFilters[3] = "unused";
    observation.m_strEyepiece = "E";
    observation.m_strMounting = "M";
    observation.m_strGeneratedRemarks = "never stored";
    const std::vector<BYTE> expected = Hex(kThreeFilters);
    EXPECT_EQ(StoreObject(&observation), expected);

    CObservation* back = LoadObservation(expected);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFilters, 3);
    EXPECT_EQ(back->m_strFilters[2], "F3");
    EXPECT_TRUE(back->m_strFilters[3].IsEmpty());
    EXPECT_TRUE(back->m_strFilters[4].IsEmpty());
    EXPECT_TRUE(back->m_strGeneratedRemarks.IsEmpty());
    // The defaults come back.
    EXPECT_EQ(back->m_nYear, 1900);
    EXPECT_EQ(back->m_nTimeZone, 21);
    EXPECT_EQ(back->m_fTemperature, 1000.0f);
    EXPECT_EQ(back->m_strCertainty, "Sure of event");
    EXPECT_EQ(StoreObject(back), expected);
    delete back;
}

// A zone outside the list and counts beyond the slots are refused (the
// counts also when negative), without a leak.
TEST(ObservationRecords, ZoneAndCountsOutsideTheirRangesAreRefused)
{
    const std::vector<BYTE> sound = Hex(kThreeFilters);
    const std::size_t zoneAt = 18 + 8 + 20 + 8;
    const BYTE countsAndTexts[] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'E'};
    const auto counts = std::search(sound.begin(), sound.end(), std::begin(countsAndTexts), std::end(countsAndTexts));
    ASSERT_NE(counts, sound.end());
    const std::size_t filtersAt = static_cast<std::size_t>(counts - sound.begin());
    ASSERT_EQ(sound[zoneAt], 21);

    struct Case {
        std::size_t at;
        LONG value;
        bool sound;
    };
    const Case cases[] = {
        {zoneAt, 0, true},   {zoneAt, 35, true},   {zoneAt, -1, false}, {zoneAt, 36, false},
        {filtersAt, 5, true}, {filtersAt, 6, false}, {filtersAt, -1, false},
        {filtersAt + 4, 10, true}, {filtersAt + 4, 11, false}, {filtersAt + 4, -1, false},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = sound;
        std::memcpy(bytes.data() + c.at, &c.value, 4);
        // Pairs for the slots the count claims, when it is sound.
        if (c.sound && c.at != zoneAt) {
            const int missing = c.value - (c.at == filtersAt ? 3 : 0);
            const std::size_t pairsAt = filtersAt + 8 + 3 + (c.at == filtersAt ? 0 : 3 * 5);
            for (int i = 0; i < missing; ++i)
                bytes.insert(bytes.begin() + static_cast<long>(pairsAt), {0, 0, 0});
        }
        CObservation* observation = LoadObservation(bytes);
        EXPECT_EQ(observation != nullptr, c.sound) << c.at << " " << c.value;
        delete observation;
    }
}

// An observation stored with its mounting's reference and no text (recorded
// by an earlier version) names the mounting by its line once read; one
// with both keeps its text.
TEST(ObservationRecords, MountingReferenceWithoutTextGetsTheMountingsLine)
{
    CMounting equatorial;
    equatorial.m_strLine = "Equatorial\tDriven";
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {{"", "Equatorial\tDriven"}, {"Renamed since", "Renamed since"}};
    for (const auto& c : cases) {
        CObservation observation;
        observation.m_dJulianDate = 2415020.5;
        observation.m_pMounting = &equatorial;
        observation.m_strMounting = c.stored;
        CMemFile file(StoreObject(&observation));
        CArchive ar(&file, CArchive::load);
        CObservation* back = nullptr;
        ar >> back;
        ASSERT_NE(back, nullptr);
        ar.TakeOwnership(back);
        std::unique_ptr<CObservation> owned(back);
        ASSERT_NE(back->m_pMounting, nullptr);
        ar.TakeOwnership(back->m_pMounting);
        std::unique_ptr<CMounting> mounting(back->m_pMounting);
        ar.Close();
        EXPECT_EQ(back->m_strMounting, c.read) << c.stored;
    }
}

}  // namespace
