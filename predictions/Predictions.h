#pragma once

// One prediction set: what a search asks for (period, combination, objects), the time-ordered list
// of predictions it produced, the current prediction, the selection filter
// and the statistics. The set owns its predictions; the observer, telescope
// and station belong to the registry.

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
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
#include "shared/SharedConstants.h"

class CArchive;
class CLimbProfileFiles;
class CObsTelSta;
class CPredictionHost;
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
    // otherwise; it is always written. Reading refuses a set that fails
    // HasSoundSpecification; it changes nothing of what it read (the
    // document heals the times afterwards: HealStoredTimes).
    void Serialize(CArchive& ar) override;
    // Whether the period's fields and Julian dates (0 before a first run)
    // and the graze distance, interval, unit and point count lie in the
    // ranges the program gives them.
    BOOL HasSoundSpecification() const;

    // Deletes every prediction and empties the list. Observations may link
    // into it: the document's set is emptied through EmptyPredictionSet
    // (observations/RecordLinks.h), which clears those links first.
    void DeleteContents();

    // Whole years from the observer's birth date to today's local date.
    static int GetObserverAge(const CObserver& observer);
    // Favour completeness (1) when an end of the period lies more than
    // 18262.5 days from JD 2451545.0, else speed (0).
    int DefaultFavorCompleteness();

    // The values of the Default filter algorithm: what Prediction Filtering
    // shows for a Default set and what a run of one applies. The observer's
    // age and experience, the telescope's aperture and efficiency, the
    // station's horizon choice, the usual limits of that aperture, the usual
    // graze spacing in a unit that takes it, the favour of the set's period,
    // and limb data as the last probe of the limb files allows them. Lunar
    // eclipses only and grazes only are switches of the set, no filter values.
    struct CDefaultFilter {
        int m_bFavorCompleteness;
        int m_nObserverAge;
        int m_nExperience;
        double m_dAperture;
        double m_dOpticalEfficiency;
        int m_nLocalHorizon;
        double m_dMaxSunAltitude;
        double m_dMinElongation;
        double m_dDarkLimbLimit, m_dDaytimeLimit, m_dBrightLimbLimit, m_dFullMoonLimit;
        double m_dGrazeDistance;  // in m_nGrazeIntervalUnit
        double m_dGrazeInterval;
        int m_nGrazeIntervalUnit;
        int m_nGrazePointCount;
        int m_nUseLimbData;
        int m_nLimbDataSource;
    };
    // For a combination whose observer, telescope and station are all there,
    // with the graze unit chosen now (the set's, or the one Filtering shows).
    CDefaultFilter DefaultFilter(const CObsTelSta& combination, const CLimbProfileFiles& limb, int nGrazeUnit) const;
    // The set takes them.
    void ApplyDefaultFilter(const CObsTelSta& combination, const CLimbProfileFiles& limb);
    // The values Maximum Aperture and No Filtering fix; every other filter
    // value is the set's own.
    struct CFixedFilter {
        int m_nObserverAge = 30;
        int m_nExperience = 9;
        double m_dAperture = 100.0;
        double m_dOpticalEfficiency = 100.0;
        int m_nLocalHorizon = 1;  // the station's horizon not used
        double m_dMaxSunAltitude = 90.0;
        double m_dMinElongation = 0.0;
        double m_dMagnitudeLimit = 15.5;  // each of the four
    };
    static bool IsFixedAlgorithm(int nAlgorithm) { return nAlgorithm == 2 || nAlgorithm == 3; }
    // The set takes them.
    void ApplyFixedFilter();
    // The filter a run of the set applies, as Prediction Filtering shows it
    // for the set's algorithm: Default's values of the combination, the
    // fixed values of Maximum Aperture and No Filtering, a Custom set's own;
    // limb data as the last probe of the files allows them, and the Dutch
    // grid from the station and the graze unit.
    void ApplyFilterAlgorithm(const CObsTelSta& combination, const CLimbProfileFiles& limb);
    // Graze points are listed on the Dutch grid for a station in The
    // Netherlands and a graze unit of km or miles.
    static BOOL UsesDutchGrid(const CStation* pStation, int nGrazeUnit);
    // The largest graze distance a run takes, 1000 km, in each graze unit
    // as the user enters it (km, miles, degrees, arc minutes): the point
    // count then stays at most 2000.
    static constexpr double s_adLargestGrazeDistance[4] = {1000.0, 621.0, 8.98, 539.0};
    // A graze distance is kept and shown to a hundredth of its unit: the
    // interval is a whole unit, and Filtering's texts beside give hundredths.
    static constexpr int s_nGrazeDistanceDecimals = 2;
    static double RoundGrazeDistance(double dDistance);
    // Prediction Filtering's OK on a graze distance and whole interval in a
    // unit: null when it takes them, *pPointCount then the points of a line
    // (the whole part of 2 x distance / interval, at least 3, the distance at
    // most the largest of the unit); else the message it refuses them with.
    static const char* GrazeBandRefusal(double dDistance, int nInterval, int nUnit, int* pPointCount);
    // A graze distance and interval in one unit (0 km, 1 miles, 2 degrees,
    // 3 arc minutes) given in another, as a band that Filtering takes: the
    // interval a whole number of the new unit (at least 1), the distance to
    // a hundredth of it, raised where three points need it, and no larger
    // than the largest of that unit. The points then cover the old band to
    // within half an interval, and converting back and forth again changes
    // nothing. Nothing changes for the same unit or a unit outside these.
    static void ConvertGrazeUnit(double* pDistance, double* pInterval, int nFromUnit, int nToUnit);
    // The set's graze unit changed to nToUnit: distance and interval
    // converted, and the point count taken from them as Filtering takes it.
    void ChangeGrazeUnit(int nToUnit);
    // A magnitude within a limit as shown: a limit typed as 8.2 (kept as a
    // float) takes a catalogue star of 8.2 (tenths, as a double).
    static BOOL IsWithinMagnitudeLimit(double dMagnitude, double dLimit);
    // UTC to the set's time: local when the zone gives predictions in local time.
    double ToLocalTime(double dJulianDate) const;
    // The set's time to UTC: the reverse of ToLocalTime.
    double ToUniversalTime(double dJulianDate) const;

    // A range of calendar months, both ends included; era 0 AD, 1 BC.
    struct CMonthRange {
        int m_nFromMonth = 1, m_nFromYear = 1, m_nFromEra = 0;
        int m_nToMonth = 1, m_nToYear = 1, m_nToEra = 0;
        BOOL Contains(int nMonth, int nYear, int nEra) const;
    };
    // The months whose ephemeris files a run of a period reads, for the
    // period's ends as Julian dates in the set's time: both ends taken to
    // UTC through the zone, from the month of the start to the month of the
    // end, where an end on the 1st at 0 h UTC needs nothing of its month.
    // A local period can so need the month before or after its own, and a
    // period inside one local month two UTC months.
    CMonthRange SearchMonths(double dFromJD, double dToJD) const;
    // Date and time fields and texts from the Julian date, in the set's
    // time, rounded once to the whole second and every field taken from
    // that (23:59:59.7 is the next day's 00:00:00): a prediction's and a
    // graze point's.
    void SetPredictionTime(CPrediction* pPrediction) const;
    void SetGrazePointTime(CGrazePoint* pPoint) const;
    // A prediction's and its graze points' times taken again from their
    // Julian dates; its list line again when its date or time text changed.
    void RetimePrediction(CPrediction* pPrediction);
    // After a read whose values were checked: an earlier build could store
    // times it had taken in another year's summer time, or a second of 60.
    // A prediction whose fields or texts differ from what its instant gives
    // takes them again (and its list line, when its texts changed), a graze
    // point whose texts differ likewise (a point never solved has no time);
    // the rest keep their bytes. The hour chart then counts the hours shown.
    void HealStoredTimes();
    // The set's zone becomes that one. When it gives other times, every
    // prediction takes its date and time again from its Julian date, with
    // its list line and graze points, and its count in the statistics moves
    // to its new hour: a time always reads in the zone its label names.
    void ChangeTimeZone(const CTimeZone& zone);
    // Whether two zones turn every UTC Julian date into the same time of
    // the set.
    static BOOL GiveSameTimes(const CTimeZone& a, const CTimeZone& b);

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

    // ==== The search engine ====================================================
    // Time scales: a step's Julian date m_dJD is UTC; the month records at
    // that date hold the Sun and Moon for it taken as TT and the sidereal
    // time for it taken as UT. An event at slot s and hour offset t lies at
    // m_dJD + (s - 2) / 8 + t / 24 - Delta T / 86400 (UT). Angles are radians
    // unless a name says otherwise; longitudes are positive west.

    // Counts of one search, zeroed by InitComputation; not stored.
    struct CSearchCounters {
        std::int64_t m_nSteps = 0;               // steps of every month window
        std::int64_t m_nCalendarPasses = 0;      // steps the observing calendar allows
        std::int64_t m_nMoonUpPasses = 0;        // ... that passed each gate in turn
        std::int64_t m_nSunPasses = 0;
        std::int64_t m_nElongationPasses = 0;
        std::int64_t m_nEclipseWindowPasses = 0;
        std::int64_t m_nSlotsVisited = 0;        // candidates looked at
        std::int64_t m_nDeclinationSurvivors = 0;
        std::int64_t m_nPathSurvivors = 0;
        std::int64_t m_nIterations = 0;          // event-time iterations run
        std::int64_t m_nIterationPasses = 0;     // ... and their passes
        std::int64_t m_nEvents = 0;              // converged events handed to the evaluation
        std::int64_t m_nConjunctions = 0;        // conjunctions handed to the graze search
        std::int64_t m_nMonthsSkipped = 0;       // passes whose month could not be read
        std::int64_t m_nEventsEvaluated = 0;
        std::int64_t m_anStops[31] = {};         // evaluations ended at each step
        std::int64_t m_nPredictions = 0;         // inserted
        std::int64_t m_nDuplicates = 0;          // dropped as duplicates
        std::int64_t m_nGrazePointsSolved = 0;
        std::int64_t m_nGrazePointsFailed = 0;
        std::int64_t m_nGrazeNewtonPasses = 0;   // passes of every graze point solution
        std::int64_t m_nGrazeGridCorrections = 0;// moves of a point onto a whole RD km
    };

    // Run (the Computing Predictions dialog, the Identify Star search, the
    // driver). The host must outlive the run.
    void SetHost(CPredictionHost* pHost) { m_pHost = pHost; }
    // Prepares a search; changes nothing that is stored.
    void InitComputation();
    // Runs the search over the period and returns the number of passes
    // made. At its normal end the new list replaces the old one, with its
    // statistics, period texts, current pointers and observation links
    // (every link cleared first); limb data asked for but not to be had
    // become No, as the new predictions have none. Cancelled through the
    // progress sink, or left by an exception, it leaves the set and the
    // links as they were; m_bCancelled then tells which.
    int ComputePredictions();
    // Delta T (seconds) for m_dJD and m_nYear into m_dDeltaT; computed at the
    // first call after the counter reached 31, then every 32nd call.
    void GetDeltaT();
    // rho sin phi' and rho cos phi' (Earth radii) of the working station.
    void ComputeGeocentricObserver();
    // Replaces dJulianDate (UT) by the start of the first penumbral lunar
    // eclipse after it (UT).
    void FindNextLunarEclipse(double& dJulianDate);
    // The number k of the first full Moon that search looks at (x.5).
    static double FullMoonNumber(double dJulianDate);
    // The match of a new prediction with an observation's Julian date
    // (UT), XZ number, limb text and object name.
    static BOOL IsObservationMatch(const CPrediction& prediction, double dObservationJD, int nObservationXZNumber,
                                   const CString& strObservationLimb, const CString& strObservationName);

    // Month loop and step loop.
    int GetNumberOfMonths();
    void SetMonthWindow();
    BOOL LoadMonthEphemeris();
    void ComputeMonth(int nPass);
    void ResetMonth();
    void ComputeStepQuantities();
    BOOL IsMoonUp();
    BOOL PassesSunGate();
    BOOL PassesElongationGate() const;
    BOOL PassesEclipseWindow() const;
    void WalkCandidates();
    void UpdateProgress();
    void ShowDateLine();
    void ShowProgressLine(const CString& strLine);
    // Geocentric altitude (degrees) of a place in block position nPosition.
    double GeocentricAltitude(double dRightAscension, double dDeclination, int nPosition) const;

    // Candidates.
    void ComputeSearchMargins(int nYear, int nEra);
    void LoadEphemerisRow(int nMonth);
    BOOL LoadEphemerisBlock();
    void FirstObjectKind();
    BOOL NextObjectKind();
    void ComputePlanetPositions();
    BOOL FirstCandidate();
    BOOL NextCandidate();
    // Window test and magnitude test of the current candidate m_object.
    BOOL IsInRaWindow();
    BOOL IsBrightEnough();
    // A magnitude that makes a star (or planet) one of the window's ends.
    BOOL QualifiesForWindowEnd(double dMagnitude) const;
    double GetDeclinationDistance() const;
    double GetLunarPathDistance() const;
    void FillObjectSlots();
    // The catalogue walks of FirstCandidate.
    BOOL FirstCatalogueStar();
    BOOL FirstCatalogueStarCompleteness();
    int FindLastCatalogueSlot(int nFirstSlot) const;
    BOOL FirstListStar();
    BOOL NextPlanet(int nFirstPlanet, BOOL bFirst);
    // The earliest step (JD) from the month table's record at which a planet
    // at dPlanetRA can lie in the Moon's window.
    double EarliestWindowStep(int nPlanet, double dPlanetRA, int nRecord) const;
    BOOL IsPlanetInYears(int nPlanet) const;
    void SetStarCandidate(int nSlot);
    // The window's first slot becomes the candidate; the walk counts from it.
    BOOL StartWindowWalk();

    // Apparent place.
    void ComputeDateTerms();
    void ComputeTimeArguments();
    void ComputePrecessionAngles();
    void ComputeEarthOrbit();
    // The shares of every star's nutation and aberration in each slot; after
    // the step's block is loaded.
    void ComputeSlotTerms();
    void ApparentPlace(int nSlot);
    void ApparentPlaces();
    void UnwrapPhase();

    // Event time iteration.
    void InterpolateGeometry(int nSlot, double dHours);
    double InterpolateBlock(int nQuantity, int nSlot, double n) const;
    BOOL IterateEventTime();
    BOOL StartEventIteration();
    int ComputeEvent();
    void ComputeSecondEvent();
    void ComputeAltitude();
    void TestConjunction();
    void ComputeHeightCorrection();
    BOOL IsAboveLocalHorizon();
    void RecomputePlanetAtEvent();
    // UT Julian date of the event at the current slot and hour offset.
    double EventJulianDate() const;

    // Evaluation of one solved event (the working state of the iteration)
    // into a prediction; each step may stop it.
    void OpenLimbData();
    void EvaluateEvent();
    void ComputeEventTerms();
    void ComputeRateOfApproach();
    void ComputeAccuracy();
    BOOL ComputeEventTime();
    void ComputeAltitudeAzimuth();
    BOOL ComputeSunAltitude();
    void ComputePositionAngles();
    void ComputeMagnitude();
    void ComputeCuspAngle();
    void ComputeMoonPhase();
    BOOL TestVisibility();
    void ComputeCoordinateTexts();
    void ComputeTopocentricLibrations();
    void ComputeElongation();
    void ComputeFactors();
    void ComputeLimbText();
    void ApplyLimbCorrection();
    void ApplyLibrationTableCorrection();
    void RoundEventTime();
    // Part of the Moon's diameter outside the umbra and the rest of the
    // eclipse state; may clear the keep flag.
    void GetLunarEclipseState();
    // Terminator distance of the event point (arc seconds) and its text.
    void ComputeTerminatorDistance();
    // Distance (Moon radii) of a limb point at cusp angle dCusp (radians)
    // from the terminator of a Moon with illuminated fraction dFraction.
    static void GetTerminatorDistance(double dFraction, double dCusp, double* pDistance);
    // Visibility model: limiting magnitude of aperture D (cm), magnification
    // M, scattering h (per cent), illumination F (per cent), object altitude
    // a and Sun altitude (degrees), cusp angle C (degrees, negative on the
    // bright limb).
    double ComputeLimitingMagnitude(double D, double M, double h, double F, double a, double aSun, double C) const;
    // Smallest aperture (cm, at least 4) showing the magnitude; -1 beyond
    // 100 cm, -2 in the umbra of a lunar eclipse.
    int FindMinimumAperture(double dMagnitude, double F, double a, double aSun, double C) const;
    // Creation and insertion.
    void CreatePrediction();
    void BuildListLine(CPrediction* pPrediction);
    void InsertPrediction(CPrediction* pPrediction);
    void UpdateStatistics(const CPrediction& prediction);
    // Nonzero when the new prediction differs from the element found.
    static int IsDuplicate(const CPrediction* pFound, const CPrediction* pAdded);
    // Graze search.
    int FindGrazeLimit();
    void SetupGrazeGrid();
    void TestGraze();
    void ComputeGrazeLine(CPrediction* pPrediction);
    static double GrazeDistanceToKm(double dValue, int nUnit);

    // Tooling (the driver's CSV): how a prediction's time was made, kept
    // for the predictions of the set's last run.
    struct CEventDetail {
        double m_dMeanLimbJD = 0.0;           // UT, before the limb, libration-table and rounding steps
        double m_dLimbCorrection = 0.0;       // seconds added by the limb profile
        double m_dLibrationCorrection = 0.0;  // seconds added by the libration tables
        double m_dPositionAngle = 0.0;        // degrees, not rounded
    };
    const CEventDetail* GetEventDetail(const CPrediction* pPrediction) const;

    // Default magnitude limits by aperture (cm).
    static double DefaultDaytimeMagnitudeLimit(double dAperture);
    static double DefaultDarkLimbMagnitudeLimit(double dAperture);
    static double DefaultBrightLimbMagnitudeLimit(double dAperture);
    static double DefaultFullMoonMagnitudeLimit(double dAperture);

    // The 18 quantities of the ephemeris block, in record order after the
    // Julian date.
    enum BlockQuantity {
        kMoonRA, kMoonDec, kMoonParallax, kMoonLongitude, kMoonLatitude, kLibrationLongitude,
        kLibrationLatitude, kMoonAxis, kSunTheta, kSunRA, kSunDec, kSunDistance, kSunLongitude, kSunLatitude,
        kObliquity, kNutationLongitude, kNutationObliquity, kSiderealTime, kBlockQuantities
    };

    // -- host, run and counters --
    CPredictionHost* m_pHost = nullptr;
    CSearchCounters m_counters;
    BOOL m_bCancelled = FALSE;                // the last run was cancelled
    double m_dFixedDeltaT = std::numeric_limits<double>::quiet_NaN();  // seconds; NaN: from the table
    std::vector<CString> m_missingMonths;  // month files the last run could not search
    CMonthRange m_searchMonths;            // the months of the run's period (SearchMonths)
    // -- search (month and step loop) --
    double m_dWindowStartJD = 0.0, m_dWindowEndJD = 0.0;
    double m_dJD = 0.0;                     // the step, UTC
    int m_nDay = 0, m_nMonth = 0, m_nYear = 0, m_nEra = 0, m_nHour = 0, m_nMinute = 0;
    double m_dSeconds = 0.0;
    int m_nRunDay = 0, m_nRunMonth = 0, m_nRunYear = 0, m_nRunEra = 0, m_nRunHour = 0, m_nRunMinute = 0;  // the running date
    double m_dLastEclipseJD = 0.0;          // start of the last eclipse searched (eclipse mode)
    double m_dDeltaT = 0.0;                 // seconds
    int m_nDeltaTCounter = 0;
    double m_dMinElongationRad = 0.0;
    double m_dRaDifference = 0.0;           // Moon minus Sun at position 5, [0, 2 pi)
    double m_dMoonNode = 0.0;
    CString m_strPhenomenon;
    int m_bNearFullMoon = 0;
    int m_bDarkSky = 0;
    double m_dMagnitudeLimit = 0.0;         // the limit of the step: daytime or dark limb
    double m_dLongitudeW = 0.0, m_dLatitudeW = 0.0, m_dHeightW = 0.0;
    int m_bShowProgress = 0, m_bShowCaptions = 0, m_bObservationsExist = 0;
    int m_nPercent = 0, m_nLastPercent = 0;
    CTime m_timeStart, m_timeLast;
    CString m_strRunFromDate, m_strRunFromTime, m_strRunToDate, m_strRunToTime;
    // -- candidates --
    int m_nFirstKind = 0;
    int m_nFirstSlot = 0, m_nLastSlot = 0, m_nWalkSlot = 0;
    int m_nWindowSlots = 0, m_nWalkTaken = 0;  // slots of the step's window, slots walked
    int m_nXZNumber = 0;
    double m_dMagnitude = 0.0;
    int m_bPlanetFound = 0;
    double m_adConjunctionJD[CPlanets::nPlanets]{};  // earliest step (UTC) at which each planet can lie in the window
    double m_dSearchMargin = 0.0;
    int m_nEphemerisRow = 0;
    double m_adBlock[kBlockQuantities][10]{};
    double m_dWindowStartRA = 0.0, m_dWindowEndRA = 0.0;
    double m_dObjectRA = 0.0;
    double m_adObjectRA[10]{}, m_adObjectDec[10]{};
    // -- apparent place --
    double m_dYears = 0.0, m_dT = 0.0, m_dT2 = 0.0, m_dT3 = 0.0;
    double m_dZeta = 0.0, m_dZ = 0.0, m_dTheta = 0.0;
    double m_dSinTheta = 0.0, m_dCosTheta = 1.0;  // of m_dTheta, for every star of the step
    double m_dEccentricity = 0.0, m_dPerihelion = 0.0;
    double m_dSinRA = 0.0, m_dCosRA = 0.0, m_dSinDec = 0.0, m_dCosDec = 0.0;
    double m_dPlanetDistance = 0.0;         // AU; 0 for stars
    double m_dSinPerihelion = 0.0, m_dCosPerihelion = 0.0;
    double m_adSinEps[10]{}, m_adCosEps[10]{}, m_adSinSun[10]{}, m_adCosSun[10]{};  // true obliquity, Sun's longitude
    double m_dSinPathObliquity = 0.0, m_dCosPathObliquity = 1.0;  // mean obliquity at position 5
    // the current star's precessed place, kept for its other slots of the step
    BOOL m_bPrecessedValid = FALSE;
    int m_nPrecessedIndex = 0;
    double m_dPrecessedRA = 0.0, m_dPrecessedDec = 0.0;
    // -- event iteration --
    int m_nSlot = 0;
    double m_dHourOffset = 0.0;
    int m_bClosestApproach = 0, m_bConverged = 0, m_bConjunction = 0, m_bSecondEvent = 0;
    double m_dSinPsi = 0.0, m_dPsi = 0.0, m_dTimeStep = 0.0;
    double m_dHourAngle = 0.0;
    double m_dObjectAltitude = 0.0, m_dRefraction = 0.0, m_dHeightCorrection = 0.0, m_dMissAngle = 0.0;
    double m_dRhoSinPhi = 0.0, m_dRhoCosPhi = 0.0;
    double m_dK = g_dMoonEarthRatio;        // the Moon's radius in Earth radii
    // at the event: object, Moon and sidereal time, interpolated
    double m_dObjectRAi = 0.0, m_dObjectDeci = 0.0;
    double m_dMoonRA = 0.0, m_dMoonDec = 0.0, m_dMoonParallax = 0.0, m_dSiderealTime = 0.0;
    // fundamental plane (Earth radii, per hour)
    double m_dX = 0.0, m_dY = 0.0, m_dXRate = 0.0, m_dYRate = 0.0, m_dN = 0.0, m_dXi = 0.0, m_dEta = 0.0;
    // -- evaluation (one event; radians unless named) --
    int m_bKeep = 0;
    int m_bGraze = 0;
    double m_dSinParallax = 0.0;
    double m_dSemiDiameterArcsec = 0.0, m_dSemiDiameter = 0.0;  // s", s
    double m_dCosRatio = 0.0, m_dSinRatio = 0.0;  // rho cos phi' / cos phi, rho sin phi' / sin phi
    double m_dRate = 0.0;                   // arc seconds a second
    double m_dAccuracy = 0.0;               // seconds
    CString m_strAccuracy;
    double m_dEventJD = 0.0;                // UT
    int m_nEventEra = 0, m_nEventYear = 0, m_nEventMonth = 0, m_nEventDay = 0, m_nEventHour = 0, m_nEventMinute = 0;
    double m_dEventSeconds = 0.0;
    double m_dAltitudeDegrees = 0.0;        // of the object, refraction included
    double m_dAzimuth = 0.0;                // degrees from north through east
    double m_dSunRA = 0.0, m_dSunDec = 0.0;
    double m_dSunAltitude = 0.0;            // degrees, refraction included and moved 0.5 away from zero
    double m_dLibrationB = 0.0, m_dAxisQ = 0.0;  // geocentric libration in latitude, axis position angle
    double m_dPositionAngle = 0.0;          // P, radians
    double m_dContactAngle = 0.0;           // degrees
    double m_dMagnitudeEvent = 0.0;
    int m_nMagnitudeKind = 0;
    int m_bInUmbra = 0;
    double m_dOutsideUmbra = 0.0;           // per cent of the diameter outside the umbra, + 0.5
    double m_dUmbraPercentage = 0.0;        // + 0.5
    int m_nUmbraRadius = 0, m_nShadowX = 0, m_nShadowY = 0;
    double m_dCuspAngle = 0.0;              // degrees, negative on the bright limb (the umbra percentage in it)
    CString m_strCuspSide, m_strCuspAngle;
    double m_dMoonRATopo = 0.0, m_dMoonDecTopo = 0.0;       // alpha', delta'
    double m_dMoonLongitudeTopo = 0.0, m_dMoonLatitudeTopo = 0.0;  // lambda', beta'
    double m_dIlluminatedFraction = 0.0;    // geometric, 0..1
    double m_dIllumination = 0.0;           // per cent as the record keeps it
    CString m_strPhase;
    double m_dTerminatorDistance = 0.0;     // arc seconds
    CString m_strTerminator;
    int m_nMinAperture = 0;
    CString m_strRA, m_strDec;
    CString m_strCassini;
    double m_dElongation = 0.0;             // degrees
    CString m_strElongation;
    double m_dVertexAngle = 0.0;            // degrees
    double m_dFactorA = 0.0, m_dFactorB = 0.0, m_dFactorC = 0.0;
    CString m_strLimb;
    double m_dLimbCorrection = 0.0;         // arc seconds
    BOOL m_bNoLimbCorrections = FALSE;      // limb data asked for but no file open: none applied
    CEventDetail m_detail;                  // of the event in hand
    // -- graze flags read by the iteration --
    int m_bGrazeLineFound = 0;
    int m_bGrazeResult = 0;
    int m_bFirstEventGraze = 0;             // the candidate's first event was a graze (read by its second)
    CString m_strEclipse;
    double m_dMaxGrazeDistance = 0.0;       // km
    BOOL m_bGrazeSearch = TRUE;             // FALSE: no conjunctions, graze tests or lines (the driver's --grazes off)

    // ==== Graze limit lines ====================================================
    // A limit point is solved at a fixed longitude (radians, positive west)
    // for the latitude (geodetic, radians) where, at the star's closest
    // approach, it passes the mean limb (k) on the side of the limit sign;
    // along a parallel, at a fixed latitude for the longitude. The station
    // height is 0 for every point; times are UT Julian dates.

    // One point from its longitude and first-guess latitude (along a
    // parallel: its latitude and first-guess longitude); m_bFound and, when
    // found, its place, time and texts. Dutch-grid points are moved onto
    // whole RD km and solved again.
    void SolveGrazePoint(CGrazePoint* pPoint);
    // Newton passes at the solver slot and offset until converged, the
    // offset leaves +-3 h or the pass counter reaches 20.
    void GrazeNewtonStep();
    // TRUE when the point was moved onto a whole RD km (to be solved again).
    BOOL SnapGrazePointToGrid(CGrazePoint* pPoint);
    BOOL IsGrazeLimitFound() const;
    // A solved point on the stretch of the limit near the station: found,
    // inside the search's latitude band and, solved along a parallel,
    // inside its longitude band.
    BOOL IsNearGrazePoint(const CGrazePoint& point) const;
    // When only one scratch point lies near: the nearest further point
    // beside it in longitude (m_grazeExtra), if any.
    void SolveSecondGrazePoint();
    // From the line of the scratch points, the limit's point nearest the
    // station: solved again and again from the foot of the perpendicular on
    // the limit's tangent, across the limit, until it stays.
    void SolveNearestGrazePoint();
    // The line of the last limit search: its distance from the station (km)
    // and, for the direction text, the slope and offset in the local plane
    // of GetLineDistance. From the limit's nearest point when it was found;
    // else from the near scratch points: the nearer part of their line; with
    // one of them, the line through it and the second point, or without
    // one the point's own distance (the line lies no farther) and
    // direction. FALSE when no near point was found.
    BOOL MeasureGrazeLine(double* pKm, double* pSlope, double* pOffset) const;
    // Whether that line lies within the maximum graze distance.
    BOOL IsGrazeLineNear() const;
    // Distance (km) and direction text of the line of the last limit search
    // from the station; sets or clears m_bGrazeLineFound.
    void ComputeGrazeDistance(CPrediction* pPrediction);
    void AllocateGrazePoints(CPrediction* pPrediction);
    void PlaceGrazePoints(CPrediction* pPrediction);
    void SolveGrazePoints(CPrediction* pPrediction);
    // At the solver's slot and offset and the working station: degrees a
    // minute, and the curvature term (degrees squared per arc second).
    void ComputeWattsAngleRate();
    void ComputeLimbCurvature();
    // km (or miles) across the line per arc second of limb height.
    void ComputeVerticalScale();
    // Every stored member and the in-memory ones but the RD corrections.
    static void CopyGrazePoint(CGrazePoint* pTo, const CGrazePoint* pFrom);
    // The second event of a graze candidate: a copy of the line of the
    // same object's latest graze prediction, within half a day.
    void CopyEarlierGrazeLine(CPrediction* pPrediction);
    // Working station (radians, metres) as given, graze mode off, k and the
    // grid snapping back to normal.
    void RestoreGrazeState(double dLongitudeW, double dLatitudeW, double dHeightW);
    // Watts angle (radians, 0..2 pi) of the geometry last interpolated at
    // that slot and offset.
    double GrazeWattsAngle(int nSlot, double dHours) const;
    BOOL IsDutchKmGrid() const;
    int StationDistanceUnit() const;  // 0 km, 1 miles

    BOOL m_bGrazeGridValid = FALSE;         // the set's graze settings allow a search
    double m_dGrazeCentreLongitude = 0.0, m_dGrazeCentreLatitude = 0.0;  // radians
    double m_dGrazeCentreX = 0.0;           // RD km (Dutch grid)
    double m_dGrazeIntervalRadians = 0.0, m_dGrazeIntervalKm = 0.0;
    double m_dGrazeLatitudeSouth = 0.0, m_dGrazeLatitudeNorth = 0.0;
    double m_dGrazeLongitudeEast = 0.0, m_dGrazeLongitudeWest = 0.0;
    CGrazePoint m_grazeScratch[3];          // start, centre and end of the last search
    CGrazePoint m_grazeExtra;               // the second point found near a lone scratch point
    BOOL m_bGrazeNearestFound = FALSE;      // the foot below holds for the last search
    double m_dGrazeFootEast = 0.0, m_dGrazeFootNorth = 0.0;  // nearest foot from the station, radians of arc
    BOOL m_bGrazeAlongParallel = FALSE;     // points are solved for their longitude at a fixed latitude
    BOOL m_bGrazeScratchAcross = FALSE;     // the scratch points were solved along parallels
    // How far (radians of arc) a point may move from its first guess while
    // it is solved: the limit search looks near the station only.
    double m_dGrazeReach = std::numeric_limits<double>::infinity();
    double m_dGrazeGuessLongitude = 0.0, m_dGrazeGuessLatitude = 0.0;  // of the point being solved
    int m_nGrazeSign = 1;                   // +1 or -1: which limit line
    BOOL m_bGrazeMode = FALSE;
    int m_nGrazeSlot = 2;
    double m_dGrazeOffset = 0.0;            // hours
    int m_nGrazePasses = 0;
    double m_dGrazeDeltaLatitude = 0.0, m_dGrazeDeltaTime = 0.0;  // last Newton corrections (of longitude along a parallel), radians and hours
    // Rates of the solver's miss by latitude and by longitude (west), with
    // the opposite sign: the limit's gradient at the last pass.
    double m_dGrazeSlopeLatitude = 0.0, m_dGrazeSlopeLongitude = 0.0;
    BOOL m_bGrazeSnapping = TRUE;
    double m_dWattsAngleRate = 0.0, m_dLimbCurvature = 0.0, m_dVerticalScale = 0.0;
    double m_dGrazeWatts0 = 0.0, m_dGrazeWatts1 = 0.0;  // radians, at the middle point and a minute later

private:
    // What a run replaces, kept aside until it ends.
    struct CParkedResult;
    void ParkResult(CParkedResult& parked);
    void RestoreResult(CParkedResult& parked);
    void CommitResult(CParkedResult& parked);
    std::vector<CPrediction*> m_created;  // inserted predictions in order of creation
    std::unordered_map<const CPrediction*, CEventDetail> m_eventDetails;
};
