/*
 * Lets the user choose between geographic coordinates and RD-new XY for the int it is given.
 * OnInitDialog turns a nonzero value into the second radio button before the base call shows it.
 * OnOK writes the radio index back only after validation passes, so Cancel leaves the int as it
 * was.
 */
#include "registry/dialogs/stations/GridDlgCoordinateSystem.h"

CCoordinateSystemDlg::CCoordinateSystemDlg(int* pDutchGrid) : CDialog(IDD_COORDINATE_SYSTEM), m_pDutchGrid(pDutchGrid)
{
}

void CCoordinateSystemDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Coordinaten Systeem").Size(180, 70);
    t.RadioButton("&Geografische lengte en breedte", IDC_CS_GEOGRAPHIC, 10, 10, 160, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&XY volgens RD-nieuw (na 1968)", IDC_CS_RD_NEW, 10, 24, 160, 10);
    t.DefPushButton("&OK", IDOK, 66, 48, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 123, 48, 50, 14);
}

BOOL CCoordinateSystemDlg::OnInitDialog()
{
    // A null pointer leaves the first button, geographic, chosen, and OK then writes nothing.
    if (m_pDutchGrid)
        m_nSystem = *m_pDutchGrid ? 1 : 0;
    return CDialog::OnInitDialog();
}

void CCoordinateSystemDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_CS_GEOGRAPHIC, m_nSystem); }

void CCoordinateSystemDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pDutchGrid)
        *m_pDutchGrid = m_nSystem;
    EndDialog(IDOK);
}
