#include "platform/gui/FieldLeave.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::CtlKind;
using platform::gui::detail::WndState;

BOOL CFieldLeave::Take(CDialog& dlg)
{
    CWnd* next = dlg.GetFocusCtrl();
    const UINT nextId = next != nullptr ? next->GetDlgCtrlID() : 0;
    m_nStopped = 0;
    if (nextId == IDCANCEL)
        return FALSE;
    // A click or choice there has not changed anything yet.
    int choice = -1;
    if (auto* list = dynamic_cast<CListBox*>(next))
        choice = list->GetCurSel();
    if (auto* combo = dynamic_cast<CComboBox*>(next))
        choice = combo->GetCurSel();
    CString choiceText;
    if (next != nullptr)
        next->GetWindowText(choiceText);
    std::vector<std::pair<UINT, int>> marks;
    if (const WndState* state = dlg.GetState())
        for (const auto& child : state->children)
            if (child->kind == CtlKind::CheckBox || child->kind == CtlKind::Radio)
                marks.emplace_back(child->id, child->check);
    if (dlg.UpdateData(TRUE))
        return TRUE;
    const CWnd* field = dlg.GetFocusCtrl();
    m_nStopped = nextId;
    m_nAction = platform::gui::detail::UserActions();
    m_nField = field != nullptr ? field->GetDlgCtrlID() : 0;
    dlg.GetDlgItemText(static_cast<int>(m_nField), m_strFieldText);
    m_nChoice = choice;
    m_strChoiceText = choiceText;
    m_marks = std::move(marks);
    return FALSE;
}

BOOL CFieldLeave::Stops(CDialog& dlg, UINT nID, UINT nCode)
{
    // CBN_SELCHANGE is LBN_SELCHANGE.
    if (m_nStopped == 0 || (nCode != BN_CLICKED && nCode != LBN_SELCHANGE))
        return FALSE;
    const UINT stopped = m_nStopped;
    m_nStopped = 0;
    const CWnd* focus = dlg.GetFocusCtrl();
    CString text;
    dlg.GetDlgItemText(static_cast<int>(m_nField), text);
    if (nID != stopped || platform::gui::detail::UserActions() != m_nAction || focus == nullptr ||
        focus->GetDlgCtrlID() != m_nField || text != m_strFieldText)
        return FALSE;
    CWnd* choice = dlg.GetDlgItem(static_cast<int>(nID));
    if (auto* list = dynamic_cast<CListBox*>(choice))
        list->SetCurSel(m_nChoice);
    if (auto* combo = dynamic_cast<CComboBox*>(choice)) {
        combo->SetCurSel(m_nChoice);
        if (m_nChoice < 0)
            combo->SetWindowText(m_strChoiceText);
    }
    for (const auto& [id, mark] : m_marks)
        if (dlg.IsDlgButtonChecked(static_cast<int>(id)) != static_cast<UINT>(mark))
            dlg.CheckDlgButton(static_cast<int>(id), static_cast<UINT>(mark));
    return TRUE;
}
