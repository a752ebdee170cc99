#include "observations/dialogs/EditTimingDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/QelPredictionHost.h"
#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/ObservationChoices.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/core/Clock.h"
#include "predictions/DeltaT.h"
#include "registry/CurrentTime.h"
#include "registry/Station.h"
#include "registry/TimingMethod.h"
#include "registry/TimingMethodEntry.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

namespace {

// Days of a month of the Gregorian calendar (the years allowed here).
int DaysInMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The value as the field shows it, so that 0.01f reads as 0.01.
double AsShown(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(value));
    return std::strtod(text, nullptr);
}

double Clamped(double value) { return std::clamp(value, -1.0, 1.0); }

}  // namespace

CEditTimingDlg::CEditTimingDlg(CWnd* pParent) : CDialog(IDD_EDIT_TIMING, pParent)
{
    MapNotify(IDC_ET_METHODS, LBN_SELCHANGE, &CEditTimingDlg::OnSelchangeMethods);
    MapNotify(IDC_ET_GRAZE_EVENT, CBN_SELCHANGE, &CEditTimingDlg::OnSelchangeGrazeEvent);
    MapNotify(IDC_ET_PERSONAL_EQUATION, CBN_KILLFOCUS, &CEditTimingDlg::OnKillFocusPersonalEquation);
}

void CEditTimingDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Edit Timing").Size(330, 214);
    t.LText("Date (dd mm yyyy):", IDC_STATIC, 7, 9, 72, 8);
    t.EditText(IDC_ET_DAY, 82, 7, 20, 12);
    t.EditText(IDC_ET_MONTH, 105, 7, 20, 12);
    t.EditText(IDC_ET_YEAR, 128, 7, 30, 12);
    t.LText("Time (hh mm ss.s):", IDC_STATIC, 7, 25, 72, 8);
    t.EditText(IDC_ET_HOUR, 82, 23, 20, 12);
    t.EditText(IDC_ET_MINUTE, 105, 23, 20, 12);
    t.EditText(IDC_ET_SECONDS, 128, 23, 40, 12);
    t.LText("Time Zone:", IDC_STATIC, 7, 41, 72, 8);
    t.ComboBox(IDC_ET_ZONE, 82, 39, 86, 150);
    t.LText("Personal Equation:", IDC_STATIC, 7, 57, 72, 8);
    t.ComboBox(IDC_ET_PERSONAL_EQUATION, 82, 55, 86, 80);
    t.LText("Certainty:", IDC_STATIC, 7, 73, 72, 8);
    t.ComboBox(IDC_ET_CERTAINTY, 82, 71, 86, 80);
    t.LText("Graze Event:", IDC_STATIC, 7, 89, 72, 8);
    t.ComboBox(IDC_ET_GRAZE_EVENT, 82, 87, 86, 90);
    t.LText("Reaction Time:", IDC_STATIC, 7, 105, 72, 8);
    t.EditText(IDC_ET_REACTION_TIME, 82, 103, 40, 12);
    t.LText("s", IDC_STATIC, 126, 105, 8, 8);
    t.LText("Accuracy:", IDC_STATIC, 7, 121, 72, 8);
    t.EditText(IDC_ET_ACCURACY, 82, 119, 40, 12);
    t.LText("s", IDC_STATIC, 126, 121, 8, 8);
    t.GroupBox("Timing Methods", IDC_STATIC, 7, 138, 316, 68);
    t.ListBox(IDC_ET_METHODS, 13, 150, 304, 34, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.LText("Signal to Noise Ratio:", IDC_STATIC, 13, 190, 76, 8);
    t.EditText(IDC_ET_SIGNAL_TO_NOISE, 90, 188, 40, 12);
    t.LText("dB", IDC_STATIC, 134, 190, 12, 8);
    t.DefPushButton("&OK", IDOK, 273, 7, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 273, 24, 50, 14);
}

CObservation* CEditTimingDlg::Observation() const
{
    return m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
}

BOOL CEditTimingDlg::OnInitDialog()
{
    auto* zones = static_cast<CComboBox*>(GetDlgItem(IDC_ET_ZONE));
    for (int zone = 0; zone < g_nTimeZoneCount; ++zone)
        zones->AddString(GetTimeZoneLabel(zone));
    FillChoices(*this, IDC_ET_PERSONAL_EQUATION, g_aszPersonalEquations);
    FillChoices(*this, IDC_ET_CERTAINTY, g_aszCertainties);
    FillChoices(*this, IDC_ET_GRAZE_EVENT, g_aszGrazeEvents);

    const CObservation* o = Observation();
    if (o != nullptr) {
        m_nDay = o->m_nDay;
        m_nMonth = o->m_nMonth;
        m_nYear = o->m_nYear;
        m_nHour = o->m_nHour;
        m_nMinute = o->m_nMinute;
        // The seconds as the record writes them (59.96 s at 0.1 s is 59.9),
        // whole without an accuracy.
        m_dSecond = o->m_fAccuracy == 0.0f ? std::trunc(o->m_dSecond) : RecordedSeconds(o->m_dSecond, o->m_fAccuracy);
        m_nTimeZone = std::clamp(o->m_nTimeZone, 0, g_nTimeZoneCount - 1);
        m_strPersonalEquation = o->m_strPersonalEquation;
        m_strCertainty = o->m_strCertainty;
        m_fSignalToNoise = o->m_fSignalToNoise;
        m_strGrazeEvent = o->m_strGrazeEvent;
        m_fReactionTime = o->m_fReactionTime;
        m_fAccuracy = o->m_fAccuracy;
        m_dJulianDate = o->m_dJulianDate;
    }
    m_dOpenedSecond = m_dSecond;
    m_strOpenedGrazeEvent = m_strGrazeEvent;
    m_bTimingInUse = m_strGrazeEvent.IsEmpty();

    // The observer's methods; the observation's own one chosen.
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ET_METHODS));
    list->SetTabStops();
    const CTypedObList<CTimingMethod>& methods = m_pDoc->m_settings.m_timingMethods;
    if (methods.IsEmpty()) {
        list->AddString(g_strBlank);
        list->SetCurSel(0);
    } else {
        for (POSITION pos = methods.GetHeadPosition(); pos != nullptr;) {
            CTimingMethod* method = methods.GetNext(pos);
            if (o != nullptr && method->m_pObserver == o->m_pObserver) {
                m_methods.push_back(method);
                list->AddString(method->m_strLine);
            }
        }
        const auto own = std::find(m_methods.begin(), m_methods.end(), o ? o->m_pTimingMethod : nullptr);
        if (!m_methods.empty())
            list->SetCurSel(own != m_methods.end() ? static_cast<int>(own - m_methods.begin()) : 0);
    }

    CDialog::OnInitDialog();
    UpdateSignalToNoise(false);
    EnableGrazeEvent();
    ApplyGrazeEvent(false);
    GotoDlgCtrl(list);
    return FALSE;
}

void CEditTimingDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ET_DAY, m_nDay);
    DDV_MinMaxInt(pDX, m_nDay, 1, 31);
    DDX_Text(pDX, IDC_ET_MONTH, m_nMonth);
    DDV_MinMaxInt(pDX, m_nMonth, 1, 12);
    DDX_Text(pDX, IDC_ET_YEAR, m_nYear);
    DDV_MinMaxInt(pDX, m_nYear, 1900, platform::ReadClock().year);
    if (pDX->m_bSaveAndValidate) {
        // The day within its month (no 31 February).
        pDX->PrepareEditCtrl(IDC_ET_DAY);
        DDV_MinMaxInt(pDX, m_nDay, 1, DaysInMonth(m_nMonth, m_nYear));
    }
    DDX_Text(pDX, IDC_ET_HOUR, m_nHour);
    DDV_MinMaxInt(pDX, m_nHour, 0, 23);
    DDX_Text(pDX, IDC_ET_MINUTE, m_nMinute);
    DDV_MinMaxInt(pDX, m_nMinute, 0, 59);
    DDX_Text(pDX, IDC_ET_SECONDS, m_dSecond);
    DDV_MinMaxDouble(pDX, m_dSecond, 0.0, 59.999);
    DDX_CBIndex(pDX, IDC_ET_ZONE, m_nTimeZone);
    DDX_Choice(pDX, IDC_ET_PERSONAL_EQUATION, m_strPersonalEquation);
    DDX_Choice(pDX, IDC_ET_CERTAINTY, m_strCertainty);
    DDX_Text(pDX, IDC_ET_SIGNAL_TO_NOISE, m_fSignalToNoise);
    DDV_MinMaxFloat(pDX, m_fSignalToNoise, 0.0f, 10000.0f);
    DDX_Choice(pDX, IDC_ET_GRAZE_EVENT, m_strGrazeEvent);
    DDX_Text(pDX, IDC_ET_REACTION_TIME, m_fReactionTime);
    // Reaction time and accuracy belong to a timed event: while a graze
    // event was chosen they are not checked, and the accuracy field keeps
    // its text and is neither read nor written.
    if (m_bTimingInUse && m_strGrazeEvent.IsEmpty()) {
        // A reaction time that is to be subtracted must be known.
        const bool subtracted =
            m_strPersonalEquation == g_strSubtracted || m_strPersonalEquation == g_strNotSubtracted;
        DDV_MinMaxFloat(pDX, m_fReactionTime, m_fReactionTime == 0.0f && subtracted ? 0.001f : 0.0f, 10.0f);
    }
    if (m_bTimingInUse) {
        DDX_Text(pDX, IDC_ET_ACCURACY, m_fAccuracy);
        DDV_MinMaxFloat(pDX, m_fAccuracy, 0.001f, 10.0f);
    }
    if (pDX->m_bSaveAndValidate)
        m_bTimingInUse = m_strGrazeEvent.IsEmpty();
}

void CEditTimingDlg::FocusControl(UINT nID) { GotoDlgCtrl(GetDlgItem(static_cast<int>(nID))); }

int CEditTimingDlg::FindTimingMethod() const
{
    const int row = static_cast<CListBox*>(GetDlgItem(IDC_ET_METHODS))->GetCurSel();
    if (row < 0 || row >= static_cast<int>(m_methods.size()))
        return -1;
    // By object: two observers' methods may have the same line.
    return m_pDoc->m_settings.m_timingMethods.IndexOf(m_methods[static_cast<std::size_t>(row)]);
}

void CEditTimingDlg::UpdateSignalToNoise(bool bRead)
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ET_METHODS));
    // A ratio the field took stays for another method with one.
    const BOOL ratioShown = bRead && GetDlgItem(IDC_ET_SIGNAL_TO_NOISE)->IsWindowEnabled();
    if (bRead && !UpdateData(TRUE)) {
        // The refused field stays to be mended, with the method it was entered for.
        list->SetCurSel(m_nShownMethod);
        return;
    }
    const int row = list->GetCurSel();
    m_nShownMethod = row;
    const CTimingMethod* method =
        row >= 0 && row < static_cast<int>(m_methods.size()) ? m_methods[static_cast<std::size_t>(row)] : nullptr;
    const BOOL ratio = method != nullptr && TimingMethodHasRatio(method->m_strMethod1, method->m_strMethod2);
    const CObservation* o = Observation();
    if (!ratio)
        m_fSignalToNoise = 0.0f;
    else if (!ratioShown)
        m_fSignalToNoise = o != nullptr ? o->m_fSignalToNoise : 0.0f;
    UpdateData(FALSE);
    GetDlgItem(IDC_ET_SIGNAL_TO_NOISE)->EnableWindow(ratio);
}

void CEditTimingDlg::EnableGrazeEvent()
{
    const CObservation* o = Observation();
    GetDlgItem(IDC_ET_GRAZE_EVENT)->EnableWindow(o != nullptr && o->m_bGraze);
}

void CEditTimingDlg::ApplyGrazeEvent(bool bRead)
{
    if (bRead && !UpdateData(TRUE))
        return;
    const BOOL timed = m_strGrazeEvent.IsEmpty();
    if (!timed) {
        // A graze event has no timing of its own; the blank matches no
        // entry, so the two lists keep what they show.
        m_fReactionTime = 0.0f;
        m_fAccuracy = 0.0f;
        m_strPersonalEquation = g_strBlank;
        m_strCertainty = g_strBlank;
        UpdateData(FALSE);
    }
    for (UINT id : {IDC_ET_REACTION_TIME, IDC_ET_ACCURACY, IDC_ET_PERSONAL_EQUATION, IDC_ET_CERTAINTY})
        GetDlgItem(static_cast<int>(id))->EnableWindow(timed);
    EnableGrazeEvent();
}

void CEditTimingDlg::OnSelchangeMethods() { UpdateSignalToNoise(true); }

void CEditTimingDlg::OnSelchangeGrazeEvent() { ApplyGrazeEvent(true); }

void CEditTimingDlg::OnKillFocusPersonalEquation()
{
    if (!m_leave.Take(*this))
        return;
    if (m_fReactionTime != 0.0f && m_strPersonalEquation == g_strEliminated) {
        m_fReactionTime = 0.0f;
        UpdateData(FALSE);
    }
}

double CEditTimingDlg::EventDeltaT() const
{
    // As the search takes it, from the table the program hands the search
    // (the years allowed here are all AD).
    return DeltaTFromTable(ProgramDeltaTTable(), m_dJulianDate, CalendarYearOf(m_dJulianDate));
}

int CEditTimingDlg::ComputeMoonPosition()
{
    const CObservation* o = Observation();
    const CStation* station = o != nullptr ? o->m_pStation : nullptr;
    if (station == nullptr)
        return 0;
    CMonthlyEphemeris& table = theFiles.m_monthlyEphemeris;
    table.m_nMonth = m_nMonth;
    table.m_nYear = m_nYear;
    table.m_nEra = 0;
    table.MakeFileName();
    if (!table.MonthFileExists())
        return 0;
    table.m_pListBox = nullptr;
    if (!table.LoadMonth())
        return 0;

    // The records on either side of the event.
    int i = 0;
    const int count = std::min<int>(table.m_nCount, CMonthlyEphemeris::nMaxRecords);
    while (i < count && table.m_records[i].m_dValues[CEphemerisRecord::nJulianDate] <= m_dJulianDate)
        ++i;
    if (i == 0 || i >= count)
        return 0;
    const double* before = table.m_records[i - 1].m_dValues;
    const double* after = table.m_records[i].m_dValues;
    const double f = (m_dJulianDate - before[CEphemerisRecord::nJulianDate]) /
                     (after[CEphemerisRecord::nJulianDate] - before[CEphemerisRecord::nJulianDate]);
    const auto linear = [&](int k) { return before[k] + f * (after[k] - before[k]); };
    // Right ascensions and sidereal time wrap at 2 pi.
    const auto angle = [&](int k) { return before[k] + f * GetRightAscensionDistance(after[k], before[k]); };
    m_dMoonRA = angle(CEphemerisRecord::nMoonRightAscension);
    m_dMoonDec = linear(CEphemerisRecord::nMoonDeclination);
    m_dSunRA = angle(CEphemerisRecord::nSunRightAscension);
    m_dSunDec = linear(CEphemerisRecord::nSunDeclination);
    m_dSiderealTime = angle(CEphemerisRecord::nSiderealTime);

    m_dElongation = std::acos(Clamped(std::sin(m_dSunDec) * std::sin(m_dMoonDec) +
                                      std::cos(m_dSunDec) * std::cos(m_dMoonDec) * std::cos(m_dSunRA - m_dMoonRA)));
    const double phi = station->m_dLatitude;
    const double hourAngle = m_dSiderealTime - m_dMoonRA - station->m_dLongitude;
    m_dAltitude = std::asin(Clamped(std::sin(m_dMoonDec) * std::sin(phi) +
                                    std::cos(m_dMoonDec) * std::cos(phi) * std::cos(hourAngle)));
    ConvertRadiansToDegrees(&m_dElongation);
    ConvertRadiansToDegrees(&m_dAltitude);
    return 1;
}

int CEditTimingDlg::CheckAboveHorizon()
{
    if (m_dAltitude >= 0.0)
        return 1;
    return AfxMessageBox(g_strMsgBelowHorizon, MB_YESNO) == IDYES ? 1 : 0;
}

int CEditTimingDlg::CheckLocalHorizon()
{
    const CObservation* o = Observation();
    const CStation* station = o != nullptr ? o->m_pStation : nullptr;
    if (station == nullptr)
        return 1;
    const double phi = station->m_dLatitude;
    // The hour angle for UT: Earth rotation of 7.2921e-05 rad a second.
    const double hourAngle = m_dSiderealTime - m_dMoonRA - station->m_dLongitude - 7.2921e-05 * EventDeltaT();
    // From the north through the east.
    double azimuth = std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(phi) -
                                                         std::tan(m_dMoonDec) * std::cos(phi)) + g_dPi;
    ConvertRadiansToDegrees(&azimuth);
    Reduce_0_360(&azimuth);
    // The altitude given for the lower end of the azimuth's 10-degree sector.
    const int sector = std::clamp(static_cast<int>(azimuth / 10.0), 0, g_nHorizonPoints - 1);
    if (station->m_horizon.m_adAltitude[sector] <= m_dAltitude)
        return 1;
    return AfxMessageBox(g_strMsgBelowLocalHorizon, MB_YESNO) == IDYES ? 1 : 0;
}

int CEditTimingDlg::ComputePhaseBin() const
{
    static const double limits[] = {36, 53, 66, 79, 90, 102, 113, 127, 143};
    int bin = 0;
    while (bin < 9 && m_dElongation >= limits[bin])
        ++bin;
    return bin;
}

int CEditTimingDlg::ComputeAltitudeBin() const
{
    // Below the horizon counts with the lowest class, 90 degrees with the highest.
    return std::clamp(static_cast<int>(m_dAltitude / 10.0), 0, 8);
}

BOOL CEditTimingDlg::SecondsMatchAccuracy(double dSeconds, double dAccuracy)
{
    if (dAccuracy <= 0.0)
        return TRUE;
    const double factor = dAccuracy < 0.01 ? 1000.0 : dAccuracy < 0.1 ? 100.0 : dAccuracy < 1.0 ? 10.0 : 1.0;
    const double scaled = dSeconds * factor;
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

void CEditTimingDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CObservation* o = Observation();
    CObservations& list = m_pDoc->m_observations;
    const double now = CurrentUtcJulianDate();

    // Seconds shown whole or cut but left as they were keep the decimals
    // the field did not show, so that the fields and the Julian date still
    // tell the same instant, unless the accuracy now given asks for the
    // seconds the field shows.
    if (o != nullptr && m_dSecond == m_dOpenedSecond && SecondsMatchAccuracy(o->m_dSecond, AsShown(m_fAccuracy)))
        m_dSecond = o->m_dSecond;
    const CObservationFields typed{m_nDay, m_nMonth, m_nYear, m_nHour, m_nMinute, m_dSecond};
    const CTimeZone zone =
        ObservationTimeZone(m_pDoc->m_predictions, o != nullptr ? o->m_pStation : nullptr, m_nTimeZone);
    // A time as it was opened keeps its Julian date, so that no bin moves.
    m_dJulianDate = o != nullptr ? MovedObservationInstant(*o, typed, zone)
                                 : ZoneFieldsToUtc(typed, zone, m_dJulianDate);

    if (ComputeMoonPosition()) {
        if (!CheckAboveHorizon() || !CheckLocalHorizon()) {
            FocusControl(IDC_ET_SECONDS);
            return;
        }
        m_nPhaseBin = ComputePhaseBin();
        m_nAltitudeBin = ComputeAltitudeBin();
    }

    // A confirmed difference from the prediction still meets every other check.
    const CPrediction* prediction = o != nullptr ? o->m_pPrediction : nullptr;
    if (prediction != nullptr && std::fabs(prediction->m_dJD - m_dJulianDate) > 10.0 / 86400.0 &&
        AfxMessageBox(g_strMsgPredictionTimeDiffers, MB_YESNO) != IDYES) {
        FocusControl(IDC_ET_SECONDS);
        return;
    }
    if (m_dJulianDate > now) {
        AfxMessageBox(g_strMsgObservedTimeInFuture);
        FocusControl(IDC_ET_SECONDS);
        return;
    }
    if (m_strGrazeEvent.IsEmpty() && m_strPersonalEquation.IsEmpty()) {
        AfxMessageBox(g_strMsgNoPersonalEquation);
        FocusControl(IDC_ET_PERSONAL_EQUATION);
        return;
    }
    if (m_strGrazeEvent.IsEmpty() && m_strCertainty.IsEmpty()) {
        AfxMessageBox(g_strMsgNoCertainty);
        FocusControl(IDC_ET_CERTAINTY);
        return;
    }
    const auto* methods = static_cast<CListBox*>(GetDlgItem(IDC_ET_METHODS));
    m_nTimingMethod = -1;
    if (methods->GetCount() == 0) {
        // The observation keeps its method.
        AfxMessageBox(g_strMsgNoTimingMethods);
    } else if (methods->GetCurSel() < 0) {
        AfxMessageBox(g_strMsgNoTimingMethodSelected);
    } else {
        if (!SecondsMatchAccuracy(m_dSecond, AsShown(m_fAccuracy))) {
            AfxMessageBox(g_strMsgDecimalsDiffer);
            FocusControl(IDC_ET_SECONDS);
            return;
        }
        m_nTimingMethod = FindTimingMethod();
    }
    // The timing of an event that stays a graze event is not shown (its
    // fields are disabled) and so not changed either.
    if (o != nullptr && !m_strGrazeEvent.IsEmpty() && m_strGrazeEvent == m_strOpenedGrazeEvent) {
        m_fReactionTime = o->m_fReactionTime;
        m_fAccuracy = o->m_fAccuracy;
        m_strPersonalEquation = o->m_strPersonalEquation;
        m_strCertainty = o->m_strCertainty;
    }
    // Likewise a ratio its own method does not show.
    if (o != nullptr && !GetDlgItem(IDC_ET_SIGNAL_TO_NOISE)->IsWindowEnabled() &&
        m_nTimingMethod == m_pDoc->m_settings.m_timingMethods.IndexOf(o->m_pTimingMethod))
        m_fSignalToNoise = o->m_fSignalToNoise;
    list.m_timeZone.m_nZone = m_nTimeZone;
    EndDialog(IDOK);
}
