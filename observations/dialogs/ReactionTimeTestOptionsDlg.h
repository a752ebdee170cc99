#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/Dialog.h"

class CDataExchange;
class CQelDoc;

// The Reaction Time Test Options dialog: the number of tests, which
// prediction they use, what the test shows and whether it beeps. It opens on
// the document's reaction-time settings and stores them on OK.
class CReactionTimeTestOptionsDlg : public CDialog {
public:
    explicit CReactionTimeTestOptionsDlg(CQelDoc* pDoc = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Runs the View Predictions dialog; the prediction it makes current stays.
    void OnPredictions();
    void OnBeeps();

    CQelDoc* m_pDoc;
    int m_nOccultations = 5;
    int m_nPredictionSource = 0;
    BOOL m_bShowPredictionTime = TRUE;
    BOOL m_bShowRemainingTime = TRUE;
    int m_nRemainingSeconds = 10;
    BOOL m_bSeeing = TRUE;
    int m_nSeeingStrength = 1;
    BOOL m_bTimeSignal = TRUE;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
