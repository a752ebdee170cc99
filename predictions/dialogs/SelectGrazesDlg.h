#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/PredictionDialogIds.h"

class CQelDoc;
class CPredictions;

// "Select Grazes": the predictions that pass the set's selection (the
// Reports dialog narrows it to grazes and conjunctions), each click toggling
// whether its graze goes into the graze report. Rows start from each
// prediction's m_bSelected; OK writes them back, makes the caret row's
// prediction current, copies its station Watts angle and librations into
// the limb-profile settings, makes it the graze of the graze report (none
// for a non-graze) and leaves the number of selected rows in m_nSelected.
// Cancelled, m_nSelected stays -2.
//
//     CSelectGrazesDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CSelectGrazesDlg : public CDialog {
public:
    explicit CSelectGrazesDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CQelDoc* m_pDoc = nullptr;
    int m_nSelected = -2;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CPredictions& Set() const;
    CListBox* List() const;
    void OnSelectAll();
    void OnDeselectAll();
    void OnDetails();
};
