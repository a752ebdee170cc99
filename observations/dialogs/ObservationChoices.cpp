/*
 * Exchanges a drop-down list's chosen text with a string: saving copies the shown text, loading
 * selects the matching entry.
 */
#include "observations/dialogs/ObservationChoices.h"

void DDX_Choice(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* combo = static_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (combo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    // Searching from -1 covers the whole list; with no match, the list keeps showing what it
    // showed.
    const int index = combo->FindStringExact(-1, value);
    if (index >= 0)
        combo->SetCurSel(index);
}
