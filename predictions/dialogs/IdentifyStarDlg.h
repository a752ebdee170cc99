#pragma once

#include "platform/gui/NoticeDialog.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

class CQelDoc;
class CObservation;

// "Identify Star": the occultations at the observation's station within
// five minutes of the observed time, as candidates for the star that was
// seen. After IDOK the candidate fields hold the accepted candidate.
class CIdentifyStarDlg : public CNoticeDialog {
public:
    explicit CIdentifyStarDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_IDENTIFY_STAR, "Identify Star", g_strDialogNotAvailable, pParentWnd)
    {
    }

    CQelDoc* m_pDoc = nullptr;

    // The observation as the caller shows it.
    CString m_strObservedDate;
    CString m_strObservedTime;
    float m_fObservedMagnitude = 0.0f;
    CString m_strObservedPhenomenon;
    CString m_strObservedLimb;
    int m_nObservedCuspAngle = 0;
    CString m_strObservedCuspSide;
    CString m_strTimeScale;  // "UTC" or "Local", beside both times

    // The candidate shown (the accepted one after IDOK).
    int m_nXZNumber = 0;
    CString m_strDate;
    CString m_strTime;
    float m_fMagnitude = 0.0f;
    CString m_strPhenomenon;
    CString m_strLimb;
    int m_nCuspAngle = 0;
    CString m_strCuspSide;
};
