// The Delta T table the build makes beside the program: it loads without a
// message, keeps the table's promises, and agrees with the published series.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "common/Common.h"
#include "AppTestFolder.h"

namespace {

// Ends in "/" so a file name can be appended directly, as the save test does with "DeltaTime.dat".
const std::string s_strShippedFolder = std::string(QEL_BIN_DIR) + "/";
const std::string s_strMonthlySeries = std::string(QEL_DATA_DIR) + "/ephemeris/deltat/deltat_iers_monthly.csv";

struct MonthlyRow {
    int year = 0;
    int month = 0;
    double deltaT = 0.0;
};

// The published monthly TT - UT1 series, in file order.
std::vector<MonthlyRow> ReadMonthlySeries()
{
    std::vector<MonthlyRow> rows;
    std::ifstream in(s_strMonthlySeries);
    std::string line;
    while (std::getline(in, line)) {
        double jd = 0.0;
        MonthlyRow row;
        // A line counts only when all four comma-separated fields parse, so a header or malformed
        // line is skipped; the Julian date is read but not kept.
        if (std::sscanf(line.c_str(), "%lf,%d,%d,%lf", &jd, &row.year, &row.month, &row.deltaT) == 4)
            rows.push_back(row);
    }
    return rows;
}

class ShippedDeltaTimeTable : public ::testing::Test {
protected:
    // Every test starts from the table loaded from the build folder; Load returns an empty message
    // on success, and each ASSERT ends the test before any entry is read if loading failed, the
    // loaded flag stayed false or the table is empty.
    void SetUp() override
    {
        m_directories.SetDeltaTimeFolder(s_strShippedFolder.c_str());
        ASSERT_STREQ("", m_table.Load(m_directories).c_str()) << "shipped table in " << s_strShippedFolder;
        ASSERT_TRUE(m_directories.m_bDeltaTimeLoaded);
        ASSERT_GT(m_table.GetCount(), 0);
    }

    // Linear search that returns the first entry with this month and year, or nullptr when there
    // is none.
    const CDeltaTime* Find(int month, int year) const
    {
        for (int i = 0; i < m_table.GetCount(); ++i) {
            const CDeltaTime* entry = m_table.GetEntry(i);
            if (entry->m_nMonth == month && entry->m_nYear == year)
                return entry;
        }
        return nullptr;
    }

    CDirectories m_directories;
    CDeltaTimes m_table;
};

} // namespace

TEST_F(ShippedDeltaTimeTable, EntriesAscendOnTheFirstOfTheirMonthWithTheirLines)
{
    EXPECT_EQ(m_table.GetCount(), m_table.m_nCount);
    EXPECT_LT(m_table.GetCount(), 65535);
    for (int i = 0; i < m_table.GetCount(); ++i) {
        const CDeltaTime* entry = m_table.GetEntry(i);
        int era = -1, year = 0, month = 0, day = 0, hour = -1, minute = -1;
        double seconds = -1.0;
        // Converting the stored Julian date back must give era 0, the entry's own year and month,
        // day 1 and 00:00; seconds are not checked.
        ConvertJulianDateToDate(entry->m_dJulianDate, &era, &year, &month, &day, &hour, &minute, &seconds);
        EXPECT_EQ(0, era) << "entry " << i;
        EXPECT_EQ(entry->m_nYear, year) << "entry " << i;
        EXPECT_EQ(entry->m_nMonth, month) << "entry " << i;
        EXPECT_EQ(1, day) << "entry " << i;
        EXPECT_EQ(0, hour) << "entry " << i;
        EXPECT_EQ(0, minute) << "entry " << i;
        // The stored text must equal the line FormatLine rebuilds from the entry's month, year and
        // value.
        EXPECT_EQ(CDeltaTime::FormatLine(entry->m_nMonth, entry->m_nYear, entry->m_fDeltaT), entry->m_strLine)
            << "entry " << i;
        if (i > 0) {
            // Strictly increasing, so two entries for the same month also fail.
            EXPECT_GT(entry->m_dJulianDate, m_table.GetEntry(i - 1)->m_dJulianDate) << "entry " << i;
        }
    }
}

TEST_F(ShippedDeltaTimeTable, LastEntryIsTheLatestPublishedMonthWithinOneSecond)
{
    const std::vector<MonthlyRow> rows = ReadMonthlySeries();
    ASSERT_FALSE(rows.empty()) << s_strMonthlySeries;
    // The series is kept in file order, so its last row is the newest month.
    const MonthlyRow& latest = rows.back();
    const CDeltaTime* last = m_table.GetEntry(m_table.GetCount() - 1);
    EXPECT_EQ(latest.year, last->m_nYear);
    EXPECT_EQ(latest.month, last->m_nMonth);
    EXPECT_NEAR(latest.deltaT, last->m_fDeltaT, 1.0) << "seconds, " << last->m_strLine.c_str();
}

TEST_F(ShippedDeltaTimeTable, QuarterlyEntriesFollowThePublishedMonthlySeries)
{
    // A row may sit on the second of its month (Delta T moves by a few
    // milliseconds a day), and months without a row are bridged linearly.
    int compared = 0;
    for (const MonthlyRow& row : ReadMonthlySeries()) {
        const CDeltaTime* entry = Find(row.month, row.year);
        // Only months present in both the series and the table are compared, each within 0.01 s.
        if (!entry)
            continue;
        EXPECT_NEAR(row.deltaT, entry->m_fDeltaT, 0.01) << "seconds, " << entry->m_strLine.c_str();
        ++compared;
    }
    // Without this count the loop would pass even if no month matched at all.
    EXPECT_GT(compared, 150);
}

TEST_F(ShippedDeltaTimeTable, SpotValuesMatchThePublishedDeltaT)
{
    // Published TT - UT1 on 1 January (USNO historic record; IERS from 1973),
    // tolerance 0.05 s.
    struct Spot {
        int year;
        double deltaT;
    };
    const Spot spots[] = {{1800, 12.60}, {1900, -2.70}, {1950, 29.15}, {2000, 63.83}, {2020, 69.36}};
    for (const Spot& spot : spots) {
        const CDeltaTime* entry = Find(1, spot.year);
        // An ASSERT here stops the test at the first year without a January entry.
        ASSERT_NE(nullptr, entry) << spot.year;
        EXPECT_NEAR(spot.deltaT, entry->m_fDeltaT, 0.05) << "seconds on 1 January " << spot.year;
    }
}

TEST_F(ShippedDeltaTimeTable, SavesBackToTheSameBytes)
{
    // Saving into an empty folder and comparing raw bytes with the shipped file shows that loading
    // and saving change nothing; the copy goes away with the folder.
    AppTestFolder folder;
    CDirectories copy;
    copy.SetDeltaTimeFolder(folder.Path().c_str());
    ASSERT_STREQ("", m_table.Save(copy).c_str());
    EXPECT_EQ(ReadFileBytes(s_strShippedFolder + "DeltaTime.dat"), ReadFileBytes(folder.Path() + "DeltaTime.dat"));
}
