/*
 * Runs the XZ catalogue dialog. DoModal loads the catalogue library before the modal loop and
 * frees it afterwards, so every catalogue call the dialog makes happens while the library is
 * loaded. The radio pair picks one half of the index range. Fill reads the radio through data
 * exchange, lets SetHalf derive that half's first and last index, and lists one string per index.
 * A row therefore stands for XZ index row + m_nFirstIndex, and Find, Details and ShowIndex all
 * depend on that mapping.
 */
#include "predictions/dialogs/XZCatalogueDlg.h"

#include "app/LibraryLoaders.h"
#include "catalogue/Astrolex.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/FindStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/StarListHeader.h"
#include "predictions/dialogs/StarDetailsDlg.h"

CXZCatalogueDlg::CXZCatalogueDlg(CWnd* pParent) : CDialog(IDD_XZ_CATALOGUE, pParent)
{
    MapClicked(IDC_XZC_FIRST_HALF, &CXZCatalogueDlg::OnHalf);
    MapClicked(IDC_XZC_SECOND_HALF, &CXZCatalogueDlg::OnHalf);
    MapClicked(IDC_XZC_FIND, &CXZCatalogueDlg::OnFind);
    MapClicked(IDC_XZC_DETAILS, &CXZCatalogueDlg::OnDetails);
    MapNotify(IDC_XZC_LIST, LBN_DBLCLK, &CXZCatalogueDlg::OnDetails);
}

void CXZCatalogueDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("XZ-94D Star Catalogue (Epoch J2000.0)").Size(400, 250);
    t.RadioButton("&0 - 13 h", IDC_XZC_FIRST_HALF, 10, 8, 50, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&13 - 24 h", IDC_XZC_SECOND_HALF, 65, 8, 50, 10);
    t.PushButton("&Find", IDC_XZC_FIND, 226, 6, 50, 14, WS_GROUP);
    t.PushButton("&Details", IDC_XZC_DETAILS, 282, 6, 50, 14);
    t.DefPushButton("&OK", IDOK, 338, 6, 50, 14);
    AddStarListHeader(t, IDC_XZC_HEADER, 7, 28, 381);
    t.ListBox(IDC_XZC_LIST, 7, 48, 386, 196, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
}

int CXZCatalogueDlg::DoModal()
{
    // The global records the load result; on failure the dialog is never shown and nothing is
    // freed.
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    if (!g_bAstrolexLoaded)
        return IDCANCEL;
    const int result = CDialog::DoModal();
    // Closed by Escape or the close box too: the library is not kept.
    FreeAstrolexLibrary();
    return result;
}

BOOL CXZCatalogueDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The shared star-list tab stops line the columns up with the header the template adds above
    // the list.
    m_list.SetTabStops(g_nStarListTabStops, g_anStarListTabStops);
    Fill();
    return TRUE;
}

void CXZCatalogueDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_XZC_LIST, m_list);
    // DDX_Radio gives the first radio of the group 0 and the second 1, which is the meaning of
    // m_nHalf.
    DDX_Radio(pDX, IDC_XZC_FIRST_HALF, m_nHalf);
}

void CXZCatalogueDlg::SetHalf(int nHalf)
{
    m_nHalf = nHalf;
    // XZ indices are 1-based: the first half runs 1..g_nXZLastIndexBefore13h, the second
    // g_nXZFirstIndexFrom13h..g_nXZStarCount.
    m_nFirstIndex = nHalf == 0 ? 1 : g_nXZFirstIndexFrom13h;
    m_nLastIndex = nHalf == 0 ? g_nXZLastIndexBefore13h : g_nXZStarCount;
}

void CXZCatalogueDlg::Fill()
{
    // The radio is read before the range is derived, so a click on the other half takes effect in
    // this fill.
    UpdateData(TRUE);
    SetHalf(m_nHalf);
    CWaitCursor wait;
    // Redraw is suspended while the rows are replaced and restored once all are in.
    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    for (int i = m_nFirstIndex; i <= m_nLastIndex; ++i)
        m_list.AddString(GetStarString(i));
    m_list.SetRedraw(TRUE);
}

void CXZCatalogueDlg::OnHalf()
{
    Fill();
}

void CXZCatalogueDlg::ShowIndex(int nXZIndex)
{
    if (nXZIndex < 1 || nXZIndex > g_nXZStarCount)
        return;
    m_nXZIndex = nXZIndex;
    const int half = nXZIndex >= g_nXZFirstIndexFrom13h ? 1 : 0;
    // Switching halves sets the radio first with UpdateData(FALSE), because Fill reads m_nHalf
    // back from it.
    if (half != m_nHalf) {
        m_nHalf = half;
        UpdateData(FALSE);
        Fill();
    }
    // The row is the index less the half's first index; for example, index 1 is row 0 of the first
    // half.
    m_list.SetCurSel(nXZIndex - m_nFirstIndex);
}

void CXZCatalogueDlg::OnFind()
{
    CFindStarDlg dlg(this);
    if (dlg.DoModal() == IDOK)
        ShowIndex(dlg.m_nXZIndex);
}

void CXZCatalogueDlg::OnDetails()
{
    const int row = m_list.GetCurSel();
    if (row < 0)
        return;
    // The row is turned back into an XZ index with the same offset Fill used.
    m_nXZIndex = row + m_nFirstIndex;
    CStarDetailsDlg dlg(this);
    dlg.m_nXZNumber = GetXZNumber(m_nXZIndex);
    if (dlg.DoModal() != IDOK)
        return;
    // The details dialog may have moved on to another star by its XZ number; the list follows only
    // when that star is not the one it opened with.
    const int shown = GetXZIndex(dlg.m_nXZNumber);
    if (shown != m_nXZIndex)
        ShowIndex(shown);
}

void CXZCatalogueDlg::OnOK()
{
    EndDialog(IDOK);
}
