/*
 * Edits a station's local horizon: an On/Off pair and one altitude edit every 10 degrees of
 * azimuth, laid out in four columns of nine. Control IDs run consecutively from
 * IDC_HORIZON_FIRST_ALTITUDE, one per azimuth index. The caller fills m_strStation, m_nOnOff and
 * m_adAltitude before DoModal and reads them after OK. Each altitude must lie in 0..90 degrees.
 */
#include "registry/dialogs/stations/HorizonDlg.h"

CLocalHorizonDlg::CLocalHorizonDlg() : CDialog(IDD_LOCAL_HORIZON)
{
    MapClicked(IDC_HORIZON_ON, &CLocalHorizonDlg::OnOn);
    MapClicked(IDC_HORIZON_OFF, &CLocalHorizonDlg::OnOff);
}

void CLocalHorizonDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Local Horizon").Size(330, 200);
    t.LText("Station:", IDC_STATIC, 7, 9, 35, 8);
    t.ReadOnlyField(IDC_HORIZON_STATION, 45, 7, 150);
    t.GroupBox("Local Horizon:", IDC_STATIC, 200, 3, 70, 22);
    t.RadioButton("On", IDC_HORIZON_ON, 206, 12, 28, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Off", IDC_HORIZON_OFF, 236, 12, 28, 10);
    // Four groups of nine azimuths, top to bottom.
    for (int group = 0; group < 4; ++group) {
        // Each column is 80 units wide. Group 2 starts at x 167 and holds indices 18 to 26, which
        // are azimuths 180 to 260.
        const int x = 7 + group * 80;
        t.GroupBox("Azimuth  Altitude", IDC_STATIC, x, 30, 76, 146);
        for (int row = 0; row < 9; ++row) {
            const int i = group * 9 + row;
            CString label;
            // The label is padded to three characters, so 0, 90 and 350 line up.
            label.Format("%3d\xB0", i * 10);
            t.LText(label, IDC_STATIC, x + 6, 43 + row * 14, 25, 8);
            t.EditText(IDC_HORIZON_FIRST_ALTITUDE + i, x + 34, 41 + row * 14, 36, 12);
        }
    }
    t.DefPushButton("&OK", IDOK, 216, 180, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 273, 180, 50, 14);
}

BOOL CLocalHorizonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // This runs after the base call has shown the values. The enabled state follows m_nOnOff as
    // given, and HorizonAltitudesEnabled decides which value enables.
    EnableAltitudes(HorizonAltitudesEnabled(m_nOnOff));
    return TRUE;
}

void CLocalHorizonDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_HORIZON_STATION, m_strStation);
    DDX_Radio(pDX, IDC_HORIZON_ON, m_nOnOff);
    // Disabled edits are still exchanged and validated.
    for (int i = 0; i < g_nHorizonPoints; ++i) {
        DDX_Text(pDX, IDC_HORIZON_FIRST_ALTITUDE + i, m_adAltitude[i]);
        DDV_MinMaxDouble(pDX, m_adAltitude[i], 0.0, 90.0);
    }
}

void CLocalHorizonDlg::EnableAltitudes(BOOL bEnable)
{
    for (int i = 0; i < g_nHorizonPoints; ++i)
        GetDlgItem(IDC_HORIZON_FIRST_ALTITUDE + i)->EnableWindow(bEnable);
}

// The clicks only enable or disable the edits. m_nOnOff changes only through the exchange at OK.
void CLocalHorizonDlg::OnOn() { EnableAltitudes(TRUE); }
void CLocalHorizonDlg::OnOff() { EnableAltitudes(FALSE); }
