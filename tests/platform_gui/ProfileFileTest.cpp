// The profile file: read and written in the layout Qt's settings use, and
// only while it is a regular file of a sane size.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QSettings>
#include <QString>

#include "platform/gui/ProfileFile.h"
#include "platform/gui/QtText.h"
#include "tests/support/NamedPipe.h"

namespace {

// Each test works in its own temporary folder, named after the test and the process id, and the
// profile lies in a "Key" subfolder of it.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("qel_profile_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        // Clearing the folder first means leftovers from an earlier run with the same name cannot
        // change what Read finds.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The "Key" folder is not made here, so the first test's Write has to create it itself.
        m_path = (m_dir / "Key" / "App.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Reads the whole file as raw bytes, with no line-ending translation; a missing file gives an
    // empty string.
    std::string Bytes() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Makes the "Key" folder, which SetUp leaves out, then replaces the file's contents with
    // exactly these bytes.
    void Write(const std::string& bytes) const
    {
        std::filesystem::create_directories(m_dir / "Key");
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path m_dir;
    std::string m_path;
};

// Values a path may hold, as Windows-1252 texts: each must come back from
// our file, from a file Qt's settings wrote, and reach Qt's settings as the
// same text.
const char* const s_values[] = {
    "/home/ann/Qel/evening.qel",
    "/home/ann/Qel/a,b;c=d.qel",
    "/home/ann/Qel/\"quoted\" back\\slash.qel",
    " leading and trailing blank ",
    "@at the start",
    "/home/ann/Caf\xE9 \x80 na\xEFve.qel",
    "tab\there\x01" "1 after a control",
    "",
};

}  // namespace

TEST_F(ProfileFileTest, ValuesRoundTripThroughQtSettingsBothWays)
{
    {
        CProfileFile profile(m_path.c_str());
        ASSERT_TRUE(profile.Read());  // missing: empty
        int i = 0;
        for (const char* value : s_values)
            profile.SetValue("Recent File List", CString(("File" + std::to_string(++i)).c_str()), value);
        // Fixing the umask at 022 makes the new file's expected mode 0644 certain; the old mask is
        // put back straight after.
        const mode_t mask = ::umask(022);
        ASSERT_TRUE(profile.Write());
        ::umask(mask);
    }
    struct stat info {};
    ASSERT_EQ(0, ::stat(m_path.c_str(), &info));
    EXPECT_EQ(0644u, info.st_mode & 0777u);  // a new file's mode under umask 022
    // The section name's spaces are written as %20, as Qt's ini files escape them; a find() result
    // of 0 means the file begins with this section and its first key.
    EXPECT_EQ(0u, Bytes().find("[Recent%20File%20List]\nFile1=/home/ann/Qel/evening.qel\n"));

    // Qt reads what we wrote, and writes it back for us to read.
    {
        QSettings qt(QString::fromStdString(m_path), QSettings::IniFormat);
        int i = 0;
        for (const char* value : s_values) {
            const QString key = QString("Recent File List/File%1").arg(++i);
            // Each value is compared after ToQString, so what Qt reads must equal that conversion,
            // including the empty value, the tab and the control byte.
            EXPECT_EQ(platform::gui::ToQString(value), qt.value(key).toString()) << value;
        }
        // Qt adds a second section and rewrites the whole file; status() after sync() confirms
        // that the rewrite succeeded.
        qt.setValue("Other/Key", "kept");
        qt.sync();
        ASSERT_EQ(QSettings::NoError, qt.status());
    }
    CProfileFile profile(m_path.c_str());
    ASSERT_TRUE(profile.Read());
    int i = 0;
    for (const char* value : s_values) {
        CString read;
        ASSERT_TRUE(profile.GetValue("Recent File List", CString(("File" + std::to_string(++i)).c_str()), read));
        EXPECT_STREQ(value, read.c_str());
    }
    CString other;
    EXPECT_TRUE(profile.GetValue("Other", "Key", other));
    EXPECT_STREQ("kept", other.c_str());
    // A key that is absent gives false rather than an empty value.
    EXPECT_FALSE(profile.GetValue("Recent File List", "File99", other));
}

TEST_F(ProfileFileTest, LinesItDoesNotChangeStayByteForByte)
{
    // The input mixes CRLF and LF line endings and has a comment, a line with no '=', spaces
    // around '=' and no final newline, all of which must survive.
    const std::string before = "; a comment\r\n[General]\r\nodd line without equals\r\nx = 1\r\n\r\n"
                               "[Recent%20File%20List]\nFile1=/old.qel\nFile2=/older.qel\n\n[Z]\ny=2";
    Write(before);
    CProfileFile profile(m_path.c_str());
    ASSERT_TRUE(profile.Read());
    CString value;
    ASSERT_TRUE(profile.GetValue("General", "x", value));
    EXPECT_STREQ("1", value.c_str());
    // Read and written unchanged: the file is not touched.
    const auto written = std::filesystem::last_write_time(m_path);
    ASSERT_TRUE(profile.Write());
    // An unchanged modification time shows that a profile with no edits is not written at all.
    EXPECT_EQ(written, std::filesystem::last_write_time(m_path));
    EXPECT_EQ(before, Bytes());

    profile.RemoveSection("Recent File List");
    profile.SetValue("Recent File List", "File1", "/new.qel");
    profile.SetValue("Z", "w", "3");
    profile.RemoveValue("General", "x");
    ASSERT_TRUE(profile.Write());
    // Traced: x's line goes but its blank CRLF line stays; the removed section loses all its lines
    // and its trailing blank line; y=2 gains an LF so that w=3 can follow it; the section set
    // again after removal comes last.
    EXPECT_EQ("; a comment\r\n[General]\r\nodd line without equals\r\n\r\n[Z]\ny=2\nw=3\n\n"
              "[Recent%20File%20List]\nFile1=/new.qel\n",
              Bytes());
}

TEST_F(ProfileFileTest, OnlyARegularFileOfASaneSizeIsReadOrReplaced)
{
    std::filesystem::create_directories(m_dir / "Key");
    {
        // A named pipe is neither waited on nor replaced.
        const NamedPipe pipe(m_path);
        CProfileFile profile(m_path.c_str());
        EXPECT_FALSE(profile.Read());
        profile.SetValue("Recent File List", "File1", "/a.qel");
        EXPECT_FALSE(profile.Write());
        EXPECT_TRUE(std::filesystem::is_fifo(m_path));
        // The pipe must still be a FIFO after Write, so it was not replaced, and FreedAWaiter
        // stays false.
        EXPECT_FALSE(pipe.FreedAWaiter());
    }
    std::filesystem::remove(m_path);

    // A folder.
    std::filesystem::create_directory(m_path);
    CProfileFile folder(m_path.c_str());
    EXPECT_FALSE(folder.Read());
    EXPECT_FALSE(folder.Write());
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
    std::filesystem::remove(m_path);

    // At the bound it is read; above it, and sparse far above it, it is left
    // as it is.
    for (const std::uintmax_t size : {std::uintmax_t{CProfileFile::nMaxBytes}, std::uintmax_t{CProfileFile::nMaxBytes + 1},
                                      std::uintmax_t{512} << 20}) {
        SCOPED_TRACE(size);
        Write("[Recent%20File%20List]\nFile1=/a.qel\n");
        // resize_file pads the file with zero bytes past the text; at 512 << 20 that gives a 512
        // MiB file.
        std::filesystem::resize_file(m_path, size);
        const auto written = std::filesystem::last_write_time(m_path);
        CProfileFile profile(m_path.c_str());
        const bool sane = size <= CProfileFile::nMaxBytes;
        EXPECT_EQ(sane, profile.Read() == TRUE);
        CString value;
        // At exactly nMaxBytes, the key at the start of the file is still found despite the zero
        // padding after it.
        EXPECT_EQ(sane, profile.GetValue("Recent File List", "File1", value) == TRUE);
        if (sane)
            continue;
        profile.SetValue("Recent File List", "File1", "/b.qel");
        EXPECT_FALSE(profile.Write());
        EXPECT_EQ(size, std::filesystem::file_size(m_path));
        // Over the bound, Write fails and leaves both the size and the modification time as they
        // were.
        EXPECT_EQ(written, std::filesystem::last_write_time(m_path));
    }
}

TEST(ProfilePath, FollowsXdgConfigHomeAsQtSettingsDo)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // The old values are copied into strings, because setenv may invalidate the pointers that
    // getenv returned.
    const std::string keptXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/ann", 1);
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* path;
    };
    const Case cases[] = {
        {nullptr, "/home/ann/.config/Key/App.ini"},
        {"", "/home/ann/.config/Key/App.ini"},
        {"/srv/config/", "/srv/config/Key/App.ini"},
        {"relative", "/home/ann/relative/Key/App.ini"},
    };
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_STREQ(c.path, CProfileFile::PathFor("Key", "App").c_str()) << (c.xdg ? c.xdg : "unset");
    }
    // Both variables are put back as they were, or unset, so later tests see the original
    // environment.
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    if (oldHome)
        ::setenv("HOME", keptHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}
