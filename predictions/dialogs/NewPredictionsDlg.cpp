/*
 * Edits the document's prediction set before a run. OnInitDialog copies the set's object switches
 * and period into the fields and lists the settings' observer, telescope and station combinations.
 * The side buttons open the filter, month ephemeris, maximum period, calendar, time zone, star and
 * planet dialogs, most of which work on the set directly. Picking another combination resets the
 * set's filter, zone and calendar from it, and m_bSetupChanged tells the next Filtering that this
 * happened. OK checks the fields and the period, settles the combination, zone, calendar and
 * filter, flags missing month files, writes the period and its text forms into the set and ends
 * the dialog.
 */
#include "predictions/dialogs/NewPredictionsDlg.h"

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "common/Common.h"
#include "predictions/CalendarDate.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/ComputingEphemerisDlg.h"
#include "predictions/dialogs/CreateEphemerisDlg.h"
#include "predictions/dialogs/MonthlyEphemerisDlg.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/PlanetsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionFilterDlg.h"
#include "predictions/dialogs/StarsDlg.h"
#include "predictions/dialogs/StatusPane.h"
#include "registry/MaximumPeriod.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/CombinationColumns.h"
#include "registry/dialogs/settings/MaximumPeriodDlg.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"
#include "shared/Messages.h"

namespace {

// After the range checks of its fields: the date must be a day of the
// calendar.
void DDV_CalendarDate(CDataExchange* pDX, UINT nDayId, int era, int year, int month, int day, int hour, int minute)
{
    // Passes when writing to the controls or when the date is a calendar day.
    if (!pDX->m_bSaveAndValidate || IsCalendarDate(era, year, month, day, hour, minute))
        return;
    // The day field takes the focus on failure. For a day past the month's end, such as 31 April,
    // the range check fails first with its own message. A day inside the month that is still no
    // calendar day gets the message below.
    pDX->PrepareEditCtrl(static_cast<int>(nDayId));
    DDV_MinMaxInt(pDX, day, 1, LastDayOfMonth(era, year, month));
    // A day the change to the Gregorian calendar left out.
    AfxMessageBox(g_strMsgDateNotInCalendar, MB_ICONEXCLAMATION);
    pDX->Fail();
}

}  // namespace

CNewPredictionsDlg::CNewPredictionsDlg(CWnd* pParentWnd) : CDialog(IDD_NEW_PREDICTIONS, pParentWnd)
{
    MapNotify(IDC_NP_COMBINATIONS, LBN_SELCHANGE, &CNewPredictionsDlg::OnCombinationChange);
    MapClicked(IDC_NP_STARS, &CNewPredictionsDlg::OnStarsSwitch);
    MapClicked(IDC_NP_PLANETS, &CNewPredictionsDlg::OnPlanetsSwitch);
    MapClicked(IDC_NP_FILTERING, &CNewPredictionsDlg::OnFiltering);
    MapClicked(IDC_NP_EPHEMERIS, &CNewPredictionsDlg::OnEphemeris);
    MapClicked(IDC_NP_MAX_PERIOD, &CNewPredictionsDlg::OnMaxPeriod);
    MapClicked(IDC_NP_CALENDAR, &CNewPredictionsDlg::OnCalendar);
    MapClicked(IDC_NP_TIME_ZONE, &CNewPredictionsDlg::OnTimeZone);
    MapClicked(IDC_NP_SELECT_STARS, &CNewPredictionsDlg::OnSelectStars);
    MapClicked(IDC_NP_SELECT_PLANETS, &CNewPredictionsDlg::OnSelectPlanets);
}

void CNewPredictionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Definition of  New Predictions").Size(336, 236);
    t.GroupBox("Occulted Objects", IDC_STATIC, 7, 7, 92, 62, WS_GROUP);
    t.CheckBox("", IDC_NP_STARS, 14, 23, 10, 10, WS_GROUP);
    t.PushButton("&Stars", IDC_NP_SELECT_STARS, 28, 21, 60, 14);
    t.CheckBox("", IDC_NP_PLANETS, 14, 45, 10, 10);
    t.PushButton("&Planets", IDC_NP_SELECT_PLANETS, 28, 43, 60, 14);

    t.GroupBox("Prediction Period", IDC_STATIC, 105, 7, 224, 62, WS_GROUP);
    t.LText("Date (dd mm yyyy)", IDC_STATIC, 140, 18, 100, 8);
    t.LText("Time (hh mm)", IDC_STATIC, 262, 18, 60, 8);
    const struct {
        const char* label;
        UINT day, month, year, era, hour, minute;
        int y;
    } rows[] = {
        {"From:", IDC_NP_FROM_DAY, IDC_NP_FROM_MONTH, IDC_NP_FROM_YEAR, IDC_NP_FROM_ERA, IDC_NP_FROM_HOUR,
         IDC_NP_FROM_MINUTE, 30},
        {"To:", IDC_NP_TO_DAY, IDC_NP_TO_MONTH, IDC_NP_TO_YEAR, IDC_NP_TO_ERA, IDC_NP_TO_HOUR, IDC_NP_TO_MINUTE, 48},
    };
    for (const auto& row : rows) {
        t.LText(row.label, IDC_STATIC, 112, row.y + 2, 24, 8);
        t.EditText(row.day, 140, row.y, 18, 12);
        t.EditText(row.month, 160, row.y, 18, 12);
        t.EditText(row.year, 180, row.y, 28, 12);
        t.ComboBox(row.era, 210, row.y, 32, 40);
        t.EditText(row.hour, 262, row.y, 18, 12);
        t.EditText(row.minute, 282, row.y, 18, 12);
    }

    t.GroupBox("Observer, Telescope and Station", IDC_STATIC, 7, 74, 322, 106, WS_GROUP);
    // Computed while the template is built, so m_pDoc must be set before DoModal. The header
    // widths here and the list's tab stops in OnInitDialog both come from it, which lines the
    // labels up with the columns. Observer spans from 0 to the first stop, Telescope from the
    // first to the second, and Station from the second on.
    m_anTabStops = CombinationTabStops(m_pDoc->m_settings);
    const int left = 13 + platform::gui::kListTextInset;
    t.LText("Observer", IDC_STATIC, left, 86, m_anTabStops[0], 8);
    t.LText("Telescope", IDC_STATIC, left + m_anTabStops[0], 86, m_anTabStops[1] - m_anTabStops[0], 8);
    t.LText("Station", IDC_STATIC, left + m_anTabStops[1], 86, 60, 8);
    t.ListBox(IDC_NP_COMBINATIONS, 13, 96, 310, 78,
              LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP);

    t.DefPushButton("C&ontinue", IDOK, 7, 192, 60, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 7, 212, 60, 14);
    t.PushButton("&Filtering", IDC_NP_FILTERING, 89, 192, 60, 14);
    t.PushButton("&Ephemeris", IDC_NP_EPHEMERIS, 89, 212, 60, 14);
    t.PushButton("&Max. Period", IDC_NP_MAX_PERIOD, 169, 192, 60, 14);
    t.PushButton("Ca&lendar", IDC_NP_CALENDAR, 169, 212, 60, 14);
    t.PushButton("&Time Zone", IDC_NP_TIME_ZONE, 249, 192, 60, 14);
}

CPredictions& CNewPredictionsDlg::Predictions() const { return m_pDoc->m_predictions; }

BOOL CNewPredictionsDlg::OnInitDialog()
{
    const CPredictions& set = Predictions();
    // The fields start from the set as it stands. They are written back only in OnOK, except the
    // period's Julian dates, which StorePeriodDates also puts into the set.
    m_bStars = set.m_stars.m_bPredictStars;
    m_bPlanets = set.m_planets.m_bAnySelected;
    m_bSatellites = set.m_satellites.m_bAnySelected;
    m_nFromDay = set.m_nFromDay;
    m_nFromMonth = set.m_nFromMonth;
    m_nFromYear = set.m_nFromYear;
    m_nFromHour = set.m_nFromHour;
    m_nFromMinute = set.m_nFromMinute;
    m_nToDay = set.m_nToDay;
    m_nToMonth = set.m_nToMonth;
    m_nToYear = set.m_nToYear;
    m_nToHour = set.m_nToHour;
    m_nToMinute = set.m_nToMinute;
    m_nFromEra = set.m_nFromEra;
    m_nToEra = set.m_nToEra;
    m_dFromJD = set.m_dFromJD;
    m_dToJD = set.m_dToJD;
    // The era items must exist before the base initialisation exchanges the era fields by combo
    // index.
    for (const UINT id : {IDC_NP_FROM_ERA, IDC_NP_TO_ERA}) {
        auto* era = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        era->AddString(g_strEraAD);
        era->AddString(g_strEraBC);
    }
    CDialog::OnInitDialog();

    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_NP_COMBINATIONS));
    list->SetTabStops(static_cast<int>(m_anTabStops.size()), m_anTabStops.data());
    const CSettings& settings = m_pDoc->m_settings;
    for (POSITION pos = settings.m_combinations.GetHeadPosition(); pos != nullptr;)
        list->AddString(settings.m_combinations.GetNext(pos)->m_strLine);
    // With no combinations, Continue, Calendar, Time Zone and Filtering are disabled, leaving
    // Cancel and the ephemeris, period and object buttons.
    if (list->GetCount() == 0) {
        for (const UINT id : {IDC_NP_CALENDAR, IDC_NP_TIME_ZONE, IDC_NP_FILTERING, static_cast<UINT>(IDOK)})
            GetDlgItem(static_cast<int>(id))->EnableWindow(FALSE);
    } else {
        list->SetCurSel(settings.m_nCurrentCombination);
        m_pCombination = settings.GetCurrentCombination();
        // The whole combination goes into the set only when the filter algorithm is 0. Otherwise
        // just its station is copied, so the set keeps its observer and telescope values.
        CopyCombination(Predictions().m_nFilterAlgorithm == 0);
    }
    // The select buttons follow their check boxes without taking the focus.
    FollowSwitch(IDC_NP_STARS, IDC_NP_SELECT_STARS, FALSE);
    FollowSwitch(IDC_NP_PLANETS, IDC_NP_SELECT_PLANETS, FALSE);
    return TRUE;
}

void CNewPredictionsDlg::DoDataExchange(CDataExchange* pDX)
{
    // The eras first: they set the years' ranges. Year 0 is no year in
    // either era.
    DDX_CBIndex(pDX, IDC_NP_FROM_ERA, m_nFromEra);
    DDX_CBIndex(pDX, IDC_NP_TO_ERA, m_nToEra);
    DDX_Text(pDX, IDC_NP_FROM_DAY, m_nFromDay);
    DDV_MinMaxInt(pDX, m_nFromDay, 1, 31);
    DDX_Text(pDX, IDC_NP_FROM_MONTH, m_nFromMonth);
    DDV_MinMaxInt(pDX, m_nFromMonth, 1, 12);
    DDX_Text(pDX, IDC_NP_FROM_YEAR, m_nFromYear);
    DDV_MinMaxInt(pDX, m_nFromYear, 1, LastEphemerisYear(m_nFromEra));
    DDX_Text(pDX, IDC_NP_FROM_HOUR, m_nFromHour);
    DDV_MinMaxInt(pDX, m_nFromHour, 0, 23);
    DDX_Text(pDX, IDC_NP_FROM_MINUTE, m_nFromMinute);
    DDV_MinMaxInt(pDX, m_nFromMinute, 0, 59);
    DDV_CalendarDate(pDX, IDC_NP_FROM_DAY, m_nFromEra, m_nFromYear, m_nFromMonth, m_nFromDay, m_nFromHour,
                     m_nFromMinute);
    DDX_Text(pDX, IDC_NP_TO_DAY, m_nToDay);
    DDV_MinMaxInt(pDX, m_nToDay, 1, 31);
    DDX_Text(pDX, IDC_NP_TO_MONTH, m_nToMonth);
    DDV_MinMaxInt(pDX, m_nToMonth, 1, 12);
    DDX_Text(pDX, IDC_NP_TO_YEAR, m_nToYear);
    DDV_MinMaxInt(pDX, m_nToYear, 1, LastEphemerisYear(m_nToEra));
    DDX_Text(pDX, IDC_NP_TO_HOUR, m_nToHour);
    DDV_MinMaxInt(pDX, m_nToHour, 0, 23);
    DDX_Text(pDX, IDC_NP_TO_MINUTE, m_nToMinute);
    DDV_MinMaxInt(pDX, m_nToMinute, 0, 59);
    DDV_CalendarDate(pDX, IDC_NP_TO_DAY, m_nToEra, m_nToYear, m_nToMonth, m_nToDay, m_nToHour, m_nToMinute);
    // The selected combination's line, which OnOK stores in the set as its setup text.
    DDX_LBString(pDX, IDC_NP_COMBINATIONS, m_strSetup);
    DDX_Check(pDX, IDC_NP_STARS, m_bStars);
    DDX_Check(pDX, IDC_NP_PLANETS, m_bPlanets);
}

// The station part is copied whenever the combination has one. The observer, telescope and horizon
// are copied only when bWhole is set and all three parts are there.
void CNewPredictionsDlg::CopyCombination(BOOL bWhole)
{
    if (m_pCombination == nullptr)
        return;
    CPredictions& set = Predictions();
    const CObsTelSta& c = *m_pCombination;
    if (bWhole && c.m_pObserver != nullptr && c.m_pTelescope != nullptr && c.m_pStation != nullptr) {
        set.m_pObserver = c.m_pObserver;
        set.m_strObserver = c.m_pObserver->m_strName;
        set.m_nObserverAge = CPredictions::GetObserverAge(*c.m_pObserver);
        set.m_nExperience = c.m_pObserver->m_nExperience;
        set.m_pTelescope = c.m_pTelescope;
        set.m_dAperture = c.m_pTelescope->m_fAperture;
        set.m_dOpticalEfficiency = c.m_pTelescope->m_fEfficiency;
        set.m_nLocalHorizon = c.m_pStation->m_horizon.m_nOnOff;
    }
    if (const CStation* station = c.m_pStation) {
        set.m_pStation = c.m_pStation;
        set.m_strStation = station->m_strCity;
        set.m_dLongitude = station->m_dLongitude;
        set.m_dLatitude = station->m_dLatitude;
        set.m_dHeight = station->m_fHeight;
    }
}

void CNewPredictionsDlg::ResetFromSetup()
{
    // Needs a complete combination; otherwise the set keeps its filter, zone and calendar.
    if (m_pCombination == nullptr || m_pCombination->m_pObserver == nullptr ||
        m_pCombination->m_pTelescope == nullptr || m_pCombination->m_pStation == nullptr)
        return;
    CPredictions& set = Predictions();
    // The algorithm is set to 0 before the copy and ApplyDefaultFilter, so the filter works from
    // the new observer, telescope and station. The grazes-only and eclipses-only restrictions are
    // then cleared, and the zone and calendar come from the station and the observer.
    set.m_nFilterAlgorithm = 0;
    CopyCombination(TRUE);
    set.ApplyDefaultFilter(*m_pCombination, theFiles.m_limbProfileFiles);
    set.m_bLunarEclipsesOnly = 0;
    set.m_bGrazesOnly = 0;
    set.ChangeTimeZone(m_pCombination->m_pStation->m_timeZone);
    set.m_calendar = m_pCombination->m_pObserver->m_calendar;
}

void CNewPredictionsDlg::OnCombinationChange()
{
    CSettings& settings = m_pDoc->m_settings;
    const int row = static_cast<CListBox*>(GetDlgItem(IDC_NP_COMBINATIONS))->GetCurSel();
    // With no combination current (index -1) a pick makes one current.
    if (row < 0 || row == settings.m_nCurrentCombination)
        return;
    // Only a new row gets here; a click on the current line changes nothing, so the set's filter
    // survives it.
    settings.m_nCurrentCombination = row;
    m_pCombination = settings.GetCurrentCombination();
    ResetFromSetup();
    // The next Filtering hands the filter over as for a new setup, then clears this flag.
    m_bSetupChanged = TRUE;
}

void CNewPredictionsDlg::FollowSwitch(UINT nSwitch, UINT nButton, BOOL bFocus)
{
    const BOOL on = IsDlgButtonChecked(static_cast<int>(nSwitch)) != 0;
    CWnd* button = GetDlgItem(static_cast<int>(nButton));
    button->EnableWindow(on);
    // The focus moves only when the switch is on and the caller asks for it.
    if (on && bFocus)
        GotoDlgCtrl(button);
}

void CNewPredictionsDlg::OnStarsSwitch()
{
    // A failed check keeps the focus on its field.
    FollowSwitch(IDC_NP_STARS, IDC_NP_SELECT_STARS, UpdateData(TRUE));
}

void CNewPredictionsDlg::OnPlanetsSwitch()
{
    FollowSwitch(IDC_NP_PLANETS, IDC_NP_SELECT_PLANETS, UpdateData(TRUE));
}

void CNewPredictionsDlg::StorePeriodDates()
{
    // Both ends are converted with zero seconds and copied into the set at once, so Filtering and
    // the checks in OnOK see the period as typed.
    ConvertDateToJulianDate(m_nFromEra, m_nFromYear, m_nFromMonth, m_nFromDay, m_nFromHour, m_nFromMinute, 0.0,
                            &m_dFromJD);
    ConvertDateToJulianDate(m_nToEra, m_nToYear, m_nToMonth, m_nToDay, m_nToHour, m_nToMinute, 0.0, &m_dToJD);
    Predictions().m_dFromJD = m_dFromJD;
    Predictions().m_dToJD = m_dToJD;
}

void CNewPredictionsDlg::OnFiltering()
{
    // A refused field stays to be mended; no period goes into the set.
    if (!UpdateData(TRUE))
        return;
    StorePeriodDates();
    // Without a combination the period is stored but the filter dialog does not open.
    if (m_pCombination == nullptr)
        return;
    CPredictions& set = Predictions();
    CPredictionFilterDlg filter(this);
    filter.m_pDoc = m_pDoc;
    // The third argument asks for a fresh handover when the set has no observer age yet or the
    // combination changed. The flag is cleared whether the filter dialog is accepted or not, and
    // the set changes only on IDOK.
    filter.HandOver(set, m_pCombination, set.m_nObserverAge == 0 || m_bSetupChanged);
    m_bSetupChanged = FALSE;
    if (filter.DoModal() == IDOK)
        filter.TakeBack(set);
}

// The month dialogs on the period's first month, as the Ephemeris command
// runs them: a create request computes the months and comes back.
void CNewPredictionsDlg::OnEphemeris()
{
    if (!UpdateData(TRUE))
        return;
    // The table is set to the period's first month and its file name is made first, so the month
    // dialog finds that month's file when it exists.
    CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    months.m_nMonth = m_nFromMonth;
    months.m_nYear = m_nFromYear;
    months.m_nEra = m_nFromEra;
    months.MakeFileName();
    for (BOOL first = TRUE;; first = FALSE) {
        CMonthlyEphemerisDlg month(this);
        month.m_pMonths = &months;
        // Only the first pass presets the fields. Later passes leave them at zero, so the month
        // dialog starts from the table alone.
        if (first) {
            month.m_nMonth = m_nFromMonth;
            month.m_nYear = m_nFromYear;
            month.m_nEra = m_nFromEra;
        }
        month.DoModal();
        // OK, Cancel or a No to creating ends the loop. A create request computes the months, and
        // then the month dialog opens again.
        if (!month.m_bCreateRequest)
            return;
        CComputingEphemerisDlg computing(this);
        computing.m_pMonths = &months;
        computing.DoModal();
    }
}

void CNewPredictionsDlg::OnMaxPeriod()
{
    CMaximumPeriodDlg dlg(this);
    dlg.m_pPeriod = &Predictions().m_maximumPeriod;
    dlg.DoModal();
}

void CNewPredictionsDlg::OnCalendar()
{
    CCalendarDlg dlg(this);
    dlg.m_nMode = 0;
    dlg.m_pDoc = m_pDoc;
    // An accepted calendar is read back from the combination's observer into the set.
    if (dlg.DoModal() == IDOK && m_pCombination != nullptr && m_pCombination->m_pObserver != nullptr)
        Predictions().m_calendar = m_pCombination->m_pObserver->m_calendar;
}

void CNewPredictionsDlg::OnTimeZone()
{
    // The summer-time dates of the period's year as typed; a refused field
    // stays to be mended.
    if (!UpdateData(TRUE))
        return;
    CTimeZoneDlg dlg(this);
    dlg.m_nMode = 0;
    dlg.m_nYear = m_nFromYear;
    dlg.m_pDoc = m_pDoc;
    dlg.m_pObservationsZone = &m_pDoc->m_observations.m_timeZone;
    // After an accepted change the set takes the station's zone through ChangeTimeZone.
    if (dlg.DoModal() == IDOK && m_pCombination != nullptr && m_pCombination->m_pStation != nullptr)
        Predictions().ChangeTimeZone(m_pCombination->m_pStation->m_timeZone);
}

void CNewPredictionsDlg::OnSelectStars()
{
    CStarsDlg dlg(&Predictions(), this);
    dlg.DoModal();
}

void CNewPredictionsDlg::OnSelectPlanets()
{
    CPlanetsDlg dlg(&Predictions(), FALSE, this);
    if (dlg.DoModal() != IDOK)
        return;
    // The check box follows the planet selection. OnPlanetsSwitch then exchanges the fields and
    // enables or disables the Planets button to match.
    m_bPlanets = dlg.m_bAnySelected;
    CheckDlgButton(IDC_NP_PLANETS, m_bPlanets ? BST_CHECKED : BST_UNCHECKED);
    OnPlanetsSwitch();
}

BOOL CNewPredictionsDlg::IsPeriodTooLong() const
{
    const CPredictions& set = Predictions();
    const CMaximumPeriod& maximum = set.m_maximumPeriod;
    // The limit is chosen as follows: grazes-only takes the graze period; otherwise stars with
    // star mode 0 take the catalogue period; otherwise the selected period applies. ToDays turns
    // the limit into days, and the period's length in days must not exceed it.
    long value = maximum.m_nSelected;
    int unit = maximum.m_nSelectedUnit;
    if (set.m_bGrazesOnly) {
        value = maximum.m_nGrazes;
        unit = maximum.m_nGrazesUnit;
    } else if (m_bStars && set.m_stars.m_nMode == 0) {
        value = maximum.m_nCatalogue;
        unit = maximum.m_nCatalogueUnit;
    }
    return m_dToJD - m_dFromJD > CMaximumPeriod::ToDays(value, unit);
}

void CNewPredictionsDlg::Refuse(const char* message, UINT nFocus)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(static_cast<int>(nFocus)));
}

void CNewPredictionsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The wait cursor covers the checks and the settling below.
    CWaitCursor wait;
    CPredictions& set = Predictions();
    StorePeriodDates();
    // An observer age of 0 has the set filled from the current combination first.
    if (set.m_nObserverAge == 0)
        ResetFromSetup();
    if (!m_bStars && !m_bPlanets && !m_bSatellites) {
        Refuse(g_strMsgNoObjectType, IDC_NP_STARS);
        return;
    }
    if (m_bPlanets && !set.m_planets.IsAnyPlanetChecked()) {
        Refuse(g_strMsgNoPlanetChecked, IDC_NP_SELECT_PLANETS);
        return;
    }
    // Written as !(from < to) so that equal ends are refused too.
    if (!(m_dFromJD < m_dToJD)) {
        Refuse(g_strMsgPeriodOrder, IDC_NP_FROM_DAY);
        return;
    }
    if (IsPeriodTooLong()) {
        Refuse(g_strMsgPeriodTooLong, IDC_NP_FROM_DAY);
        return;
    }
    CSettings& settings = m_pDoc->m_settings;
    const int count = settings.m_combinations.GetCount();
    // With no combination at all, the dialog ends as cancelled.
    if (count == 0) {
        AfxMessageBox(g_strMsgCombinationIncomplete);
        EndDialog(IDCANCEL);
        return;
    }
    if (count == 1) {
        // A single combination is made current whatever the stored index was.
        RebuildObsTelStaList(settings);
        settings.m_nCurrentCombination = 0;
        m_pCombination = settings.GetCurrentCombination();
    } else if (settings.m_nCurrentCombination < 0 || settings.m_nCurrentCombination >= count) {
        AfxMessageBox(g_strMsgNoCombinationSelected);
        return;
    }

    // The run takes the zone and the calendar that "&Time Zone" and
    // "Ca&lendar" show, the station's and the observer's, also when a
    // request that computed nothing gave the set its earlier ones back.
    if (const CObsTelSta* combination = settings.GetCurrentCombination()) {
        if (combination->m_pStation != nullptr)
            set.ChangeTimeZone(combination->m_pStation->m_timeZone);
        if (combination->m_pObserver != nullptr)
            set.m_calendar = combination->m_pObserver->m_calendar;
    }

    // The month files of the UTC months the run searches; the month table
    // keeps their range for Computing Ephemeris.
    const CPredictions::CMonthRange months = set.SearchMonths(m_dFromJD, m_dToJD);
    if (!theFiles.m_monthlyEphemeris.AllMonthsExist(months.m_nFromMonth, months.m_nFromYear, months.m_nFromEra,
                                                    months.m_nToMonth, months.m_nToYear, months.m_nToEra))
        m_bMonthsMissing = TRUE;

    // The filter as Prediction Filtering shows it, whether it was opened or
    // not: a Default set takes the Default values of its combination today,
    // Maximum Aperture and No Filtering their fixed values, limb data only
    // when a usable file is there, so no run asks for them without one, and
    // the grid of the station that runs.
    if (const CObsTelSta* combination = settings.GetCurrentCombination())
        set.ApplyFilterAlgorithm(*combination, theFiles.m_limbProfileFiles);
    else
        theFiles.m_limbProfileFiles.FollowAvailability(&set.m_nUseLimbData, &set.m_nLimbDataSource);
    // Only now do the switches, the setup line and the period fields go into the set.
    set.m_stars.m_bPredictStars = m_bStars;
    set.m_planets.m_bAnySelected = m_bPlanets;
    set.m_satellites.m_bAnySelected = m_bSatellites;
    set.m_strSetup = m_strSetup;
    set.m_nFromDay = m_nFromDay;
    set.m_nFromMonth = m_nFromMonth;
    set.m_nFromYear = m_nFromYear;
    set.m_nFromHour = m_nFromHour;
    set.m_nFromMinute = m_nFromMinute;
    set.m_nToDay = m_nToDay;
    set.m_nToMonth = m_nToMonth;
    set.m_nToYear = m_nToYear;
    set.m_nToHour = m_nToHour;
    set.m_nToMinute = m_nToMinute;
    set.m_nFromEra = m_nFromEra;
    set.m_nToEra = m_nToEra;
    set.m_dFromJD = m_dFromJD;
    set.m_dToJD = m_dToJD;
    // The set also keeps text forms of both ends of the period.
    ConvertDMYToDate(m_nFromDay, m_nFromMonth, m_nFromYear, m_nFromEra, &set.m_strFromDate);
    ConvertDMYToDate(m_nToDay, m_nToMonth, m_nToYear, m_nToEra, &set.m_strToDate);
    ConvertHMSToTime(m_nFromHour, m_nFromMinute, 0.0, 10.0, &set.m_strFromTime);
    ConvertHMSToTime(m_nToHour, m_nToMinute, 0.0, 10.0, &set.m_strToTime);

    // The status line shows the computing message before the dialog closes.
    SetMainStatusText(g_strMsgComputingPredictions);
    EndDialog(IDOK);
}
