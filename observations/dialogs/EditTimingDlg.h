#pragma once

#include <vector>

#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"

class CObservation;
class CQelDoc;
class CTimingMethod;

// "Edit Timing": date, time and zone, personal equation, certainty, timing
// method, signal-to-noise ratio, graze event, reaction time and accuracy of
// the document's current observation. Its OK converts the entered time to
// UTC (MovedObservationInstant: within a season of the zone's summer-time
// window in the offset the observation was timed with, so that the instant
// moves by what was typed; a date in the other season, or another zone
// chosen, as the zone now reads the typed date),
// checks it against the Moon's place from the month file (below the
// horizon, below the station's local horizon), against the linked
// prediction and the clock, and derives the Moon-phase and altitude
// statistics classes. It changes nothing in the observation: the caller
// takes the results after IDOK. Side effects: the month table of the
// application holds the event's month, and an IDOK sets the observation
// list's zone index to the chosen zone.
class CEditTimingDlg : public CDialog {
public:
    explicit CEditTimingDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Moon and Sun at the event (m_dJulianDate, UTC) from the month file,
    // interpolated linearly: elongation and the Moon's geocentric altitude
    // at the observation's station, in degrees. 0 when the month file, the
    // records around the instant or the station are missing.
    int ComputeMoonPosition();
    // 1 when the Moon is above the horizon or the user says Yes to going on.
    int CheckAboveHorizon();
    // 1 when the Moon is above the station's local horizon (the entry of the
    // 10-degree sector of its azimuth) or the user says Yes.
    int CheckLocalHorizon();
    // Statistics classes: phase 0..9 from the elongation, altitude 0..8
    // from the altitude in tens of degrees.
    int ComputePhaseBin() const;
    int ComputeAltitudeBin() const;
    // The chosen method's index in the document's timing-method list, or -1.
    int FindTimingMethod() const;

    // The seconds carry the accuracy's decimals: 1000ths below 0.01 s,
    // 100ths below 0.1 s, 10ths below 1 s, else whole seconds. dAccuracy
    // is the accuracy as the user reads it (0.01, not 0.01f).
    static BOOL SecondsMatchAccuracy(double dSeconds, double dAccuracy);

    // Inputs.
    CQelDoc* m_pDoc = nullptr;
    int m_nPhaseBin = 0;     // the observation's; recomputed by OK when it can
    int m_nAltitudeBin = 0;

    // Fields and results.
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = 2000;
    int m_nHour = 0;
    int m_nMinute = 0;
    double m_dSecond = 0.0;
    int m_nTimeZone = 21;             // zone index 0..35
    CString m_strPersonalEquation;
    CString m_strCertainty;
    float m_fSignalToNoise = 0.0f;    // dB
    CString m_strGrazeEvent;
    float m_fReactionTime = 0.0f;     // s
    float m_fAccuracy = 0.0f;         // s; 0 for a graze event
    double m_dJulianDate = 0.0;       // the event, UTC, set by OK
    int m_nTimingMethod = -1;         // index into the document's methods, or -1

    // Working values of the check (radians, then degrees for the last two).
    double m_dMoonRA = 0.0, m_dMoonDec = 0.0, m_dSunRA = 0.0, m_dSunDec = 0.0, m_dSiderealTime = 0.0;
    double m_dElongation = 0.0;
    double m_dAltitude = 0.0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CObservation* Observation() const;
    // The enabling rules; bRead takes the fields over first (not at opening,
    // where they hold just what was loaded).
    void UpdateSignalToNoise(bool bRead);
    void EnableGrazeEvent();
    void ApplyGrazeEvent(bool bRead);
    void OnSelchangeMethods();
    void OnSelchangeGrazeEvent();
    void OnKillFocusPersonalEquation();
    void FocusControl(UINT nID);
    // Delta T (s) at the event, as the prediction search takes it.
    double EventDeltaT() const;

    std::vector<CTimingMethod*> m_methods;  // behind the rows of the method list
    int m_nShownMethod = -1;  // the row the fields were last taken with
    int m_nShownGrazeEvent = -1;  // the graze event they were last taken with
    bool m_bTimingInUse = true;  // no graze event as the fields were last read
    // The seconds as opened, to tell whether the stored ones still stand.
    double m_dOpenedSecond = 0.0;  // as shown: whole without an accuracy
    CString m_strOpenedGrazeEvent;
    CFieldLeave m_leave;  // the personal equation, which reads every field
};
