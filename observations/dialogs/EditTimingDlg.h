#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;

// The Edit Timing dialog: the timing part of the current observation. It
// changes nothing itself; after OK the Edit Observation dialog copies the
// results. Opens on the observation's values, so OK alone changes nothing.
class CEditTimingDlg : public CNoticeDialog {
public:
    explicit CEditTimingDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;
    // Given by the caller, recomputed when the Moon's place is known.
    int m_nPhaseBin = 0;
    int m_nAltitudeBin = 0;
    // Results: the fields in the zone m_nTimeZone, the Julian date UTC.
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = 1900;
    int m_nHour = 0;
    int m_nMinute = 0;
    double m_dSecond = 0.0;
    int m_nTimeZone = 21;
    double m_dJulianDate = 0.0;
    float m_fReactionTime = 0.0f;
    float m_fAccuracy = 0.0f;
    CString m_strPersonalEquation;
    CString m_strCertainty;
    CString m_strGrazeEvent;
    float m_fSignalToNoise = 0.0f;
    int m_nTimingMethod = -1;  // index into the document's timing methods, -1 none
};
