/*
 * Shows the equipment of the document's current observation, read only. OnInitDialog takes the
 * texts from the observation before the base class exchange writes them into the controls. It
 * fills the equipment lists only after that exchange, once the list controls exist.
 */
#include "observations/dialogs/SettingDetailsDlg.h"

#include "app/QelDoc.h"
#include "observations/dialogs/EquipmentLists.h"
#include "observations/dialogs/ObservationDialogIds.h"

CSettingDetailsDlg::CSettingDetailsDlg(CWnd* pParent) : CDialog(IDD_SETTING_DETAILS, pParent) {}

void CSettingDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Setting Details").Size(370, 214);
    AddEquipmentControls(t, false);
    t.DefPushButton("&OK", IDOK, 313, 7, 50, 14, WS_GROUP);
}

BOOL CSettingDetailsDlg::OnInitDialog()
{
    const CObservation* o = m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
    if (o != nullptr) {
        m_texts.Take(*o);
        // A magnification of 0 leaves the field empty; 120 shows as "120 X".
        if (o->m_nMagnification != 0)
            m_strMagnification.Format("%d X", o->m_nMagnification);
    }
    const BOOL result = CDialog::OnInitDialog();
    if (o != nullptr)
        FillEquipmentLists(*this, *o);
    // The selections are shown, not chosen.
    for (UINT id : {IDC_ES_EYEPIECES, IDC_ES_FILTERS, IDC_ES_ACCESSORIES, IDC_ES_MOUNTINGS})
        GetDlgItem(static_cast<int>(id))->EnableWindow(FALSE);
    return result;
}

void CSettingDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    m_texts.Exchange(pDX);
    DDX_Text(pDX, IDC_ES_MAGNIFICATION, m_strMagnification);
}
