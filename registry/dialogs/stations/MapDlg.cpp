/*
 * Edits the map a station's position was read from: its name, year, scale and publisher. The
 * caller copies these into the public members before DoModal and reads them back after OK.
 * OnInitDialog fills the scale list before the base call, so the exchange can select the stored
 * scale from it.
 */
#include "registry/dialogs/stations/MapDlg.h"

#include "platform/core/CTime.h"

CMapDlg::CMapDlg() : CDialog(IDD_MAP) {}

void CMapDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Station Position measured from Map").Size(230, 100);
    t.LText("Name/Nr of Map:", IDC_STATIC, 7, 9, 75, 8);
    t.EditText(IDC_MAP_NAME, 85, 7, 138, 12);
    t.LText("Year of Publication:", IDC_STATIC, 7, 27, 75, 8);
    t.EditText(IDC_MAP_YEAR, 85, 25, 40, 12);
    t.LText("Scale of Map:", IDC_STATIC, 7, 45, 75, 8);
    t.ComboBox(IDC_MAP_SCALE, 85, 43, 80, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Map Publisher:", IDC_STATIC, 7, 63, 75, 8);
    t.EditText(IDC_MAP_PUBLISHER, 85, 61, 138, 12);
    t.DefPushButton("&OK", IDOK, 116, 80, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 173, 80, 50, 14);
}

BOOL CMapDlg::OnInitDialog()
{
    auto* scale = static_cast<CComboBox*>(GetDlgItem(IDC_MAP_SCALE));
    for (const char* text : g_aszMapScales)
        scale->AddString(text);
    return CDialog::OnInitDialog();
}

void CMapDlg::DoDataExchange(CDataExchange* pDX)
{
    // The clock is read at each exchange: a dialog left open over New Year
    // takes the new year.
    const int currentYear = CTime::GetCurrentTime().GetYear();
    DDX_Text(pDX, IDC_MAP_NAME, m_strName);
    DDX_Text(pDX, IDC_MAP_YEAR, m_nYear);
    // The year must lie between g_nMapFirstYear and the current year, so a year still to come is
    // refused.
    DDV_MinMaxInt(pDX, m_nYear, g_nMapFirstYear, currentYear);
    // The scale is selected only when its whole text is a list entry. Because the box is a
    // drop-down, other text can still be typed and is kept.
    DDX_CBStringExact(pDX, IDC_MAP_SCALE, m_strScale);
    DDX_Text(pDX, IDC_MAP_PUBLISHER, m_strPublisher);
}
