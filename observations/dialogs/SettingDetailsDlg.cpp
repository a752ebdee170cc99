#include "observations/dialogs/SettingDetailsDlg.h"

#include "app/QelDoc.h"
#include "observations/dialogs/EquipmentLists.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "registry/Observer.h"
#include "registry/Telescope.h"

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
        if (o->m_pObserver != nullptr) {
            m_strObserver = o->m_pObserver->m_strName;
            m_strRecorder = o->m_pObserver->m_strRecorder;
        }
        m_strObserverNumber = o->m_strObserverNumber;
        m_strRecorderNumber = o->m_strRecorderNumber;
        if (o->m_pTelescope != nullptr) {
            m_strTelescope = o->m_pTelescope->m_strDescription;
            m_strTelescopeNumber = o->m_strTelescopeNumber;
        }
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
    DDX_Text(pDX, IDC_ES_OBSERVER, m_strObserver);
    DDX_Text(pDX, IDC_ES_OBSERVER_NUMBER, m_strObserverNumber);
    DDX_Text(pDX, IDC_ES_RECORDER, m_strRecorder);
    DDX_Text(pDX, IDC_ES_RECORDER_NUMBER, m_strRecorderNumber);
    DDX_Text(pDX, IDC_ES_TELESCOPE, m_strTelescope);
    DDX_Text(pDX, IDC_ES_TELESCOPE_NUMBER, m_strTelescopeNumber);
    DDX_Text(pDX, IDC_ES_MAGNIFICATION, m_strMagnification);
}
