#include "observations/dialogs/EditObjectDlg.h"

#include "app/QelDoc.h"

CEditObjectDlg::CEditObjectDlg(CWnd* pParentWnd)
    : CNoticeDialog(IDD_EDIT_OBJECT, "Edit Object", g_strDialogNotAvailable, pParentWnd)
{
}

BOOL CEditObjectDlg::OnInitDialog()
{
    if (m_pDoc != nullptr)
        if (const CObservation* o = m_pDoc->m_observations.m_pCurrent) {
            m_nXZNumber = o->m_nXZNumber;
            m_fMagnitude = o->m_fMagnitude;
            m_strPhenomenon = o->m_strPhenomenon;
            m_strLimb = o->m_strLimb;
            m_nCuspAngle = o->m_nCuspAngle;
            m_strCuspSide = o->m_strCuspSide;
            m_strDoubleStar = o->m_strDoubleStar;
            m_nIdentified = o->m_bIdentified ? 0 : 1;
            m_nGraze = o->m_bGraze ? 0 : 1;
        }
    return CNoticeDialog::OnInitDialog();
}
