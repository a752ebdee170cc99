#pragma once

#include "platform/gui/Afx.h"
#include "predictions/Planets.h"

class CPredictions;

// "Select Planets": the planets a search looks at. The New Predictions dialog
// opens it to edit the prediction set's choices; the Prediction Specifications
// dialog opens it view-only, when OK changes nothing. After OK
// m_bAnySelected tells whether a box was checked, in both modes.
class CPlanetsDlg : public CDialog {
public:
    explicit CPlanetsDlg(CWnd* pParent = nullptr);
    CPlanetsDlg(CPredictions* pPredictions, BOOL bViewOnly, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CPredictions* m_pPredictions = nullptr;
    BOOL m_bViewOnly = FALSE;
    int m_bSelected[CPlanets::nPlanets] = {};
    int m_bAnySelected = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
