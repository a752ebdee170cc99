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

// A field checked as the focus leaves it, its refusal said once. Leaving for
// Cancel checks nothing: Cancel never reads a field. A refusal keeps the
// focus on the field, and the click or choice that took the focus is
// dropped, its list or combo box showing what it showed before: the user has
// just read why, and its handler would only say it again.
class CFieldLeave {
public:
    // In the field's kill-focus handler: TRUE when the fields were taken.
    BOOL Take(CDialog& dlg)
    {
        CWnd* next = dlg.GetFocusCtrl();
        const UINT nextId = next != nullptr ? next->GetDlgCtrlID() : 0;
        m_nStopped = 0;
        if (nextId == IDCANCEL) return FALSE;
        // A click or choice there has not changed it yet.
        int choice = -1;
        if (auto* list = dynamic_cast<CListBox*>(next)) choice = list->GetCurSel();
        if (auto* combo = dynamic_cast<CComboBox*>(next)) choice = combo->GetCurSel();
        CString choiceText;
        if (next != nullptr) next->GetWindowText(choiceText);
        if (dlg.UpdateData(TRUE)) return TRUE;
        const CWnd* field = dlg.GetFocusCtrl();
        m_nStopped = nextId;
        m_nField = field != nullptr ? field->GetDlgCtrlID() : 0;
        dlg.GetDlgItemText(static_cast<int>(m_nField), m_strFieldText);
        m_nChoice = choice;
        m_strChoiceText = choiceText;
        return FALSE;
    }

    // First in the dialog's OnCommand: TRUE for the click or choice that the
    // last refusal stopped, while its field still keeps the focus unchanged.
    BOOL Stops(CDialog& dlg, UINT nID, UINT nCode)
    {
        // CBN_SELCHANGE is LBN_SELCHANGE.
        if (m_nStopped == 0 || (nCode != BN_CLICKED && nCode != LBN_SELCHANGE)) return FALSE;
        const UINT stopped = m_nStopped;
        m_nStopped = 0;
        const CWnd* focus = dlg.GetFocusCtrl();
        CString text;
        dlg.GetDlgItemText(static_cast<int>(m_nField), text);
        if (nID != stopped || focus == nullptr || focus->GetDlgCtrlID() != m_nField || text != m_strFieldText)
            return FALSE;
        CWnd* choice = dlg.GetDlgItem(static_cast<int>(nID));
        if (auto* list = dynamic_cast<CListBox*>(choice)) list->SetCurSel(m_nChoice);
        if (auto* combo = dynamic_cast<CComboBox*>(choice)) {
            combo->SetCurSel(m_nChoice);
            if (m_nChoice < 0) combo->SetWindowText(m_strChoiceText);
        }
        return TRUE;
    }

private:
    UINT m_nStopped = 0;    // the control whose click or choice a refusal stopped
    UINT m_nField = 0;      // the refused field, and its text then
    CString m_strFieldText;
    int m_nChoice = -1;     // what that control showed before
    CString m_strChoiceText;
};

} // namespace telescope_dialogs
