#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Lunar Limb Profile Data dialog; its OK marks the document modified.
class CLimbProfileDataDlg : public CNoticeDialog {
public:
    explicit CLimbProfileDataDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_LIMB_PROFILE_DATA, "Lunar Limb Profile Data", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
