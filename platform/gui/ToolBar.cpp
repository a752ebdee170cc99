#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Resources.h"
#include "platform/gui/detail/DcData.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"

using namespace platform::gui::detail;
using platform::gui::ToQString;

namespace {

class ToolPeer : public Peer {
public:
    ToolPeer(WndState* s, QToolBar* bar) : m_s(s), m_bar(bar) {}
    QWidget* Widget() override { return m_bar; }
    void SyncVisible() override { m_bar->setVisible(m_s->visible); }
    WndState* m_s;
    QToolBar* m_bar;
};

}  // namespace

CToolBar::~CToolBar()
{
    if (m_pFrame && m_pFrame->m_pToolBar == this)
        m_pFrame->m_pToolBar = nullptr;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!frame || !frame->GetState())
        return FALSE;
    WndState* s = CreateOwnState();
    s->id = nID;
    s->visible = (dwStyle & WS_VISIBLE) != 0;
    m_pFrame = frame;
    frame->m_pToolBar = this;
    if (auto* mp = dynamic_cast<MainPeer*>(frame->GetState()->peer.get())) {
        auto* bar = new QToolBar(mp->Window());
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 15));
        mp->Window()->addToolBar(Qt::TopToolBarArea, bar);
        bar->setVisible(s->visible);
        s->peer = std::make_unique<ToolPeer>(s, bar);
    }
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) { return m_bitmap.LoadBitmap(nIDResource); }

void CToolBar::SetSizes(CSize, CSize sizeImage) { m_sizeImage = sizeImage; }

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (!m_pState)
        return FALSE;
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    m_enabled.assign(m_ids.size(), true);
    auto* peer = static_cast<ToolPeer*>(m_pState->peer.get());
    if (!peer)
        return TRUE;
    peer->m_bar->clear();
    int image = 0;
    for (UINT id : m_ids) {
        if (id == ID_SEPARATOR) {
            peer->m_bar->addSeparator();
            continue;
        }
        CString tip;
        AfxLoadString(id, tip);
        const int nl = tip.Find('\n');
        auto* a = new QAction(ToQString(nl >= 0 ? tip.Mid(nl + 1) : tip), peer->m_bar);
        if (m_bitmap.Data()) {
            const QImage& strip = m_bitmap.Data()->image;
            const QRect cell(image * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy);
            if (strip.rect().contains(cell))
                a->setIcon(QIcon(QPixmap::fromImage(strip.copy(cell))));
        }
        ++image;
        a->setData(id);
        CFrameWnd* frame = m_pFrame;
        QObject::connect(a, &QAction::triggered, peer->m_bar, [frame, id]() { frame->ExecuteCommand(id); });
        QObject::connect(a, &QAction::hovered, peer->m_bar, [frame, id]() {
            CString s;
            AfxLoadString(id, s);
            const int n = s.Find('\n');
            frame->SetMessageText((n >= 0 ? s.Left(n) : s).c_str());
        });
        peer->m_bar->addAction(a);
    }
    return TRUE;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nID)
            return m_enabled[i];
    return FALSE;
}

void CToolBar::UpdateButtons()
{
    CFrameWnd* frame = m_pFrame;
    if (!frame)
        return;
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] != ID_SEPARATOR)
            m_enabled[i] = frame->IsCommandEnabled(m_ids[i]) != FALSE;
    if (!m_pState)
        return;
    if (auto* peer = static_cast<ToolPeer*>(m_pState->peer.get()))
        for (QAction* a : peer->m_bar->actions()) {
            const UINT id = a->data().toUInt();
            if (id)
                a->setEnabled(IsButtonEnabled(id));
        }
}
