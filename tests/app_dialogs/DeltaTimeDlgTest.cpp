// The Delta Time dialog and command, scripted headless.

#include <filesystem>
#include <string>

#include "AppTestFolder.h"
#include "GuiTestSupport.h"
#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "app/dialogs/DeltaTimeDlg.h"
#include "platform/core/CTime.h"
#include "platform/core/SafeFile.h"
#include "shared/Messages.h"

using platform::gui::DialogDriver;

namespace {

// One row of the fixture's table: month, year and delta T in seconds.
struct Entry {
    int month;
    int year;
    float deltaT;
};

// Saves a four-entry table into a test folder and keeps its bytes, so later tests can show that
// the file was or was not rewritten.
class DeltaTimeDialog : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The folder is set before `Save`, so the file is written into the test folder at
        // `m_file`.
        m_directories.SetDeltaTimeFolder(m_folder.Path().c_str());
        m_file = m_folder.Path() + "DeltaTime.dat";
        for (const Entry& e : {Entry{10, 1996, 61.8f}, Entry{1, 1997, 62.0f}, Entry{7, 2000, 64.09f},
                               Entry{10, 2000, 64.23f}}) {
            auto* entry = new CDeltaTime;
            entry->m_dJulianDate = CDeltaTimeEditor::FirstOfMonth(e.month, e.year);
            entry->m_nMonth = e.month;
            entry->m_nYear = e.year;
            entry->m_fDeltaT = e.deltaT;
            entry->m_strLine = CDeltaTime::FormatLine(e.month, e.year, e.deltaT);
            m_table.AddEntry(entry);
        }
        // Kept equal to the number of entries; the OK test checks that the command keeps the two
        // equal after adding.
        m_table.m_nCount = m_table.GetCount();
        // `Save` returns an empty string on success and a message otherwise.
        ASSERT_STREQ("", m_table.Save(m_directories).c_str());
        m_bytes = ReadFileBytes(m_file);
        // As after reading it: the command is offered only then.
        m_directories.m_bDeltaTimeLoaded = TRUE;
    }

    // The table as a start finds the file now: read, or 45 stand-ins.
    void LoadAgain()
    {
        m_table.Load(m_directories);
    }

    AppTestFolder m_folder;
    CDirectories m_directories;
    CDeltaTimes m_table;
    std::string m_file;
    std::string m_bytes;
};

} // namespace

// Opening selects the last entry at or before the open month, or the first entry when the month is
// earlier than all of them. Update is enabled only when the selection is past index 0.
TEST_F(DeltaTimeDialog, OpeningSelectsTheEntryOfTheMonthAndUpdateFollowsTheYear)
{
    struct Case {
        int month, year;
        int selected;
        const char* date;
    };
    const Case cases[] = {
        {5, 2026, 3, "1-10-2000"},  // later than every entry: the last
        {9, 2000, 2, "1-7-2000"},
        {7, 2000, 2, "1-7-2000"},   // the entry of the month itself
        {1, 1990, 0, "1-10-1996"},  // earlier than every entry: the first
    };
    for (const Case& c : cases) {
        CDeltaTimeDlg dlg(m_table);
        dlg.m_nOpenMonth = c.month;
        dlg.m_nOpenYear = c.year;
        // The script runs inside `DoModal` and reads `c` by reference, which stays valid for the
        // call.
        ui.ExpectDialog(IDD_DELTA_TIME, [&](DialogDriver& d) {
            EXPECT_STREQ("Delta Time (TDT - UT1)", d.Dialog().GetWindowText().c_str());
            EXPECT_EQ(4, d.Count(IDC_DT_LIST));
            EXPECT_EQ(c.selected, d.CurSel(IDC_DT_LIST)) << c.date;
            EXPECT_STREQ(c.date, d.Text(IDC_DT_DATE).c_str());
            EXPECT_EQ(static_cast<UINT>(IDC_DT_LIST), d.FocusId());
            EXPECT_EQ(c.selected > 0, d.Enabled(IDC_DT_UPDATE)) << c.date;
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }

    // Selecting an entry fills the date and value fields from it.
    CDeltaTimeDlg dlg(m_table);
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        d.Select(IDC_DT_LIST, 0);
        EXPECT_STREQ("1-10-1996", d.Text(IDC_DT_DATE).c_str());
        EXPECT_STREQ("61.8", d.Text(IDC_DT_VALUE).c_str());
        EXPECT_FALSE(d.Enabled(IDC_DT_UPDATE));  // 1996 and earlier stay as they are
        d.Select(IDC_DT_LIST, 1);
        EXPECT_STREQ("1-1-1997", d.Text(IDC_DT_DATE).c_str());
        EXPECT_TRUE(d.Enabled(IDC_DT_UPDATE));
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// 0 and -2 give the not-positive message, and the focus stays on the value. Text gives the number
// message. In both cases the entry is unchanged. An accepted 64.5 is shown as 64.50; the selection
// stays and the focus returns to the list.
TEST_F(DeltaTimeDialog, UpdateRefusesNonPositiveAndNonNumbers)
{
    CDeltaTimeDlg dlg(m_table);
    ui.ExpectDialog(IDD_DELTA_TIME, [&](DialogDriver& d) {
        d.Select(IDC_DT_LIST, 3);
        for (const char* text : {"0", "-2"}) {
            d.Type(IDC_DT_VALUE, text);
            // The message is registered before the click that shows it.
            ui.ExpectMessage(g_strMsgDeltaTimeNotPositive);
            d.Click(IDC_DT_UPDATE);
            EXPECT_EQ(static_cast<UINT>(IDC_DT_VALUE), d.FocusId());
            EXPECT_STREQ("1-10-2000  \t64.23", d.Item(IDC_DT_LIST, 3).c_str());
        }
        d.Type(IDC_DT_VALUE, "abc");
        ui.ExpectMessage("\"Delta Time\": Please enter a number.");
        d.Click(IDC_DT_UPDATE);
        EXPECT_STREQ("1-10-2000  \t64.23", d.Item(IDC_DT_LIST, 3).c_str());
        d.Type(IDC_DT_VALUE, "64.5");
        d.Click(IDC_DT_UPDATE);
        EXPECT_STREQ("1-10-2000  \t64.50", d.Item(IDC_DT_LIST, 3).c_str());
        EXPECT_EQ(3, d.CurSel(IDC_DT_LIST));
        EXPECT_EQ(static_cast<UINT>(IDC_DT_LIST), d.FocusId());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // `m_editor` holds the dialog's working copy.
    EXPECT_EQ(64.5f, dlg.m_editor.GetEntry(3).m_fDeltaT);
    EXPECT_EQ(64.23f, m_table.GetEntry(3)->m_fDeltaT);  // the dialog works on a copy
}

// Add goes three months past the last entry, carrying into the next year: month 10 + 3 becomes
// January of the next year. The values match the last value plus the last step: 64.23 + 0.14 =
// 64.37, then 64.51.
TEST_F(DeltaTimeDialog, AddCarriesIntoTheNextYearAndOkSaves)
{
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        d.Click(IDC_DT_ADD);
        ASSERT_EQ(5, d.Count(IDC_DT_LIST));
        EXPECT_STREQ("1-1-2001  \t64.37", d.Item(IDC_DT_LIST, 4).c_str());
        EXPECT_EQ(4, d.CurSel(IDC_DT_LIST));
        EXPECT_STREQ("1-1-2001", d.Text(IDC_DT_DATE).c_str());
        EXPECT_EQ(static_cast<UINT>(IDC_DT_VALUE), d.FocusId());
        d.Click(IDC_DT_ADD);
        EXPECT_STREQ("1-4-2001  \t64.51", d.Item(IDC_DT_LIST, 5).c_str());
        d.Click(IDOK);
    });
    // Runs the dialog and, on OK, saves the table to the file.
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    ASSERT_EQ(6, m_table.GetCount());
    EXPECT_EQ(6, m_table.m_nCount);
    const CDeltaTime* added = m_table.GetEntry(4);
    EXPECT_EQ(1, added->m_nMonth);
    EXPECT_EQ(2001, added->m_nYear);
    EXPECT_EQ(CDeltaTimeEditor::FirstOfMonth(1, 2001), added->m_dJulianDate);
    EXPECT_NEAR(64.37, added->m_fDeltaT, 1e-4);  // seconds

    // A fresh load reads the saved file back.
    CDeltaTimes reread;
    EXPECT_STREQ("", reread.Load(m_directories).c_str());
    ASSERT_EQ(6, reread.GetCount());
    EXPECT_STREQ("1-4-2001  \t64.51", reread.GetEntry(5)->m_strLine.c_str());

    // November and December carry into the next year too.
    CDeltaTimeDlg dlg(reread);
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        d.Click(IDC_DT_ADD);  // July 2001
        d.Click(IDC_DT_ADD);  // October 2001
        d.Click(IDC_DT_ADD);
        EXPECT_STREQ("1-1-2002  \t64.93", d.Item(IDC_DT_LIST, 8).c_str());
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// An edit followed by Cancel changes neither the table nor a single byte of the file.
TEST_F(DeltaTimeDialog, CancelAfterAddLeavesTableAndFileAsTheyWere)
{
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        d.Click(IDC_DT_ADD);
        d.Type(IDC_DT_VALUE, "70");
        d.Click(IDC_DT_UPDATE);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, RunDeltaTimeCommand(m_directories, m_table));
    EXPECT_EQ(4, m_table.GetCount());
    EXPECT_EQ(m_bytes, ReadFileBytes(m_file));
}

TEST_F(DeltaTimeDialog, FailedSaveShowsItsMessageAndKeepsTheOldFile)
{
    // The disk fills up half way through the new table.
    const platform::ScopedSafeFileFault fullDisk(m_bytes.size() / 2);
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        d.Click(IDC_DT_ADD);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgDeltaTimeNotSaved);
    // The command still returns `IDOK` after a failed save; only the message reports it.
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    EXPECT_EQ(m_bytes, ReadFileBytes(m_file));
    EXPECT_EQ(5, m_table.GetCount());  // the table in memory keeps the edit
}

// The damaged file is refused on load, so `m_bDeltaTimeLoaded` is false when the command runs.
TEST_F(DeltaTimeDialog, OkOnATableThatWasNotReadNeverOverwritesTheFile)
{
    // Six bytes short: refused, so the table holds the stand-in entries.
    const std::string damaged = m_bytes.substr(0, m_bytes.size() - 6);
    WriteFileBytes(m_file, damaged);
    LoadAgain();
    ASSERT_FALSE(m_directories.m_bDeltaTimeLoaded);
    ui.ExpectDialog(IDD_DELTA_TIME, [](DialogDriver& d) {
        EXPECT_EQ(0, d.Count(IDC_DT_LIST));  // the stand-ins are not shown
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    // The damaged bytes are still there after OK, and the table still counts as not read.
    EXPECT_EQ(damaged, ReadFileBytes(m_file));
    EXPECT_FALSE(m_directories.m_bDeltaTimeLoaded);
}

// With the list empty, the value typed before Add goes into the one new entry, dated the current
// month.
TEST_F(DeltaTimeDialog, ANewTableIsSavedSoundAndReplacesARefusedFileOnlyAfterYes)
{
    const CTime now = CTime::GetCurrentTime();
    const CString line = CDeltaTime::FormatLine(now.GetMonth(), now.GetYear(), 69.2f);
    auto enterOneEntry = [](DialogDriver& d) {
        d.Type(IDC_DT_VALUE, "69.2");
        d.Click(IDC_DT_ADD);
        ASSERT_EQ(1, d.Count(IDC_DT_LIST));
        d.Click(IDOK);
    };

    // A file that is there but refused: No keeps it, Yes replaces it.
    const std::string damaged = m_bytes.substr(0, m_bytes.size() - 6);
    WriteFileBytes(m_file, damaged);
    LoadAgain();
    ui.ExpectDialog(IDD_DELTA_TIME, enterOneEntry);
    ui.ExpectMessage(g_strMsgDeltaTimeReplaceDamaged, IDNO);
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    EXPECT_EQ(damaged, ReadFileBytes(m_file));
    EXPECT_EQ(45, m_table.GetCount());

    ui.ExpectDialog(IDD_DELTA_TIME, enterOneEntry);
    // `IDYES` writes the one-entry table and marks it as read.
    ui.ExpectMessage(g_strMsgDeltaTimeReplaceDamaged, IDYES);
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);
    ASSERT_EQ(1, m_table.GetCount());
    LoadAgain();
    ASSERT_TRUE(m_directories.m_bDeltaTimeLoaded);  // the next start reads it
    ASSERT_EQ(1, m_table.GetCount());
    EXPECT_STREQ(line.c_str(), m_table.GetEntry(0)->m_strLine.c_str());

    // No file at all: nothing is lost, so nothing is asked.
    std::filesystem::remove(m_file);
    LoadAgain();
    ui.ExpectDialog(IDD_DELTA_TIME, enterOneEntry);
    EXPECT_EQ(IDOK, RunDeltaTimeCommand(m_directories, m_table));
    LoadAgain();
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);
    EXPECT_EQ(1, m_table.GetCount());
}
