// The Directories dialog and command, scripted headless.

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "AppTestFolder.h"
#include "GuiTestSupport.h"
#include "PastedNames.h"
#include "app/DeltaTime.h"
#include "app/DeltaTimeEditor.h"
#include "app/dialogs/DirectoriesDlg.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/detail/WndState.h"
#include "shared/Messages.h"

using platform::gui::DialogDriver;

namespace {

// Each test gets a fresh AppTestFolder, and SetUp points the settings file and each folder of
// m_directories into it, so the dialog and the command read and write only there.
class DirectoriesDialog : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The concatenations below take m_root to end with a path separator, since "Qel.INI" and
        // the folder names are appended to it directly.
        m_root = m_folder.Path();
        m_directories.m_strSettingsFile = (m_root + "Qel.INI").c_str();
        m_directories.m_strDataDir = (m_root + "Data/").c_str();
        m_directories.m_strExportDir = (m_root + "Export/").c_str();
        m_directories.m_strEphemerisDir = (m_root + "Ephemeris/").c_str();
        // The Delta T folder is set through SetDeltaTimeFolder, not by assigning a field. "Empty/"
        // holds no DeltaTime.dat, so loading from it fails until a test picks another folder.
        m_directories.SetDeltaTimeFolder((m_root + "Empty/").c_str());
        // The limb profiles folder is the test root itself, with no subfolder.
        m_directories.m_strLimbProfilesDir = m_root.c_str();
    }

    // A folder holding a two-entry "DeltaTime.dat".
    std::string TableFolder()
    {
        // Builds a folder with a DeltaTime.dat of two entries, January and April 2001, each 64.3
        // s. The test that changes the Delta T folder needs a file that really loads.
        const std::string folder = m_root + "Table/";
        std::filesystem::create_directory(folder);
        // A separate CDirectories tells Save where to write, so the fixture's m_directories keeps
        // its "Empty/" Delta T folder.
        CDirectories where;
        where.SetDeltaTimeFolder(folder.c_str());
        CDeltaTimes table;
        for (int month : {1, 4}) {
            auto* entry = new CDeltaTime;
            entry->m_dJulianDate = CDeltaTimeEditor::FirstOfMonth(month, 2001);
            entry->m_nMonth = month;
            entry->m_nYear = 2001;
            entry->m_fDeltaT = 64.3f;
            entry->m_strLine = CDeltaTime::FormatLine(month, 2001, 64.3f);
            table.AddEntry(entry);
        }
        table.m_nCount = 2;
        // Save answers with a message text, and an empty one means the file was written.
        EXPECT_STREQ("", table.Save(where).c_str());
        return folder;
    }

    // Owns the test's folder, whose path m_root holds. m_directories is the settings object that
    // every test hands to RunDirectoriesCommand.
    AppTestFolder m_folder;
    std::string m_root;
    CDirectories m_directories;
};

} // namespace

TEST_F(DirectoriesDialog, ShowsTheFoldersAndKeepsTheirCase)
{
    // Read before the command runs, because the command may rewrite the Delta T fields.
    const CString deltaFolder = m_directories.m_strDeltaTimeDir;
    // ExpectDialog queues a script that runs when IDD_DIRECTORIES opens inside
    // RunDirectoriesCommand, so it has to be queued before the call.
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        EXPECT_STREQ("Directories", d.Dialog().GetWindowText().c_str());
        EXPECT_STREQ((m_root + "Data/").c_str(), d.Text(IDC_DIR_DATA).c_str());
        EXPECT_STREQ(deltaFolder.c_str(), d.Text(IDC_DIR_DELTA_TIME).c_str());
        d.Type(IDC_DIR_DATA, (m_root + "MyData").c_str());
        d.Type(IDC_DIR_EXPORT, (m_root + "export/").c_str());
        d.Click(IDOK);
    });
    CDeltaTimes table;
    // FillZero gives g_nZeroDeltaTimeEntries entries. The count is checked again at the end to
    // show that changing other folders does not reload the table.
    table.FillZero();
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ((m_root + "MyData/").c_str(), m_directories.m_strDataDir.c_str());
    EXPECT_STREQ((m_root + "export/").c_str(), m_directories.m_strExportDir.c_str());
    EXPECT_TRUE(IsFolder(m_root + "MyData/"));
    // Searching for the path followed by "\n" shows it was written as the end of a line in the
    // settings file.
    EXPECT_NE(std::string::npos, ReadFileBytes(m_root + "Qel.INI").find(m_root + "MyData/\n"));
    // Only the Delta T folder reloads the table.
    EXPECT_EQ(g_nZeroDeltaTimeEntries, table.GetCount());
}

// A folder is the file system's own bytes in its field, shown and typed in
// any script.
TEST_F(DirectoriesDialog, FoldersInAnyScriptAreShownAndTypedAsTheirNames)
{
    // A folder name in Japanese script, set before the dialog opens, to check it is shown decoded
    // from UTF-8.
    m_directories.m_strEphemerisDir = (m_root + "日本/").c_str();
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        // Reaches the QLineEdit behind a control id through the window state, so the text is
        // checked as Qt holds it, not through the driver.
        const auto field = [&d](UINT id) {
            return static_cast<QLineEdit*>(
                platform::gui::detail::FindChild(d.Dialog().GetState(), id)->peer->Widget());
        };
        EXPECT_EQ(field(IDC_DIR_EPHEMERIS)->text(), QString::fromUtf8(m_root + "日本/"));
        QLineEdit* data = field(IDC_DIR_DATA);
        data->setFocus();
        data->selectAll();
        // One key event with Key_unknown carries the whole path as its text. It replaces what
        // selectAll selected, as typing over a selection would.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(m_root + "Łódź/"));
        QApplication::sendEvent(data, &typed);
        d.Click(IDOK);
    });
    CDeltaTimes table;
    table.FillZero();
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ((m_root + "Łódź/").c_str(), m_directories.m_strDataDir.c_str());
    EXPECT_TRUE(IsFolder(m_root + "Łódź/"));
}

// A folder whose name is not UTF-8 is shown with a replacement mark; typed
// at and put back as it was, it is still its own bytes.
TEST_F(DirectoriesDialog, FolderNotInUtf8TouchedAndKeptStaysItsBytes)
{
    const std::string folder = m_root + "Exp\xE9rt/";
    m_directories.m_strExportDir = folder.c_str();
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        auto* field = static_cast<QLineEdit*>(
            platform::gui::detail::FindChild(d.Dialog().GetState(), IDC_DIR_EXPORT)->peer->Widget());
        field->setFocus();
        // Moves the cursor to the end without selecting, so the typed "x" is appended.
        field->end(false);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(field, &typed);
        EXPECT_EQ(field->text(), QString::fromUtf8(m_root + "Exp\xEF\xBF\xBDrt/x"));
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(field, &back);
        d.Click(IDOK);
    });
    CDeltaTimes table;
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ(folder.c_str(), m_directories.m_strExportDir.c_str());
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_FALSE(std::filesystem::exists(m_root + "Exp\xEF\xBF\xBDrt/"));
    // The settings file holds the raw bytes as a whole line, with line ends on both sides.
    EXPECT_NE(std::string::npos, ReadFileBytes(m_root + "Qel.INI").find("\n" + folder + "\n"));
}

TEST_F(DirectoriesDialog, TooLongFolderIsRefusedAndNothingChanges)
{
    const std::string tooLong = "/" + std::string(98, 'a') + "/";  // 100 characters
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        d.Type(IDC_DIR_DATA, "/x/");
        d.Type(IDC_DIR_EPHEMERIS, tooLong.c_str());
        // Queued before the click that raises the message box.
        ui.ExpectMessage(g_strMsgFolderTooLong);
        d.Click(IDOK);
        // A refused folder keeps the dialog open, puts the focus on the offending field and leaves
        // its text whole.
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(static_cast<UINT>(IDC_DIR_EPHEMERIS), d.FocusId());
        EXPECT_STREQ(tooLong.c_str(), d.Text(IDC_DIR_EPHEMERIS).c_str());  // not cut
        d.Type(IDC_DIR_EPHEMERIS, tooLong.substr(1).c_str());  // 99 characters
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    CDeltaTimes table;
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ(tooLong.substr(1).c_str(), m_directories.m_strEphemerisDir.c_str());

    // Cancel must leave the data folder alone even though a new one was typed.
    const CString before = m_directories.m_strDataDir;
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        d.Type(IDC_DIR_DATA, "/elsewhere");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ(before.c_str(), m_directories.m_strDataDir.c_str());
}

// A folder pasted with a line end in it is refused: the settings file keeps
// its lines and no folder of that name is made.
TEST_F(DirectoriesDialog, PastedLineEndIsRefused)
{
    // The settings file is written beforehand so it can be compared byte for byte after the
    // refusal.
    const std::string kept = "[Directories]\n/a/\n/b/\n/c/\n/d/\n/e/\n";
    WriteFileBytes(m_root + "Qel.INI", kept);
    const CString before = m_directories.m_strEphemerisDir;
    const std::string pasted = m_root + "eph\nline/";
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        // Pasted rather than typed, so the line end reaches the field inside the text.
        PasteInto(d, IDC_DIR_EPHEMERIS, QString::fromUtf8(pasted));
        ui.ExpectMessage(g_strMsgFolderControlCharacter);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(static_cast<UINT>(IDC_DIR_EPHEMERIS), d.FocusId());
        d.Click(IDCANCEL);
    });
    CDeltaTimes table;
    EXPECT_EQ(IDCANCEL, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ(before.c_str(), m_directories.m_strEphemerisDir.c_str());
    EXPECT_EQ(kept, ReadFileBytes(m_root + "Qel.INI"));
    EXPECT_FALSE(std::filesystem::exists(pasted));
}

// A line break or another control character beyond ASCII, pasted into a
// folder, is refused as a tab is: no folder of that name is made and the
// settings file does not get it. The printable characters next to them are
// taken.
TEST_F(DirectoriesDialog, PastedControlCharactersBeyondAsciiAreRefused)
{
    // Each case reruns the command on the same m_directories, and accepted cases move the
    // ephemeris folder for the later ones. So each check compares against this case's own folder.
    // SCOPED_TRACE names the character in any failure.
    for (const PastedCharacter& c : g_aPastedCharacters) {
        SCOPED_TRACE(c.what);
        const QString pasted = QString::fromUtf8(m_root) + "eph" + QChar(c.character) + "x/";
        const std::string folder = pasted.toUtf8().toStdString();
        ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
            PasteInto(d, IDC_DIR_EPHEMERIS, pasted);
            if (c.refused) {
                ui.ExpectMessage(g_strMsgFolderControlCharacter);
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended());
                EXPECT_EQ(static_cast<UINT>(IDC_DIR_EPHEMERIS), d.FocusId());
                d.Click(IDCANCEL);
            } else {
                d.Click(IDOK);
            }
        });
        CDeltaTimes table;
        EXPECT_EQ(c.refused ? IDCANCEL : IDOK, RunDirectoriesCommand(m_directories, table));
        // For a refused character the field still holds an earlier folder, so the comparison is
        // false, as !c.refused expects.
        EXPECT_EQ(!c.refused, m_directories.m_strEphemerisDir == folder.c_str());
        EXPECT_EQ(!c.refused, IsFolder(folder));
        EXPECT_EQ(!c.refused, ReadFileBytes(m_root + "Qel.INI").find(folder) != std::string::npos);
    }
}

TEST_F(DirectoriesDialog, OnlyANewDeltaTimeFolderReloadsTheTable)
{
    const std::string tableFolder = TableFolder();
    CDeltaTimes table;
    // The fixture's "Empty/" folder has no file, so Load answers a message and leaves the
    // zero-filled table.
    EXPECT_STRNE("", table.Load(m_directories).c_str());  // no file there yet
    ASSERT_EQ(g_nZeroDeltaTimeEntries, table.GetCount());

    // The folder with the file: exactly its entries, no message.
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        d.Type(IDC_DIR_DELTA_TIME, tableFolder.substr(0, tableFolder.size() - 1).c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_STREQ((tableFolder + "DeltaTime.dat").c_str(), m_directories.m_strDeltaTimeFile.c_str());
    ASSERT_EQ(2, table.GetCount());
    EXPECT_TRUE(m_directories.m_bDeltaTimeLoaded);

    // Other folders changed: the table in memory is not read again.
    table.GetEntry(0)->m_fDeltaT = 1.5f;
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        d.Type(IDC_DIR_DATA, (m_root + "Other/").c_str());
        d.Type(IDC_DIR_LIMB_PROFILES, (m_root + "Limb/").c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    EXPECT_EQ(1.5f, table.GetEntry(0)->m_fDeltaT);

    // Twice to folders without the file: 45 zero entries, not 90.
    for (const char* folder : {"None1/", "None2/"}) {
        ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
            d.Type(IDC_DIR_DELTA_TIME, (m_root + folder).c_str());
            d.Click(IDOK);
        });
        ui.ExpectMessage(g_strMsgDeltaTimeFileMissing);
        EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    }
    EXPECT_EQ(g_nZeroDeltaTimeEntries, table.GetCount());
    EXPECT_FALSE(m_directories.m_bDeltaTimeLoaded);
}

TEST_F(DirectoriesDialog, ASettingsFileThatCannotBeWrittenIsToldAndKept)
{
    const std::string kept = "[Directories]\n/a/\n/b/\n/c/\n/d/\n/e/\n";
    WriteFileBytes(m_root + "Qel.INI", kept);
    // fullDisk is in force until the end of the test, so the command's write of the settings file
    // fails.
    const platform::ScopedSafeFileFault fullDisk(kept.size() / 2);
    ui.ExpectDialog(IDD_DIRECTORIES, [&](DialogDriver& d) {
        d.Type(IDC_DIR_DATA, (m_root + "MyData/").c_str());
        d.Click(IDOK);
    });
    // Expected after the dialog closes, when the command tries to save.
    ui.ExpectMessage(g_strMsgSettingsNotSaved);
    CDeltaTimes table;
    EXPECT_EQ(IDOK, RunDirectoriesCommand(m_directories, table));
    // The failed write leaves the old file intact, byte for byte.
    EXPECT_EQ(kept, ReadFileBytes(m_root + "Qel.INI"));
    // The folders in memory are the new ones all the same.
    EXPECT_STREQ((m_root + "MyData/").c_str(), m_directories.m_strDataDir.c_str());
}
