#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

// "Graze Events": how many graze events (disappearances and reappearances)
// the observer saw, 0 to 100. OK on 0 asks whether only a miss was seen:
// Yes counts it as one event, No keeps the dialog open.
//
//     CGrazeEventsDlg dlg;
//     if (dlg.DoModal() == IDOK) use(dlg.m_nEvents);
class CGrazeEventsDlg : public CDialog {
public:
    explicit CGrazeEventsDlg(CWnd* pParentWnd = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nEvents = 1;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
