/*
 * Runs the program's start-up and shut-down and its application-level commands. InitInstance goes
 * through a fixed order: common library, document templates, main frame, settings file, limb
 * files, delta-T table, first document, then the About box. It reports each finished step to
 * m_onStep and stops with FALSE when the library or the frame fails. ExitInstance releases the
 * templates, the limb files, the library and the help window. The help commands pick a topic by
 * the type of the active view.
 */
#include "app/QelApp.h"

#include "app/AboutDlg.h"
#include "app/dialogs/DeltaTimeDlg.h"
#include "app/dialogs/DirectoriesDlg.h"
#include "app/HelpWindow.h"
#include "app/LibraryLoaders.h"
#include "app/MainFrm.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/QelView.h"
#include "app/Resource.h"
#include "output/LunarLimbProfiles.h"
#include "output/MoonView.h"
#include "platform/gui/Afx.h"
#include "shared/SharedConstants.h"


using platform::gui::Factory;

CQelApp::CQelApp() : CWinApp("Qel"), m_pMoonViewTemplate(nullptr), m_pLimbProfilesTemplate(nullptr)
{
    MapCommand(ID_APP_ABOUT, &CQelApp::OnAppAbout);
    MapCommand(ID_FILE_DIRECTORIES, &CQelApp::OnDirectories);
    MapCommand(ID_PREDICTIONS_DELTATIME, &CQelApp::OnDeltaTime);
    MapUpdate(ID_PREDICTIONS_DELTATIME, &CQelApp::OnUpdateDeltaTime);
    MapCommand(ID_FILE_NEW, &CQelApp::OnFileNew);
    MapCommand(ID_FILE_OPEN, &CQelApp::OnFileOpen);
    MapCommand(ID_FILE_PRINT_SETUP, &CQelApp::OnFilePrintSetup);
    // The help commands reach the main frame first, which shows our help
    // window (CMainFrame); the framework's own handlers stay behind it.
}

CQelApp::~CQelApp()
{
    delete m_pMoonViewTemplate;
    delete m_pLimbProfilesTemplate;
}

void CQelApp::Step(const char* step)
{
    // An empty m_onStep means the steps are not reported.
    if (m_onStep)
        m_onStep(step);
}

BOOL CQelApp::InitInstance()
{
    RegisterQelResources();
    // CWinApp's help path is set to the program's own HTML help file.
    m_strHelpFilePath = CHelpWindow::HelpFilePath();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(10);

    // The flag is set from the load result, so FreeCommonLibrary at exit releases the library only
    // when it was loaded.
    g_bCommonLoaded = LoadCommonLibrary();
    if (!g_bCommonLoaded)
        return FALSE;
    Step("common");

    AddDocTemplate(new CMultiDocTemplate(IDR_QELTYPE, Factory<CQelDoc, CDocument>(),
                                         Factory<CMDIChildWnd, CFrameWnd>(), Factory<CQelView, CView>()));
    m_pMoonViewTemplate = new CMultiDocTemplate(IDR_QELTYPE, Factory<CQelDoc, CDocument>(),
                                                Factory<CMDIChildWnd, CFrameWnd>(), Factory<CMoonView, CView>());
    m_pLimbProfilesTemplate =
        new CMultiDocTemplate(IDR_QELTYPE, Factory<CQelDoc, CDocument>(), Factory<CMDIChildWnd, CFrameWnd>(),
                              Factory<CLunarLimbProfiles, CView>());
    Step("templates");

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    Step("frame");

    // A settings file that cannot be written is told once, not per write.
    CString settingsMessage = theFiles.m_directories.ReadSettings();
    if (!theFiles.m_directories.m_strRefusedLines.IsEmpty())
        AfxMessageBox(theFiles.m_directories.m_strRefusedLines, MB_OK | MB_ICONEXCLAMATION);
    // The settings are written even after a read failure. When the read gave no message, the
    // write's message is shown instead, so the user sees at most one settings message besides the
    // refused lines.
    const CString written = theFiles.m_directories.WriteSettings();
    if (settingsMessage.IsEmpty())
        settingsMessage = written;
    if (!settingsMessage.IsEmpty())
        AfxMessageBox(settingsMessage, MB_OK | MB_ICONEXCLAMATION);
    Step("folders");

    ProbeLimbFiles();
    Step("limb");

    const CString message = theFiles.m_deltaTimes.Load(theFiles.m_directories);
    if (!message.IsEmpty())
        AfxMessageBox(message, MB_OK);
    Step("deltat");

    // Opens the first empty document before the About box appears over it.
    OnFileNew();
    Step("document");

    OnAppAbout();
    Step("about");
    return TRUE;
}

int CQelApp::ExitInstance()
{
    // Each pointer is nulled after its delete, so the destructor's own deletes do nothing once
    // ExitInstance has run.
    delete m_pMoonViewTemplate;
    m_pMoonViewTemplate = nullptr;
    delete m_pLimbProfilesTemplate;
    m_pLimbProfilesTemplate = nullptr;
    if (theFiles.m_limbProfileFiles.m_bOpen)
        theFiles.m_limbProfileFiles.Close();
    FreeCommonLibrary();
    CHelpWindow::Close();
    return CWinApp::ExitInstance();
}

void CQelApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CQelApp::OnDirectories()
{
    // Only OK leads to a fresh probe; a cancelled dialog leaves the limb state as it was.
    if (RunDirectoriesCommand(theFiles.m_directories, theFiles.m_deltaTimes) != IDOK)
        return;
    // The limb data, their flags and the limb commands follow the folder.
    ProbeLimbFiles();
}

// A limb data file of a wrong length is named once for each folder probed.
void CQelApp::ProbeLimbFiles()
{
    CLimbProfileFiles& limb = theFiles.m_limbProfileFiles;
    limb.ProbeFiles();
    if (!limb.m_strUnusable.IsEmpty())
        AfxMessageBox(limb.m_strUnusable, MB_OK);
}

void CQelApp::OnDeltaTime() { RunDeltaTimeCommand(theFiles.m_directories, theFiles.m_deltaTimes); }

// Delta Time stays greyed while no delta-T table is loaded.
void CQelApp::OnUpdateDeltaTime(CCmdUI* pCmdUI) { pCmdUI->Enable(theFiles.m_directories.m_bDeltaTimeLoaded); }

void CQelApp::OnHelpIndex() { CHelpWindow::Show("index"); }
void CQelApp::OnHelpUsing() { CHelpWindow::Show("usinghelp"); }

// F1 and Shift+F1: the topic of the active window (every document window
// shows the summary now), else the index.
void CQelApp::OnHelp()
{
    // Each lookup falls back to null, so with no main frame, no child window or no view the index
    // topic is shown.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    CView* view = child ? child->GetActiveView() : nullptr;
    // For example, an active limb-profile window opens the help at the limbprofiles anchor.
    if (dynamic_cast<CQelView*>(view))
        CHelpWindow::Show("summary");
    else if (dynamic_cast<CMoonView*>(view))
        CHelpWindow::Show("moonview");
    else if (dynamic_cast<CLunarLimbProfiles*>(view))
        CHelpWindow::Show("limbprofiles");
    else
        CHelpWindow::Show("index");
}

