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

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

private:
    // A further window on the active document through the template; none
    // when no document window is active or the frame cannot be made.
    void OpenFurtherWindow(CDocTemplate* pTemplate);
};
