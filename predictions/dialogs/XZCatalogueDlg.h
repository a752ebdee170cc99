#pragma once

#include "platform/gui/Afx.h"

// "XZ-94D Star Catalogue (Epoch J2000.0)": the whole catalogue as a list, one
// row a star in right-ascension order, split into the halves 0 - 13 h and
// 13 - 24 h, with Find and Details. Opening loads the catalogue library by
// name; when that fails the loader says so and the dialog ends as cancelled.
class CXZCatalogueDlg : public CDialog {
public:
    explicit CXZCatalogueDlg(CWnd* pParent = nullptr);

    int DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Selects the row of an XZ index, switching to its half first.
    void ShowIndex(int nXZIndex);

    int m_nHalf = 0;  // 0 "&0 - 13 h", 1 "&13 - 24 h"
    int m_nFirstIndex = 1;
    int m_nLastIndex = 0;
    int m_nXZIndex = 0;  // the current star
    CListBox m_list;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void Fill();
    void SetHalf(int nHalf);
    void OnHalf();
    void OnFind();
    void OnDetails();
};
