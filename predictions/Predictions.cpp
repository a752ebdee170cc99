/*
 * Keeps one prediction set: its stored search settings, its owned list of predictions in ascending
 * Julian date, the current prediction, and the time texts shown for each prediction. The helpers
 * in the unnamed namespace turn a UTC Julian date into whole-second calendar fields in the set's
 * time. A shared cache lets HealStoredTimes check each prediction and graze point without
 * formatting text. The navigation methods walk m_list by index, keep m_nCurrent and m_pCurrent in
 * step through SelectPrediction, and filter with IsSelected. Serialize writes the members, then
 * the list and sub-objects; a read checks the specification and the current pointers before the
 * set is used.
 */
#include "predictions/Predictions.h"

#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "common/DocumentDates.h"
#include "common/RoundedDayParts.h"
#include "platform/core/CArchive.h"
#include "platform/core/CTime.h"
#include "predictions/LimbProfileFiles.h"
#include "registry/CurrentTime.h"
#include "registry/DutchGrid.h"
#include "registry/FileSchema.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

// With VERSIONABLE_SCHEMA a read accepts an earlier schema, and Serialize branches on
// g_nFileSchema, so m_nLimbDataSource is read only from schema 14.
IMPLEMENT_SERIAL(CPredictions, CObject, VERSIONABLE_SCHEMA | 14)

namespace {

// Completeness (1) when an end of the period lies more than half a Julian
// century from J2000, else speed (0).
int FavorOfPeriod(double fromJD, double toJD)
{
    // Example: from 2451545.0 to 2470000.0 the second end lies 18455 days out, more than 18262.5,
    // so completeness (1) is chosen.
    const double half = 36525.0 / 2.0;
    return (std::fabs(fromJD - 2451545.0) > half || std::fabs(toJD - 2451545.0) > half) ? 1 : 0;
}

// A Julian date as a date and a whole count of the day's seconds, rounded
// once: 21:30:59.7 is 21:31:00 and 23:59:59.7 the next day's 00:00:00. A
// date that is no number, or far out, reads as ConvertJulianDateToDate
// reads it.
RoundedDayParts ToWholeSeconds(double dJulianDate)
{
    // NaN and infinities become 0 so that the rounding always gets a finite number.
    if (!std::isfinite(dJulianDate))
        dJulianDate = 0.0;
    // The value is clamped to plus or minus 1e10 days before rounding, and 86400 parts a day makes
    // each part one second.
    return RoundToDayParts(std::fmax(-1.0e10, std::fmin(dJulianDate, 1.0e10)), 86400);
}

// The fields of a time of the set from its instant. The instant is rounded
// in UT, so that a rounding never crosses a change of summer time; every
// zone's offset is whole seconds, so the time of the set is whole seconds
// too, up to the Julian date's own precision, which the second rounding
// takes away.
struct SetTimeFields {
    // era follows ConvertJulianDateToDate: SetDate appends " BC" for 1.
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
};

// A non-negative value as "%0*d" writes it, at `at`; returns the end.
char* AppendPadded(char* at, int value, int width)
{
    // Fast path for the common two-digit case: 7 becomes "07" and 42 stays "42".
    if (width == 2 && value < 100) {
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
        return at;
    }
    // Twelve slots hold every digit of a non-negative int, which has at most ten.
    char digits[12];
    int count = 0;
    // The do-while writes at least one digit, so 0 gives "0".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    // Pads with zeros to the width: 5 at width 4 gives "0005". A longer value is not cut, so 12345
    // at width 4 stays "12345".
    for (; width > count; --width)
        *at++ = '0';
    while (count > 0)
        *at++ = digits[--count];
    return at;
}

// For the fields of many instants in turn (a document read asks for every
// one): the zone's summer-time window of the last year, and the date of the
// last midnight with its text as ConvertDMYToDate writes it, taken again
// for instants of the same year and day.
struct SetTimeCache {
    CTimeZone::CSummerYear summerYear;
    // Stays -1 until SetDate stores the first local midnight; WholeSecondFields compares it with
    // each new midnight.
    double midnight = -1.0;
    int era = 0, year = 0, month = 0, day = 0;
    // Holds day and month at two digits and the year at least four, joined by '-', plus " BC" when
    // needed. No terminating zero is written, so dateLength alone marks the end.
    char dateText[32] = {};
    std::size_t dateLength = 0;

    void SetDate(double dMidnight, const SetTimeFields& f)
    {
        midnight = dMidnight;
        era = f.era, year = f.year, month = f.month, day = f.day;
        // A day of 5, a month of 3 and a year of 44 in era 1 give "05-03-0044 BC".
        char* end = AppendPadded(dateText, day, 2);
        *end++ = '-';
        end = AppendPadded(end, month, 2);
        *end++ = '-';
        end = AppendPadded(end, year, 4);
        if (era == 1)
            end = std::copy_n(" BC", 3, end);
        dateLength = static_cast<std::size_t>(end - dateText);
    }
};

// Rounds in UT first, converts to the set's time, then rounds again. With a cache, the date fields
// of a local midnight already seen are reused.
SetTimeFields WholeSecondFields(const CPredictions& set, double dUtc, SetTimeCache* pCache = nullptr)
{
    const RoundedDayParts ut = ToWholeSeconds(dUtc);
    // The UTC instant is rebuilt from the rounded parts, so the conversion starts from a whole
    // second.
    const double utc = ut.midnight + static_cast<double>(ut.count) / 86400.0;
    const CTimeZone& zone = set.m_timeZone;
    // The cached summer-time year is used only when predictions are in local time. Otherwise
    // ToLocalTime returns the date unchanged, so no cache is needed.
    const double local = pCache == nullptr || zone.m_nPredictionsIn != 1 ? set.ToLocalTime(utc)
                                                                          : zone.UtcToLocal(utc, &pCache->summerYear);
    const RoundedDayParts t = ToWholeSeconds(local);
    SetTimeFields f;
    // On the same local midnight the cached date stands, and ConvertJulianDateToDate is skipped.
    if (pCache != nullptr && t.midnight == pCache->midnight) {
        f.era = pCache->era, f.year = pCache->year, f.month = pCache->month, f.day = pCache->day;
    } else {
        int hour = 0, minute = 0;
        double seconds = 0.0;
        // Only the date parts are kept here; hour, minute and seconds come from the rounded count
        // below.
        ConvertJulianDateToDate(t.midnight, &f.era, &f.year, &f.month, &f.day, &hour, &minute, &seconds);
        if (pCache != nullptr)
            pCache->SetDate(t.midnight, f);
    }
    // Example: a count of 77459 seconds gives hour 21 (75600), then minute 30 from the 1859 left,
    // then 59 seconds.
    f.hour = static_cast<int>(t.count / 3600);
    f.minute = static_cast<int>((t.count / 60) % 60);
    f.seconds = static_cast<double>(t.count % 60);
    return f;
}

// The length is compared first, so a longer text with the same start fails.
bool TextIs(const CString& text, const char* expected, std::size_t length)
{
    const std::string& bytes = text.Bytes();
    return bytes.size() == length && std::equal(expected, expected + length, bytes.begin());
}

// Whether the texts read as ConvertDMYToDate and ConvertHMSToTime (to the
// second) write the fields the cache last gave, told without formatting
// them: a document read asks it of every graze point. Fields of a whole
// second are never negative, and ConvertHMSToTime gives such seconds as
// they are.
bool TextsShow(const CString& date, const CString& time, const SetTimeFields& f, const SetTimeCache& cache)
{
    // "hh:mm:ss" needs eight bytes. Hours come from a day's count, so two digits always suffice.
    char text[16];
    char* end = AppendPadded(text, f.hour, 2);
    *end++ = ':';
    end = AppendPadded(end, f.minute, 2);
    *end++ = ':';
    end = AppendPadded(end, static_cast<int>(f.seconds), 2);
    // The date is compared with cache.dateText, so this must follow a WholeSecondFields call with
    // the same cache and instant; that call left the cache holding f's date.
    return TextIs(time, text, static_cast<std::size_t>(end - text)) && TextIs(date, cache.dateText, cache.dateLength);
}

// Exact comparison of seconds holds because both sides are whole numbers.
bool FieldsAre(const CPrediction& p, const SetTimeFields& f)
{
    return p.m_nEra == f.era && p.m_nYear == f.year && p.m_nMonth == f.month && p.m_nDay == f.day &&
           p.m_nHour == f.hour && p.m_nMinute == f.minute && p.m_dSeconds == f.seconds;
}

// Sets the numeric fields first, because the date and time texts are built from them.
void SetFields(CPrediction* p, const SetTimeFields& f)
{
    p->m_nEra = f.era;
    p->m_nYear = f.year;
    p->m_nMonth = f.month;
    p->m_nDay = f.day;
    p->m_nHour = f.hour;
    p->m_nMinute = f.minute;
    p->m_dSeconds = f.seconds;
    ConvertDMYToDate(p->m_nDay, p->m_nMonth, p->m_nYear, p->m_nEra, &p->m_strDate);
    ConvertHMSToTime(p->m_nHour, p->m_nMinute, p->m_dSeconds, 10.0, &p->m_strTime);
}

// A graze point has no era field; the era reaches only its date text.
void SetFields(CGrazePoint* pPoint, const SetTimeFields& f)
{
    pPoint->m_nYear = f.year;
    pPoint->m_nMonth = f.month;
    pPoint->m_nDay = f.day;
    pPoint->m_nHour = f.hour;
    pPoint->m_nMinute = f.minute;
    pPoint->m_dSeconds = f.seconds;
    ConvertDMYToDate(pPoint->m_nDay, pPoint->m_nMonth, pPoint->m_nYear, f.era, &pPoint->m_strDate);
    ConvertHMSToTime(pPoint->m_nHour, pPoint->m_nMinute, pPoint->m_dSeconds, 1.0, &pPoint->m_strTime);
}

}  // namespace

// The period defaults to 1 January 0 h of the current year through 1 January of the next year. The
// Julian dates stay 0 until a run sets them. A graze distance of 100 and interval of 1 give the
// 200 points that DefaultFilter's formula yields (100 x 2 / 1).
CPredictions::CPredictions()
    : m_nFromDay(1), m_nFromMonth(1), m_nFromYear(CTime::GetCurrentTime().GetYear()), m_nFromHour(0),
      m_nFromMinute(0), m_nToDay(1), m_nToMonth(1), m_nToYear(m_nFromYear + 1), m_nToHour(0), m_nToMinute(0),
      m_nFromEra(0), m_nToEra(0), m_dFromJD(0.0), m_dToJD(0.0), m_bDutchGrid(0), m_nGrazePointCount(200),
      m_nFilterAlgorithm(0), m_bFavorCompleteness(0), m_pObserver(nullptr), m_nObserverAge(0), m_nExperience(9),
      m_pTelescope(nullptr), m_dAperture(100.0), m_dOpticalEfficiency(100.0), m_pStation(nullptr),
      m_bLunarEclipsesOnly(0), m_bGrazesOnly(0), m_dGrazeDistance(100.0), m_dGrazeInterval(1.0),
      m_nGrazeIntervalUnit(3), m_nLocalHorizon(0), m_nUseLimbData(0), m_dMaxSunAltitude(10.0),
      m_dMinElongation(10.0), m_dDarkLimbLimit(15.5), m_dDaytimeLimit(6.0), m_dBrightLimbLimit(6.0),
      m_dFullMoonLimit(6.0), m_dLongitude(0.0), m_dLatitude(0.0), m_dHeight(0.0), m_nCount(0), m_nCurrent(0),
      m_pCurrent(nullptr), m_pGrazePrediction(nullptr), m_nLimbDataSource(0), m_pDoc(nullptr), m_dStartJD(0.0),
      m_dEndJD(0.0), m_dWattsAngle(0.0), m_dLibrationLongitude(0.0), m_dLibrationLatitude(0.0), m_dMoonDistance(0.0)
{
}

// The set owns its predictions, so destruction deletes them.
CPredictions::~CPredictions() { DeleteContents(); }

void CPredictions::DeleteContents()
{
    // Each prediction is deleted as it leaves the list.
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
    m_nCount = 0;
    // Both pointers are cleared so that nothing points at a deleted prediction.
    m_pCurrent = nullptr;
    m_pGrazePrediction = nullptr;
}

CPrediction* CPredictions::GetAt(int nIndex) const
{
    // A negative index gives null without searching. A null position from FindIndex also gives
    // null.
    POSITION pos = nIndex >= 0 ? m_list.FindIndex(nIndex) : nullptr;
    return pos ? static_cast<CPrediction*>(m_list.GetAt(pos)) : nullptr;
}

int CPredictions::IsSelected(const CPrediction* pPrediction) const
{
    if (pPrediction == nullptr)
        return 0;
    const COccultationSelection& s = m_selection;
    // Show all passes every prediction before any other choice is looked at.
    if (s.m_bShowAll == 1)
        return 1;
    const CPrediction& p = *pPrediction;
    // A graze counts with the conjunctions: type choice 2 takes both, and choice 1 takes the rest.
    const bool conjunctionOrGraze = p.m_bGraze || p.m_strPhenomenon == "Conjunction";
    // A choice outside its list selects nothing.
    if (s.m_nObjects != 0 && !((s.m_nObjects == 1 && p.m_nObjectKind == 0) || (s.m_nObjects == 2 && p.m_nObjectKind == 1)))
        return 0;
    // Example: a graze fails type choice 1 and passes choice 2.
    if (s.m_nType != 0 && !((s.m_nType == 1 && !conjunctionOrGraze) || (s.m_nType == 2 && conjunctionOrGraze)))
        return 0;
    if (s.m_nPhenomenon != 0 && !((s.m_nPhenomenon == 1 && p.m_strPhenomenon == "Disappearence") ||
                                  (s.m_nPhenomenon == 2 && p.m_strPhenomenon == "Reappearence")))
        return 0;
    // The limb texts must match exactly; a prediction with another limb text passes only choice 0.
    if (s.m_nLimb != 0 &&
        !((s.m_nLimb == 1 && p.m_strLimb == "Dark limb") || (s.m_nLimb == 2 && p.m_strLimb == "Bright limb")))
        return 0;
    // -2 (unknown) passes both observability choices.
    if (s.m_nObservability != 0 && !((s.m_nObservability == 1 && p.m_nMinAperture != -1) ||
                                     (s.m_nObservability == 2 && p.m_nMinAperture < 0)))
        return 0;
    // Example: a minimum aperture of 8 passes observability choice 1 and fails choice 2; -1 does
    // the reverse.
    return 1;
}

int CPredictions::SelectPrediction(int nIndex)
{
    m_pCurrent = GetAt(nIndex);
    return m_pCurrent != nullptr ? 1 : 0;
}

int CPredictions::SelectFirstFuture(int bSelect)
{
    const double now = CurrentUtcJulianDate();
    int found = -1;
    int index = 0;
    // The loop ends at the first match; index counts every list position, selected or not.
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr && found < 0; ++index) {
        const CPrediction* p = m_list.GetNext(pos);
        if (p->m_dJD >= now && IsSelected(p))
            found = index;
    }
    if (!bSelect)
        return found >= 0 ? 1 : 0;
    // With no match this stores -1, and SelectPrediction(-1) clears m_pCurrent and answers 0.
    m_nCurrent = found;
    return SelectPrediction(m_nCurrent);
}

int CPredictions::SelectCurrent()
{
    const double now = CurrentUtcJulianDate();
    int latest = -1;
    int index = 0;
    // Depends on ascending Julian dates: the walk stops at the first prediction later than now.
    // With dates 10, 20 and 30 and a now of 25, latest is 1.
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr && m_list.GetNext(pos)->m_dJD <= now; ++index)
        latest = index;
    if (latest < 0)
        return 0;
    m_nCurrent = latest;
    return SelectPrediction(m_nCurrent);
}

int CPredictions::SelectNext()
{
    const int last = m_list.GetCount() - 1;
    if (last < 0) {
        m_nCurrent = -1;
        m_pCurrent = nullptr;
        return 0;
    }
    // An index at or past the end snaps to the last prediction, which is selected again, and still
    // answers 0.
    if (m_nCurrent >= last) {
        m_nCurrent = last;
        SelectPrediction(last);
        return 0;
    }
    // From no current prediction the first one is taken, whether or not it passes the filter.
    if (m_nCurrent < 0) {
        m_nCurrent = 0;
        return SelectPrediction(0);
    }
    int index = m_nCurrent + 1;
    // When no later prediction passes the filter, m_nCurrent and m_pCurrent keep their values.
    for (POSITION pos = m_list.FindIndex(index); pos != nullptr; ++index)
        if (IsSelected(m_list.GetNext(pos))) {
            m_nCurrent = index;
            return SelectPrediction(index);
        }
    return 0;
}

int CPredictions::SelectPrevious()
{
    const int last = m_list.GetCount() - 1;
    if (last < 0) {
        m_nCurrent = -1;
        m_pCurrent = nullptr;
        return 0;
    }
    // An index past the end snaps back to the last prediction, unfiltered.
    if (m_nCurrent > last) {
        m_nCurrent = last;
        return SelectPrediction(last);
    }
    if (m_nCurrent < 1) {
        m_nCurrent = 0;
        SelectPrediction(0);
        return 0;
    }
    int index = m_nCurrent - 1;
    // GetPrev moves pos back one step as index counts down, so both name the same element.
    for (POSITION pos = m_list.FindIndex(index); pos != nullptr; --index)
        if (IsSelected(m_list.GetPrev(pos))) {
            m_nCurrent = index;
            return SelectPrediction(index);
        }
    return 0;
}

// The grid test is applied only when the set lists on the Dutch grid; otherwise the list's count
// is returned without a walk.
int CPredictions::CountGrazePoints(const CPrediction* pPrediction) const
{
    if (pPrediction == nullptr || !pPrediction->m_bGraze)
        return 0;
    if (!m_bDutchGrid)
        return pPrediction->m_grazePoints.GetCount();
    int count = 0;
    for (POSITION pos = pPrediction->m_grazePoints.GetHeadPosition(); pos != nullptr;) {
        const CGrazePoint* point = pPrediction->m_grazePoints.GetNext(pos);
        double x = 0.0, y = 0.0;
        // Each point is converted to grid coordinates. Example: x = 280.4 is counted and x = 281
        // is not.
        GeographicToGrid(&x, &y, point->m_dLongitude, point->m_dLatitude);
        if (x >= -0.5 && x <= 280.5)
            ++count;
    }
    return count;
}

void CPredictions::Serialize(CArchive& ar)
{
    // The read order must mirror the write order field by field. A new field needs a schema test
    // like the one for m_nLimbDataSource, or older files are misread.
    if (ar.IsStoring()) {
        ar << m_nFromDay << m_nFromMonth << m_nFromYear << m_nFromHour << m_nFromMinute;
        ar << m_nToDay << m_nToMonth << m_nToYear << m_nToHour << m_nToMinute;
        ar << m_nFromEra << m_nToEra << m_dFromJD << m_dToJD;
        ar << m_strFromDate << m_strFromTime << m_strToDate << m_strToTime;
        ar << m_bDutchGrid << m_nGrazePointCount << m_nFilterAlgorithm << m_bFavorCompleteness;
        ar << m_pObserver << m_strObserver << m_nObserverAge << m_nExperience;
        ar << m_pTelescope << m_dAperture << m_dOpticalEfficiency;
        ar << m_pStation << m_strStation;
        ar << m_bLunarEclipsesOnly << m_bGrazesOnly << m_dGrazeDistance << m_dGrazeInterval << m_nGrazeIntervalUnit;
        ar << m_nLocalHorizon << m_nUseLimbData;
        ar << m_dMaxSunAltitude << m_dMinElongation << m_dDarkLimbLimit << m_dDaytimeLimit << m_dBrightLimbLimit
           << m_dFullMoonLimit;
        ar << m_dLongitude << m_dLatitude << m_dHeight << m_strSetup;
        // The pointers go through the archive before the list; on reading they are checked against
        // the list read afterwards.
        ar << m_nCount << m_nCurrent << m_pCurrent << m_pGrazePrediction;
        ar << m_nLimbDataSource;
        m_list.SerializeOwned(ar);
    } else {
        ar >> m_nFromDay >> m_nFromMonth >> m_nFromYear >> m_nFromHour >> m_nFromMinute;
        ar >> m_nToDay >> m_nToMonth >> m_nToYear >> m_nToHour >> m_nToMinute;
        ar >> m_nFromEra >> m_nToEra >> m_dFromJD >> m_dToJD;
        ar >> m_strFromDate >> m_strFromTime >> m_strToDate >> m_strToTime;
        ar >> m_bDutchGrid >> m_nGrazePointCount >> m_nFilterAlgorithm >> m_bFavorCompleteness;
        ar >> m_pObserver >> m_strObserver >> m_nObserverAge >> m_nExperience;
        ar >> m_pTelescope >> m_dAperture >> m_dOpticalEfficiency;
        ar >> m_pStation >> m_strStation;
        ar >> m_bLunarEclipsesOnly >> m_bGrazesOnly >> m_dGrazeDistance >> m_dGrazeInterval >> m_nGrazeIntervalUnit;
        ar >> m_nLocalHorizon >> m_nUseLimbData;
        ar >> m_dMaxSunAltitude >> m_dMinElongation >> m_dDarkLimbLimit >> m_dDaytimeLimit >> m_dBrightLimbLimit >>
            m_dFullMoonLimit;
        ar >> m_dLongitude >> m_dLatitude >> m_dHeight >> m_strSetup;
        ar >> m_nCount >> m_nCurrent >> m_pCurrent >> m_pGrazePrediction;
        if (g_nFileSchema == 14)
            ar >> m_nLimbDataSource;
        else
            m_nLimbDataSource = 0;
        // Checked before the list is read, so a set with out-of-range settings is refused with the
        // file's path.
        if (!HasSoundSpecification())
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
        m_list.SerializeOwned(ar);
        // The count and the current pointers must describe this list.
        m_nCount = m_list.GetCount();
        // A current pointer that is not among the list's elements makes the read fail with
        // badIndex.
        if (m_pCurrent && !m_list.Find(m_pCurrent))
            throw CArchiveException(CArchiveException::badIndex);
        if (m_pGrazePrediction && !m_list.Find(m_pGrazePrediction))
            throw CArchiveException(CArchiveException::badIndex);
    }
    // These sub-objects follow the list in both directions, so their order is part of the file
    // format.
    m_timeZone.Serialize(ar);
    m_calendar.Serialize(ar);
    m_maximumPeriod.Serialize(ar);
    m_stars.Serialize(ar);
    m_planets.Serialize(ar);
    m_satellites.Serialize(ar);
    m_selection.Serialize(ar);
    m_statistics.Serialize(ar);
}

BOOL CPredictions::HasSoundSpecification() const
{
    // Written so that a NaN fails too.
    auto inRange = [](double value, double low, double high) { return value >= low && value <= high; };
    // An end needs era 0 or 1, a valid date and time of day, and a Julian date that is 0 or valid.
    // Distance and interval are both capped by the km entry (1000) whatever the unit. Example:
    // distance 100, interval 1, unit 3 and 200 points pass; 2 points fail.
    auto periodEnd = [&](int era, int day, int month, int year, int hour, int minute, double jd) {
        return (era == 0 || era == 1) && IsDocumentDate(day, month, year) && IsDocumentTimeOfDay(hour, minute, 0.0) &&
               (jd == 0.0 || IsDocumentJulianDate(jd));
    };
    // Filtering takes a distance up to the largest of its unit and a whole
    // interval that gives 3 to 2000 points, and a change of unit converts
    // both; an earlier build changed the unit without converting them, so
    // any unit may hold up to 1000, and another converted the interval to
    // a fraction.
    return periodEnd(m_nFromEra, m_nFromDay, m_nFromMonth, m_nFromYear, m_nFromHour, m_nFromMinute, m_dFromJD) &&
           periodEnd(m_nToEra, m_nToDay, m_nToMonth, m_nToYear, m_nToHour, m_nToMinute, m_dToJD) &&
           inRange(m_nGrazeIntervalUnit, 0, 3) && m_dGrazeDistance > 0.0 &&
           m_dGrazeDistance <= s_adLargestGrazeDistance[0] && m_dGrazeInterval > 0.0 &&
           m_dGrazeInterval <= s_adLargestGrazeDistance[0] && inRange(m_nGrazePointCount, 3, 2000);
}

int CPredictions::GetObserverAge(const CObserver& observer)
{
    const CTime now = CTime::GetCurrentTime();
    // The year difference drops by one before this year's birthday: born in month 6 on day 15, a
    // today of month 6 day 14 subtracts one.
    int age = now.GetYear() - observer.m_nBirthYear;
    if (now.GetMonth() < observer.m_nBirthMonth ||
        (now.GetMonth() == observer.m_nBirthMonth && now.GetDay() < observer.m_nBirthDay))
        --age;
    return age;
}

int CPredictions::DefaultFavorCompleteness()
{
    // Stores the favour in the set as well as returning it.
    m_bFavorCompleteness = FavorOfPeriod(m_dFromJD, m_dToJD);
    return m_bFavorCompleteness;
}

CPredictions::CDefaultFilter CPredictions::DefaultFilter(const CObsTelSta& combination, const CLimbProfileFiles& limb,
                                                         int nGrazeUnit) const
{
    // Dereferences the observer, telescope and station of the combination, so each must be there.
    const CObserver& observer = *combination.m_pObserver;
    const double aperture = combination.m_pTelescope->m_fAperture;
    CDefaultFilter filter{};
    filter.m_bFavorCompleteness = FavorOfPeriod(m_dFromJD, m_dToJD);
    filter.m_nObserverAge = GetObserverAge(observer);
    filter.m_nExperience = observer.m_nExperience;
    filter.m_dAperture = aperture;
    filter.m_dOpticalEfficiency = combination.m_pTelescope->m_fEfficiency;
    filter.m_nLocalHorizon = combination.m_pStation->m_horizon.m_nOnOff;
    filter.m_dMaxSunAltitude = 10.0;
    filter.m_dMinElongation = 10.0;
    // Each of the four magnitude limits comes from the telescope's aperture.
    filter.m_dDarkLimbLimit = DefaultDarkLimbMagnitudeLimit(aperture);
    filter.m_dDaytimeLimit = DefaultDaytimeMagnitudeLimit(aperture);
    filter.m_dBrightLimbLimit = DefaultBrightLimbMagnitudeLimit(aperture);
    filter.m_dFullMoonLimit = DefaultFullMoonMagnitudeLimit(aperture);
    filter.m_dGrazeDistance = 100.0;
    filter.m_dGrazeInterval = 1.0;
    // 100 in km, miles or arc minutes; 100 degrees would be past the largest
    // distance (1000 km), so degrees give the arc minutes of a new document.
    filter.m_nGrazeIntervalUnit = nGrazeUnit == 0 || nGrazeUnit == 1 ? nGrazeUnit : 3;
    // 100 x 2 / 1 gives 200 points.
    filter.m_nGrazePointCount = static_cast<int>(filter.m_dGrazeDistance * 2.0 / filter.m_dGrazeInterval);
    // Limb data from the Watts grid, or from the file that is there.
    filter.m_nUseLimbData = 0;
    // Starts at 0 (apply) and Watts; FollowAvailability may then change both to what the limb
    // files allow.
    filter.m_nLimbDataSource = CLimbProfileFiles::nWatts;
    limb.FollowAvailability(&filter.m_nUseLimbData, &filter.m_nLimbDataSource);
    return filter;
}

void CPredictions::ApplyDefaultFilter(const CObsTelSta& combination, const CLimbProfileFiles& limb)
{
    // Passes the set's own unit, so km and miles are kept and degrees or arc minutes become arc
    // minutes.
    const CDefaultFilter filter = DefaultFilter(combination, limb, m_nGrazeIntervalUnit);
    m_bFavorCompleteness = filter.m_bFavorCompleteness;
    m_nObserverAge = filter.m_nObserverAge;
    m_nExperience = filter.m_nExperience;
    m_dAperture = filter.m_dAperture;
    m_dOpticalEfficiency = filter.m_dOpticalEfficiency;
    m_nLocalHorizon = filter.m_nLocalHorizon;
    m_dMaxSunAltitude = filter.m_dMaxSunAltitude;
    m_dMinElongation = filter.m_dMinElongation;
    m_dDarkLimbLimit = filter.m_dDarkLimbLimit;
    m_dDaytimeLimit = filter.m_dDaytimeLimit;
    m_dBrightLimbLimit = filter.m_dBrightLimbLimit;
    m_dFullMoonLimit = filter.m_dFullMoonLimit;
    m_dGrazeDistance = filter.m_dGrazeDistance;
    m_dGrazeInterval = filter.m_dGrazeInterval;
    m_nGrazeIntervalUnit = filter.m_nGrazeIntervalUnit;
    m_nGrazePointCount = filter.m_nGrazePointCount;
    m_nUseLimbData = filter.m_nUseLimbData;
    m_nLimbDataSource = filter.m_nLimbDataSource;
}

void CPredictions::ApplyFixedFilter()
{
    const CFixedFilter fixed;
    m_nObserverAge = fixed.m_nObserverAge;
    m_nExperience = fixed.m_nExperience;
    m_dAperture = fixed.m_dAperture;
    m_dOpticalEfficiency = fixed.m_dOpticalEfficiency;
    m_nLocalHorizon = fixed.m_nLocalHorizon;
    m_dMaxSunAltitude = fixed.m_dMaxSunAltitude;
    m_dMinElongation = fixed.m_dMinElongation;
    // One magnitude limit fills all four limits. The favour, graze spacing and limb settings keep
    // the set's values.
    m_dDarkLimbLimit = m_dDaytimeLimit = m_dBrightLimbLimit = m_dFullMoonLimit = fixed.m_dMagnitudeLimit;
}

void CPredictions::ApplyFilterAlgorithm(const CObsTelSta& combination, const CLimbProfileFiles& limb)
{
    // Default needs all three registry entries. A Default set missing one falls to the other
    // branch; since 0 is not a fixed algorithm, only the limb availability is then applied.
    if (m_nFilterAlgorithm == 0 && combination.m_pObserver != nullptr && combination.m_pTelescope != nullptr &&
        combination.m_pStation != nullptr) {
        ApplyDefaultFilter(combination, limb);
    } else {
        if (IsFixedAlgorithm(m_nFilterAlgorithm))
            ApplyFixedFilter();
        limb.FollowAvailability(&m_nUseLimbData, &m_nLimbDataSource);
    }
    // Without a station the Dutch-grid flag keeps its value. It is set after the unit may have
    // changed, because UsesDutchGrid depends on the unit.
    if (combination.m_pStation != nullptr)
        m_bDutchGrid = UsesDutchGrid(combination.m_pStation, m_nGrazeIntervalUnit);
}

double CPredictions::ToLocalTime(double dJulianDate) const
{
    // Only m_nPredictionsIn == 1 converts; any other value leaves the date in UTC.
    return m_timeZone.m_nPredictionsIn == 1 ? m_timeZone.UtcToLocal(dJulianDate) : dJulianDate;
}

// The list, the views, the print and the export all read the time from these fields.
void CPredictions::SetPredictionTime(CPrediction* p) const
{
    // The list, the views, the print and the export all take the time from
    // these fields.
    SetFields(p, WholeSecondFields(*this, p->m_dJD));
}

// The seconds are stored whole, as the time text shows them.
void CPredictions::SetGrazePointTime(CGrazePoint* pPoint) const
{
    // Whole seconds, as its time text shows them.
    SetFields(pPoint, WholeSecondFields(*this, pPoint->m_dJD));
}

void CPredictions::RetimePrediction(CPrediction* p)
{
    // The old texts are kept so the list line is rebuilt only when a text changed.
    const CString date = p->m_strDate;
    const CString time = p->m_strTime;
    SetPredictionTime(p);
    if (p->m_strDate != date || p->m_strTime != time)
        BuildListLine(p);
    // Every graze point is retimed, including any whose texts did not change.
    for (POSITION at = p->m_grazePoints.GetHeadPosition(); at != nullptr;)
        SetGrazePointTime(p->m_grazePoints.GetNext(at));
}

void CPredictions::HealStoredTimes()
{
    // One cache serves the whole walk; consecutive predictions on the same local day reuse one
    // date conversion and one summer-time window.
    SetTimeCache cache;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        CPrediction* p = m_list.GetNext(pos);
        const SetTimeFields f = WholeSecondFields(*this, p->m_dJD, &cache);
        // Must come straight after WholeSecondFields with the same cache, since the date text is
        // compared with the cache's.
        const bool textsRight = TextsShow(p->m_strDate, p->m_strTime, f, cache);
        // Either a text or a field mismatch rewrites the fields; the list line is rebuilt only
        // when a text differed.
        if (!textsRight || !FieldsAre(*p, f)) {
            SetFields(p, f);
            if (!textsRight)
                BuildListLine(p);
        }
        // Only the texts of a point are shown: earlier builds stored its
        // seconds unrounded under a text of whole ones.
        for (POSITION at = p->m_grazePoints.GetHeadPosition(); at != nullptr;) {
            CGrazePoint* point = p->m_grazePoints.GetNext(at);
            // A point never solved has no time to show, so its texts are left as stored.
            if (point->IsNeverSolved())
                continue;
            const SetTimeFields g = WholeSecondFields(*this, point->m_dJD, &cache);
            if (!TextsShow(point->m_strDate, point->m_strTime, g, cache))
                SetFields(point, g);
        }
    }
    // Recounted once after every rewrite, so the hour chart matches the hours now shown.
    m_statistics.CountPredictionHours(m_list);
}

BOOL CPredictions::GiveSameTimes(const CTimeZone& a, const CTimeZone& b)
{
    // A zone counts as local only when it gives predictions in local time and is not the UTC zone.
    const bool localA = a.m_nPredictionsIn == 1 && a.m_nZone != g_nUtcZone;
    const bool localB = b.m_nPredictionsIn == 1 && b.m_nZone != g_nUtcZone;
    // When one is not local, the two agree only if neither is.
    if (!localA || !localB)
        return localA == localB;
    // Two local zones agree only with the same zone and both with or both without summer time;
    // then their summer-time rules must match too.
    if (a.m_nZone != b.m_nZone || (a.m_nDst != 0) != (b.m_nDst != 0))
        return false;
    return a.HasSameSummerTime(b);
}

void CPredictions::ChangeTimeZone(const CTimeZone& zone)
{
    // Compared before assigning, since the old zone is overwritten next. The new zone is stored
    // even when nothing needs retiming.
    const BOOL sameTimes = GiveSameTimes(m_timeZone, zone);
    m_timeZone = zone;
    if (sameTimes)
        return;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        CPrediction* p = m_list.GetNext(pos);
        // The hour chart counts the hours the list shows: the count moves
        // from the hour shown until now.
        const int shownHour = p->m_nHour;
        RetimePrediction(p);
        // The statistics move each prediction from its old hour to its new one, so no full recount
        // is needed.
        m_statistics.MovePredictionHour(shownHour, p->m_nHour);
    }
}
