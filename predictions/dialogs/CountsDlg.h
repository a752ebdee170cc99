#pragma once

#include <vector>

#include "platform/gui/Afx.h"

class CStatistics;

// A dialog that only shows counts, each as "%d" of one number, taken once
// when it opens; only "&OK". The subclasses lay out the count texts
// (IDC_COUNT_FIRST on, in the order Count gives them) with their labels.
class CCountsDlg : public CDialog {
public:
    BOOL OnInitDialog() override;

    CStatistics* m_pStatistics = nullptr;
    std::vector<CString> m_strCounts;  // one per count text, filled at opening

protected:
    CCountsDlg(UINT nIDTemplate, CWnd* pParentWnd);
    // The numbers of the count texts, in control order.
    virtual std::vector<int> Count() const = 0;
    // The counters shown; all zero when none were given.
    const CStatistics& Statistics() const;
    // A count text of the layout: the n-th one, right-aligned.
    static void CountText(CDialogTemplate& t, int n, int x, int y, int cx = 24);
};
