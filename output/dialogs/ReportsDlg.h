#pragma once

#include "platform/gui/Afx.h"

class CQelDoc;

// "Reports": which sections the print holds (predictions, grazes, ILOC
// forms). A section the document has nothing for is cleared and disabled.
// "&Fields" edits the prediction columns, "G&razes" chooses the grazes; OK
// stores the three choices.
class CReportsDlg : public CDialog {
public:
    explicit CReportsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CQelDoc* m_pDoc = nullptr;
    BOOL m_bPredictions = FALSE;
    BOOL m_bGrazes = FALSE;
    BOOL m_bForms = FALSE;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    BOOL HasPredictions() const;
    BOOL HasGrazes() const;
    BOOL HasObservations() const;
    // Exchanges with the boxes enabled, then applies the three conditions.
    BOOL Exchange(BOOL bSaveAndValidate);
    void ApplyAvailability();
    void OnFields();
    void OnSelectGrazes();
};
