#pragma once

#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

// The Computing Ephemeris dialog: writes the missing month files of the
// requested range of the application's month table; OK when the run is whole.
class CComputingEphemerisDlg : public CNoticeDialog {
public:
    explicit CComputingEphemerisDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_COMPUTING_EPHEMERIS, "Computing Ephemeris", g_strDialogNotAvailable, pParentWnd)
    {
    }
};
