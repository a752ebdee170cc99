#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/core/CString.h"
#include "platform/gui/Dialog.h"

class CDataExchange;
class CPrediction;
class CQelDoc;
class CReactionTimeTest;

// The Reaction Time Test dialog. It shows the Moon picture of the current
// prediction with the star at its limb, counts down in real time towards
// the predicted instant, and at an instant shifted at random within the
// prediction's accuracy makes the star vanish (or appear). The observer
// clicks on the dialog as soon as the event is seen; the time from the event
// to the click is the measured reaction time, then the observer types an
// estimate of it. After the set number of tests the results are shown.
//
// The start button's caption is the state of a run: "&Start" (none),
// "P&ause" (running), "R&esume" (paused). Timer 1 (100 ms) counts down,
// timer 2 (10 ms) shows the event. Every clock reading goes through the
// platform's clock; times below are whole seconds of the local calendar
// time (the prediction's own date and time for the test clock), stamps are
// milliseconds of it.
class CReactionTimeTestDlg : public CDialog {
public:
    static constexpr UINT_PTR kCountdownTimer = 1;
    static constexpr UINT_PTR kEventTimer = 2;

    explicit CReactionTimeTestDlg(CQelDoc* pDoc = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    // A click on the dialog: the reaction to the current test's event.
    void OnLButtonDown(UINT nFlags, CPoint point) override;

    void OnStart();
    void OnResults();
    void OnOrientation();
    void OnOptions();

    // The whole seconds s of an offset x (rounded, then one less when x is
    // negative) and the threshold t, hundredths of x beyond s (truncated).
    static void SplitOffset(double x, int* pSeconds, int* pThreshold);

    // The steps of a run.
    void PrepareTest();
    void OnSecondTick();
    void CheckTestEnd();
    void OnEventTimer();
    void DrawStar();
    void ResetTest();

    CQelDoc* m_pDoc;

    // What the dialog shows.
    CString m_strStart;
    CString m_strNumber;
    CString m_strPredictionTime;
    CString m_strRemaining;
    CString m_strAccuracy;
    CString m_strXZNumber;
    CString m_strMagnitude;
    CString m_strWattsAngle;
    CString m_strPhase;
    CString m_strPhenomenon;

    int m_nTest = 0;            // n: 0 before the first test
    int m_nRemaining = 0;       // R: countdown, seconds
    int m_nAccuracy = 1;        // a: seconds
    double m_dOffset = 0.0;     // x: the event's shift, seconds in -a .. +a
    int m_nOffsetSeconds = 0;   // s: whole seconds of x
    int m_nThreshold = 0;       // t: hundredths; the event's place in its second
    BOOL m_bEventShown = FALSE;
    BOOL m_bClicked = FALSE;

    int m_nStarX = 0;  // picture position of the star
    int m_nStarY = 0;
    UINT m_nStarPicture = 0;  // the star picture last drawn

    long long m_nPreviousTick = 0;  // seconds
    long long m_nElapsed = 0;       // seconds since the tick before
    long long m_nCountdown = 0;     // seconds left of the test's span
    long long m_nClock = 0;         // K: the test clock, seconds
    long long m_nEventTime = 0;     // E: the event's second on the test clock
    long long m_nEventStamp = 0;    // milliseconds
    long long m_nClickStamp = 0;    // milliseconds
    BOOL m_bEventTimerAllowed = TRUE;
    int m_nSeeingTicks = 0;
    int m_nSavedIndex = -1;  // of the current prediction at Start

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CReactionTimeTest& Settings() const;
    // The settings as used: stored values outside their ranges clamped.
    int Tests() const;
    int CountdownSeconds() const;
    int SeeingStrength() const;
    BOOL FollowsList() const;

    void LoadMoonPicture();
    void PlaceStar();
    void DrawMoon();
    void ShowStarPicture(UINT nID);
    BOOL Running() const;
    void RestoreCurrentPrediction();
    void FinishRun();

    CPrediction* m_pPrediction = nullptr;  // of the current test
};
