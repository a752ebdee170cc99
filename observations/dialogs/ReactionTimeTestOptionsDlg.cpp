/*
 * Edits the document's reaction-time test settings in a modal dialog. OnInitDialog copies the
 * stored settings into the dialog's members before the base class moves them into the controls;
 * without a document the member defaults are shown instead. OnOK reads and range-checks the
 * controls through DoDataExchange, writes every field back to the document's settings and marks
 * the document modified only when a stored value really changed. Following the prediction list and
 * the Predictions button both need at least one prediction, so they are disabled otherwise.
 */
#include "observations/dialogs/ReactionTimeTestOptionsDlg.h"

#include <array>

#include "app/QelDoc.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageBox.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"

// Only the two buttons that act without closing the dialog are mapped here; OK goes through the
// OnOK override.
CReactionTimeTestOptionsDlg::CReactionTimeTestOptionsDlg(CQelDoc* pDoc, CWnd* pParentWnd)
    : CDialog(IDD_REACTION_TIME_OPTIONS, pParentWnd), m_pDoc(pDoc)
{
    MapClicked(IDC_RTO_PREDICTIONS, &CReactionTimeTestOptionsDlg::OnPredictions);
    MapClicked(IDC_RTO_BEEPS, &CReactionTimeTestOptionsDlg::OnBeeps);
}

void CReactionTimeTestOptionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Reaction Time Test Options").Size(230, 174);
    t.GroupBox("Prediction Data", IDC_STATIC, 7, 7, 216, 58);
    t.LText("Nr of Occultations:", IDC_STATIC, 14, 21, 80, 8);
    t.EditText(IDC_RTO_OCCULTATIONS, 100, 19, 30, 12);
    // WS_GROUP on the first radio button and on the Predictions button makes the two radio buttons
    // one group, which DDX_Radio needs to read them as 0 or 1.
    t.RadioButton("&Use Same Prediction", IDC_RTO_SAME_PREDICTION, 14, 37, 110, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Follow Prediction List", IDC_RTO_FOLLOW_LIST, 14, 50, 110, 10);
    t.PushButton("&Predictions...", IDC_RTO_PREDICTIONS, 150, 44, 64, 14, WS_GROUP);
    t.GroupBox("Display", IDC_STATIC, 7, 70, 216, 58);
    t.CheckBox("(Prediction) &Time", IDC_RTO_SHOW_TIME, 14, 82, 90, 10);
    t.CheckBox("&Remaining Time:", IDC_RTO_SHOW_REMAINING, 14, 97, 80, 10);
    t.EditText(IDC_RTO_REMAINING_SECONDS, 100, 96, 30, 12);
    t.LText("s", IDC_STATIC, 134, 98, 10, 8);
    t.CheckBox("&Seeing Effects:", IDC_RTO_SEEING, 14, 112, 80, 10);
    t.EditText(IDC_RTO_SEEING_STRENGTH, 100, 111, 30, 12);
    t.GroupBox("Sound", IDC_STATIC, 7, 132, 216, 22);
    t.CheckBox("Time Signal &Beeps", IDC_RTO_BEEPS, 14, 141, 90, 10);
    t.DefPushButton("&OK", IDOK, 116, 157, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 173, 157, 50, 14);
}

// Read and checked in this order; the first field out of range keeps the
// dialog open.
void CReactionTimeTestOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RTO_OCCULTATIONS, m_nOccultations);
    DDV_MinMaxInt(pDX, m_nOccultations, 1, 10);
    // Same Prediction gives 0 and Follow Prediction List gives 1. When neither button is checked,
    // for example because the stored value was neither, the result is -1.
    DDX_Radio(pDX, IDC_RTO_SAME_PREDICTION, m_nPredictionSource);
    DDX_Check(pDX, IDC_RTO_SHOW_TIME, m_bShowPredictionTime);
    DDX_Check(pDX, IDC_RTO_SHOW_REMAINING, m_bShowRemainingTime);
    DDX_Text(pDX, IDC_RTO_REMAINING_SECONDS, m_nRemainingSeconds);
    DDV_MinMaxInt(pDX, m_nRemainingSeconds, 5, 60);
    DDX_Check(pDX, IDC_RTO_SEEING, m_bSeeing);
    DDX_Text(pDX, IDC_RTO_SEEING_STRENGTH, m_nSeeingStrength);
    DDV_MinMaxInt(pDX, m_nSeeingStrength, 0, 10);
    DDX_Check(pDX, IDC_RTO_BEEPS, m_bTimeSignal);
}

BOOL CReactionTimeTestOptionsDlg::OnInitDialog()
{
    // Copied before the base OnInitDialog, whose data exchange writes the members into the
    // controls. Copying afterwards would show the defaults.
    if (m_pDoc) {
        const CReactionTimeTest& test = m_pDoc->m_animations.m_reactionTimeTest;
        m_nOccultations = test.m_nOccultations;
        m_nPredictionSource = test.m_nPredictionSource;
        m_bShowPredictionTime = test.m_bShowPredictionTime;
        m_bShowRemainingTime = test.m_bShowRemainingTime;
        m_nRemainingSeconds = test.m_nRemainingSeconds;
        m_bSeeing = test.m_bSeeing;
        m_nSeeingStrength = test.m_nSeeingStrength;
        m_bTimeSignal = test.m_bTimeSignal;
    }
    CDialog::OnInitDialog();
    // Both controls are disabled when there is no document or the document has no predictions.
    const BOOL predictions = m_pDoc && m_pDoc->m_predictions.m_nCount > 0;
    if (CWnd* follow = GetDlgItem(IDC_RTO_FOLLOW_LIST))
        follow->EnableWindow(predictions);
    if (CWnd* button = GetDlgItem(IDC_RTO_PREDICTIONS))
        button->EnableWindow(predictions);
    // TRUE lets the framework put the focus on the first tab-stop control.
    return TRUE;
}

void CReactionTimeTestOptionsDlg::OnPredictions()
{
    // Modal, and it works on the same document, so any prediction it makes current is already in
    // effect when it closes. Nothing is re-read here afterwards.
    CViewPredictionsDlg dlg;
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
}

// The tone of the time signal, as the test will give it.
void CReactionTimeTestOptionsDlg::OnBeeps() { MessageBeep(0xFFFFFFFFu); }

void CReactionTimeTestOptionsDlg::OnOK()
{
    // Nothing has been written to the document yet, so a refused field leaves the stored settings
    // untouched.
    if (!UpdateData(TRUE))
        return;
    if (m_pDoc) {
        CReactionTimeTest& test = m_pDoc->m_animations.m_reactionTimeTest;
        // The eight values are taken as ints before and after the writes, so any changed setting
        // is caught. For example, remaining seconds going from 10 to 15 marks the document, while
        // OK on unchanged values does not.
        const auto stored = [&test]() {
            return std::array<int, 8>{test.m_nOccultations,    test.m_nPredictionSource, test.m_bShowPredictionTime,
                                      test.m_bShowRemainingTime, test.m_nRemainingSeconds, test.m_bSeeing,
                                      test.m_nSeeingStrength,  test.m_bTimeSignal};
        };
        const std::array<int, 8> before = stored();
        test.m_nOccultations = m_nOccultations;
        if (m_nPredictionSource != -1)  // a stored choice outside the two stays
            test.m_nPredictionSource = m_nPredictionSource;
        test.m_bShowPredictionTime = m_bShowPredictionTime;
        test.m_bShowRemainingTime = m_bShowRemainingTime;
        test.m_nRemainingSeconds = m_nRemainingSeconds;
        test.m_bSeeing = m_bSeeing;
        test.m_nSeeingStrength = m_nSeeingStrength;
        test.m_bTimeSignal = m_bTimeSignal;
        // The document saves them: the test runs without marking it.
        if (stored() != before)
            m_pDoc->SetModifiedFlag();
    }
    // Reached only after a successful exchange. Cancel uses the base handler and leaves the
    // settings as they were.
    EndDialog(IDOK);
}
