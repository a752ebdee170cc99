#pragma once

#include "platform/gui/Afx.h"

class COccultationSelection;

// "Occultation Selection": the five choices of the prediction filter, each a
// group of radio buttons whose first button is choice 0. "Select &All"
// resets the buttons; OK stores the choices and the show-all switch into
// m_pSelection (the prediction set's, given by the caller); Cancel nothing.
class COccultationSelectionDlg : public CDialog {
public:
    explicit COccultationSelectionDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelectAll();

    COccultationSelection* m_pSelection = nullptr;

    int m_nObjects = 0;
    int m_nType = 0;
    int m_nPhenomenon = 0;
    int m_nLimb = 0;
    int m_nObservability = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
