#pragma once

// "Nederlandse XY Coordinaten": RD X and Y (RD-new or RD-old) to geographic
// degrees, minutes and seconds, for the Station dialog.

#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"
#include "registry/DutchGridCoordinates.h"

constexpr UINT IDD_RD_COORDINATES = 597;

class CRdCoordinatesDlg : public CDialog {
public:
    CRdCoordinatesDlg();

    // Set by the Station dialog before it runs (grid system, X, Y, the
    // station's height as Z) and read back after OK.
    CRdCoordinatesFields m_fields;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    // Controls into the fields, the geographic values anew, shown.
    void Recompute();
    // X, Y or Z left: Recompute, the refusal said once.
    void OnLeaveField();

    CFieldLeave m_leave;
};
