/*
 * Tests CMonthlyEphemeris on month files written by the month_test helpers into a per-test
 * temporary folder. The month, year and era fields plus the folder pointer give the file name
 * through MakeFileName, which must be called again after any of them changes. MonthFileExists is
 * the quick test of a file's shape and IsMonthFileSound the whole test of its values. LoadMonth
 * reads the records into m_records and m_current, and lists the month's own records on a
 * CEphemerisListSink when m_pListBox is set. AllMonthsExist walks a range of months and leaves the
 * fields at the first missing one, and a refused file must leave the month loaded before
 * untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "SyntheticMonthFiles.h"
#include "common/Common.h"
#include "predictions/MonthlyEphemeris.h"

namespace {

using month_test::RecordCount;
using month_test::Value;
using month_test::WriteMonthFile;

double Radians(double degrees)
{
    // ConvertDegreesToRadians works in place through the pointer, so the function returns the
    // converted copy of its parameter.
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

// Era, year, month, day and hour of a Julian date.
std::array<int, 5> PartsOf(double jd)
{
    std::array<int, 5> p{};
    int minute = 0;
    double seconds = 0.0;
    // The array holds era, year, month, day and hour in that order; minutes and seconds are
    // dropped, so records falling on the hour compare exactly.
    ConvertJulianDateToDate(jd, &p[0], &p[1], &p[2], &p[3], &p[4], &minute, &seconds);
    return p;
}

class ListRecorder : public CEphemerisListSink {
public:
    // Returns the new line's index, as a list box does, so that the selection can refer to it.
    int AddString(const CString& line) override
    {
        m_lines.push_back(line.c_str());
        return static_cast<int>(m_lines.size()) - 1;
    }
    void SetCurSel(int index) override { m_selected = index; }

    std::vector<std::string> m_lines;
    // Stays -1 until SetCurSel is called, so a missing selection shows up.
    int m_selected = -1;
};

class MonthlyEphemerisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // As in the other fixtures, the test name and process id keep the folders apart, and
        // remove_all clears one left over from an earlier run.
        m_dir = std::filesystem::temp_directory_path() /
                ("qel_monthly_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_folder = CString((m_dir.string() + "/").c_str());
        // The table keeps a pointer to m_folder, which is declared before m_table and so outlives
        // it.
        m_table.m_pEphemerisFolder = &m_folder;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path PathOf(int month, int year, int era) const
    {
        return m_dir / month_test::MonthFileName(month, year, era);
    }
    void SetMonth(int month, int year, int era)
    {
        m_table.m_nMonth = month;
        m_table.m_nYear = year;
        m_table.m_nEra = era;
        // The name is built only here, so this call must follow any change of month, year or era.
        m_table.MakeFileName();
    }
    // A month file of the right shape, as the writer lays it out.
    void WriteSound(int month, int year, int era) { month_test::WriteSoundMonthFile(m_dir, month, year, era); }
    // The base shifts every synthetic value, so values from loads with different bases can be told
    // apart; the ASSERTs in this void helper return only from the helper, not from the calling
    // test.
    void LoadFebruary2000(double base)
    {
        // The header count and the number of records written are both RecordCount(29), that is
        // 249, so the file is whole.
        WriteMonthFile(PathOf(2, 2000, 0), 2, 2000, 0, RecordCount(29), RecordCount(29), base);
        SetMonth(2, 2000, 0);
        ASSERT_TRUE(m_table.LoadMonth());
        ASSERT_EQ(m_table.m_nCount, RecordCount(29));
    }

    std::filesystem::path m_dir;
    CString m_folder;
    CMonthlyEphemeris m_table;
};

TEST(MonthlyEphemerisName, MonthYearAndEraMakeTheFileNameInTheFolder)
{
    struct Case {
        int month, year, era;
        const char* name;
    };
    // The name is the two-digit month and the zero-padded four-digit year, followed by AD for era
    // 0 or BC for era 1, appended to the folder.
    const Case cases[] = {
        {6, 44, 1, "/data/eph/060044BC.DAT"},
        {11, 1998, 0, "/data/eph/111998AD.DAT"},
        {3, 1998, 0, "/data/eph/031998AD.DAT"},
        {1, 4713, 1, "/data/eph/014713BC.DAT"},
    };
    CString folder = "/data/eph/";
    CMonthlyEphemeris table;
    table.m_pEphemerisFolder = &folder;
    for (const Case& c : cases) {
        table.m_nMonth = c.month;
        table.m_nYear = c.year;
        table.m_nEra = c.era;
        table.MakeFileName();
        EXPECT_EQ(table.m_szFileName, c.name);
    }

    // A folder changed afterwards counts at the next name; a long one is kept whole.
    const std::string longFolder = "/" + std::string(300, 'x') + "/";
    // The table holds a pointer, so assigning to folder changes the folder used by the next
    // MakeFileName without touching the table.
    folder = longFolder.c_str();
    table.MakeFileName();
    // A 300-character folder is not truncated.
    EXPECT_EQ(std::string(table.m_szFileName.c_str()), longFolder + "014713BC.DAT");
}

TEST(MonthlyEphemerisName, StartsZeroedWithoutFolderOrList)
{
    CMonthlyEphemeris table;
    EXPECT_EQ(table.m_nCount, 0);
    EXPECT_EQ(table.m_nMonth, 0);
    EXPECT_EQ(table.m_nToEra, 0);
    EXPECT_EQ(table.m_pListBox, nullptr);
    EXPECT_EQ(table.m_pEphemerisFolder, nullptr);
    // The last record slot is checked too, so the whole record array starts at zero.
    EXPECT_EQ(table.m_records[CMonthlyEphemeris::nMaxRecords - 1].m_dValues[18], 0.0);
}

TEST_F(MonthlyEphemerisTest, February2000HoldsItsRecordsWithADayOfMarginOnEachSide)
{
    WriteMonthFile(PathOf(2, 2000, 0), 2, 2000, 0, RecordCount(29), RecordCount(29), 0.0);
    // 37,850 bytes = a 2-byte count + 249 records × 152 bytes, each record being 19 doubles of 8
    // bytes.
    ASSERT_EQ(std::filesystem::file_size(PathOf(2, 2000, 0)), 37850u);
    SetMonth(2, 2000, 0);
    ASSERT_TRUE(m_table.MonthFileExists());
    ASSERT_TRUE(m_table.LoadMonth());

    ASSERT_EQ(m_table.m_nCount, 249);
    // A 29-day month at 3-hour steps runs from January 31 at 0h to March 2 at 0h: 31 days × 8 + 1
    // = 249 records.
    EXPECT_EQ(PartsOf(m_table.m_records[0].m_dValues[0]), (std::array{0, 2000, 1, 31, 0}));
    EXPECT_EQ(PartsOf(m_table.m_records[248].m_dValues[0]), (std::array{0, 2000, 3, 2, 0}));
    // Every value lands at its index, in file order.
    EXPECT_EQ(m_table.m_records[1].m_dValues[1], Value(1, 1, 0.0));
    EXPECT_EQ(m_table.m_records[248].m_dValues[18], Value(248, 18, 0.0));
    // m_current ends up holding the last record read.
    EXPECT_EQ(m_table.m_current.m_dValues[12], Value(248, 12, 0.0));
}

TEST_F(MonthlyEphemerisTest, AListedMonthShowsItsOwnRecordsAndSelectsTheFirst)
{
    const int n = RecordCount(31);
    WriteMonthFile(PathOf(1, 2001, 0), 1, 2001, 0, n, n, 0.0);
    SetMonth(1, 2001, 0);
    ListRecorder list;
    m_table.m_pListBox = &list;
    ASSERT_TRUE(m_table.LoadMonth());
    m_table.m_pListBox = nullptr;

    // Only the month's own records are listed: 31 days × 8 = 248, from January 1 at 0h to January
    // 31 at 21h, without the margin days.
    ASSERT_EQ(list.m_lines.size(), 248u);
    EXPECT_EQ(list.m_selected, 0);
    EXPECT_EQ(list.m_lines.front().substr(0, 22), "01-01-2001    00:00:00");
    EXPECT_EQ(list.m_lines.back().substr(0, 22), "31-01-2001    21:00:00");
}

TEST_F(MonthlyEphemerisTest, TheListLineShowsDateTimeAndBothPlaces)
{
    double jd = 0.0;
    ConvertDateToJulianDate(1, 44, 3, 15, 21, 0, 0.0, &jd);
    CEphemerisRecord& r = m_table.m_current;
    r.m_dValues[CEphemerisRecord::nJulianDate] = jd;
    // Only m_current is filled, because FormatListLine needs no loaded month.
    r.m_dValues[CEphemerisRecord::nMoonRightAscension] = Radians(-90.0);  // reduced to 18h
    r.m_dValues[CEphemerisRecord::nMoonDeclination] = Radians(-28.5);
    r.m_dValues[CEphemerisRecord::nSunRightAscension] = Radians(75.0);
    r.m_dValues[CEphemerisRecord::nSunDeclination] = Radians(2.25);
    m_table.FormatListLine();
    // The literal is split after each \xB0 because a hex escape swallows every following hex
    // digit, so "\xB030" would be read as one escape.
    EXPECT_EQ(m_table.m_strListLine,
              "15-03-0044 BC    21:00:00\t18h00m00s.00\t-28\xB0"
              "30'00\".00\t05h00m00s.00\t+02\xB0"
              "15'00\".00");
}

TEST_F(MonthlyEphemerisTest, AllMonthsExistStopsAtTheFirstMissingMonth)
{
    // December 1998 and February 1999 exist; January 1999 does not.
    for (auto [month, year] : {std::pair{12, 1998}, std::pair{2, 1999}})
        WriteSound(month, year, 0);
    EXPECT_FALSE(m_table.AllMonthsExist(12, 1998, 0, 2, 1999, 0));
    // The walk stops at January: the month, year and era fields and the file name all point to the
    // missing month.
    EXPECT_EQ(m_table.m_nMonth, 1);
    EXPECT_EQ(m_table.m_nYear, 1999);
    EXPECT_EQ(m_table.m_nEra, 0);
    EXPECT_EQ(std::string(m_table.m_szFileName.c_str()), PathOf(1, 1999, 0).string());
    // The range asked for stays for the computing dialog.
    EXPECT_EQ(m_table.m_nFromMonth, 12);
    EXPECT_EQ(m_table.m_nFromYear, 1998);
    EXPECT_EQ(m_table.m_nFromEra, 0);
    EXPECT_EQ(m_table.m_nToMonth, 2);
    EXPECT_EQ(m_table.m_nToYear, 1999);
    EXPECT_EQ(m_table.m_nToEra, 0);

    // A file that fails the quick test counts as missing.
    std::ofstream(PathOf(1, 1999, 0)) << "x";
    // A one-byte file fails the quick test.
    EXPECT_FALSE(m_table.AllMonthsExist(12, 1998, 0, 2, 1999, 0));
    EXPECT_EQ(m_table.m_nMonth, 1);
    WriteSound(1, 1999, 0);
    EXPECT_TRUE(m_table.AllMonthsExist(12, 1998, 0, 2, 1999, 0));
    // After a complete walk the month fields stand one past the end, at March 1999, while the file
    // name still names February, the last month checked.
    EXPECT_EQ(m_table.m_nMonth, 3);
    EXPECT_EQ(m_table.m_nYear, 1999);
    EXPECT_EQ(std::string(m_table.m_szFileName.c_str()), PathOf(2, 1999, 0).string());
}

TEST_F(MonthlyEphemerisTest, AllMonthsExistCountsAcrossTheEraAndInsideBC)
{
    // November 2 BC .. February 1 AD: 16 months, 1 BC followed by 1 AD.
    int month = 11, year = 2, era = 1;
    // GetNextMonth goes from December 1 BC straight to January 1 AD with no year 0, so 16 files
    // cover November 2 BC to February 1 AD.
    for (int i = 0; i < 16; ++i) {
        WriteSound(month, year, era);
        GetNextMonth(&month, &year, &era);
    }
    EXPECT_TRUE(m_table.AllMonthsExist(11, 2, 1, 2, 1, 0));
    EXPECT_EQ(m_table.m_nMonth, 3);
    EXPECT_EQ(m_table.m_nYear, 1);
    EXPECT_EQ(m_table.m_nEra, 0);
    EXPECT_TRUE(m_table.AllMonthsExist(11, 2, 1, 12, 1, 1));  // 14 months, all BC
    // Ending at December 1 BC leaves the fields at January 1 AD, one past the end.
    EXPECT_EQ(m_table.m_nMonth, 1);
    EXPECT_EQ(m_table.m_nEra, 0);

    // March 1 AD is one past what exists; a folder of a month's name is no file.
    EXPECT_FALSE(m_table.AllMonthsExist(11, 2, 1, 3, 1, 0));
    EXPECT_EQ(m_table.m_nMonth, 3);
    // A folder named like the March file still counts as missing.
    std::filesystem::create_directory(PathOf(3, 1, 0));
    EXPECT_FALSE(m_table.AllMonthsExist(11, 2, 1, 3, 1, 0));
}

// Every unsound file is refused without an exception and leaves the month
// loaded before; the quick test catches the shape, the whole test the rest.
TEST_F(MonthlyEphemerisTest, AnUnsoundFileIsRefusedAndLeavesTheTableAsItWas)
{
    // February 2000 with base 0 is loaded first; every refused March file must leave it in place.
    LoadFebruary2000(0.0);
    const int n = RecordCount(31);  // March 2000
    const std::filesystem::path march = PathOf(3, 2000, 0);
    // Overwrites one double at byte 2 + 152 × record + 8 × value, the same layout the files are
    // written in.
    auto patchDouble = [&march](int record, int value, double x) {
        std::fstream f(march, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2 + 152 * record + 8 * value);
        f.write(reinterpret_cast<const char*>(&x), sizeof x);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        bool passesQuickTest;
    };
    // The quick test catches a wrong size or record count and a first record dated a day late;
    // damage deeper in the records passes it, and only the whole test refuses such files.
    const Case cases[] = {
        {"missing", [&] {}, false},
        {"short", [&] { WriteMonthFile(march, 3, 2000, 0, n, n - 1, 1.0e6); }, false},
        {"long", [&] { WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6, 152); }, false},
        {"half a record short", [&] { WriteMonthFile(march, 3, 2000, 0, n, n - 1, 1.0e6, 76); }, false},
        {"count of February", [&] { WriteMonthFile(march, 3, 2000, 0, RecordCount(29), n, 1.0e6); }, false},
        {"count above the table", [&] { WriteMonthFile(march, 3, 2000, 0, 300, n, 1.0e6); }, false},
        {"empty", [&] { std::ofstream(march, std::ios::trunc); }, false},
        {"record 0 a day late", [&] { WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6); patchDouble(0, 0, 2451604.5); }, false},
        {"record 100 out of step", [&] { WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6); patchDouble(100, 0, 0.0); }, true},
        {"NaN", [&] { WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6); patchDouble(200, 7, std::nan("")); }, true},
        {"infinity", [&] { WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6); patchDouble(n - 1, 18, HUGE_VAL); }, true},
    };
    // Copied into a vector so that the out-of-range cases can be appended.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Finite values outside what the Moon and Sun can do are damage too.
    struct OutOfRange {
        const char* what;
        int value;
        double x;
    };
    const OutOfRange outOfRange[] = {
        {"Sun's right ascension 1e300", CEphemerisRecord::nSunRightAscension, 1.0e300},
        {"Moon's right ascension -1e9", CEphemerisRecord::nMoonRightAscension, -1.0e9},
        {"Moon's parallax 0", CEphemerisRecord::nMoonParallax, 0.0},
        {"Moon's parallax 2 degrees", CEphemerisRecord::nMoonParallax, Radians(2.0)},
        {"Moon's declination 91 degrees", CEphemerisRecord::nMoonDeclination, Radians(91.0)},
        {"Sun's distance -1 AU", CEphemerisRecord::nSunDistance, -1.0},
        {"Sun's distance 5 AU", CEphemerisRecord::nSunDistance, 5.0},
        {"obliquity 0", CEphemerisRecord::nMeanObliquity, 0.0},
        {"nutation 1 degree", CEphemerisRecord::nNutationObliquity, Radians(1.0)},
        {"libration 45 degrees", CEphemerisRecord::nLibrationLongitude, Radians(45.0)},
        {"sidereal time 1e20", CEphemerisRecord::nSiderealTime, 1.0e20},
    };
    for (const OutOfRange& o : outOfRange)
        all.push_back({o.what, [&march, &patchDouble, n, o] {
                           WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6);
                           patchDouble(150, o.value, o.x);
                       },
                       true});
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        // Each case starts with no March file.
        std::filesystem::remove(march);
        c.make();
        SetMonth(3, 2000, 0);
        EXPECT_EQ(m_table.MonthFileExists(), c.passesQuickTest);
        // Every case must fail the whole test, even the ones that pass the quick test.
        EXPECT_FALSE(m_table.IsMonthFileSound());
        ListRecorder list;
        m_table.m_pListBox = &list;
        BOOL loaded = TRUE;
        // LoadMonth must report failure through its return value, not by throwing.
        EXPECT_NO_THROW(loaded = m_table.LoadMonth());
        m_table.m_pListBox = nullptr;
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(list.m_lines.empty());
        // February's 249 records must remain and slot 249 must stay zero, proving that nothing of
        // the longer March month was copied in.
        EXPECT_EQ(m_table.m_nCount, 249);
        EXPECT_EQ(m_table.m_records[0].m_dValues[1], Value(0, 1, 0.0));
        EXPECT_EQ(m_table.m_records[248].m_dValues[18], Value(248, 18, 0.0));
        EXPECT_EQ(m_table.m_records[249].m_dValues[1], 0.0);
    }

    // The same file whole loads; a folder in its place is not found.
    WriteMonthFile(march, 3, 2000, 0, n, n, 1.0e6);
    // With the file whole, MonthFileFound succeeds too; a folder in the file's place must fail
    // both MonthFileFound and MonthFileExists.
    EXPECT_TRUE(m_table.MonthFileFound());
    EXPECT_TRUE(m_table.IsMonthFileSound());
    EXPECT_TRUE(m_table.LoadMonth());
    EXPECT_EQ(m_table.m_nCount, n);
    std::filesystem::remove(march);
    std::filesystem::create_directory(march);
    EXPECT_FALSE(m_table.MonthFileFound());
    EXPECT_FALSE(m_table.MonthFileExists());
}

}  // namespace
