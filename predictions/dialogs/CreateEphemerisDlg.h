#pragma once

#include "platform/gui/Afx.h"
#include "predictions/MonthlyEphemeris.h"

// The years month files are made for: 1..8000 AD and 1..4000 BC (era 0 AD, 1 BC).
inline int LastEphemerisYear(int era) { return CMonthlyEphemeris::LastYear(era); }
// A year as a running number: 1 AD = 1, 1 BC = 0, 2 BC = -1.
inline int RunningYear(int year, int era) { return era == 0 ? year : 1 - year; }

// "Create Ephemeris": a range of whole years. OK refuses a range that runs
// backwards in time and asks before more than 100 years.
class CCreateEphemerisDlg : public CDialog {
public:
    explicit CCreateEphemerisDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nFromYear = 0;
    int m_nFromEra = 0;  // combo index: 0 "AD", 1 "BC"
    int m_nToYear = 0;
    int m_nToEra = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
