#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Edit Settings dialog: the equipment of the current observation, which
// its OK writes into the observation itself; the caller shows only its
// magnification text ("%.0f X").
class CEditSettingsDlg : public CNoticeDialog {
public:
    explicit CEditSettingsDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;
    CString m_strMagnification;
};
