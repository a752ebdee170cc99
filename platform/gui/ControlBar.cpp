/*
 * A control bar attaches to a CFrameWnd: CreateBar checks the parent, gives the bar its own state
 * with id and visibility, and keeps the frame, which the destructor asks to forget the bar.
 */
#include "platform/gui/ControlBar.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"

using namespace platform::gui::detail;

#include <QWidget>

void platform::gui::detail::BarPeer::SyncVisible() { m_bar->setVisible(m_s->visible); }

CControlBar::~CControlBar()
{
    if (m_pFrame)
        m_pFrame->ForgetBar(this);
}

MainPeer* CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL& ok)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    ok = frame && frame->GetState();
    if (!ok)
        return nullptr;
    WndState* s = CreateOwnState();
    s->id = nID;
    s->visible = (dwStyle & WS_VISIBLE) != 0;
    m_pFrame = frame;
    return dynamic_cast<MainPeer*>(frame->GetState()->peer.get());
}
