#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/Dialog.h"

class CDataExchange;

// The Reaction Time Estimate dialog: the observer's own estimate of the
// reaction time just measured, 0.1 .. 5.0 seconds. The caller stores the
// value it holds when it closes, also after Escape (then 0.3).
class CReactionTimeEstimateDlg : public CDialog {
public:
    explicit CReactionTimeEstimateDlg(CWnd* pParentWnd = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    double m_dEstimate = 0.3;  // seconds

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
