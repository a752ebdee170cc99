/*
 * Asks for one number, the observer's own reaction time estimate in seconds, in a small dialog
 * built in code.
 */
#include "observations/dialogs/ReactionTimeEstimateDlg.h"

#include "platform/gui/DataExchange.h"
#include "shared/Messages.h"

CReactionTimeEstimateDlg::CReactionTimeEstimateDlg(CWnd* pParentWnd) : CDialog(IDD_REACTION_TIME_ESTIMATE, pParentWnd) {}

void CReactionTimeEstimateDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Reaction Time Estimate").Size(200, 62);
    t.LText(g_strReactionTimeQuestion, IDC_RTE_QUESTION, 10, 12, 180, 8);
    t.EditText(IDC_RTE_ESTIMATE, 10, 26, 40, 12);
    t.LText("s", IDC_STATIC, 54, 28, 10, 8);
    t.DefPushButton("&OK", IDOK, 140, 42, 50, 14);
}

void CReactionTimeEstimateDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RTE_ESTIMATE, m_dEstimate);
    // OK is accepted only for 0.1 to 5.0; outside that range validation fails and the dialog stays
    // open.
    DDV_MinMaxDouble(pDX, m_dEstimate, 0.1, 5.0);
}
