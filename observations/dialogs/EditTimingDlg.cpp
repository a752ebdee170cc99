#include "observations/dialogs/EditTimingDlg.h"

#include "app/QelDoc.h"

CEditTimingDlg::CEditTimingDlg(CWnd* pParentWnd)
    : CNoticeDialog(IDD_EDIT_TIMING, "Edit Timing", g_strDialogNotAvailable, pParentWnd)
{
}

BOOL CEditTimingDlg::OnInitDialog()
{
    if (m_pDoc != nullptr)
        if (const CObservation* o = m_pDoc->m_observations.m_pCurrent) {
            m_nDay = o->m_nDay;
            m_nMonth = o->m_nMonth;
            m_nYear = o->m_nYear;
            m_nHour = o->m_nHour;
            m_nMinute = o->m_nMinute;
            m_dSecond = o->m_dSecond;
            m_nTimeZone = o->m_nTimeZone;
            m_dJulianDate = o->m_dJulianDate;
            m_fReactionTime = o->m_fReactionTime;
            m_fAccuracy = o->m_fAccuracy;
            m_strPersonalEquation = o->m_strPersonalEquation;
            m_strCertainty = o->m_strCertainty;
            m_strGrazeEvent = o->m_strGrazeEvent;
            m_fSignalToNoise = o->m_fSignalToNoise;
        }
    return CNoticeDialog::OnInitDialog();
}
