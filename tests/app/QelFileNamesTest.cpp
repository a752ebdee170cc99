// File names in any script: a path is the file system's own bytes from the
// file dialog to the file and into the recent-file profile; titles and menus
// show it readably.

#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "AppTestFolder.h"
#include "QelAppTestSupport.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

// é, ł and 日本 in UTF-8, as a file system under a UTF-8 locale has them.
const char* const s_names[] = {"soirée.qel", "Łódź.qel", "日本.qel"};

class QelFileNamesTest : public QelAppTest {
protected:
    platform::gui::detail::MainPeer* MainPeer()
    {
        return dynamic_cast<platform::gui::detail::MainPeer*>(frame->GetState()->peer.get());
    }
    QString MainTitle() { return MainPeer()->Window()->windowTitle(); }
    QString ChildTitle() { return frame->MDIGetActive()->GetState()->peer->Widget()->windowTitle(); }
    // The recent files as the File menu shows them once it opens.
    std::vector<QString> RecentEntries()
    {
        EXPECT_TRUE(MainPeer()->PrepareMenuOf(ID_FILE_MRU_FILE1));
        std::vector<QString> entries;
        for (QAction* top : MainPeer()->Window()->menuBar()->actions())
            if (top->menu())
                for (QAction* a : top->menu()->actions())
                    if (a->property("qelRecent").toBool())
                        entries.push_back(a->text());
        return entries;
    }
};

TEST_F(QelFileNamesTest, DocumentsNamedInAnyScriptAreSavedOpenedAndShownByTheirNames)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    registry_test::AddObserver(doc->m_settings, "Ren\xE9" "e \x8A");  // a text: Windows-1252 inside
    for (const char* name : s_names) {
        const std::string path = m_folder.Path() + name;
        ui.ExpectFileDialog(FALSE, path.c_str());
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_SAVE_AS)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << name;
        EXPECT_STREQ(doc->GetPathName().c_str(), path.c_str());
        EXPECT_EQ(ChildTitle(), QString::fromUtf8(name));
        EXPECT_EQ(MainTitle(), "Selvarin - " + QString::fromUtf8(name));
        EXPECT_EQ(RecentEntries().front(), "&1 " + QString::fromUtf8(path));
    }
    doc->OnCloseDocument();

    for (const char* name : s_names) {
        const std::string path = m_folder.Path() + name;
        ui.ExpectFileDialog(TRUE, path.c_str());
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_OPEN)) << name;
        CQelDoc* opened = ActiveDocument();
        EXPECT_STREQ(opened->GetPathName().c_str(), path.c_str());
        ASSERT_EQ(opened->m_settings.m_observers.GetCount(), 1);
        EXPECT_STREQ(opened->m_settings.m_observers.GetHead()->m_strName.c_str(), "Ren\xE9" "e \x8A");
        EXPECT_EQ(ChildTitle(), QString::fromUtf8(name));
    }
    // The Window menu lists them by their names.
    ASSERT_TRUE(MainPeer()->PrepareMenuOf(ID_WINDOW_CASCADE));
    for (UINT i = 0; i < 3; ++i) {
        QAction* entry = MainPeer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD + i);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->text(), QString("&%1 ").arg(i + 1) + QString::fromUtf8(s_names[i]));
    }
    // Save changes to ...? names the file as it is.
    const std::string last = m_folder.Path() + s_names[2];
    ActiveDocument()->SetModifiedFlag();
    ui.ExpectMessage(("Save changes to " + last + "?").c_str(), IDNO);
    frame->MDIGetActive()->OnClose();

    // The profile holds the names as Qt's settings write them.
    Exit();
    QSettings qt(QString::fromStdString(ProfilePath()), QSettings::IniFormat);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(qt.value(QString("Recent File List/File%1").arg(i + 1)).toString(),
                  QString::fromUtf8(m_folder.Path() + s_names[2 - i]));
}

// Entries as Qt's settings or another program wrote them, one of them not
// UTF-8 at all: start and exit leave them as they were, and each is the file
// it names.
TEST_F(QelFileNamesTest, RecentFilesInAnyScriptSurviveStartAndExitAndStillOpen)
{
    const std::string lodz = m_folder.Path() + s_names[1];
    {
        CQelDoc saved;
        ASSERT_TRUE(saved.SerializeFile(lodz.c_str(), TRUE));
    }
    const std::string profile = "[Recent%20File%20List]\nFile1=" + lodz +
                                "\nFile2=/home/ann/日本.qel\nFile3=/home/ann/caf\xE9.qel\n";
    std::filesystem::create_directories(std::filesystem::path(ProfilePath()).parent_path());
    WriteFileBytes(ProfilePath(), profile);

    Start();
    const std::vector<CString> recent = {lodz.c_str(), "/home/ann/日本.qel", "/home/ann/caf\xE9.qel"};
    EXPECT_EQ(app.GetRecentFiles(), recent);
    const std::vector<QString> shown = {"&1 " + QString::fromUtf8(lodz), QString::fromUtf8("&2 /home/ann/日本.qel"),
                                        QString::fromUtf8("&3 /home/ann/café.qel")};
    EXPECT_EQ(RecentEntries(), shown);

    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_MRU_FIRST));
    EXPECT_STREQ(ActiveDocument()->GetPathName().c_str(), lodz.c_str());
    EXPECT_EQ(ChildTitle(), QString::fromUtf8(s_names[1]));
    EXPECT_EQ(app.GetRecentFiles(), recent);

    Exit();
    EXPECT_EQ(ReadFileBytes(ProfilePath()), profile);
}

}  // namespace
