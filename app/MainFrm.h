#pragma once

#include "platform/gui/FrameWnd.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

class CDocTemplate;

// The program's multiple-document frame with its menus, toolbar and status
// bar; it opens further Moon-view and limb-profile windows on the active
// document.
class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame();

    int OnCreate() override;

    void OnMoonView();
    void OnLimbProfilesView();

    // Help: Index, Using Help, F1, Shift+F1 and the default help open the
    // program's help window (the application's help topics).
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

private:
    // A further window on the active document through the template; none
    // when no document window is active or the frame cannot be made.
    void OpenFurtherWindow(CDocTemplate* pTemplate);
};
