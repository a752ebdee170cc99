#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

constexpr UINT IDD_PREDICTION_DETAILS = 120;

// "Prediction Details" of the current prediction of the document's set.
class CPredictionDetailsDlg : public CNoticeDialog {
public:
    explicit CPredictionDetailsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_PREDICTION_DETAILS, "Prediction Details", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
