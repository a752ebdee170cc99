/*
 * Shows the set's selected predictions in a multi-select list and writes the user's choice back
 * into each prediction's m_bSelected. OnInitDialog loads the Astrolex library into
 * g_bAstrolexLoaded and fills the rows through FillPredictionRows, pre-selecting each prediction
 * marked selected. OK and Cancel both free the library again. Details makes the caret row's
 * prediction current before opening the details dialog. OK walks the set's list beside the rows to
 * store selections, the current prediction and limb-profile values.
 */
#include "predictions/dialogs/SelectGrazesDlg.h"

#include "app/LibraryLoaders.h"
#include "app/QelDoc.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionListRows.h"
#include "shared/Messages.h"

CSelectGrazesDlg::CSelectGrazesDlg(CWnd* pParentWnd) : CDialog(IDD_SELECT_GRAZES, pParentWnd)
{
    MapNotify(IDC_SG_LIST, LBN_DBLCLK, &CSelectGrazesDlg::OnDetails);
    MapClicked(IDC_SG_SELECT_ALL, &CSelectGrazesDlg::OnSelectAll);
    MapClicked(IDC_SG_DESELECT_ALL, &CSelectGrazesDlg::OnDeselectAll);
    MapClicked(IDC_SG_DETAILS, &CSelectGrazesDlg::OnDetails);
}

void CSelectGrazesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select Grazes").Size(470, 230);
    t.LText(g_strPredictionListHeading, IDC_SG_HEADER, 7 + platform::gui::kListTextInset, 7, 454, 8);
    t.ListBox(IDC_SG_LIST, 7, 17, 456, 184,
              LBS_NOTIFY | LBS_MULTIPLESEL | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
    t.PushButton("&Select All", IDC_SG_SELECT_ALL, 120, 209, 55, 14);
    t.PushButton("&Deselect All", IDC_SG_DESELECT_ALL, 180, 209, 55, 14);
    t.PushButton("&Details", IDC_SG_DETAILS, 240, 209, 55, 14);
    t.DefPushButton("&OK", IDOK, 300, 209, 55, 14);
}

CPredictions& CSelectGrazesDlg::Set() const { return m_pDoc->m_predictions; }

CListBox* CSelectGrazesDlg::List() const { return static_cast<CListBox*>(GetDlgItem(IDC_SG_LIST)); }

BOOL CSelectGrazesDlg::OnInitDialog()
{
    // The base runs first so the list can be filled. On failure the dialog ends as cancelled and
    // m_nSelected keeps -2.
    CDialog::OnInitDialog();
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    if (!g_bAstrolexLoaded || m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    CListBox* list = List();
    SetPredictionListTabStops(*list);
    // The returned row of the current prediction is not needed here. Each row starts selected when
    // its prediction's m_bSelected is set.
    FillPredictionRows(*list, Set(), [list](int row, const CPrediction& p) {
        if (p.m_bSelected)
            list->SetSel(row, TRUE);
    });
    // Details stays disabled for an empty list.
    GetDlgItem(IDC_SG_DETAILS)->EnableWindow(list->GetCount() > 0 && g_bAstrolexLoaded);
    return TRUE;
}

// Index -1 applies the selection state to every row of the multi-select list.
void CSelectGrazesDlg::OnSelectAll() { List()->SetSel(-1, TRUE); }

void CSelectGrazesDlg::OnDeselectAll() { List()->SetSel(-1, FALSE); }

void CSelectGrazesDlg::OnDetails()
{
    CListBox* list = List();
    // The caret is the focus row, which need not be selected.
    const int caret = list->GetCaretIndex();
    if (caret < 0 || caret >= list->GetCount())
        return;
    CPredictions& set = Set();
    // Each row carries its prediction's index in the whole list, so this holds even when
    // predictions between rows are left out.
    set.m_nCurrent = static_cast<int>(list->GetItemData(caret));
    CPredictionDetailsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    // The details dialog may move the set's current prediction. Its row, when the list has one, is
    // added to the selection and scrolled to the top.
    const int row = FindPredictionRow(*list, set.m_nCurrent);
    if (row >= 0) {
        list->SetSel(row, TRUE);
        list->SetTopIndex(row);
    }
}

void CSelectGrazesDlg::OnOK()
{
    CPredictions& set = Set();
    CListBox* list = List();
    const int caret = list->GetCaretIndex();
    const int rows = list->GetCount();
    // The rows follow the list's order, so one walk meets each row's prediction.
    int row = 0;
    int index = 0;
    // Example: with rows carrying indexes 0, 2 and 3, index 1 is skipped and keeps its
    // m_bSelected, and the walk stops once all three rows are matched.
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr && row < rows; ++index) {
        CPrediction* p = set.m_list.GetNext(pos);
        if (static_cast<int>(list->GetItemData(row)) != index)
            continue;
        // GetSel is positive for a selected row and 0 for an unselected one.
        p->m_bSelected = list->GetSel(row) > 0 ? 1 : 0;
        // With no caret row (-1), no row matches and m_nCurrent keeps its earlier value.
        if (row == caret)
            set.m_nCurrent = index;
        ++row;
    }
    // The limb and graze state is taken from the current prediction only when its index selects
    // one.
    if (set.SelectPrediction(set.m_nCurrent)) {
        CPrediction* p = set.m_pCurrent;
        CLunarLimbProfiles& limb = m_pDoc->m_animations.m_limbProfiles;
        limb.m_dWattsAngle = p->m_fStationWattsAngle;
        limb.m_dLibrationLongitude = p->m_fLibrationLongitude;
        limb.m_dLibrationLatitude = p->m_fLibrationLatitude;
        // A current prediction that is not a graze leaves the graze report without a graze.
        set.m_pGrazePrediction = p->m_bGraze ? p : nullptr;
    }
    FreeAstrolexLibrary();
    // The count of selected rows; an OK with none selected gives 0, unlike the -2 left by a
    // cancel.
    m_nSelected = list->GetSelCount();
    EndDialog(IDOK);
}

void CSelectGrazesDlg::OnCancel()
{
    FreeAstrolexLibrary();
    CDialog::OnCancel();
}
