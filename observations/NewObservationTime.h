#pragma once

// The time of an observation that the console or the timing records. Its
// date and time fields are in the zone the prediction set shows its times
// in (the set's zone when it shows local time, else UTC); its Julian date
// is UTC and names the same instant.

#include "registry/TimeZone.h"

class CObservation;
class CObservations;
class CPredictions;

// Zone index 0..35 of a new observation: the set's zone when the set shows
// local time, else 21 (UTC).
int NewObservationZone(const CPredictions& predictions);

// The calendar year (AD) of a Julian date (days).
int CalendarYearOf(double dJulianDate);

// The observation list's zone with that index and the summer-time window of
// that year: the zone the fields of a clock reading are shown in.
CTimeZone NewObservationClockZone(const CObservations& observations, int nZone, int nYear);

// Date and time fields of an instant.
struct CObservationFields {
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = 1900;
    int m_nHour = 0;
    int m_nMinute = 0;
    double m_dSecond = 0.0;  // to a tenth
};

// The fields of a UTC Julian date (days) in the zone, the seconds rounded to
// the tenth once: 59.96 s is 0.0 s of the next minute.
CObservationFields UtcToZoneFields(double dUtc, const CTimeZone& zone);

// The UTC Julian date (days) of fields in the zone.
double ZoneFieldsToUtc(const CObservationFields& fields, const CTimeZone& zone);

// After CObservations::SetDateTime, which takes the previous observation's
// zone: the current observation and the list get the zone index and the
// observation the UTC Julian date (days) of its fields.
void StampNewObservation(CObservations& observations, int nZone, double dUtc);
