#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Edit Circumstances dialog: seeing, transparency, remarks, temperature
// and comments of the current observation, as texts. It changes nothing
// itself; after OK the Edit Observation dialog copies them. Opens on the
// observation's values.
class CEditCircumstancesDlg : public CNoticeDialog {
public:
    explicit CEditCircumstancesDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;
    CString m_strRemarks;
    CString m_strSeeing;
    CString m_strTransparency;
    CString m_strILOCComments;
    CString m_strPersonalComments;
    CString m_strTemperature;  // empty: not given
};
