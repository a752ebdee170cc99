#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

// The Monthly Ephemeris dialog: shows the month files of the application's
// month table and asks for missing ones to be created.
class CMonthlyEphemerisDlg : public CNoticeDialog {
public:
    explicit CMonthlyEphemerisDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_MONTHLY_EPHEMERIS, "Monthly Ephemeris", g_strDialogNotAvailable, pParentWnd)
    {
    }

    int m_nMonth = 0;
    int m_nYear = 0;
    int m_nEra = 0;
    // Set by the create actions, which leave the months to compute in the
    // application's month table; cleared by OK.
    BOOL m_bCreateRequest = FALSE;
};
