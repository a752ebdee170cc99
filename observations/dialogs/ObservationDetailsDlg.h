#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

constexpr UINT IDD_OBSERVATION_DETAILS = 202;

// The "Observation Details" dialog: the observation at m_nIndex of the
// document's observation list, stepping through its m_nCount observations.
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
