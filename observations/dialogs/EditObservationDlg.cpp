/*
 * Steps through the document's observations one at a time and shows each in read-only fields. It
 * hands edits to four sub-dialogs and writes their results back into the current observation.
 * Initialise syncs the list's index and pointer and refills every text and the set-up combo box.
 * Previous (the Cancel button) and Next move the index, and OK re-sorts the list by date and finds
 * the shown observation's new index. The timing and object edits also keep the list's statistics
 * bins and its numbered count in step. Circumstances edited inside a graze are carried to the
 * graze's later default entries.
 */
#include "observations/dialogs/EditObservationDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/QelDoc.h"
#include "common/Common.h"
#include "common/WholePart.h"
#include "observations/Observation.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/EditCircumstancesDlg.h"
#include "observations/dialogs/EditObjectDlg.h"
#include "observations/dialogs/EditSettingsDlg.h"
#include "observations/dialogs/EditTimingDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "registry/ObsTelSta.h"
#include "registry/TimingMethod.h"
#include "registry/dialogs/settings/CombinationColumns.h"

namespace {

// An observation holding the default seeing, the default transparency and the not-given
// temperature counts as untouched when circumstances are carried over a graze.
constexpr const char* kDefaultSeeing = "Good (1\"-2\")";
constexpr const char* kDefaultTransparency = "Good (m >= 6)";
constexpr float kNoTemperature = 1000.0f;
// Shown in place of the accuracy label of a graze event and of a phenomenon or position that was
// cleared.
constexpr const char* kThirteenBlanks = "             ";

// Exact text and value equality: a temperature of 999.9 or a differently spelled seeing does not
// match.
bool HasDefaultCircumstances(const CObservation& o)
{
    return o.m_strSeeing == kDefaultSeeing && o.m_strTransparency == kDefaultTransparency &&
           o.m_fTemperature == kNoTemperature;
}

// The magnitude bin of a magnitude: truncated, kept within 0..19 (NaN from
// a damaged document in the first).
int MagnitudeBin(float fMagnitude) { return std::clamp(WholePart(fMagnitude), 0, 19); }

// Whether two magnitudes differ in the thousandths, truncated. Products
// beyond an int (1e30 typed) are compared as they are, so that no typed
// magnitude is lost; beyond a float, and for NaN, the magnitudes themselves.
bool ThousandthsDiffer(float fOld, float fNew)
{
    // Thousandths are truncated before comparison. 6.5 and 6.5004 both give 6500 and count as
    // equal, while 6.5 and 6.501 give 6500 and 6501 and differ.
    const float oldThousandths = std::trunc(fOld * 1000.0f);
    const float newThousandths = std::trunc(fNew * 1000.0f);
    // 1e30 times 1000 still fits a float, so it is compared here. An overflow to infinity, or a
    // NaN, falls to the direct comparison, where NaN always differs.
    if (std::isfinite(oldThousandths) && std::isfinite(newThousandths))
        return oldThousandths != newThousandths;
    return !(fOld == fNew);
}

void DecrementBin(CStatistics& statistics, int nBin)
{
    // An out-of-range bin or a count already at zero is left alone, so a bin never goes negative.
    if (nBin >= 0 && nBin < CStatistics::nBins && statistics.m_bins[nBin] > 0)
        --statistics.m_bins[nBin];
}

}  // namespace

// Previous is the IDCANCEL button and reaches OnCancel. Next, the set-up combo box and the four
// edit buttons get their own handlers.
CEditObservationDlg::CEditObservationDlg(CWnd* pParentWnd)
    : CDialog(IDD_EDIT_OBSERVATION, pParentWnd), m_pDoc(nullptr)
{
    MapClicked(IDC_EO_NEXT, &CEditObservationDlg::OnNext);
    MapNotify(IDC_EO_SETUP, CBN_SELCHANGE, &CEditObservationDlg::OnSelchangeSetup);
    MapClicked(IDC_EO_EDIT_TIMING, &CEditObservationDlg::OnEditTiming);
    MapClicked(IDC_EO_EDIT_OBJECT, &CEditObservationDlg::OnEditObject);
    MapClicked(IDC_EO_EDIT_CIRCUMSTANCES, &CEditObservationDlg::OnEditCircumstances);
    MapClicked(IDC_EO_EDIT_SETTINGS, &CEditObservationDlg::OnEditSettings);
}

void CEditObservationDlg::OnBuildTemplate(CDialogTemplate& t)
{
    // The left boxes are wide enough for the longest remark; the ILOC
    // comments, free text, scroll in a read-only field.
    t.Caption("Edit Observation").Size(580, 206);
    t.GroupBox("Timing", IDC_STATIC, 7, 5, 168, 62);
    t.LText("Date:", IDC_STATIC, 13, 17, 60, 8);
    t.LText("", IDC_EO_DATE, 75, 17, 95, 8);
    t.LText("Time:", IDC_STATIC, 13, 29, 60, 8);
    t.LText("", IDC_EO_TIME, 75, 29, 95, 8);
    t.LText("Reaction Time:", IDC_EO_REACTION_LABEL, 13, 41, 60, 8);
    t.LText("", IDC_EO_REACTION, 75, 41, 95, 8);
    t.LText("Accuracy:", IDC_EO_ACCURACY_LABEL, 13, 53, 60, 8);
    t.LText("", IDC_EO_ACCURACY, 75, 53, 95, 8);
    t.PushButton("Edit &Timing", IDC_EO_EDIT_TIMING, 7, 70, 80, 14);

    t.GroupBox("Object", IDC_STATIC, 181, 5, 392, 62);
    t.LText("XZ Number:", IDC_EO_XZ_LABEL, 187, 17, 55, 8);
    t.LText("", IDC_EO_XZ, 244, 17, 320, 8);
    t.LText("Identified:", IDC_STATIC, 187, 29, 55, 8);
    t.LText("", IDC_EO_IDENTIFIED, 244, 29, 320, 8);
    t.LText("Phenomenon:", IDC_STATIC, 187, 41, 55, 8);
    t.LText("", IDC_EO_PHENOMENON, 244, 41, 320, 8);
    t.LText("Position:", IDC_STATIC, 187, 53, 55, 8);
    t.LText("", IDC_EO_POSITION, 244, 53, 320, 8);
    t.PushButton("Edit O&bject", IDC_EO_EDIT_OBJECT, 181, 70, 80, 14);

    t.GroupBox("Circumstances", IDC_STATIC, 7, 90, 168, 62);
    t.LText("Seeing:", IDC_STATIC, 13, 102, 60, 8);
    t.LText("", IDC_EO_SEEING, 75, 102, 95, 8);
    t.LText("Transparency:", IDC_STATIC, 13, 114, 60, 8);
    t.LText("", IDC_EO_TRANSPARENCY, 75, 114, 95, 8);
    t.LText("Remarks:", IDC_STATIC, 13, 126, 60, 8);
    t.LText("", IDC_EO_REMARKS, 75, 126, 95, 8);
    t.LText("ILOC Comments:", IDC_STATIC, 13, 138, 60, 8);
    t.ReadOnlyField(IDC_EO_ILOC_COMMENTS, 75, 136, 95);
    t.PushButton("Edit &Circumstances", IDC_EO_EDIT_CIRCUMSTANCES, 7, 155, 80, 14);

    t.GroupBox("Settings", IDC_STATIC, 181, 90, 392, 62);
    // Wide enough for a whole set-up line: observer, telescope and station.
    t.ComboBox(IDC_EO_SETUP, 187, 102, 380, 80);
    t.LText("Magnification:", IDC_STATIC, 187, 126, 55, 8);
    t.LText("", IDC_EO_MAGNIFICATION, 244, 126, 320, 8);
    t.PushButton("Edit &Settings", IDC_EO_EDIT_SETTINGS, 181, 155, 80, 14);

    t.PushButton("<<&Previous", IDCANCEL, 7, 185, 60, 14);
    t.PushButton("&Next>>", IDC_EO_NEXT, 73, 185, 60, 14);
    t.DefPushButton("&OK", IDOK, 513, 185, 60, 14);
}

void CEditObservationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EO_DATE, m_strDate);
    DDX_Text(pDX, IDC_EO_TIME, m_strTime);
    DDX_Text(pDX, IDC_EO_REACTION_LABEL, m_strReactionLabel);
    DDX_Text(pDX, IDC_EO_REACTION, m_strReaction);
    DDX_Text(pDX, IDC_EO_ACCURACY_LABEL, m_strAccuracyLabel);
    DDX_Text(pDX, IDC_EO_ACCURACY, m_strAccuracy);
    DDX_Text(pDX, IDC_EO_XZ_LABEL, m_strXZLabel);
    DDX_Text(pDX, IDC_EO_XZ, m_strXZ);
    DDX_Text(pDX, IDC_EO_IDENTIFIED, m_strIdentified);
    DDX_Text(pDX, IDC_EO_PHENOMENON, m_strPhenomenon);
    DDX_Text(pDX, IDC_EO_POSITION, m_strPosition);
    DDX_Text(pDX, IDC_EO_SEEING, m_strSeeing);
    DDX_Text(pDX, IDC_EO_TRANSPARENCY, m_strTransparency);
    DDX_Text(pDX, IDC_EO_REMARKS, m_strRemarks);
    DDX_Text(pDX, IDC_EO_ILOC_COMMENTS, m_strILOCComments);
    DDX_Text(pDX, IDC_EO_MAGNIFICATION, m_strMagnification);
}

void CEditObservationDlg::Enable(UINT nID, BOOL bEnable)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(nID)))
        control->EnableWindow(bEnable);
}

CObservation* CEditObservationDlg::Current() const
{
    return m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
}

// The base call comes first so that the controls exist. With no document or an empty list, the
// dialog ends at once with IDOK.
BOOL CEditObservationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDoc == nullptr || m_pDoc->m_observations.m_list.IsEmpty()) {
        EndDialog(IDOK);
        return TRUE;
    }
    Initialise();
    return TRUE;
}

void CEditObservationDlg::Initialise()
{
    CObservations& list = m_pDoc->m_observations;
    const int count = list.m_list.GetCount();
    // The index is clamped into the list, so that with 5 observations a stored 7 becomes 4. The
    // list is not empty here, because OnInitDialog closes first.
    list.m_nCurrent = std::clamp(list.m_nCurrent, 0, count - 1);
    // The pointer is taken again from the index so that both name the same observation.
    list.m_pCurrent = list.GetAt(list.m_nCurrent);
    const CObservation* o = list.m_pCurrent;

    m_strDate = o->m_strDate;
    m_strTime = o->m_strTime;
    // Without an XZ number, the label changes to "Object:" and the name is shown.
    if (o->m_nXZNumber != 0) {
        m_strXZLabel = "XZ Number:";
        m_strXZ.Format("%u", static_cast<unsigned>(o->m_nXZNumber));
    } else {
        m_strXZLabel = "Object:";
        m_strXZ = o->m_strName;
    }
    m_strIdentified = o->m_bIdentified ? "Yes" : "No";
    m_strPhenomenon = o->m_strPhenomenon;
    m_strPosition = o->m_strLimb;
    m_strSeeing = o->m_strSeeing;
    m_strTransparency = o->m_strTransparency;
    m_strRemarks = o->m_strRemarks;
    m_strILOCComments = o->m_strILOCComments;
    ShowTimingTexts();
    ShowMagnification();

    // The combo box is rebuilt on every step. Tab stops from CombinationTabStops line up the
    // observer, telescope and station columns.
    if (auto* setup = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_EO_SETUP)))) {
        setup->ResetContent();
        const CSettings& settings = m_pDoc->m_settings;
        const std::vector<int> stops = CombinationTabStops(settings);
        setup->SetTabStops(static_cast<int>(stops.size()), stops.data());
        for (POSITION pos = settings.m_combinations.GetHeadPosition(); pos != nullptr;)
            setup->AddString(settings.m_combinations.GetNext(pos)->m_strLine);
    }
    SelectSetup();
    UpdateData(FALSE);

    const int i = list.m_nCurrent;
    // Previous needs an earlier observation and Next a later one. With 3 observations at index 0,
    // only Next is enabled.
    Enable(IDCANCEL, count > 1 && i > 0);
    Enable(IDC_EO_NEXT, count > 1 && i < count - 1);
}

void CEditObservationDlg::ShowTimingTexts()
{
    const CObservation* o = Current();
    if (o == nullptr)
        return;
    // A graze event shows its event text on the reaction line and blanks the accuracy line.
    if (o->m_strGrazeEvent.IsEmpty()) {
        m_strReactionLabel = "Reaction Time:";
        GetSecondsString(o->m_fReactionTime, &m_strReaction);
        m_strAccuracyLabel = "Accuracy:";
        GetSecondsString(o->m_fAccuracy, &m_strAccuracy);
    } else {
        m_strReactionLabel = "Graze:  ";
        m_strReaction = o->m_strGrazeEvent;
        m_strAccuracyLabel = kThirteenBlanks;
        m_strAccuracy.Empty();
    }
    // Object and settings can be edited only for an ordinary event or a missed graze event.
    const BOOL event = o->m_strGrazeEvent.IsEmpty() || o->m_strGrazeEvent == "Missed";
    Enable(IDC_EO_EDIT_OBJECT, event);
    Enable(IDC_EO_EDIT_SETTINGS, event);
    UpdateData(FALSE);
}

void CEditObservationDlg::ShowMagnification()
{
    const CObservation* o = Current();
    if (o == nullptr)
        return;
    // A zero magnification shows blanks.
    if (o->m_nMagnification != 0)
        m_strMagnification.Format("%u X", static_cast<unsigned>(o->m_nMagnification));
    else
        m_strMagnification = "     ";
    UpdateData(FALSE);
}

void CEditObservationDlg::SelectSetup()
{
    auto* setup = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_EO_SETUP)));
    const CObservation* o = Current();
    if (setup == nullptr || o == nullptr)
        return;
    int index = 0;
    // The first combination whose observer, telescope and station all match the observation is
    // selected. With no match, the first entry is selected, or none if the list is empty.
    for (POSITION pos = m_pDoc->m_settings.m_combinations.GetHeadPosition(); pos != nullptr; ++index) {
        const CObsTelSta* c = m_pDoc->m_settings.m_combinations.GetNext(pos);
        if (c->m_pObserver == o->m_pObserver && c->m_pTelescope == o->m_pTelescope && c->m_pStation == o->m_pStation) {
            setup->SetCurSel(index);
            return;
        }
    }
    setup->SetCurSel(setup->GetCount() > 0 ? 0 : -1);
}

// ---- Stepping and closing --------------------------------------------------

void CEditObservationDlg::OnNext()
{
    if (m_pDoc == nullptr)
        return;
    CObservations& list = m_pDoc->m_observations;
    // At the last observation nothing happens.
    if (list.m_nCurrent + 1 < list.m_list.GetCount()) {
        ++list.m_nCurrent;
        Initialise();
    }
}

// Cancel steps back instead of closing, so Escape does too. Only without a document does it end
// the dialog with IDOK.
void CEditObservationDlg::OnCancel()
{
    if (m_pDoc == nullptr) {
        EndDialog(IDOK);
        return;
    }
    CObservations& list = m_pDoc->m_observations;
    if (list.m_nCurrent > 0) {
        --list.m_nCurrent;
        Initialise();
    }
}

void CEditObservationDlg::OnOK()
{
    if (m_pDoc != nullptr) {
        // A changed date may have put the observation out of order; the
        // index follows the observation shown.
        CObservations& list = m_pDoc->m_observations;
        // After sorting, the index is searched again; when the pointer is not found, the old index
        // stays.
        list.SortByDate();
        if (const int index = list.m_list.IndexOf(list.m_pCurrent); index >= 0)
            list.m_nCurrent = index;
    }
    EndDialog(IDOK);
}

// ---- The set-up ------------------------------------------------------------

void CEditObservationDlg::OnSelchangeSetup()
{
    auto* setup = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_EO_SETUP)));
    CObservation* o = Current();
    if (setup == nullptr || o == nullptr)
        return;
    const CSettings& settings = m_pDoc->m_settings;
    // When FindIndex gives no position for the selection, the observation is left unchanged.
    const POSITION at = settings.m_combinations.FindIndex(setup->GetCurSel());
    if (at == nullptr)
        return;
    const CObsTelSta* c = settings.m_combinations.GetAt(at);
    o->m_pObserver = c->m_pObserver;
    o->m_pTelescope = c->m_pTelescope;
    o->m_pStation = c->m_pStation;
    // The new observer's first timing method is taken. If the observer has none, the previous
    // method stays.
    for (POSITION pos = settings.m_timingMethods.GetHeadPosition(); pos != nullptr;) {
        CTimingMethod* method = settings.m_timingMethods.GetNext(pos);
        if (method->m_pObserver == o->m_pObserver) {
            o->m_pTimingMethod = method;
            break;
        }
    }
}

// ---- The sub-editors -------------------------------------------------------

void CEditObservationDlg::OnEditTiming()
{
    CObservation* o = Current();
    if (o == nullptr)
        return;
    CEditTimingDlg timing(this);
    timing.m_pDoc = m_pDoc;
    // The bins are passed in so that the timing dialog starts from the current values.
    timing.m_nPhaseBin = o->m_nPhaseBin;
    timing.m_nAltitudeBin = o->m_nAltitudeBin;
    if (timing.DoModal() == IDOK)
        ApplyTiming(timing);
}

void CEditObservationDlg::OnEditObject()
{
    if (Current() == nullptr)
        return;
    CEditObjectDlg object(this);
    object.m_pDoc = m_pDoc;
    if (object.DoModal() == IDOK)
        ApplyObject(object);
}

void CEditObservationDlg::OnEditCircumstances()
{
    if (Current() == nullptr)
        return;
    CEditCircumstancesDlg circumstances(this);
    circumstances.m_pDoc = m_pDoc;
    if (circumstances.DoModal() == IDOK)
        ApplyCircumstances(circumstances);
}

// The sub-editor writes the equipment into the observation itself.
void CEditObservationDlg::OnEditSettings()
{
    if (Current() == nullptr)
        return;
    CEditSettingsDlg settings(this);
    settings.m_pDoc = m_pDoc;
    // Only the shown magnification is refreshed here.
    if (settings.DoModal() == IDOK) {
        m_strMagnification = settings.m_strMagnification;
        UpdateData(FALSE);
    }
}

void CEditObservationDlg::ApplyTiming(const CEditTimingDlg& timing)
{
    CObservation* o = Current();
    if (o == nullptr)
        return;
    CObservations& list = m_pDoc->m_observations;
    CStatistics& statistics = list.m_statistics;
    // The observation is taken out of the statistics before its fields change, and it is counted
    // again at the end with its new bins.
    const BOOL wasNumbered = o->IsNumbered();
    if (wasNumbered)
        statistics.RemoveObservation(*o);

    // The fields follow when the instant changed or when it is written
    // otherwise (21:20 UTC as 22:20 CET): the observation keeps what the
    // texts below show.
    const BOOL bWrittenOtherwise = timing.m_nDay != o->m_nDay || timing.m_nMonth != o->m_nMonth ||
                                   timing.m_nYear != o->m_nYear || timing.m_nHour != o->m_nHour ||
                                   timing.m_nMinute != o->m_nMinute || timing.m_dSecond != o->m_dSecond ||
                                   timing.m_nTimeZone != o->m_nTimeZone;
    // Example: the same instant written as 22:20 in another zone instead of 21:20 UTC. The Julian
    // date is equal, but the hour and zone differ, so the fields are still copied.
    const BOOL bTimeChanged = timing.m_dJulianDate != o->m_dJulianDate || bWrittenOtherwise;
    // The time text carries the accuracy's decimals.
    const BOOL bTextChanged = bTimeChanged || timing.m_fAccuracy != o->m_fAccuracy;
    if (bTimeChanged) {
        o->m_dJulianDate = timing.m_dJulianDate;
        o->m_nDay = timing.m_nDay;
        o->m_nMonth = timing.m_nMonth;
        o->m_nYear = timing.m_nYear;
        o->m_nHour = timing.m_nHour;
        o->m_nMinute = timing.m_nMinute;
        o->m_dSecond = timing.m_dSecond;
        o->m_nTimeZone = timing.m_nTimeZone;
        // The bins from the timing dialog are clamped to 0..9 and 0..8 before they are stored.
        o->m_nPhaseBin = std::clamp(timing.m_nPhaseBin, 0, 9);
        o->m_nAltitudeBin = std::clamp(timing.m_nAltitudeBin, 0, 8);
    }
    o->m_fAccuracy = timing.m_fAccuracy;
    o->m_fReactionTime = timing.m_fReactionTime;
    o->m_strPersonalEquation = timing.m_strPersonalEquation;
    o->m_strCertainty = timing.m_strCertainty;
    o->m_strGrazeEvent = timing.m_strGrazeEvent;
    // These graze events carry no phenomenon, limb or component, so all three are cleared and
    // shown as blanks.
    if (o->m_strGrazeEvent == "Missed" || o->m_strGrazeEvent == "Paused" || o->m_strGrazeEvent == "Resumed") {
        o->m_strPhenomenon.Empty();
        o->m_strLimb.Empty();
        o->m_strDoubleStar.Empty();
        m_strPhenomenon = kThirteenBlanks;
        m_strPosition = kThirteenBlanks;
    }
    if (bTextChanged) {
        ConvertDMYToDate(timing.m_nDay, timing.m_nMonth, timing.m_nYear, 0, &o->m_strDate);
        o->m_strTime = ObservationTimeText(timing.m_nHour, timing.m_nMinute, timing.m_dSecond, timing.m_fAccuracy);
    }
    m_strDate = o->m_strDate;
    m_strTime = o->m_strTime;

    const CTypedObList<CTimingMethod>& methods = m_pDoc->m_settings.m_timingMethods;
    // -1 means no method was chosen, and an index past the list gives no position. In both cases
    // the method and the signal-to-noise stay as they were.
    if (timing.m_nTimingMethod != -1 && !methods.IsEmpty())
        if (const POSITION at = methods.FindIndex(timing.m_nTimingMethod)) {
            o->m_pTimingMethod = methods.GetAt(at);
            o->m_fSignalToNoise = timing.m_fSignalToNoise;
        }

    // Back into the bins when it is (still or now) numbered; a graze event
    // across the line counts it in or out.
    const BOOL isNumbered = o->IsNumbered();
    // An observation that has just become numbered gets its magnitude bin recomputed and its bins
    // clamped before it is counted.
    if (isNumbered) {
        if (!wasNumbered) {
            o->m_nMagnitudeBin = MagnitudeBin(o->m_fMagnitude);
            o->m_nPhaseBin = std::clamp(o->m_nPhaseBin, 0, 9);
            o->m_nAltitudeBin = std::clamp(o->m_nAltitudeBin, 0, 8);
        }
        statistics.CountObservation(*o);
    }
    // The count rises or falls only when the numbered state changed, and it never goes below zero.
    if (isNumbered && !wasNumbered)
        ++list.m_nNumbered;
    else if (!isNumbered && wasNumbered)
        list.m_nNumbered = std::max(list.m_nNumbered - 1, 0);
    // The statistics total follows the list's numbered count.
    statistics.m_nTotal = list.m_nNumbered;

    ShowTimingTexts();
    ShowMagnification();
}

void CEditObservationDlg::ApplyObject(const CEditObjectDlg& object)
{
    CObservation* o = Current();
    if (o == nullptr)
        return;
    // A zero number shows as one blank. The label is not changed here.
    o->m_nXZNumber = object.m_nXZNumber;
    if (o->m_nXZNumber != 0)
        m_strXZ.Format("%u", static_cast<unsigned>(o->m_nXZNumber));
    else
        m_strXZ = " ";
    o->m_strPhenomenon = object.m_strPhenomenon;
    o->m_strLimb = object.m_strLimb;
    o->m_nCuspAngle = object.m_nCuspAngle;
    o->m_strCuspSide = object.m_strCuspSide;
    o->m_strDoubleStar = object.m_strDoubleStar;
    m_strPhenomenon = o->m_strPhenomenon;
    m_strPosition = o->m_strLimb;
    o->m_bGraze = object.m_nGraze == 0;

    // A magnitude that differs in the thousandths moves the magnitude bin
    // of a counted observation.
    if (ThousandthsDiffer(o->m_fMagnitude, object.m_fMagnitude)) {
        CStatistics& statistics = m_pDoc->m_observations.m_statistics;
        const BOOL counted = o->IsNumbered();
        if (counted)
            DecrementBin(statistics, o->m_nMagnitudeBin);
        o->m_fMagnitude = object.m_fMagnitude;
        o->m_nMagnitudeBin = MagnitudeBin(o->m_fMagnitude);
        if (counted)
            ++statistics.m_bins[o->m_nMagnitudeBin];
    }

    o->m_bIdentified = object.m_nIdentified == 0;
    m_strIdentified = o->m_bIdentified ? "Yes" : "No";
    UpdateData(FALSE);
}

void CEditObservationDlg::ApplyCircumstances(const CEditCircumstancesDlg& circumstances)
{
    CObservation* o = Current();
    if (o == nullptr)
        return;
    o->m_strSeeing = circumstances.m_strSeeing;
    o->m_strTransparency = circumstances.m_strTransparency;
    o->m_strRemarks = circumstances.m_strRemarks;
    o->m_strILOCComments = circumstances.m_strILOCComments;
    o->m_strPersonalComments = circumstances.m_strPersonalComments;
    m_strSeeing = o->m_strSeeing;
    m_strTransparency = o->m_strTransparency;
    m_strRemarks = o->m_strRemarks;
    m_strILOCComments = o->m_strILOCComments;

    // The temperature goes through ApplyTemperature, so an untouched text keeps the stored tenths.
    circumstances.ApplyTemperature(o->m_fTemperature);
    UpdateData(FALSE);
    // The carry-over runs after the current observation holds its new values, because it copies
    // from it.
    CarryCircumstancesOverGraze();
}

// Only a graze observation directly after a "Started" entry qualifies. The following observations
// are scanned up to "Ended", stopping at any entry whose circumstances differ from the defaults.
// Only when "Ended" is reached do the entries in between get the seeing, transparency and
// temperature. With Started, current, D, R, Ended, entries D and R are updated. If R had its own
// seeing, none are.
void CEditObservationDlg::CarryCircumstancesOverGraze()
{
    CObservations& list = m_pDoc->m_observations;
    const CObservation* o = Current();
    if (o == nullptr || !o->m_bGraze || list.m_nCurrent <= 0)
        return;
    const CObservation* before = list.GetAt(list.m_nCurrent - 1);
    if (before == nullptr || before->m_strGrazeEvent != "Started")
        return;
    // Past the end of the list there is no position, so the scan finds no "Ended" and nothing is
    // carried.
    const POSITION first = list.m_list.FindIndex(list.m_nCurrent + 1);
    POSITION ended = nullptr;
    for (POSITION pos = first; pos != nullptr;) {
        const POSITION here = pos;
        const CObservation* next = list.m_list.GetNext(pos);
        if (next->m_strGrazeEvent == "Ended") {
            ended = here;
            break;
        }
        if (!HasDefaultCircumstances(*next))
            break;
    }
    if (ended == nullptr)
        return;
    // The loop stops before "Ended", which keeps its own circumstances.
    for (POSITION pos = first; pos != ended;) {
        CObservation* next = list.m_list.GetNext(pos);
        next->m_strSeeing = o->m_strSeeing;
        next->m_strTransparency = o->m_strTransparency;
        next->m_fTemperature = o->m_fTemperature;
    }
}
