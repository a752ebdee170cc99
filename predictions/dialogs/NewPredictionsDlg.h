#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The New Predictions dialog: what a prediction run is to compute.
class CNewPredictionsDlg : public CNoticeDialog {
public:
    explicit CNewPredictionsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_NEW_PREDICTIONS, "New Predictions", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
    // Set on OK when a month file of the period is missing; the month table
    // of the application's files then holds the range to compute.
    BOOL m_bMonthsMissing = FALSE;
};
