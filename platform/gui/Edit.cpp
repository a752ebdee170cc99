/*
 * Edit operations read and write the window's shared state and push each change to the Qt peer
 * when there is one. With no state they do nothing or report zero or FALSE.
 */
#include "platform/gui/Edit.h"

#include <algorithm>

#include "platform/gui/detail/WndState.h"

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (!m_pState)
        return;
    const int len = m_pState->text.GetLength();
    if (nStartChar == -1) {
        m_pState->selStart = m_pState->selEnd = len;  // no selection
    } else {
        m_pState->selStart = std::clamp(nStartChar, 0, len);
        // A negative end means the end of the text. On text of length 5, SetSel(2, -1) gives 2..5
        // and SetSel(7, 9) gives 5..5.
        m_pState->selEnd = nEndChar < 0 ? len : std::clamp(nEndChar, 0, len);
    }
    if (m_pState->peer)
        m_pState->peer->SyncEditSel();
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = m_pState ? m_pState->selStart : 0;
    nEndChar = m_pState ? m_pState->selEnd : 0;
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    if (!m_pState)
        return;
    const CString add = lpszNewText ? lpszNewText : "";
    const int a = std::min(m_pState->selStart, m_pState->selEnd);
    // The two ends may come in either order. On "abcdef" with selection 4..1, "X" gives "aXef"
    // with the caret at 2.
    const int b = std::max(m_pState->selStart, m_pState->selEnd);
    m_pState->text = m_pState->text.Left(a) + add + m_pState->text.Mid(b);
    m_pState->selStart = m_pState->selEnd = a + add.GetLength();
    if (m_pState->peer) {
        m_pState->peer->SyncText();
        m_pState->peer->SyncEditSel();
    }
}

void CEdit::LimitText(int nChars)
{
    if (m_pState)
        m_pState->limit = nChars;
    if (m_pState && m_pState->peer)
        m_pState->peer->SyncReadOnly();
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (!m_pState)
        return FALSE;
    m_pState->readOnly = bReadOnly != FALSE;
    if (m_pState->peer)
        m_pState->peer->SyncReadOnly();
    return TRUE;
}

BOOL CEdit::GetModify() const { return m_pState && m_pState->modified; }
void CEdit::SetModify(BOOL bModified)
{
    if (m_pState)
        m_pState->modified = bModified != FALSE;
}

int CEdit::GetLineCount() const
{
    if (!m_pState)
        return 0;
    const CString& t = m_pState->text;
    // Newlines plus one, so empty text counts as one line.
    int n = 1;
    for (int i = 0; i < t.GetLength(); ++i)
        if (t[i] == '\n')
            ++n;
    return n;
}
