/*
 * A dialog built in code from one control of each kind, exchanging their values with its members,
 * plus a small nested dialog opened from it. The constructor routes notifications and clicks to
 * handlers, most of which append a tag to m_log in the order they run. OnInitDialog fills the
 * lists after the base class's first exchange, then exchanges again so the saved indices land on
 * real rows. OnMore runs the nested dialog modally and copies its value back into the count field.
 */
#include "platform/gui/demo/DemoDlg.h"

#include "platform/gui/demo/DemoResources.h"

CDemoDlg::CDemoDlg() : CDialog(IDD_DEMO)
{
    // Each mapping ties a control id and notification code, or a button click, to its handler.
    MapNotify(IDC_COUNT, EN_KILLFOCUS, &CDemoDlg::OnKillfocusCount);
    MapClicked(IDC_APPLY, &CDemoDlg::OnApply);
    MapClicked(IDC_MORE, &CDemoDlg::OnMore);
    MapClicked(IDC_ENABLED, &CDemoDlg::OnEnabled);
    MapNotify(IDC_LIST, LBN_SELCHANGE, &CDemoDlg::OnSelchangeList);
    MapNotify(IDC_ZONE, CBN_SELCHANGE, &CDemoDlg::OnSelchangeZone);
    MapNotify(IDC_CODE, EN_CHANGE, &CDemoDlg::OnChangeCode);
}

void CDemoDlg::OnBuildTemplate(CDialogTemplate& t)
{
    // All positions and sizes are dialog units, given as x, y, width, height.
    t.Caption("Demonstration").Size(330, 210);
    t.LText("&Count:", IDC_STATIC, 7, 9, 50, 8);
    t.EditText(IDC_COUNT, 60, 7, 40, 12);
    t.LText("&Angle:", IDC_STATIC, 7, 25, 50, 8);
    t.EditText(IDC_ANGLE, 60, 23, 40, 12);
    t.LText("Ma&gnitude:", IDC_STATIC, 7, 41, 50, 8);
    t.EditText(IDC_MAGNITUDE, 60, 39, 40, 12);
    t.LText("&Number:", IDC_STATIC, 7, 57, 50, 8);
    t.EditText(IDC_NUMBER, 60, 55, 40, 12);
    t.LText("C&ode:", IDC_STATIC, 7, 73, 50, 8);
    // Entry is forced to upper case; DoDataExchange separately limits the code to 5 characters.
    t.EditText(IDC_CODE, 60, 71, 40, 12, ES_AUTOHSCROLL | ES_UPPERCASE);
    t.EditText(IDC_NOTES, 7, 89, 93, 30, ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    t.CheckBox("&Enabled", IDC_ENABLED, 7, 124, 60, 10);
    t.Auto3State("&Daylight saving", IDC_DAYLIGHT, 7, 136, 80, 10);
    t.GroupBox("Image Orientation", IDC_STATIC, 110, 5, 90, 52);
    // WS_GROUP on the first radio starts the group that DDX_Radio counts its index from.
    t.RadioButton("&Normal", IDC_NORMAL, 116, 16, 60, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Rotated", IDC_ROTATED, 116, 28, 60, 10);
    t.RadioButton("&Mirrored", IDC_MIRRORED, 116, 40, 60, 10);
    t.ListBox(IDC_LIST, 110, 62, 90, 60, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP | WS_GROUP);
    t.ListBox(IDC_MULTI, 210, 62, 110, 60, LBS_NOTIFY | LBS_MULTIPLESEL | WS_VSCROLL | WS_TABSTOP);
    // The 100 units of height include the opened list; the closed box itself is shown at most 14
    // units high.
    t.ComboBox(IDC_ZONE, 210, 7, 110, 100);
    t.ComboBox(IDC_CITY, 210, 25, 110, 100, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.Progress(IDC_PROGRESS, 110, 128, 210, 10);
    t.LText("Ready", IDC_LABEL, 110, 142, 210, 8);
    t.PushButton("&Apply", IDC_APPLY, 110, 186, 50, 14);
    t.PushButton("Mo&re...", IDC_MORE, 165, 186, 50, 14);
    t.DefPushButton("&OK", IDOK, 220, 186, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 275, 186, 50, 14);
}

BOOL CDemoDlg::OnInitDialog()
{
    // This first exchange runs DDX_Control, which attaches m_list so the AddString calls below
    // reach the list box.
    CDialog::OnInitDialog();  // fills the controls from the members
    auto* zone = static_cast<CComboBox*>(GetDlgItem(IDC_ZONE));
    // Adds 26 rows, from -13 to +12. For example, m_nZone 21 selects the row "+8 h".
    for (int h = -13; h <= 12; ++h) {
        CString s;
        s.Format("%+d h", h);
        zone->AddString(s);
    }
    auto* city = static_cast<CComboBox*>(GetDlgItem(IDC_CITY));
    // The box sorts, so the rows come out alphabetical; the city exchange matches by text, so
    // their order does not matter.
    for (const char* c : {"Utrecht", "Amsterdam", "Zwolle", "Delft", "Breda"})
        city->AddString(c);
    // Columns are tab-separated for the list's tab stops. m_nList 2 selects the third row, Spica.
    m_list.AddString("XZ 1\t5.2\tAldebaran");
    m_list.AddString("XZ 2\t6.1\tRegulus");
    m_list.AddString("XZ 3\t3.9\tSpica");
    m_list.AddString("XZ 4\t7.0\tAntares");
    auto* multi = static_cast<CListBox*>(GetDlgItem(IDC_MULTI));
    for (int i = 1; i <= 8; ++i) {
        CString s;
        s.Format("Prediction %d", i);
        multi->AddString(s);
    }
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetRange(0, 100);
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetPos(40);
    UpdateData(FALSE);  // again, now that the lists have rows
    return TRUE;
}

void CDemoDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LIST, m_list);
    // Each DDV checks the value its DDX has just read, so the pairs must stay together: count
    // 1..10, angle 0..90, magnitude 0..15, number 1..54094, code at most 5 characters.
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 1, 10);
    DDX_Text(pDX, IDC_ANGLE, m_dAngle);
    DDV_MinMaxDouble(pDX, m_dAngle, 0.0, 90.0);
    DDX_Text(pDX, IDC_MAGNITUDE, m_fMagnitude);
    DDV_MinMaxFloat(pDX, m_fMagnitude, 0.0f, 15.0f);
    DDX_Text(pDX, IDC_NUMBER, m_nNumber);
    DDV_MinMaxUInt(pDX, m_nNumber, 1, 54094);
    DDX_Text(pDX, IDC_CODE, m_strCode);
    DDV_MaxChars(pDX, m_strCode, 5);
    DDX_Text(pDX, IDC_NOTES, m_strNotes);
    // Check states are 0 unchecked, 1 checked and 2 indeterminate; m_nDaylight starts the
    // three-state box at indeterminate.
    DDX_Check(pDX, IDC_ENABLED, m_bEnabled);
    DDX_Check(pDX, IDC_DAYLIGHT, m_nDaylight);
    // Index within the radio group that starts at IDC_NORMAL; the initial 1 selects Rotated.
    DDX_Radio(pDX, IDC_NORMAL, m_nOrientation);
    DDX_LBIndex(pDX, IDC_LIST, m_nList);
    DDX_CBIndex(pDX, IDC_ZONE, m_nZone);
    DDX_CBString(pDX, IDC_CITY, m_strCity);
}

void CDemoDlg::OnKillfocusCount() { m_log.push_back("killfocus count"); }
void CDemoDlg::OnApply() { m_log.push_back("apply"); }
void CDemoDlg::OnSelchangeList() { m_log.push_back("selchange list"); }
void CDemoDlg::OnSelchangeZone() { m_log.push_back("selchange zone"); }
void CDemoDlg::OnChangeCode() { m_log.push_back("change code"); }

void CDemoDlg::OnEnabled()
{
    m_log.push_back("enabled");
    // Apply follows the check box: checked enables it, unchecked disables it.
    GetDlgItem(IDC_APPLY)->EnableWindow(IsDlgButtonChecked(IDC_ENABLED));
}

void CDemoDlg::OnMore()
{
    CNestedDlg dlg;
    // The nested dialog starts at the current count. Only OK writes back, straight into the count
    // edit, without exchanging the other fields.
    dlg.m_nValue = m_nCount;
    m_nNestedResult = dlg.DoModal();
    if (m_nNestedResult == IDOK) {
        m_nCount = dlg.m_nValue;
        SetDlgItemInt(IDC_COUNT, static_cast<UINT>(m_nCount));
    }
}

void CDemoDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Only timer id 1 steps the progress bar and counts a tick; any other id is ignored.
    if (nIDEvent != 1)
        return;
    ++m_nTicks;
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->StepIt();
}

void CNestedDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Nested").Size(120, 60);
    t.LText("&Value:", IDC_STATIC, 7, 9, 40, 8);
    // Reuses the outer count field's id, but within this dialog's own template.
    t.EditText(IDC_COUNT, 50, 7, 40, 12);
    t.DefPushButton("&OK", IDOK, 7, 40, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 63, 40, 50, 14);
}

void CNestedDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_COUNT, m_nValue);
    // The value is held to the same 1..10 range as the count it replaces.
    DDV_MinMaxInt(pDX, m_nValue, 1, 10);
}
