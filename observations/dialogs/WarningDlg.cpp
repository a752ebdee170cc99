/*
 * Edits an occultation-warning setting through a working copy. OnInitDialog copies the caller's
 * value in, and only a successful OnOK copies it back, so Cancel leaves the caller's value
 * unchanged. The warn check box enables or disables the minutes field and the three warning
 * methods. OK refuses a warning that is switched on with no method chosen. The Test buttons show
 * the warning message or sound the beep without closing the dialog.
 */
#include "observations/dialogs/WarningDlg.h"

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/MessageBox.h"
#include "shared/Messages.h"

CWarningDlg::CWarningDlg(CWnd* pParent) : CDialog(IDD_WARNING, pParent)
{
    MapClicked(IDC_WARN_ON, &CWarningDlg::OnWarnClicked);
    MapClicked(IDC_WARN_TEST_MESSAGE, &CWarningDlg::OnTestMessage);
    MapClicked(IDC_WARN_TEST_BEEP, &CWarningDlg::OnTestBeep);
}

void CWarningDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Occultation Warning").Size(213, 116);
    t.CheckBox("&Warn of coming occultations", IDC_WARN_ON, 7, 7, 150, 10, WS_GROUP);
    t.LText("Warn ", IDC_STATIC, 7, 24, 20, 8);
    t.EditText(IDC_WARN_MINUTES, 28, 22, 30, 12, ES_AUTOHSCROLL);
    t.FieldName(IDC_WARN_MINUTES, "Minutes");
    t.LText("minute(s) before occultation takes place.", IDC_STATIC, 62, 24, 145, 8);
    t.GroupBox("Method of Warning", IDC_STATIC, 7, 40, 140, 68, WS_GROUP);
    t.CheckBox("&Message", IDC_WARN_MESSAGE, 13, 54, 80, 10);
    t.PushButton("&Test!", IDC_WARN_TEST_MESSAGE, 100, 52, 40, 14);
    t.CheckBox("&Beeps", IDC_WARN_BEEPS, 13, 72, 80, 10);
    t.PushButton("T&est!", IDC_WARN_TEST_BEEP, 100, 70, 40, 14);
    t.CheckBox("&Flickering Prediction", IDC_WARN_FLICKER, 13, 90, 90, 10);
    t.DefPushButton("&OK", IDOK, 156, 46, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 156, 64, 50, 14);
}

BOOL CWarningDlg::OnInitDialog()
{
    // With no target the dialog edits its own defaults and stores nothing.
    if (m_pWarning != nullptr)
        m_values = *m_pWarning;
    const BOOL result = CDialog::OnInitDialog();
    // Sets the enabled state of the dependent controls to match the loaded warn switch.
    OnWarnClicked();
    return result;
}

// The switches first, so that a minutes value out of range still lets the
// warn switch decide what is enabled.
void CWarningDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_WARN_ON, m_values.m_bWarn);
    DDX_Check(pDX, IDC_WARN_MESSAGE, m_values.m_bMessage);
    DDX_Check(pDX, IDC_WARN_BEEPS, m_values.m_bBeep);
    DDX_Check(pDX, IDC_WARN_FLICKER, m_values.m_bFlicker);
    DDX_Text(pDX, IDC_WARN_MINUTES, m_values.m_fMinutes);
    // For example, 0.05 or 120 minutes is refused and keeps the dialog open.
    DDV_MinMaxFloat(pDX, m_values.m_fMinutes, 0.1f, 100.0f);
}

void CWarningDlg::OnWarnClicked()
{
    const int before = m_values.m_bWarn;
    if (!UpdateData(TRUE)) {
        // A refused minutes value undoes the click: switched off, the
        // switch would lock the field away from being mended.
        m_values.m_bWarn = before;
        CheckDlgButton(static_cast<int>(IDC_WARN_ON), before ? BST_CHECKED : BST_UNCHECKED);
    }
    // Runs even when the exchange failed, so the enabled state always follows the switch as
    // restored.
    for (UINT id : {IDC_WARN_MINUTES, IDC_WARN_MESSAGE, IDC_WARN_BEEPS, IDC_WARN_FLICKER})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(m_values.m_bWarn);
}

void CWarningDlg::OnTestMessage() { AfxMessageBox(g_strMsgOccultationWarning); }

// -1 asks for the simple beep, the same tone the warning uses.
void CWarningDlg::OnTestBeep() { MessageBeep(static_cast<UINT>(-1)); }

void CWarningDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // For example, with warn on and Message, Beeps and Flickering all off, a message explains the
    // problem, the focus moves to Message and the dialog stays open.
    if (m_values.m_bWarn && !m_values.m_bMessage && !m_values.m_bBeep && !m_values.m_bFlicker) {
        AfxMessageBox(g_strMsgNoWarningMethod);
        GotoDlgCtrl(GetDlgItem(static_cast<int>(IDC_WARN_MESSAGE)));
        return;
    }
    // Copied back only here, after both checks have passed.
    if (m_pWarning != nullptr)
        *m_pWarning = m_values;
    EndDialog(IDOK);
}
