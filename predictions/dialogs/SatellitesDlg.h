#pragma once

#include "platform/gui/Afx.h"
#include "predictions/Satellites.h"

class CPredictions;

// "Select Satallites (m <= 12.0)": the satellites of Mars, Jupiter and Saturn
// chosen for a search (stored and shown; the search has no satellite
// candidates). Editing or view-only as the planets' dialog; after OK
// m_bAnySelected tells whether a box was checked.
class CSatellitesDlg : public CDialog {
public:
    explicit CSatellitesDlg(CWnd* pParent = nullptr);
    CSatellitesDlg(CPredictions* pPredictions, BOOL bViewOnly, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CPredictions* m_pPredictions = nullptr;
    BOOL m_bViewOnly = FALSE;
    int m_bSatellite[CSatellites::nSatellites] = {};
    int m_bAnySelected = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
