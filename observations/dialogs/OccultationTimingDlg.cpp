/*
 * Times an occultation against the computer clock and turns the timing into a new observation.
 * OnSelect borrows the predictions viewer to pick an event that is still to come. OnTimePressed
 * reads the clock as the Time button goes down. OnTime turns that reading into date and
 * tenth-second time fields in the prediction set's zone, plus a UTC Julian date. OnEdit builds the
 * observation from those fields and the chosen prediction and inserts it into the document's list.
 * Edit stays disabled until a timing is accepted, and OnOK relies on that state to choose between
 * saving and cancelling.
 */
#include "observations/dialogs/OccultationTimingDlg.h"

#include <cmath>

#include "app/QelDoc.h"
#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/Observation.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "predictions/Prediction.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"
#include "registry/CurrentTime.h"
#include "shared/Messages.h"

namespace {

// "Local" only when m_nPredictionsIn is 1; any other value is treated as UTC.
const char* TimeScale(const CPredictions& set) { return set.m_timeZone.m_nPredictionsIn == 1 ? "Local" : "UTC"; }

}  // namespace

// The date and time members keep these defaults until OnTime fills them; m_nPredictionIndex -1
// means no prediction.
COccultationTimingDlg::COccultationTimingDlg(CWnd* pParentWnd)
    : CDialog(IDD_OCCULTATION_TIMING, pParentWnd), m_nPredictionIndex(-1), m_nDay(1), m_nMonth(1), m_nYear(1900),
      m_nHour(0), m_nMinute(0), m_dSecond(0.0), m_nTimeZone(21), m_dJulianDate(0.0), m_pDoc(nullptr),
      m_bPressed(FALSE), m_dPressedJD(0.0)
{
    MapClicked(IDC_OT_SELECT, &COccultationTimingDlg::OnSelect);
    // The pushed notification is mapped besides the click, so the clock is read on press and
    // OnTime uses that reading.
    MapNotify(IDC_OT_TIME, BN_PUSHED, &COccultationTimingDlg::OnTimePressed);
    MapClicked(IDC_OT_TIME, &COccultationTimingDlg::OnTime);
    MapClicked(IDC_OT_EDIT, &COccultationTimingDlg::OnEdit);
}

void COccultationTimingDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Occultation Timing").Size(222, 132);
    t.GroupBox("Prediction", IDC_STATIC, 7, 5, 150, 52);
    t.LText("Date:", IDC_STATIC, 13, 17, 45, 8);
    t.LText("", IDC_OT_PREDICTION_DATE, 60, 17, 92, 8);
    t.LText("Time:", IDC_STATIC, 13, 29, 45, 8);
    t.LText("", IDC_OT_PREDICTION_TIME, 60, 29, 92, 8);
    t.LText("XZ Number:", IDC_STATIC, 13, 41, 45, 8);
    t.LText("", IDC_OT_XZ_NUMBER, 60, 41, 92, 8);
    t.PushButton("&Select", IDC_OT_SELECT, 163, 10, 52, 14);
    t.GroupBox("Observation", IDC_STATIC, 7, 62, 150, 40);
    t.LText("Date:", IDC_STATIC, 13, 74, 45, 8);
    t.LText("", IDC_OT_OBSERVATION_DATE, 60, 74, 92, 8);
    t.LText("Time:", IDC_STATIC, 13, 86, 45, 8);
    t.LText("", IDC_OT_OBSERVATION_TIME, 60, 86, 92, 8);
    t.PushButton("&Time !", IDC_OT_TIME, 163, 62, 52, 40, BS_NOTIFY);
    t.PushButton("&Edit", IDC_OT_EDIT, 7, 111, 46, 14);
    t.DefPushButton("&OK", IDOK, 111, 111, 46, 14);
    t.PushButton("&Cancel", IDCANCEL, 163, 111, 52, 14);
}

void COccultationTimingDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_OT_PREDICTION_DATE, m_strPredictionDate);
    DDX_Text(pDX, IDC_OT_PREDICTION_TIME, m_strPredictionTime);
    DDX_Text(pDX, IDC_OT_XZ_NUMBER, m_strXZNumber);
    DDX_Text(pDX, IDC_OT_OBSERVATION_DATE, m_strObservationDate);
    DDX_Text(pDX, IDC_OT_OBSERVATION_TIME, m_strObservationTime);
}

BOOL COccultationTimingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a document the dialog closes at once as cancelled.
    if (m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Select needs a non-empty prediction list; Edit waits for a timing.
    if (CWnd* select = GetDlgItem(static_cast<int>(IDC_OT_SELECT)))
        select->EnableWindow(!m_pDoc->m_predictions.m_list.IsEmpty());
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_OT_EDIT)))
        edit->EnableWindow(FALSE);
    return TRUE;
}

void COccultationTimingDlg::OnSelect()
{
    if (m_pDoc == nullptr)
        return;
    UpdateData(TRUE);
    CViewPredictionsDlg view(this);
    view.m_pDoc = m_pDoc;
    if (view.DoModal() != IDOK)
        return;
    CPredictions& set = m_pDoc->m_predictions;
    // The viewer leaves its choice as the set's current prediction.
    const CPrediction* p = set.GetAt(set.m_nCurrent);
    if (p == nullptr)
        return;
    // Both UTC.
    if (p->m_dJD < CurrentUtcJulianDate()) {
        // A past event is refused: its fields are cleared and the index is set to -1, so OnEdit
        // would record an unidentified observation.
        AfxMessageBox(g_strMsgOccultationAlreadyOccured);
        m_nPredictionIndex = -1;
        m_strXZNumber.Empty();
        m_strPredictionDate.Empty();
        m_strPredictionTime.Empty();
        UpdateData(FALSE);
        return;
    }
    // Right-aligned in five places: 123 becomes "  123".
    m_strXZNumber.Format("%5u", static_cast<unsigned>(p->m_nXZNumber));
    m_strPredictionDate = p->m_strDate;
    m_strPredictionTime = p->m_strTime + " " + TimeScale(set);
    m_nPredictionIndex = set.m_nCurrent;
    UpdateData(FALSE);
}

// The clock is read as the button goes down; the click on release uses it.
void COccultationTimingDlg::OnTimePressed()
{
    CurrentUtcJulianDate(&m_dPressedJD);
    m_bPressed = TRUE;
}

void COccultationTimingDlg::OnTime()
{
    if (m_pDoc == nullptr)
        return;
    // A click with no press before it reads the clock now; clearing the flag makes each reading
    // serve one click only.
    double now = m_dPressedJD;
    if (!m_bPressed)
        CurrentUtcJulianDate(&now);
    m_bPressed = FALSE;
    UpdateData(TRUE);

    // The reading in the zone of the prediction set's times, rounded once
    // to the tenth; the Julian date is that of the fields.
    const CPredictions& set = m_pDoc->m_predictions;
    m_nTimeZone = NewObservationZone(set);
    const CTimeZone clock = ObservationTimeZone(set, nullptr, m_nTimeZone);
    const CObservationFields fields = UtcToZoneFields(now, clock);
    m_nDay = fields.m_nDay;
    m_nMonth = fields.m_nMonth;
    m_nYear = fields.m_nYear;
    m_nHour = fields.m_nHour;
    m_nMinute = fields.m_nMinute;
    m_dSecond = fields.m_dSecond;
    m_dJulianDate = ZoneFieldsToUtc(fields, clock, now);

    ConvertDMYToDate(m_nDay, m_nMonth, m_nYear, 0, &m_strObservationDate);
    // To a tenth of a second, matching the fields.
    ConvertHMSToTime(m_nHour, m_nMinute, m_dSecond, 0.1, &m_strObservationTime);
    m_strObservationTime = m_strObservationTime + " " + TimeScale(set);
    UpdateData(FALSE);

    // With a prediction chosen, more than 10 s between it and the reading asks for confirmation;
    // 0.0002 days is 17.28 s. Any answer but Yes returns before Edit is enabled, so Edit keeps its
    // previous state.
    if (const CPrediction* p = set.GetAt(m_nPredictionIndex))
        if (std::fabs(p->m_dJD - now) * 86400.0 > 10.0 && AfxMessageBox(g_strMsgPredictionTimeDiffers, MB_YESNO) != IDYES)
            return;
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_OT_EDIT)))
        edit->EnableWindow(TRUE);
}

void COccultationTimingDlg::OnEdit()
{
    if (m_pDoc == nullptr)
        return;
    CObservations& list = m_pDoc->m_observations;
    CPredictions& set = m_pDoc->m_predictions;
    // Made the list's current observation before RememberPrevious and every list call below.
    auto* o = new CObservation;
    list.m_pCurrent = o;
    list.RememberPrevious();
    o->m_nDay = m_nDay;
    o->m_nMonth = m_nMonth;
    o->m_nYear = m_nYear;
    o->m_nHour = m_nHour;
    o->m_nMinute = m_nMinute;
    o->m_dSecond = m_dSecond;

    // Observer, telescope, station and magnitude first, so that the timing
    // method is the observer's and its S/N is adjusted to the magnitude.
    list.ChooseObserverTelescopeStation(m_pDoc->m_settings);
    list.ChooseMounting(TRUE);
    o->m_strDoubleStar = "No";
    // A chosen prediction supplies the object, and the prediction and observation are linked to
    // each other.
    if (CPrediction* p = set.GetAt(m_nPredictionIndex)) {
        o->m_strName = p->m_strName;
        o->m_nXZNumber = p->m_nXZNumber;
        o->m_fMagnitude = KnownOrNone(p->m_fMagnitude);
        o->m_strPhenomenon = p->m_strPhenomenon;
        o->m_strLimb = p->m_strLimb;
        o->m_bIdentified = TRUE;
        o->m_bPredicted = TRUE;
        o->m_pPrediction = p;
        p->m_pObservation = o;
    } else {
        o->m_nXZNumber = 0;
        o->m_fMagnitude = 0.0f;
        o->m_bIdentified = FALSE;
        o->m_bPredicted = FALSE;
        o->m_strPhenomenon = "Disappearence";
        o->m_strLimb = "Dark limb";
    }
    // Date and time first, then the zone and Julian date stamp, then timing method, circumstances,
    // list line and statistics, with the sorted insert last.
    list.SetDateTime(set);
    StampNewObservation(list, m_nTimeZone, m_dJulianDate);
    list.ChooseTimingMethod(m_pDoc->m_settings);
    list.CarryOverCircumstances(TRUE);
    list.BuildListLine();
    list.AddToStatistics();
    list.InsertSorted();
    // IDOK tells the caller an observation was added.
    EndDialog(IDOK);
}

// Saves only while Edit is enabled, that is after an accepted timing; otherwise it cancels.
void COccultationTimingDlg::OnOK()
{
    const CWnd* edit = GetDlgItem(static_cast<int>(IDC_OT_EDIT));
    if (edit != nullptr && edit->IsWindowEnabled())
        OnEdit();
    else
        EndDialog(IDCANCEL);
}
