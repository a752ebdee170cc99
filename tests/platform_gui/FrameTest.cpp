#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/ProfileFile.h"
#include "platform/gui/demo/DemoApp.h"
#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;

namespace {

// One folder per test and process: tests run in parallel.
std::filesystem::path TempDir(const char* name)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               (std::string(name) + "_" + test->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The demonstration frame, started as the program starts it.
class FrameTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_dir = TempDir("qel_gui_frame_test");
        // The profile goes into the test's folder.
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        m_hadXdg = xdg != nullptr;
        m_oldXdg = xdg ? xdg : "";
        ::setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        ASSERT_TRUE(app.InitInstance());
        frame = static_cast<CDemoFrame*>(app.m_pMainWnd);
    }
    void TearDown() override
    {
        app.CloseAllDocuments(TRUE);
        app.ExitInstance();
        delete app.m_pMainWnd;
        app.m_pMainWnd = nullptr;
        GuiTest::TearDown();
        std::filesystem::remove_all(m_dir);
        if (m_hadXdg)
            ::setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    CDemoView* ActiveView() { return static_cast<CDemoView*>(frame->MDIGetActive()->GetActiveView()); }
    platform::gui::detail::MainPeer* Peer()
    {
        return dynamic_cast<platform::gui::detail::MainPeer*>(frame->GetState()->peer.get());
    }
    // An entry of the menu as it is shown once its menu opens: whether it can
    // be chosen and whether it carries a check mark.
    struct Entry {
        bool enabled = false;
        bool checked = false;
    };
    Entry Shown(UINT id)
    {
        EXPECT_TRUE(Peer()->PrepareMenuOf(id)) << id;
        QAction* a = Peer()->FindMenuAction(id);
        return a ? Entry{a->isEnabled(), a->isChecked()} : Entry{};
    }
    static QMdiSubWindow* Sub(CMDIChildWnd* child)
    {
        return static_cast<QMdiSubWindow*>(child->GetState()->peer->Widget());
    }

    std::filesystem::path m_dir;
    bool m_hadXdg = false;
    std::string m_oldXdg;
    CDemoApp app;
    CDemoFrame* frame = nullptr;
};

TEST_F(FrameTest, StartsWithOneDocumentWindowDrawingInLoEnglish)
{
    ASSERT_EQ(frame->GetChildCount(), 1);
    CDemoView* view = ActiveView();
    EXPECT_EQ(view->GetDocument()->GetTitle(), "Demo1");
    EXPECT_EQ(frame->MDIGetActive()->GetWindowText(), "Demo1");
    EXPECT_EQ(frame->GetWindowText(), "Selvarin - Demo1");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "For Help, press F1");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "CAP");

    CDrawRecorder rec;
    CRecordingDC dc(rec);
    view->DrawOn(&dc);
    const DrawRecord* title = rec.FindText("Qel file summary");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->mapMode, MM_LOENGLISH);
    EXPECT_EQ(title->x1, 10);
    EXPECT_EQ(title->y1, -10);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const DrawRecord* doc = rec.FindText("Document:");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->y1, -10 - 2 * (tm.tmHeight + 2));

    // The view's widget paints through the same calls.
    CDrawRecorder painted;
    view->SetDrawRecorder(&painted);
    QWidget* w = view->GetState()->peer->Widget();
    w->resize(400, 300);
    w->grab();
    EXPECT_NE(painted.FindText("Qel file summary"), nullptr);
    view->SetDrawRecorder(nullptr);

    // The mouse reaches the view's handlers.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &click);
    EXPECT_EQ(view->m_nClicks, 1);
    EXPECT_TRUE(view->GetDocument()->IsModified());
}

TEST_F(FrameTest, MenusCarryMnemonicsAndAcceleratorTexts)
{
    auto* peer = dynamic_cast<platform::gui::detail::MainPeer*>(frame->GetState()->peer.get());
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->MenuText(ID_FILE_NEW), "&New\tCtrl+N");
    EXPECT_EQ(peer->MenuText(ID_DEMO_DIALOG), "&Dialog...\tCtrl+G");  // the document's menu
}

// The bars are the main frame's: a document window leaves their commands to
// it, so they work with and without a document open.
TEST_F(FrameTest, ToolbarAndStatusBarWorkWithADocumentOpen)
{
    ASSERT_EQ(frame->GetChildCount(), 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (const UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
            CWnd* bar = id == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(frame->GetToolBar()) : frame->GetStatusBar();
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(Shown(id).enabled) << id;
            EXPECT_TRUE(Shown(id).checked) << id;
            EXPECT_TRUE(frame->ExecuteCommand(id)) << id;
            EXPECT_FALSE(bar->IsWindowVisible()) << id;
            EXPECT_TRUE(Shown(id).enabled) << id;
            EXPECT_FALSE(Shown(id).checked) << id;
            EXPECT_TRUE(frame->ExecuteCommand(id)) << id;
            EXPECT_TRUE(bar->IsWindowVisible()) << id;
        }
        if (pass == 0)
            frame->MDIGetActive()->OnClose();  // and again without a document
        ASSERT_EQ(frame->GetChildCount(), 0);
    }
}

// The Window menu lists the document windows below its commands, numbered,
// the active one checked; choosing one activates it.
TEST_F(FrameTest, WindowMenuListsTheDocumentWindowsAndActivatesOne)
{
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_NEW));
    ASSERT_EQ(frame->GetChildCount(), 2);
    CMDIChildWnd* first = frame->GetChild(0);
    CMDIChildWnd* second = frame->GetChild(1);
    EXPECT_EQ(frame->MDIGetActive(), second);
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_WINDOW_CASCADE));
    EXPECT_EQ(Peer()->MenuText(AFX_IDM_FIRST_MDICHILD), "&1 Demo1");
    EXPECT_EQ(Peer()->MenuText(AFX_IDM_FIRST_MDICHILD + 1), "&2 Demo2");
    EXPECT_EQ(Peer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD + 2), nullptr);
    EXPECT_TRUE(Shown(AFX_IDM_FIRST_MDICHILD).enabled);
    EXPECT_FALSE(Shown(AFX_IDM_FIRST_MDICHILD).checked);
    EXPECT_TRUE(Shown(AFX_IDM_FIRST_MDICHILD + 1).checked);

    ASSERT_NE(Peer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD), nullptr);
    Peer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD)->trigger();
    EXPECT_EQ(frame->MDIGetActive(), first);
    EXPECT_EQ(Sub(first)->mdiArea()->activeSubWindow(), Sub(first));
    EXPECT_TRUE(Shown(AFX_IDM_FIRST_MDICHILD).checked);
    EXPECT_FALSE(Shown(AFX_IDM_FIRST_MDICHILD + 1).checked);

    // Closed windows leave the list; with none the menu has no list.
    second->OnClose();
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_WINDOW_CASCADE));
    EXPECT_EQ(Peer()->MenuText(AFX_IDM_FIRST_MDICHILD), "&1 Demo1");
    EXPECT_EQ(Peer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD + 1), nullptr);
    first->OnClose();
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_WINDOW_CASCADE));
    EXPECT_EQ(Peer()->FindMenuAction(AFX_IDM_FIRST_MDICHILD), nullptr);
}

// Cascade gives each window the size its view asked for, not a minimal one.
TEST_F(FrameTest, CascadeKeepsEachWindowLargeEnoughForItsView)
{
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_NEW));
    ASSERT_EQ(frame->GetChildCount(), 2);
    frame->GetChild(1)->SetClientSize(600, 300);
    EXPECT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
    const QSize asked[2] = {QSize(520, 380), QSize(600, 300)};
    for (int i = 0; i < 2; ++i) {
        QMdiSubWindow* sub = Sub(frame->GetChild(i));
        const QSize view = sub->widget()->size();
        EXPECT_GE(view.width(), asked[i].width()) << i;
        EXPECT_GE(view.height(), asked[i].height()) << i;
    }
    EXPECT_NE(Sub(frame->GetChild(0))->pos(), Sub(frame->GetChild(1))->pos());
}

// After Cascade every title bar is in sight, covered by no other window,
// and a click on it reaches its own window; the active one is on top.
TEST_F(FrameTest, CascadeLeavesEveryTitleBarInSightWithTheActiveWindowOnTop)
{
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_NEW));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_NEW));
    ASSERT_EQ(frame->GetChildCount(), 3);
    QMdiArea* area = Sub(frame->GetChild(0))->mdiArea();
    ASSERT_NE(area, nullptr);
    area->parentWidget()->show();
    // The middle one active: neither first nor last made.
    frame->MDIActivate(frame->GetChild(1));
    QMdiSubWindow* active = Sub(frame->GetChild(1));
    EXPECT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
    QApplication::processEvents();

    EXPECT_EQ(frame->MDIGetActive(), frame->GetChild(1));
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 3);
    EXPECT_EQ(stacked.back(), active);
    for (int i = 0; i < stacked.size(); ++i) {
        QMdiSubWindow* sub = stacked[i];
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        const QRect bar(sub->pos(), QSize(sub->width(), title));
        QRegion seen(bar);
        for (int above = i + 1; above < stacked.size(); ++above)
            seen -= stacked[above]->geometry();
        EXPECT_EQ(seen, QRegion(bar)) << sub->windowTitle().toStdString();
        // The window a click on the middle of its title bar lands in.
        QWidget* hit = area->viewport()->childAt(bar.center());
        while (hit && !qobject_cast<QMdiSubWindow*>(hit))
            hit = hit->parentWidget();
        EXPECT_EQ(hit, sub) << sub->windowTitle().toStdString();
    }
}

TEST_F(FrameTest, DisabledCommandNeverRunsAndRoutingReachesTheDocument)
{
    CDemoDoc* doc = ActiveView()->GetDocument();
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_SAVE));  // not modified
    EXPECT_FALSE(frame->ExecuteCommand(ID_FILE_SAVE));    // no file dialog
    EXPECT_FALSE(frame->IsCommandEnabled(32999));         // nobody handles it

    ui.ExpectDialog(IDD_DEMO, [](DialogDriver& d) {
        d.Type(IDC_COUNT, "2");
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_DEMO_DIALOG));
    EXPECT_EQ(doc->m_nDialogResult, IDOK);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame->GetToolBar()->IsButtonEnabled(ID_FILE_SAVE));  // idle ran after the command

    const std::string path = (m_dir / "first.qel").string();
    ui.ExpectFileDialog(FALSE, path.c_str());
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "first.qel");
    ASSERT_EQ(app.GetRecentFiles().size(), 1u);
    EXPECT_EQ(app.GetRecentFiles()[0], path.c_str());
}

TEST_F(FrameTest, SeveralViewsPerDocumentAndDocumentFreedWithItsLastView)
{
    CMDIChildWnd* first = frame->MDIGetActive();
    CDocument* doc = first->GetDocument();
    CDocTemplate* tmpl = doc->GetDocTemplate();
    CFrameWnd* second = tmpl->CreateNewFrame(doc, first);
    ASSERT_NE(second, nullptr);
    tmpl->InitialUpdateFrame(second, doc);
    EXPECT_EQ(doc->GetViewCount(), 2);
    EXPECT_EQ(second->GetWindowText(), "Demo1:2");
    EXPECT_EQ(frame->MDIGetActive(), second);

    doc->SetModifiedFlag();
    static_cast<CMDIChildWnd*>(second)->OnClose();  // not the last window: no question
    EXPECT_EQ(doc->GetViewCount(), 1);
    EXPECT_EQ(tmpl->GetDocumentCount(), 1);

    ui.ExpectMessage("Save changes to Demo1?", IDCANCEL);
    frame->MDIGetActive()->OnClose();
    EXPECT_EQ(tmpl->GetDocumentCount(), 1);  // cancelled: stays

    ui.ExpectMessage("Save changes to Demo1?", IDNO);
    frame->MDIGetActive()->OnClose();
    EXPECT_EQ(tmpl->GetDocumentCount(), 0);
    EXPECT_EQ(frame->GetChildCount(), 0);
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_DEMO_DIALOG));  // no document, no handler
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_NEW));
}

TEST_F(FrameTest, OpenFailureIsReportedAndRecentListKeepsTen)
{
    ui.ExpectFileDialog(TRUE, (m_dir / "missing.qel").string().c_str());
    ui.ExpectMessage(CString("Failed to open document.\n") + (m_dir / "missing.qel").string().c_str() +
                     "\n" + std::strerror(ENOENT));
    app.OnFileOpen();
    EXPECT_EQ(frame->GetChildCount(), 1);

    for (int i = 0; i < 12; ++i) {
        CString p;
        p.Format("/tmp/file%d.qel", i);
        app.AddToRecentFileList(p);
    }
    app.AddToRecentFileList("/tmp/file5.qel");  // moves to the top
    ASSERT_EQ(app.GetRecentFiles().size(), 10u);
    EXPECT_EQ(app.GetRecentFiles()[0], "/tmp/file5.qel");
    app.SaveStdProfileSettings();
    CDemoApp* again = &app;
    again->LoadStdProfileSettings(10);
    EXPECT_EQ(app.GetRecentFiles()[0], "/tmp/file5.qel");
    EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "/tmp/file5.qel");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "Local AppWizard-Generated Applications" / "QelDemo.ini"));
}

// A program that is killed (logout, kill) never reaches its exit: the
// profile holds the list as it stands after every change.
TEST_F(FrameTest, TheRecentFileListIsOnDiskAfterEveryChange)
{
    const CString profilePath = CProfileFile::PathFor(app.m_strRegistryKey, app.m_pszAppName);
    auto onDisk = [&profilePath]() {
        CProfileFile profile(profilePath);
        EXPECT_TRUE(profile.Read());
        std::vector<CString> paths;
        CString entry;
        CString path;
        for (UINT i = 1; entry.Format("File%u", i), profile.GetPath("Recent File List", entry, path); ++i)
            paths.push_back(path);
        return paths;
    };
    for (int i = 0; i < 10; ++i) {
        app.AddToRecentFileList((m_dir / ("evening" + std::to_string(i) + ".qel")).string().c_str());
        EXPECT_EQ(onDisk(), app.GetRecentFiles()) << i;
    }
    app.AddToRecentFileList((m_dir / "evening3.qel").string().c_str());  // moves to the top
    EXPECT_EQ(onDisk().front(), (m_dir / "evening3.qel").string().c_str());

    // A file that is gone leaves the list, on disk too.
    ui.ExpectMessage(CString("Failed to open document.\n") + (m_dir / "evening3.qel").string().c_str() +
                     "\n" + std::strerror(ENOENT));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_MRU_FIRST));
    ASSERT_EQ(app.GetRecentFiles().size(), 9u);
    EXPECT_EQ(onDisk(), app.GetRecentFiles());
}

// A tab would put the rest of a name in the shortcut column, a line end
// make two lines and an ampersand underline the next letter: the entries
// show them as they are or as marks, the list keeps the bytes.
TEST_F(FrameTest, RecentNamesWithControlCharactersStayOnOneLine)
{
    app.AddToRecentFileList("/tmp/Tom&Jerry.qel");
    app.AddToRecentFileList("/tmp/new\nline.qel");
    app.AddToRecentFileList("/tmp/tab\tbed.qel");
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_FILE_MRU_FILE1));
    QStringList shown;
    for (QWidget* w : QApplication::allWidgets())
        for (QAction* a : w->actions())
            if (a->property("qelRecent").toBool())
                shown << a->text();
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("&1 /tmp/tab\u2192bed.qel"),
                                  QString::fromUtf8("&2 /tmp/new\u21B5line.qel"),
                                  QString("&3 /tmp/Tom&&Jerry.qel")}));
    EXPECT_EQ(app.GetRecentFiles()[1], "/tmp/new\nline.qel");
}

// The placeholder stands greyed in the File menu while there is no recent
// file and does nothing; once there is one, its command opens that file.
TEST_F(FrameTest, RecentFilePlaceholderIsGreyedWhileTheListIsEmpty)
{
    ASSERT_TRUE(app.GetRecentFiles().empty());
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_FILE_MRU_FILE1));
    QAction* placeholder = Peer()->FindMenuAction(ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(placeholder->isEnabled());
    EXPECT_FALSE(frame->ExecuteCommand(ID_FILE_MRU_FILE1));

    app.AddToRecentFileList("/tmp/first.qel");
    ASSERT_TRUE(Peer()->PrepareMenuOf(ID_FILE_MRU_FILE1));
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_MRU_FILE1));
}

TEST_F(FrameTest, SavedDocumentOpensAgain)
{
    CDemoDoc* doc = ActiveView()->GetDocument();
    doc->m_strName = "Leiden";
    const std::string path = (m_dir / "saved.qel").string();
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);  // already open: activated
    EXPECT_EQ(frame->GetChildCount(), 1);
    doc->OnCloseDocument();
    auto* reopened = static_cast<CDemoDoc*>(app.OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_strName, "Leiden");
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(FrameTest, ExitAsksToSaveAndClosesEveryDocument)
{
    ActiveView()->GetDocument()->SetModifiedFlag();
    ui.ExpectMessage("Save changes to Demo1?", IDCANCEL);
    EXPECT_TRUE(frame->ExecuteCommand(ID_APP_EXIT));
    EXPECT_EQ(frame->GetChildCount(), 1);
    ui.ExpectMessage("Save changes to Demo1?", IDNO);
    frame->ExecuteCommand(ID_APP_EXIT);
    EXPECT_EQ(frame->GetChildCount(), 0);
    EXPECT_FALSE(frame->IsWindowVisible());
}

TEST_F(FrameTest, MessagePaneShowsIdleTextAndSetText)
{
    frame->SetMessageText("Computing predictions may take a while ...");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Computing predictions may take a while ...");
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "For Help, press F1");
}

}  // namespace
