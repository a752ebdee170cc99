/*
 * Chooses which report sections are printed. OnInitDialog copies the document's three report flags
 * and clears each one the document cannot supply: no predictions clears Predictions and Grazes, no
 * grazes clears Grazes, and no numbered observations clears ILOC Forms. Those boxes are then
 * disabled. Fields opens the Prediction Fields dialog, which stores its own result, and Grazes
 * runs Select Grazes under a temporary selection filter. All later exchanges pass through
 * Exchange, which re-applies the enabled state, and OK writes the three flags back into the
 * document's reports.
 */
#include "output/dialogs/ReportsDlg.h"

#include "app/QelDoc.h"
#include "output/dialogs/OutputDialogIds.h"
#include "output/dialogs/PredictionFieldsDlg.h"
#include "predictions/dialogs/SelectGrazesDlg.h"

CReportsDlg::CReportsDlg(CWnd* pParentWnd) : CDialog(IDD_REPORTS, pParentWnd)
{
    MapClicked(IDC_REPORTS_FIELDS, &CReportsDlg::OnFields);
    MapClicked(IDC_REPORTS_SELECT_GRAZES, &CReportsDlg::OnSelectGrazes);
}

void CReportsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Reports").Size(200, 70);
    t.CheckBox("&Predictions", IDC_REPORTS_PREDICTIONS, 10, 10, 70, 10);
    t.PushButton("&Fields", IDC_REPORTS_FIELDS, 85, 8, 45, 14);
    t.CheckBox("&Grazes", IDC_REPORTS_GRAZES, 10, 30, 70, 10);
    t.PushButton("G&razes", IDC_REPORTS_SELECT_GRAZES, 85, 28, 45, 14);
    t.CheckBox("&ILOC Forms", IDC_REPORTS_FORMS, 10, 50, 70, 10);
    t.DefPushButton("&OK", IDOK, 143, 8, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 143, 28, 50, 14);
}

BOOL CReportsDlg::HasPredictions() const { return m_pDoc != nullptr && m_pDoc->m_predictions.m_nCount != 0; }

// The statistics' observable and not observable graze totals.
BOOL CReportsDlg::HasGrazes() const
{
    const int* bins = m_pDoc != nullptr ? m_pDoc->m_predictions.m_statistics.m_bins : nullptr;
    // HasPredictions is checked first, so with no document bins, which is then null, is never
    // read.
    return HasPredictions() && bins[85] + bins[86] != 0;
}

BOOL CReportsDlg::HasObservations() const { return m_pDoc != nullptr && m_pDoc->m_observations.m_nNumbered > 0; }

BOOL CReportsDlg::OnInitDialog()
{
    if (m_pDoc != nullptr) {
        const CReports& reports = m_pDoc->m_files.m_reports;
        m_bPredictions = reports.m_bPredictions;
        m_bGrazes = reports.m_bGrazes;
        m_bForms = reports.m_bForms;
    }
    if (!HasPredictions())
        m_bPredictions = m_bGrazes = FALSE;
    if (!HasGrazes())
        m_bGrazes = FALSE;
    if (!HasObservations())
        m_bForms = FALSE;
    // The flags are settled before the base initialization so the boxes start from them.
    const BOOL result = CDialog::OnInitDialog();
    ApplyAvailability();
    return result;
}

void CReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_REPORTS_PREDICTIONS, m_bPredictions);
    DDX_Check(pDX, IDC_REPORTS_GRAZES, m_bGrazes);
    DDX_Check(pDX, IDC_REPORTS_FORMS, m_bForms);
}

void CReportsDlg::ApplyAvailability()
{
    // Recomputed from the document on each call, so after Select Grazes it reflects the grazes now
    // available.
    GetDlgItem(IDC_REPORTS_PREDICTIONS)->EnableWindow(HasPredictions());
    GetDlgItem(IDC_REPORTS_GRAZES)->EnableWindow(HasGrazes());
    GetDlgItem(IDC_REPORTS_FORMS)->EnableWindow(HasObservations());
}

BOOL CReportsDlg::Exchange(BOOL bSaveAndValidate)
{
    // All three boxes are enabled for the exchange, and ApplyAvailability afterwards disables
    // again those the document cannot supply.
    for (UINT id : {IDC_REPORTS_PREDICTIONS, IDC_REPORTS_GRAZES, IDC_REPORTS_FORMS})
        GetDlgItem(static_cast<int>(id))->EnableWindow(TRUE);
    const BOOL ok = UpdateData(bSaveAndValidate);
    ApplyAvailability();
    return ok;
}

void CReportsDlg::OnFields()
{
    // The Fields dialog writes to the document itself on its own OK, so cancelling Reports
    // afterwards does not undo it.
    CPredictionFieldsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
}

// Select Grazes lists grazes and conjunctions only; the selection filter is
// given back afterwards. Grazes gets ticked when grazes were chosen.
void CReportsDlg::OnSelectGrazes()
{
    if (m_pDoc == nullptr)
        return;
    COccultationSelection& selection = m_pDoc->m_predictions.m_selection;
    // The filter is saved here and restored after the dialog, whatever the dialog returns.
    const int showAll = selection.m_bShowAll;
    const int type = selection.m_nType;
    selection.m_bShowAll = 0;
    selection.m_nType = 2;
    CSelectGrazesDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    // The document is marked modified and all views are refreshed even when Select Grazes was
    // cancelled.
    m_pDoc->SetModifiedFlag();
    m_pDoc->UpdateAllViews(nullptr);
    selection.m_bShowAll = showAll;
    selection.m_nType = type;
    // Reads the boxes first so ticks not yet stored survive. m_bGrazes may then be set, and
    // Exchange(FALSE) shows it.
    Exchange(TRUE);
    if (dlg.m_nSelected != 0)
        m_bGrazes = TRUE;
    Exchange(FALSE);
}

void CReportsDlg::OnOK()
{
    // A failed exchange keeps the dialog open and stores nothing.
    if (!Exchange(TRUE))
        return;
    if (m_pDoc != nullptr) {
        CReports& reports = m_pDoc->m_files.m_reports;
        reports.m_bPredictions = m_bPredictions;
        reports.m_bGrazes = m_bGrazes;
        reports.m_bForms = m_bForms;
    }
    EndDialog(IDOK);
}
