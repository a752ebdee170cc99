/*
 * Edits one time zone, a station's or a prediction set's, through a field copy, m_fields, that
 * only OnOK writes back. DoModal finds the zone before the window exists and returns IDCANCEL
 * without opening when there is none. OnInitDialog loads the fields from the zone. Each data
 * exchange ends by enabling the summer-time controls to match the fields, the radio handlers keep
 * that enabling in step as the user clicks, and OnUtc adjusts the fields once UTC is taken.
 */
#include "registry/dialogs/settings/TimeZoneDlg.h"

#include "platform/core/CTime.h"
#include "registry/ObsTelSta.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"

namespace {

// These are all eight summer-time date edits, the read-only years included, so EnableDates
// switches them together; their order in the array does not matter.
const UINT DateEdits[] = {IDC_TZD_BEGIN_DAY, IDC_TZD_BEGIN_MONTH, IDC_TZD_BEGIN_HOUR, IDC_TZD_BEGIN_YEAR,
                          IDC_TZD_END_YEAR,  IDC_TZD_END_HOUR,    IDC_TZD_END_DAY,    IDC_TZD_END_MONTH};

} // namespace

CTimeZoneDlg::CTimeZoneDlg(CWnd* pParent) : CDialog(IDD_TIME_ZONE, pParent), m_nYear(CTime::GetCurrentTime().GetYear())
{
    MapClicked(IDC_TZD_DST_YES, &CTimeZoneDlg::OnDstYes);
    MapClicked(IDC_TZD_DST_NO, &CTimeZoneDlg::OnDstNo);
    MapClicked(IDC_TZD_LOCAL, &CTimeZoneDlg::OnLocal);
    MapClicked(IDC_TZD_UTC, &CTimeZoneDlg::OnUtc);
}

void CTimeZoneDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Time Zone").Size(250, 190);
    t.LText("Station:", IDC_STATIC, 7, 9, 60, 8);
    t.ReadOnlyField(IDC_TZD_STATION, 70, 7, 173);
    t.LText("Time Zone:", IDC_STATIC, 7, 25, 60, 8);
    t.ComboBox(IDC_TZD_ZONE, 70, 23, 90, 150);
    t.LText("Predictions in:", IDC_STATIC, 7, 43, 60, 8);
    t.RadioButton("&UTC", IDC_TZD_UTC, 70, 43, 40, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Local Time", IDC_TZD_LOCAL, 115, 43, 60, 10);
    t.GroupBox("Daylight Saving Time", IDC_STATIC, 7, 60, 236, 100, WS_GROUP);
    t.LText("Use Daylight Saving:", IDC_STATIC, 13, 74, 75, 8);
    t.RadioButton("&Yes", IDC_TZD_DST_YES, 90, 74, 35, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&No", IDC_TZD_DST_NO, 130, 74, 35, 10);
    t.LText("Begin (local time):", IDC_STATIC, 13, 94, 75, 8);
    t.EditText(IDC_TZD_BEGIN_DAY, 90, 92, 20, 12, ES_AUTOHSCROLL | WS_GROUP);
    t.EditText(IDC_TZD_BEGIN_MONTH, 113, 92, 20, 12);
    t.EditText(IDC_TZD_BEGIN_YEAR, 136, 92, 30, 12, ES_AUTOHSCROLL | ES_READONLY);
    t.LText("at:", IDC_STATIC, 170, 94, 12, 8);
    t.EditText(IDC_TZD_BEGIN_HOUR, 184, 92, 20, 12);
    t.FieldName(IDC_TZD_BEGIN_HOUR, "Begin hour");
    t.LText("h", IDC_STATIC, 208, 94, 10, 8);
    t.LText("End (local time):", IDC_STATIC, 13, 114, 75, 8);
    t.EditText(IDC_TZD_END_DAY, 90, 112, 20, 12);
    t.EditText(IDC_TZD_END_MONTH, 113, 112, 20, 12);
    t.EditText(IDC_TZD_END_YEAR, 136, 112, 30, 12, ES_AUTOHSCROLL | ES_READONLY);
    t.LText("at:", IDC_STATIC, 170, 114, 12, 8);
    t.EditText(IDC_TZD_END_HOUR, 184, 112, 20, 12);
    t.FieldName(IDC_TZD_END_HOUR, "End hour");
    t.LText("h", IDC_STATIC, 208, 114, 10, 8);
    t.DefPushButton("&OK", IDOK, 70, 168, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 130, 168, 50, 14);
}

CTimeZone* CTimeZoneDlg::FindZone(CString* pStation) const
{
    // Mode 1 needs no document: the zone and the station name come from members the caller set,
    // and a null m_pPredictionZone makes DoModal refuse.
    if (m_nMode == 1) {
        if (pStation != nullptr) *pStation = m_strPredictionStation;
        return m_pPredictionZone;
    }
    if (m_pDoc == nullptr) return nullptr;
    const CObsTelSta* combination = m_pDoc->RegistrySettings().GetCurrentCombination();
    if (combination == nullptr || combination->m_pStation == nullptr) return nullptr;
    if (pStation != nullptr) *pStation = combination->m_pStation->m_strCity;
    // This returns the station's own zone object, so OK edits the registry's station directly.
    return &combination->m_pStation->m_timeZone;
}

int CTimeZoneDlg::DoModal()
{
    m_pZone = FindZone(&m_strStation);
    if (m_pZone == nullptr) {
        // No combination, so no station whose zone could be edited.
        if (m_nMode == 0) AfxMessageBox(g_strMsgCombinationIncomplete);
        return IDCANCEL;
    }
    return CDialog::DoModal();
}

BOOL CTimeZoneDlg::OnInitDialog()
{
    // The fields and the zone list are ready before the base OnInitDialog runs, so the data
    // exchange it starts can select the row for m_nZone.
    m_fields.LoadFrom(*m_pZone);
    auto* zones = static_cast<CComboBox*>(GetDlgItem(IDC_TZD_ZONE));
    // The labels are added only while the box is empty, so they never appear twice.
    if (zones->GetCount() == 0)
        for (int i = 0; i < g_nTimeZoneCount; ++i) zones->AddString(GetTimeZoneLabel(i));
    return CDialog::OnInitDialog();
}

void CTimeZoneDlg::DoDataExchange(CDataExchange* pDX)
{
    // The station name is only shown; it is never read back.
    if (!pDX->m_bSaveAndValidate) SetDlgItemText(IDC_TZD_STATION, m_strStation);
    DDX_CBIndex(pDX, IDC_TZD_ZONE, m_fields.m_nZone);
    // The radio order fixes the values: 0 is UTC and 1 is local time, which OnUtc relies on. For
    // summer time, 0 is Yes and 1 is No.
    DDX_Radio(pDX, IDC_TZD_UTC, m_fields.m_nPredictionsIn);
    DDX_Radio(pDX, IDC_TZD_DST_YES, m_fields.m_nDst);
    // The day range is 1 to 31 whatever the month.
    DDX_Text(pDX, IDC_TZD_BEGIN_DAY, m_fields.m_nDstBeginDay);
    DDV_MinMaxInt(pDX, m_fields.m_nDstBeginDay, 1, 31);
    DDX_Text(pDX, IDC_TZD_BEGIN_MONTH, m_fields.m_nDstBeginMonth);
    DDV_MinMaxInt(pDX, m_fields.m_nDstBeginMonth, 1, 12);
    if (!pDX->m_bSaveAndValidate) {
        // The window year is shown only.
        CString year;
        year.Format("%d", m_nYear);
        SetDlgItemText(IDC_TZD_BEGIN_YEAR, year);
        SetDlgItemText(IDC_TZD_END_YEAR, year);
    }
    DDX_Text(pDX, IDC_TZD_BEGIN_HOUR, m_fields.m_nDstBeginHour);
    DDV_MinMaxInt(pDX, m_fields.m_nDstBeginHour, 0, 23);
    DDX_Text(pDX, IDC_TZD_END_DAY, m_fields.m_nDstEndDay);
    DDV_MinMaxInt(pDX, m_fields.m_nDstEndDay, 1, 31);
    DDX_Text(pDX, IDC_TZD_END_MONTH, m_fields.m_nDstEndMonth);
    DDV_MinMaxInt(pDX, m_fields.m_nDstEndMonth, 1, 12);
    DDX_Text(pDX, IDC_TZD_END_HOUR, m_fields.m_nDstEndHour);
    DDV_MinMaxInt(pDX, m_fields.m_nDstEndHour, 0, 23);
    // This runs on loading and on reading alike, so the enabling follows the fields just
    // exchanged.
    ApplyEnabling();
}

void CTimeZoneDlg::EnableDates(BOOL bEnable)
{
    for (UINT id : DateEdits) GetDlgItem(static_cast<int>(id))->EnableWindow(bEnable);
}

void CTimeZoneDlg::ApplyEnabling()
{
    const CTimeZoneEnable enable = TimeZoneEnableState(m_fields);
    GetDlgItem(IDC_TZD_DST_YES)->EnableWindow(enable.m_bDstYes);
    EnableDates(enable.m_bDates);
}

void CTimeZoneDlg::OnDstYes()
{
    EnableDates(TRUE);
}

void CTimeZoneDlg::OnDstNo()
{
    EnableDates(FALSE);
}

void CTimeZoneDlg::OnLocal()
{
    // Choosing local time makes summer time available again; the date edits follow only when Yes
    // is clicked or the next data exchange runs.
    GetDlgItem(IDC_TZD_DST_YES)->EnableWindow(TRUE);
}

void CTimeZoneDlg::OnUtc()
{
    if (!UpdateData(TRUE)) {
        // UTC is not taken without its summer-time rule: coming from local
        // time (summer time still open to it), the choice stays local until
        // the refused field is mended.
        if (GetDlgItem(IDC_TZD_DST_YES)->IsWindowEnabled()) {
            // The click has already checked UTC, so the field and the radios are both set back to
            // local.
            m_fields.m_nPredictionsIn = 1;
            CheckRadioButton(static_cast<int>(IDC_TZD_UTC), static_cast<int>(IDC_TZD_LOCAL),
                             static_cast<int>(IDC_TZD_LOCAL));
        }
        return;
    }
    if (m_fields.m_nPredictionsIn == 0) {
        // Summer time only with predictions in local time.
        TimeZoneChooseUtc(m_fields);
        UpdateData(FALSE);
    }
}

void CTimeZoneDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    CString message;
    int focus = 0;
    // When it refuses, CommitTimeZoneFields supplies the message and the id of the control to
    // focus.
    if (!CommitTimeZoneFields(m_fields, m_nYear, *m_pZone, &message, &focus)) {
        AfxMessageBox(message);
        GotoDlgCtrl(GetDlgItem(focus));
        return;
    }
    // The observation list's zone gets a copy, so the two agree after OK.
    if (m_pObservationsZone != nullptr) *m_pObservationsZone = *m_pZone;
    if (m_pDoc != nullptr) m_pDoc->MarkRegistryModified();
    EndDialog(IDOK);
}
