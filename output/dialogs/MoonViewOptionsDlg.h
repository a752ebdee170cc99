#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Moon View Options dialog: OK stores the document's Moon-view settings.
class CMoonViewOptionsDlg : public CNoticeDialog {
public:
    explicit CMoonViewOptionsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_MOON_VIEW_OPTIONS, "Moon View Options", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
