#pragma once

#include "output/Fields.h"
#include "platform/gui/Afx.h"

class CQelDoc;

// "Prediction Fields": the 44 column switches of the prediction line in four
// groups, with the total line length they give. OK stores them in the
// document's report settings unless the total reaches 175.
class CPredictionFieldsDlg : public CDialog {
public:
    explicit CPredictionFieldsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // 1 plus the dialog's own width estimate of every ticked column.
    static int TotalLength(const CFields& fields);
    // The length from the boxes as they stand, shown beside its label.
    void UpdateTotalLength();

    CQelDoc* m_pDoc = nullptr;
    CFields m_fields;  // the boxes

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnFieldClicked();
};
