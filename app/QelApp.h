#pragma once

#include <functional>

#include "platform/core/CTime.h"
#include "platform/gui/WinApp.h"

class CMultiDocTemplate;

// The application: start-up and shut-down, the three document templates
// (only the first registered; the other two kept for the View! commands),
// and the commands About, Directories, Delta Time and help.
class CQelApp : public CWinApp {
public:
    CQelApp();
    ~CQelApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();
    void OnDirectories();
    void OnDeltaTime();
    void OnUpdateDeltaTime(CCmdUI* pCmdUI);
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();

    CMultiDocTemplate* m_pMoonViewTemplate;
    CMultiDocTemplate* m_pLimbProfilesTemplate;

    // Start-up steps, in order, for tests and the screenshot run.
    std::function<void(const char* step)> m_onStep;

private:
    void Step(const char* step);
    void ProbeLimbFiles();
};

