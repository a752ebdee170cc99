#pragma once

#include <utility>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CDialog;

// A field checked as the focus leaves it (a kill-focus handler), so that its
// refusal is said once. The focus leaves the field before the click or choice
// that took it is handled: without this, that handler would read the fields
// and say the refusal again, or act anyway. So a refusal keeps the focus on
// the field and drops that click or choice, the control showing what it
// showed before (a list's row, a combo box's text, the marks of check boxes
// and radio buttons). Leaving for Cancel checks nothing: Cancel never reads a
// field.
class CFieldLeave {
public:
    // In the field's kill-focus handler, in place of UpdateData(TRUE): TRUE
    // when the fields were taken.
    BOOL Take(CDialog& dlg);

    // First in the dialog's OnCommand: TRUE for the click or choice that the
    // last refusal stopped, in the same user action (Enter after a Tab that
    // was refused checks again), while its field keeps the focus and text.
    BOOL Stops(CDialog& dlg, UINT nID, UINT nCode);

private:
    UINT m_nStopped = 0;  // the control whose click or choice a refusal stopped
    unsigned long long m_nAction = 0;  // the user action that left the field
    UINT m_nField = 0;    // the refused field, and its text then
    CString m_strFieldText;
    int m_nChoice = -1;   // what that control showed before
    CString m_strChoiceText;
    std::vector<std::pair<UINT, int>> m_marks;  // the check boxes' and radio buttons' marks
};
