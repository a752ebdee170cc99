/*
 * Writes the month files of a range of months on the GUI thread and shows progress as it goes.
 * OnInitDialog copies the range from the month table. OnOK then walks the range month by month: it
 * points the table at each month, keeps sound files and writes the others through WriteMonthFile.
 * That writer calls back into BeforeStep and AfterStep, which draw the percentage, times and
 * latest record, pump messages so Cancel can be clicked, and answer whether to stop. m_nIndex,
 * m_nMonths, m_bRunning and m_bCancelRequested are the state the loop shares with those callbacks
 * and with OnCancel, and failed months are collected and reported together before the dialog ends.
 */
#include "predictions/dialogs/ComputingEphemerisDlg.h"

#include "app/LibraryLoaders.h"
#include "common/Common.h"
#include "platform/core/CFile.h"
#include "platform/core/Clock.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/EphemerisListColumns.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/CurrentTime.h"
#include "shared/Messages.h"

CComputingEphemerisDlg::CComputingEphemerisDlg(CWnd* pParentWnd) : CDialog(IDD_COMPUTING_EPHEMERIS, pParentWnd) {}

void CComputingEphemerisDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Computing Ephemeris").Size(386, 170);
    t.LText("Ephemeris Period:", IDC_STATIC, 10, 10, 70, 8);
    t.LText("", IDC_CE_PERIOD, 82, 10, 220, 8);
    t.GroupBox("Last Ephemeris", IDC_STATIC, 7, 24, 372, 58);
    AddEphemerisListHeaders(t, 13, 34, "Time (UTC)", false);
    t.ListBox(IDC_CE_LIST, 13, 56, 360, 14, LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT);
    t.Progress(IDC_CE_PROGRESS, 10, 90, 366, 10);
    t.LText("Time elapsed:", IDC_STATIC, 10, 108, 80, 8);
    t.LText("", IDC_CE_ELAPSED, 95, 108, 80, 8);
    t.LText("Time to completion:", IDC_STATIC, 10, 120, 80, 8);
    t.LText("", IDC_CE_REMAINING, 95, 120, 80, 8);
    t.LText("Percentage complete:", IDC_STATIC, 10, 132, 80, 8);
    t.LText("", IDC_CE_PERCENTAGE, 95, 132, 80, 8);
    t.DefPushButton("&Start", IDOK, 125, 150, 55, 14);
    t.PushButton("&Cancel", IDCANCEL, 205, 150, 55, 14);
}

BOOL CComputingEphemerisDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CMonthlyEphemeris& months = *m_pMonths;
    m_nFromMonth = months.m_nFromMonth;
    m_nFromYear = months.m_nFromYear;
    m_nFromEra = months.m_nFromEra;
    m_nToMonth = months.m_nToMonth;
    m_nToYear = months.m_nToYear;
    m_nToEra = months.m_nToEra;
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_CE_PROGRESS))->SetRange(0, 100);
    static_cast<CListBox*>(GetDlgItem(IDC_CE_LIST))->SetTabStops(nEphemerisListTabs, EphemerisListTabs);
    // Starts below any real percentage, so the first BeforeStep always draws the bar and the
    // percentage text.
    m_nLastPercentage = -1;

    CString period;
    // A single month shows as month-year; when the two ends differ, the text becomes "from  -
    // to", each end as month-year.
    period.Format("%d-%d", m_nFromMonth, m_nFromYear);
    if (m_nToMonth != m_nFromMonth || m_nToYear != m_nFromYear) {
        CString whole;
        whole.Format("%s  -  %d-%d", period.c_str(), m_nToMonth, m_nToYear);
        period = whole;
    }
    if (m_nToEra == 1)
        period += " BC";
    SetDlgItemText(IDC_CE_PERIOD, period);
    CString zero;
    GetFormatedTime(&zero, 0);
    SetDlgItemText(IDC_CE_ELAPSED, zero);
    SetDlgItemText(IDC_CE_REMAINING, zero);
    SetDlgItemText(IDC_CE_PERCENTAGE, "0 %");
    return TRUE;
}

// Whole seconds are enough, because BeforeStep refreshes the times only when this value has moved
// on.
long long CComputingEphemerisDlg::ClockSeconds() { return platform::ToTimeB(platform::ReadClock()).time; }

void CComputingEphemerisDlg::OnOK()
{
    // A Start that arrives while the loop is pumping messages is ignored.
    if (m_bRunning)
        return;
    BeginWaitCursor();
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    // Nothing can be computed without the library, so the dialog closes as cancelled.
    g_bEphemerisLoaded = LoadEphemerisLibrary();
    if (!g_bEphemerisLoaded) {
        EndWaitCursor();
        EndDialog(IDCANCEL);
        return;
    }
    CMonthlyEphemeris& months = *m_pMonths;
    // Puts the number of months the loop visits into m_nMonths, the N that the percentage divides
    // by.
    GetNrOfMonths(m_nFromEra, m_nFromYear, m_nFromMonth, 1, 1, 1, m_nToEra, m_nToYear, m_nToMonth, 1, 1, 1,
                  &m_nMonths);
    m_nMonth = m_nFromMonth;
    m_nYear = m_nFromYear;
    m_nEra = m_nFromEra;
    RefreshCurrentTime();
    // Both values start together, so elapsed time and the once-per-second check are measured from
    // here.
    m_nStartTime = m_nPreviousCheck = ClockSeconds();

    m_bRunning = TRUE;
    std::vector<CUnwrittenMonth> unwritten;
    int lastWritten = -1, lastMonth = 0, lastYear = 0, lastEra = 0;
    // m_nIndex is a member because BeforeStep reads it to place the current month within the whole
    // run; a requested cancel stops the loop before the next month.
    for (m_nIndex = 0; m_nIndex < m_nMonths && !m_bCancelRequested; ++m_nIndex) {
        months.m_nMonth = m_nMonth;
        months.m_nYear = m_nYear;
        months.m_nEra = m_nEra;
        // The table's current month decides which file MakeFileName names and which month
        // WriteMonth computes.
        months.MakeFileName();
        if (months.IsMonthFileSound()) {
            // A sound file is kept as it is; pumping messages here keeps Cancel working through a
            // long run of existing files.
            platform::gui::KeepResponsive(*this);
        } else {
            CFileException failure;
            // Stopped means Cancel interrupted this month; it is neither recorded as written nor
            // reported as failed.
            switch (WriteMonthFile(months, [this](CFile* file) { return WriteMonth(file); }, &failure)) {
            case MonthWrite::Written:
                // Remembered so that a cancelled run can leave the table on the last month
                // actually written.
                lastWritten = m_nIndex;
                lastMonth = m_nMonth;
                lastYear = m_nYear;
                lastEra = m_nEra;
                break;
            case MonthWrite::Stopped:
                break;
            case MonthWrite::Failed:
                unwritten.push_back({m_nIndex, months.m_szFileName, platform::FileFailureCause(failure)});
                break;
            }
        }
        // Not advancing after the last index leaves m_nMonth, m_nYear and m_nEra on the range's
        // final month.
        if (m_nIndex < m_nMonths - 1)
            GetNextMonth(&m_nMonth, &m_nYear, &m_nEra);
    }
    m_bRunning = FALSE;
    // The library is released before any message box is shown.
    FreeEphemerisLibrary();

    // When nothing was written, the table keeps the last month the loop reached.
    if (m_bCancelRequested && lastWritten >= 0) {
        // The month dialog opens again on the last month written.
        months.m_nMonth = lastMonth;
        months.m_nYear = lastYear;
        months.m_nEra = lastEra;
        months.MakeFileName();
    }
    EndWaitCursor();
    if (!unwritten.empty())
        ReportUnwritten(unwritten);
    // IDOK needs a run that was not cancelled and left no month unwritten.
    EndDialog(m_bCancelRequested || !unwritten.empty() ? IDCANCEL : IDOK);
}

// One line per file, or per run of consecutive months that failed for one
// cause, so that a folder that takes nothing does not give a line for every
// month; each line ends with its cause, as the document's messages do.
void CComputingEphemerisDlg::ReportUnwritten(const std::vector<CUnwrittenMonth>& unwritten) const
{
    // Keeps only the part after the last '/', so "dir/abc" gives "abc", and a path without '/' is
    // kept whole.
    auto fileName = [](const CString& path) {
        const int slash = path.ReverseFind('/');
        return slash < 0 ? path : path.Mid(slash + 1);
    };
    CString text;
    // A null folder pointer gives an empty folder in the heading.
    const CString folder = m_pMonths->m_pEphemerisFolder ? *m_pMonths->m_pEphemerisFolder : CString();
    text.Format(g_strMsgEphemerisFilesNotWritten, folder.c_str());
    for (std::size_t i = 0; i < unwritten.size();) {
        std::size_t last = i;
        // A run grows while the indices stay consecutive and the cause matches the run's first
        // entry; failures at 3, 4 and 5 with one cause, then 7, give two lines: "first .. last:
        // cause" and the single file.
        while (last + 1 < unwritten.size() && unwritten[last + 1].m_nIndex == unwritten[last].m_nIndex + 1 &&
               unwritten[last + 1].m_strCause == unwritten[i].m_strCause)
            ++last;
        text += "\n" + fileName(unwritten[i].m_strName);
        if (last > i)
            text += " .. " + fileName(unwritten[last].m_strName);
        // An empty cause adds no ": " suffix.
        if (!unwritten[i].m_strCause.IsEmpty())
            text += ": " + unwritten[i].m_strCause;
        i = last + 1;
    }
    AfxMessageBox(text, MB_OK);
}

void CComputingEphemerisDlg::OnCancel()
{
    // During the run Cancel only asks it to stop; it ends the dialog itself.
    if (m_bRunning)
        m_bCancelRequested = TRUE;
    else
        CDialog::OnCancel();
}

BOOL CComputingEphemerisDlg::WriteMonth(CFile* file) { return WriteMonthRecords(file, *m_pMonths, this); }

BOOL CComputingEphemerisDlg::BeforeStep(int, double jd, double jd0, double jdLast)
{
    // Whole months done, plus this month's fraction between its first and last Julian dates, over
    // all months; with N = 4, index 1 and jd halfway, 100 * 1.5 / 4 gives 37.
    const int percentage = static_cast<int>(100.0 * (m_nIndex + (jd - jd0) / (jdLast - jd0)) / m_nMonths);
    if (percentage != m_nLastPercentage) {
        m_nLastPercentage = percentage;
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_CE_PROGRESS))->SetPos(percentage);
        CString text;
        text.Format("%d %%", percentage);
        SetDlgItemText(IDC_CE_PERCENTAGE, text);
    } else {
        // The clock is read only on steps that leave the percentage unchanged, and the times move
        // at most once per whole second.
        const long long now = ClockSeconds();
        const bool advanced = now > m_nPreviousCheck;
        m_nPreviousCheck = now;
        // Percentage 0 is skipped because ShowTimes divides by it.
        if (advanced && percentage > 0)
            ShowTimes(now, percentage);
    }
    platform::gui::KeepResponsive(*this);
    // FALSE tells the writer to stop the month in hand.
    return !m_bCancelRequested;
}

void CComputingEphemerisDlg::ShowTimes(long long now, int percentage)
{
    const long long elapsed = now - m_nStartTime;
    // Extrapolates linearly from the time taken so far: 30 s at 25 % gives 30 * 75 / 25 = 90 s
    // left.
    const long long remaining = elapsed * (100 - percentage) / percentage;
    CString text;
    GetFormatedTime(&text, elapsed);
    SetDlgItemText(IDC_CE_ELAPSED, text);
    GetFormatedTime(&text, remaining);
    SetDlgItemText(IDC_CE_REMAINING, text);
}

void CComputingEphemerisDlg::AfterStep(int k, int count)
{
    // The month's own records only, one line at a time.
    if (k < 8 || k > count - 10)
        return;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_CE_LIST));
    // The list holds one line, the table's list line for the latest record.
    list->ResetContent();
    list->AddString(m_pMonths->m_strListLine);
    list->SetCurSel(0);
}
