#pragma once

#include "platform/gui/Wnd.h"

// Combo box: drop-down list or editable drop-down, sorted or not. A
// drop-down list shows tab-separated rows in columns, as a list box does:
// every 32 dialog units unless its own stops are set.
class CComboBox : public CWnd {
public:
    int GetCount() const;
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);

    int GetCurSel() const;
    int SetCurSel(int nSelect);  // by code: no notification
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);  // case-insensitive prefix

    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int nMaxChars);
    BOOL SetEditSel(int nStartChar, int nEndChar);

    void SetTabStops();  // every 32 dialog units
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
};
