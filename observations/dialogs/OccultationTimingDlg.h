#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Occultation Timing dialog: times an event with the clock and the mouse;
// ends with OK once it has made the timed event the current observation.
class COccultationTimingDlg : public CNoticeDialog {
public:
    explicit COccultationTimingDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_OCCULTATION_TIMING, "Occultation Timing", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
