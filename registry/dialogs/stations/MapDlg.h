#pragma once

// "Station Position measured from Map": publisher, name, scale and year of
// the map a station's position was read from.

#include "platform/gui/Afx.h"
#include "registry/Map.h"

constexpr UINT IDD_MAP = 266;

class CMapDlg : public CDialog {
public:
    CMapDlg();

    CString m_strPublisher;
    CString m_strName;
    CString m_strScale;
    int m_nYear = 1980;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
