/*
 * Finds which star an observation saw. OnInitDialog takes the document's current observation.
 * Search fills the document's identify prediction set with the observation's station, a
 * fixed-offset zone from ZoneOfOffset and a window of five minutes on each side of the observed
 * instant; it then computes the set, lists every prediction's line and selects the one nearest in
 * time. A selection copies that prediction into the candidate fields and makes it the candidate.
 * Identified closes the dialog, asking first when candidate and observation lie more than ten
 * seconds apart; Search runs at most once per dialog.
 */
#include "predictions/dialogs/IdentifyStarDlg.h"

#include <cmath>

#include "app/QelDoc.h"
#include "app/QelPredictionHost.h"
#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/Observation.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionListRows.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/TimeZone.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

namespace {

// 5 / 1440 of a day; Specify subtracts it from and adds it to the observed Julian date for the two
// ends of the search window.
constexpr double kWindowDays = 0.003472222;      // five minutes
// OnOK compares this with a gap already rounded to whole milliseconds, so a gap of exactly ten
// seconds passes without a question.
constexpr double kSameStarMs = 10.0e3;          // ten seconds

// One label and the id of the field beside it; each array of these becomes one column of rows, 15
// units apart.
struct TextRow {
    const char* label;
    UINT id;
};

// A zone that reads every instant with one offset, whatever the date: a
// zone of the list without summer time, or with a summer time that lasts
// every year from New Year to New Year (the end hour counted on past the
// year's last day). The zone index given first; UTC when none fits.
CTimeZone ZoneOfOffset(long nMinutes, int nFirst)
{
    CTimeZone zone;
    // Accepts an index whose offset equals nMinutes, and fills zone on a match. The offset is the
    // zone's hours, negated and turned into rounded minutes, plus 60 for the summer variant: a
    // zone with GetTimeZoneHours of -1.0 gives 60, or 120 as summer. An index out of range never
    // fits, and UTC has no summer variant.
    auto fits = [&zone, nMinutes](int index, bool summer) {
        if (index < 0 || index >= g_nTimeZoneCount || (summer && index == g_nUtcZone))
            return false;
        if (std::lround(-GetTimeZoneHours(index) * 60.0) + (summer ? 60 : 0) != nMinutes)
            return false;
        zone.m_nZone = index;
        zone.m_nPredictionsIn = index == g_nUtcZone ? 0 : 1;
        zone.m_nDst = summer ? 0 : 1;
        zone.m_nDstBeginMonth = 1, zone.m_nDstBeginDay = 1, zone.m_nDstBeginHour = 0;
        zone.m_nDstEndMonth = 12, zone.m_nDstEndDay = 31, zone.m_nDstEndHour = 25;
        zone.m_dOffset = zone.ZoneOffsetDays();
        return true;
    };
    // The observation's own zone is tried first, plain before summer, so an offset that several
    // zones share keeps the zone it was timed in. After that every index is tried, all plain ones
    // before any summer one.
    if (fits(nFirst, false) || fits(nFirst, true))
        return zone;
    for (const bool summer : {false, true})
        for (int index = 0; index < g_nTimeZoneCount; ++index)
            if (fits(index, summer))
                return zone;
    return CTimeZone();
}

}  // namespace

CIdentifyStarDlg::CIdentifyStarDlg(CWnd* pParentWnd) : CDialog(IDD_IDENTIFY_STAR, pParentWnd)
{
    // Search starts the computation; a selection change in the list shows that candidate.
    MapClicked(IDC_IS_SEARCH, &CIdentifyStarDlg::OnSearch);
    MapNotify(IDC_IS_LIST, LBN_SELCHANGE, &CIdentifyStarDlg::OnSelchange);
}

void CIdentifyStarDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Identify Star").Size(396, 262);
    t.GroupBox("Candidate Stars", IDC_STATIC, 7, 4, 382, 106);
    // The header starts at the list's text inset so its words stand above the list's columns,
    // whose tab stops OnInitDialog sets.
    t.LText("Date             Time         A   P    XZ       Mag      Alt             Az          Sun", IDC_STATIC,
            14 + platform::gui::kListTextInset, 16, 366, 8);
    t.ListBox(IDC_IS_LIST, 14, 26, 368, 78, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);

    const TextRow observed[] = {
        {"Date Observed", IDC_IS_OBSERVED_DATE},   {"Time Observed", IDC_IS_OBSERVED_TIME},
        {"Magnitude", IDC_IS_OBSERVED_MAGNITUDE},  {"Phenomenon", IDC_IS_OBSERVED_PHENOMENON},
        {"Position", IDC_IS_OBSERVED_LIMB},        {"Cusp Angle", IDC_IS_OBSERVED_CUSP_ANGLE},
    };
    const TextRow candidate[] = {
        {"XZ Number:", IDC_IS_XZ_NUMBER},   {"Date:", IDC_IS_DATE},         {"Time:", IDC_IS_TIME},
        {"Magnitude:", IDC_IS_MAGNITUDE},   {"Phenomenon:", IDC_IS_PHENOMENON}, {"Position:", IDC_IS_LIMB},
        {"Cusp Angle:", IDC_IS_CUSP_ANGLE},
    };
    t.GroupBox("Observation Data", IDC_STATIC, 7, 114, 186, 120);
    int y = 128;
    for (const TextRow& row : observed) {
        t.LText(row.label, IDC_STATIC, 14, y + 2, 56, 8);
        t.LText("", row.id, 72, y, 80, 11, SS_SUNKEN);
        y += 15;
    }
    // The scale and cusp-side fields sit right of the second and sixth observed rows, at 128 + 15
    // and 128 + 5 * 15. The candidate ones below do the same for its Time and Cusp Angle rows, at
    // 126 + 2 * 15 and 126 + 6 * 15.
    t.LText("", IDC_IS_OBSERVED_SCALE, 156, 128 + 15, 30, 11);
    t.LText("", IDC_IS_OBSERVED_CUSP_SIDE, 156, 128 + 5 * 15, 30, 11, SS_SUNKEN);

    t.GroupBox("Candidate Data", IDC_STATIC, 203, 114, 186, 120);
    y = 126;
    for (const TextRow& row : candidate) {
        t.LText(row.label, IDC_STATIC, 210, y + 2, 52, 8);
        t.EditText(row.id, 264, y, 80, 12, ES_AUTOHSCROLL | ES_READONLY);
        y += 15;
    }
    t.LText("", IDC_IS_SCALE, 348, 126 + 2 * 15 + 2, 34, 8);
    t.EditText(IDC_IS_CUSP_SIDE, 348, 126 + 6 * 15, 34, 12, ES_AUTOHSCROLL | ES_READONLY);

    t.DefPushButton("&Search !", IDC_IS_SEARCH, 7, 241, 60, 14, WS_GROUP);
    t.PushButton("&Identified !", IDOK, 263, 241, 60, 14);
    t.PushButton("&Cancel", IDCANCEL, 329, 241, 60, 14);
}

CListBox* CIdentifyStarDlg::List() { return static_cast<CListBox*>(GetDlgItem(IDC_IS_LIST)); }

BOOL CIdentifyStarDlg::OnInitDialog()
{
    // Null without a document; Search then reports that nothing was identified, and OK does
    // nothing.
    m_pObservation = m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
    const BOOL result = CDialog::OnInitDialog();
    SetPredictionListTabStops(*List());
    // Identified stays disabled until a search lists at least one candidate.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return result;
}

void CIdentifyStarDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_IS_OBSERVED_DATE, m_strObservedDate);
    DDX_Text(pDX, IDC_IS_OBSERVED_TIME, m_strObservedTime);
    DDX_Text(pDX, IDC_IS_OBSERVED_SCALE, m_strTimeScale);
    DDX_Text(pDX, IDC_IS_OBSERVED_MAGNITUDE, m_fObservedMagnitude);
    DDX_Text(pDX, IDC_IS_OBSERVED_PHENOMENON, m_strObservedPhenomenon);
    DDX_Text(pDX, IDC_IS_OBSERVED_LIMB, m_strObservedLimb);
    DDX_Text(pDX, IDC_IS_OBSERVED_CUSP_ANGLE, m_nObservedCuspAngle);
    DDX_Text(pDX, IDC_IS_OBSERVED_CUSP_SIDE, m_strObservedCuspSide);
    DDX_Text(pDX, IDC_IS_XZ_NUMBER, m_nXZNumber);
    DDX_Text(pDX, IDC_IS_DATE, m_strDate);
    DDX_Text(pDX, IDC_IS_TIME, m_strTime);
    DDX_Text(pDX, IDC_IS_SCALE, m_strTimeScale);
    DDX_Text(pDX, IDC_IS_MAGNITUDE, m_fMagnitude);
    DDX_Text(pDX, IDC_IS_PHENOMENON, m_strPhenomenon);
    DDX_Text(pDX, IDC_IS_LIMB, m_strLimb);
    DDX_Text(pDX, IDC_IS_CUSP_ANGLE, m_nCuspAngle);
    DDX_Text(pDX, IDC_IS_CUSP_SIDE, m_strCuspSide);
}

void CIdentifyStarDlg::Specify()
{
    // Only called from OnSearch, after the observation, its observer and its station have been
    // checked for null; all three are dereferenced here.
    const CObservation& o = *m_pObservation;
    CPredictions& set = m_pDoc->m_identifyPredictions;

    // The candidates read in the time the observation was timed in, with
    // the offset it was timed with, so that one instant reads alike on both
    // sides whatever zone the set or the station took since. That zone has
    // one offset, so the window, the observed instant (UT) plus and minus
    // five minutes in whole minutes of it, converts back exactly, also in
    // the hour the clocks repeat.
    const CTimeZone zone = ZoneOfOffset(std::lround(ObservationOffsetDays(o) * 1440.0), o.m_nTimeZone);
    set.m_timeZone = zone;
    double seconds = 0.0;
    // Each end is converted to the zone's local time and split into fields. The seconds go to a
    // scratch variable, so the set keeps each end to the minute.
    ConvertJulianDateToDate(zone.UtcToLocal(o.m_dJulianDate - kWindowDays), &set.m_nFromEra, &set.m_nFromYear,
                            &set.m_nFromMonth, &set.m_nFromDay, &set.m_nFromHour, &set.m_nFromMinute, &seconds);
    ConvertJulianDateToDate(zone.UtcToLocal(o.m_dJulianDate + kWindowDays), &set.m_nToEra, &set.m_nToYear,
                            &set.m_nToMonth, &set.m_nToDay, &set.m_nToHour, &set.m_nToMinute, &seconds);

    // Every occultation counts, whatever the telescope or the sky.
    set.m_nFilterAlgorithm = 3;
    set.m_bFavorCompleteness = 1;
    // The observer's name and the station's city, position and height come from the observation,
    // so the candidates are computed for the place where it was timed.
    set.m_strObserver = o.m_pObserver->m_strName;
    set.m_nObserverAge = 30;
    set.m_nExperience = 9;
    set.m_dAperture = 100.0;
    set.m_dOpticalEfficiency = 100.0;
    const CStation& station = *o.m_pStation;
    set.m_strStation = station.m_strCity;
    set.m_nLocalHorizon = 1;
    set.m_nUseLimbData = 1;
    set.m_nLimbDataSource = 2;
    set.m_dMaxSunAltitude = 90.0;
    set.m_dMinElongation = 0.0;
    set.m_dDarkLimbLimit = 15.5;
    set.m_dDaytimeLimit = 6.0;
    set.m_dBrightLimbLimit = 6.0;
    set.m_dLongitude = station.m_dLongitude;
    set.m_dLatitude = station.m_dLatitude;
    set.m_dHeight = station.m_fHeight;
}

void CIdentifyStarDlg::OnSearch()
{
    // One search a dialog: the candidates belong to the second set.
    GetDlgItem(IDC_IS_SEARCH)->EnableWindow(FALSE);
    const CObservation* o = m_pObservation;
    // Without an observation, an observer or a station no search can be specified, and the button
    // stays disabled.
    if (o == nullptr || o->m_pObserver == nullptr || o->m_pStation == nullptr) {
        AfxMessageBox(g_strMsgNotIdentified);
        return;
    }
    CPredictions& set = m_pDoc->m_identifyPredictions;
    {
        // The wait cursor and the host live only in this block. The set gets the host for the
        // computation and gives it back with SetHost(nullptr) before the host is destroyed.
        CWaitCursor wait;
        Specify();
        CQelPredictionHost host(*m_pDoc, nullptr, FALSE);
        set.SetHost(&host);
        set.m_pDoc = m_pDoc;
        set.InitComputation();
        set.m_bShowCaptions = 0;
        set.m_bShowProgress = 0;
        set.ComputePredictions();
        set.SetHost(nullptr);
    }
    // Shows the caller's observed fields whether or not any candidate is found.
    UpdateData(FALSE);

    if (set.m_list.IsEmpty()) {
        AfxMessageBox(g_strMsgNotIdentified);
        return;
    }
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    CListBox* list = List();
    list->ResetContent();
    // Keeps the row whose Julian date lies nearest the observed one, with row 0 as the first
    // guess. Only a strictly smaller gap replaces it, so a tie keeps the earlier row. With
    // candidates three minutes before and two minutes after, row 1 is chosen.
    int nearest = 0;
    double nearestDays = 0.0;
    int row = 0;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr; ++row) {
        const CPrediction* p = set.m_list.GetNext(pos);
        list->AddString(p->m_strLine);
        const double days = std::fabs(p->m_dJD - o->m_dJulianDate);
        if (row == 0 || days < nearestDays) {
            nearest = row;
            nearestDays = days;
        }
    }
    list->SetCurSel(nearest);
    // Called directly because selecting through SetCurSel sends no selection-change notification.
    OnSelchange();
}

void CIdentifyStarDlg::OnSelchange()
{
    CListBox* list = List();
    const int row = list->GetCurSel();
    // A null prediction for the row leaves the fields and the earlier candidate as they were.
    CPrediction* p = m_pDoc->m_identifyPredictions.GetAt(row);
    if (p == nullptr)
        return;
    m_nSelection = row;
    m_pCandidate = p;
    m_nXZNumber = p->m_nXZNumber;
    m_strDate = p->m_strDate;
    m_strTime = p->m_strTime;
    m_fMagnitude = p->m_fMagnitude;
    m_strPhenomenon = p->m_strPhenomenon;
    m_strLimb = p->m_strLimb;
    m_nCuspAngle = p->m_nCuspAngle;
    m_strCuspSide = p->m_strCuspSide;
    UpdateData(FALSE);
    list->SetCurSel(row);
    GotoDlgCtrl(list);
}

void CIdentifyStarDlg::OnOK()
{
    // Identified does nothing until a candidate has been shown.
    if (m_pCandidate == nullptr || m_pObservation == nullptr)
        return;
    // In whole milliseconds: a Julian date near 2.46 million days carries
    // only about 40 microseconds, so 10.0 s could read as a little more.
    const double differenceMs =
        std::round(std::fabs(m_pObservation->m_dJulianDate - m_pCandidate->m_dJD) * 86400.0e3);
    // A gap of 0.0001157407 days gives 10000 ms and passes. A gap of 10001 ms asks whether to
    // accept anyway, and No keeps the dialog open.
    if (differenceMs > kSameStarMs && AfxMessageBox(g_strMsgCandidateTimeDiffers, MB_YESNO) != IDYES)
        return;
    EndDialog(IDOK);
}
