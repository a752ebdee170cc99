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

double AsAdShiftDays(double dLocal)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(dLocal, &era, &year, &month, &day, &hour, &minute, &seconds);
    if (era == 0)
        return 0.0;
    double inEra = 0.0;
    double asAd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, 0, 0, 0.0, &inEra);
    ConvertDateToJulianDate(0, year, month, day, 0, 0, 0.0, &asAd);
    return asAd - inEra;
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

namespace {

// Whether the zone names the instant by the local time (1 ms: rounding
// only). The instant summer time ends at reads as summer time, yet the
// repeated hour's second pass begins there: the standard time that follows
// it names it too.
bool NamesInstant(const CTimeZone& zone, double dUtc, double dLocal)
{
    constexpr double kTwentieth = 0.05 / 86400.0;
    return std::fabs(zone.UtcToLocal(dUtc) - dLocal) * 86400.0 < 1e-3 ||
           std::fabs(zone.UtcToLocal(dUtc + kTwentieth) - (dLocal + kTwentieth)) * 86400.0 < 1e-3;
}

// The local time at the instant dNearUtc, which the local time dNearLocal
// names, moved to dLocal, when the zone names the moved instant so: on the
// same side of a change of the clocks as the near one. Else by the zone's
// rule, which reads the hour the clocks repeat as summer time.
double ReadNear(double dLocal, const CTimeZone& zone, double dNearUtc, double dNearLocal)
{
    const double moved = dNearUtc + (dLocal - dNearLocal);
    if (NamesInstant(zone, moved, dLocal))
        return moved;
    return zone.LocalToUtc(dLocal);
}

}  // namespace

double ZoneFieldsToUtc(const CObservationFields& fields, const CTimeZone& zone, double dNearUtc)
{
    // Before AD 1 the fields are read back in the near instant's era.
    const double nearLocal = zone.UtcToLocal(dNearUtc);
    return ReadNear(FieldsDate(fields) - AsAdShiftDays(nearLocal), zone, dNearUtc, nearLocal);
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
    // The offset it was timed with stays within its season, whatever rule
    // the zone took since: the instant moves by what was typed, and by
    // nothing when nothing was. Its own hour is its season, and in the hour
    // the clocks repeat its pass.
    const double moved = instant + (typedLocal - storedLocal);
    if (SameHour(typed, stored))
        return moved;
    // The seasons are those of the summer-time window the zone holds, used
    // or not: a zone that gave summer time up reads every date with one
    // offset, which tells no season from the other. The stored instant's
    // season is that of its own offset where the window names it so (the
    // instant summer time ends at is summer time, or the standard time
    // that follows it).
    CTimeZone window = zone;
    window.m_nDst = 0;
    const long long storedSeason = NamesInstant(window, instant, storedLocal)
                                       ? OffsetMinutes(storedLocal, instant)
                                       : OffsetMinutes(window.UtcToLocal(instant), instant);
    if (OffsetMinutes(typedLocal, window.LocalToUtc(typedLocal)) == storedSeason)
        return moved;
    // Another season reads as the zone reads it now.
    return zone.LocalToUtc(typedLocal);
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
