/*
 * Runs the application object on top of Qt. AfxWinMain builds the QApplication, and
 * EnsureApplication then fixes the numeric locale, ignores SIGXFSZ and installs an event filter.
 * That filter arms a zero-interval timer, so OnIdle runs once the queue drains after input.
 * InitInstance, Run (the Qt event loop) and ExitInstance follow in that order. The CWinApp
 * constructor sets a global pointer and the destructor clears it; through it AfxGetApp, the idle
 * timer and the free functions reach the application. Profile values and the recent-file list go
 * through a CProfileFile that is read again for every access and written back whole.
 */
#include "platform/gui/WinApp.h"

#include <clocale>
#include <csignal>

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QTimer>

#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/ProfileFile.h"
#include "platform/gui/QtText.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UiDriver.h"
#include "platform/gui/View.h"
#include "platform/gui/WaitCursor.h"
#include "platform/gui/detail/DropTargetGuard.h"

namespace {

// The constructor sets this pointer. The destructor clears it only if it still points at that
// object, so with two CWinApp objects the one built last is the one seen.
CWinApp* g_app = nullptr;

// Schedules the idle step once the event queue has been worked off after
// input, as the message loop does when it runs dry.
class IdleFilter : public QObject {
public:
    // A single-shot timer with zero interval fires only once the event loop has no pending events.
    // So OnIdle runs after the events caused by the input have been handled.
    IdleFilter()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        // g_app is read when the timer fires, so a timeout with no application object does
        // nothing.
        QObject::connect(&m_timer, &QTimer::timeout, []() {
            if (g_app)
                g_app->OnIdle(0);
        });
    }
    // The filter is installed on the application, so it sees every object's events. Only these
    // releases and window changes arm the timer, and an armed timer is not restarted, so a burst
    // of them gives one idle step. The base result is returned, so no event is swallowed.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::Close:
            if (!m_timer.isActive())
                m_timer.start();
            break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }
    // Restarts the timer unconditionally. Run uses it to get one idle step before any input
    // arrives.
    void Kick() { m_timer.start(); }
    QTimer m_timer;
};

IdleFilter* g_idle = nullptr;

// The profile file under the registry key.
CProfileFile Profile(const CWinApp& app)
{
    const CString key = app.m_strRegistryKey.IsEmpty() ? CString("Selvarin") : app.m_strRegistryKey;
    return CProfileFile(CProfileFile::PathFor(key, app.m_pszAppName ? app.m_pszAppName : "Qel"));
}

constexpr const char* s_strRecentSection = "Recent File List";

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(nullptr), m_appName(lpszAppName ? lpszAppName : "Qel")
{
    // m_pszAppName points into m_appName, so it is valid for as long as this object lives and
    // m_appName is left unchanged.
    m_pszAppName = m_appName.c_str();
    g_app = this;
    MapCommand(ID_FILE_NEW, &CWinApp::OnFileNew);
    MapCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen);
    MapCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup);
    MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
    // Every id from first to last goes to one handler, which turns the id into a list index. The
    // update handler is mapped to the first entry only.
    MapCommandRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile);
    MapUpdate(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu);
    MapCommand(ID_HELP_INDEX, &CWinApp::OnHelpIndex);
    MapCommand(ID_HELP_USING, &CWinApp::OnHelpUsing);
    // All four general help ids open the same help file.
    MapCommand(ID_HELP_FINDER, &CWinApp::OnHelp);
    MapCommand(ID_HELP, &CWinApp::OnHelp);
    MapCommand(ID_CONTEXT_HELP, &CWinApp::OnHelp);
    MapCommand(ID_DEFAULT_HELP, &CWinApp::OnHelp);
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* t : m_templates)
        delete t;
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

// The recent list is written only when LoadStdProfileSettings set a positive size; with m_nMaxMRU
// at zero the profile file is not touched.
int CWinApp::ExitInstance()
{
    if (m_nMaxMRU > 0)
        SaveStdProfileSettings();
    return 0;
}

// Without a Qt application there is no loop, and -1 comes back. The kick gives one idle step
// (cursor, toolbar) before the first event.
int CWinApp::Run()
{
    if (!QCoreApplication::instance())
        return -1;
    if (g_idle)
        g_idle->Kick();
    return QCoreApplication::exec();
}

// Returning FALSE asks for no further idle calls. The count argument is ignored.
BOOL CWinApp::OnIdle(long)
{
    // The wait cursor never outlives the work that set it.
    platform::gui::SetWaitCursor(false);
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        if (frame->GetToolBar())
            frame->GetToolBar()->UpdateButtons();
    }
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) { m_strRegistryKey = lpszRegistryKey; }

// The list is emptied before reading, so a failed read leaves it empty rather than stale. Missing
// or empty entries are skipped. With File1 and File3 set and nMaxMRU 4, the list holds two paths,
// which the next save writes as File1 and File2.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    m_recent.clear();
    // A profile that is not a plain file of a sane size gives no list.
    CProfileFile profile = Profile(*this);
    if (!profile.Read())
        return;
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        CString entry;
        entry.Format("File%u", i);
        CString path;
        if (profile.GetPath(s_strRecentSection, entry, path) && !path.IsEmpty())
            m_recent.push_back(path);
    }
}

void CWinApp::SaveStdProfileSettings()
{
    // Read again: the file may have changed since the start, and what else
    // it holds is kept. A refused file is left as it is.
    CProfileFile profile = Profile(*this);
    if (!profile.Read())
        return;
    // The section is dropped and rebuilt. Entries past the list's current length, such as File4
    // after the list shrank to three, therefore do not remain.
    profile.RemoveSection(s_strRecentSection);
    for (std::size_t i = 0; i < m_recent.size(); ++i) {
        CString entry;
        entry.Format("File%u", static_cast<UINT>(i + 1));
        profile.SetPath(s_strRecentSection, entry, m_recent[i]);
    }
    profile.Write();
}

// An entry that exists with an empty value is returned as empty, not as the default. The default
// is used only when the read fails or the entry is absent.
CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CProfileFile profile = Profile(*this);
    CString value;
    if (!profile.Read() || !profile.GetValue(lpszSection, lpszEntry, value))
        return CString(lpszDefault);
    return value;
}

// A null value removes the entry. Each call reads and writes the whole file, and the result is
// FALSE when the file can't be read or written.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    CProfileFile profile = Profile(*this);
    if (!profile.Read())
        return FALSE;
    if (lpszValue)
        profile.SetValue(lpszSection, lpszEntry, lpszValue);
    else
        profile.RemoveValue(lpszSection, lpszEntry);
    return profile.Write();
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    bool ok = false;
    // The text is trimmed before parsing: " 12 " gives 12, while "12x" does not parse and gives
    // nDefault.
    const int v = platform::gui::ToQString(GetProfileString(lpszSection, lpszEntry)).trimmed().toInt(&ok);
    return static_cast<UINT>(ok ? v : nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    CString value;
    value.Format("%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, value);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.push_back(pTemplate); }

// Documents are matched by exact path string across all templates. Only a document with at least
// one view counts, and the frame of its first view is activated when it is an MDI child. Any other
// file is opened by the first template.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty())
        return nullptr;
    // A document that is open already gets its window activated.
    for (CDocTemplate* t : m_templates)
        for (int i = 0; i < t->GetDocumentCount(); ++i) {
            CDocument* d = t->GetDocument(i);
            if (d->GetPathName() == lpszFileName && d->GetViewCount() > 0) {
                if (auto* child = dynamic_cast<CMDIChildWnd*>(d->GetView(0)->GetParentFrame()))
                    child->MDIActivate();
                return d;
            }
        }
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

// Keeps the list most recent first, with no duplicates and at most m_nMaxMRU entries. With a
// maximum of 4 and the list A,B,C,D, adding C gives C,A,B,D, and adding E then gives E,C,A,B.
// Adding the path that is already at the top changes nothing and writes nothing.
void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    const CString path(lpszPathName);
    if (!m_recent.empty() && m_recent.front() == path)
        return;
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it)
        if (*it == path) {
            m_recent.erase(it);
            break;
        }
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > m_nMaxMRU)
        m_recent.resize(m_nMaxMRU);
    // Written at once: a program that is killed never reaches its exit.
    SaveStdProfileSettings();
}

// Stops at the first document whose SaveModified returns FALSE and reports FALSE; later documents
// are not asked.
BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* t : m_templates)
        for (int i = 0; i < t->GetDocumentCount(); ++i)
            if (!t->GetDocument(i)->SaveModified())
                return FALSE;
    return TRUE;
}

// The loop ends only once OnCloseDocument takes each document out of its template's list. The
// end-session flag is ignored.
void CWinApp::CloseAllDocuments(BOOL)
{
    for (CDocTemplate* t : m_templates)
        while (t->GetDocumentCount() > 0)
            t->GetDocument(0)->OnCloseDocument();
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

// A cancelled dialog opens nothing. The chosen path goes through OpenDocumentFile, so a document
// that is already open with a view is activated instead.
void CWinApp::OnFileOpen()
{
    CString path;
    if (!platform::gui::GetUiDriver().FileDialog(TRUE, path, "Open"))
        return;
    OpenDocumentFile(path);
}

void CWinApp::OnFilePrintSetup() { platform::gui::GetUiDriver().PrintSetup(); }

// Nothing happens when the main window is not a CFrameWnd.
void CWinApp::OnAppExit()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->OnClose();
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    // The id's offset from ID_FILE_MRU_FIRST is the list index, so ID_FILE_MRU_FIRST opens
    // m_recent[0]. An index past the end of the list does nothing.
    const std::size_t i = nID - ID_FILE_MRU_FIRST;
    if (i >= m_recent.size())
        return;
    // The path is copied before opening, so it stays valid even if the list changes during the
    // open.
    const CString path = m_recent[i];
    if (!OpenDocumentFile(path)) {
        // A file that cannot be opened leaves the list.
        m_recent.erase(m_recent.begin() + static_cast<long>(i));
        SaveStdProfileSettings();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_recent.empty()); }

void CWinApp::OnHelpIndex() { WinHelp(); }
void CWinApp::OnHelpUsing() { WinHelp(); }
void CWinApp::OnHelp() { WinHelp(); }

// Beeps when no path is set, the file is missing or the system cannot open it. Otherwise the
// desktop's handler for the file type shows it.
void CWinApp::WinHelp()
{
    const QString path = platform::gui::PathToQString(m_strHelpFilePath);
    if (path.isEmpty() || !QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        platform::gui::GetUiDriver().Beep(0);
}

void CWinApp::DoWaitCursor(int nCode)
{
    if (nCode > 0)
        platform::gui::SetWaitCursor(true);
    else if (nCode < 0)
        platform::gui::SetWaitCursor(false);
    else
        platform::gui::RestoreWaitCursor();
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

namespace platform::gui {

void EnsureApplication()
{
    // A QApplication is created only when none exists. The statics are needed because Qt keeps
    // references to argc and argv for as long as the application lives.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qel";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // Qt sets the C library's locale from the environment; numbers are
    // formatted and parsed the C way everywhere in our code.
    std::setlocale(LC_NUMERIC, "C");
    // A write past the file-size limit then fails with EFBIG, which every
    // save reports, keeping the old file; by default the signal would end
    // the program with every unsaved document lost.
    std::signal(SIGXFSZ, SIG_IGN);
    // A second call installs no second filter, but it sets the locale and the signal again and
    // calls WatchDropTargets again.
    if (!g_idle) {
        g_idle = new IdleFilter;
        QCoreApplication::instance()->installEventFilter(g_idle);
    }
    detail::WatchDropTargets();
}

// Runs the idle step at once, without waiting for the event queue to drain.
void RunIdle()
{
    if (g_app)
        g_app->OnIdle(0);
}

}  // namespace platform::gui

int AfxWinMain(int argc, char** argv)
{
    // With this QApplication already on the stack, EnsureApplication creates none and only sets up
    // the locale, the signal, the idle filter and the drop targets. A CWinApp must exist before
    // this runs; without one the result is 1.
    QApplication qtApp(argc, argv);
    platform::gui::EnsureApplication();
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    int code = 0;
    // ExitInstance runs even when InitInstance fails, and a nonzero code from Run takes precedence
    // over the code from ExitInstance.
    if (app->InitInstance())
        code = app->Run();
    const int exitCode = app->ExitInstance();
    CWnd* main = app->m_pMainWnd;
    // The main window is unhooked before it is deleted, so AfxGetMainWnd returns null while it is
    // being destroyed. The idle filter is deleted after that, while the stack QApplication still
    // exists.
    app->m_pMainWnd = nullptr;
    delete main;
    delete g_idle;
    g_idle = nullptr;
    return code ? code : exitCode;
}
