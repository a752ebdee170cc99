// The prediction search: preparation, the month loop, the step loop with
// its calendar test and four gates, progress, and the hand-over of a run's
// result to the set.

#include <cmath>

#include "common/Common.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

namespace {

// Geocentric altitude (degrees) of a place at hour angle H seen from latitude phi.
double AltitudeDegrees(double latitude, double declination, double hourAngle)
{
    // This is sin h = sin φ sin δ + cos φ cos δ cos H, with all inputs in radians and the result
    // converted to degrees.
    const double sine = std::sin(latitude) * std::sin(declination) +
                        std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
    return std::asin(Clamp1(sine)) / g_dDegToRad;
}

double JulianDate(int era, int year, int month, int day, int hour, int minute)
{
    double jd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, hour, minute, 0.0, &jd);
    return jd;
}

// Months counted on from January of 1 BC, so that BC and AD months compare.
long long MonthNumber(int month, int year, int era)
{
    // Era 1 maps year y to 1 - y, so 1 BC becomes 0 and 2 BC becomes -1. December of 1 BC is then
    // 0·12+12 = 12, and January of AD 1 is 1·12+1 = 13, so consecutive months differ by one.
    const long long astronomicalYear = era == 1 ? 1 - year : year;
    return astronomicalYear * 12 + month;
}

}  // namespace

BOOL CPredictions::CMonthRange::Contains(int nMonth, int nYear, int nEra) const
{
    // Both ends of the range are included.
    const long long month = MonthNumber(nMonth, nYear, nEra);
    return MonthNumber(m_nFromMonth, m_nFromYear, m_nFromEra) <= month &&
           month <= MonthNumber(m_nToMonth, m_nToYear, m_nToEra);
}

double CPredictions::ToUniversalTime(double dJulianDate) const
{
    // Only m_nPredictionsIn == 1 treats the entered times as local and converts them. Any other
    // value takes them as UT already.
    return m_timeZone.m_nPredictionsIn == 1 ? m_timeZone.LocalToUtc(dJulianDate) : dJulianDate;
}

// Both ends are converted to UT before they are split into months. After the second conversion,
// day, hour, minute and seconds describe the end. For example, 10 March to 1 April 0:00 yields
// March..March. An end at a month's first instant within the start month itself is not moved.
CPredictions::CMonthRange CPredictions::SearchMonths(double dFromJD, double dToJD) const
{
    CMonthRange range;
    int day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(ToUniversalTime(dFromJD), &range.m_nFromEra, &range.m_nFromYear, &range.m_nFromMonth, &day,
                            &hour, &minute, &seconds);
    ConvertJulianDateToDate(ToUniversalTime(dToJD), &range.m_nToEra, &range.m_nToYear, &range.m_nToMonth, &day, &hour,
                            &minute, &seconds);
    // The month's first instant is the last of the month before.
    if (day == 1 && hour == 0 && minute == 0 && seconds == 0.0 &&
        MonthNumber(range.m_nToMonth, range.m_nToYear, range.m_nToEra) >
            MonthNumber(range.m_nFromMonth, range.m_nFromYear, range.m_nFromEra))
        GetPreviousMonth(&range.m_nToMonth, &range.m_nToYear, &range.m_nToEra);
    return range;
}

// What a run replaces in the set, kept aside until the run ends.
struct CPredictions::CParkedResult {
    // The destructor frees any predictions still parked. After RestoreResult or CommitResult the
    // list is already empty.
    CTypedObList<CPrediction> m_list;
    int m_nCount = 0;
    int m_nCurrent = 0;
    CPrediction* m_pCurrent = nullptr;
    CPrediction* m_pGrazePrediction = nullptr;
    CString m_strFromDate, m_strFromTime, m_strToDate, m_strToTime;
    CStatistics m_statistics;
    int m_nStarPosition = 0;
    ~CParkedResult()
    {
        while (!m_list.IsEmpty())
            delete m_list.RemoveHead();
    }
};

void CPredictions::InitComputation()
{
    // 31 is the same value SetMonthWindow sets before GetDeltaT to have Delta T computed afresh.
    m_nDeltaTCounter = 31;
    m_bShowCaptions = 1;
    m_bShowProgress = 1;
    m_nFirstSlot = m_nLastSlot = 1;
    m_counters = CSearchCounters();
    m_missingMonths.clear();
    m_bCancelled = FALSE;

    // The dates as entered go to SearchMonths, which converts them itself. m_dStartJD and m_dEndJD
    // hold them in UT.
    const double from = JulianDate(m_nFromEra, m_nFromYear, m_nFromMonth, m_nFromDay, m_nFromHour, m_nFromMinute);
    const double to = JulianDate(m_nToEra, m_nToYear, m_nToMonth, m_nToDay, m_nToHour, m_nToMinute);
    m_dStartJD = ToUniversalTime(from);
    m_dEndJD = ToUniversalTime(to);
    m_searchMonths = SearchMonths(from, to);
    // The run's texts are kept apart. ParkResult copies them into the shown period only when a run
    // starts, and RestoreResult gives the old ones back.
    ConvertDMYToDate(m_nFromDay, m_nFromMonth, m_nFromYear, m_nFromEra, &m_strRunFromDate);
    ConvertDMYToDate(m_nToDay, m_nToMonth, m_nToYear, m_nToEra, &m_strRunToDate);
    ConvertHMSToTime(m_nFromHour, m_nFromMinute, 0.0, 10.0, &m_strRunFromTime);
    ConvertHMSToTime(m_nToHour, m_nToMinute, 0.0, 10.0, &m_strRunToTime);

    OpenLimbData();
    ComputeSearchMargins(m_nFromYear, m_nFromEra);
    m_dMinElongationRad = m_dMinElongation * g_dDegToRad;
    // These working copies of the place are what GeocentricAltitude and ComputeGeocentricObserver
    // read.
    m_dLongitudeW = m_dLongitude;
    m_dLatitudeW = m_dLatitude;
    m_dHeightW = m_dHeight;
    SetupGrazeGrid();
}

// Returns the number of passes made, or 0 without a host. The existing list is parked first. An
// exception or a cancel restores it, an exception being rethrown, and only a finished run replaces
// it.
int CPredictions::ComputePredictions()
{
    m_bCancelled = FALSE;
    if (!m_pHost)
        return 0;
    CParkedResult parked;
    ParkResult(parked);
    int passes = 0;
    try {
        // The running date starts at the period's start (UTC).
        double seconds = 0.0;
        ConvertJulianDateToDate(m_dStartJD, &m_nRunEra, &m_nRunYear, &m_nRunMonth, &m_nRunDay, &m_nRunHour,
                                &m_nRunMinute, &seconds);
        // One day before the start. SetMonthWindow hands this to FindNextLunarEclipse and stores
        // the eclipse found in its place.
        m_dLastEclipseJD = m_dStartJD - 1.0;
        m_timeStart = m_timeLast = CTime::GetCurrentTime();
        if (m_bLunarEclipsesOnly) {
            // One pass for each eclipse that starts before the period's end.
            double previous = -1.0e300;
            // previous ends the loop when an eclipse search gives no later date than the last one.
            // Otherwise the same eclipse would be searched forever.
            for (SetMonthWindow(); !m_bCancelled && m_dLastEclipseJD <= m_dEndJD && m_dLastEclipseJD > previous;
                 SetMonthWindow()) {
                previous = m_dLastEclipseJD;
                ++passes;
                if (LoadMonthEphemeris())
                    ComputeMonth(passes);
            }
        } else {
            SetMonthWindow();
            const int months = GetNumberOfMonths();
            // The month is advanced even when its file failed to load, so a missing month is
            // skipped, not retried.
            for (int pass = 1; pass <= months && !m_bCancelled; ++pass) {
                ++passes;
                if (LoadMonthEphemeris())
                    ComputeMonth(pass);
                GetNextMonth(&m_nRunMonth, &m_nRunYear, &m_nRunEra);
                SetMonthWindow();
            }
        }
    } catch (...) {
        RestoreResult(parked);
        throw;
    }
    if (m_bCancelled)
        RestoreResult(parked);
    else
        CommitResult(parked);
    return passes;
}

int CPredictions::GetNumberOfMonths()
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(m_dEndJD, &era, &year, &month, &day, &hour, &minute, &seconds);
    int count = 0;
    GetNrOfMonths(m_nRunEra, m_nRunYear, m_nRunMonth, m_nRunDay, m_nRunHour, m_nRunMinute, era, year, month, day,
                  hour, minute, &count);
    return count;
}

void CPredictions::SetMonthWindow()
{
    // The running date is reset to the window's start, so the ephemeris loaded is that date's
    // month. For example, an eclipse at 1 Jan 01:00 loads December. An eclipse at 14:20 gives
    // 3·4-3 = 9 h, and the steps fall at 9, 12, 15 and 18 h because ComputeMonth's loop includes
    // the end.
    if (m_bLunarEclipsesOnly) {
        // The running date's own Delta T, computed afresh.
        m_dJD = JulianDate(m_nRunEra, m_nRunYear, m_nRunMonth, m_nRunDay, m_nRunHour, m_nRunMinute);
        m_nYear = m_nRunYear;
        m_nEra = m_nRunEra;
        m_nDeltaTCounter = 31;
        GetDeltaT();
        double eclipse = m_dLastEclipseJD;
        FindNextLunarEclipse(eclipse);
        m_dLastEclipseJD = eclipse;
        // Four steps from the 3-hour step before the eclipse's start; -3 h
        // is 21 h of the day before.
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(eclipse, &era, &year, &month, &day, &hour, &minute, &seconds);
        m_dWindowStartJD = JulianDate(era, year, month, day, 3 * (hour / 3) - 3, 0);
        ConvertJulianDateToDate(m_dWindowStartJD, &m_nRunEra, &m_nRunYear, &m_nRunMonth, &m_nRunDay, &m_nRunHour,
                                &m_nRunMinute, &seconds);
        m_dWindowEndJD = m_dWindowStartJD + 3 * g_dStepDays;
        m_dJD = m_dWindowStartJD;
        return;
    }

    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    // A full month runs from the 1st at 0 h to the next 1st at 0 h. In the period's first month
    // the window opens one 3-hour slot before the start's slot; for example, a start at 10:45
    // opens at 6 h. In its last month it closes at the next slot; an end at 10:45 closes at 12 h.
    m_dWindowStartJD = JulianDate(m_nRunEra, m_nRunYear, m_nRunMonth, 1, 0, 0);
    ConvertJulianDateToDate(m_dStartJD, &era, &year, &month, &day, &hour, &minute, &seconds);
    if (era == m_nRunEra && year == m_nRunYear && month == m_nRunMonth)
        m_dWindowStartJD = JulianDate(era, year, month, day, 3 * (hour / 3) - 3, 0);

    int nextMonth = m_nRunMonth, nextYear = m_nRunYear, nextEra = m_nRunEra;
    GetNextMonth(&nextMonth, &nextYear, &nextEra);
    m_dWindowEndJD = JulianDate(nextEra, nextYear, nextMonth, 1, 0, 0);
    ConvertJulianDateToDate(m_dEndJD, &era, &year, &month, &day, &hour, &minute, &seconds);
    if (era == m_nRunEra && year == m_nRunYear && month == m_nRunMonth)
        m_dWindowEndJD = JulianDate(era, year, month, day, 3 * (hour / 3) + 3, 0);
    m_dJD = m_dWindowStartJD;
}

BOOL CPredictions::LoadMonthEphemeris()
{
    // The month fields must be set before MakeFileName, since LoadMonth reads the file that name
    // selects.
    CMonthlyEphemeris& table = m_pHost->MonthTable();
    table.m_nMonth = m_nRunMonth;
    table.m_nYear = m_nRunYear;
    table.m_nEra = m_nRunEra;
    table.m_pListBox = nullptr;
    table.MakeFileName();
    // A missing or unsound file leaves the table as it was: the month is
    // then not searched with another month's records.
    const BOOL loaded = table.LoadMonth();
    if (!loaded) {
        ++m_counters.m_nMonthsSkipped;
        // Only the months New Predictions asks for count: the extra pass
        // of a period that ends on the 1st at 0 h searches nothing of it.
        if (m_searchMonths.Contains(m_nRunMonth, m_nRunYear, m_nRunEra))
            m_missingMonths.push_back(table.m_szFileName);
    }
    return loaded;
}

void CPredictions::ResetMonth()
{
    m_nFirstSlot = m_nLastSlot = 0;
    // -1 matches no percentage, so the month's first step always shows one. Whether observations
    // exist is read afresh each month.
    m_nLastPercent = -1;
    CPredictionLinks* links = m_pHost->ObservationLinks();
    m_bObservationsExist = links && links->HasObservations();
}

// A step is tested against the calendar, the Moon's altitude, the Sun, the elongation and the
// eclipse window, in that order. Each counter records how many steps got that far, and only steps
// that pass every test walk the candidates. A cancel leaves m_bCancelled for ComputePredictions to
// act on.
void CPredictions::ComputeMonth(int nPass)
{
    ResetMonth();
    LoadEphemerisRow(m_nRunMonth);
    FirstObjectKind();
    // Planet positions are computed on the first pass and on every eclipse pass.
    if (nPass == 1 || m_bLunarEclipsesOnly)
        ComputePlanetPositions();
    CPredictionProgress* progress = m_pHost->Progress();
    for (m_dJD = m_dWindowStartJD; m_dJD <= m_dWindowEndJD; m_dJD += g_dStepDays) {
        ++m_counters.m_nSteps;
        UpdateProgress();
        if (progress && progress->IsCancelled()) {
            m_bCancelled = TRUE;
            return;
        }
        if (!m_calendar.IsAvailable(m_dJD, m_timeZone)) {
            ++m_nEphemerisRow;  // so that every later block is its own step's
            continue;
        }
        ++m_counters.m_nCalendarPasses;
        ConvertJulianDateToDate(m_dJD, &m_nEra, &m_nYear, &m_nMonth, &m_nDay, &m_nHour, &m_nMinute, &m_dSeconds);
        ShowDateLine();
        GetDeltaT();
        ComputeDateTerms();
        if (!LoadEphemerisBlock())
            continue;
        ComputeStepQuantities();
        if (!IsMoonUp())
            continue;
        ++m_counters.m_nMoonUpPasses;
        if (!PassesSunGate())
            continue;
        ++m_counters.m_nSunPasses;
        if (!PassesElongationGate())
            continue;
        ++m_counters.m_nElongationPasses;
        if (!PassesEclipseWindow())
            continue;
        ++m_counters.m_nEclipseWindowPasses;
        WalkCandidates();
    }
}

void CPredictions::ComputeStepQuantities()
{
    // T is in Julian centuries from JD 2415020.0. The node's longitude is a cubic in T, in
    // degrees, reduced into 0..360 and stored in radians.
    const double T = (m_dJD - 2415020.0) / 36525.0;
    double node = 259.183275 - 1934.142 * T + 0.002078 * T * T + 0.0000022 * T * T * T;
    Reduce_0_360(&node);
    m_dMoonNode = node * g_dDegToRad;

    // The Moon's RA minus the Sun's at position 5, reduced into 0..2π, is near π when the two are
    // opposite.
    m_dRaDifference = m_adBlock[kMoonRA][5] - m_adBlock[kSunRA][5];
    Reduce_0_2PI(&m_dRaDifference);

    const double d = m_dRaDifference;
    // w is 0.1309 rad. For example, d = 3.05 gives 3.05+0.1309 = 3.18 > π, which is near full
    // Moon, while d = 3.0 gives 3.13 < π, which is not.
    const double w = 5 * 0.02618;
    if (d < g_dPi)
        m_bNearFullMoon = d + w > g_dPi;
    else
        m_bNearFullMoon = d - w < g_dPi;
    m_strPhenomenon = d >= g_dPi ? g_strReappearence : g_strDisappearence;
}

double CPredictions::GeocentricAltitude(double dRightAscension, double dDeclination, int nPosition) const
{
    // Sidereal time at the block position minus the RA and the working longitude, less the
    // rotation over Delta T seconds.
    const double hourAngle =
        m_adBlock[kSiderealTime][nPosition] - dRightAscension - m_dLongitudeW - kEarthRotationPerSecond * m_dDeltaT;
    return AltitudeDegrees(m_dLatitudeW, dDeclination, hourAngle);
}

BOOL CPredictions::IsMoonUp()
{
    // The Moon counts as up if its geocentric altitude is at least -20° at position 4 or at
    // position 5.
    for (int position = 4; position <= 5; ++position)
        if (GeocentricAltitude(m_adBlock[kMoonRA][position], m_adBlock[kMoonDec][position], position) >= -20.0)
            return TRUE;
    return FALSE;
}

BOOL CPredictions::PassesSunGate()
{
    const double h4 = GeocentricAltitude(m_adBlock[kSunRA][4], m_adBlock[kSunDec][4], 4);
    const double h5 = GeocentricAltitude(m_adBlock[kSunRA][5], m_adBlock[kSunDec][5], 5);
    // The sky is dark unless the Sun is above 25° at both positions, and that choice sets the
    // magnitude limit. The gate rejects a step only when the Sun is above the maximum at both
    // positions. For example, with a maximum of -6, h4 = -8 and h5 = -4 passes.
    m_bDarkSky = !(h4 > 25.0 && h5 > 25.0);
    m_dMagnitudeLimit = m_bDarkSky ? m_dDarkLimbLimit : m_dDaytimeLimit;
    return !(h4 > m_dMaxSunAltitude && h5 > m_dMaxSunAltitude);
}

BOOL CPredictions::PassesElongationGate() const
{
    // Below π the difference itself must reach e; above π, 2π - d must reach e; exactly π always
    // passes. With e = 0.2, d = 0.1 fails, and so does d = 6.2, because 2π - 6.2 = 0.083.
    const double d = m_dRaDifference;
    const double e = m_dMinElongationRad;
    return (d >= g_dPi || d >= e) && (d <= g_dPi || e <= g_dTwoPi - d);
}

BOOL CPredictions::PassesEclipseWindow() const
{
    if (!m_bLunarEclipsesOnly)
        return TRUE;
    const double d = m_dRaDifference;
    // Only eclipse runs are filtered here: the difference must lie within 0.0524 rad of π. Then
    // the Moon must lie within 0.3 rad of the node or of the point opposite it.
    if (!(d > g_dPi - 0.0524 && d < g_dPi + 0.0524))
        return FALSE;
    // Distance from the node the short way round, so that a node near 0
    // is found on both sides of it.
    const double fromNode = std::fabs(GetRightAscensionDistance(m_adBlock[kMoonRA][5], m_dMoonNode));
    return fromNode < 0.3 || std::fabs(fromNode - g_dPi) < 0.3;
}

void CPredictions::WalkCandidates()
{
    // Candidates of each object kind go through the declination margin, then the apparent place at
    // position 5 and the lunar path margin, then the slots and the event iteration. Only then are
    // both events computed.
    m_object.m_nKind = m_nFirstKind;
    m_object.m_nIndex = 0;
    do {
        for (BOOL found = FirstCandidate(); found; found = NextCandidate()) {
            ++m_counters.m_nSlotsVisited;
            if (GetDeclinationDistance() >= m_dSearchMargin)
                continue;
            ++m_counters.m_nDeclinationSurvivors;
            ApparentPlace(5);
            if (GetLunarPathDistance() >= kLunarPathMargin)
                continue;
            ++m_counters.m_nPathSurvivors;
            FillObjectSlots();
            if (!StartEventIteration())
                continue;
            ApparentPlaces();
            // Flags of the candidate's first event, read by its second.
            m_bKeep = 0;
            m_bGraze = 0;
            m_bGrazeLineFound = 0;
            m_bGrazeResult = 0;
            m_strEclipse = g_strEclipseNo;
            ComputeEvent();
            ComputeSecondEvent();
        }
    } while (NextObjectKind());
}

void CPredictions::ComputeGeocentricObserver()
{
    // u comes from the latitude through the factor 0.99664719. Height in Earth radii is added to
    // give ρ sin φ' and ρ cos φ'.
    const double u = std::atan(0.99664719 * std::tan(m_dLatitudeW));
    m_dRhoSinPhi = 0.99664719 * std::sin(u) + (m_dHeightW / g_dEarthRadius) * std::sin(m_dLatitudeW);
    m_dRhoCosPhi = std::cos(u) + (m_dHeightW / g_dEarthRadius) * std::cos(m_dLatitudeW);
}

void CPredictions::UpdateProgress()
{
    CPredictionProgress* progress = m_pHost->Progress();
    if (!m_bShowProgress || !progress)
        return;
    // The fraction is clamped because the window can start before the period's start, which would
    // make it negative. A zero-length period shows 100. For example, start 0, end 10 and JD 2.5
    // give 25.
    double fraction = m_dEndJD > m_dStartJD ? (m_dJD - m_dStartJD) / (m_dEndJD - m_dStartJD) : 1.0;
    fraction = std::fmax(0.0, std::fmin(1.0, fraction));
    m_nPercent = static_cast<int>(fraction * 100.0);
    // A step that changes the percentage shows only that. Times wait for a later step, come at
    // most once a second, and are skipped at 0%, which the remaining-time division needs. For
    // example, 30 s at 25% gives 30·75/25 = 90 s remaining.
    if (m_nPercent != m_nLastPercent) {
        m_nLastPercent = m_nPercent;
        progress->ShowPercent(m_nPercent);
        return;
    }
    const CTime now = CTime::GetCurrentTime();
    if ((now - m_timeLast).GetTotalSeconds() < 1)
        return;
    m_timeLast = now;
    if (m_nPercent <= 0)
        return;
    const CommonSeconds elapsed = (now - m_timeStart).GetTotalSeconds();
    CString strElapsed, strRemaining;
    GetFormatedTime(&strElapsed, elapsed);
    GetFormatedTime(&strRemaining, elapsed * (100 - m_nPercent) / m_nPercent);
    progress->ShowTimes(strElapsed, strRemaining);
}

void CPredictions::ShowDateLine()
{
    if (!m_bShowCaptions)
        return;
    // A date line comes only at 0 h exactly, except in eclipse runs, where every step shows one.
    if (!m_bLunarEclipsesOnly && !(m_nHour == 0 && m_nMinute == 0 && m_dSeconds == 0.0))
        return;
    CString date;
    ConvertDMYToDate(m_nDay, m_nMonth, m_nYear, m_nEra, &date);
    ShowProgressLine(date);
}

void CPredictions::ShowProgressLine(const CString& strLine)
{
    if (CPredictionProgress* progress = m_pHost ? m_pHost->Progress() : nullptr)
        progress->ShowLine(strLine);
}

// Predictions move to the parked list in their order. The set then starts empty, with this run's
// period texts, fresh statistics, star position 0 and no event details.
void CPredictions::ParkResult(CParkedResult& parked)
{
    while (!m_list.IsEmpty())
        parked.m_list.AddTail(m_list.RemoveHead());
    parked.m_nCount = m_nCount;
    parked.m_nCurrent = m_nCurrent;
    parked.m_pCurrent = m_pCurrent;
    parked.m_pGrazePrediction = m_pGrazePrediction;
    parked.m_strFromDate = m_strFromDate;
    parked.m_strFromTime = m_strFromTime;
    parked.m_strToDate = m_strToDate;
    parked.m_strToTime = m_strToTime;
    parked.m_statistics = m_statistics;
    parked.m_nStarPosition = m_stars.m_nPosition;

    m_nCount = 0;
    m_nCurrent = 0;
    m_pCurrent = nullptr;
    m_pGrazePrediction = nullptr;
    m_strFromDate = m_strRunFromDate;
    m_strFromTime = m_strRunFromTime;
    m_strToDate = m_strRunToDate;
    m_strToTime = m_strRunToTime;
    m_statistics.Reset();
    m_stars.m_nPosition = 0;
    m_created.clear();
    m_eventDetails.clear();
}

void CPredictions::RestoreResult(CParkedResult& parked)
{
    // The run's own predictions are freed and the parked ones come back in order. m_created is
    // cleared, so nothing is linked.
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
    while (!parked.m_list.IsEmpty())
        m_list.AddTail(parked.m_list.RemoveHead());
    m_nCount = parked.m_nCount;
    m_nCurrent = parked.m_nCurrent;
    m_pCurrent = parked.m_pCurrent;
    m_pGrazePrediction = parked.m_pGrazePrediction;
    m_strFromDate = parked.m_strFromDate;
    m_strFromTime = parked.m_strFromTime;
    m_strToDate = parked.m_strToDate;
    m_strToTime = parked.m_strToTime;
    m_statistics = parked.m_statistics;
    m_stars.m_nPosition = parked.m_nStarPosition;
    m_created.clear();
    m_eventDetails.clear();
}

void CPredictions::CommitResult(CParkedResult& parked)
{
    // Links first: no observation may name a prediction that goes.
    CPredictionLinks* links = m_pHost->ObservationLinks();
    if (links)
        links->ClearPredictionLinks();
    // The replaced predictions are deleted only after the links were cleared above.
    while (!parked.m_list.IsEmpty())
        delete parked.m_list.RemoveHead();
    // Each observation ends linked to the last-created prediction that
    // matches it.
    if (links && m_bObservationsExist)
        for (CPrediction* prediction : m_created)
            links->LinkPrediction(prediction);
    m_created.clear();
    // The set tells what its predictions applied: no limb data when the
    // file asked for could not be read.
    if (m_bNoLimbCorrections)
        m_nUseLimbData = 1;
}

BOOL CPredictions::IsObservationMatch(const CPrediction& prediction, double dObservationJD, int nObservationXZNumber,
                                      const CString& strObservationLimb, const CString& strObservationName)
{
    // The observation must be less than one day from the prediction. For example, 2460000.2 and
    // 2460000.9 differ by 0.7 and pass. The negated test also fails a NaN difference.
    if (!(std::fabs(prediction.m_dJD - dObservationJD) < 1.0))
        return FALSE;
    if (prediction.m_nXZNumber != nObservationXZNumber)
        return FALSE;
    // XZ number 0 (planets, unidentified stars) never matches by number: a
    // planet matches by its name.
    if (nObservationXZNumber == 0 && !(prediction.m_nObjectKind == 1 && prediction.m_strName == strObservationName))
        return FALSE;
    // A graze matches whatever limb the observation names.
    return prediction.m_strLimb == strObservationLimb || prediction.m_bGraze;
}

const CPredictions::CEventDetail* CPredictions::GetEventDetail(const CPrediction* pPrediction) const
{
    // Null for a prediction with no stored detail. The pointer stays usable until ParkResult or
    // RestoreResult clears the details.
    const auto found = m_eventDetails.find(pPrediction);
    return found == m_eventDetails.end() ? nullptr : &found->second;
}
