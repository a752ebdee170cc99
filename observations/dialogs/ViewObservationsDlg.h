#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The View Observations dialog.
class CViewObservationsDlg : public CNoticeDialog {
public:
    explicit CViewObservationsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_VIEW_OBSERVATIONS, "View Observations", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
