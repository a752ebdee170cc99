/*
 * Lists every observation of the document and keeps the document's current observation in step
 * with the selected row. OnInitDialog fills the rows, clamps the stored current index into range
 * and selects it in both the document and the list. OnSelchange does the same on each change and
 * enables Prediction only when the observation links a prediction. m_pDoc must be set before
 * DoModal, since every handler dereferences it without a check.
 */
#include "observations/dialogs/ViewObservationsDlg.h"

#include "app/QelDoc.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/ObservationListColumns.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/StatisticsDlg.h"

CViewObservationsDlg::CViewObservationsDlg(CWnd* pParentWnd) : CDialog(IDD_VIEW_OBSERVATIONS, pParentWnd)
{
    MapNotify(IDC_VO_LIST, LBN_SELCHANGE, &CViewObservationsDlg::OnSelchange);
    // A double-click on a row acts as the Details button.
    MapNotify(IDC_VO_LIST, LBN_DBLCLK, &CViewObservationsDlg::OnDetails);
    MapClicked(IDC_VO_DETAILS, &CViewObservationsDlg::OnDetails);
    MapClicked(IDC_VO_PREDICTION, &CViewObservationsDlg::OnPrediction);
    MapClicked(IDC_VO_STATISTICS, &CViewObservationsDlg::OnStatistics);
}

void CViewObservationsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("View Observations").Size(361, 227);
    t.LText(g_szObservationListHeading, IDC_STATIC, 7 + platform::gui::kListTextInset, 7, 345, 8);
    t.ListBox(IDC_VO_LIST, 7, 18, 347, 180, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.PushButton("&Details", IDC_VO_DETAILS, 7, 206, 60, 14, WS_GROUP);
    t.PushButton("&Prediction", IDC_VO_PREDICTION, 73, 206, 60, 14);
    t.PushButton("&Statistics", IDC_VO_STATISTICS, 139, 206, 60, 14);
    t.DefPushButton("&OK", IDOK, 294, 206, 60, 14);
}

CListBox* CViewObservationsDlg::List() { return static_cast<CListBox*>(GetDlgItem(IDC_VO_LIST)); }

BOOL CViewObservationsDlg::OnInitDialog()
{
    // The base class runs first so the list box and buttons exist for the calls below.
    const BOOL result = CDialog::OnInitDialog();
    CObservations& list = m_pDoc->m_observations;
    const int count = list.m_list.GetCount();
    // With no observations the list stays empty and all three action buttons are disabled, leaving
    // only OK.
    if (count == 0) {
        for (UINT id : {IDC_VO_PREDICTION, IDC_VO_STATISTICS, IDC_VO_DETAILS})
            GetDlgItem(static_cast<int>(id))->EnableWindow(FALSE);
        return result;
    }
    CListBox* rows = List();
    rows->SetTabStops(g_nObservationListTabs, g_anObservationListTabs);
    for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr;)
        rows->AddString(static_cast<CObservation*>(list.m_list.GetNext(pos))->m_strListLine);
    // The stored index may be out of range: -1 becomes 0, and 7 with 5 observations becomes 4, so
    // the selected row always exists.
    if (list.m_nCurrent < 0)
        list.m_nCurrent = 0;
    else if (list.m_nCurrent > count - 1)
        list.m_nCurrent = count - 1;
    list.SelectObservation(list.m_nCurrent);
    rows->SetCurSel(list.m_nCurrent);
    GotoDlgCtrl(rows);
    // Called directly because setting the selection in code sends no change notification; this is
    // what sets the Prediction button's state.
    OnSelchange();
    // The list has the focus.
    return FALSE;
}

void CViewObservationsDlg::OnSelchange()
{
    const int row = List()->GetCurSel();
    // -1 means no row is selected, and the current observation is then left as it was.
    if (row < 0)
        return;
    CObservations& list = m_pDoc->m_observations;
    list.m_nCurrent = row;
    list.SelectObservation(row);
    const CObservation* o = list.m_pCurrent;
    GetDlgItem(IDC_VO_PREDICTION)->EnableWindow(o != nullptr && o->m_pPrediction != nullptr);
}

void CViewObservationsDlg::OnDetails()
{
    const int row = List()->GetCurSel();
    if (row < 0)
        return;
    CObservationDetailsDlg details(this);
    details.m_pDoc = m_pDoc;
    // The details dialog may move to another observation. The index it returns becomes the
    // selected row, and OnSelchange makes that observation current.
    details.m_nIndex = row;
    details.m_nCount = m_pDoc->m_observations.m_list.GetCount();
    details.DoModal();
    List()->SetCurSel(details.m_nIndex);
    OnSelchange();
}

void CViewObservationsDlg::OnPrediction()
{
    const CObservation* o = m_pDoc->m_observations.m_pCurrent;
    if (List()->GetCurSel() < 0 || o == nullptr || o->m_pPrediction == nullptr)
        return;
    CPredictions& predictions = m_pDoc->m_predictions;
    // The details dialog gets only the document, so the linked prediction is made the current one
    // first, and it stays current afterwards. A prediction no longer in the list (index -1) opens
    // nothing.
    const int index = predictions.m_list.IndexOf(o->m_pPrediction);
    if (index < 0)
        return;
    predictions.m_nCurrent = index;
    CPredictionDetailsDlg details(this);
    details.m_pDoc = m_pDoc;
    details.DoModal();
}

void CViewObservationsDlg::OnStatistics()
{
    CStatisticsDlg statistics(this);
    statistics.m_bObservations = 1;
    statistics.m_pDocument = m_pDoc;
    statistics.m_pStatistics = &m_pDoc->m_observations.m_statistics;
    statistics.DoModal();
}
