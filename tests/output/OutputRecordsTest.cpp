/*
 * Checks the byte layout that three output settings records write when serialized: the reports
 * switches and columns, the Moon view settings with their two references, and the limb profile
 * options, whose last group is read only under file schema 14. Each record is stored through a
 * memory archive and its bytes are read back at fixed offsets, or loaded again under a chosen
 * schema.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "output/LunarLimbProfiles.h"
#include "output/Moon.h"
#include "output/Reports.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "registry/FileSchema.h"

namespace {

// Serializes one record into a memory file; closing the archive before GetData makes sure every
// byte is in the file.
std::vector<BYTE> Store(CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

TEST(OutputRecords, ReportsStoreThreeSwitchesThenTheFortyFourColumns)
{
    CReports reports;
    const std::vector<BYTE> bytes = Store(reports);
    // The byte count fixes 47 values of four bytes each, which are then read back in stored order
    // as LONGs.
    ASSERT_EQ(bytes.size(), (3u + 44u) * 4u);
    std::vector<LONG> values(47);
    std::memcpy(values.data(), bytes.data(), bytes.size());
    const std::vector<LONG> expected = {1, 1, 1,
        1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
    EXPECT_EQ(values, expected);

    // Assignment must carry both the switches and the nested column fields.
    CReports copy;
    copy.m_bForms = 0;
    copy.m_fields.m_bZCNumber = 1;
    reports = copy;
    EXPECT_EQ(reports.m_bForms, 0);
    EXPECT_EQ(reports.m_fields.m_bZCNumber, 1);
}

TEST(OutputRecords, MoonStoresItsReferencesBetweenItsInts)
{
    CMoon moon;
    const std::vector<BYTE> bytes = Store(moon);
    // Three ints, two two-byte references, then three more ints: the eyepiece view int sits at
    // offset 8, the references at 12 and 14, and the dark side int at 20.
    ASSERT_EQ(bytes.size(), 3u * 4u + 2u * 2u + 3u * 4u);
    LONG eyepieceView = 0;
    std::memcpy(&eyepieceView, bytes.data() + 8, 4);
    EXPECT_EQ(eyepieceView, 1);
    EXPECT_EQ(bytes[12], 0);  // null telescope
    EXPECT_EQ(bytes[14], 0);  // null eyepiece
    LONG darkSide = 0;
    std::memcpy(&darkSide, bytes.data() + 20, 4);
    EXPECT_EQ(darkSide, 1);
}

TEST(OutputRecords, LimbProfileOptionsReadTheirLastGroupOnlyWithSchema14)
{
    CLunarLimbProfiles options;
    options.m_bWattsData = 0;
    options.m_bMoonLimbData = 1;
    options.m_nDataSource = 1;
    options.m_dWattsAngle = 123.5;
    const std::vector<BYTE> bytes = Store(options);
    // Eight doubles and 21 ints, 148 bytes in all.
    ASSERT_EQ(bytes.size(), 8u * 8u + 21u * 4u);

    CLunarLimbProfiles newest;
    {
        // g_nFileSchema is global and steers what Serialize reads, so it is set before each load
        // and put back to 14 afterwards for the other tests.
        g_nFileSchema = 14;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        newest.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(newest.m_dWattsAngle, 123.5);
    EXPECT_EQ(newest.m_bMoonLimbData, 1);
    EXPECT_EQ(newest.m_nDataSource, 1);

    CLunarLimbProfiles old;
    {
        g_nFileSchema = 12;
        // Drops the last 12 bytes, the group of three ints that schema 12 does not read; the Watts
        // angle stored earlier still loads, while both data switches and the data source keep the
        // values of a new object.
        CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end() - 12));
        CArchive ar(&file, CArchive::load);
        old.Serialize(ar);
        ar.Close();
    }
    g_nFileSchema = 14;
    EXPECT_EQ(old.m_dWattsAngle, 123.5);
    EXPECT_EQ(old.m_bWattsData, 1);
    EXPECT_EQ(old.m_bMoonLimbData, 0);
    EXPECT_EQ(old.m_nDataSource, 0);
}

}  // namespace
