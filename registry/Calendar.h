#pragma once

#include "platform/core/CObject.h"

class CArchive;
class CTimeZone;

// At which hours, weekdays and months an observer is willing to observe.
// Flags are 1 when allowed; all allowed at construction.
class CCalendar : public CObject {
    DECLARE_SERIAL(CCalendar)
public:
    CCalendar();
    CCalendar(const CCalendar& other);
    CCalendar& operator=(const CCalendar& other);

    void Serialize(CArchive& ar) override;

    // jdUtc: Julian date in UTC. The flags are read in the zone's local time
    // (summer time included) when the zone's predictions are in local time,
    // else in UTC. A step covers three hours from jdUtc.
    BOOL IsAvailable(double jdUtc, const CTimeZone& zone) const;
    // TRUE when the moment jdUtc falls in a forbidden hour, weekday or month.
    BOOL IsExcluded(double jdUtc, const CTimeZone& zone) const;

    // The same questions for a Julian date already in the tested time scale.
    BOOL IsAvailableAt(double jdTested) const;
    BOOL IsExcludedAt(double jdTested) const;

    // 0 Sunday .. 6 Saturday, for any Julian date (also before 1970, after
    // 2037 and before the common era).
    static int WeekdayOf(double jd);

    int m_abHours[24];
    int m_abWeekdays[7];
    int m_abMonths[12];
    int m_bAlways;
};
