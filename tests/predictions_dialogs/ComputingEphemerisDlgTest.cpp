#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "EphemerisDialogTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Library.h"
#include "predictions/dialogs/ComputingEphemerisDlg.h"

namespace {

using platform::gui::DialogDriver;

class ComputingEphemerisTest : public EphemerisDialogTest {
protected:
    // Runs the dialog and presses "&Start", expecting that message; the
    // script of WhileRunning acts at every step of the run.
    int Run(const CString& message = CString())
    {
        ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) { d.Click(IDOK); });
        if (!message.IsEmpty())
            ui.ExpectMessage(message);
        CComputingEphemerisDlg dlg;
        dlg.m_pMonths = months.get();
        return dlg.DoModal();
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A month whose file is sound is left alone; the run ends at once with OK.
TEST_F(ComputingEphemerisTest, OneExistingMonthEndsWithOkAtOnce)
{
    WriteSound(3, 1998, 0);
    const auto written = std::filesystem::last_write_time(PathOf(3, 1998, 0));
    SetRange(3, 1998, 0, 3, 1998, 0);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CE_PERIOD), "3-1998");
        EXPECT_EQ(d.Pos(IDC_CE_PROGRESS), 0);
        EXPECT_EQ(d.Count(IDC_CE_LIST), 0);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    CComputingEphemerisDlg dlg;
    dlg.m_pMonths = months.get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ui.m_nKeepResponsive, 1);
    EXPECT_EQ(std::filesystem::last_write_time(PathOf(3, 1998, 0)), written);
}

// February 2001 takes 241 steps; the list shows records 8 .. 231 one by one.
TEST_F(ComputingEphemerisTest, A28DayMonthWrites241RecordsAndShows224LinesInTurn)
{
    SetRange(2, 2001, 0, 2, 2001, 0);
    std::set<std::string> shown;
    ui.WhileRunning([&shown](DialogDriver& d) {
        if (d.Count(IDC_CE_LIST) == 1)
            shown.insert(d.Item(IDC_CE_LIST, 0).c_str());
        EXPECT_LE(d.Count(IDC_CE_LIST), 1);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(ui.m_nKeepResponsive, 241);
    EXPECT_EQ(shown.size(), 224u);
    EXPECT_EQ(shown.begin()->substr(0, 22), "01-02-2001    00:00:00");
    EXPECT_EQ(std::filesystem::file_size(PathOf(2, 2001, 0)), 2u + 152u * 241u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"022001AD.DAT"}));
}

// Twelve months: 8 % when the second month starts; the times stay still
// while the percentage is 0, though the clock runs a second a step.
TEST_F(ComputingEphemerisTest, TwelveMonthsShowTheirProgressAndTimes)
{
    platform::FakeClock clock;
    platform::SetClock(&clock);
    SetRange(1, 2001, 0, 12, 2001, 0);
    int firstOfMonth2 = -1, highestInMonth1 = 0;
    CString zero;
    bool movedAtZero = false;
    ui.WhileRunning([&](DialogDriver& d) {
        clock.Advance(1000);
        const int percentage = d.Pos(IDC_CE_PROGRESS);
        EXPECT_EQ(d.Text(IDC_CE_PERCENTAGE), CString(std::to_string(percentage).c_str()) + " %");
        if (months->m_nMonth == 1)
            highestInMonth1 = std::max(highestInMonth1, percentage);
        if (months->m_nMonth == 2 && firstOfMonth2 < 0)
            firstOfMonth2 = percentage;
        if (percentage == 0)
            movedAtZero |= d.Text(IDC_CE_ELAPSED) != "0:00:00" || d.Text(IDC_CE_REMAINING) != "0:00:00";
    });
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CE_PERIOD), "1-2001  -  12-2001");
        d.Click(IDOK);
        // After the run: 3,124 steps, a second each on the fake clock; the
        // times were shown last at the step before the last.
        EXPECT_EQ(d.Pos(IDC_CE_PROGRESS), 100);
        EXPECT_EQ(d.Text(IDC_CE_ELAPSED), "0:52:02");
        EXPECT_EQ(d.Text(IDC_CE_REMAINING), "0:00:31");
    });
    CComputingEphemerisDlg dlg;
    dlg.m_pMonths = months.get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    platform::SetClock(nullptr);
    EXPECT_EQ(highestInMonth1, 8);
    EXPECT_EQ(firstOfMonth2, 8);
    EXPECT_FALSE(movedAtZero);
    EXPECT_EQ(Entries().size(), 12u);
    // The table is left on the last month of the range.
    EXPECT_EQ(months->m_nMonth, 12);
    EXPECT_EQ(months->m_nCount, 265);
}

// December 1 BC is followed by January 1 AD.
TEST_F(ComputingEphemerisTest, ARangeAcrossTheErasWritesJanuary1AdAfterDecember1Bc)
{
    SetRange(12, 1, 1, 1, 1, 0);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CE_PERIOD), "12-1  -  1-1");
        d.Click(IDOK);
    });
    CComputingEphemerisDlg dlg;
    dlg.m_pMonths = months.get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"010001AD.DAT", "120001BC.DAT"}));
    SetMonth(1, 1, 0);
    ASSERT_TRUE(months->LoadMonth());
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(months->m_records[0].m_dValues[0], &era, &year, &month, &day, &hour, &minute, &seconds);
    EXPECT_EQ((std::vector<int>{era, year, month, day, hour}), (std::vector<int>{1, 1, 12, 31, 0}));
}

// Cancel during the run: the month before stays, the month in hand leaves
// no file, and the table is on the last month written.
TEST_F(ComputingEphemerisTest, CancelStopsAtOnceKeepingWholeMonths)
{
    SetRange(1, 2001, 0, 3, 2001, 0);
    int steps = 0;
    ui.WhileRunning([&steps](DialogDriver& d) {
        if (++steps == 300)  // February's step 35
            d.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"012001AD.DAT"}));
    SetMonth(1, 2001, 0);
    EXPECT_TRUE(months->IsMonthFileSound());
    EXPECT_EQ(months->m_nMonth, 1);

    // Cancel before the start ends it as well, writing nothing.
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) { d.Click(IDCANCEL); });
    CComputingEphemerisDlg dlg;
    dlg.m_pMonths = months.get();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Entries().size(), 1u);
}

// Months that cannot be written are named in one message with the cause,
// in runs of one cause; the others are written; the result is not OK. A
// damaged month is replaced.
TEST_F(ComputingEphemerisTest, UnwrittenMonthsAreNamedWithTheirCauseAndDamagedOnesReplaced)
{
    std::filesystem::create_directory(PathOf(1, 2001, 0));  // a folder in its place
    month_test::WriteMonthFile(PathOf(2, 2001, 0), 2, 2001, 0, month_test::RecordCount(28),
                               month_test::RecordCount(28) - 1, 0.0);  // a record short
    std::filesystem::create_symlink(PathOf(3, 2001, 0), PathOf(3, 2001, 0));  // a link to itself
    std::filesystem::create_directory(PathOf(4, 2001, 0));
    SetRange(1, 2001, 0, 4, 2001, 0);
    EXPECT_EQ(Run(CString("These ephemeris files could not be written in ") + m_folder +
                  ":\n012001AD.DAT: Is a directory\n032001AD.DAT: Too many levels of symbolic links"
                  "\n042001AD.DAT: Is a directory"),
              IDCANCEL);
    SetMonth(2, 2001, 0);
    EXPECT_TRUE(months->IsMonthFileSound());
    EXPECT_TRUE(std::filesystem::is_directory(PathOf(1, 2001, 0)));
    EXPECT_EQ(Entries().size(), 4u);  // no temporary file left

    // A folder that cannot be made: every month fails, named as one run.
    std::ofstream(m_dir / "file") << "x";
    m_folder = CString((m_dir.string() + "/file/sub/").c_str());
    SetRange(11, 2001, 0, 1, 2002, 0);
    EXPECT_EQ(Run(CString("These ephemeris files could not be written in ") + m_folder +
                  ":\n112001AD.DAT .. 012002AD.DAT: Not a directory"),
              IDCANCEL);
}

TEST_F(ComputingEphemerisTest, NoEphemerisLibraryCancelsWithItsMessage)
{
    SetRange(1, 2001, 0, 1, 2001, 0);
    platform::SetLibraryLoadFailure("Ephemeris.dll", true);
    const int result = Run(g_strMsgEphemerisNotFound);
    platform::SetLibraryLoadFailure("Ephemeris.dll", false);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
