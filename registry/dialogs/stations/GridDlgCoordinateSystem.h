#pragma once

// "Coordinaten Systeem": graze points given geographically or in RD-new XY;
// edits the prediction set's Dutch-grid choice.

#include "platform/gui/Afx.h"
#include "registry/DutchGridCoordinates.h"

constexpr UINT IDD_COORDINATE_SYSTEM = 601;

class CCoordinateSystemDlg : public CDialog {
public:
    // pDutchGrid: the prediction set's choice (0 geographic, 1 RD-new),
    // shown on opening and written on OK only.
    explicit CCoordinateSystemDlg(int* pDutchGrid);

    int m_nSystem = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    int* m_pDutchGrid;
};
