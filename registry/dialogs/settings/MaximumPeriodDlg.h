#pragma once

#include "platform/gui/Afx.h"
#include "registry/MaximumPeriod.h"

// The maximum prediction period of the prediction set (m_pPeriod, edited in
// place on OK). With m_bViewOnly it only shows the values.
class CMaximumPeriodDlg : public CDialog {
public:
    explicit CMaximumPeriodDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CMaximumPeriod* m_pPeriod = nullptr;
    BOOL m_bViewOnly = FALSE;

    CMaximumPeriod m_entries;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
