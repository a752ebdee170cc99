#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

constexpr UINT IDD_PREDICTION_FILTER = 126;

// The "Prediction Filtering Algorithm" dialog: the limits of a prediction
// run. In view mode it shows the document's prediction set's limits.
class CPredictionFilterDlg : public CNoticeDialog {
public:
    explicit CPredictionFilterDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_PREDICTION_FILTER, "Prediction Filtering Algorithm", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
    int m_bViewMode = 0;
};
