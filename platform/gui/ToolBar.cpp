/*
 * Builds a toolbar of command buttons on a Qt main window and keeps each button's enabled state.
 * Create makes the bar and gives it a Qt peer only when the frame has a main-window peer.
 * SetButtons fills the bar from a list of command ids, cutting each button's icon out of one
 * bitmap strip by its position. UpdateButtons asks the frame which commands are enabled. The ids
 * and enabled flags sit in two parallel vectors, so queries work even without a Qt widget.
 * LoadBitmap and SetSizes must come before SetButtons for the icons to appear.
 */
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QEvent>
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
// Swallows the tooltips of buttons of a bar created without CBRS_TOOLTIPS.
QObject* NoToolTips()
{
    // Returning true for a ToolTip event stops it from reaching the button, and every other event
    // passes through to the base filter.
    class Filter : public QObject {
    public:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            return e->type() == QEvent::ToolTip || QObject::eventFilter(o, e);
        }
    };
    // One filter is shared by the buttons of every bar without tooltips, and it is kept for the
    // whole run.
    static Filter* filter = new Filter;
    return filter;
}
}  // namespace


BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    BOOL ok = FALSE;
    // The ok flag says whether the base bar came into being, and mp may be null. Without a
    // main-window peer the bar keeps its ids and state but gets no Qt widget.
    MainPeer* mp = CreateBar(pParentWnd, dwStyle, nID, ok);
    if (!ok)
        return FALSE;
    m_pFrame->m_pToolBar = this;
    m_dwStyle = dwStyle;
    WndState* s = m_pState;
    if (mp) {
        auto* bar = new QToolBar(mp->Window());
        bar->setMovable(false);
        bar->setFloatable(false);
        // This matches the default m_sizeImage, so buttons with the default strip need no SetSizes
        // call.
        bar->setIconSize(QSize(16, 15));
        mp->Window()->addToolBar(Qt::TopToolBarArea, bar);
        bar->setVisible(s->visible);
        s->peer = std::make_unique<BarPeer>(s, bar);
    }
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) { return m_bitmap.LoadBitmap(nIDResource); }

void CToolBar::SetSizes(CSize, CSize sizeImage) { m_sizeImage = sizeImage; }

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (!m_pState)
        return FALSE;
    // Calling this again replaces the list. Every button starts enabled until the next
    // UpdateButtons.
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    m_enabled.assign(m_ids.size(), true);
    auto* peer = static_cast<BarPeer*>(m_pState->peer.get());
    if (!peer)
        return TRUE;
    // Earlier actions are removed, so a second call does not add the buttons twice.
    static_cast<QToolBar*>(peer->Widget())->clear();
    // Only buttons advance the image index, not separators. With ids {A, ID_SEPARATOR, B} and
    // 16x15 images, A takes the strip's x range 0..15 and B takes 16..31.
    int image = 0;
    for (UINT id : m_ids) {
        if (id == ID_SEPARATOR) {
            static_cast<QToolBar*>(peer->Widget())->addSeparator();
            continue;
        }
        CString tip;
        AfxLoadString(id, tip);
        // The tooltip is the text after the first newline of the command's string, and the whole
        // string is used when there is no newline. The hover handler below uses the text before
        // the newline as the status prompt.
        const int nl = tip.Find('\n');
        auto* a = new QAction(ToQString(nl >= 0 ? tip.Mid(nl + 1) : tip), peer->Widget());
        if (m_bitmap.Data()) {
            const QImage& strip = m_bitmap.Data()->image;
            const QRect cell(image * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy);
            // A cell that runs past the strip's edge leaves the button without an icon, but the
            // button still uses up its index.
            if (strip.rect().contains(cell))
                a->setIcon(QIcon(QPixmap::fromImage(strip.copy(cell))));
        }
        ++image;
        // UpdateButtons finds the command id again through this data.
        a->setData(id);
        CFrameWnd* frame = m_pFrame;
        // The widget is the connection's context object, so the connection goes away with the bar.
        QObject::connect(a, &QAction::triggered, peer->Widget(), [frame, id]() { frame->ExecuteCommand(id); });
        if (m_dwStyle & CBRS_FLYBY)
            QObject::connect(a, &QAction::hovered, peer->Widget(), [frame, id]() {
                CString s;
                AfxLoadString(id, s);
                const int n = s.Find('\n');
                frame->SetMessageText((n >= 0 ? s.Left(n) : s).c_str());
            });
        auto* bar = static_cast<QToolBar*>(peer->Widget());
        bar->addAction(a);
        // widgetForAction can be null, so the filter is installed only where a button widget
        // exists.
        if (!(m_dwStyle & CBRS_TOOLTIPS))
            if (QWidget* button = bar->widgetForAction(a))
                button->installEventFilter(NoToolTips());
    }
    return TRUE;
}

// This is a linear search, so a repeated id answers with its first entry. An id that is not on the
// bar gives FALSE.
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
    // Separators are skipped and keep the true flag that SetButtons gave them.
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] != ID_SEPARATOR)
            m_enabled[i] = frame->IsCommandEnabled(m_ids[i]) != FALSE;
    if (!m_pState)
        return;
    if (auto* peer = static_cast<BarPeer*>(m_pState->peer.get()))
        for (QAction* a : static_cast<QToolBar*>(peer->Widget())->actions()) {
            // Separator actions carry no data, so toUInt gives 0 for them and they are skipped.
            const UINT id = a->data().toUInt();
            if (id)
                a->setEnabled(IsButtonEnabled(id));
        }
}
