/*
 * Shows the Moon picture for the document's current prediction in a dialog that stays open. OnView
 * is the single drawing path: it publishes the document and its current prediction in the globals
 * the picture code reads, and draws on a window DC. It then keeps the star position when there was
 * a prediction and refreshes all document views. OnView runs once at initialization, on View and
 * on Escape through OnCancel, and after Options returns OK.
 */
#include "output/dialogs/ViewMoonDlg.h"

#include "app/QelDoc.h"
#include "output/MoonPicture.h"
#include "output/dialogs/MoonViewOptionsDlg.h"
#include "platform/gui/DC.h"

CViewMoonDlg::CViewMoonDlg(CQelDoc* pDoc, CWnd* pParentWnd) : CDialog(IDD_VIEW_MOON, pParentWnd), m_pDoc(pDoc)
{
    MapClicked(IDC_VIEW_MOON_OPTIONS, &CViewMoonDlg::OnOptions);
}

// The 400 x 400 pixel picture fills the client area's left part from its
// origin; the buttons stand in a column at the right.
void CViewMoonDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("View Moon & Star/Planet").Size(361, 245);
    t.DefPushButton("&OK", IDOK, 304, 7, 50, 14);
    t.PushButton("&View", IDCANCEL, 304, 24, 50, 14);
    t.PushButton("O&ptions", IDC_VIEW_MOON_OPTIONS, 304, 41, 50, 14);
}

BOOL CViewMoonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    OnView();
    return TRUE;
}

void CViewMoonDlg::OnCancel() { OnView(); }

void CViewMoonDlg::LoadMoonViewGlobals()
{
    g_pMoonViewDoc = m_pDoc;
    // With no document, both globals are null.
    g_pMoonViewPrediction = m_pDoc ? m_pDoc->m_predictions.m_pCurrent : nullptr;
}

void CViewMoonDlg::OnView()
{
    UpdateData(TRUE);
    LoadMoonViewGlobals();
    if (CDC* pDC = GetDC()) {
        DrawMoonPicture(pDC);
        ReleaseDC(pDC);
    }
    // The star position is copied from g_nStarX and g_nStarY only when a prediction was current;
    // otherwise the last position stays.
    if (g_pMoonViewPrediction) {
        m_nStarX = g_nStarX;
        m_nStarY = g_nStarY;
    }
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr);
    UpdateData(FALSE);
}

void CViewMoonDlg::OnOptions()
{
    CMoonViewOptionsDlg dlg(m_pDoc);
    if (dlg.DoModal() == IDOK)
        OnView();
}
