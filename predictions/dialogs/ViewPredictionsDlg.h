#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The View Predictions dialog: lists the selected predictions; OK makes the
// chosen one current.
class CViewPredictionsDlg : public CNoticeDialog {
public:
    explicit CViewPredictionsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_VIEW_PREDICTIONS, "View Predictions", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
