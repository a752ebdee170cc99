#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Reaction Time Test dialog.
class CReactionTimeTestDlg : public CNoticeDialog {
public:
    explicit CReactionTimeTestDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_REACTION_TIME_TEST, "Reaction Time Test", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
