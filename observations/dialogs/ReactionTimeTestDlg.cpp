/*
 * Runs a reaction time test of up to ten simulated occultations over a drawn Moon. Start arms a
 * 100 ms countdown timer. On each tick the whole-second clock reading advances a simulated clock
 * and the remaining time R. Near the event a 10 ms event timer changes the star picture at the
 * offset instant, and the first click after that measures the reaction and asks for an estimate.
 * CheckTestEnd then prepares the next test, or FinishRun averages the results and shows them.
 * Results and options live in the document's reaction time settings, and the Start button's text
 * (start, pause, resume) is the run state.
 */
#include "observations/dialogs/ReactionTimeTestDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/QelDoc.h"
#include "common/WholePart.h"
#include "observations/dialogs/ReactionTimeEstimateDlg.h"
#include "observations/dialogs/ReactionTimeTestOptionsDlg.h"
#include "observations/dialogs/TestResultsDlg.h"
#include "output/MoonPicture.h"
#include "output/dialogs/MoonViewOptionsDlg.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageBox.h"
#include "shared/Messages.h"

namespace {

// Compared with the phenomenon text to tell a disappearance from a reappearance, so it must match
// the stored spelling character for character.
constexpr const char* kDisappearance = "Disappearence";
// The countdown timer fires ten times a second, but the countdown moves only when the whole-second
// reading changes.
constexpr UINT kCountdownPeriod = 100;  // ms
constexpr UINT kEventPeriod = 10;       // ms

// Local calendar time of a clock reading, whole seconds and milliseconds,
// on one scale across days, months and years.
long long Seconds(int year, int month, int day, int hour, int minute, int second)
{
    // 23:59:59 and 00:00:01 of the next day come out 2 apart, since days are counted from the
    // civil date.
    return platform::DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL + second;
}

long long Seconds(const platform::ClockReading& r) { return Seconds(r.year, r.month, r.day, r.hour, r.minute, r.second); }

// Second S and 250 ms give S * 1000 + 250.
long long Milliseconds(const platform::ClockReading& r) { return Seconds(r) * 1000 + r.millisecond; }

}  // namespace

CReactionTimeTestDlg::CReactionTimeTestDlg(CQelDoc* pDoc, CWnd* pParentWnd)
    : CDialog(IDD_REACTION_TIME_TEST, pParentWnd), m_pDoc(pDoc), m_strStart(g_strReactionStart),
      m_strNumber("Occultation Nr"), m_strPredictionTime("Prediction Time"), m_strRemaining("Remaining Time"),
      m_strAccuracy("Accuracy"), m_strXZNumber("XZ Number"), m_strMagnitude("Magnitude"),
      m_strWattsAngle("Watts Angle"), m_strPhase("Moon Phase"), m_strPhenomenon("Phenomenon")
{
    // Every opening starts the same sequence.
    platform::SRand(1);
    MapClicked(IDC_RTT_START, &CReactionTimeTestDlg::OnStart);
    MapClicked(IDC_RTT_RESULTS, &CReactionTimeTestDlg::OnResults);
    MapClicked(IDC_RTT_ORIENTATION, &CReactionTimeTestDlg::OnOrientation);
    MapClicked(IDC_RTT_OPTIONS, &CReactionTimeTestDlg::OnOptions);
}

// The 400 x 400 pixel picture at the client origin, the texts and buttons
// to its right.
void CReactionTimeTestDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Reaction Time Test").Size(385, 252);
    // Nine texts from y 8 in steps of 14, the last at 120, above the buttons at 150.
    const struct {
        UINT id;
        const char* text;
    } texts[] = {
        {IDC_RTT_NUMBER, "Occultation Nr"},   {IDC_RTT_PREDICTION_TIME, "Prediction Time"},
        {IDC_RTT_REMAINING, "Remaining Time"}, {IDC_RTT_ACCURACY, "Accuracy"},
        {IDC_RTT_XZ_NUMBER, "XZ Number"},      {IDC_RTT_MAGNITUDE, "Magnitude"},
        {IDC_RTT_WATTS_ANGLE, "Watts Angle"},  {IDC_RTT_PHASE, "Moon Phase"},
        {IDC_RTT_PHENOMENON, "Phenomenon"},
    };
    int y = 8;
    for (const auto& text : texts) {
        t.LText(text.text, text.id, 274, y, 106, 8);
        y += 14;
    }
    t.PushButton(g_strReactionStart, IDC_RTT_START, 274, 150, 50, 14);
    t.PushButton("&Results", IDC_RTT_RESULTS, 330, 150, 50, 14);
    t.PushButton("Or&ientation", IDC_RTT_ORIENTATION, 274, 168, 50, 14);
    t.PushButton("O&ptions", IDC_RTT_OPTIONS, 330, 168, 50, 14);
    t.DefPushButton("&OK", IDOK, 330, 232, 50, 14);
}

void CReactionTimeTestDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RTT_START, m_strStart);
    DDX_Text(pDX, IDC_RTT_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_RTT_PREDICTION_TIME, m_strPredictionTime);
    DDX_Text(pDX, IDC_RTT_REMAINING, m_strRemaining);
    DDX_Text(pDX, IDC_RTT_ACCURACY, m_strAccuracy);
    DDX_Text(pDX, IDC_RTT_XZ_NUMBER, m_strXZNumber);
    DDX_Text(pDX, IDC_RTT_MAGNITUDE, m_strMagnitude);
    DDX_Text(pDX, IDC_RTT_WATTS_ANGLE, m_strWattsAngle);
    DDX_Text(pDX, IDC_RTT_PHASE, m_strPhase);
    DDX_Text(pDX, IDC_RTT_PHENOMENON, m_strPhenomenon);
}

// Settings and results are kept in the document, so they outlast the dialog.
CReactionTimeTest& CReactionTimeTestDlg::Settings() const { return m_pDoc->m_animations.m_reactionTimeTest; }
// Ranges: 1 to 10 tests, 5 to 60 countdown seconds, seeing strength 0 to 10.
int CReactionTimeTestDlg::Tests() const { return std::clamp(Settings().m_nOccultations, 1, 10); }
int CReactionTimeTestDlg::CountdownSeconds() const { return std::clamp(Settings().m_nRemainingSeconds, 5, 60); }
int CReactionTimeTestDlg::SeeingStrength() const { return std::clamp(Settings().m_nSeeingStrength, 0, 10); }
BOOL CReactionTimeTestDlg::FollowsList() const { return Settings().m_nPredictionSource == 1; }
// Any text other than the start text means a run is going or paused.
BOOL CReactionTimeTestDlg::Running() const { return m_strStart != g_strReactionStart; }

BOOL CReactionTimeTestDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pPrediction = m_pDoc->m_predictions.m_pCurrent;
    ResetTest();
    // Elapsed seconds are counted from this reading.
    m_nPreviousTick = Seconds(platform::ReadClock());
    UpdateData(FALSE);
    return TRUE;
}

void CReactionTimeTestDlg::ResetTest()
{
    // Also zeroes every stored result, so each new Start discards the previous run.
    m_nTest = 0;
    m_nRemaining = 0;
    m_bEventShown = FALSE;
    m_bClicked = FALSE;
    m_strStart = g_strReactionStart;
    m_strNumber = " ";
    m_strPredictionTime = " ";
    m_strRemaining = " ";
    m_nCountdown = 0;
    CReactionTimeTest& test = Settings();
    std::fill(std::begin(test.m_dMeasured), std::end(test.m_dMeasured), 0.0);
    std::fill(std::begin(test.m_dEstimated), std::end(test.m_dEstimated), 0.0);
    test.m_dAverageMeasured = 0.0;
    test.m_dAverageEstimated = 0.0;
}

void CReactionTimeTestDlg::OnStart()
{
    UpdateData(TRUE);
    // Pause and Resume only change the text; OnTimer advances the countdown only while the text
    // reads Pause.
    if (m_strStart == g_strReactionStart) {
        ResetTest();  // n and R 0, no event or click, no results
        m_strStart = g_strReactionPause;
        m_nAccuracy = 1;
        m_nSeeingTicks = 0;
        m_nStarPicture = IDB_TEST_STAR_FULL;
        m_nSavedIndex = m_pDoc->m_predictions.m_nCurrent;
        // The buttons stay disabled until FinishRun.
        for (UINT id : {IDC_RTT_RESULTS, IDC_RTT_ORIENTATION, IDC_RTT_OPTIONS})
            GetDlgItem(id)->EnableWindow(FALSE);
        SetTimer(kCountdownTimer, kCountdownPeriod);
        // The test number is still 0 here; the first tick's CheckTestEnd raises it to 1 and
        // prepares that test again.
        PrepareTest();
        PlaceStar();
        DrawMoon();
        DrawStar();
        OnSecondTick();
    } else if (m_strStart == g_strReactionPause) {
        m_strStart = g_strReactionResume;
    } else {
        m_strStart = g_strReactionPause;
        m_nPreviousTick = Seconds(platform::ReadClock());  // the pause is not counted
    }
    m_pDoc->UpdateAllViews(nullptr);
    UpdateData(FALSE);
}

// Splits an offset into a whole second and hundredths: 0.3 gives 0 s and 30, -0.3 gives -1 s and
// 70, since -0.3 = -1 + 0.7.
void CReactionTimeTestDlg::SplitOffset(double x, int* pSeconds, int* pThreshold)
{
    *pSeconds = static_cast<int>(x + 0.5) - (x < 0 ? 1 : 0);
    *pThreshold = static_cast<int>((x - *pSeconds) * 100);
}

void CReactionTimeTestDlg::PrepareTest()
{
    // The first test uses the prediction the Moon was drawn for.
    if (FollowsList() && m_nTest > 1)
        m_pDoc->m_predictions.SelectNext();
    m_pPrediction = m_pDoc->m_predictions.m_pCurrent;
    LoadMoonPicture();
    // One second longer than set: 10 gives a span of 11.
    const int span = CountdownSeconds() + 1;
    m_nRemaining = span;
    m_nCountdown = span;

    const CPrediction* p = m_pPrediction;
    if (p) {
        if (p->m_nXZNumber != 0)
            m_strXZNumber.Format("XZ Number: %d", p->m_nXZNumber);
        else
            m_strXZNumber = CString("Object: ") + p->m_strName;
        // Three blanks mark a graze, which gets accuracy 9.
        if (p->m_strAccuracy == "   ") {  // a graze
            m_strAccuracy = CString("Accuracy: ") + g_strReactionGrazeAccuracy;
            m_nAccuracy = 9;
        } else {
            m_strAccuracy = CString("Accuracy: ") + p->m_strAccuracy;
            m_nAccuracy = p->m_nAccuracy;
        }
    }

    // Reseeds from the sequence itself before drawing the offset.
    platform::SRand(static_cast<unsigned>(platform::Rand()));
    double r = platform::Rand() / 32767.0;
    // A fraction of 0.2 becomes -0.2 and 0.8 becomes 0.3.
    r = r < 0.5 ? -r : r - 0.5;
    // Accuracy 1 and r 0.3 give an offset of 0.6 s.
    m_dOffset = 2 * m_nAccuracy * r;
    SplitOffset(m_dOffset, &m_nOffsetSeconds, &m_nThreshold);

    if (p) {
        m_strMagnitude.Format("Magnitude: %2.1f", p->m_fMagnitude);
        m_strPhenomenon = p->m_strPhenomenon;
        m_strWattsAngle.Format("Watts Angle: %.1f\xB0", p->m_fWattsAngle);
        m_strPhase = CString("Moon Phase: ") + p->m_strPhase;
        // The prediction's own date and time, as a plain clock time; seconds
        // a damaged document left NaN count as none.
        m_nEventTime = Seconds(p->m_nYear, p->m_nMonth, p->m_nDay, p->m_nHour, p->m_nMinute,
                               WholePart(p->m_dSeconds));
        // The simulated clock starts span seconds early, so it reads the predicted time when R
        // reaches 0.
        m_nClock = m_nEventTime - span;
    } else {
        m_strMagnitude = "5.0";
        m_strPhenomenon = kDisappearance;
        m_strWattsAngle = "Watts Angle: 45\xB0";
        m_strPhase = "Moon Phase: 100%";
        m_nClock = Seconds(platform::ReadClock());
        m_nEventTime = m_nClock + span;
    }
    // Whole seconds of the offset move the event; the hundredths are the threshold OnEventTimer
    // waits for.
    m_nEventTime += m_nOffsetSeconds;
}

// The drawing state for this test's prediction; a Moon view may have drawn
// another since.
void CReactionTimeTestDlg::LoadMoonPicture()
{
    // The Moon drawing reads these globals, so they are set again before each draw.
    g_pMoonViewDoc = m_pDoc;
    g_pMoonViewPrediction = m_pPrediction;
    if (m_pPrediction)
        SetElongation();
}

// Without a prediction the star stands at Watts angle 45 degrees, as the
// texts say.
void CReactionTimeTestDlg::PlaceStar()
{
    LoadMoonPicture();
    g_dOrientationX = -1.0;
    g_dOrientationY = -1.0;
    SetOrientationFactors();
    ComputeStarPositionAt(m_pPrediction ? m_pPrediction->m_fWattsAngle : 45.0);
    // Kept here because later star pictures are drawn at this position.
    m_nStarX = g_nStarX;
    m_nStarY = g_nStarY;
}

void CReactionTimeTestDlg::DrawMoon()
{
    LoadMoonPicture();
    // The unique_ptr deletes what GetDC returned at scope end; a null result skips drawing.
    if (std::unique_ptr<CDC> dc{GetDC()})
        DrawShadedMoon(dc.get());
}

void CReactionTimeTestDlg::ShowStarPicture(UINT nID)
{
    if (std::unique_ptr<CDC> dc{GetDC()})
        DrawStarPicture(dc.get(), nID, m_nStarX, m_nStarY);
    m_nStarPicture = nID;
}

// Before a disappearance the star shows, in poor seeing with an arm or more
// missing at random; before a reappearance nothing shows.
void CReactionTimeTestDlg::DrawStar()
{
    if (m_strPhenomenon != kDisappearance) {
        ShowStarPicture(IDB_TEST_STAR_BLACK);
        return;
    }
    UINT picture = IDB_TEST_STAR_FULL;
    if (Settings().m_bSeeing) {
        // Strength 2 and a fraction of 0.3 give k = 6, the sixth seeing picture; k of 0 or above
        // 13 keeps the full star.
        const int k = std::abs(static_cast<int>(platform::Rand() / 32767.0 * 10 * SeeingStrength()));
        if (k >= 1 && k <= 13)
            picture = IDB_TEST_STAR_SEEING_FIRST - 1 + static_cast<UINT>(k);
    }
    ShowStarPicture(picture);
}

void CReactionTimeTestDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Both timers share this handler.
    if (nIDEvent == kEventTimer) {
        OnEventTimer();
        return;
    }
    if (nIDEvent != kCountdownTimer)
        return;
    if (m_strStart == g_strReactionPause) {
        OnSecondTick();
        CheckTestEnd();
        // The console warning's tone: heard where the desktop bell is silent.
        if (m_nElapsed >= 1 && Settings().m_bTimeSignal)
            MessageBeep(0xFFFFFFFFu);
    }
    if (Settings().m_bSeeing && !m_bEventShown) {
        static const int kEvery[] = {4, 3};  // strength 0, 1; stronger: every tick
        const int strength = SeeingStrength();
        // Strength 0 redraws every 4th tick (400 ms), 1 every 3rd, stronger every tick, until the
        // event has shown.
        const int every = strength < 2 ? kEvery[strength] : 1;
        if (++m_nSeeingTicks % every == 0)
            DrawStar();
    }
}

void CReactionTimeTestDlg::OnSecondTick()
{
    const long long now = Seconds(platform::ReadClock());
    // Most 100 ms ticks find 0 elapsed seconds and return here.
    m_nElapsed = std::max(0LL, now - m_nPreviousTick);  // a clock set back counts nothing
    m_nPreviousTick = now;
    if (m_nElapsed <= 0)
        return;
    // Offset -1.6 gives last = 1 + 2 = 3; R stops at -last, where CheckTestEnd ends the test.
    const int last = std::abs(static_cast<int>(m_dOffset)) + 2;
    if (m_nRemaining >= -last) {
        // A late tick of 2 s lowers both by 2.
        m_nRemaining -= static_cast<int>(m_nElapsed);
        m_nCountdown -= m_nElapsed;
    }
    const int tests = Tests();
    // Below 0 the remaining time shows blanks.
    if (Settings().m_bShowRemainingTime && m_nTest <= tests) {
        if (m_nRemaining >= 0)
            m_strRemaining.Format("Remaining: %d s", m_nRemaining);
        else
            m_strRemaining = CString("Remaining: ") + "      ";
    } else {
        m_strRemaining = " ";
    }
    m_nClock += m_nElapsed;
    if (Settings().m_bShowPredictionTime) {
        // Wraps into a time of day even for a negative clock: -10 gives 86390, "23:59:50".
        const long long second = ((m_nClock % 86400) + 86400) % 86400;
        m_strPredictionTime.Format("%02d:%02d:%02d", static_cast<int>(second / 3600),
                                   static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    } else {
        m_strPredictionTime = " ";
    }
    if (m_nTest <= tests)
        m_strNumber.Format("Nr. %d of %d", m_nTest, tests);
    else
        m_strNumber = " ";
    UpdateData(FALSE);
}

void CReactionTimeTestDlg::CheckTestEnd()
{
    const int last = std::abs(static_cast<int>(m_dOffset)) + 2;
    // m_nTest 0, right after Start, goes straight to the first test.
    if (m_nRemaining <= -last || m_nTest == 0) {
        if (m_nTest < Tests()) {
            m_bClicked = FALSE;
            m_bEventShown = FALSE;
            ++m_nTest;
            m_strNumber.Format("Nr. %d of %d", m_nTest, Tests());
            PrepareTest();
            UpdateData(FALSE);
            ShowStarPicture(IDB_TEST_STAR_BLACK);  // erase the star where it stood
            PlaceStar();
            DrawStar();
        } else {
            FinishRun();
        }
        return;
    }
    // Already at R = a, a second early, so that an event in the countdown's
    // last second (s = -a) is still shown.
    if (m_nRemaining <= m_nAccuracy && m_bEventTimerAllowed) {
        // Armed once per test; OnEventTimer and FinishRun allow it again.
        SetTimer(kEventTimer, kEventPeriod);
        m_bEventTimerAllowed = FALSE;
    }
}

void CReactionTimeTestDlg::FinishRun()
{
    m_strStart = g_strReactionStart;
    m_strNumber = " ";
    m_strRemaining = " ";
    m_strPredictionTime = " ";
    UpdateData(FALSE);
    KillTimer(kCountdownTimer);
    KillTimer(kEventTimer);
    m_bEventTimerAllowed = TRUE;
    CReactionTimeTest& test = Settings();
    // Averages over the tests run, clamped to the result arrays; a test with no click adds 0.
    const int n = std::clamp(m_nTest, 1, CReactionTimeTest::nMaxTests);
    double measured = 0.0, estimated = 0.0;
    for (int i = 0; i < n; ++i) {
        measured += test.m_dMeasured[i];
        estimated += test.m_dEstimated[i];
    }
    test.m_dAverageMeasured = measured / n;
    test.m_dAverageEstimated = estimated / n;
    for (UINT id : {IDC_RTT_RESULTS, IDC_RTT_ORIENTATION, IDC_RTT_OPTIONS})
        GetDlgItem(id)->EnableWindow(TRUE);
    // Sets the prediction back before the results are shown.
    RestoreCurrentPrediction();
    CTestResultsDlg results(test);
    results.DoModal();
    // Clears the results in the settings, with the run state, after the results dialog closes.
    ResetTest();
    UpdateData(FALSE);
}

// Index and prediction both go back to the one current at Start.
void CReactionTimeTestDlg::RestoreCurrentPrediction()
{
    CPredictions& predictions = m_pDoc->m_predictions;
    // Between tests SelectNext can move the selection, so index and selection are both set back.
    predictions.m_nCurrent = m_nSavedIndex;
    predictions.SelectPrediction(m_nSavedIndex);
}

void CReactionTimeTestDlg::OnEventTimer()
{
    // Fires when the simulated clock is on the event second and the real milliseconds reach the
    // threshold: threshold 30 shows it from 30 ms into that second.
    if (m_nClock == m_nEventTime && !m_bEventShown) {
        const platform::ClockReading now = platform::ReadClock();
        if (now.millisecond >= m_nThreshold) {
            m_nEventStamp = Milliseconds(now);
            m_bEventShown = TRUE;
            // A disappearance blanks the star; a reappearance shows it.
            ShowStarPicture(m_strPhenomenon == kDisappearance ? IDB_TEST_STAR_BLACK : IDB_TEST_STAR_FULL);
        }
    } else if (m_bClicked) {
        // After the click the timer stops and may be armed for the next test.
        KillTimer(kEventTimer);
        m_bEventTimerAllowed = TRUE;
    }
}

// Only the first click after the current test's event counts.
void CReactionTimeTestDlg::OnLButtonDown(UINT, CPoint)
{
    // Clicks before the first test, before the event and after the first click are ignored.
    if (m_nTest < 1 || !m_bEventShown || m_bClicked)
        return;
    m_nClickStamp = Milliseconds(platform::ReadClock());
    m_bClicked = TRUE;
    CReactionTimeTest& test = Settings();
    // Event at 12.340 s and click at 12.620 s give 0.28.
    test.m_dMeasured[m_nTest - 1] = (m_nClickStamp - m_nEventStamp) / 1000.0;
    // While the estimate dialog is open the text reads Resume, so OnTimer skips the countdown.
    m_strStart = g_strReactionResume;
    UpdateData(FALSE);
    CReactionTimeEstimateDlg estimate;
    estimate.DoModal();
    // Stored however the estimate dialog closed.
    test.m_dEstimated[m_nTest - 1] = estimate.m_dEstimate;
    m_strStart = g_strReactionPause;
    UpdateData(FALSE);
}

void CReactionTimeTestDlg::OnResults()
{
    CTestResultsDlg results(Settings());
    results.DoModal();
}

void CReactionTimeTestDlg::OnOrientation()
{
    CMoonViewOptionsDlg options(m_pDoc);
    if (options.DoModal() != IDOK)
        return;
    // Places the star again, redraws both pictures and refreshes the texts.
    PlaceStar();
    DrawMoon();
    DrawStar();
    OnSecondTick();
}

void CReactionTimeTestDlg::OnOptions()
{
    CReactionTimeTestOptionsDlg options(m_pDoc);
    options.DoModal();
    // Marks the document modified whatever the options dialog returned.
    m_pDoc->SetModifiedFlag();
}

void CReactionTimeTestDlg::OnOK()
{
    // Closing mid-run puts back the prediction current at Start.
    if (Running())
        RestoreCurrentPrediction();
    CDialog::OnOK();
}

void CReactionTimeTestDlg::OnCancel()
{
    if (Running())
        RestoreCurrentPrediction();
    CDialog::OnCancel();
}
