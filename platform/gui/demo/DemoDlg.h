#pragma once

#include <vector>

#include "platform/gui/Afx.h"

// A dialog with every control kind, exchanging its values with members.
class CDemoDlg : public CDialog {
public:
    CDemoDlg();

    int m_nCount = 5;
    double m_dAngle = 45.0;
    float m_fMagnitude = 6.5f;
    UINT m_nNumber = 1;
    CString m_strCode = "XZ";
    CString m_strNotes = "Notes\r\nsecond line";
    int m_bEnabled = TRUE;
    int m_nDaylight = BST_INDETERMINATE;
    int m_nOrientation = 1;
    int m_nList = 2;
    int m_nZone = 21;
    CString m_strCity = "Utrecht";

    std::vector<CString> m_log;  // handlers in the order they ran
    int m_nTicks = 0;
    int m_nNestedResult = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;

    CListBox m_list;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnKillfocusCount();
    void OnApply();
    void OnMore();
    void OnSelchangeList();
    void OnSelchangeZone();
    void OnChangeCode();
    void OnEnabled();
};

// A small dialog opened from the first one.
class CNestedDlg : public CDialog {
public:
    CNestedDlg() : CDialog(900 + 1) {}
    int m_nValue = 3;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
