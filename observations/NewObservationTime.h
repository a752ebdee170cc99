#pragma once

// The time of an observation that the console or the timing records. Its
// date and time fields are in the zone the prediction set shows its times
// in (the set's zone when it shows local time, else UTC); its Julian date
// is UTC and names the same instant.

#include "registry/TimeZone.h"

class CObservation;
class CObservations;
class CPredictions;
class CStation;

// Zone index 0..35 of a new observation: the set's zone when the set shows
// local time, else 21 (UTC).
int NewObservationZone(const CPredictions& predictions);

// The calendar year (AD) of a Julian date (days).
int CalendarYearOf(double dJulianDate);

// The zone a clock reading is taken in as it is timed, and fields typed in
// another zone index than an observation's are read in: zone index nZone,
// with the summer time of the prediction set's zone when the set shows its
// times in that zone, else of the station's zone (may be null) when it has
// that index, else none. The observation list's own zone is not asked: it
// is the zone last confirmed in a Time Zone dialog, for whichever station.
// An observation already timed keeps its own offset within a season
// (MovedObservationInstant).
CTimeZone ObservationTimeZone(const CPredictions& predictions, const CStation* pStation, int nZone);

// Date and time fields of an instant.
struct CObservationFields {
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = 1900;
    int m_nHour = 0;
    int m_nMinute = 0;
    double m_dSecond = 0.0;  // to a tenth
};

// The fields of a UTC Julian date (days) in the zone, the instant rounded to
// the tenth once, in UT: 59.96 s is 0.0 s of the next minute, and the last
// twentieth of a second before the clocks skip an hour is the first moment
// after the skip.
CObservationFields UtcToZoneFields(double dUtc, const CTimeZone& zone);

// How far reading the fields of a local date (Julian date, days) as AD
// moves it, in days: for a date before AD 1 the years between, less the
// day of a BC leap year AD lacks and the ten days of October 1582 it skips;
// none for a date AD. The fields store no era: a date before AD 1 is
// stored read as AD and written back.
double AsAdShiftDays(double dLocal);

// The UTC Julian date (days) of fields in the zone. Where the fields name
// two instants (the hour the clocks repeat when summer time ends), the one
// that lies on the same side of the change as dNearUtc (UTC, days: the
// clock reading the fields were taken from, the instant an edit starts
// from), so that such a reading or a small edit keeps its instant. The
// start of that hour's second pass is the instant summer time ends at.
// Where dNearUtc is before AD 1 in the zone, the fields are its local date
// as AsAdShiftDays says.
double ZoneFieldsToUtc(const CObservationFields& fields, const CTimeZone& zone, double dNearUtc);

// The observation's stored fields as a Julian date (days) of its own local
// time.
double ObservationLocalDate(const CObservation& observation);

// The offset (days, local minus UTC) an observation was timed with: its
// stored fields less its Julian date. Later changes of the set's zone, its
// summer time or the station's do not change it.
double ObservationOffsetDays(const CObservation& observation);

// The UTC Julian date (days) of fields typed over the observation's own,
// the zone being the one it is shown in (ObservationTimeZone of its zone
// index) or another the user chose. In its own zone index the instant moves
// by exactly what was typed while the typed fields lie in the season of
// the stored instant, so that an offset it was timed with stays, whatever
// rule the zone took since; the seasons are those of the summer-time window
// the zone holds, summer time used or not (a zone without a window has
// one). A date typed in the other season is read as the zone reads it now.
// Fields in the hour the stored ones name keep the stored instant's pass
// and offset; other fields in the hour the clocks repeat read as summer
// time, as CTimeZone::LocalToUtc reads them. In another zone the fields are
// read by its rule, those in the hour the instant lies in on its pass.
double MovedObservationInstant(const CObservation& observation, const CObservationFields& typed,
                               const CTimeZone& zone);

// The observation's date and time in UTC, as its ILOC record writes them:
// its fields less its own offset taken to the whole minute (every zone's
// offset is whole minutes), so that the date, hour and minute are the
// instant's and the seconds are the fields' own, as the list shows them.
CObservationFields ObservationUtcFields(const CObservation& observation);

// After CObservations::SetDateTime, which takes the previous observation's
// zone: the current observation and the list get the zone index and the
// observation the UTC Julian date (days) of its fields.
void StampNewObservation(CObservations& observations, int nZone, double dUtc);
