#pragma once

#include "predictions/dialogs/CountsDlg.h"

class CQelDoc;

// "Distribution by Phenomenon" of the recorded observations: counts the
// document's numbered observations (those without a graze event) when it
// opens, by limb (dark, else bright) and phenomenon (G for a graze, D for a
// disappearance, R for anything else), with row and column sums, so the
// grand total is the list's numbered count.
class CPhenomenonDlg : public CCountsDlg {
public:
    explicit CPhenomenonDlg(CWnd* pParentWnd = nullptr);

    CQelDoc* m_pDoc = nullptr;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    // Per row (dark, bright, total): D, R, G and the row sum.
    std::vector<int> Count() const override;
};
