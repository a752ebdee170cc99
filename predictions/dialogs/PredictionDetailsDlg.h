#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

constexpr UINT IDD_PREDICTION_DETAILS = 120;

// The Prediction Details dialog: shows the set's current prediction and
// steps through the selected ones, leaving the last shown one current.
class CPredictionDetailsDlg : public CNoticeDialog {
public:
    explicit CPredictionDetailsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_PREDICTION_DETAILS, "Prediction Details", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
