#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/Afx.h"
#include "predictions/MonthFileWriter.h"

class CFile;
class CMonthlyEphemeris;

// "Computing Ephemeris": writes the month files of the requested range of
// the month table (m_nFromMonth .. m_nToEra) whose file is missing or
// unsound, inside "&Start" on the GUI thread, showing the progress, the
// times and the last record. IDOK only when every month of the range has
// its file at the end; IDCANCEL when the Ephemeris library cannot be
// loaded, on Cancel (before or during the run; whole months stay, the month
// in hand leaves no file) and when a month could not be written (named with
// its cause in one message at the end).
class CComputingEphemerisDlg : public CDialog, private CMonthWriteProgress {
public:
    explicit CComputingEphemerisDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Writes the loop's current month (the table's current month) into the
    // open file; FALSE when Cancel stopped it.
    BOOL WriteMonth(CFile* file);

    CMonthlyEphemeris* m_pMonths = nullptr;  // the application's month table

    // The range to compute, copied from the month table when the dialog opens.
    int m_nFromMonth = 0, m_nFromYear = 0, m_nFromEra = 0;
    int m_nToMonth = 0, m_nToYear = 0, m_nToEra = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    BOOL BeforeStep(int k, double jd, double jd0, double jdLast) override;
    void AfterStep(int k, int count) override;
    // Whole seconds of the clock (through the Clock seam).
    static long long ClockSeconds();
    void ShowTimes(long long now, int percentage);
    // A month file that could not be written, with the cause the system gave.
    struct CUnwrittenMonth {
        int m_nIndex;        // in the range, 0 .. N - 1
        CString m_strName;   // the file's path
        CString m_strCause;  // empty when the system gave none
    };
    void ReportUnwritten(const std::vector<CUnwrittenMonth>& unwritten) const;

    int m_nMonth = 0, m_nYear = 0, m_nEra = 0;  // the loop's current month
    int m_nMonths = 0;                          // N
    int m_nIndex = 0;                           // 0 .. N - 1
    int m_nLastPercentage = -1;
    long long m_nStartTime = 0;
    long long m_nPreviousCheck = 0;
    BOOL m_bRunning = FALSE;
    BOOL m_bCancelRequested = FALSE;
};
