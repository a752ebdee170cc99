#pragma once

#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"
#include "shared/Messages.h"

// OK in a list dialog with Add: fields changed since the dialog last showed
// an entry, neither added nor updated, are not dropped without a question.
// TRUE when the user goes back to them (the dialog stays open).
inline bool GoBackToUnstoredChanges(const CShownFields& shown, const CWnd& dialog)
{
    return shown.ChangedIn(dialog) && AfxMessageBox(g_strMsgChangesNotStored, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Another row chosen in a list dialog, before its entry replaces the fields:
// FALSE when the fields stay, and the list is to show their row again. A
// refused field keeps the focus (its refusal said); changes neither added
// nor updated are asked about as OK asks.
inline bool MayShowAnotherRow(CDialog& dialog, const CShownFields& shown)
{
    return dialog.UpdateData(TRUE) && !GoBackToUnstoredChanges(shown, dialog);
}
