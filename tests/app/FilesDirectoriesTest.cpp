// Folder settings: "Qel.INI" read and rewritten byte for byte, the folders
// created, and the Directories dialog's rules.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FilesDirectories.h"
#include "platform/core/SafeFile.h"
#include "shared/Messages.h"
#include "AppTestFolder.h"

namespace {

// $HOME points into the test's folder, so the defaults land there.
class FolderSettings : public ::testing::Test {
protected:
    // Save HOME before changing it, so that TearDown can put back exactly what the process had
    // before the test.
    void SetUp() override
    {
        // getenv gives nullptr when HOME is unset. That case has to be kept apart from an empty
        // value.
        const char* home = std::getenv("HOME");
        m_oldHome = home ? home : "";
        // This flag lets TearDown unset HOME again rather than set it to an empty string, so later
        // tests see the same environment.
        m_hadHome = home != nullptr;
        ::setenv("HOME", m_folder.Path().c_str(), 1);
        // Path() ends in a separator, because file and folder names are appended to it directly.
        m_ini = m_folder.Path() + "Qel.INI";
        // The default folders are expected under $HOME/Qel/, which is now inside the test's
        // folder.
        m_root = m_folder.Path() + "Qel/";
    }
    // Runs after each test, including failed ones, so a changed HOME never reaches the next test.
    void TearDown() override
    {
        if (m_hadHome)
            ::setenv("HOME", m_oldHome.c_str(), 1);
        else
            ::unsetenv("HOME");
    }

    // Folder settings that keep their file in the test's folder.
    void UseTestFile(CDirectories& directories) const { directories.m_strSettingsFile = m_ini.c_str(); }

    // What every start does: read, then write back.
    void Start(CDirectories& directories) const
    {
        // Reading first fills the folder fields from the file, or keeps the defaults. The write
        // that follows then rewrites the file and makes the folders.
        directories.ReadSettings();
        directories.WriteSettings();
    }

    // The five folder lines a start writes when no section is read, in the order Data, Export,
    // Ephemeris, Delta T, limb profiles. The last two are the root itself. For a root "/h/Qel/"
    // the text begins "/h/Qel/Data/\n" and ends "/h/Qel/\n/h/Qel/\n".
    std::string DefaultLines() const
    {
        return m_root + "Data/\n" + m_root + "Export/\n" + m_root + "Ephemeris/\n" + m_root + "\n" + m_root + "\n";
    }

    // Declared first, so it exists before SetUp builds paths from it.
    AppTestFolder m_folder;
    std::string m_ini;
    std::string m_root;
    std::string m_oldHome;
    bool m_hadHome = false;
};

// A section body of five folder lines, each ending in LF, which the fixtures reuse as the expected
// written form.
const char* const kFolders = "/a/\n/b/\n/c/\n/d/\n/e/\n";

} // namespace

// A new CDirectories already holds folders derived from $HOME before any read.
TEST_F(FolderSettings, DefaultsLieUnderHome)
{
    CDirectories directories;
    UseTestFile(directories);
    EXPECT_STREQ((m_root + "Data/").c_str(), directories.m_strDataDir.c_str());
    EXPECT_STREQ((m_root + "Export/").c_str(), directories.m_strExportDir.c_str());
    EXPECT_STREQ((m_root + "Ephemeris/").c_str(), directories.m_strEphemerisDir.c_str());
    EXPECT_STREQ(m_root.c_str(), directories.m_strDeltaTimeDir.c_str());
    // The Delta T file name is always the Delta T folder with "DeltaTime.dat" appended.
    EXPECT_STREQ((m_root + "DeltaTime.dat").c_str(), directories.m_strDeltaTimeFile.c_str());
    EXPECT_STREQ(m_root.c_str(), directories.m_strLimbProfilesDir.c_str());
    EXPECT_STREQ("PREDICTIONS", directories.m_strPredictionsName.c_str());
    EXPECT_STREQ("ILOC", directories.m_strIlocName.c_str());
    EXPECT_FALSE(directories.m_bDeltaTimeLoaded);
    // Without UseTestFile the settings file is the bare relative name.
    EXPECT_STREQ("Qel.INI", CDirectories().m_strSettingsFile.c_str());
}

TEST_F(FolderSettings, NoFileCreatesItAndTheFolders)
{
    CDirectories directories;
    UseTestFile(directories);
    Start(directories);
    // A missing file is created as two empty lines, the section header, then the five default
    // folders.
    EXPECT_EQ("\n\n[Directories]\n" + DefaultLines(), ReadFileBytes(m_ini));
    // The root and its three named subfolders must exist. The Delta T and limb folders are the
    // root itself, so "" covers them.
    for (const char* sub : {"", "Data/", "Export/", "Ephemeris/"})
        EXPECT_TRUE(IsFolder(m_root + sub)) << sub;
}

// Each case writes raw bytes, reads them and checks the five folders. It then writes and compares
// the bytes, and starts once more to show the output is stable.
TEST_F(FolderSettings, Fixtures)
{
    struct Case {
        const char* what;
        std::string file;
        const char* folders[5];
        std::string written; // after a start; empty: the file as read + the defaults
    };
    // The length constructor is needed because a string literal would stop at the embedded NUL.
    const std::string nul("ab\0cd\n", 6);
    // sizeof counts the literal's own closing NUL, which the "- 1" below drops, while the inner
    // NUL stays.
    static const char kNulSection[] = "[Directories]\n/a/\n/b\0x/\n/c/\n/d/\n/e/\n";
    // A case whose folders list is empty reads no section, so the expected output is its written
    // text followed by the default lines.
    const Case cases[] = {
        {"foreign text without a section", "hello\r\nworld", {}, "hello\r\nworld\n\n[Directories]\n"},
        {"empty file", "", {}, "\n\n[Directories]\n"},
        {"section in the middle with a tail", std::string("pre\n[Directories]\n") + kFolders + "[Other]\nx=1\n",
         {"/a/", "/b/", "/c/", "/d/", "/e/"}, std::string("pre\n[Directories]\n") + kFolders},
        {"CR LF file", "[Directories]\r\n/a/\r\n/b/\r\n/c/\r\n/d/\r\n/e/\r\n", {"/a/", "/b/", "/c/", "/d/", "/e/"},
         std::string("[Directories]\r") + kFolders},
        {"lone CR after the section", std::string("[Directories]\r") + kFolders, {"/a/", "/b/", "/c/", "/d/", "/e/"},
         std::string("[Directories]\r") + kFolders},
        {"CR LF file with an empty first folder: the CR keeps its LF", "[Directories]\r\n\r\n/b/\r\n/c/\r\n/d/\r\n/e/\r\n",
         {"", "/b/", "/c/", "/d/", "/e/"}, "[Directories]\r\n\n/b/\n/c/\n/d/\n/e/\n"},
        {"fifth line without line end", "[Directories]\n/a/\n/b/\n/c/\n/d/\n/e/", {"/a/", "/b/", "/c/", "/d/", "/e/"},
         std::string("[Directories]\n") + kFolders},
        {"first folder line empty", "[Directories]\n\n/b/\n/c/\n/d/\n/e/\n", {"", "/b/", "/c/", "/d/", "/e/"},
         "[Directories]\n\n/b/\n/c/\n/d/\n/e/\n"},
        {"trailing line ends removed", "[Directories]\n/a/\r\r\n/b/\n/c/\n/d/\n/e/\r\n\r\n",
         {"/a/", "/b/", "/c/", "/d/", "/e/"}, std::string("[Directories]\n") + kFolders},
        {"section at the very end: missing lines are empty folders", "x\n[Directories]", {"", "", "", "", ""},
         "x\n[Directories]\n\n\n\n\n\n"},
        {"two lines only", "[Directories]\n/a/\n/b/", {"/a/", "", "", "", "/b/"},
         "[Directories]\n/a/\n\n\n\n/b/\n"},
        {"NUL bytes before the section and in a folder",
         nul + std::string(kNulSection, sizeof kNulSection - 1), {"/a/", "/b/", "/c/", "/d/", "/e/"},
         nul + "[Directories]\n/a/\n/b/\n/c/\n/d/\n/e/\n"},
    };
    // Every case rewrites the same file, so no state passes between cases except through the
    // file's bytes.
    for (const Case& c : cases) {
        WriteFileBytes(m_ini, c.file);
        CDirectories directories;
        UseTestFile(directories);
        directories.ReadSettings();
        // An empty braced list leaves folders[0] as nullptr, which marks a case with no section to
        // check.
        if (c.folders[0]) {
            const CString* read[] = {&directories.m_strDataDir, &directories.m_strExportDir,
                                     &directories.m_strEphemerisDir, &directories.m_strDeltaTimeDir,
                                     &directories.m_strLimbProfilesDir};
            for (int i = 0; i < 5; ++i)
                EXPECT_STREQ(c.folders[i], read[i]->c_str()) << c.what << ", folder " << i;
            // The Delta T file follows the fourth folder read. For "/d/" it is "/d/DeltaTime.dat";
            // for an empty folder it is just "DeltaTime.dat".
            EXPECT_STREQ((std::string(c.folders[3]) + "DeltaTime.dat").c_str(),
                         directories.m_strDeltaTimeFile.c_str())
                << c.what;
        }
        directories.WriteSettings();
        // Example: the empty file case expects "\n\n[Directories]\n" followed by the five default
        // lines.
        const std::string expected = c.folders[0] ? c.written : c.written + DefaultLines();
        EXPECT_EQ(expected, ReadFileBytes(m_ini)) << c.what;

        // The next start reads what was written and writes the same bytes.
        CDirectories again;
        UseTestFile(again);
        Start(again);
        EXPECT_EQ(expected, ReadFileBytes(m_ini)) << c.what << ", second start";
        // Comparing the last folder shows that the second read found all five lines in the same
        // places.
        EXPECT_STREQ(directories.m_strLimbProfilesDir.c_str(), again.m_strLimbProfilesDir.c_str()) << c.what;
    }
}

TEST_F(FolderSettings, FolderLinesAreReadAsFolders)
{
    // A hand edit without the final "/" would put file names beside the
    // folder; a Windows line would name one odd folder in the current one.
    const std::string defaults[] = {m_root + "Data/", m_root + "Export/", m_root + "Ephemeris/", m_root, m_root};
    // One line under test, and the folder it should become.
    struct Case {
        const char* line;
        const char* folder; // nullptr: refused, the default
    };
    const Case cases[] = {
        {"/srv/qel", "/srv/qel/"},
        {"/srv/qel/", "/srv/qel/"},
        {"qel/data", "qel/data/"},
        {"", ""},
        // White space at the end, CRs among it, is no part of a folder; a
        // line of it is empty.
        {"/srv/qel/Data   ", "/srv/qel/Data/"},
        {"/srv/my qel/ \t", "/srv/my qel/"},
        {"/srv/qel/Data\r ", "/srv/qel/Data/"},
        {"/srv/qel/Eph\t\r\t", "/srv/qel/Eph/"},
        {"/srv/qel/Limb \r\v\f", "/srv/qel/Limb/"},
        {"   ", ""},
        {"\t \t", ""},
        {" \r\t", ""},
        {"C:\\Qel\\Data\\", nullptr},
        {"d:/qel/", nullptr},
        {"/srv/qel\\data/", nullptr},
    };
    // Each of the 15 lines is tried in each of the 5 slots, while the other slots keep valid
    // folders.
    for (int slot = 0; slot < 5; ++slot) {
        for (const Case& c : cases) {
            std::string lines[] = {"/a/", "/b/", "/c/", "/d/", "/e/"};
            lines[slot] = c.line;
            WriteFileBytes(m_ini, "[Directories]\n" + lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3] +
                                      "\n" + lines[4] + "\n");
            CDirectories directories;
            UseTestFile(directories);
            // A refused line does not make the read fail. Its return stays empty and the refusal
            // is kept apart in m_strRefusedLines.
            EXPECT_STREQ("", directories.ReadSettings().c_str());
            const CString& message = directories.m_strRefusedLines;
            const CString* read[] = {&directories.m_strDataDir, &directories.m_strExportDir,
                                     &directories.m_strEphemerisDir, &directories.m_strDeltaTimeDir,
                                     &directories.m_strLimbProfilesDir};
            // A refused line leaves the slot at its default taken from $HOME, not at the text of
            // the line.
            const std::string expected = c.folder ? c.folder : defaults[slot];
            EXPECT_STREQ(expected.c_str(), read[slot]->c_str()) << c.line << ", folder " << slot;
            // The Delta T file must stay in step with whatever the fourth folder became, refused
            // or not.
            EXPECT_STREQ((std::string(directories.m_strDeltaTimeDir.c_str()) + "DeltaTime.dat").c_str(),
                         directories.m_strDeltaTimeFile.c_str());
            if (c.folder)
                EXPECT_STREQ("", message.c_str()) << c.line;
            else
                EXPECT_STREQ((std::string(g_strMsgSettingsFoldersRefused) + "\n" + c.line).c_str(), message.c_str());
        }
    }

    // The start writes the folders back as they were taken, and makes no
    // folder of the Windows line's name in the current folder.
    const std::filesystem::path oldCurrent = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    // "/a" gains its slash, the Windows line is refused in favour of the Export default, and "/c/
    // \t" loses its trailing blanks.
    WriteFileBytes(m_ini, "[Directories]\n/a\nC:\\Qel\\Export\\\n/c/ \t\n/d\n/e\n");
    CDirectories directories;
    UseTestFile(directories);
    Start(directories);
    // The current folder is restored before the expectations, so later tests do not run inside
    // this folder.
    std::filesystem::current_path(oldCurrent);
    EXPECT_EQ("[Directories]\n/a/\n" + m_root + "Export/\n/c/\n/d/\n/e/\n", ReadFileBytes(m_ini));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "C:\\Qel\\Export\\"));
}

TEST_F(FolderSettings, AFileAboveItsBoundIsDamagedAndLeftAsItWas)
{
    // Folder lines a start would take, and what a huge file may hide behind
    // them; also a sparse file far larger than memory allows reading.
    const std::string section = std::string("[Directories]\n") + kFolders;
    // Size of the file under test, and whether the read should refuse it.
    struct Case {
        const char* what;
        std::uintmax_t size;
        bool refused;
    };
    // Only sizes above g_nMaxSettingsFileBytes are refused; a file of exactly that size is still
    // read.
    const Case cases[] = {
        {"one byte above the bound", g_nMaxSettingsFileBytes + 1, true},
        {"at the bound", g_nMaxSettingsFileBytes, false},
        {"sparse, 512 MB", std::uintmax_t{512} << 20, true},
        {"sparse, 5 GB", std::uintmax_t{5} << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(m_ini, section);
        // resize_file pads with zero bytes. For the sparse sizes this takes almost no disk space,
        // while the section stays at the start.
        std::filesystem::resize_file(m_ini, c.size);
        // The modification time shows afterwards that the refused file was not written at all, not
        // even with the same bytes.
        const auto written = std::filesystem::last_write_time(m_ini);
        CDirectories directories;
        UseTestFile(directories);
        // A value set before the read must be replaced by the default, so a refused file cannot
        // leave an earlier folder in use.
        directories.m_strDataDir = "/before/";
        const CString message = directories.ReadSettings();
        if (!c.refused) {
            EXPECT_STREQ("", message.c_str());
            EXPECT_STREQ("/a/", directories.m_strDataDir.c_str());
            continue;
        }
        // ASSERT stops this case here, so the checks below run only when the file was refused.
        ASSERT_STREQ(g_strMsgSettingsDamaged, message.c_str());
        EXPECT_STREQ((m_root + "Data/").c_str(), directories.m_strDataDir.c_str());
        EXPECT_STREQ((m_root + "DeltaTime.dat").c_str(), directories.m_strDeltaTimeFile.c_str());
        EXPECT_STREQ(m_root.c_str(), directories.m_strLimbProfilesDir.c_str());
        // The write that follows at start-up leaves the file too, and the
        // folders in use are made all the same.
        EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.WriteSettings().c_str());
        EXPECT_EQ(c.size, std::filesystem::file_size(m_ini));
        EXPECT_EQ(written, std::filesystem::last_write_time(m_ini));
        // Only the small file is read back; the sparse ones are far too large to load.
        if (c.size <= g_nMaxSettingsFileBytes + 1) {
            std::string bytes = section;
            // Padding the section with NULs gives the same bytes resize_file produced.
            bytes.resize(c.size);
            EXPECT_EQ(bytes, ReadFileBytes(m_ini));
        }
        // Even with the file left alone, the write still creates the default folders.
        EXPECT_TRUE(IsFolder(m_root + "Ephemeris/"));
    }
}

TEST_F(FolderSettings, FoldersAreCreatedOneLevelEach)
{
    // A folder whose parent is missing is not made; the others are.
    const std::string base = m_folder.Path();
    // Only the export path has missing parent folders; the other four each need only one new
    // level.
    WriteFileBytes(m_ini, "[Directories]\n" + base + "data/\n" + base + "no/such/export/\n" + base + "eph/\n" +
                              base + "dt/\n" + base + "limb/\n");
    CDirectories directories;
    UseTestFile(directories);
    Start(directories);
    EXPECT_TRUE(IsFolder(base + "data/"));
    EXPECT_FALSE(IsFolder(base + "no/"));
    EXPECT_TRUE(IsFolder(base + "eph/"));
    EXPECT_TRUE(IsFolder(base + "dt/"));
    EXPECT_TRUE(IsFolder(base + "limb/"));
    // The folder that could not be made is still kept as read.
    EXPECT_STREQ((base + "no/such/export/").c_str(), directories.m_strExportDir.c_str());
}

TEST_F(FolderSettings, ReadOnlyFile)
{
    const std::string bytes = std::string("keep\n[Directories]\n") + kFolders + "tail\n";
    WriteFileBytes(m_ini, bytes);
    // chmod 0444 removes write access for everyone except root.
    ASSERT_EQ(0, ::chmod(m_ini.c_str(), 0444));
    CDirectories directories;
    UseTestFile(directories);
    Start(directories);
    // Its folders are read all the same.
    EXPECT_STREQ("/a/", directories.m_strDataDir.c_str());
    EXPECT_STREQ("/e/", directories.m_strLimbProfilesDir.c_str());
    // Root ignores the permission bits, so these checks would fail under root and are skipped
    // there.
    if (::geteuid() != 0) {
        // Without write access the file stays as it is, and the write says
        // so (root may write).
        EXPECT_EQ(bytes, ReadFileBytes(m_ini));
        EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.WriteSettings().c_str());
    }
}

TEST_F(FolderSettings, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const std::string bytes = std::string("keep\n[Directories]\n") + kFolders;
    WriteFileBytes(m_ini, bytes);
    CDirectories directories;
    UseTestFile(directories);
    EXPECT_STREQ("", directories.ReadSettings().c_str());
    // A longer folder makes the new text larger than the old one, so the failed write cannot fit
    // within the old bytes.
    directories.m_strDataDir = (m_folder.Path() + "a/longer/data/folder/").c_str();
    {
        // The disk fills up half way: once the old text is written back,
        // before any folder line.
        const platform::ScopedSafeFileFault fullDisk(bytes.size() / 2);
        // The failed write reports that nothing was saved and leaves the file byte for byte as
        // before.
        EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.WriteSettings().c_str());
        EXPECT_EQ(bytes, ReadFileBytes(m_ini));

        // A missing file: reading writes the defaults, and that fails too,
        // with no old file to keep.
        std::filesystem::remove(m_ini);
        CDirectories fresh;
        UseTestFile(fresh);
        // With no file, the read tries to create one. When that fails too, it says no file was
        // made, and none appears.
        EXPECT_STREQ(g_strMsgSettingsNotCreated, fresh.ReadSettings().c_str());
        EXPECT_FALSE(std::filesystem::exists(m_ini));
    }
    // Exactly one entry left means the failed writes left no temporary or partial file beside
    // Qel/.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}));  // only Qel/

    // A settings file that is a link stays one; the file it names is written.
    std::filesystem::create_directory(m_folder.Path() + "settings");
    WriteFileBytes(m_folder.Path() + "settings/Qel.INI", bytes);
    // The link's target is relative, so it resolves against the link's own folder, the test's
    // folder.
    std::filesystem::create_symlink("settings/Qel.INI", m_ini);
    // This write is outside the fault's block, so it succeeds and goes through the link.
    EXPECT_STREQ("", directories.WriteSettings().c_str());
    EXPECT_TRUE(std::filesystem::is_symlink(m_ini));
    EXPECT_EQ("keep\n[Directories]\n" + std::string(directories.m_strDataDir.c_str()) + "\n/b/\n/c/\n/d/\n/e/\n",
              ReadFileBytes(m_folder.Path() + "settings/Qel.INI"));
}

// A loop of links holds no file: nothing was kept.
TEST_F(FolderSettings, SettingsPathIsALinkLoop)
{
    // The link names itself, so resolving it never reaches a file.
    std::filesystem::create_symlink("Qel.INI", m_ini);
    CDirectories directories;
    UseTestFile(directories);
    EXPECT_STREQ(g_strMsgSettingsNotCreated, directories.ReadSettings().c_str());
    EXPECT_STREQ(g_strMsgSettingsNotCreated, directories.WriteSettings().c_str());
    // Neither call replaced the link with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(m_ini));
}

TEST_F(FolderSettings, SettingsPathIsAFolder)
{
    // A folder at the settings path can be neither read as a file nor replaced.
    ASSERT_EQ(0, ::mkdir(m_ini.c_str(), 0777));
    CDirectories directories;
    UseTestFile(directories);
    // Something exists at the path, so the message is "not saved" rather than "not created".
    EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.ReadSettings().c_str());
    EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.WriteSettings().c_str());
    EXPECT_TRUE(IsFolder(m_ini));
    // The read failed, so the folders stay at their defaults.
    EXPECT_STREQ((m_root + "Data/").c_str(), directories.m_strDataDir.c_str());
}

TEST(DirectoriesDialog, AcceptKeepsCaseAndAppendsTheSlash)
{
    CDirectoriesFields fields;
    fields.m_strData = "/home/ann/qel/data";
    fields.m_strExport = "/home/ann/Qel/Export/";
    fields.m_strEphemeris = "relative/eph";
    fields.m_strDeltaTime = "/srv/DeltaT";
    // An empty field stays empty and gets no slash.
    fields.m_strLimbProfiles = "";
    CString message;
    int focus = 0;
    ASSERT_TRUE(fields.Accept(&message, &focus));
    EXPECT_STREQ("/home/ann/qel/data/", fields.m_strData.c_str());
    EXPECT_STREQ("/home/ann/Qel/Export/", fields.m_strExport.c_str());
    EXPECT_STREQ("relative/eph/", fields.m_strEphemeris.c_str());
    EXPECT_STREQ("/srv/DeltaT/", fields.m_strDeltaTime.c_str());
    EXPECT_STREQ("", fields.m_strLimbProfiles.c_str());
}

TEST(DirectoriesDialog, LongFolderIsRefusedNotCut)
{
    CDirectoriesFields fields;
    fields.m_strData = "/d/";
    // This constructor repeats one character, here 99 times, which is still accepted.
    fields.m_strExport = CString('x', 99);
    fields.m_strEphemeris = CString('y', 100);
    fields.m_strDeltaTime = "/t/";
    CString message;
    int focus = 0;
    // 100 characters is over the limit, so Accept fails on the third field.
    EXPECT_FALSE(fields.Accept(&message, &focus));
    EXPECT_STREQ(g_strMsgFolderTooLong, message.c_str());
    // Focus goes to the field that was refused.
    EXPECT_EQ(IDC_DIR_EPHEMERIS, focus);
    EXPECT_EQ(100, fields.m_strEphemeris.GetLength());
    // Accept changes either all fields or none; here Data keeps its text.
    EXPECT_STREQ("/d/", fields.m_strData.c_str()) << "nothing changed";
}

TEST(DirectoriesDialog, WindowsFolderIsRefused)
{
    // A drive letter with backslashes, a drive letter with forward slashes, and a backslash inside
    // a Linux path are each refused.
    for (const char* windows : {"C:\\Qel\\", "c:/qel/", "/srv/qel\\limb/"}) {
        CDirectoriesFields fields;
        fields.m_strData = "/d";
        fields.m_strLimbProfiles = windows;
        CString message;
        int focus = 0;
        EXPECT_FALSE(fields.Accept(&message, &focus)) << windows;
        EXPECT_STREQ(g_strMsgFolderNotLinux, message.c_str());
        EXPECT_EQ(IDC_DIR_LIMB_PROFILES, focus);
        EXPECT_STREQ("/d", fields.m_strData.c_str()) << "nothing changed";
    }
}

// A line end would split the settings file's folder lines, a tab or another
// control byte name a folder no one can type again.
TEST(DirectoriesDialog, ControlCharacterIsRefused)
{
    // The bytes used are LF, CR, tab, 0x01, DEL, and UTF-8 encodings of C1 controls and of the
    // Unicode line and paragraph separators.
    for (const char* folder : {"/srv/eph\nline/", "/srv/eph\rline/", "\t/srv/eph/", "/srv/eph\x01/", "/srv/eph\x7F",
                               "/srv/eph\xC2\x85", "/srv/\xC2\x80/", "/srv/\xE2\x80\xA8/", "/srv/eph\xE2\x80\xA9"}) {
        CDirectoriesFields fields;
        fields.m_strData = "/d";
        fields.m_strDeltaTime = folder;
        CString message;
        int focus = 0;
        EXPECT_FALSE(fields.Accept(&message, &focus)) << folder;
        EXPECT_STREQ(g_strMsgFolderControlCharacter, message.c_str());
        EXPECT_EQ(IDC_DIR_DELTA_TIME, focus);
        // A refused field keeps its text unchanged.
        EXPECT_STREQ(folder, fields.m_strDeltaTime.c_str()) << "nothing changed";
        EXPECT_STREQ("/d", fields.m_strData.c_str());
    }
}

// Bytes 0x80 to 0x9F on their own are letters of a one-byte encoding; a
// sequence cut at the end of the name is no control character either.
TEST(DirectoriesDialog, LoneHighBytesAreNoControlCharacters)
{
    // Covers lone bytes 0x80 to 0x9F, a no-break space, the code point just before the line
    // separator, and sequences cut short at the end.
    for (const char* name : {"/srv/\x80\x85\x9F/", "/srv/\xC2\xA0/", "/srv/\xE2\x80\xA7", "/srv/\xC2", "/srv/\xE2\x80",
                             "\x85\xC2\xE2\xA8"})
        EXPECT_FALSE(HoldsControlCharacter(name)) << name;
}

TEST(DirectoriesDialog, OnlyAChangedDeltaTimeFolderAsksForAReload)
{
    CDirectories directories;
    CDirectoriesFields fields;
    // The fields start from the current folders, so only the fields set below differ.
    fields.LoadFrom(directories);
    fields.m_strData = "/x/data/";
    fields.m_strExport = "/x/export/";
    fields.m_strEphemeris = "/x/eph/";
    fields.m_strLimbProfiles = "/x/limb/";
    // Four folders changed but the Delta T folder did not, so no reload is asked for, while the
    // new folders are still applied.
    EXPECT_FALSE(ApplyDirectoriesFields(fields, directories));
    EXPECT_STREQ("/x/data/", directories.m_strDataDir.c_str());
    EXPECT_STREQ("/x/limb/", directories.m_strLimbProfilesDir.c_str());

    // Letter case alone is a change: the file system tells cases apart.
    CString upper = directories.m_strDeltaTimeDir;
    upper.MakeUpper();
    fields.m_strDeltaTime = upper;
    // Applying an upper-case Delta T folder counts as a change, and the Delta T file name is
    // rebuilt from it.
    EXPECT_TRUE(ApplyDirectoriesFields(fields, directories));
    EXPECT_STREQ((std::string(upper.c_str()) + "DeltaTime.dat").c_str(), directories.m_strDeltaTimeFile.c_str());
}
