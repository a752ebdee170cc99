#include "observations/NewObservationTime.h"

#include <cmath>

#include "common/Common.h"
#include "common/RoundedDayParts.h"
#include "observations/Observation.h"
#include "observations/Observations.h"
#include "predictions/Predictions.h"
#include "registry/Station.h"

int NewObservationZone(const CPredictions& predictions)
{
    const CTimeZone& zone = predictions.m_timeZone;
    if (zone.m_nPredictionsIn != 1 || zone.m_nZone < 0 || zone.m_nZone >= g_nTimeZoneCount)
        return g_nUtcZone;
    return zone.m_nZone;
}

int CalendarYearOf(double dJulianDate)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(dJulianDate, &era, &year, &month, &day, &hour, &minute, &seconds);
    return year;
}

CTimeZone ObservationTimeZone(const CPredictions& predictions, const CStation* pStation, int nZone)
{
    const CTimeZone& setZone = predictions.m_timeZone;
    CTimeZone zone;
    if (setZone.m_nPredictionsIn == 1 && setZone.m_nZone == nZone)
        zone = setZone;
    else if (pStation != nullptr && pStation->m_timeZone.m_nZone == nZone)
        zone = pStation->m_timeZone;
    zone.m_nZone = nZone;
    zone.m_nPredictionsIn = nZone == g_nUtcZone ? 0 : 1;
    zone.m_dOffset = zone.ZoneOffsetDays();
    return zone;
}

CObservationFields UtcToZoneFields(double dUtc, const CTimeZone& zone)
{
    // The instant is rounded to the tenth in UT before it is read in the
    // zone, so that a reading a hair before the clocks skip an hour names
    // the time after the skip, as a prediction at that instant does. Every
    // zone's offset is whole minutes: the local time keeps the tenth, and
    // its own rounding only takes the floating-point step away.
    const RoundedDayParts ut = RoundToDayParts(dUtc, 864000);
    const double rounded = ut.midnight + static_cast<double>(ut.count) / 864000.0;
    const RoundedDayParts local = RoundToDayParts(zone.UtcToLocal(rounded), 864000);
    const long long tenths = local.count;
    CObservationFields f;
    int era = 0;
    int hour = 0;
    int minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(local.midnight, &era, &f.m_nYear, &f.m_nMonth, &f.m_nDay, &hour, &minute, &seconds);
    f.m_nHour = static_cast<int>(tenths / 36000);
    f.m_nMinute = static_cast<int>((tenths / 600) % 60);
    f.m_dSecond = static_cast<double>(tenths % 600) / 10.0;
    return f;
}

namespace {

// The fields as a Julian date of their own (local) time.
double FieldsDate(const CObservationFields& fields)
{
    double date = 0.0;
    ConvertDateToJulianDate(0, fields.m_nYear, fields.m_nMonth, fields.m_nDay, fields.m_nHour, fields.m_nMinute,
                            fields.m_dSecond, &date);
    return date;
}

}  // namespace

double ZoneFieldsToUtc(const CObservationFields& fields, const CTimeZone& zone, double dNearUtc)
{
    const double local = FieldsDate(fields);
    // The near instant moved as far as the local time moves, when that
    // instant reads as the fields (1 ms: rounding only).
    const double moved = dNearUtc + (local - zone.UtcToLocal(dNearUtc));
    if (std::fabs(zone.UtcToLocal(moved) - local) * 86400.0 < 1e-3)
        return moved;
    return zone.LocalToUtc(local);
}

double ObservationLocalDate(const CObservation& observation)
{
    double local = 0.0;
    ConvertDateToJulianDate(0, observation.m_nYear, observation.m_nMonth, observation.m_nDay, observation.m_nHour,
                            observation.m_nMinute, observation.m_dSecond, &local);
    return local;
}

double ObservationOffsetDays(const CObservation& observation)
{
    return ObservationLocalDate(observation) - observation.m_dJulianDate;
}

namespace {

CObservationFields StoredFields(const CObservation& observation)
{
    return {observation.m_nDay,  observation.m_nMonth,  observation.m_nYear,
            observation.m_nHour, observation.m_nMinute, observation.m_dSecond};
}

bool SameHour(const CObservationFields& a, const CObservationFields& b)
{
    return a.m_nYear == b.m_nYear && a.m_nMonth == b.m_nMonth && a.m_nDay == b.m_nDay && a.m_nHour == b.m_nHour;
}

// Fields read by the zone's rule, which reads the hour the clocks repeat as
// summer time; fields in the hour the stored ones name keep the pass of the
// stored instant.
double ReadInZone(const CObservationFields& fields, const CObservationFields& stored, const CTimeZone& zone,
                  double dStoredUtc)
{
    if (SameHour(fields, stored))
        return ZoneFieldsToUtc(fields, zone, dStoredUtc);
    return zone.LocalToUtc(FieldsDate(fields));
}

long long OffsetMinutes(double dLocal, double dUtc) { return std::llround((dLocal - dUtc) * 1440.0); }

}  // namespace

double MovedObservationInstant(const CObservation& observation, const CObservationFields& typed,
                               const CTimeZone& zone)
{
    const double instant = observation.m_dJulianDate;
    if (zone.m_nZone != observation.m_nTimeZone)
        return ReadInZone(typed, UtcToZoneFields(instant, zone), zone, instant);

    const CObservationFields stored = StoredFields(observation);
    const double typedLocal = FieldsDate(typed);
    const double storedLocal = FieldsDate(stored);
    const double typedUtc = ReadInZone(typed, stored, zone, instant);
    const double storedUtc = ReadInZone(stored, stored, zone, instant);
    // Across a change of the clocks the typed date takes its own offset.
    if (OffsetMinutes(typedLocal, typedUtc) != OffsetMinutes(storedLocal, storedUtc))
        return typedUtc;
    // Within one season the offset it was timed with stays, whatever rule
    // the zone took since: the instant moves by what was typed, and by
    // nothing when nothing was.
    return instant + (typedLocal - storedLocal);
}

CObservationFields ObservationUtcFields(const CObservation& observation)
{
    const double minutes = std::round(ObservationOffsetDays(observation) * 1440.0);
    double minute = 0.0;
    ConvertDateToJulianDate(0, observation.m_nYear, observation.m_nMonth, observation.m_nDay, observation.m_nHour,
                            observation.m_nMinute, 0.0, &minute);
    // The whole minute in UTC; the seconds are added as they stand, so
    // that none carries the minute on.
    CObservationFields f;
    int era = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(minute - minutes / 1440.0, &era, &f.m_nYear, &f.m_nMonth, &f.m_nDay, &f.m_nHour,
                            &f.m_nMinute, &seconds);
    f.m_dSecond = observation.m_dSecond;
    return f;
}

void StampNewObservation(CObservations& observations, int nZone, double dUtc)
{
    CObservation* o = observations.m_pCurrent;
    if (o == nullptr)
        return;
    o->m_nTimeZone = nZone;
    observations.m_timeZone.m_nZone = nZone;
    o->m_dJulianDate = dUtc;
}
