#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/CmdTarget.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CWnd;

// The application: start-up and shut-down, templates, the profile (a file
// under the registry key, see CProfileFile) with its recent-file list,
// written whenever the list changes, the framework's File commands and the
// idle step (update handlers, wait cursor).
class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(long lCount);

    void Enable3dControls() {}
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    void AddDocTemplate(CDocTemplate* pTemplate);  // owned
    int GetDocTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CDocTemplate* GetDocTemplate(int nIndex) const { return m_templates[static_cast<std::size_t>(nIndex)]; }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    const std::vector<CString>& GetRecentFiles() const { return m_recent; }
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    // The first recent-file entry stands for the list: greyed while it is empty.
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // The framework's help commands open the help file in the system viewer.
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    void WinHelp();

    void DoWaitCursor(int nCode);  // 1 on, -1 off, 0 restore

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName;
    CString m_strRegistryKey;
    CString m_strHelpFilePath;  // empty or missing: the help commands beep
    UINT m_nMaxMRU = 0;

private:
    std::vector<CDocTemplate*> m_templates;
    std::vector<CString> m_recent;
    CString m_appName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's main: starts Qt (and resets the numeric C locale after it),
// runs InitInstance, the message loop and ExitInstance.
int AfxWinMain(int argc, char** argv);

namespace platform::gui {
// Starts a Qt application when none runs (tests); resets LC_NUMERIC to "C".
void EnsureApplication();
// Runs the idle step now, as the message loop does when it is idle.
void RunIdle();
}  // namespace platform::gui
