#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The star catalogue dialog.
class CXZCatalogueDlg : public CNoticeDialog {
public:
    explicit CXZCatalogueDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_XZ_CATALOGUE, "XZ Catalogue", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
