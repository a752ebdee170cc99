/*
 * Holds and tests an observer's allowed hours, weekdays and months. The flags are copied and
 * archived as LONGs in the order hours, weekdays, months, then the always flag. Decompose splits a
 * Julian date into an hour, a weekday and a month index, and the two tests look these up in the
 * flag tables. The UTC entry points first move the date to local time when the zone asks for it,
 * and m_bAlways short-circuits every test.
 */
#include "registry/Calendar.h"

#include <cmath>

#include "common/Common.h"
#include "platform/core/CArchive.h"
#include "registry/TimeZone.h"

IMPLEMENT_SERIAL(CCalendar, CObject, VERSIONABLE_SCHEMA | 14)

CCalendar::CCalendar()
{
    // With every flag allowed and always on, a new calendar excludes nothing.
    for (int& flag : m_abHours) flag = 1;
    for (int& flag : m_abWeekdays) flag = 1;
    for (int& flag : m_abMonths) flag = 1;
    m_bAlways = 1;
}

CCalendar::CCalendar(const CCalendar& other) : CObject() { *this = other; }

CCalendar& CCalendar::operator=(const CCalendar& other)
{
    if (this == &other) return *this;
    for (int i = 0; i < 24; ++i) m_abHours[i] = other.m_abHours[i];
    for (int i = 0; i < 7; ++i) m_abWeekdays[i] = other.m_abWeekdays[i];
    for (int i = 0; i < 12; ++i) m_abMonths[i] = other.m_abMonths[i];
    m_bAlways = other.m_bAlways;
    return *this;
}

void CCalendar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Each flag is written as a LONG, so its width in the file does not follow the size of
        // int.
        for (int flag : m_abHours) ar << static_cast<LONG>(flag);
        for (int flag : m_abWeekdays) ar << static_cast<LONG>(flag);
        for (int flag : m_abMonths) ar << static_cast<LONG>(flag);
        ar << static_cast<LONG>(m_bAlways);
    } else {
        LONG value = 0;
        for (int& flag : m_abHours) { ar >> value; flag = value; }
        for (int& flag : m_abWeekdays) { ar >> value; flag = value; }
        for (int& flag : m_abMonths) { ar >> value; flag = value; }
        ar >> value;
        m_bAlways = value;
    }
}

int CCalendar::WeekdayOf(double jd)
{
    // The civil day starts at JD .5; JD 0.5 .. 1.5 was a Tuesday.
    const double day = std::floor(jd + 0.5);
    // Example: JD 2451545.0 plus 0.5 floors to 2451545; adding 1 gives 2451546, and 2451546 mod 7
    // is 6, Saturday.
    long long weekday = static_cast<long long>(day + 1.0) % 7;
    // The % operator keeps the sign of a negative day, so a negative remainder is moved up into
    // 0..6.
    if (weekday < 0) weekday += 7;
    return static_cast<int>(weekday);
}

namespace {

struct TestedMoment {
    int hour;
    int weekday;
    int month;
};

TestedMoment Decompose(double jd)
{
    // Half a millisecond keeps 21:00 from reading as 20:59:59.9999 after a
    // zone offset that is not a binary fraction of a day.
    jd += 0.5 / 86400000.0;
    int era = 0, year = 0, month = 1, day = 1, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    TestedMoment moment;
    // Parts outside their range fall back to hour 0 or January, so the table lookups stay in
    // bounds.
    moment.hour = (hour >= 0 && hour < 24) ? hour : 0;
    moment.month = (month >= 1 && month <= 12) ? month - 1 : 0;
    // The weekday is taken from the nudged date, the same one the hour and month came from.
    moment.weekday = CCalendar::WeekdayOf(jd);
    return moment;
}

double TestedJulianDate(double jdUtc, const CTimeZone& zone)
{
    // Only the value 1 means local time; any other value tests the UTC date unchanged.
    return zone.m_nPredictionsIn == 1 ? zone.UtcToLocal(jdUtc) : jdUtc;
}

} // namespace

BOOL CCalendar::IsExcludedAt(double jdTested) const
{
    if (m_bAlways) return FALSE;
    const TestedMoment moment = Decompose(jdTested);
    // A single forbidden month, weekday or hour is enough to exclude the moment.
    if (m_abMonths[moment.month] == 0 || m_abWeekdays[moment.weekday] == 0 || m_abHours[moment.hour] == 0)
        return TRUE;
    return FALSE;
}

BOOL CCalendar::IsAvailableAt(double jdTested) const
{
    if (m_bAlways) return TRUE;
    const TestedMoment moment = Decompose(jdTested);
    if (m_abMonths[moment.month] == 0 || m_abWeekdays[moment.weekday] == 0) return FALSE;
    // Only the hour moves on through the step; month and weekday stay the start's.
    for (int step = 0; step < 3; ++step) {
        // The hours wrap past midnight: a start at 22 checks 22, 23 and 0.
        if (m_abHours[(moment.hour + step) % 24] == 1) return TRUE;
    }
    return FALSE;
}

BOOL CCalendar::IsAvailable(double jdUtc, const CTimeZone& zone) const
{
    if (m_bAlways) return TRUE;
    return IsAvailableAt(TestedJulianDate(jdUtc, zone));
}

BOOL CCalendar::IsExcluded(double jdUtc, const CTimeZone& zone) const
{
    if (m_bAlways) return FALSE;
    return IsExcludedAt(TestedJulianDate(jdUtc, zone));
}
