/*
 * Edits the filter settings of a prediction set: algorithm, observer, telescope, horizon, Sun and
 * Moon limits, magnitude limits and graze band. For editing, HandOver loads a set's values into
 * the members and TakeBack writes them into a set; in view mode OnInitDialog loads the document's
 * set and OK only closes. Each click or field left first reads and checks the controls through
 * TakeOver or TakeOverOnLeave, then runs a follow-up. Default reloads the set's DefaultFilter, the
 * fixed algorithms set CFixedFilter values and disable the editable fields, and editing under
 * Default makes it Custom.
 */
#include "predictions/dialogs/PredictionFilterDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "shared/SharedConstants.h"

namespace {

// What Default leaves to the user and the other algorithms fix.
constexpr UINT EditableFields[] = {IDC_PF_AGE,          IDC_PF_EXPERIENCE,  IDC_PF_APERTURE,  IDC_PF_EFFICIENCY,
                                   IDC_PF_HORIZON_ON,   IDC_PF_HORIZON_OFF, IDC_PF_SUN_ALTITUDE,
                                   IDC_PF_ELONGATION,   IDC_PF_DARK_LIMB,   IDC_PF_BRIGHT_LIMB, IDC_PF_DAYTIME};

// The fields whose leaving makes a Default set Custom and does no more.
constexpr UINT FieldsLeftToCustom[] = {IDC_PF_AGE,          IDC_PF_EXPERIENCE, IDC_PF_EFFICIENCY, IDC_PF_SUN_ALTITUDE,
                                       IDC_PF_ELONGATION,   IDC_PF_DARK_LIMB,  IDC_PF_BRIGHT_LIMB, IDC_PF_DAYTIME};

// Indexes 0 and 1 are linear units and 2 and 3 angular ones. MakeGrazeTexts converts index 2 as
// whole degrees and index 3 as sixtieths of a degree.
const char* const UnitNames[] = {"km", "miles", "\xB0", "'"};

// Holds one largest graze distance per unit index, indexed like UnitNames.
constexpr const auto& MaxGrazeDistance = CPredictions::s_adLargestGrazeDistance;

// The whole part of a stored value, kept inside the int range.
int WholePart(double value)
{
    // NaN and values at or below INT_MIN give 0, and values at or above INT_MAX give INT_MAX.
    // Other values truncate toward zero, so 12.9 gives 12 and -3.7 gives -3.
    if (!(value > INT_MIN && value < INT_MAX))
        return value > 0 ? INT_MAX : 0;
    return static_cast<int>(value);
}

}  // namespace

CPredictionFilterDlg::CPredictionFilterDlg(CWnd* pParent) : CDialog(IDD_PREDICTION_FILTER, pParent)
{
    // The template gives a group's radios the ids first, first + 1 and so on. IDC_PF_CUSTOM,
    // IDC_PF_MAXIMUM_APERTURE and IDC_PF_NO_FILTERING must follow IDC_PF_ALGORITHM in that order,
    // as CheckRadioButton also needs.
    MapClicked(IDC_PF_ALGORITHM, &CPredictionFilterDlg::OnDefault);
    MapClicked(IDC_PF_CUSTOM, &CPredictionFilterDlg::OnCustom);
    MapClicked(IDC_PF_MAXIMUM_APERTURE, &CPredictionFilterDlg::OnMaximumAperture);
    MapClicked(IDC_PF_NO_FILTERING, &CPredictionFilterDlg::OnNoFiltering);
    // Choosing either Favor radio, the MoonLimb source or either horizon radio turns a Default set
    // into Custom.
    for (const UINT id : {IDC_PF_SPEED, IDC_PF_COMPLETENESS, IDC_PF_MOONLIMB, IDC_PF_HORIZON_ON, IDC_PF_HORIZON_OFF})
        MapClicked(id, &CPredictionFilterDlg::OnSwitchToCustom);
    for (const UINT id : FieldsLeftToCustom)
        MapNotify(id, EN_KILLFOCUS, &CPredictionFilterDlg::OnLeaveField);
    // Aperture, graze distance and interval get handlers of their own because leaving them also
    // recomputes the magnitude limits or the graze texts.
    MapNotify(IDC_PF_APERTURE, EN_KILLFOCUS, &CPredictionFilterDlg::OnLeaveAperture);
    MapNotify(IDC_PF_GRAZE_DISTANCE, EN_KILLFOCUS, &CPredictionFilterDlg::OnLeaveDistance);
    MapNotify(IDC_PF_GRAZE_INTERVAL, EN_KILLFOCUS, &CPredictionFilterDlg::OnLeaveInterval);
    MapNotify(IDC_PF_DISTANCE_UNIT, CBN_SELCHANGE, &CPredictionFilterDlg::OnDistanceUnit);
    MapNotify(IDC_PF_INTERVAL_UNIT, CBN_SELCHANGE, &CPredictionFilterDlg::OnIntervalUnit);
    MapClicked(IDC_PF_LIMB_YES, &CPredictionFilterDlg::OnLimbYes);
    MapClicked(IDC_PF_LIMB_NO, &CPredictionFilterDlg::OnLimbNo);
    MapClicked(IDC_PF_GRAZES_YES, &CPredictionFilterDlg::OnGrazesYes);
}

void CPredictionFilterDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Prediction Filtering Algorithm").Size(408, 264);
    // Radios are stacked 12 apart or placed side by side cx apart. Only the first radio starts a
    // group and takes a tab stop, so arrow keys move within the group.
    auto radios = [&t](UINT first, std::initializer_list<const char*> texts, int x, int y, int cx, bool across) {
        int i = 0;
        for (const char* text : texts) {
            t.RadioButton(text, first + static_cast<UINT>(i), across ? x + i * cx : x, across ? y : y + i * 12, cx - 2,
                          10, i == 0 ? WS_GROUP | WS_TABSTOP : 0);
            ++i;
        }
    };
    // The unit takes what its group box leaves right of the field.
    auto field = [&t](const char* label, UINT id, const char* unit, int x, int y, int unitWidth = 20) {
        // The label takes the first 98 units, the 36-wide field starts at x + 100 and the optional
        // unit text at x + 140.
        t.LText(label, IDC_STATIC, x, y + 2, 98, 8);
        t.EditText(id, x + 100, y, 36, 12);
        if (unit != nullptr)
            t.LText(unit, IDC_STATIC, x + 140, y + 2, unitWidth, 8);
    };

    // Left column.
    t.GroupBox("Algorithm", IDC_STATIC, 7, 7, 170, 62, WS_GROUP);
    radios(IDC_PF_ALGORITHM, {"&Default", "&Custom", "&Maximum Aperture", "&No Filtering"}, 13, 19, 150, false);
    t.GroupBox("Favor", IDC_STATIC, 7, 73, 170, 26, WS_GROUP);
    radios(IDC_PF_SPEED, {"&Speed", "Com&pleteness"}, 13, 84, 75, true);
    t.GroupBox("Observer", IDC_STATIC, 7, 103, 170, 42, WS_GROUP);
    field("Age:", IDC_PF_AGE, "years", 13, 114);
    field("Experience:", IDC_PF_EXPERIENCE, nullptr, 13, 128);
    t.GroupBox("Telescope", IDC_STATIC, 7, 149, 170, 42, WS_GROUP);
    field("Aperture:", IDC_PF_APERTURE, "cm", 13, 160);
    field("Optical Efficiency:", IDC_PF_EFFICIENCY, "%", 13, 174);
    t.GroupBox("Station", IDC_STATIC, 7, 195, 170, 28, WS_GROUP);
    t.LText("Local Horizon:", IDC_STATIC, 13, 208, 60, 8);
    radios(IDC_PF_HORIZON_ON, {"On", "Off"}, 80, 207, 40, true);

    // Right column.
    t.GroupBox("Sun", IDC_STATIC, 183, 7, 218, 28, WS_GROUP);
    field("Altitude <=", IDC_PF_SUN_ALTITUDE, "degrees", 189, 18, 40);
    t.GroupBox("Moon", IDC_STATIC, 183, 39, 218, 66, WS_GROUP);
    field("Elongation >=", IDC_PF_ELONGATION, "degrees", 189, 50, 40);
    t.LText("Lunar Eclipses only:", IDC_STATIC, 189, 66, 88, 8);
    radios(IDC_PF_ECLIPSES_YES, {"Yes", "No"}, 289, 65, 36, true);
    t.LText("Use Lunar Limb Data:", IDC_STATIC, 189, 78, 88, 8);
    radios(IDC_PF_LIMB_YES, {"Yes", "No"}, 289, 77, 36, true);
    t.LText("Source Limb Data:", IDC_STATIC, 189, 90, 88, 8);
    radios(IDC_PF_WATTS, {"Watts", "MoonLimb"}, 289, 89, 50, true);
    t.GroupBox("Stars", IDC_STATIC, 183, 109, 218, 56, WS_GROUP);
    field("Dark Limb: Magnitude <=", IDC_PF_DARK_LIMB, nullptr, 189, 120);
    field("Bright Limb: Magnitude <=", IDC_PF_BRIGHT_LIMB, nullptr, 189, 134);
    field("Daytime: Magnitude <=", IDC_PF_DAYTIME, nullptr, 189, 148);
    t.GroupBox("Grazes", IDC_STATIC, 183, 169, 218, 64, WS_GROUP);
    t.LText("Grazes only:", IDC_STATIC, 189, 181, 88, 8);
    radios(IDC_PF_GRAZES_YES, {"Yes", "No"}, 289, 180, 36, true);
    t.LText("Graze Distance <=", IDC_STATIC, 189, 197, 74, 8);
    t.EditText(IDC_PF_GRAZE_DISTANCE, 265, 195, 32, 12);
    // The unit lists stay empty here; OnInitDialog fills them.
    t.ComboBox(IDC_PF_DISTANCE_UNIT, 300, 195, 38, 60);
    // These start empty; MakeGrazeTexts fills them with the value converted to the other kind of
    // unit.
    t.LText("", IDC_PF_DISTANCE_TEXT, 342, 197, 52, 8);
    t.LText("Graze Point Interval:", IDC_STATIC, 189, 213, 74, 8);
    t.EditText(IDC_PF_GRAZE_INTERVAL, 265, 211, 32, 12);
    t.ComboBox(IDC_PF_INTERVAL_UNIT, 300, 211, 38, 60);
    t.LText("", IDC_PF_INTERVAL_TEXT, 342, 213, 52, 8);

    t.DefPushButton("&OK", IDOK, 144, 243, 55, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 209, 243, 55, 14);
}

// Returns null when no document is attached.
CPredictions* CPredictionFilterDlg::Predictions() const { return m_pDoc ? &m_pDoc->m_predictions : nullptr; }

void CPredictionFilterDlg::HandOver(const CPredictions& set, CObsTelSta* pCombination, BOOL bDefaults)
{
    // Puts the dialog in edit mode, so OnInitDialog keeps the values loaded here instead of
    // reloading the document's set.
    m_bViewMode = FALSE;
    m_pCombination = pCombination;
    // The set's own values come first. Forcing Default needs an observer and a telescope here, and
    // ApplyDefaults also needs a station before it replaces the values.
    LoadFromSet(set);
    // Opening then hands out the Default values.
    if (bDefaults && pCombination != nullptr && pCombination->m_pObserver != nullptr &&
        pCombination->m_pTelescope != nullptr)
        m_nAlgorithm = 0;
}

// The set and the Default algorithm name their filter values alike.
template <class FilterValues>
void CPredictionFilterDlg::LoadFilterValues(const FilterValues& values)
{
    // Favor radio index 0 is Speed and 1 is Completeness, so the flag maps straight onto the
    // index.
    m_nFavor = values.m_bFavorCompleteness;
    m_nAge = values.m_nObserverAge;
    m_nExperience = values.m_nExperience;
    m_fAperture = static_cast<float>(values.m_dAperture);
    m_fOpticalEfficiency = static_cast<float>(values.m_dOpticalEfficiency);
    m_fDaytimeLimit = static_cast<float>(values.m_dDaytimeLimit);
    m_fDarkLimbLimit = static_cast<float>(values.m_dDarkLimbLimit);
    m_fBrightLimbLimit = static_cast<float>(values.m_dBrightLimbLimit);
    m_fFullMoonLimit = static_cast<float>(values.m_dFullMoonLimit);
    m_nLocalHorizon = values.m_nLocalHorizon;
    // To the hundredths a graze distance is kept to: what OK then reads.
    m_fGrazeDistance = static_cast<float>(CPredictions::RoundGrazeDistance(values.m_dGrazeDistance));
    // The interval is exchanged as a whole number; WholePart clamps stored values that do not fit
    // an int.
    m_nGrazeInterval = WholePart(values.m_dGrazeInterval);
    // The set keeps one unit for both graze values, so both unit lists start on it.
    m_nDistanceUnit = m_nIntervalUnit = values.m_nGrazeIntervalUnit;
    m_fSunAltitude = static_cast<float>(values.m_dMaxSunAltitude);
    m_dElongation = values.m_dMinElongation;
    m_nUseLimbData = values.m_nUseLimbData;
    m_nLimbDataSource = values.m_nLimbDataSource;
}

void CPredictionFilterDlg::LoadFromSet(const CPredictions& set)
{
    m_nAlgorithm = set.m_nFilterAlgorithm;
    LoadFilterValues(set);
    // Yes/No radios have Yes at index 0, so a true flag becomes 0.
    m_nLunarEclipsesOnly = set.m_bLunarEclipsesOnly ? 0 : 1;
    m_nGrazesOnly = set.m_bGrazesOnly ? 0 : 1;
}

void CPredictionFilterDlg::TakeBack(CPredictions& set) const
{
    set.m_nFilterAlgorithm = m_nAlgorithm;
    set.m_bFavorCompleteness = m_nFavor;
    set.m_nObserverAge = m_nAge;
    set.m_nExperience = m_nExperience;
    set.m_dAperture = m_fAperture;
    set.m_dOpticalEfficiency = m_fOpticalEfficiency;
    set.m_bLunarEclipsesOnly = m_nLunarEclipsesOnly == 0;
    set.m_bGrazesOnly = m_nGrazesOnly == 0;
    // The graze values are stored with m_nDistanceUnit, which both lists share after each
    // follow-up.
    set.m_dGrazeDistance = m_fGrazeDistance;
    set.m_dGrazeInterval = m_nGrazeInterval;
    set.m_nGrazeIntervalUnit = m_nDistanceUnit;
    // GrazeBandRefusal sets this count during OK.
    set.m_nGrazePointCount = m_nGrazePointCount;
    set.m_nLocalHorizon = m_nLocalHorizon;
    set.m_nUseLimbData = m_nUseLimbData;
    set.m_dMaxSunAltitude = m_fSunAltitude;
    set.m_dMinElongation = m_dElongation;
    set.m_dDaytimeLimit = m_fDaytimeLimit;
    set.m_dDarkLimbLimit = m_fDarkLimbLimit;
    set.m_dBrightLimbLimit = m_fBrightLimbLimit;
    set.m_dFullMoonLimit = m_fFullMoonLimit;
    set.m_nLimbDataSource = m_nLimbDataSource;
    // Without a combination, the set's observer, station and position stay as they were; each of
    // these is copied only when the combination names it.
    if (m_pCombination == nullptr)
        return;
    if (m_pCombination->m_pObserver != nullptr)
        set.m_strObserver = m_pCombination->m_pObserver->m_strName;
    if (const CStation* station = m_pCombination->m_pStation) {
        set.m_strStation = station->m_strCity;
        set.m_dLongitude = station->m_dLongitude;
        set.m_dLatitude = station->m_dLatitude;
        set.m_dHeight = station->m_fHeight;
    }
}

BOOL CPredictionFilterDlg::OnInitDialog()
{
    // Taken from the document's current settings at opening, or null without a document; this
    // replaces any combination HandOver stored.
    m_pCombination = m_pDoc ? m_pDoc->m_settings.GetCurrentCombination() : nullptr;
    // View mode shows the document's set as it stands; edit mode keeps the values from HandOver.
    if (m_bViewMode && Predictions() != nullptr)
        LoadFromSet(*Predictions());
    // The unit names go in before the base initialisation, so the unit indexes exchanged from then
    // on have strings to select.
    for (const UINT id : {IDC_PF_DISTANCE_UNIT, IDC_PF_INTERVAL_UNIT}) {
        auto* units = static_cast<CComboBox*>(GetDlgItem(id));
        for (const char* name : UnitNames)
            units->AddString(name);
    }
    CDialog::OnInitDialog();
    // Default and the fixed algorithms rebuild their values from the combination or the fixed
    // filter; Custom shows the loaded values unchanged.
    if (!m_bViewMode) {
        if (m_nAlgorithm == 0)
            ApplyDefaults();
        else if (m_nAlgorithm == 2 || m_nAlgorithm == 3)
            ApplyFixedAlgorithm(m_nAlgorithm);
    }
    // The set's own limb choice is what its run applied, whatever files are
    // there now.
    if (!m_bViewMode)
        ApplyLimbAvailability();
    // Both lists show the distance unit, so the shared-unit rule holds from the start.
    m_nIntervalUnit = m_nDistanceUnit;
    MakeGrazeTexts();
    UpdateData(FALSE);
    return TRUE;
}

void CPredictionFilterDlg::DoDataExchange(CDataExchange* pDX)
{
    // On save, the checks are: age 1 to 100, Sun altitude -90 to 90, aperture 4 to 100, experience
    // 1 to 9, magnitudes 1 to 16 and elongation 0 to 180.
    DDX_Text(pDX, IDC_PF_AGE, m_nAge);
    DDV_MinMaxInt(pDX, m_nAge, 1, 100);
    DDX_Text(pDX, IDC_PF_SUN_ALTITUDE, m_fSunAltitude);
    DDV_MinMaxFloat(pDX, m_fSunAltitude, -90.0f, 90.0f);
    DDX_Text(pDX, IDC_PF_APERTURE, m_fAperture);
    DDV_MinMaxFloat(pDX, m_fAperture, 4.0f, 100.0f);
    DDX_Text(pDX, IDC_PF_EXPERIENCE, m_nExperience);
    DDV_MinMaxInt(pDX, m_nExperience, 1, 9);
    DDX_Radio(pDX, IDC_PF_ECLIPSES_YES, m_nLunarEclipsesOnly);
    DDX_Text(pDX, IDC_PF_BRIGHT_LIMB, m_fBrightLimbLimit);
    DDV_MinMaxFloat(pDX, m_fBrightLimbLimit, 1.0f, 16.0f);
    DDX_Text(pDX, IDC_PF_DARK_LIMB, m_fDarkLimbLimit);
    DDV_MinMaxFloat(pDX, m_fDarkLimbLimit, 1.0f, 16.0f);
    DDX_Text(pDX, IDC_PF_DAYTIME, m_fDaytimeLimit);
    DDV_MinMaxFloat(pDX, m_fDaytimeLimit, 1.0f, 16.0f);
    // At least 1 %: the visibility model divides by the efficiency.
    DDX_Text(pDX, IDC_PF_EFFICIENCY, m_fOpticalEfficiency);
    DDV_MinMaxFloat(pDX, m_fOpticalEfficiency, 1.0f, 100.0f);
    DDX_Radio(pDX, IDC_PF_GRAZES_YES, m_nGrazesOnly);
    DDX_Radio(pDX, IDC_PF_HORIZON_ON, m_nLocalHorizon);
    DDX_Text(pDX, IDC_PF_ELONGATION, m_dElongation);
    DDV_MinMaxDouble(pDX, m_dElongation, 0.0, 180.0);
    DDX_Radio(pDX, IDC_PF_LIMB_YES, m_nUseLimbData);
    DDX_Radio(pDX, IDC_PF_WATTS, m_nLimbDataSource);
    if (pDX->m_bSaveAndValidate && m_nLimbDataSource < 0)
        m_nLimbDataSource = 2;  // no source radio on
    DDX_Radio(pDX, IDC_PF_ALGORITHM, m_nAlgorithm);
    DDX_Radio(pDX, IDC_PF_SPEED, m_nFavor);
    DDX_Text(pDX, IDC_PF_GRAZE_DISTANCE, m_fGrazeDistance);
    DDX_Text(pDX, IDC_PF_GRAZE_INTERVAL, m_nGrazeInterval);
    DDX_CBIndex(pDX, IDC_PF_DISTANCE_UNIT, m_nDistanceUnit);
    DDX_CBIndex(pDX, IDC_PF_INTERVAL_UNIT, m_nIntervalUnit);
    DDX_Text(pDX, IDC_PF_DISTANCE_TEXT, m_strDistanceText);
    DDX_Text(pDX, IDC_PF_INTERVAL_TEXT, m_strIntervalText);
}

void CPredictionFilterDlg::ShowChoices()
{
    // Writes only the radios and the unit lists from the members; edit fields stay as typed, so a
    // refused value stays for the user to correct.
    CDataExchange dx(this, FALSE);
    DDX_Radio(&dx, IDC_PF_ECLIPSES_YES, m_nLunarEclipsesOnly);
    DDX_Radio(&dx, IDC_PF_GRAZES_YES, m_nGrazesOnly);
    DDX_Radio(&dx, IDC_PF_HORIZON_ON, m_nLocalHorizon);
    DDX_Radio(&dx, IDC_PF_LIMB_YES, m_nUseLimbData);
    DDX_Radio(&dx, IDC_PF_WATTS, m_nLimbDataSource);
    DDX_Radio(&dx, IDC_PF_ALGORITHM, m_nAlgorithm);
    DDX_Radio(&dx, IDC_PF_SPEED, m_nFavor);
    DDX_CBIndex(&dx, IDC_PF_DISTANCE_UNIT, m_nDistanceUnit);
    DDX_CBIndex(&dx, IDC_PF_INTERVAL_UNIT, m_nIntervalUnit);
}

BOOL CPredictionFilterDlg::TakeOver()
{
    // After a refused value, the radios and lists are put back to the members, so the click that
    // set off the check does not stay shown. For example, clicking Custom with age 200 shows the
    // algorithm in m_nAlgorithm again.
    if (UpdateData(TRUE))
        return TRUE;
    ShowChoices();
    return FALSE;
}

// The kill-focus handlers run their follow-up only when this returns TRUE.
BOOL CPredictionFilterDlg::TakeOverOnLeave() { return m_leave.Take(*this); }

void CPredictionFilterDlg::EnableEditableFields(BOOL bEnable)
{
    // Default and Custom enable these fields and the fixed algorithms disable them; the age
    // field's enabled state then tells other methods which kind is in force.
    for (const UINT id : EditableFields)
        GetDlgItem(static_cast<int>(id))->EnableWindow(bEnable);
}

void CPredictionFilterDlg::SetDefaultMagnitudeLimits()
{
    // All four limits follow the aperture, overwriting any limit typed before.
    m_fDaytimeLimit = static_cast<float>(CPredictions::DefaultDaytimeMagnitudeLimit(m_fAperture));
    m_fDarkLimbLimit = static_cast<float>(CPredictions::DefaultDarkLimbMagnitudeLimit(m_fAperture));
    m_fBrightLimbLimit = static_cast<float>(CPredictions::DefaultBrightLimbMagnitudeLimit(m_fAperture));
    m_fFullMoonLimit = static_cast<float>(CPredictions::DefaultFullMoonMagnitudeLimit(m_fAperture));
}

void CPredictionFilterDlg::ApplyLimbAvailability()
{
    const CLimbProfileFiles& limb = theFiles.m_limbProfileFiles;
    // FollowAvailability may change the limb choice and source to match the files present; radios
    // for missing data are disabled.
    limb.FollowAvailability(&m_nUseLimbData, &m_nLimbDataSource);
    const BOOL any = limb.HasUsableData();
    GetDlgItem(IDC_PF_LIMB_YES)->EnableWindow(any);
    GetDlgItem(IDC_PF_WATTS)->EnableWindow(any && limb.m_bWattsFull);
    GetDlgItem(IDC_PF_MOONLIMB)->EnableWindow(any && limb.m_bMoonLimb);
}

// Default replaces every value a failed check could concern, so it goes on
// after one.
void CPredictionFilterDlg::OnDefault()
{
    TakeOver();
    ApplyDefaults();
}

void CPredictionFilterDlg::ApplyDefaults()
{
    m_nAlgorithm = 0;
    // Fields disabled by a fixed algorithm are enabled again, whatever happens next.
    if (!GetDlgItem(IDC_PF_AGE)->IsWindowEnabled())
        EnableEditableFields(TRUE);
    // Without an observer, telescope and station, only the Default radio is shown and the values
    // already there stay.
    if (m_pCombination == nullptr || m_pCombination->m_pObserver == nullptr ||
        m_pCombination->m_pTelescope == nullptr || m_pCombination->m_pStation == nullptr) {
        ShowChoices();
        return;
    }
    // The values a run of a Default set applies (New Predictions' Continue
    // gives them to the set), the graze spacing in a unit that takes it; its
    // two switches stay as shown.
    CPredictions& set = *Predictions();
    const CPredictions::CDefaultFilter filter =
        set.DefaultFilter(*m_pCombination, theFiles.m_limbProfileFiles, m_nDistanceUnit);
    // In edit mode, the Favor choice of the default filter is written straight into the set,
    // before OK.
    if (!m_bViewMode)
        set.m_bFavorCompleteness = filter.m_bFavorCompleteness;
    LoadFilterValues(filter);
    ApplyLimbAvailability();
    MakeGrazeTexts();
    UpdateData(FALSE);
    // With no usable limb data, the focus moves to the No radio of the limb choice.
    if (!theFiles.m_limbProfileFiles.HasUsableData())
        GotoDlgCtrl(GetDlgItem(IDC_PF_LIMB_NO));
}

void CPredictionFilterDlg::OnCustom()
{
    // A refused value leaves the algorithm unchanged.
    if (!TakeOver())
        return;
    m_nAlgorithm = 1;
    if (!GetDlgItem(IDC_PF_AGE)->IsWindowEnabled())
        EnableEditableFields(TRUE);
}

void CPredictionFilterDlg::OnMaximumAperture()
{
    if (TakeOver())
        ApplyFixedAlgorithm(2);
}

void CPredictionFilterDlg::OnNoFiltering()
{
    if (TakeOver())
        ApplyFixedAlgorithm(3);
}

// Maximum Aperture and No Filtering fix the same values, once, coming from
// Default or Custom; they differ only in how a run keeps events.
void CPredictionFilterDlg::ApplyFixedAlgorithm(int nAlgorithm)
{
    m_nAlgorithm = nAlgorithm;
    // Disabled fields mean a fixed algorithm is already in force and its values stay; going from
    // Maximum Aperture to No Filtering only changes the number.
    if (!GetDlgItem(IDC_PF_AGE)->IsWindowEnabled())
        return;
    // The values New Predictions' Continue gives such a set.
    const CPredictions::CFixedFilter fixed;
    m_nAge = fixed.m_nObserverAge;
    m_nExperience = fixed.m_nExperience;
    m_fAperture = static_cast<float>(fixed.m_dAperture);
    m_fOpticalEfficiency = static_cast<float>(fixed.m_dOpticalEfficiency);
    m_nLocalHorizon = fixed.m_nLocalHorizon;
    m_fSunAltitude = static_cast<float>(fixed.m_dMaxSunAltitude);
    m_dElongation = fixed.m_dMinElongation;
    // A single limit covers all four magnitude cases.
    m_fDaytimeLimit = m_fDarkLimbLimit = m_fBrightLimbLimit = m_fFullMoonLimit =
        static_cast<float>(fixed.m_dMagnitudeLimit);
    UpdateData(FALSE);
    EnableEditableFields(FALSE);
}

void CPredictionFilterDlg::SwitchToCustom()
{
    // Only Default gives way; under Custom or a fixed algorithm, editing leaves the algorithm as
    // it is.
    if (m_nAlgorithm != 0)
        return;
    m_nAlgorithm = 1;
    CheckRadioButton(IDC_PF_ALGORITHM, IDC_PF_NO_FILTERING, IDC_PF_CUSTOM);
}

void CPredictionFilterDlg::OnSwitchToCustom()
{
    if (TakeOver())
        SwitchToCustom();
}

void CPredictionFilterDlg::OnLeaveField()
{
    if (TakeOverOnLeave())
        SwitchToCustom();
}

void CPredictionFilterDlg::OnLeaveAperture()
{
    if (TakeOverOnLeave())
        FollowAperture();
}

void CPredictionFilterDlg::FollowAperture()
{
    // Any aperture change ends Default, and then the limits follow the new aperture.
    SwitchToCustom();
    SetDefaultMagnitudeLimits();
    UpdateData(FALSE);
}

// Runs the kill-focus follow-up for the control with id nField, so that OK can finish the field
// that still has the focus; ids without a follow-up do nothing.
void CPredictionFilterDlg::FollowFieldLeft(UINT nField)
{
    if (nField == IDC_PF_APERTURE)
        FollowAperture();
    else if (nField == IDC_PF_GRAZE_DISTANCE)
        FollowGrazeUnit(m_nDistanceUnit);
    else if (nField == IDC_PF_GRAZE_INTERVAL)
        FollowGrazeUnit(m_nIntervalUnit);
    else if (std::find(std::begin(FieldsLeftToCustom), std::end(FieldsLeftToCustom), nField) !=
             std::end(FieldsLeftToCustom))
        SwitchToCustom();
}

// The graze distance and interval share one unit: the one of the field the
// user last entered or chose.
void CPredictionFilterDlg::FollowGrazeUnit(int nUnit)
{
    SwitchToCustom();
    m_nDistanceUnit = m_nIntervalUnit = nUnit;
    MakeGrazeTexts();
    UpdateData(FALSE);
}

void CPredictionFilterDlg::OnLeaveDistance()
{
    if (TakeOverOnLeave())
        FollowGrazeUnit(m_nDistanceUnit);
}

void CPredictionFilterDlg::OnLeaveInterval()
{
    if (TakeOverOnLeave())
        FollowGrazeUnit(m_nIntervalUnit);
}

void CPredictionFilterDlg::OnDistanceUnit()
{
    // TakeOver has already read the list, so m_nDistanceUnit holds the new choice, which the
    // interval unit then follows.
    if (TakeOver())
        FollowGrazeUnit(m_nDistanceUnit);
}

void CPredictionFilterDlg::OnIntervalUnit()
{
    if (TakeOver())
        FollowGrazeUnit(m_nIntervalUnit);
}

void CPredictionFilterDlg::OnLimbYes()
{
    // With usable limb data, Yes stays. Otherwise the choice is forced back to No, index 1, and
    // the focus moves there.
    if (theFiles.m_limbProfileFiles.HasUsableData())
        return;
    m_nUseLimbData = 1;
    CheckRadioButton(IDC_PF_LIMB_YES, IDC_PF_LIMB_NO, IDC_PF_LIMB_NO);
    GotoDlgCtrl(GetDlgItem(IDC_PF_LIMB_NO));
}

// No limb data where Default uses them is no Default any more.
void CPredictionFilterDlg::OnLimbNo()
{
    // The value before the click is compared, so a click on a No that is already chosen does not
    // end Default.
    const int shown = m_nUseLimbData;
    if (TakeOver() && m_nUseLimbData != shown)
        SwitchToCustom();
}

void CPredictionFilterDlg::OnGrazesYes()
{
    if (!TakeOver())
        return;
    // Without the limb data Default uses.
    if (m_nUseLimbData == 0)
        SwitchToCustom();
    // Index 1 is No, so after a successful TakeOver, grazes-only always turns the limb data off.
    m_nUseLimbData = 1;
    GotoDlgCtrl(GetDlgItem(IDC_PF_GRAZE_DISTANCE));
    UpdateData(FALSE);
}

void CPredictionFilterDlg::MakeGrazeTexts()
{
    // degreesPerKm is the angle one kilometre spans on the Earth's circumference; a mile counts as
    // 1.609 km.
    const double degreesPerKm = 360.0 / g_dEarthCircumference;
    const BOOL angular = m_nDistanceUnit == 2 || m_nDistanceUnit == 3;
    if (!angular) {
        const double perUnit = m_nDistanceUnit == 1 ? degreesPerKm * 1.609 : degreesPerKm;
        const double distance = m_fGrazeDistance * perUnit;
        const double interval = m_nGrazeInterval * perUnit;
        // Below one degree the text switches to minutes, so 0.25 degrees reads 15.00'.
        if (distance >= 1.0)
            m_strDistanceText.Format("%.2f\xB0", distance);
        else
            m_strDistanceText.Format("%.2f'", distance * 60.0);
        if (interval >= 1.0)
            m_strIntervalText.Format("%.2f \xB0", interval);
        else
            m_strIntervalText.Format("%.2f '", interval * 60.0);
    } else {
        // For angular units the texts show kilometres: 1/degreesPerKm km per degree, and a
        // sixtieth of that for index 3.
        const double kmPerUnit = m_nDistanceUnit == 2 ? 1.0 / degreesPerKm : 1.0 / (60.0 * degreesPerKm);
        m_strDistanceText.Format("%.0f km", m_fGrazeDistance * kmPerUnit);
        m_strIntervalText.Format("%.2f km", m_nGrazeInterval * kmPerUnit);
    }
    // A value past the largest distance, which OK refuses, is not converted:
    // its digits would run past the room of its text.
    const double largest = MaxGrazeDistance[m_nDistanceUnit >= 0 && m_nDistanceUnit < 4 ? m_nDistanceUnit : 0];
    // A NaN value also fails this test, so it shows no text.
    if (!(std::fabs(static_cast<double>(m_fGrazeDistance)) <= largest))
        m_strDistanceText.Empty();
    if (!(std::fabs(static_cast<double>(m_nGrazeInterval)) <= largest))
        m_strIntervalText.Empty();
    // In edit mode, each redraw also stores in the set whether the Dutch grid applies, from the
    // station and the distance unit.
    if (!m_bViewMode)
        if (CPredictions* set = Predictions())
            set->m_bDutchGrid =
                CPredictions::UsesDutchGrid(m_pCombination ? m_pCombination->m_pStation : nullptr, m_nDistanceUnit);
}

void CPredictionFilterDlg::OnOK()
{
    if (!TakeOver())
        return;
    // Enter ends a typed value as Tab does.
    if (const CWnd* focus = GetFocusCtrl())
        FollowFieldLeft(static_cast<UINT>(focus->GetDlgCtrlID()));
    // View mode closes without the graze band check.
    if (m_bViewMode) {
        EndDialog(IDOK);
        return;
    }
    // A non-null text names why the distance and interval are refused; the call also gives the
    // point count that TakeBack stores.
    if (const char* refusal =
            CPredictions::GrazeBandRefusal(m_fGrazeDistance, m_nGrazeInterval, m_nDistanceUnit, &m_nGrazePointCount)) {
        AfxMessageBox(refusal, MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_PF_GRAZE_DISTANCE));
        return;
    }
    EndDialog(IDOK);
}
