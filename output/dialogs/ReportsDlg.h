#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Reports dialog: OK stores the three print choices of the document.
class CReportsDlg : public CNoticeDialog {
public:
    explicit CReportsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_REPORTS, "Reports", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
