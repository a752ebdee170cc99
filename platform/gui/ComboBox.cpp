/*
 * The combo box keeps its rows, item data, selection and edit text in the window state and goes
 * through the list-model helpers for rows. Without state, calls return CB_ERR or FALSE, or do
 * nothing. A change that shows on screen (text, selection, edit selection) calls the matching Sync
 * method when a peer is attached. The edit text follows the selection: SetCurSel copies the chosen
 * row into it and ResetContent clears it.
 */
#include "platform/gui/ComboBox.h"

#include "platform/gui/detail/ListModel.h"

using namespace platform::gui::detail;

int CComboBox::GetCount() const { return m_pState ? static_cast<int>(m_pState->items.size()) : CB_ERR; }

int CComboBox::AddString(LPCTSTR lpszString)
{
    // Only AddString lets InsertRow sort, and only with CBS_SORT; InsertString passes false, so
    // the row goes at nIndex even in a sorted box.
    return m_pState ? InsertRow(m_pState, -1, CString(lpszString), (m_pState->style & CBS_SORT) != 0) : CB_ERR;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return m_pState ? InsertRow(m_pState, nIndex, CString(lpszString), false) : CB_ERR;
}

int CComboBox::DeleteString(UINT nIndex) { return m_pState ? DeleteRow(m_pState, static_cast<int>(nIndex)) : CB_ERR; }

void CComboBox::ResetContent()
{
    if (!m_pState)
        return;
    ClearRows(m_pState);
    m_pState->text.Empty();
    if (m_pState->peer)
        m_pState->peer->SyncText();
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return CB_ERR;
    // The length of the copied text is the result, so GetLBTextLen reuses this with a throwaway
    // string and gets CB_ERR for a bad index.
    rString = m_pState->items[static_cast<std::size_t>(nIndex)];
    return rString.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    CString s;
    return GetLBText(nIndex, s);
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return static_cast<DWORD_PTR>(CB_ERR);
    return m_pState->itemData[static_cast<std::size_t>(nIndex)];
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return CB_ERR;
    m_pState->itemData[static_cast<std::size_t>(nIndex)] = dwItemData;
    return 0;
}

int CComboBox::GetCurSel() const { return m_pState ? m_pState->curSel : CB_ERR; }

int CComboBox::SetCurSel(int nSelect)
{
    // -1 is accepted: it clears the selection and the text, and the call then returns CB_ERR even
    // though it took effect.
    if (!m_pState || nSelect < -1 || nSelect >= GetCount())
        return CB_ERR;
    m_pState->curSel = nSelect;
    m_pState->text = nSelect >= 0 ? m_pState->items[static_cast<std::size_t>(nSelect)] : CString();
    if (m_pState->peer)
        m_pState->peer->SyncSelection();
    return nSelect < 0 ? CB_ERR : nSelect;
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    return m_pState ? FindRow(m_pState, nStartAfter, lpszString, false) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return m_pState ? FindRow(m_pState, nIndexStart, lpszFind, true) : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    // FindString does a case-insensitive prefix search; with no match the selection and text stay
    // as they were.
    const int i = FindString(nStartAfter, lpszString);
    if (i == CB_ERR)
        return CB_ERR;
    SetCurSel(i);
    return i;
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    if (!m_pState)
        return;
    // Only the flag is stored; no peer call is made here.
    m_pState->dropped = bShowIt != FALSE;
}

BOOL CComboBox::GetDroppedState() const { return m_pState && m_pState->dropped; }

BOOL CComboBox::LimitText(int nMaxChars)
{
    if (!m_pState)
        return FALSE;
    // Only stored here; no peer call is made.
    m_pState->limit = nMaxChars;
    return TRUE;
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    if (!m_pState)
        return FALSE;
    m_pState->selStart = nStartChar;
    // A negative end means the end of the current text: SetEditSel(0, -1) on "abc" stores 0 to 3.
    m_pState->selEnd = nEndChar < 0 ? m_pState->text.GetLength() : nEndChar;
    if (m_pState->peer)
        m_pState->peer->SyncEditSel();
    return TRUE;
}

void CComboBox::SetTabStops()
{
    if (m_pState)
        SetRowTabStops(m_pState, {});
}

BOOL CComboBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    if (!m_pState)
        return FALSE;
    // The stops are copied into a vector, so rgTabStops need not outlive the call; nTabStops 0
    // gives the same empty list as the no-argument form.
    SetRowTabStops(m_pState, std::vector<int>(rgTabStops, rgTabStops + nTabStops));
    return TRUE;
}
