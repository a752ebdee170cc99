#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The New Observations console: records observations from the predictions.
class CNewObservationsDlg : public CNoticeDialog {
public:
    explicit CNewObservationsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_NEW_OBSERVATIONS, "New Observations", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
