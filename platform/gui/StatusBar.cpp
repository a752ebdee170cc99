/*
 * Builds the frame's status bar on the main window's Qt status bar and keeps each pane's id and
 * text in step with the label shown. SetIndicators lays out the panes: pane 0, the message pane,
 * stretches on the left and takes the frame's current message, while the indicator panes take
 * their texts from the string table. SetPaneText updates both the stored text and its label, and
 * the text of pane 0 also becomes the frame's message text.
 */
#include "platform/gui/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Resources.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"

using namespace platform::gui::detail;
using platform::gui::ToQString;


BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    BOOL ok = FALSE;
    // Without a main peer no Qt bar is attached, and the status bar works on its stored texts
    // alone.
    MainPeer* mp = CreateBar(pParentWnd, dwStyle, nID, ok);
    if (!ok)
        return FALSE;
    m_pFrame->m_pStatusBar = this;
    WndState* s = m_pState;
    if (mp) {
        QStatusBar* bar = mp->Window()->statusBar();
        s->peer = std::make_unique<BarPeer>(s, bar);
        bar->setVisible(s->visible);
    }
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!m_pState)
        return FALSE;
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    m_texts.assign(m_ids.size(), CString());
    // The loop starts at 1 because pane 0 is the message pane, which is filled from the frame
    // below.
    for (std::size_t i = 1; i < m_ids.size(); ++i)
        AfxLoadString(m_ids[i], m_texts[i]);
    if (auto* peer = static_cast<BarPeer*>(m_pState->peer.get())) {
        auto* bar = static_cast<QStatusBar*>(peer->Widget());
        // A second call replaces the labels, so the old ones are deleted first.
        for (QLabel* l : peer->m_labels)
            delete l;
        peer->m_labels.clear();
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            auto* label = new QLabel(ToQString(m_texts[i]));
            if (i == 0) {
                bar->addWidget(label, 1);
            } else {
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setMinimumWidth(40);
                label->setAlignment(Qt::AlignCenter);
                bar->addPermanentWidget(label);
            }
            peer->m_labels.push_back(label);
        }
    }
    if (m_pFrame)
        SetPaneText(0, m_pFrame->GetMessageText());
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_texts.size()))
        return FALSE;
    // A null text clears the pane; the bUpdate flag is not used.
    m_texts[static_cast<std::size_t>(nIndex)] = lpszNewText ? lpszNewText : "";
    if (m_pState)
        if (auto* peer = static_cast<BarPeer*>(m_pState->peer.get()))
            if (static_cast<std::size_t>(nIndex) < peer->m_labels.size())
                peer->m_labels[static_cast<std::size_t>(nIndex)]->setText(ToQString(m_texts[static_cast<std::size_t>(nIndex)]));
    if (nIndex == 0 && m_pFrame)
        m_pFrame->m_strMessage = m_texts[0];
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_texts.size()))
        return CString();
    return m_texts[static_cast<std::size_t>(nIndex)];
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // Returns the first pane with this id, or -1 when none has it.
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nIDFind)
            return static_cast<int>(i);
    return -1;
}
