/*
 * Runs the console for recording observations: the document's predictions and observations in two
 * lists, where a selection in one is followed in the other. Select turns a past prediction into an
 * observation, or into a series of graze events; New makes a free observation. Both then open the
 * edit dialog on the new row. A 500 ms timer warns as the first future prediction draws near and,
 * once it has passed, offers to record it. m_nOpen counts the message boxes and child dialogs that
 * are open, so the timer never asks while another one is showing. Finish stops the timer, closes
 * Find and frees the library. m_pDoc must be set before the dialog opens.
 */
#include "observations/dialogs/NewObservationsDlg.h"

#include <algorithm>
#include <cmath>

#include "app/LibraryLoaders.h"
#include "app/QelDoc.h"
#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/Observation.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/ObservationListColumns.h"
#include "observations/dialogs/WarningDlg.h"
#include "predictions/Prediction.h"
#include "predictions/dialogs/GrazeEventsDlg.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/PredictionListRows.h"
#include "registry/CurrentTime.h"
#include "shared/Messages.h"

namespace {

constexpr UINT_PTR kWarningTimer = 1;
// At one tick every half second, the flicker switches the selection on and off twice a second.
constexpr UINT kWarningTick = 500;  // ms

// Shown in place of "Nr n" when there is no number to show.
constexpr const char* kNoNumber = "     ";

}  // namespace

CNewObservationsDlg::CNewObservationsDlg(CWnd* pParentWnd)
    : CDialog(IDD_NEW_OBSERVATIONS, pParentWnd), m_nPredictionIndex(0), m_nObservationIndex(0),
      m_pPrediction(nullptr), m_bFutureExists(FALSE), m_pWarnedPrediction(nullptr), m_nWarnedIndex(0),
      m_bShowMessage(TRUE), m_bAskAfterEvent(TRUE), m_bFlickerOn(TRUE), m_nTimer(0), m_dMinutesToEvent(0.0),
      m_pFindDlg(nullptr), m_pDoc(nullptr), m_bChanged(FALSE), m_nOpen(0), m_bClosing(FALSE)
{
    // A double-click works like a button: on a prediction it records it (Select), on an
    // observation it edits it.
    MapNotify(IDC_NO_PREDICTION_LIST, LBN_SELCHANGE, &CNewObservationsDlg::OnSelchangePredictionList);
    MapNotify(IDC_NO_PREDICTION_LIST, LBN_DBLCLK, &CNewObservationsDlg::OnSelect);
    MapNotify(IDC_NO_OBSERVATION_LIST, LBN_SELCHANGE, &CNewObservationsDlg::OnSelchangeObservationList);
    MapNotify(IDC_NO_OBSERVATION_LIST, LBN_DBLCLK, &CNewObservationsDlg::OnEdit);
    MapClicked(IDC_NO_WARNING, &CNewObservationsDlg::OnWarning);
    MapClicked(IDC_NO_LAST, &CNewObservationsDlg::OnLast);
    MapClicked(IDC_NO_SELECT, &CNewObservationsDlg::OnSelect);
    MapClicked(IDC_NO_PREDICTION_DETAILS, &CNewObservationsDlg::OnPredictionDetails);
    MapClicked(IDC_NO_NEW, &CNewObservationsDlg::OnNew);
    MapClicked(IDC_NO_EDIT, &CNewObservationsDlg::OnEdit);
    MapClicked(IDC_NO_DELETE, &CNewObservationsDlg::OnDelete);
    MapClicked(IDC_NO_OBSERVATION_DETAILS, &CNewObservationsDlg::OnObservationDetails);
    MapClicked(IDC_NO_FIND, &CNewObservationsDlg::OnFind);
}

CNewObservationsDlg::~CNewObservationsDlg()
{
    // The Find dialog's window is a child of ours in Qt: it goes first.
    CloseFind();
    // Destroys the window only if it still exists, since it may already be gone.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

// The lists span the dialog, so that the headers fit above them; the
// buttons of each list stand in a row under it.
void CNewObservationsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    constexpr DWORD kListStyle = LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP;
    t.Caption("New Observations").Size(361, 233);
    t.GroupBox("Predictions", IDC_STATIC, 4, 2, 353, 110);
    t.LText("Pred Nr", IDC_NO_PREDICTION_NUMBER, 10, 12, 40, 8);
    t.LText(g_strPredictionListHeading, IDC_STATIC, 8 + platform::gui::kListTextInset, 22, 344, 8);
    t.ListBox(IDC_NO_PREDICTION_LIST, 8, 31, 345, 60, kListStyle);
    t.PushButton("&Warning", IDC_NO_WARNING, 8, 94, 48, 14);
    t.PushButton("L&ast", IDC_NO_LAST, 60, 94, 48, 14);
    t.PushButton("&Select", IDC_NO_SELECT, 112, 94, 48, 14);
    t.PushButton("&Details", IDC_NO_PREDICTION_DETAILS, 164, 94, 48, 14);
    t.GroupBox("Observations", IDC_STATIC, 4, 114, 353, 97);
    t.LText("Obs Nr", IDC_NO_OBSERVATION_NUMBER, 10, 124, 40, 8);
    t.LText(g_szObservationListHeading, IDC_STATIC, 8 + platform::gui::kListTextInset, 134, 344, 8);
    t.ListBox(IDC_NO_OBSERVATION_LIST, 8, 143, 345, 47, kListStyle);
    t.PushButton("&New", IDC_NO_NEW, 8, 193, 48, 14);
    t.PushButton("&Edit", IDC_NO_EDIT, 60, 193, 48, 14);
    t.PushButton("De&lete", IDC_NO_DELETE, 112, 193, 48, 14);
    t.PushButton("De&tails", IDC_NO_OBSERVATION_DETAILS, 164, 193, 48, 14);
    t.PushButton("&Find", IDC_NO_FIND, 253, 215, 50, 14);
    t.DefPushButton("&OK", IDOK, 307, 215, 50, 14);
}

void CNewObservationsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Both number labels are written by ShowNumbers and then pushed to the controls with
    // UpdateData(FALSE).
    DDX_Text(pDX, IDC_NO_PREDICTION_NUMBER, m_strPredictionNumber);
    DDX_Text(pDX, IDC_NO_OBSERVATION_NUMBER, m_strObservationNumber);
}

CListBox& CNewObservationsDlg::PredictionList() const
{
    return *static_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_NO_PREDICTION_LIST)));
}

CListBox& CNewObservationsDlg::ObservationList() const
{
    return *static_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_NO_OBSERVATION_LIST)));
}

void CNewObservationsDlg::Enable(UINT nID, BOOL bEnable)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(nID)))
        control->EnableWindow(bEnable);
}

int CNewObservationsDlg::Box(LPCTSTR lpszText, UINT nType)
{
    // Raising the count around the modal box lets OnTimer see that something is open.
    ++m_nOpen;
    const int answer = AfxMessageBox(lpszText, nType);
    --m_nOpen;
    return answer;
}

int CNewObservationsDlg::RunChild(CDialog& dialog)
{
    // The same counting as Box, applied to child dialogs.
    ++m_nOpen;
    const int result = dialog.DoModal();
    --m_nOpen;
    return result;
}

// Boxes that other windows open through this dialog are counted as well.
int CNewObservationsDlg::OwnerMessageBox(LPCTSTR lpszText, UINT nType) { return Box(lpszText, nType); }

// Clearing the pointer lets the next OnFind create a fresh dialog.
void CNewObservationsDlg::OnFindDialogClosed() { m_pFindDlg = nullptr; }

// ---- Opening ---------------------------------------------------------------

BOOL CNewObservationsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Nothing can be shown without a document, so the dialog cancels at once.
    if (m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CPredictions& set = m_pDoc->m_predictions;
    CListBox& predictions = PredictionList();
    SetPredictionListTabStops(predictions);
    ObservationList().SetTabStops(g_nObservationListTabs, g_anObservationListTabs);

    // The observation rows must exist before the prediction selection below, because
    // OnSelchangePredictionList searches them.
    FillObservationList();
    // When a future prediction exists, it becomes the set's current one, and the prediction list
    // opens on it.
    m_bFutureExists = set.SelectFirstFuture(1) != 0;

    predictions.SetRedraw(FALSE);
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;)
        predictions.AddString(set.m_list.GetNext(pos)->m_strLine);
    predictions.SetRedraw(TRUE);
    // A current index that is out of range falls back to the first row.
    m_nPredictionIndex = set.m_nCurrent >= 0 && set.m_nCurrent < predictions.GetCount() ? set.m_nCurrent : 0;
    predictions.SetCurSel(m_nPredictionIndex);
    OnSelchangePredictionList();

    if (m_bFutureExists) {
        // The prediction the timer watches, and its row, which the flicker and the question after
        // the event use.
        m_pWarnedPrediction = set.m_pCurrent;
        m_nWarnedIndex = m_nPredictionIndex;
    } else {
        // With nothing ahead, the last observation is selected. On an empty list the row is -1,
        // which clears the selection.
        SelectObservationRow(ObservationList().GetCount() - 1);
        OnSelchangeObservationList();
    }

    // The result is stored globally because it also gates the prediction Details button and
    // freeing the library in Finish. If loading fails, the dialog cancels.
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    if (!g_bAstrolexLoaded) {
        EndDialog(IDCANCEL);
        return TRUE;
    }

    SetFindButton();
    ArmWarning();
    SetLastButton();
    SetPredictionDetailsButton();
    SetObservationButtons();
    return TRUE;
}

void CNewObservationsDlg::FillObservationList()
{
    CListBox& rows = ObservationList();
    rows.SetRedraw(FALSE);
    rows.ResetContent();
    const CObservations& list = m_pDoc->m_observations;
    for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr;)
        rows.AddString(list.m_list.GetNext(pos)->m_strListLine);
    rows.SetRedraw(TRUE);
}

void CNewObservationsDlg::SelectObservationRow(int nRow)
{
    CListBox& rows = ObservationList();
    rows.SetCurSel(nRow >= 0 && nRow < rows.GetCount() ? nRow : -1);
}

// ---- Buttons and labels ----------------------------------------------------

void CNewObservationsDlg::SetFindButton()
{
    // Find is enabled as long as either list has something to search.
    Enable(IDC_NO_FIND, !m_pDoc->m_predictions.m_list.IsEmpty() || !m_pDoc->m_observations.m_list.IsEmpty());
}

// The test makes the last prediction not later than now the current one.
void CNewObservationsDlg::SetLastButton() { Enable(IDC_NO_LAST, m_pDoc->m_predictions.SelectCurrent() != 0); }

void CNewObservationsDlg::SetSelectButton()
{
    // Select is enabled only once the prediction's instant (UTC Julian date) has passed.
    const BOOL past = m_pPrediction != nullptr && !m_pDoc->m_predictions.m_list.IsEmpty() &&
                      CurrentUtcJulianDate() >= m_pPrediction->m_dJD;
    Enable(IDC_NO_SELECT, past);
}

void CNewObservationsDlg::SetPredictionDetailsButton()
{
    // When Details is disabled, the prediction selection is cleared too.
    const BOOL enable = !m_pDoc->m_predictions.m_list.IsEmpty() && g_bAstrolexLoaded;
    Enable(IDC_NO_PREDICTION_DETAILS, enable);
    if (!enable)
        PredictionList().SetCurSel(-1);
}

void CNewObservationsDlg::SetObservationButtons()
{
    const BOOL enable = !m_pDoc->m_observations.m_list.IsEmpty();
    for (UINT id : {IDC_NO_EDIT, IDC_NO_DELETE, IDC_NO_OBSERVATION_DETAILS})
        Enable(id, enable);
    if (!enable)
        ObservationList().SetCurSel(-1);
}

void CNewObservationsDlg::ShowNumbers()
{
    if (PredictionList().GetCount() > 0)
        m_strPredictionNumber.Format("Nr %d", m_nPredictionIndex + 1);
    else
        m_strPredictionNumber = kNoNumber;
    const CObservations& list = m_pDoc->m_observations;
    // A number is shown only for a current observation that has a phenomenon. It is the list's
    // m_nNumber, not the row.
    if (ObservationList().GetCount() > 0 && list.m_pCurrent != nullptr && !list.m_pCurrent->m_strPhenomenon.IsEmpty())
        m_strObservationNumber.Format("Nr %d", list.m_nNumber);
    else
        m_strObservationNumber = kNoNumber;
    UpdateData(FALSE);
}

// ---- Selection -------------------------------------------------------------

void CNewObservationsDlg::OnSelchangePredictionList()
{
    if (m_pDoc == nullptr)
        return;
    m_nPredictionIndex = PredictionList().GetCurSel();
    m_pPrediction = m_pDoc->m_predictions.GetAt(m_nPredictionIndex);
    if (m_pPrediction != nullptr) {
        // The first observation row naming the star.
        CString xz;
        // The XZ number is matched as a substring anywhere in the row text. The first row
        // containing those digits is taken.
        xz.Format("%d", m_pPrediction->m_nXZNumber);
        CListBox& rows = ObservationList();
        const int count = rows.GetCount();
        int found = -1;
        CString text;
        for (int row = 0; row < count && found < 0; ++row) {
            rows.GetText(row, text);
            if (text.Find(xz) >= 0)
                found = row;
        }
        // With no match, the previous row is kept if it is still in range. Otherwise the first row
        // is used, or none if the list is empty.
        if (found >= 0)
            m_nObservationIndex = found;
        else if ((m_nObservationIndex < 0 || m_nObservationIndex >= count) && count > 0)
            m_nObservationIndex = 0;
        SelectObservationRow(m_nObservationIndex);
    }
    ShowNumbers();
    SetSelectButton();
}

void CNewObservationsDlg::OnSelchangeObservationList()
{
    if (m_pDoc == nullptr)
        return;
    m_nObservationIndex = ObservationList().GetCurSel();
    if (m_nObservationIndex >= 0) {
        CObservations& list = m_pDoc->m_observations;
        CPredictions& set = m_pDoc->m_predictions;
        // The document's current observation follows the selected row.
        list.m_nCurrent = m_nObservationIndex;
        list.SelectObservation(m_nObservationIndex);
        const CObservation* o = list.m_pCurrent;
        // Only an identified observation linked to a prediction moves the prediction selection.
        // That prediction's row is found by comparing pointers.
        if (o != nullptr && o->m_pPrediction != nullptr && o->m_bIdentified) {
            int row = 0;
            for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr; ++row) {
                CPrediction* p = set.m_list.GetNext(pos);
                if (p == o->m_pPrediction) {
                    m_nPredictionIndex = row;
                    m_pPrediction = p;
                    PredictionList().SetCurSel(row);
                    break;
                }
            }
            // If the linked prediction is not found, the set takes the index that was already
            // selected.
            set.m_nCurrent = m_nPredictionIndex;
            set.SelectPrediction(m_nPredictionIndex);
        }
    }
    ShowNumbers();
    SetSelectButton();
}

// ---- Recording from a prediction -------------------------------------------

int CNewObservationsDlg::FindRecordedRow(const CString& strLine) const
{
    // Compares against the rows as they were snapshotted when Select started, not the rows as they
    // are now.
    for (std::size_t row = 0; row < m_recordedRows.size(); ++row)
        if (m_recordedRows[row] == strLine)
            return static_cast<int>(row);
    return -1;
}

void CNewObservationsDlg::OnSelect()
{
    if (m_pDoc == nullptr)
        return;
    CPrediction* p = m_pDoc->m_predictions.GetAt(m_nPredictionIndex);
    if (p == nullptr)
        return;
    // A prediction still in the future cannot be recorded yet.
    if (CurrentUtcJulianDate() < p->m_dJD) {
        Box(g_strMsgOccultationStillToOccur);
        return;
    }
    m_pPrediction = p;
    // The duplicate test compares with the rows as they are now; the
    // recorded observations join the list only when the recording is done.
    m_recordedRows.clear();
    // Rows and observations are snapshotted in the same list order, so m_recordedObservations[row]
    // is the observation shown in row.
    CListBox& rows = ObservationList();
    for (int row = 0; row < rows.GetCount(); ++row) {
        CString text;
        rows.GetText(row, text);
        m_recordedRows.push_back(text);
    }
    m_recordedObservations.clear();
    for (POSITION pos = m_pDoc->m_observations.m_list.GetHeadPosition(); pos != nullptr;)
        m_recordedObservations.push_back(m_pDoc->m_observations.m_list.GetNext(pos));

    // A graze produces several events; any other prediction produces one observation.
    if (p->m_bGraze)
        SelectGraze();
    else
        ObservationFromPrediction(0);
    m_bChanged = TRUE;

    // New observations were inserted in sorted order, so the rows are rebuilt and the new current
    // row is selected before editing.
    FillObservationList();
    SelectObservationRow(m_nObservationIndex);
    SetObservationButtons();
    SetFindButton();
    OnEdit();
}

void CNewObservationsDlg::ObservationFromPrediction(int nOffset)
{
    CObservations& list = m_pDoc->m_observations;
    CPrediction* p = m_pPrediction;
    // The new observation is made the list's current one before the list's calls that follow.
    auto* o = new CObservation;
    list.m_pCurrent = o;
    list.RememberPrevious();
    // Kept so that if the observation turns out to be a duplicate, the prediction gets its old
    // link back.
    CObservation* former = p->m_pObservation;
    o->m_pPrediction = p;
    p->m_pObservation = o;
    list.ChooseObserverTelescopeStation(m_pDoc->m_settings);
    list.ChooseMounting(TRUE);

    // A planet is known by its name: the details show it, and new
    // predictions link to it by it.
    o->m_strName = p->m_strName;
    o->m_nXZNumber = p->m_nXZNumber;
    o->m_fMagnitude = KnownOrNone(p->m_fMagnitude);
    o->m_bGraze = p->m_bGraze;
    o->m_strPhenomenon = p->m_strPhenomenon;
    o->m_strLimb = p->m_strLimb;
    o->m_nCuspAngle = p->m_nCuspAngle;
    o->m_strCuspSide = p->m_strCuspSide;
    o->m_nDay = p->m_nDay;
    o->m_nMonth = p->m_nMonth;
    o->m_nYear = p->m_nYear;
    o->m_nHour = p->m_nHour;
    o->m_nMinute = p->m_nMinute;
    // Whole seconds (cut after adding 0.1) first, so that seconds cut up to
    // 60 or more carry into the minute, hour and date with the rest.
    const double seconds = std::floor(nOffset + p->m_dSeconds + 0.1);
    // Example: with m_dSeconds at 59.95 and no offset, floor(60.05) = 60. The date round trip
    // below then turns this into the next minute at 0 s. For graze event i, the offset adds i
    // seconds.
    o->m_dSecond = seconds;
    o->m_bIdentified = TRUE;
    o->m_bPredicted = TRUE;
    o->m_strDoubleStar = "No";

    // The seconds carry in the prediction's own era. The fields store no
    // era: a date before AD 1 is stored read as AD and written back
    // (AsAdShiftDays), as earlier builds stored it.
    double local = 0.0;
    ConvertDateToJulianDate(p->m_nEra, o->m_nYear, o->m_nMonth, o->m_nDay, o->m_nHour, o->m_nMinute, o->m_dSecond,
                            &local);
    int era = 0;
    // The AD shift applies only before AD 1. Afterwards the fields hold the carried date in the
    // stored form.
    ConvertJulianDateToDate(local + AsAdShiftDays(local), &era, &o->m_nYear, &o->m_nMonth, &o->m_nDay, &o->m_nHour,
                            &o->m_nMinute, &o->m_dSecond);

    list.SetDateTime(m_pDoc->m_predictions);
    // The fields are the prediction's, in the set's time; so is the zone.
    // The Julian date is that of the fields in that zone (the prediction's
    // own may lie a fraction of a second from its whole seconds), on the
    // prediction's side of a change of the clocks and in its era.
    const CPredictions& set = m_pDoc->m_predictions;
    const int zone = NewObservationZone(set);
    const CObservationFields fields{o->m_nDay, o->m_nMonth, o->m_nYear, o->m_nHour, o->m_nMinute, o->m_dSecond};
    StampNewObservation(list, zone,
                        ZoneFieldsToUtc(fields, ObservationTimeZone(set, o->m_pStation, zone),
                                        p->m_dJD + (seconds - p->m_dSeconds) / 86400.0));
    list.ChooseTimingMethod(m_pDoc->m_settings);
    list.CarryOverCircumstances(TRUE);
    list.BuildListLine();

    // A matching line in the snapshot means this event was already recorded.
    const int row = FindRecordedRow(o->m_strListLine);
    if (row >= 0) {
        // Recorded before: that observation is edited instead.
        p->m_pObservation = former;
        list.m_pCurrent = nullptr;
        delete o;
        // The snapshot index gives the earlier observation, which is then found again in the list
        // by pointer.
        CObservation* recorded = m_recordedObservations[static_cast<std::size_t>(row)];
        list.m_nCurrent = list.m_list.IndexOf(recorded);
        list.SelectObservation(list.m_nCurrent);
        m_nObservationIndex = list.m_nCurrent;
        return;
    }
    // Only a new observation goes into the statistics and is inserted. The insert leaves
    // m_nCurrent on its sorted row.
    list.AddToStatistics();
    list.InsertSorted();
    m_nObservationIndex = list.m_nCurrent;
}

void CNewObservationsDlg::SelectGraze()
{
    CGrazeEventsDlg events(this);
    RunChild(events);
    // The count is clamped to 1..100, so a zero or a cancelled dialog still gives one event.
    const int n = std::clamp(events.m_nEvents, 1, 100);
    CObservations& list = m_pDoc->m_observations;
    CObservation* first = nullptr;
    for (int i = 0; i < n; ++i) {
        // Event i is i seconds after the predicted time.
        ObservationFromPrediction(i);
        if (i == 0)
            first = list.m_pCurrent;
    }
    CObservation* last = list.m_pCurrent;
    if (last != nullptr) {
        // Both limit events are built from the last event. Its pointer is kept because each call
        // may change the list's current observation.
        MakeGrazeLimitEvent(*last, "Started");
        MakeGrazeLimitEvent(*last, "Ended");
    }
    // The first event's row, wherever the "Started" event moved it.
    m_nObservationIndex = list.m_list.IndexOf(first);
    // The list's current observation follows the first event's row.
    list.m_nCurrent = m_nObservationIndex;
    list.SelectObservation(m_nObservationIndex);
}

void CNewObservationsDlg::MakeGrazeLimitEvent(const CObservation& event, LPCTSTR lpszGrazeEvent)
{
    CObservations& list = m_pDoc->m_observations;
    auto* o = new CObservation;
    // The event's data is copied, with the certainty left blank and a graze-limit name set.
    o->CopyEventData(event);
    o->m_strCertainty = " ";
    o->m_strGrazeEvent = lpszGrazeEvent;
    // Ten minutes expressed in days: 10/1440 ≈ 0.00694.
    const double shift = (o->m_strGrazeEvent == "Started" ? -10.0 : 10.0) / 1440.0;

    // Ten minutes before or after, in whole minutes: the instant is
    // shifted and its fields taken in the event's zone, so that across a
    // change of the clocks they name a time that exists, on its side.
    const double shifted = event.m_dJulianDate + shift;
    // Before AD 1 the fields move from the event's, read as AD, by what its
    // local time moves.
    const CTimeZone zone = ObservationTimeZone(m_pDoc->m_predictions, event.m_pStation, event.m_nTimeZone);
    const double asAd = zone.UtcToLocal(shifted) + AsAdShiftDays(zone.UtcToLocal(event.m_dJulianDate));
    int era = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(asAd, &era, &o->m_nYear, &o->m_nMonth, &o->m_nDay, &o->m_nHour, &o->m_nMinute, &seconds);
    o->m_dSecond = 0.0;
    // Dropping the seconds moves the instant back by them. Example: a local time of 20:13:27 gives
    // the fields 20:13 and a Julian date 27/86400 earlier.
    o->m_dJulianDate = shifted - seconds / 86400.0;
    ConvertDMYToDate(o->m_nDay, o->m_nMonth, o->m_nYear, 0, &o->m_strDate);
    // The date and time texts are built from the new whole-minute fields.
    o->m_strTime = ObservationTimeText(o->m_nHour, o->m_nMinute, 0.0, o->m_fAccuracy);

    // Kept so the current observation can be restored if this event is a duplicate.
    CObservation* const template_ = list.m_pCurrent;
    list.m_pCurrent = o;
    list.BuildListLine();
    if (FindRecordedRow(o->m_strListLine) >= 0) {
        // Recorded with the graze before: not twice.
        list.m_pCurrent = template_;
        delete o;
        return;
    }
    // Inserted in sorted order. Unlike the timed events, it is not added to the statistics.
    list.InsertSorted();
    m_nObservationIndex = list.m_nCurrent;
}

// ---- A free observation ----------------------------------------------------

void CNewObservationsDlg::OnNew()
{
    if (m_pDoc == nullptr)
        return;
    CObservations& list = m_pDoc->m_observations;
    CPredictions& set = m_pDoc->m_predictions;
    auto* o = new CObservation;
    list.m_pCurrent = o;
    list.RememberPrevious();
    list.ChooseObserverTelescopeStation(m_pDoc->m_settings);
    list.ChooseMounting(TRUE);
    // A free observation starts unidentified and not predicted, as a disappearance at the dark
    // limb with cusp defaults.
    o->m_nXZNumber = 0;
    o->m_fMagnitude = 0.0f;
    o->m_bIdentified = FALSE;
    o->m_bPredicted = FALSE;
    o->m_strPhenomenon = "Disappearence";
    o->m_strLimb = "Dark limb";
    o->m_nCuspAngle = 90;
    o->m_strCuspSide = "North";
    o->m_strDoubleStar = "No";

    // This hour of the clock in the observation's zone.
    const double now = CurrentUtcJulianDate();
    const int zone = NewObservationZone(set);
    const CTimeZone clock = ObservationTimeZone(set, o->m_pStation, zone);
    CObservationFields fields = UtcToZoneFields(now, clock);
    // The fields are cut to the hour. Example: 21:37:12 local becomes 21:00:00. The current
    // instant serves as the hint for converting back to UTC.
    fields.m_nMinute = 0;
    fields.m_dSecond = 0.0;
    o->m_nDay = fields.m_nDay;
    o->m_nMonth = fields.m_nMonth;
    o->m_nYear = fields.m_nYear;
    o->m_nHour = fields.m_nHour;
    o->m_nMinute = 0;
    o->m_dSecond = 0.0;

    list.SetDateTime(set);
    StampNewObservation(list, zone, ZoneFieldsToUtc(fields, clock, now));
    list.ChooseTimingMethod(m_pDoc->m_settings);
    list.CarryOverCircumstances(FALSE);
    list.BuildListLine();
    list.AddToStatistics();
    list.InsertSorted();
    // The new row is selected and opened in the editor, just as Select does.
    m_bChanged = TRUE;

    m_nObservationIndex = list.m_nCurrent;
    FillObservationList();
    SelectObservationRow(m_nObservationIndex);
    SetObservationButtons();
    SetFindButton();
    OnEdit();
}

// ---- Editing, deleting, details ----------------------------------------------

void CNewObservationsDlg::OnEdit()
{
    if (m_pDoc == nullptr)
        return;
    // Edits the selected row. With no selection, the user is told to select one.
    const int row = ObservationList().GetCurSel();
    if (row < 0) {
        Box(g_strMsgSelectObservation);
        return;
    }
    CObservations& list = m_pDoc->m_observations;
    list.m_nCurrent = row;
    CEditObservationDlg edit(this);
    edit.m_pDoc = m_pDoc;
    // Only an OK marks a change and refreshes the rows.
    if (RunChild(edit) != IDOK)
        return;
    m_bChanged = TRUE;

    // Every line rebuilt; the rows that changed (or moved with the sort) follow.
    CListBox& rows = ObservationList();
    list.BuildAllListLines();
    // A changed count means the whole list is refilled. Otherwise only rows whose text differs are
    // replaced in place, keeping their positions.
    if (rows.GetCount() != list.m_list.GetCount()) {
        FillObservationList();
    } else {
        int i = 0;
        CString text;
        for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr; ++i) {
            const CString& line = list.m_list.GetNext(pos)->m_strListLine;
            rows.GetText(i, text);
            if (text != line) {
                rows.DeleteString(static_cast<UINT>(i));
                rows.InsertString(i, line);
            }
        }
    }
    // The dialog's OK sorted the list; m_nCurrent names the edited observation.
    SelectObservationRow(list.m_nCurrent);
    OnSelchangeObservationList();
}

void CNewObservationsDlg::OnDelete()
{
    // The confirmation comes before the selection check, so a Yes with no selected row does
    // nothing.
    if (m_pDoc == nullptr || Box(g_strMsgDeleteObservation, MB_YESNO) != IDYES)
        return;
    CListBox& rows = ObservationList();
    const int row = rows.GetCurSel();
    if (row < 0)
        return;
    // Because rows follow the list's order, the same index removes the row and looks up its
    // observation.
    rows.DeleteString(static_cast<UINT>(row));
    CObservations& list = m_pDoc->m_observations;
    CObservation* o = list.GetAt(row);
    if (o == nullptr)
        return;
    // Out of the count and the statistics; every pointer naming it cleared.
    list.DeleteObservation(o, m_pDoc->m_predictions);
    m_bChanged = TRUE;

    // The selection stays at the same index, or moves to the new last row. Example: with 5 rows,
    // deleting row 4 leaves 4 rows, so index 3 is selected.
    m_nObservationIndex = row;
    const int count = rows.GetCount();
    if (count > 0) {
        if (m_nObservationIndex == count)
            --m_nObservationIndex;
        rows.SetCurSel(m_nObservationIndex);
    } else {
        SetFindButton();
        SetObservationButtons();
        // Once the list is empty, no observation is current.
        list.m_pCurrent = nullptr;
    }
    OnSelchangeObservationList();
}

void CNewObservationsDlg::OnPredictionDetails()
{
    if (m_pDoc == nullptr)
        return;
    CPredictions& set = m_pDoc->m_predictions;
    // The details dialog opens on the selected prediction. If it moves the set's current one, the
    // list follows when the index is in range.
    set.m_nCurrent = m_nPredictionIndex;
    CPredictionDetailsDlg details(this);
    details.m_pDoc = m_pDoc;
    RunChild(details);
    CListBox& rows = PredictionList();
    if (set.m_nCurrent >= 0 && set.m_nCurrent < rows.GetCount())
        rows.SetCurSel(set.m_nCurrent);
    OnSelchangePredictionList();
}

void CNewObservationsDlg::OnObservationDetails()
{
    if (m_pDoc == nullptr)
        return;
    CListBox& rows = ObservationList();
    const int row = rows.GetCurSel();
    if (row < 0)
        return;
    CObservationDetailsDlg details(this);
    details.m_pDoc = m_pDoc;
    // Index and count let the details dialog step through the rows. A new in-range index becomes
    // the selection.
    details.m_nIndex = row;
    details.m_nCount = rows.GetCount();
    RunChild(details);
    if (details.m_nIndex != row && details.m_nIndex >= 0 && details.m_nIndex < rows.GetCount()) {
        rows.SetCurSel(details.m_nIndex);
        OnSelchangeObservationList();
    }
}

void CNewObservationsDlg::OnLast()
{
    if (m_pDoc == nullptr)
        return;
    CPredictions& set = m_pDoc->m_predictions;
    // Only when a prediction is found does the list selection follow it. The button state is
    // refreshed either way.
    if (set.SelectCurrent()) {
        m_nPredictionIndex = set.m_nCurrent;
        PredictionList().SetCurSel(m_nPredictionIndex);
        OnSelchangePredictionList();
    }
    SetLastButton();
}

void CNewObservationsDlg::OnFind()
{
    if (m_pDoc == nullptr)
        return;
    // There is only ever one Find dialog; a second press brings it to the top.
    if (m_pFindDlg != nullptr) {
        m_pFindDlg->BringWindowToTop();
        return;
    }
    m_pFindDlg = new CFindOccultationDlg(this);
    m_pFindDlg->m_pDoc = m_pDoc;
    // Find works directly on both list boxes and reports back through m_pOwner.
    m_pFindDlg->m_pPredictionList = &PredictionList();
    m_pFindDlg->m_pObservationList = &ObservationList();
    m_pFindDlg->m_pOwner = this;
}

void CNewObservationsDlg::CloseFind()
{
    if (m_pFindDlg == nullptr)
        return;
    CFindOccultationDlg* find = m_pFindDlg;
    // The pointer is cleared before Close, so that any call back into this dialog during Close
    // finds no Find dialog open.
    m_pFindDlg = nullptr;
    find->Close();
}

// ---- The warning -----------------------------------------------------------

void CNewObservationsDlg::OnWarning()
{
    if (m_pDoc == nullptr)
        return;
    CWarningDlg warning(this);
    // The warning settings are edited in place in the document. An OK restarts or stops the timer
    // to match them.
    warning.m_pWarning = &m_pDoc->m_observations.m_warning;
    if (RunChild(warning) == IDOK) {
        m_bChanged = TRUE;
        ArmWarning();
    }
}

void CNewObservationsDlg::ArmWarning()
{
    // With no future prediction, the warning has nothing to watch, so the button is disabled and
    // no timer starts.
    if (!m_bFutureExists) {
        Enable(IDC_NO_WARNING, FALSE);
        return;
    }
    const CWarning& warning = m_pDoc->m_observations.m_warning;
    // The timer starts only when the warning is on and not yet running. The message is armed to
    // show once.
    if (warning.m_bWarn && m_nTimer == 0) {
        SetTimer(kWarningTimer, kWarningTick);
        m_nTimer = 1;
        m_bShowMessage = TRUE;
    } else if (!warning.m_bWarn && m_nTimer != 0) {
        StopWarning();
        // Turning the warning off may leave the flicker with no selection, so the warned row is
        // selected again.
        PredictionList().SetCurSel(m_nWarnedIndex);
    }
}

void CNewObservationsDlg::StopWarning()
{
    if (m_nTimer == 0)
        return;
    KillTimer(kWarningTimer);
    m_nTimer = 0;
}

void CNewObservationsDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Other timers, and ticks that arrive during closing or without a prediction, go straight to
    // the base class.
    if (nIDEvent != kWarningTimer || m_bClosing || m_pDoc == nullptr || m_pWarnedPrediction == nullptr) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    const CWarning& warning = m_pDoc->m_observations.m_warning;
    CListBox& predictions = PredictionList();
    // The difference in days times 1440. Example: 0.004 days is 5.76 minutes.
    m_dMinutesToEvent = (m_pWarnedPrediction->m_dJD - CurrentUtcJulianDate()) * 1440.0;
    if (m_dMinutesToEvent > warning.m_fMinutes) {
        // Not yet.
    } else if (m_dMinutesToEvent > 0.0) {
        // Within the warning window the message shows only once, but the beep and flicker repeat
        // on each tick. Select stays disabled until the event.
        if (warning.m_bMessage && m_bShowMessage) {
            m_bShowMessage = FALSE;
            Box(g_strMsgOccultationWarning);
        }
        if (warning.m_bBeep)
            MessageBeep(0xFFFFFFFFu);
        if (warning.m_bFlicker) {
            m_bFlickerOn = !m_bFlickerOn;
            // Alternates between the warned row and no selection on each tick.
            predictions.SetCurSel(m_bFlickerOn ? m_nWarnedIndex : -1);
        }
        Enable(IDC_NO_SELECT, FALSE);
    } else if (m_bAskAfterEvent && m_nOpen == 0) {
        // Asked only while no other box or dialog of the console is open, so
        // that a Yes never opens an editor inside another.
        m_bAskAfterEvent = FALSE;
        // Answering Yes selects the warned row and records it through OnSelect, which opens the
        // editor.
        if (Box(g_strMsgRecordObservation, MB_YESNO) == IDYES) {
            predictions.SetCurSel(m_nWarnedIndex);
            OnSelect();
        }
        CPredictions& set = m_pDoc->m_predictions;
        // The next future prediction becomes the watched one and the question is armed again. If
        // there is none, nothing more is asked.
        if (!m_bClosing && set.SelectFirstFuture(1)) {
            m_pWarnedPrediction = set.m_pCurrent;
            m_nWarnedIndex = set.m_nCurrent;
            m_bAskAfterEvent = TRUE;
            // The prediction list follows the newly watched prediction.
            if (set.m_nCurrent != m_nPredictionIndex) {
                predictions.SetCurSel(set.m_nCurrent);
                OnSelchangePredictionList();
            }
        }
    }
    CDialog::OnTimer(nIDEvent);
}

// ---- Closing ---------------------------------------------------------------

void CNewObservationsDlg::OnOK()
{
    if (m_pDoc == nullptr) {
        Finish(IDOK);
        return;
    }
    // OK is refused while any observation is incomplete, and that observation's row is selected.
    const int incomplete = m_pDoc->m_observations.FindIncomplete();
    if (incomplete >= 0) {
        Box(g_strMsgObservationsIncomplete);
        m_nObservationIndex = incomplete;
        SelectObservationRow(incomplete);
        return;
    }
    Finish(IDOK);
}

void CNewObservationsDlg::OnCancel() { Finish(IDCANCEL); }

void CNewObservationsDlg::Finish(int nResult)
{
    // Set first so that timer ticks arriving during teardown do nothing. The library is freed only
    // if it was loaded.
    m_bClosing = TRUE;
    StopWarning();
    CloseFind();
    if (g_bAstrolexLoaded)
        FreeAstrolexLibrary();
    EndDialog(nResult);
}

void CNewObservationsDlg::OnDestroy()
{
    // Closes Find again for any path that destroys the window without going through Finish.
    CloseFind();
    CDialog::OnDestroy();
}
