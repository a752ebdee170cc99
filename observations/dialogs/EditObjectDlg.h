#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Edit Object dialog: the occulted object of the current observation.
// It changes nothing itself; after OK the Edit Observation dialog copies the
// results. Opens on the observation's values.
class CEditObjectDlg : public CNoticeDialog {
public:
    explicit CEditObjectDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;
    int m_nXZNumber = 0;
    float m_fMagnitude = 0.0f;
    CString m_strPhenomenon;
    CString m_strLimb;
    int m_nCuspAngle = 0;
    CString m_strCuspSide;
    CString m_strDoubleStar;
    int m_nIdentified = 0;  // 0 "Yes", 1 "No"
    int m_nGraze = 1;       // 0 "Yes", 1 "No"
};
