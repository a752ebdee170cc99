/*
 * Base dialog that fills consecutive count texts, starting at IDC_COUNT_FIRST, with the numbers a
 * subclass's Count returns, once when the dialog opens.
 */
#include "predictions/dialogs/CountsDlg.h"

#include "predictions/Statistics.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

CCountsDlg::CCountsDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

BOOL CCountsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::vector<int> counts = Count();
    m_strCounts.assign(counts.size(), CString());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        m_strCounts[i].Format("%d", counts[i]);
        // The n-th count goes to IDC_COUNT_FIRST + n, the same id CountText gives the n-th text.
        SetDlgItemText(static_cast<int>(IDC_COUNT_FIRST + i), m_strCounts[i]);
    }
    return TRUE;
}

void CCountsDlg::CountText(CDialogTemplate& t, int n, int x, int y, int cx)
{
    t.RText("", IDC_COUNT_FIRST + static_cast<UINT>(n), x, y, cx, 8);
}

const CStatistics& CCountsDlg::Statistics() const
{
    // A null m_pStatistics yields one shared, default-constructed CStatistics.
    static const CStatistics none;
    return m_pStatistics != nullptr ? *m_pStatistics : none;
}
