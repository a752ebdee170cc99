// The Delta T table: "DeltaTime.dat" byte for byte, loading a missing or
// broken file, saving, and the Delta Time dialog's rules.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/DeltaTime.h"
#include "app/DeltaTimeEditor.h"
#include "app/FilesDirectories.h"
#include "common/Common.h"
#include "platform/core/Clock.h"
#include "platform/core/SafeFile.h"
#include "shared/SharedConstants.h"
#include "AppTestFolder.h"

namespace {

// Builds a file image for the tests to write and compare; each call appends to one string and
// returns the builder, so calls chain.
class FileBytes {
public:
    // Word, Float and Double append the value's bytes in the host's own order, so the expected
    // "\x02\x00" for a count of 2 holds on a little-endian host.
    FileBytes& Word(std::uint16_t value) { return Raw(&value, 2); }
    FileBytes& Float(float value) { return Raw(&value, 4); }
    FileBytes& Double(double value) { return Raw(&value, 8); }
    // Appends one length byte and then the characters; the length is cast to a single char, so
    // only texts of up to 255 characters come out as a matching length and text.
    FileBytes& Text(const std::string& text)
    {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
        return *this;
    }
    FileBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    // Appends size bytes starting at data; the public wrappers pass 2, 4 or 8 for their type.
    FileBytes& Raw(const void* data, size_t size)
    {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    std::string m_bytes;
};

// Gives the Julian date at midnight on day 1 of the month, using the program's own converter, so
// test tables hold the same dates the code computes; for January 2001 it gives 2451910.5, as the
// editor test checks.
double FirstOfMonth(int month, int year)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, 1, 0, 0, 0.0, &jd);
    return jd;
}

// One table row as a test states it; FirstOfMonth and FormatLine derive the other stored fields
// from it.
struct Entry {
    int month;
    int year;
    float deltaT;
};

// The bytes with the one at `at` changed.
std::string WithByte(std::string bytes, std::size_t at, char value)
{
    // bytes is taken by value, so the caller's string stays as it was and the changed copy is
    // returned.
    bytes[at] = value;
    return bytes;
}

// The entries as "DeltaTime.dat" holds them, count as given.
std::string TableBytes(int count, std::initializer_list<Entry> entries)
{
    FileBytes bytes;
    // Writes the count as given and then the real number of entries, so a test can make the two
    // differ; each is cut to 16 bits.
    bytes.Word(static_cast<std::uint16_t>(count)).Word(static_cast<std::uint16_t>(entries.size()));
    bool first = true;
    for (const Entry& e : entries) {
        // The first entry is preceded by six fixed bytes and the class name, and every later one
        // by two fixed bytes, as in the file that Save writes in the first test.
        if (first)
            bytes.Raw(std::string("\xFF\xFF\x01\x00\x0A\x00", 6) + "CDeltaTime");
        else
            bytes.Raw(std::string("\x01\x80", 2));
        first = false;
        // Each entry holds its date as a double, then the month and year words, the value as a
        // float and its formatted line; in the first entry the date starts at byte 20, so the year
        // word sits at bytes 30 and 31.
        bytes.Double(FirstOfMonth(e.month, e.year)).Word(static_cast<std::uint16_t>(e.month));
        bytes.Word(static_cast<std::uint16_t>(e.year)).Float(e.deltaT);
        bytes.Text(CDeltaTime::FormatLine(e.month, e.year, e.deltaT).c_str());
    }
    return bytes.Get();
}

// Each test gets its own folder and a CDirectories pointed at it, so Load and Save only touch
// m_file in that folder.
class DeltaTimeTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_directories.SetDeltaTimeFolder(m_folder.Path().c_str());
        // Path() already ends in a separator, as this concatenation and the "missing/" one below
        // rely on.
        m_file = m_folder.Path() + "DeltaTime.dat";
    }

    AppTestFolder m_folder;
    CDirectories m_directories;
    std::string m_file;
};

} // namespace

TEST_F(DeltaTimeTable, TwoEntryFileLoadsAndSavesByteIdentically)
{
    const std::string bytes = TableBytes(2, {{7, 2000, 64.09f}, {10, 2000, 64.23f}});
    // Two count words, six header bytes and the ten letters of the class name make up the 20 bytes
    // checked here.
    ASSERT_EQ(std::string("\x02\x00\x02\x00\xFF\xFF\x01\x00\x0A\x00" "CDeltaTime", 20), bytes.substr(0, 20));
    WriteFileBytes(m_file, bytes);

    CDeltaTimes table;
    // Load returns an empty string on success and a message otherwise, and it sets
    // m_bDeltaTimeLoaded only when it has read the file.
    EXPECT_STREQ("", table.Load(m_directories).c_str());
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);
    ASSERT_EQ(2, table.GetCount());
    EXPECT_EQ(2, table.m_nCount);
    const CDeltaTime* second = table.GetEntry(1);
    EXPECT_EQ(10, second->m_nMonth);
    EXPECT_EQ(2000, second->m_nYear);
    EXPECT_EQ(64.23f, second->m_fDeltaT);
    EXPECT_EQ(FirstOfMonth(10, 2000), second->m_dJulianDate);
    // The line shows day-month-year, two spaces, a tab and the value with two decimals.
    EXPECT_STREQ("1-10-2000  \t64.23", second->m_strLine.c_str());

    // The file is removed first, so equal bytes afterwards can only come from what Save wrote.
    std::filesystem::remove(m_file);
    EXPECT_STREQ("", table.Save(m_directories).c_str());
    EXPECT_EQ(bytes, ReadFileBytes(m_file));
    // Save leaves no sibling file with ".new" appended to the name.
    EXPECT_FALSE(std::filesystem::exists(m_file + ".new"));
}

TEST_F(DeltaTimeTable, MissingFileGivesFortyFiveZeroEntries)
{
    CDeltaTimes table;
    // A second Load must still give 45 entries, not 90, so Load replaces the table rather than
    // adding to it.
    for (int load = 0; load < 2; ++load) {
        EXPECT_STREQ(g_strMsgDeltaTimeFileMissing, table.Load(m_directories).c_str());
        EXPECT_EQ(45, table.GetCount()) << "load " << load;
        EXPECT_FALSE(m_directories.m_bDeltaTimeLoaded);
        for (int i = 0; i < table.GetCount(); ++i) {
            const CDeltaTime* entry = table.GetEntry(i);
            EXPECT_EQ(0.0, entry->m_dJulianDate);
            EXPECT_EQ(0, entry->m_nMonth);
            EXPECT_EQ(0.0f, entry->m_fDeltaT);
            EXPECT_TRUE(entry->m_strLine.IsEmpty());
        }
    }

    // A link that leads round a loop is there, and named so.
    std::filesystem::create_symlink("loop", m_file);
    // m_file links to "loop" in the same folder and "loop" links back to m_file, so following the
    // links never ends.
    std::filesystem::create_symlink(m_file, m_folder.Path() + "loop");
    EXPECT_STREQ(g_strMsgDeltaTimeFileLinkLoop, table.Load(m_directories).c_str());
    EXPECT_EQ(45, table.GetCount());
    EXPECT_FALSE(m_directories.m_bDeltaTimeLoaded);
    // This removes the link itself, not its target, which frees the path for the real file below.
    std::filesystem::remove(m_file);

    // A folder with the file afterwards: exactly its entries.
    WriteFileBytes(m_file, TableBytes(1, {{1, 2001, 64.3f}}));
    // After the zero table, a sound file gives exactly its one entry and sets the loaded flag
    // again.
    EXPECT_STREQ("", table.Load(m_directories).c_str());
    EXPECT_EQ(1, table.GetCount());
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);
}

TEST_F(DeltaTimeTable, BrokenFilesGiveTheZeroTableAndStayUntouched)
{
    const std::string good = TableBytes(2, {{7, 2000, 64.09f}, {10, 2000, 64.23f}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The date case overwrites the year word at bytes 30 and 31 of a one-entry table. The second
    // null-entry case sets the entry-count word (byte 2) to 2 behind one real entry and adds two
    // zero bytes. The range cases lie just outside the -200 and 20000 that
    // ValuesAtTheEndsOfTheRangeLoad accepts.
    std::vector<Case> cases = {
        {"empty", ""},
        {"foreign", "[Directories]\n/a/\n"},
        {"no entries", TableBytes(0, {})},
        {"count not matching the list", TableBytes(3, {{7, 2000, 64.09f}, {10, 2000, 64.23f}})},
        {"dates not ascending", TableBytes(2, {{10, 2000, 64.23f}, {7, 2000, 64.09f}})},
        {"the same date twice", TableBytes(2, {{7, 2000, 64.09f}, {7, 2000, 64.09f}})},
        {"month 13", TableBytes(1, {{13, 2000, 64.0f}})},
        {"month 0", TableBytes(1, {{0, 2000, 64.0f}})},
        {"a date that is not its month's: year 721 on a date of 2000",
         TableBytes(1, {{7, 2000, 64.0f}}).replace(30, 2, "\xD1\x02", 2)},
        {"huge element count", std::string("\x01\x00\xFF\xFF\xFF\xFF\xFF\x7F", 8)},
        {"a null entry", std::string("\x01\x00\x01\x00\x00\x00", 6)},
        {"a null entry after a sound one", WithByte(TableBytes(2, {{7, 2000, 64.09f}}), 2, '\x02') + std::string(2, '\0')},
        // Values no real table holds: every date after them would get them.
        {"last value not a number", TableBytes(2, {{7, 2000, 64.09f}, {10, 2000, std::nanf("")}})},
        {"infinite value", TableBytes(2, {{7, 2000, 64.09f}, {10, 2000, HUGE_VALF}})},
        {"minus infinite value", TableBytes(1, {{7, 2000, -HUGE_VALF}})},
        {"absurd value", TableBytes(2, {{7, 2000, 1e9f}, {10, 2000, 64.23f}})},
        {"just above the range", TableBytes(1, {{7, 2000, 20000.5f}})},
        {"just below the range", TableBytes(1, {{7, 2000, -200.5f}})},
        // A sound table with more behind it than any table holds.
        {"above the bound", good + std::string(g_nMaxDeltaTimeFileBytes + 1 - good.size(), '\0')},
    };
    // Every truncation of a sound file.
    for (size_t length = 1; length < good.size(); ++length)
        cases.push_back({"truncated", good.substr(0, length)});

    // Each case is written fresh and loaded into a new table, so no case depends on the one before
    // it.
    for (const Case& c : cases) {
        WriteFileBytes(m_file, c.bytes);
        CDeltaTimes table;
        // The flag is set beforehand so that each case shows Load clearing it on failure.
        m_directories.m_bDeltaTimeLoaded = TRUE;
        EXPECT_STREQ(g_strMsgDeltaTimeFileDamaged, table.Load(m_directories).c_str()) << c.what;
        EXPECT_EQ(45, table.GetCount()) << c.what;
        EXPECT_FALSE(m_directories.m_bDeltaTimeLoaded) << c.what;
        // Load must not repair, rewrite or delete a broken file: its bytes must still be what was
        // written.
        EXPECT_EQ(c.bytes, ReadFileBytes(m_file)) << c.what;
    }
}

TEST_F(DeltaTimeTable, ATableOfEveryMonthOfFiveCenturiesLoadsWellWithinTheBound)
{
    CDeltaTimes table;
    // 1600 to 2100 inclusive is 501 years of 12 months, which gives the 6012 entries checked
    // below.
    for (int year = 1600; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            auto* entry = new CDeltaTime;
            entry->m_dJulianDate = FirstOfMonth(month, year);
            entry->m_nMonth = month;
            entry->m_nYear = year;
            entry->m_fDeltaT = 64.0f;
            entry->m_strLine = CDeltaTime::FormatLine(month, year, entry->m_fDeltaT);
            table.AddEntry(entry);
        }
    }
    // Set to match the list, since the loader refuses a file whose count differs from its entries.
    table.m_nCount = table.GetCount();
    ASSERT_STREQ("", table.Save(m_directories).c_str());
    // A table of this size fits within the bound three times over, so even such a large table
    // stays far from it.
    EXPECT_LT(std::filesystem::file_size(m_file) * 3, g_nMaxDeltaTimeFileBytes);
    CDeltaTimes loaded;
    EXPECT_STREQ("", loaded.Load(m_directories).c_str());
    EXPECT_EQ(501 * 12, loaded.GetCount());
}

TEST_F(DeltaTimeTable, ValuesAtTheEndsOfTheRangeLoad)
{
    // The ends, -200 and 20000, are accepted, and a negative value such as -2.7 loads even though
    // the editor's Update refuses values not above zero.
    WriteFileBytes(m_file, TableBytes(3, {{1, 1900, -200.0f}, {1, 1901, -2.7f}, {1, 1902, 20000.0f}}));
    CDeltaTimes table;
    EXPECT_STREQ("", table.Load(m_directories).c_str());
    ASSERT_EQ(3, table.GetCount());
    EXPECT_EQ(20000.0f, table.GetEntry(2)->m_fDeltaT);
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);
}

TEST_F(DeltaTimeTable, SaveFailureKeepsTheOldFile)
{
    CDeltaTimes table;
    // A single default-constructed entry is enough here, since only the outcome of writing is
    // checked.
    table.AddEntry(new CDeltaTime);
    table.m_nCount = 1;
    // No folder and so no old file: the message says none was kept.
    m_directories.SetDeltaTimeFolder((m_folder.Path() + "missing/").c_str());
    // The folder itself is missing, so no file can be created and no old file exists.
    EXPECT_STREQ(g_strMsgDeltaTimeNotCreated, table.Save(m_directories).c_str());

    // The disk fills up half way through the new file: the message, and the
    // old file keeps its bytes.
    m_directories.SetDeltaTimeFolder(m_folder.Path().c_str());
    const std::string old = TableBytes(2, {{7, 2000, 64.09f}, {10, 2000, 64.23f}});
    WriteFileBytes(m_file, old);
    {
        // The fault lasts only for this block, so it has ended before the old file is read back.
        const platform::ScopedSafeFileFault fullDisk(15);  // of the 31 bytes of the new table
        EXPECT_STREQ(g_strMsgDeltaTimeNotSaved, table.Save(m_directories).c_str());
    }
    EXPECT_EQ(old, ReadFileBytes(m_file));

    // The old file is a folder that cannot be replaced by a file: the
    // message, and the old one is kept.
    std::filesystem::remove(m_file);
    // A non-empty directory now sits at the file's path, so no file can take its place.
    std::filesystem::create_directories(m_file + "/inner");
    EXPECT_STREQ(g_strMsgDeltaTimeNotSaved, table.Save(m_directories).c_str());
    EXPECT_TRUE(std::filesystem::is_directory(m_file + "/inner"));
    // The folder holds only that directory, so the failed save left no temporary file behind.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}));  // nothing left behind
}

TEST(DeltaTimeEditor, OpeningSelectsTheCurrentEntry)
{
    CDeltaTimes table;
    // Entries for January 1996, April 1996 and July 2000, built the way Load would build them.
    for (const Entry& e : {Entry{1, 1996, 61.6f}, Entry{4, 1996, 61.8f}, Entry{7, 2000, 64.09f}}) {
        CDeltaTime* entry = new CDeltaTime;
        entry->m_nMonth = e.month;
        entry->m_nYear = e.year;
        entry->m_fDeltaT = e.deltaT;
        entry->m_dJulianDate = FirstOfMonth(e.month, e.year);
        entry->m_strLine = CDeltaTime::FormatLine(e.month, e.year, e.deltaT);
        table.AddEntry(entry);
    }
    // Set by hand to match the three entries, as every test here does after AddEntry.
    table.m_nCount = 3;

    struct Case {
        int month, year;
        int selected;
    };
    // Open selects the last entry not after the given month: June 1996 and April 1996 give April
    // (1), December 2026 gives July 2000 (2), and January 1990, before every entry, gives the
    // first (0).
    for (const Case& c : {Case{6, 1996, 1}, Case{4, 1996, 1}, Case{12, 2026, 2}, Case{1, 1990, 0}}) {
        CDeltaTimeEditor editor(table);
        editor.Open(c.month, c.year);
        EXPECT_EQ(c.selected, editor.m_nSelected) << c.month << "-" << c.year;
    }

    // From the computer clock: June 1996 selects April 1996.
    platform::ClockReading june;
    june.year = 1996;
    june.month = 6;
    june.day = 20;
    platform::FakeClock clock(june);
    // OpenNow takes its month and year from the clock installed here, so the fake reading selects
    // entry 1, as Open(6, 1996) does.
    platform::SetClock(&clock);
    CDeltaTimeEditor now(table);
    now.OpenNow();
    // The real clock is restored before the check, so a failing expectation leaves no fake clock
    // for later tests.
    platform::SetClock(nullptr);
    EXPECT_EQ(1, now.m_nSelected);

    CDeltaTimeEditor editor(table);
    editor.Open(12, 2026);
    // The date field shows day-month-year of the selected entry, here the last one.
    EXPECT_STREQ("1-7-2000", editor.m_strDate.c_str());
    EXPECT_EQ(64.09f, editor.m_fDeltaT);
    EXPECT_TRUE(editor.IsUpdateEnabled());
    editor.Select(1);
    EXPECT_FALSE(editor.IsUpdateEnabled()) << "1996 and earlier cannot be updated";
}

TEST(DeltaTimeEditor, AddUpdateAndCommit)
{
    CDeltaTimes table;
    CDeltaTime* october = new CDeltaTime;
    october->m_nMonth = 10;
    october->m_nYear = 2000;
    october->m_fDeltaT = 64.23f;
    october->m_dJulianDate = FirstOfMonth(10, 2000);
    october->m_strLine = CDeltaTime::FormatLine(10, 2000, 64.23f);
    table.AddEntry(october);
    // One entry, October 2000 at 64.23; the editor works on its own copy of the table.
    table.m_nCount = 1;

    CDeltaTimeEditor editor(table);
    editor.Open(12, 2026);
    CString message;
    // Add appends the month three months after the last entry, valued at the last value plus 0.14,
    // so October 2000 at 64.23 gives January 2001 at 64.37.
    ASSERT_TRUE(editor.Add(&message));
    ASSERT_EQ(2, editor.GetCount());
    const CDeltaTime& january = editor.GetEntry(1);
    EXPECT_EQ(1, january.m_nMonth);
    EXPECT_EQ(2001, january.m_nYear);
    EXPECT_EQ(FirstOfMonth(1, 2001), january.m_dJulianDate);
    EXPECT_EQ(2451910.5, january.m_dJulianDate);
    // The sum is formed in double and then narrowed to float, so the expected value is built the
    // same way.
    EXPECT_EQ(static_cast<float>(64.23f + 0.14), january.m_fDeltaT);
    EXPECT_STREQ("1-1-2001  \t64.37", january.m_strLine.c_str());
    // The added entry becomes the selected one.
    EXPECT_EQ(1, editor.m_nSelected);

    // Cancel: the table is untouched by the dialog's copy.
    EXPECT_EQ(1, table.GetCount());
    // The table still holds its one entry at the old value until CommitTo.
    EXPECT_EQ(64.23f, table.GetEntry(0)->m_fDeltaT);

    // November and December carry into the next year.
    for (int month : {11, 12}) {
        CDeltaTimes late;
        CDeltaTime* entry = new CDeltaTime;
        entry->m_nMonth = month;
        entry->m_nYear = 2000;
        entry->m_fDeltaT = 64.0f;
        entry->m_dJulianDate = FirstOfMonth(month, 2000);
        late.AddEntry(entry);
        late.m_nCount = 1;
        CDeltaTimeEditor lateEditor(late);
        lateEditor.Open(1, 2027);
        // Add also accepts a null message pointer.
        ASSERT_TRUE(lateEditor.Add(nullptr));
        EXPECT_EQ(month - 9, lateEditor.GetEntry(1).m_nMonth);
        EXPECT_EQ(2001, lateEditor.GetEntry(1).m_nYear);
    }

    // Update refuses a value not above zero, or above what the loader
    // takes, and changes nothing.
    const struct {
        // Zero and NaN both fail the test of being above zero; 20000.5 and infinity exceed the
        // 20000 that the loader accepts.
        float value;
        const char* message;
    } refused[] = {{0.0f, g_strMsgDeltaTimeNotPositive},
                   {std::nanf(""), g_strMsgDeltaTimeNotPositive},
                   {20000.5f, g_strMsgDeltaTimeTooLarge},
                   {HUGE_VALF, g_strMsgDeltaTimeTooLarge}};
    for (const auto& r : refused) {
        // Each refusal returns false and sets the message, and the selected entry keeps its
        // previous line.
        EXPECT_FALSE(editor.Update(r.value, &message)) << r.value;
        EXPECT_STREQ(r.message, message.c_str()) << r.value;
        EXPECT_STREQ("1-1-2001  \t64.37", editor.GetEntry(1).m_strLine.c_str()) << r.value;
    }
    // An accepted value rewrites the line with two decimals.
    ASSERT_TRUE(editor.Update(64.5f, &message));
    EXPECT_STREQ("1-1-2001  \t64.50", editor.GetEntry(1).m_strLine.c_str());

    // OK: the table takes the copy.
    editor.CommitTo(table);
    ASSERT_EQ(2, table.GetCount());
    EXPECT_EQ(2, table.m_nCount);
    EXPECT_EQ(64.5f, table.GetEntry(1)->m_fDeltaT);
    // CommitTo updates the table's existing entry objects and appends the new one, so a pointer
    // taken before the dialog still points at entry 0.
    EXPECT_EQ(october, table.GetEntry(0)) << "entries are updated in place";
}
