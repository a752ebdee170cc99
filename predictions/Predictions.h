#pragma once

// One prediction set: what a search asks for (period, combination, objects), the time-ordered list
// of predictions it produced, the current prediction, the selection filter
// and the statistics. The set owns its predictions; the observer, telescope
// and station belong to the registry.

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "predictions/CelestialObjects.h"
#include "predictions/OccultationSelection.h"
#include "predictions/Planets.h"
#include "predictions/Prediction.h"
#include "predictions/Satellites.h"
#include "predictions/Stars.h"
#include "predictions/Statistics.h"
#include "registry/Calendar.h"
#include "registry/MaximumPeriod.h"
#include "registry/TimeZone.h"

class CArchive;
class CObserver;
class CStation;
class CTelescope;
class CQelDoc;

class CPredictions : public CObject {
    DECLARE_SERIAL(CPredictions)
public:
    CPredictions();
    ~CPredictions() override;
    CPredictions(const CPredictions&) = delete;
    CPredictions& operator=(const CPredictions&) = delete;

    // The stored members in table order, then the list, time zone, calendar,
    // maximum period, stars, planets, satellites, selection and statistics.
    // The limb data source is read only when g_nFileSchema is 14 and is 0
    // otherwise; it is always written.
    void Serialize(CArchive& ar) override;

    // Deletes every prediction and empties the list. Observations may link
    // into it: the document's set is emptied through EmptyPredictionSet
    // (observations/RecordLinks.h), which clears those links first.
    void DeleteContents();

    // Whole years from the observer's birth date to today's local date.
    static int GetObserverAge(const CObserver& observer);
    // Favour completeness (1) when an end of the period lies more than
    // 18262.5 days from JD 2451545.0, else speed (0).
    int DefaultFavorCompleteness();
    // UTC to the set's time: local when the zone gives predictions in local time.
    double ToLocalTime(double dJulianDate) const;

    // The prediction at an index of the list, or none.
    CPrediction* GetAt(int nIndex) const;

    // ---- Navigation and selection ----
    // "Now" is the current UTC as a Julian date from the computer clock;
    // prediction dates are UT Julian dates. m_nCurrent is -1 for none; an
    // empty list leaves no current prediction and answers 0.

    // 1 when the prediction passes the selection filter m_selection.
    int IsSelected(const CPrediction* pPrediction) const;
    // m_pCurrent = the prediction at the index and 1; none and 0 outside
    // the list. The index is the caller's to set.
    int SelectPrediction(int nIndex);
    // The first selected prediction not earlier than now: with bSelect 0
    // only whether there is one; with 1 it becomes current (index -1 and
    // none when there is none).
    int SelectFirstFuture(int bSelect);
    // The last prediction (filter not applied) not later than now becomes
    // current; 0 and nothing changed when there is none.
    int SelectCurrent();
    // At or after the last: the last becomes current, 0. Below 0: the first,
    // 1. Else the next selected one, 1, or nothing changed and 0.
    int SelectNext();
    // After the last: the last, 1. Below 1: the first, 0. Else the previous
    // selected one, 1, or nothing changed and 0.
    int SelectPrevious();
    // The graze points to tabulate: 0 for none or a non-graze; on the
    // Dutch grid those with grid X from -0.5 to 280.5 km; else all.
    int CountGrazePoints(const CPrediction* pPrediction) const;

    int m_nFromDay, m_nFromMonth, m_nFromYear, m_nFromHour, m_nFromMinute;
    int m_nToDay, m_nToMonth, m_nToYear, m_nToHour, m_nToMinute;
    int m_nFromEra, m_nToEra;
    double m_dFromJD, m_dToJD;
    CString m_strFromDate, m_strFromTime, m_strToDate, m_strToTime;
    int m_bDutchGrid;
    int m_nGrazePointCount;
    int m_nFilterAlgorithm;   // 0 Default, 1 Custom, 2 Maximum Aperture, 3 No Filtering
    int m_bFavorCompleteness;
    CObserver* m_pObserver;
    CString m_strObserver;
    int m_nObserverAge;
    int m_nExperience;
    CTelescope* m_pTelescope;
    double m_dAperture;           // cm
    double m_dOpticalEfficiency;  // percent
    CStation* m_pStation;
    CString m_strStation;
    int m_bLunarEclipsesOnly;
    int m_bGrazesOnly;
    double m_dGrazeDistance;
    double m_dGrazeInterval;
    int m_nGrazeIntervalUnit;     // 0 km, 1 miles, 2 degrees, 3 arc minutes
    int m_nLocalHorizon;          // 0 use the station's, 1 do not
    int m_nUseLimbData;           // 0 apply, 1 do not
    double m_dMaxSunAltitude;     // degrees
    double m_dMinElongation;      // degrees
    double m_dDarkLimbLimit;
    double m_dDaytimeLimit;
    double m_dBrightLimbLimit;
    double m_dFullMoonLimit;
    double m_dLongitude, m_dLatitude;  // radians, longitude positive west
    double m_dHeight;                  // metres
    CString m_strSetup;
    int m_nCount;
    int m_nCurrent;               // -1 for none; as stored, checked before use
    CPrediction* m_pCurrent;
    CPrediction* m_pGrazePrediction;
    int m_nLimbDataSource;        // 0 WATTS.DAT, 1 MOONLIMB.DAT

    CTypedObList<CPrediction> m_list;  // ascending Julian date; owned
    CTimeZone m_timeZone;
    CCalendar m_calendar;
    CMaximumPeriod m_maximumPeriod;
    CStars m_stars;
    CPlanets m_planets;
    CSatellites m_satellites;
    COccultationSelection m_selection;
    CStatistics m_statistics;

    // Not stored.
    CCelestialObjects m_object;
    CCelestialObjects m_firstObject;
    CCelestialObjects m_lastObject;
    CQelDoc* m_pDoc;  // the owning document
    double m_dStartJD, m_dEndJD;
    double m_dWattsAngle, m_dLibrationLongitude, m_dLibrationLatitude, m_dMoonDistance;
};
