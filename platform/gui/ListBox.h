#pragma once

#include "platform/gui/Wnd.h"

// List box: unsorted or sorted, single or toggle-multiple selection (each
// click toggles a row), tab stops. Rows live in the control's own model, so
// tens of thousands of rows fill fast.
class CListBox : public CWnd {
public:
    int GetCount() const;
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);  // -1: at the end
    int DeleteString(UINT nIndex);                   // returns the rows left
    void ResetContent();
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);

    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int nSelect);  // -1 clears; by code: no notification

    // Multiple selection.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);  // -1: every row
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;

    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);

    // Case-insensitive search after nStartAfter (-1: from the start), wrapping.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;       // prefix
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;  // whole text
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    void SetTabStops();                    // every 32 dialog units
    BOOL SetTabStops(const int& cxEachStop);
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
};
