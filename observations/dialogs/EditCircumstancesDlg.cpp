#include "observations/dialogs/EditCircumstancesDlg.h"

#include "app/QelDoc.h"

CEditCircumstancesDlg::CEditCircumstancesDlg(CWnd* pParentWnd)
    : CNoticeDialog(IDD_EDIT_CIRCUMSTANCES, "Edit Circumstances", g_strDialogNotAvailable, pParentWnd)
{
}

BOOL CEditCircumstancesDlg::OnInitDialog()
{
    if (m_pDoc != nullptr)
        if (const CObservation* o = m_pDoc->m_observations.m_pCurrent) {
            m_strRemarks = o->m_strRemarks;
            m_strSeeing = o->m_strSeeing;
            m_strTransparency = o->m_strTransparency;
            m_strILOCComments = o->m_strILOCComments;
            m_strPersonalComments = o->m_strPersonalComments;
            if (o->m_fTemperature == 1000.0f)
                m_strTemperature.Empty();
            else
                m_strTemperature.Format("%.0f", o->m_fTemperature);
        }
    return CNoticeDialog::OnInitDialog();
}
