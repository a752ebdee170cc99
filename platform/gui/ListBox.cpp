/*
 * Keeps a list box's rows in the window state it shares with its on-screen peer. Three parallel
 * vectors hold each row's text, item data and selected flag, and the detail helpers keep them the
 * same length while moving the single selection and caret. CListBox's methods check for a state
 * and check indexes against GetCount, then delegate or edit the state directly. When there is a
 * peer, they ask it to resync rows or selection. The multiple and extended selection styles decide
 * whether curSel or the per-row flags count.
 */
#include "platform/gui/ListBox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/gui/detail/ListModel.h"

namespace platform::gui::detail {
namespace {

// Case-insensitive order that keeps a sorted list sorted; through upper_bound it places a new row
// after any rows equal to it.
bool LessNoCase(const CString& a, const CString& b)
{
    const int c = a.CompareNoCase(b);
    return c < 0;
}

bool PrefixNoCase(const CString& item, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    if (static_cast<std::size_t>(item.GetLength()) < n)
        return false;
    return item.Left(static_cast<int>(n)).CompareNoCase(prefix) == 0;
}

}  // namespace

// Row changes reach the peer only while redraw is on; with redraw off the peer is not told.
void RowsChanged(WndState* s)
{
    if (s->peer && s->redraw)
        s->peer->SyncItems();
}

// Unlike RowsChanged, this syncs the peer whatever the redraw flag says.
void SetRowTabStops(WndState* s, std::vector<int> stops)
{
    s->tabStops = std::move(stops);
    if (s->peer)
        s->peer->SyncItems();
}

int InsertRow(WndState* s, int index, const CString& text, bool sorted)
{
    const int count = static_cast<int>(s->items.size());
    // A sorted insert ignores index. An unsorted one appends for any negative index and refuses
    // one past the end. With three rows, -5 and 3 both append at 3, while 4 becomes -1 and returns
    // LB_ERR.
    if (sorted)
        index = static_cast<int>(std::upper_bound(s->items.begin(), s->items.end(), text, LessNoCase) - s->items.begin());
    else if (index < 0 || index > count)
        index = index < 0 ? count : -1;
    if (index < 0)
        return LB_ERR;
    // All three vectors grow at the same index so they stay parallel; the new row has item data 0
    // and is not selected.
    s->items.insert(s->items.begin() + index, text);
    s->itemData.insert(s->itemData.begin() + index, 0);
    s->selected.insert(s->selected.begin() + index, 0);
    // A single selection at or after the insert point moves down with its row.
    if (s->curSel >= index)
        ++s->curSel;
    RowsChanged(s);
    return index;
}

int DeleteRow(WndState* s, int index)
{
    const int count = static_cast<int>(s->items.size());
    if (index < 0 || index >= count)
        return LB_ERR;
    s->items.erase(s->items.begin() + index);
    s->itemData.erase(s->itemData.begin() + index);
    s->selected.erase(s->selected.begin() + index);
    // Deleting the selected row clears the selection; a selection below it moves up one.
    if (s->curSel == index)
        s->curSel = -1;
    else if (s->curSel > index)
        --s->curSel;
    // Keeps the caret inside the shorter list. With five rows and caret 4, any delete leaves caret
    // 3; emptying a one-row list keeps caret 0.
    if (s->caret >= count - 1)
        s->caret = std::max(0, count - 2);
    RowsChanged(s);
    return count - 1;
}

void ClearRows(WndState* s)
{
    s->items.clear();
    s->itemData.clear();
    s->selected.clear();
    s->curSel = -1;
    s->caret = 0;
    s->topIndex = 0;
    RowsChanged(s);
}

// Visits every row once, starting just after startAfter and wrapping, so the start row is tested
// last. A start outside -1..count-1 searches from row 0. With four rows and start 2 the order is
// 3, 0, 1, 2.
int FindRow(const WndState* s, int startAfter, const char* text, bool exact)
{
    const int count = static_cast<int>(s->items.size());
    if (count == 0 || !text)
        return LB_ERR;
    int start = (startAfter < -1 || startAfter >= count) ? -1 : startAfter;
    for (int k = 1; k <= count; ++k) {
        const int i = (start + k) % count;
        const CString& item = s->items[static_cast<std::size_t>(i)];
        if (exact ? item.CompareNoCase(text) == 0 : PrefixNoCase(item, text))
            return i;
    }
    return LB_ERR;
}

}  // namespace platform::gui::detail

using namespace platform::gui::detail;

int CListBox::GetCount() const { return m_pState ? static_cast<int>(m_pState->items.size()) : LB_ERR; }

int CListBox::AddString(LPCTSTR lpszItem)
{
    if (!m_pState)
        return LB_ERR;
    return InsertRow(m_pState, -1, CString(lpszItem), (m_pState->style & LBS_SORT) != 0);
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    // Inserts at the given position even when the list has LBS_SORT.
    return m_pState ? InsertRow(m_pState, nIndex, CString(lpszItem), false) : LB_ERR;
}

// An index too large for int turns negative in the cast, and DeleteRow refuses it.
int CListBox::DeleteString(UINT nIndex) { return m_pState ? DeleteRow(m_pState, static_cast<int>(nIndex)) : LB_ERR; }

void CListBox::ResetContent()
{
    if (m_pState)
        ClearRows(m_pState);
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    rString = m_pState->items[static_cast<std::size_t>(nIndex)];
    return rString.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    CString s;
    return GetText(nIndex, s);
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return static_cast<DWORD_PTR>(LB_ERR);
    return m_pState->itemData[static_cast<std::size_t>(nIndex)];
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    m_pState->itemData[static_cast<std::size_t>(nIndex)] = dwItemData;
    return 0;
}

static bool IsMulti(const WndState* s) { return (s->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

int CListBox::GetCurSel() const
{
    if (!m_pState)
        return LB_ERR;
    // In a multiple-selection list the caret stands in for the current selection, and an empty
    // list has none.
    if (IsMulti(m_pState))
        return GetCount() > 0 ? m_pState->caret : LB_ERR;
    return m_pState->curSel;
}

int CListBox::SetCurSel(int nSelect)
{
    // Refused for multiple-selection lists. A successful -1 clears the selection and still returns
    // LB_ERR.
    if (!m_pState || IsMulti(m_pState) || nSelect < -1 || nSelect >= GetCount())
        return LB_ERR;
    m_pState->curSel = nSelect;
    if (nSelect >= 0) {
        m_pState->caret = nSelect;
        // The control scrolls the selected row into view.
        if (nSelect < m_pState->topIndex)
            m_pState->topIndex = nSelect;
    }
    if (m_pState->peer)
        m_pState->peer->SyncSelection();
    return nSelect < 0 ? LB_ERR : nSelect;
}

int CListBox::GetSel(int nIndex) const
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    if (IsMulti(m_pState))
        return m_pState->selected[static_cast<std::size_t>(nIndex)] ? 1 : 0;
    return m_pState->curSel == nIndex ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    if (!m_pState || !IsMulti(m_pState) || nIndex < -1 || nIndex >= GetCount())
        return LB_ERR;
    if (nIndex == -1)
        std::fill(m_pState->selected.begin(), m_pState->selected.end(), bSelect ? 1 : 0);
    else
        m_pState->selected[static_cast<std::size_t>(nIndex)] = bSelect ? 1 : 0;
    if (m_pState->peer)
        m_pState->peer->SyncSelection();
    return 0;
}

int CListBox::GetSelCount() const
{
    if (!m_pState || !IsMulti(m_pState))
        return LB_ERR;
    return static_cast<int>(std::count(m_pState->selected.begin(), m_pState->selected.end(), 1));
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    if (!m_pState || !IsMulti(m_pState))
        return LB_ERR;
    int n = 0;
    // Writes selected indexes in ascending order until nMaxItems are stored, and returns how many
    // were written.
    for (int i = 0; i < GetCount() && n < nMaxItems; ++i)
        if (m_pState->selected[static_cast<std::size_t>(i)])
            rgIndex[n++] = i;
    return n;
}

int CListBox::GetCaretIndex() const { return m_pState ? m_pState->caret : LB_ERR; }

int CListBox::SetCaretIndex(int nIndex, BOOL)
{
    if (!m_pState || nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    m_pState->caret = nIndex;
    if (m_pState->peer)
        m_pState->peer->SyncSelection();
    return 0;
}

int CListBox::GetTopIndex() const { return m_pState ? m_pState->topIndex : LB_ERR; }

int CListBox::SetTopIndex(int nIndex)
{
    // An empty list still accepts top index 0, because the bound is at least 1.
    if (!m_pState || nIndex < 0 || nIndex >= std::max(1, GetCount()))
        return LB_ERR;
    m_pState->topIndex = nIndex;
    if (m_pState->peer)
        m_pState->peer->SyncSelection();
    return 0;
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return m_pState ? FindRow(m_pState, nStartAfter, lpszItem, false) : LB_ERR;
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return m_pState ? FindRow(m_pState, nIndexStart, lpszFind, true) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const int i = FindString(nStartAfter, lpszItem);
    if (i == LB_ERR)
        return LB_ERR;
    // A multiple-selection list adds the found row to its selection without clearing others; a
    // single-selection list moves its one selection there.
    if (m_pState && IsMulti(m_pState))
        SetSel(i, TRUE);
    else
        SetCurSel(i);
    return i;
}

void CListBox::SetTabStops()
{
    if (m_pState)
        SetRowTabStops(m_pState, {});
}

BOOL CListBox::SetTabStops(const int& cxEachStop)
{
    if (!m_pState)
        return FALSE;
    // The single width is stored negated as the only entry.
    SetRowTabStops(m_pState, {-cxEachStop});
    return TRUE;
}

BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    if (!m_pState)
        return FALSE;
    SetRowTabStops(m_pState, std::vector<int>(rgTabStops, rgTabStops + nTabStops));
    return TRUE;
}
