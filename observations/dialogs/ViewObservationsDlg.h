#pragma once

#include "platform/gui/Afx.h"

class CQelDoc;

// "View Observations": the list line of every observation of the document.
// The selected row is the observation list's current observation; from it
// "&Details" opens the Observation Details, "&Prediction" the details of its
// linked prediction and "&Statistics" the observations' statistics.
//
//     CViewObservationsDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CViewObservationsDlg : public CDialog {
public:
    explicit CViewObservationsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CListBox* List();
    void OnSelchange();
    void OnDetails();
    void OnPrediction();
    void OnStatistics();
};
