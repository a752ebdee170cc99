#pragma once

#include "platform/gui/Wnd.h"

class CFrameWnd;

namespace platform::gui::detail {
class MainPeer;
}

// A bar docked in a frame (toolbar, status bar).
class CControlBar : public CWnd {
public:
    ~CControlBar() override;
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

protected:
    // Attaches the bar to its frame; returns the frame's window, or null
    // without a window system. FALSE in ok when pParentWnd is no frame.
    platform::gui::detail::MainPeer* CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL& ok);

    CFrameWnd* m_pFrame = nullptr;
};
