#pragma once

#include "platform/gui/Afx.h"
#include "registry/Calendar.h"

class CRegistryDocument;

// The personal observing calendar. Mode 0 edits, in place, the calendar of
// the current combination's observer; mode 1 shows the prediction set's
// calendar (m_pPredictionCalendar, m_strPredictionObserver) and writes
// nothing. In mode 0 without a current combination the dialog says so and
// answers IDCANCEL without opening.
class CCalendarDlg : public CDialog {
public:
    explicit CCalendarDlg(CWnd* pParent = nullptr);

    int DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nMode = 0;
    CRegistryDocument* m_pDoc = nullptr;
    const CCalendar* m_pPredictionCalendar = nullptr;
    CString m_strPredictionObserver;

    CCalendar m_boxes;  // the 43 boxes and the always flag
    CString m_strObserver;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnAlways();
    CCalendar* EditedCalendar() const;
};

// The control of an hour (0..23), weekday (0 Sunday .. 6 Saturday) or month
// (0..11).
UINT CalendarHourControl(int nHour);
UINT CalendarWeekdayControl(int nWeekday);
UINT CalendarMonthControl(int nMonth);
