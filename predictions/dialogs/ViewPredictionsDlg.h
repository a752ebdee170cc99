#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/PredictionDialogIds.h"

class CQelDoc;
class CPredictions;

// "View Predictions ": the predictions of the document's set that pass its
// occultation selection, one row each. Selecting a row makes its prediction
// the set's current one; the buttons open the Moon picture, the details,
// the linked observation, the statistics, the run's definition and the
// selection filter. OK makes the selected row's prediction current (index 0
// of the whole list when no row is selected), copies its station Watts
// angle and librations into the limb-profile settings and, for a graze,
// makes it the graze of the graze report. Escape cancels; the current
// prediction keeps whatever the dialog moved it to.
//
// Each row carries the index of its prediction in the whole list as item
// data, so two predictions with equal lines keep their own rows.
//
//     CViewPredictionsDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CViewPredictionsDlg : public CDialog {
public:
    explicit CViewPredictionsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Fills the rows, selects the current prediction's row (else the first)
    // and makes the selected row's prediction current.
    void FillList();

    CQelDoc* m_pDoc = nullptr;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CPredictions& Set() const;
    CListBox* List() const;
    // The row of the current prediction, or -1.
    int FindCurrentRow() const;
    // Selects the current prediction's row and scrolls it to the top;
    // leaves the selection alone when the prediction has no row.
    void ShowCurrentRow();
    void EnableObservation();
    void OnSelchangeList();
    void OnView();
    void OnNext();
    void OnSelection();
    void OnDetails();
    void OnObservation();
    void OnStatistics();
    void OnSpecifications();
};
