#pragma once

#include "platform/gui/Afx.h"
#include "predictions/Stars.h"

class CPredictions;

// "Stars": which catalogue stars a search looks at, all of them or the user's
// list. Works on its own copy of the prediction set's stars (m_stars); OK
// assigns the copy back. The caller sets m_pPredictions.
class CStarsDlg : public CDialog {
public:
    explicit CStarsDlg(CWnd* pParent = nullptr);
    CStarsDlg(CPredictions* pPredictions, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CPredictions* m_pPredictions = nullptr;
    CStars m_stars;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CListBox* List() const;
    void AddRow(int nXZIndex);
    void EnableListControls();
    void OnSelectStars();
    void OnDelete();
};
