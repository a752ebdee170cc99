#pragma once

// "Local Horizon": whether a station's local horizon is used and its
// altitude every 10 degrees of azimuth.

#include "platform/gui/Afx.h"
#include "registry/Horizon.h"

constexpr UINT IDD_LOCAL_HORIZON = 109;

class CLocalHorizonDlg : public CDialog {
public:
    CLocalHorizonDlg();

    CString m_strStation;  // the station's city, shown only
    int m_nOnOff = 0;      // 0 "On", 1 "Off"
    double m_adAltitude[g_nHorizonPoints] = {};

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnOn();
    void OnOff();
    void EnableAltitudes(BOOL bEnable);
};
