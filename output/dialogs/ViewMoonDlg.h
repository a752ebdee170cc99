#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

constexpr UINT IDD_VIEW_MOON = 604;

// The "View Moon & Star/Planet" dialog: the Moon picture of the document's
// current prediction.
class CViewMoonDlg : public CNoticeDialog {
public:
    explicit CViewMoonDlg(CQelDoc* pDoc = nullptr, CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_VIEW_MOON, "View Moon & Star/Planet", g_strDialogNotAvailable, pParentWnd), m_pDoc(pDoc)
    {
    }

    CQelDoc* m_pDoc;
};
