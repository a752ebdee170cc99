/*
 * Takes a dialog's fields as the focus leaves a field; moving to Cancel skips the check, and a
 * refusal stops the user's action.
 */
#include "platform/gui/FieldLeave.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/detail/WndState.h"

BOOL CFieldLeave::Take(CDialog& dlg)
{
    const CWnd* next = dlg.GetFocusCtrl();
    if (next != nullptr && next->GetDlgCtrlID() == IDCANCEL)
        return FALSE;
    if (dlg.UpdateData(TRUE))
        return TRUE;
    platform::gui::detail::StopUserAction(dlg.GetState());
    return FALSE;
}
