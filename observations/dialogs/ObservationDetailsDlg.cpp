/*
 * Shows one observation from the document's list in a read-only dialog whose layout is built in
 * code, and steps through the list. OnBuildTemplate stacks four groups of labelled edits in two
 * columns through AddGroup and sizes the dialog to the taller column. ShowObservation makes the
 * observation at m_nIndex the list's current one, and Fill formats every value into m_astrFields
 * by control id. UpdateData(FALSE) then pushes those texts through DoDataExchange. Previous and
 * Next move m_nIndex and call ShowObservation again, which also disables the stepping button at
 * either end of the list.
 */
#include "observations/dialogs/ObservationDetailsDlg.h"

#include "app/QelDoc.h"
#include "common/Common.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/ObservationChoices.h"
#include "observations/dialogs/SettingDetailsDlg.h"
#include "predictions/dialogs/StarDetailsDlg.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"
#include "shared/SharedConstants.h"

namespace {

// Fills the reaction time and accuracy fields of a graze event, whose timing values are not shown.
const CString kSixBlanks(' ', 6);

// Field indexes by id - IDC_OD_DATE, so every id here must lie between IDC_OD_DATE and
// IDC_OD_MAGNIFICATION.
struct FieldRow {
    const char* label;
    UINT id;
    int lines;  // the comments get three and scroll for more
};

// Rows are laid out top to bottom in this order; a doubled ampersand shows as one "&" instead of
// marking a mnemonic.
const FieldRow kTimingRows[] = {
    {"Date:", IDC_OD_DATE, 1},
    {"Time:", IDC_OD_TIME, 1},
    {"Day:", IDC_OD_DAY, 1},
    {"Reaction Time:", IDC_OD_REACTION_TIME, 1},
    {"Accuracy:", IDC_OD_ACCURACY, 1},
    {"Personal Equation:", IDC_OD_PERSONAL_EQUATION, 1},
    {"Certainty:", IDC_OD_CERTAINTY, 1},
    {"Graze Event:", IDC_OD_GRAZE_EVENT, 1},
    {"Timekeeping:", IDC_OD_TIMEKEEPING, 1},
    {"Timing && Recording 1:", IDC_OD_METHOD1, 1},
    {"Timing && Recording 2:", IDC_OD_METHOD2, 1},
    {"Signal to Noise Ratio:", IDC_OD_SIGNAL_TO_NOISE, 1},
};
const FieldRow kSetupRows[] = {
    {"Observer:", IDC_OD_OBSERVER, 1},
    {"Telescope:", IDC_OD_TELESCOPE, 1},
    {"Station:", IDC_OD_STATION, 1},
    {"Magnification:", IDC_OD_MAGNIFICATION, 1},
};
const FieldRow kObjectRows[] = {
    {"Name:", IDC_OD_NAME, 1},
    {"XZ Number:", IDC_OD_XZ_NUMBER, 1},
    {"Magnitude:", IDC_OD_MAGNITUDE, 1},
    {"Identified:", IDC_OD_IDENTIFIED, 1},
    {"Phenomenon:", IDC_OD_PHENOMENON, 1},
    {"Position:", IDC_OD_POSITION, 1},
    {"Double Star Comp:", IDC_OD_DOUBLE_STAR, 1},
    {"Graze:", IDC_OD_GRAZE, 1},
};
const FieldRow kCircumstanceRows[] = {
    {"Seeing:", IDC_OD_SEEING, 1},
    {"Transparency:", IDC_OD_TRANSPARENCY, 1},
    {"Remarks:", IDC_OD_REMARKS, 1},
    {"Temperature:", IDC_OD_TEMPERATURE, 1},
    {"ILOC Comments:", IDC_OD_ILOC_COMMENTS, 3},
    {"Personal Comments:", IDC_OD_PERSONAL_COMMENTS, 3},
};

// A group of labelled read-only fields; returns the y below it. The fields
// are edits, so that a name or comment longer than the field scrolls into
// view instead of being cut.
template <std::size_t N>
int AddGroup(CDialogTemplate& t, const char* title, int x, int y, const FieldRow (&rows)[N])
{
    // The first row starts 12 units below the group's top to clear the box title; each label sits
    // 2 lower to centre on its 12-unit edit.
    int rowY = y + 12;
    for (const FieldRow& row : rows) {
        t.LText(row.label, IDC_STATIC, x + 6, rowY + 2, 78, 8);
        int cy = 12;
        if (row.lines == 1) {
            t.EditText(row.id, x + 86, rowY, 120, cy, ES_AUTOHSCROLL | ES_READONLY);
        } else {
            // Four units plus eight per line, so three lines give 28.
            cy = 4 + 8 * row.lines;
            t.EditText(row.id, x + 86, rowY, 120, cy, ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL);
        }
        // A single-line row advances 14, a three-line row 30.
        rowY += cy + 2;
    }
    // Worked example: the twelve timing rows from y = 4 end at rowY = 4 + 12 + 12 * 14 = 184, so
    // bottom is 187 and the box is 183 high.
    const int bottom = rowY + 3;
    // The 212-wide box encloses labels from x + 6 and edits that end at x + 206.
    t.GroupBox(title, IDC_STATIC, x, y, 212, bottom - y);
    return bottom;
}

CString YesNo(BOOL b) { return b ? g_strYes : g_strNo; }

}  // namespace

// Only these four buttons are mapped; OK is not mapped here.
CObservationDetailsDlg::CObservationDetailsDlg(CWnd* pParent) : CDialog(IDD_OBSERVATION_DETAILS, pParent)
{
    MapClicked(IDC_OD_OBJECT_DETAILS, &CObservationDetailsDlg::OnObjectDetails);
    MapClicked(IDC_OD_SETTING_DETAILS, &CObservationDetailsDlg::OnSettingDetails);
    MapClicked(IDC_OD_PREVIOUS, &CObservationDetailsDlg::OnPrevious);
    MapClicked(IDC_OD_NEXT, &CObservationDetailsDlg::OnNext);
}

// Worked layout: timing ends at 187 and set-up, from 191, at 262; object ends at 131 and
// circumstances, from 135, at 266. The buttons go at 266 + 6 = 272 and the dialog is 293 high. The
// right column starts at 225 = 7 + 212 + 6.
void CObservationDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    const int timingBottom = AddGroup(t, "Timing", 7, 4, kTimingRows);
    const int setupBottom = AddGroup(t, "Set-up", 7, timingBottom + 4, kSetupRows);
    const int objectBottom = AddGroup(t, "Object", 225, 4, kObjectRows);
    const int circumstancesBottom = AddGroup(t, "Circumstances", 225, objectBottom + 4, kCircumstanceRows);
    const int buttons = (setupBottom > circumstancesBottom ? setupBottom : circumstancesBottom) + 6;
    t.Caption("Observation Details").Size(444, buttons + 21);
    t.PushButton("Object &Details", IDC_OD_OBJECT_DETAILS, 7, buttons, 64, 14, WS_GROUP);
    t.PushButton("&Setting Details", IDC_OD_SETTING_DETAILS, 77, buttons, 64, 14);
    t.PushButton("<<&Previous", IDC_OD_PREVIOUS, 225, buttons, 64, 14);
    t.PushButton("&Next>>", IDC_OD_NEXT, 295, buttons, 64, 14);
    t.DefPushButton("OK", IDOK, 381, buttons, 56, 14);
}

BOOL CObservationDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Filled after the base initialisation, once the controls exist.
    ShowObservation();
    // The fields are for reading: the dialog opens on OK, not on the first field.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE because focus has already been placed on OK.
    return FALSE;
}

void CObservationDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Moves each field in id order, so the field array and the ids must cover the same unbroken
    // range.
    for (UINT id = IDC_OD_DATE; id <= IDC_OD_MAGNIFICATION; ++id)
        DDX_Text(pDX, static_cast<int>(id), Field(id));
}

// Examples: 0.05 gives "0.05 s", 0.34 gives "0.3 s", 12.6 gives "13 s".
CString CObservationDetailsDlg::SecondsText(double dSeconds)
{
    CString text;
    if (dSeconds < 0.1)
        text.Format("%.2f s", dSeconds);
    else if (dSeconds < 10.0)
        text.Format("%.1f s", dSeconds);
    else
        text.Format("%.0f s", dSeconds);
    return text;
}

void CObservationDetailsDlg::ShowObservation()
{
    CObservations& list = m_pDoc->m_observations;
    // With no observation at m_nIndex the fields keep their previous texts; only the button states
    // below change.
    if (CObservation* o = list.GetAt(m_nIndex)) {
        list.m_pCurrent = o;
        Fill(*o);
        // Star details need a star, which only a nonzero XZ number names.
        GetDlgItem(IDC_OD_OBJECT_DETAILS)->EnableWindow(o->m_nXZNumber != 0);
        UpdateData(FALSE);
        GetDlgItem(IDC_OD_PREVIOUS)->EnableWindow(TRUE);
        GetDlgItem(IDC_OD_NEXT)->EnableWindow(TRUE);
    }
    // The end checks follow the enabling: with m_nCount 1 and m_nIndex 0 both buttons end
    // disabled.
    if (m_nIndex <= 0)
        GetDlgItem(IDC_OD_PREVIOUS)->EnableWindow(FALSE);
    if (m_nIndex >= m_nCount - 1)
        GetDlgItem(IDC_OD_NEXT)->EnableWindow(FALSE);
}

void CObservationDetailsDlg::Fill(const CObservation& o)
{
    const CString blanks = g_strFourteenBlanks;
    // An empty graze event text marks an ordinary timing, which alone shows reaction time and
    // accuracy.
    const bool ordinary = o.m_strGrazeEvent.IsEmpty();
    // Temperature and magnification belong to a timed event or a miss.
    const bool timed = ordinary || o.m_strGrazeEvent == g_strMissed;

    Field(IDC_OD_DATE) = o.m_strDate;
    // The time carries its zone: UTC when m_nTimeZone equals g_nUtcZone, otherwise local.
    Field(IDC_OD_TIME) = o.m_strTime + " " + (o.m_nTimeZone == g_nUtcZone ? g_strUTC : g_strLocal);
    // The day of the date shown, which is in the observation's own zone.
    double localDate = 0.0;
    // Converted at noon, well away from either midnight of the stored date.
    ConvertDateToJulianDate(0, o.m_nYear, o.m_nMonth, o.m_nDay, 12, 0, 0.0, &localDate);
    Field(IDC_OD_DAY) = GetDayName(localDate);
    Field(IDC_OD_REACTION_TIME) = ordinary ? SecondsText(o.m_fReactionTime) : kSixBlanks;
    Field(IDC_OD_ACCURACY) = ordinary ? SecondsText(o.m_fAccuracy) : kSixBlanks;
    Field(IDC_OD_PERSONAL_EQUATION) = o.m_strPersonalEquation;
    Field(IDC_OD_CERTAINTY) = o.m_strCertainty;
    Field(IDC_OD_GRAZE_EVENT) = ordinary ? blanks : o.m_strGrazeEvent;
    const CTimingMethod* method = o.m_pTimingMethod;
    // Without a timing method all three method fields are blank.
    Field(IDC_OD_TIMEKEEPING) = method ? method->m_strTimekeeping : blanks;
    Field(IDC_OD_METHOD1) = method ? method->m_strMethod1 : blanks;
    Field(IDC_OD_METHOD2) = method ? method->m_strMethod2 : blanks;
    // Blank unless positive; 12.34 shows as "12.3".
    Field(IDC_OD_SIGNAL_TO_NOISE) = blanks;
    if (o.m_fSignalToNoise > 0.0f)
        Field(IDC_OD_SIGNAL_TO_NOISE).Format("%.1f", o.m_fSignalToNoise);

    Field(IDC_OD_NAME) = o.m_strName;
    // An XZ number of 0 and a magnitude of 0.0 both mean none and show blank.
    Field(IDC_OD_XZ_NUMBER) = blanks;
    if (o.m_nXZNumber != 0)
        Field(IDC_OD_XZ_NUMBER).Format("%u", static_cast<unsigned>(o.m_nXZNumber));
    Field(IDC_OD_MAGNITUDE) = blanks;
    if (o.m_fMagnitude != 0.0f)
        Field(IDC_OD_MAGNITUDE).Format("%.1f", o.m_fMagnitude);
    Field(IDC_OD_IDENTIFIED) = YesNo(o.m_bIdentified);
    Field(IDC_OD_PHENOMENON) = o.m_strPhenomenon;
    Field(IDC_OD_POSITION) = o.m_strLimb;
    Field(IDC_OD_DOUBLE_STAR) = o.m_strDoubleStar;
    Field(IDC_OD_GRAZE) = YesNo(o.m_bGraze);

    Field(IDC_OD_SEEING) = o.m_strSeeing;
    Field(IDC_OD_TRANSPARENCY) = o.m_strTransparency;
    Field(IDC_OD_REMARKS) = o.m_strRemarks;
    Field(IDC_OD_TEMPERATURE) = blanks;
    // Only for timed events that recorded a temperature.
    if (timed && o.m_fTemperature != g_fTemperatureNotGiven)
        Field(IDC_OD_TEMPERATURE) = WholeDegreesText(o.m_fTemperature) + " \xB0" "C";
    Field(IDC_OD_ILOC_COMMENTS) = o.m_strILOCComments;
    Field(IDC_OD_PERSONAL_COMMENTS) = o.m_strPersonalComments;

    // Each registry pointer may be null, which shows blanks.
    Field(IDC_OD_OBSERVER) = o.m_pObserver ? o.m_pObserver->m_strName : blanks;
    Field(IDC_OD_TELESCOPE) = o.m_pTelescope ? o.m_pTelescope->m_strDescription : blanks;
    Field(IDC_OD_STATION) = o.m_pStation ? o.m_pStation->m_strLocation : blanks;
    Field(IDC_OD_MAGNIFICATION) = blanks;
    // A magnification of 0 counts as not given; 120 shows as "120 X".
    if (timed && o.m_nMagnification != 0)
        Field(IDC_OD_MAGNIFICATION).Format("%d X", o.m_nMagnification);
}

void CObservationDetailsDlg::OnObjectDetails()
{
    // Re-reads the observation and does nothing without one or without an XZ number.
    const CObservation* o = m_pDoc->m_observations.GetAt(m_nIndex);
    if (o == nullptr || o->m_nXZNumber == 0)
        return;
    CStarDetailsDlg details(this);
    details.m_nXZNumber = o->m_nXZNumber;
    details.DoModal();
}

void CObservationDetailsDlg::OnSettingDetails()
{
    CSettingDetailsDlg details(this);
    details.m_pDoc = m_pDoc;
    details.DoModal();
}

void CObservationDetailsDlg::OnPrevious()
{
    // At the first index Previous does nothing; otherwise ShowObservation refreshes fields and
    // buttons after the step.
    if (m_nIndex <= 0)
        return;
    --m_nIndex;
    ShowObservation();
}

void CObservationDetailsDlg::OnNext()
{
    // m_nCount - 1 is the last index.
    if (m_nIndex >= m_nCount - 1)
        return;
    ++m_nIndex;
    ShowObservation();
}
