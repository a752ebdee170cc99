/*
 * Chooses between all catalogue stars and a user list, working on the copy m_stars of the
 * prediction set's stars. OnOK assigns that copy back. The list box rows are added in the order of
 * m_stars.m_list, so row i stands for the list's i-th node. OnDelete relies on that order to
 * remove the matching node.
 */
#include "predictions/dialogs/StarsDlg.h"

#include "catalogue/Astrolex.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/FindStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/StarListHeader.h"

CStarsDlg::CStarsDlg(CWnd* pParent) : CDialog(IDD_STARS, pParent)
{
    MapClicked(IDC_STARS_SELECT, &CStarsDlg::OnSelectStars);
    MapClicked(IDC_STARS_DELETE, &CStarsDlg::OnDelete);
}

CStarsDlg::CStarsDlg(CPredictions* pPredictions, CWnd* pParent) : CStarsDlg(pParent)
{
    m_pPredictions = pPredictions;
}

void CStarsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Stars").Size(400, 200);
    t.RadioButton("Select &All Catalogue Stars", IDC_STARS_ALL, 10, 8, 110, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Only Stars &Selected Below", IDC_STARS_SELECTED, 10, 20, 110, 10);
    t.DefPushButton("&OK", IDOK, 282, 6, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 338, 6, 50, 14);
    t.GroupBox("Selected Stars", IDC_STATIC, 7, 34, 386, 160);
    AddStarListHeader(t, IDC_STATIC, 10, 46, 375);
    t.ListBox(IDC_STARS_LIST, 10, 66, 377, 104, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
    t.PushButton("&Select Stars", IDC_STARS_SELECT, 13, 174, 60, 14);
    t.PushButton("&Delete", IDC_STARS_DELETE, 79, 174, 60, 14);
}

CListBox* CStarsDlg::List() const
{
    return static_cast<CListBox*>(GetDlgItem(IDC_STARS_LIST));
}

BOOL CStarsDlg::OnInitDialog()
{
    // The copy is taken before the base initialisation, so whatever it shows from m_stars already
    // holds the set's values.
    if (m_pPredictions != nullptr)
        m_stars = m_pPredictions->m_stars;
    CDialog::OnInitDialog();
    List()->SetTabStops(g_nStarListTabStops, g_anStarListTabStops);
    POSITION pos = m_stars.m_list.GetHeadPosition();
    // The loop stops at whichever ends first: m_nCount or the list's nodes.
    for (int i = 0; i < m_stars.m_nCount && pos != nullptr; ++i)
        AddRow(m_stars.m_list.GetNext(pos)->m_nIndex);
    EnableListControls();
    return TRUE;
}

void CStarsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_STARS_ALL, m_stars.m_nMode);
}

void CStarsDlg::AddRow(int nXZIndex)
{
    // The catalogue is asked about its own slots only; a document's indexes
    // are checked when it is read.
    List()->AddString(nXZIndex >= 1 && nXZIndex <= g_nXZStarCount ? GetStarString(nXZIndex) : CString());
}

void CStarsDlg::EnableListControls()
{
    // With no rows, the "Only Stars Selected" radio button and Delete are disabled.
    const BOOL any = List()->GetCount() > 0;
    GetDlgItem(IDC_STARS_SELECTED)->EnableWindow(any);
    GetDlgItem(IDC_STARS_DELETE)->EnableWindow(any);
}

void CStarsDlg::OnSelectStars()
{
    CFindStarDlg dlg(this);
    // A cancelled search, or one giving an index outside 1..g_nXZStarCount, adds nothing.
    if (dlg.DoModal() != IDOK || dlg.m_nXZIndex < 1 || dlg.m_nXZIndex > g_nXZStarCount)
        return;
    m_stars.m_list.AddTail(new CStarList(dlg.m_nXZIndex));
    AddRow(dlg.m_nXZIndex);
    ++m_stars.m_nCount;
    // Adding a star switches to radio index 1, "Only Stars Selected Below", and UpdateData(FALSE)
    // shows it.
    m_stars.m_nMode = 1;
    UpdateData(FALSE);
    EnableListControls();
}

void CStarsDlg::OnDelete()
{
    CListBox* list = List();
    const int row = list->GetCurSel();
    if (row < 0)
        return;
    // The selected row's number is used as the node position. The node created in OnSelectStars is
    // deleted before its position is removed.
    const POSITION pos = m_stars.m_list.FindIndex(row);
    if (pos == nullptr)
        return;
    delete m_stars.m_list.GetAt(pos);
    m_stars.m_list.RemoveAt(pos);
    list->DeleteString(static_cast<UINT>(row));
    --m_stars.m_nCount;
    // Deleting the last star falls back to mode 0, all catalogue stars.
    m_stars.m_nMode = m_stars.m_nCount > 0 ? 1 : 0;
    UpdateData(FALSE);
    EnableListControls();
}

void CStarsDlg::OnOK()
{
    // UpdateData(TRUE) reads the radio choice into m_nMode. If that fails, the dialog stays open
    // and nothing is assigned.
    if (!UpdateData(TRUE))
        return;
    if (m_pPredictions != nullptr)
        m_pPredictions->m_stars = m_stars;
    EndDialog(IDOK);
}
