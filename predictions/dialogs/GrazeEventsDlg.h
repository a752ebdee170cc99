#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

constexpr UINT IDD_GRAZE_EVENTS = 270;

// The Graze Events dialog: how many graze events the observer saw; 1 after
// construction and after Cancel, never 0 after OK.
class CGrazeEventsDlg : public CNoticeDialog {
public:
    explicit CGrazeEventsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_GRAZE_EVENTS, "Graze Events", g_strDialogNotAvailable, pParentWnd)
    {
    }

    int m_nEvents = 1;
};
