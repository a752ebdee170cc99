/*
 * Runs the Graze Events count. The template lays out one edit field, and data exchange keeps the
 * count within 0..100. OK turns a confirmed zero into one event before closing.
 */
#include "predictions/dialogs/GrazeEventsDlg.h"

#include "predictions/dialogs/BrowsingDialogIds.h"
#include "shared/Messages.h"

CGrazeEventsDlg::CGrazeEventsDlg(CWnd* pParentWnd) : CDialog(IDD_GRAZE_EVENTS, pParentWnd) {}

void CGrazeEventsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Graze Events").Size(170, 50);
    t.LText("Number of Graze Events seen:", IDC_STATIC, 7, 10, 105, 8);
    t.EditText(IDC_GE_EVENTS, 115, 8, 45, 12);
    t.DefPushButton("&OK", IDOK, 60, 29, 50, 14);
}

void CGrazeEventsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GE_EVENTS, m_nEvents);
    DDV_MinMaxInt(pDX, m_nEvents, 0, 100);
}

void CGrazeEventsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nEvents == 0) {
        if (AfxMessageBox(g_strMsgWitnessedMiss, MB_YESNO) != IDYES)
            return;
        // Yes stores the witnessed miss as one event; No returns with 0 still in the field.
        m_nEvents = 1;
    }
    EndDialog(IDOK);
}
