#pragma once

#include <initializer_list>

#include "platform/gui/Afx.h"
#include "registry/EntryCheck.h"

// Small helpers the list dialogs share.
namespace telescope_dialogs {

inline void FillCombo(CDialog& dlg, UINT id, std::initializer_list<const char*> items)
{
    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(static_cast<int>(id)));
    for (const char* item : items) combo->AddString(item);
}

inline void Enable(CDialog& dlg, UINT id, BOOL bEnable)
{
    if (CWnd* w = dlg.GetDlgItem(static_cast<int>(id))) w->EnableWindow(bEnable);
}

inline void Focus(CDialog& dlg, UINT id)
{
    if (CWnd* w = dlg.GetDlgItem(static_cast<int>(id))) dlg.GotoDlgCtrl(w);
}

// A refused entry check: its message (when it has one) and the focus.
inline BOOL Checked(CDialog& dlg, const CEntryCheck& check)
{
    if (check.bValid) return TRUE;
    if (check.pszMessage != nullptr) AfxMessageBox(check.pszMessage, MB_OK);
    Focus(dlg, static_cast<UINT>(check.nFocusId));
    return FALSE;
}

// The row with this line, letter case aside; -1 when none.
inline int FindLine(CListBox& list, const CString& line)
{
    const int found = list.FindStringExact(-1, line);
    return found == LB_ERR ? -1 : found;
}

// A static text shown from the buffer only: its label stands while the text is empty.
inline void ShowStatic(CDataExchange* pDX, UINT id, const CString& text, const char* label)
{
    if (!pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->SetDlgItemText(static_cast<int>(id), text.IsEmpty() ? label : text.c_str());
}

} // namespace telescope_dialogs
