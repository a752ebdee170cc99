#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Edit Observation dialog: edits the current observation.
class CEditObservationDlg : public CNoticeDialog {
public:
    explicit CEditObservationDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_EDIT_OBSERVATION, "Edit Observation", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
