#include "observations/dialogs/EditSettingsDlg.h"

#include "app/QelDoc.h"

CEditSettingsDlg::CEditSettingsDlg(CWnd* pParentWnd)
    : CNoticeDialog(IDD_EDIT_SETTINGS, "Edit Settings", g_strDialogNotAvailable, pParentWnd)
{
}

BOOL CEditSettingsDlg::OnInitDialog()
{
    if (m_pDoc != nullptr)
        if (const CObservation* o = m_pDoc->m_observations.m_pCurrent)
            m_strMagnification.Format("%.0f X", static_cast<double>(o->m_nMagnification));
    return CNoticeDialog::OnInitDialog();
}
