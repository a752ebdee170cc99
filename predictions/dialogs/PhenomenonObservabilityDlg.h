#pragma once

#include "predictions/dialogs/CountsDlg.h"

// "Distribution by Phenomenon & Observability" of a prediction set's
// statistics: total occultations by limb, phenomenon (D, R and their sum)
// and observability, grazes by limb and observability, and all occultations
// by limb and observability, each with its "Total Nr:" row. The counts come
// from bins 71 to 82; the sums are formed here.
class CPhenomenonObservabilityDlg : public CCountsDlg {
public:
    explicit CPhenomenonObservabilityDlg(CWnd* pParentWnd = nullptr);

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    // Total occultations, per row (dark, bright, total): observable D, R,
    // sum, not observable D, R, sum; then grazes, per row: observable, not
    // observable; then all occultations the same way.
    std::vector<int> Count() const override;
};
