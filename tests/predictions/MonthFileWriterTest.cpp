#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/MonthlyEphemeris.h"

namespace {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Era, year, month, day, hour of a Julian date.
std::vector<int> PartsOf(double jd)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    return {era, year, month, day, hour};
}

// Counts the steps and stops at one of them when asked.
class StepCounter : public CMonthWriteProgress {
public:
    BOOL BeforeStep(int k, double, double, double) override
    {
        ++m_nBefore;
        return k != m_nStopAt;
    }
    void AfterStep(int k, int) override
    {
        ++m_nAfter;
        m_nLast = k;
    }
    int m_nStopAt = -1;
    int m_nBefore = 0;
    int m_nAfter = 0;
    int m_nLast = -1;
};

class MonthFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("qel_writer_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        SetFolder(m_root.string() + "/");
    }
    void TearDown() override
    {
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_root);
    }
    void SetFolder(const std::string& folder)
    {
        m_folder = folder.c_str();
        m_table.m_pEphemerisFolder = &m_folder;
    }
    void SetMonth(int month, int year, int era)
    {
        m_table.m_nMonth = month;
        m_table.m_nYear = year;
        m_table.m_nEra = era;
        m_table.MakeFileName();
    }
    std::filesystem::path Path() const { return std::filesystem::path(m_table.m_szFileName.c_str()); }
    // Everything in the folder of the month file.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path().parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path m_root;
    CString m_folder;
    CMonthlyEphemeris m_table;
};

// February 2000 as the library gives it, bit for bit, in 37,850 bytes.
TEST_F(MonthFileWriterTest, February2000HoldsTheLibrarysValuesBitForBit)
{
    SetMonth(2, 2000, 0);
    StepCounter steps;
    ASSERT_EQ(WriteMonthFile(m_table, &steps), MonthWrite::Written);
    EXPECT_EQ(steps.m_nBefore, 249);
    EXPECT_EQ(steps.m_nLast, 248);
    EXPECT_EQ(m_table.m_nCount, 249);

    const std::vector<unsigned char> bytes = ReadBytes(Path());
    ASSERT_EQ(bytes.size(), 37850u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 249);
    auto valueAt = [&bytes](int record, int index) {
        double v = 0.0;
        std::memcpy(&v, &bytes[2 + 152 * record + 8 * index], 8);
        return v;
    };
    EXPECT_EQ(PartsOf(valueAt(0, 0)), (std::vector<int>{0, 2000, 1, 31, 0}));
    EXPECT_EQ(PartsOf(valueAt(248, 0)), (std::vector<int>{0, 2000, 3, 2, 0}));

    for (int k : {0, 1, 123, 248}) {
        const double jd = valueAt(k, 0);
        double expected[19] = {jd};
        GetTimeFactors(jd);
        GetObliquityEcliptic(&expected[15]);
        GetNutation(&expected[16], &expected[17]);
        GetSiderialTime(&expected[18]);
        GetMoon(&expected[1], &expected[2], &expected[4], &expected[5], &expected[3]);
        GetSun(&expected[10], &expected[11], &expected[13], &expected[14], &expected[9], &expected[12]);
        GetLibration(&expected[6], &expected[7], &expected[8]);
        for (int j = 0; j < 19; ++j)
            EXPECT_EQ(std::memcmp(&expected[j], &bytes[2 + 152 * k + 8 * j], 8), 0) << "record " << k << " value " << j;
    }
    // The Sun's distance is about 1 AU, the Moon's parallax about 1 degree.
    EXPECT_NEAR(valueAt(10, 12), 0.987, 0.01);
    EXPECT_NEAR(valueAt(10, 3), 0.0166, 0.001);

    // Read back whole; the month file was all that was left in the folder.
    EXPECT_TRUE(m_table.LoadMonth());
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"022000AD.DAT"}));
}

// The ends of the calendar hold finite values; a missing folder of any
// length is made.
TEST_F(MonthFileWriterTest, CalendarEndsAndALongMissingFolder)
{
    std::string folder = m_root.string() + "/";
    while (folder.size() < 120)
        folder += "deep/";
    folder.resize(119);
    folder += "/";
    ASSERT_EQ(folder.size(), 120u);
    SetFolder(folder);
    for (auto [month, year, era, records] : {std::tuple{1, 4000, 1, 265}, std::tuple{12, 8000, 0, 265}}) {
        SetMonth(month, year, era);
        ASSERT_EQ(WriteMonthFile(m_table), MonthWrite::Written) << m_table.m_szFileName;
        EXPECT_TRUE(m_table.LoadMonth());
        EXPECT_EQ(m_table.m_nCount, records);
        EXPECT_TRUE(std::isfinite(m_table.m_records[100].m_dValues[1]));
    }
    EXPECT_EQ(Path().string().substr(0, 120), folder);
}

// Every month the program writes passes the reader's whole test, its
// values inside their physical ranges, from the month before 4000 BC to
// 8000 AD; the months go round the calendar as the years go by.
TEST_F(MonthFileWriterTest, EveryYearServedGivesASoundMonth)
{
    std::vector<std::tuple<int, int, int>> months = {{12, 4001, 1}, {1, 4000, 1}, {12, 8000, 0}};
    for (int running = -3999, i = 0; running <= 8000; running += 250, ++i)
        months.emplace_back(1 + i % 12, running > 0 ? running : 1 - running, running > 0 ? 0 : 1);
    for (auto [month, year, era] : months) {
        SetMonth(month, year, era);
        ASSERT_EQ(WriteMonthFile(m_table), MonthWrite::Written) << m_table.m_szFileName;
        EXPECT_TRUE(m_table.IsMonthFileSound()) << m_table.m_szFileName;
        std::filesystem::remove(Path());
    }
}

// A failed or stopped write leaves neither the month file nor a temporary
// file; a month file already there stays as it was.
TEST_F(MonthFileWriterTest, AFailedOrStoppedWriteLeavesNoFile)
{
    // A folder where the month file should be.
    SetMonth(2, 2001, 0);
    std::filesystem::create_directory(Path());
    EXPECT_EQ(WriteMonthFile(m_table), MonthWrite::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"022001AD.DAT"}));
    std::filesystem::remove(Path());

    // Stopped halfway: the 28-day month had 241 steps to go.
    StepCounter steps;
    steps.m_nStopAt = 120;
    EXPECT_EQ(WriteMonthFile(m_table, &steps), MonthWrite::Stopped);
    EXPECT_EQ(steps.m_nAfter, 120);
    EXPECT_TRUE(FolderEntries().empty());
    steps = StepCounter();
    EXPECT_EQ(WriteMonthFile(m_table, &steps), MonthWrite::Written);
    EXPECT_EQ(steps.m_nBefore, 241);
    const auto written = std::filesystem::last_write_time(Path());

    // A full disk halfway, and a body that stops, leave the month file alone.
    {
        platform::ScopedSafeFileFault fault(20000);
        EXPECT_EQ(WriteMonthFile(m_table), MonthWrite::Failed);
    }
    EXPECT_EQ(WriteMonthFile(m_table, [](CFile*) { return FALSE; }), MonthWrite::Stopped);
    EXPECT_EQ(std::filesystem::last_write_time(Path()), written);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"022001AD.DAT"}));

    // A folder that cannot be made: a file stands where it would be.
    std::ofstream(m_root / "file") << "x";
    SetFolder(m_root.string() + "/file/sub/");
    SetMonth(2, 2001, 0);
    EXPECT_EQ(WriteMonthFile(m_table), MonthWrite::Failed);
    EXPECT_FALSE(std::filesystem::exists(m_root / "file/sub"));
}

}  // namespace
