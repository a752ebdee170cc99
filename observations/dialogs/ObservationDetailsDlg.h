#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Observation Details dialog: shows observation m_nIndex of the
// document's list of m_nCount and steps through them; m_nIndex is the one
// shown last when it ends.
class CObservationDetailsDlg : public CNoticeDialog {
public:
    explicit CObservationDetailsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_OBSERVATION_DETAILS, "Observation Details", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
    int m_nIndex = 0;
    int m_nCount = 0;
};
