/*
 * Drives a progress dialog shown with Create during a page loop. ShowPage updates the page text,
 * and the bar when the run's length is known. It then lets events through so that Cancel can set
 * m_bCancelled, which ShowPage returns.
 */
#include "platform/gui/PrintProgressDlg.h"

#include <algorithm>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/ProgressCtrl.h"
#include "platform/gui/UiDriver.h"

CPrintProgressDlg::CPrintProgressDlg(BOOL bPreview, UINT nFirstPage, UINT nLastPage)
    : CDialog(IDD), m_bPreview(bPreview), m_nFirstPage(nFirstPage), m_nLastPage(nLastPage)
{
}

void CPrintProgressDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption(m_bPreview ? "Print Preview" : "Printing").Size(186, 62);
    t.LText("", IDC_PAGE, 10, 9, 166, 8);
    t.Progress(IDC_BAR, 10, 21, 166, 10);
    t.DefPushButton("Cancel", IDCANCEL, 68, 39, 50, 14);
}

BOOL CPrintProgressDlg::Create() { return CDialog::Create(IDD); }

BOOL CPrintProgressDlg::ShowPage(UINT nPage)
{
    CString text;
    if (m_nLastPage == nUnknownLast) {
        text.Format("Page %u", nPage);
    } else {
        text.Format("Page %u of %u", nPage, m_nLastPage);
        if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_BAR))) {
            // Percent of the run done before this page: for pages 1 to 10 at page 6 this is
            // 100*5/10 = 50. The min keeps the count at 1 if the first page lies past the last.
            const UINT pages = m_nLastPage - std::min(m_nFirstPage, m_nLastPage) + 1;
            bar->SetPos(static_cast<int>(100ULL * (nPage - m_nFirstPage) / pages));
        }
    }
    SetDlgItemText(IDC_PAGE, text);
    platform::gui::KeepResponsive(*this);
    return m_bCancelled;
}

void CPrintProgressDlg::OnCancel() { m_bCancelled = TRUE; }
