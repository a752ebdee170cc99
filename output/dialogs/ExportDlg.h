#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Export dialog: writes predictions and ILOC observation files.
class CExportDlg : public CNoticeDialog {
public:
    explicit CExportDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_EXPORT, "Export", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
