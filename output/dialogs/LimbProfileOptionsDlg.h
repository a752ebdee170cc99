#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Lunar Limb Profile Options dialog; its OK marks the document modified.
class CLimbProfileOptionsDlg : public CNoticeDialog {
public:
    explicit CLimbProfileOptionsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_LIMB_PROFILE_OPTIONS, "Lunar Limb Profile Options", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;
};
