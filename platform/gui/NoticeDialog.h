#pragma once

#include "platform/core/CString.h"
#include "platform/gui/Dialog.h"

// A modal dialog that shows a caption and a short text, with OK and Cancel.
// Serves the commands whose own dialogs are not part of this version yet:
// the command runs round it as it will round the full dialog.
class CNoticeDialog : public CDialog {
public:
    CNoticeDialog(UINT nIDTemplate, LPCTSTR lpszCaption, LPCTSTR lpszText, CWnd* pParentWnd = nullptr);

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CString m_strCaption;
    CString m_strText;
};
