#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Computing Predictions dialog: computes the document's prediction set.
class CComputingPredictionsDlg : public CNoticeDialog {
public:
    explicit CComputingPredictionsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_COMPUTING_PREDICTIONS, "Computing Predictions", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
