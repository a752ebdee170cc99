/*
 * Browses the document's prediction set in a list whose rows carry each prediction's index as item
 * data; selecting a row makes that prediction current. After Details or Observation, the list
 * re-selects whichever prediction is current. After Selection or Specifications, it refills only
 * when the change alters the rows. The Astrolex library is loaded on init and freed on OK or
 * Cancel. OK also copies the current prediction's Watts angle and librations into the document's
 * limb profiles.
 */
#include "predictions/dialogs/ViewPredictionsDlg.h"

#include <algorithm>

#include "app/LibraryLoaders.h"
#include "app/QelDoc.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "output/dialogs/ViewMoonDlg.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/OccultationSelectionDlg.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionListRows.h"
#include "predictions/dialogs/PredictionSpecificationsDlg.h"
#include "predictions/dialogs/StatisticsDlg.h"
#include "shared/Messages.h"

namespace {

// These six fields decide the rows, so a difference in any of them means a refill.
bool SameSelection(const COccultationSelection& a, const COccultationSelection& b)
{
    return a.m_bShowAll == b.m_bShowAll && a.m_nObjects == b.m_nObjects && a.m_nType == b.m_nType &&
           a.m_nPhenomenon == b.m_nPhenomenon && a.m_nLimb == b.m_nLimb && a.m_nObservability == b.m_nObservability;
}

}  // namespace

CViewPredictionsDlg::CViewPredictionsDlg(CWnd* pParentWnd) : CDialog(IDD_VIEW_PREDICTIONS, pParentWnd)
{
    MapNotify(IDC_VP_LIST, LBN_SELCHANGE, &CViewPredictionsDlg::OnSelchangeList);
    MapNotify(IDC_VP_LIST, LBN_DBLCLK, &CViewPredictionsDlg::OnDetails);
    MapClicked(IDC_VP_VIEW, &CViewPredictionsDlg::OnView);
    MapClicked(IDC_VP_NEXT, &CViewPredictionsDlg::OnNext);
    MapClicked(IDC_VP_SELECTION, &CViewPredictionsDlg::OnSelection);
    MapClicked(IDC_VP_DETAILS, &CViewPredictionsDlg::OnDetails);
    MapClicked(IDC_VP_OBSERVATION, &CViewPredictionsDlg::OnObservation);
    MapClicked(IDC_VP_STATISTICS, &CViewPredictionsDlg::OnStatistics);
    MapClicked(IDC_VP_SPECIFICATIONS, &CViewPredictionsDlg::OnSpecifications);
}

void CViewPredictionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("View Predictions ").Size(470, 250);
    const struct {
        const char* text;
        UINT id;
    } buttons[] = {
        {"&View", IDC_VP_VIEW},
        {"&Next", IDC_VP_NEXT},
        {"S&election", IDC_VP_SELECTION},
        {"&Details", IDC_VP_DETAILS},
        {"&Observation", IDC_VP_OBSERVATION},
        {"&Statistics", IDC_VP_STATISTICS},
        {"S&pecifications", IDC_VP_SPECIFICATIONS},
    };
    int x = 7;
    for (const auto& b : buttons) {
        t.PushButton(b.text, b.id, x, 7, 52, 14);
        x += 57;
    }
    t.DefPushButton("&OK", IDOK, x, 7, 52, 14);
    t.LText(g_strPredictionListHeading, IDC_VP_HEADER, 7 + platform::gui::kListTextInset, 28, 454, 8);
    t.ListBox(IDC_VP_LIST, 7, 38, 456, 205, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
}

CPredictions& CViewPredictionsDlg::Set() const { return m_pDoc->m_predictions; }

CListBox* CViewPredictionsDlg::List() const { return static_cast<CListBox*>(GetDlgItem(IDC_VP_LIST)); }

BOOL CViewPredictionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    // A failed library load or a missing document closes the dialog with IDCANCEL before any row
    // is filled.
    if (!g_bAstrolexLoaded || m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    SetPredictionListTabStops(*List());
    FillList();
    return TRUE;
}

void CViewPredictionsDlg::FillList()
{
    CPredictions& set = Set();
    CListBox* list = List();
    const int row = FillPredictionRows(*list, set);
    // FillPredictionRows gives the row to select; a negative answer falls back to the first row.
    const int select = row >= 0 ? row : 0;
    list->SetCurSel(select);
    list->SetTopIndex(select);
    const int rows = list->GetCount();
    // Next is enabled only with rows, a current prediction and a future one. SelectFirstFuture(0)
    // serves as that check here and in OnNext, before SelectFirstFuture(1) moves.
    GetDlgItem(IDC_VP_NEXT)->EnableWindow(rows > 0 && set.m_nCurrent != -1 && set.SelectFirstFuture(0));
    GetDlgItem(IDC_VP_DETAILS)->EnableWindow(rows > 0 && g_bAstrolexLoaded);
    // This runs last so that the set's current prediction and the Observation button follow the
    // row just selected.
    OnSelchangeList();
}

void CViewPredictionsDlg::OnSelchangeList()
{
    const int row = List()->GetCurSel();
    // With no selected row, for example an empty list, the current prediction stays unchanged.
    if (row < 0)
        return;
    CPredictions& set = Set();
    // The item data holds the prediction's index, not its row, so filtered rows still map to the
    // right prediction.
    set.m_nCurrent = static_cast<int>(List()->GetItemData(row));
    set.SelectPrediction(set.m_nCurrent);
    EnableObservation();
}

void CViewPredictionsDlg::EnableObservation()
{
    const CPrediction* current = Set().m_pCurrent;
    GetDlgItem(IDC_VP_OBSERVATION)->EnableWindow(current != nullptr && current->m_pObservation != nullptr);
}

int CViewPredictionsDlg::FindCurrentRow() const { return FindPredictionRow(*List(), Set().m_nCurrent); }

void CViewPredictionsDlg::ShowCurrentRow()
{
    const int row = FindCurrentRow();
    // A current prediction without a row, one the selection filters out, leaves the list selection
    // as it was. The Observation button is still updated.
    if (row >= 0) {
        List()->SetCurSel(row);
        List()->SetTopIndex(row);
    }
    EnableObservation();
}

void CViewPredictionsDlg::OnView()
{
    CViewMoonDlg dlg(m_pDoc, this);
    dlg.DoModal();
}

// The clock may have passed the last future prediction since the button was
// enabled: then the button goes grey and the current prediction stays.
void CViewPredictionsDlg::OnNext()
{
    CPredictions& set = Set();
    if (!set.SelectFirstFuture(0)) {
        GetDlgItem(IDC_VP_NEXT)->EnableWindow(FALSE);
        return;
    }
    set.SelectFirstFuture(1);
    ShowCurrentRow();
}

// Any change of the selection refills the rows, also one that passes as
// many predictions as before.
void CViewPredictionsDlg::OnSelection()
{
    COccultationSelection& selection = Set().m_selection;
    const COccultationSelection before = selection;
    COccultationSelectionDlg dlg(this);
    dlg.m_pSelection = &selection;
    if (dlg.DoModal() != IDOK)
        return;
    if (!SameSelection(selection, before))
        FillList();
}

void CViewPredictionsDlg::OnDetails()
{
    CPredictionDetailsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    ShowCurrentRow();
}

// Starts at the observation linked to the current prediction.
void CViewPredictionsDlg::OnObservation()
{
    const CPrediction* current = Set().m_pCurrent;
    CObservations& observations = m_pDoc->m_observations;
    // IndexOf's negative answer for an unlisted observation is clamped, so -1 becomes 0. Without a
    // current prediction, the dialog starts at 0.
    const int index = current != nullptr ? std::max(0, observations.m_list.IndexOf(current->m_pObservation)) : 0;
    CObservationDetailsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.m_nIndex = index;
    dlg.m_nCount = observations.m_list.GetCount();
    dlg.DoModal();
    ShowCurrentRow();
}

void CViewPredictionsDlg::OnStatistics()
{
    CStatisticsDlg dlg(this);
    dlg.m_pStatistics = &Set().m_statistics;
    dlg.DoModal();
}

// A new time zone there gives the rows other times.
void CViewPredictionsDlg::OnSpecifications()
{
    // The time zone is copied first, because the child dialog works on the same document and can
    // change it.
    const CTimeZone before = Set().m_timeZone;
    CPredictionSpecificationsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    if (!CPredictions::GiveSameTimes(before, Set().m_timeZone))
        FillList();
}

void CViewPredictionsDlg::OnOK()
{
    CPredictions& set = Set();
    const int row = List()->GetCurSel();
    // Without a selected row, prediction 0 becomes current.
    set.m_nCurrent = row >= 0 ? static_cast<int>(List()->GetItemData(row)) : 0;
    // The limb profiles change only when a prediction could be selected. m_pGrazePrediction is
    // replaced only by a graze, and otherwise keeps its earlier value.
    if (set.SelectPrediction(set.m_nCurrent)) {
        const CPrediction* p = set.m_pCurrent;
        CLunarLimbProfiles& limb = m_pDoc->m_animations.m_limbProfiles;
        limb.m_dWattsAngle = p->m_fStationWattsAngle;
        limb.m_dLibrationLongitude = p->m_fLibrationLongitude;
        limb.m_dLibrationLatitude = p->m_fLibrationLatitude;
        if (p->m_bGraze)
            set.m_pGrazePrediction = set.m_pCurrent;
    }
    // The library is freed on both OK and Cancel before the dialog ends.
    FreeAstrolexLibrary();
    EndDialog(IDOK);
}

void CViewPredictionsDlg::OnCancel()
{
    FreeAstrolexLibrary();
    CDialog::OnCancel();
}
