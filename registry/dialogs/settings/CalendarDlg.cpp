/*
 * Runs the personal observing calendar dialog: 24 hour, 7 weekday and 12 month check boxes, built
 * in code and exchanged with m_boxes. OnInitDialog loads m_boxes from the current observer's
 * calendar (mode 0) or from the prediction calendar (mode 1). OK checks the copy with
 * CheckCalendarBoxes and writes it back only in mode 0. Always ticks every box on screen; m_boxes
 * picks the ticks up only at the next exchange.
 */
#include "registry/dialogs/settings/CalendarDlg.h"

#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/PeriodEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"

namespace {

const char* const WeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

} // namespace

UINT CalendarHourControl(int nHour)
{
    // The hour identifiers come in two runs: hour 5 maps to IDC_CAL_HOUR0 + 5, and hour 22 maps to
    // IDC_CAL_HOUR20 + 2.
    return nHour < 20 ? IDC_CAL_HOUR0 + static_cast<UINT>(nHour) : IDC_CAL_HOUR20 + static_cast<UINT>(nHour - 20);
}

UINT CalendarWeekdayControl(int nWeekday)
{
    static const UINT ids[] = {IDC_CAL_SUNDAY,   IDC_CAL_MONDAY, IDC_CAL_TUESDAY, IDC_CAL_WEDNESDAY,
                               IDC_CAL_THURSDAY, IDC_CAL_FRIDAY, IDC_CAL_SATURDAY};
    // There is no range check, so nWeekday must be 0..6.
    return ids[nWeekday];
}

UINT CalendarMonthControl(int nMonth)
{
    // The month identifiers run on from January, so nMonth must be 0..11.
    return IDC_CAL_JANUARY + static_cast<UINT>(nMonth);
}

CCalendarDlg::CCalendarDlg(CWnd* pParent) : CDialog(IDD_CALENDAR, pParent)
{
    MapClicked(IDC_CAL_ALWAYS, &CCalendarDlg::OnAlways);
}

void CCalendarDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Personal Observing Calendar (Local Time)").Size(330, 236);
    t.LText("Observer:", IDC_STATIC, 7, 9, 40, 8);
    t.ReadOnlyField(IDC_CAL_OBSERVER, 50, 7, 200);
    t.GroupBox("Hours", IDC_STATIC, 7, 22, 150, 150);
    for (int h = 0; h < 24; ++h) {
        CString label;
        label.Format("%d - %d h", h, h + 1);
        // The hours fill two columns of twelve, 70 units apart and 11 units per row; hour 13 lands
        // at x 83, y 45.
        t.CheckBox(label, CalendarHourControl(h), 13 + (h / 12) * 70, 34 + (h % 12) * 11, 65, 10);
    }
    t.GroupBox("Days", IDC_STATIC, 163, 22, 75, 90);
    // Monday first, Sunday last, as a week reads here.
    for (int i = 0; i < 7; ++i) {
        // i = 0..5 gives weekdays 1..6 (Monday to Saturday), and i = 6 wraps to 0 (Sunday).
        const int weekday = (i + 1) % 7;
        t.CheckBox(WeekdayNames[weekday], CalendarWeekdayControl(weekday), 169, 34 + i * 11, 65, 10);
    }
    t.GroupBox("Months", IDC_STATIC, 244, 22, 80, 150);
    for (int m = 0; m < 12; ++m) t.CheckBox(MonthNames[m], CalendarMonthControl(m), 250, 34 + m * 11, 70, 10);
    t.DefPushButton("&OK", IDOK, 90, 214, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 145, 214, 50, 14);
    t.PushButton("&Always", IDC_CAL_ALWAYS, 200, 214, 50, 14);
}

CCalendar* CCalendarDlg::EditedCalendar() const
{
    // Returns null when there is no document, no current combination or no observer in it.
    if (m_pDoc == nullptr) return nullptr;
    const CObsTelSta* combination = m_pDoc->RegistrySettings().GetCurrentCombination();
    return combination == nullptr || combination->m_pObserver == nullptr ? nullptr
                                                                          : &combination->m_pObserver->m_calendar;
}

int CCalendarDlg::DoModal()
{
    // Only mode 0 needs an observer. Checking before opening lets OnInitDialog dereference the
    // combination without a test.
    if (m_nMode == 0 && EditedCalendar() == nullptr) {
        // No combination, so no observer whose calendar could be edited.
        AfxMessageBox(g_strMsgCombinationIncomplete);
        return IDCANCEL;
    }
    // Mode 1 without a calendar to show closes without a message.
    if (m_nMode == 1 && m_pPredictionCalendar == nullptr) return IDCANCEL;
    return CDialog::DoModal();
}

BOOL CCalendarDlg::OnInitDialog()
{
    if (m_nMode == 0) {
        CObserver* observer = m_pDoc->RegistrySettings().GetCurrentCombination()->m_pObserver;
        m_boxes = observer->m_calendar;
        m_strObserver = observer->m_strName;
    } else {
        m_boxes = *m_pPredictionCalendar;
        m_strObserver = m_strPredictionObserver;
    }
    return CDialog::OnInitDialog();
}

void CCalendarDlg::DoDataExchange(CDataExchange* pDX)
{
    // The observer name is only displayed and is never read back.
    if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_CAL_OBSERVER, m_strObserver);
    for (int h = 0; h < 24; ++h) DDX_Check(pDX, static_cast<int>(CalendarHourControl(h)), m_boxes.m_abHours[h]);
    for (int d = 0; d < 7; ++d) DDX_Check(pDX, static_cast<int>(CalendarWeekdayControl(d)), m_boxes.m_abWeekdays[d]);
    for (int m = 0; m < 12; ++m) DDX_Check(pDX, static_cast<int>(CalendarMonthControl(m)), m_boxes.m_abMonths[m]);
}

void CCalendarDlg::OnAlways()
{
    for (int h = 0; h < 24; ++h) CheckDlgButton(static_cast<int>(CalendarHourControl(h)), BST_CHECKED);
    for (int d = 0; d < 7; ++d) CheckDlgButton(static_cast<int>(CalendarWeekdayControl(d)), BST_CHECKED);
    for (int m = 0; m < 12; ++m) CheckDlgButton(static_cast<int>(CalendarMonthControl(m)), BST_CHECKED);
}

void CCalendarDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // The check runs on the working copy, so a refusal leaves the stored calendar untouched and
    // the dialog open, with the named box focused.
    const CEntryCheck check = CheckCalendarBoxes(m_boxes);
    if (!check.bValid) {
        AfxMessageBox(check.pszMessage);
        GotoDlgCtrl(GetDlgItem(check.nFocusId));
        return;
    }
    if (m_nMode == 0) {
        // Mode 1 writes nothing but still ends with IDOK.
        if (CCalendar* calendar = EditedCalendar()) *calendar = m_boxes;
    }
    EndDialog(IDOK);
}
