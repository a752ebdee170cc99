#pragma once

// What a prediction search needs of the program around it. The search runs
// without the GUI and never reaches the application's file settings or the
// document itself: the program, the Identify Star search, the tests and the
// command-line driver each hand it a host.

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CLimbProfileFiles;
class CMonthlyEphemeris;
class CPrediction;
class CStation;

// One entry of the Delta T table.
struct CDeltaTEntry {
    double m_dJulianDate;  // 0 h of the entry's day, UT, days
    double m_dDeltaT;      // TT - UT, seconds
};

// The observation list that new predictions are linked with.
class CPredictionLinks {
public:
    virtual ~CPredictionLinks() = default;
    // TRUE when the list holds at least one observation.
    virtual BOOL HasObservations() const = 0;
    // Clears the prediction link of every observation.
    virtual void ClearPredictionLinks() = 0;
    // Links the prediction with every observation that
    // CPredictions::IsObservationMatch accepts, walking the list in order:
    // each match's link names the prediction, and the prediction's link
    // names the last match.
    virtual void LinkPrediction(CPrediction* pPrediction) = 0;
};

// Where a search shows how far it got, and how it learns that the user
// wants it to stop.
class CPredictionProgress {
public:
    virtual ~CPredictionProgress() = default;
    // The percentage of the period done changed (0..100).
    virtual void ShowPercent(int nPercent) = 0;
    // A second passed: elapsed time and time to completion, as duration texts.
    virtual void ShowTimes(const CString& strElapsed, const CString& strRemaining) = 0;
    // The newest line of the progress list: a date line or a prediction's
    // list line. Only the newest one is shown.
    virtual void ShowLine(const CString& strLine) = 0;
    // Polled once per 3-hour step; TRUE ends the search at once and leaves
    // the set as it was.
    virtual BOOL IsCancelled() = 0;
};

class CPredictionHost {
public:
    virtual ~CPredictionHost() = default;
    // The month table the search reads its months into; the search sets the
    // month, builds the file name and loads right before it reads.
    virtual CMonthlyEphemeris& MonthTable() = 0;
    // The Delta T table in ascending dates; empty when no table could be
    // read (Delta T then comes from the shipped table compiled in).
    virtual const std::vector<CDeltaTEntry>& DeltaTTable() = 0;
    // The limb data files; the search opens the set's limb data source.
    virtual CLimbProfileFiles& LimbFiles() = 0;
    // The observation list to link with, or null for a set whose
    // predictions must never be linked.
    virtual CPredictionLinks* ObservationLinks() = 0;
    // The station of the current observer-telescope-station combination
    // (its local horizon), or null.
    virtual const CStation* CurrentStation() = 0;
    // Progress and cancel, or null.
    virtual CPredictionProgress* Progress() = 0;
};
