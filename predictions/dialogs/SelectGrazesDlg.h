#pragma once

#include "platform/gui/NoticeDialog.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

class CQelDoc;

// The Select Grazes dialog: chooses the grazes of the graze report. Its
// selected-row count is -2 after Cancel.
class CSelectGrazesDlg : public CNoticeDialog {
public:
    explicit CSelectGrazesDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_SELECT_GRAZES, "Select Grazes", g_strDialogNotAvailable, pParentWnd)
    {
    }

    int DoModal() override
    {
        const int result = CNoticeDialog::DoModal();
        m_nSelected = result == IDOK ? 0 : -2;
        return result;
    }

    CQelDoc* m_pDoc = nullptr;
    int m_nSelected = -2;
};
