#include "observations/Observation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Common.h"
#include "common/DocumentDates.h"
#include "observations/NewObservationTime.h"
#include "platform/core/CArchive.h"
#include "predictions/Prediction.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimeZone.h"
#include "registry/TimingMethod.h"

IMPLEMENT_SERIAL(CObservation, CObject, VERSIONABLE_SCHEMA | 12)

CObservation::CObservation()
    : m_dJulianDate(0.0), m_nDay(1), m_nMonth(1), m_nYear(1900), m_nHour(0), m_nMinute(0), m_dSecond(0.0),
      m_nTimeZone(21), m_bGraze(FALSE), m_nCuspAngle(0), m_nXZNumber(0), m_bIdentified(TRUE),
      m_bPredicted(TRUE), m_fMagnitude(0.0f), m_strDoubleStar("No"), m_fReactionTime(0.1f),
      m_fAccuracy(0.1f), m_strCertainty("Sure of event"), m_fSignalToNoise(0.0f), m_fTemperature(1000.0f),
      m_nMagnitudeBin(0), m_nAltitudeBin(0), m_nPhaseBin(0), m_nMagnification(0), m_pObserver(nullptr),
      m_pTelescope(nullptr), m_pStation(nullptr), m_pTimingMethod(nullptr), m_pEyepiece(nullptr),
      m_nFilters(0), m_nAccessories(0), m_pMounting(nullptr), m_pPrediction(nullptr)
{
    for (CFilter*& filter : m_pFilters) filter = nullptr;
    for (CAccessory*& accessory : m_pAccessories) accessory = nullptr;
}

void CObservation::CopyEventData(const CObservation& source)
{
    m_dJulianDate = source.m_dJulianDate;
    m_nDay = source.m_nDay;
    m_nMonth = source.m_nMonth;
    m_nYear = source.m_nYear;
    m_nHour = source.m_nHour;
    m_nMinute = source.m_nMinute;
    m_dSecond = source.m_dSecond;
    m_nTimeZone = source.m_nTimeZone;
    m_nXZNumber = source.m_nXZNumber;
    m_fMagnitude = source.m_fMagnitude;
    m_bGraze = source.m_bGraze;
    m_strDate = source.m_strDate;
    m_pObserver = source.m_pObserver;
    m_pTelescope = source.m_pTelescope;
    // The parts' texts go with their references: the registry editors
    // relink and protect parts by them.
    m_pEyepiece = source.m_pEyepiece;
    m_strEyepiece = source.m_strEyepiece;
    m_pMounting = source.m_pMounting;
    m_strMounting = source.m_strMounting;
    m_pStation = source.m_pStation;
    m_pTimingMethod = source.m_pTimingMethod;
    m_pPrediction = source.m_pPrediction;
}

int CObservation::FiltersInUse() const
{
    return m_nFilters < 0 ? 0 : (m_nFilters > 5 ? 5 : m_nFilters);
}

int CObservation::AccessoriesInUse() const
{
    return m_nAccessories < 0 ? 0 : (m_nAccessories > 10 ? 10 : m_nAccessories);
}

namespace {

// The offsets, local less UTC in days, that an observation's fields may lie
// from its instant: those of the zone list, the summer hour added, and ten
// minutes to spare either side, the step of a graze's limit events.
struct FieldsOffsets {
    double lowest;
    double highest;
};

FieldsOffsets ZoneListOffsets()
{
    double lowest = 0.0;
    double highest = 0.0;
    for (int zone = 0; zone < g_nTimeZoneCount; ++zone) {
        const double localLessUtc = -GetTimeZoneHours(zone);
        lowest = std::min(lowest, localLessUtc);
        highest = std::max(highest, localLessUtc + 1.0);
    }
    const double spare = 10.0 / 60.0;
    return {(lowest - spare) / 24.0, (highest + spare) / 24.0};
}

// Earlier builds stored a local time before AD 1 as its fields read as AD
// and written back: 29 February of a BC leap year became 1 March, 5-14
// October 1582 BC became 15-24 October, and a graze's limit events were
// those fields moved ten minutes. Read as AD, such fields lie from the
// instant by the offset it was timed with and the shift of the event's own
// local date.
bool WrittenAsAd(const CObservation& o, const FieldsOffsets& offsets)
{
    // Written back, the fields are a date AD has.
    double midnight = 0.0;
    ConvertDateToJulianDate(0, o.m_nYear, o.m_nMonth, o.m_nDay, 0, 0, 0.0, &midnight);
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(midnight, &era, &year, &month, &day, &hour, &minute, &seconds);
    if (year != o.m_nYear || month != o.m_nMonth || day != o.m_nDay)
        return false;
    double asAd = 0.0;
    ConvertDateToJulianDate(0, o.m_nYear, o.m_nMonth, o.m_nDay, o.m_nHour, o.m_nMinute, o.m_dSecond, &asAd);
    const double instant = o.m_dJulianDate;
    const double tenMinutes = 10.0 / 1440.0;
    for (const double limitShift : {0.0, -tenMinutes, tenMinutes}) {
        // The event's local time lies within the zone offsets of its
        // instant: a day and a bit, so three dates hold every shift.
        const double first = instant - limitShift + offsets.lowest;
        const double last = instant - limitShift + offsets.highest;
        for (const double local : {first, first + 1.0, last}) {
            const double shift = AsAdShiftDays(local);
            const double offset = asAd - shift - instant;
            if (offset >= offsets.lowest && offset <= offsets.highest &&
                std::fabs(AsAdShiftDays(instant - limitShift + offset) - shift) < 0.5)
                return true;
        }
    }
    return false;
}

// Fields and instant name one moment: the ILOC record and Edit Timing take
// the offset between them as the one the event was timed with. The fields
// store no era: an earlier build recorded an event before AD 1 with the
// year its prediction shows, BC, the date as WrittenAsAd says.
bool FieldsMatchInstant(const CObservation& o)
{
    static const FieldsOffsets offsets = ZoneListOffsets();
    auto nearInEra = [&o](int era) {
        double local = 0.0;
        ConvertDateToJulianDate(era, o.m_nYear, o.m_nMonth, o.m_nDay, o.m_nHour, o.m_nMinute, o.m_dSecond, &local);
        const double offset = local - o.m_dJulianDate;
        return offset >= offsets.lowest && offset <= offsets.highest;
    };
    return nearInEra(0) || nearInEra(1) || WrittenAsAd(o, offsets);
}

}  // namespace

float KnownOrNone(double dValue)
{
    // Written so that a NaN fails too.
    return std::fabs(dValue) <= std::numeric_limits<float>::max() ? static_cast<float>(dValue) : 0.0f;
}

BOOL CObservation::IsNumbered() const
{
    return m_strGrazeEvent.IsEmpty() || m_strGrazeEvent == "Missed";
}

// The stored order, the same for writing and reading; it is not the order
// of the members.
template <class Io>
void CObservation::ExchangeStoredFields(CArchive& ar, Io io)
{
    // Values that index arrays or the zone list are checked as they arrive.
    auto refuseUnless = [&ar](bool sound) {
        if (ar.IsLoading() && !sound)
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    };
    io(m_dJulianDate);
    io(m_nDay);
    io(m_nMonth);
    io(m_nYear);
    io(m_nHour);
    io(m_nMinute);
    io(m_dSecond);
    io(m_nTimeZone);
    // The ILOC record and Edit Timing compute with the instant and the fields.
    refuseUnless(IsDocumentJulianDate(m_dJulianDate) && IsDocumentDate(m_nDay, m_nMonth, m_nYear) &&
                 IsDocumentTimeOfDay(m_nHour, m_nMinute, m_dSecond));
    refuseUnless(m_nTimeZone >= 0 && m_nTimeZone < g_nTimeZoneCount);
    refuseUnless(FieldsMatchInstant(*this));
    io(m_strDate);
    io(m_strTime);
    io(m_bGraze);
    io(m_strGrazeEvent);
    io(m_strPhenomenon);
    io(m_strLimb);
    io(m_nCuspAngle);
    io(m_strCuspSide);
    io(m_nXZNumber);
    io(m_strName);
    io(m_bIdentified);
    io(m_bPredicted);
    io(m_fMagnitude);
    io(m_strDoubleStar);
    io(m_fReactionTime);
    io(m_fAccuracy);
    io(m_strPersonalEquation);
    io(m_strCertainty);
    io(m_fSignalToNoise);
    io(m_fTemperature);
    // The list, the details and the ILOC record show these; no dialog gives
    // a value that is not a number or infinite.
    refuseUnless(std::isfinite(m_fMagnitude) && std::isfinite(m_fReactionTime) && std::isfinite(m_fAccuracy) &&
                 std::isfinite(m_fSignalToNoise) && std::isfinite(m_fTemperature));
    io(m_strRemarks);
    io(m_strSeeing);
    io(m_strTransparency);
    io(m_strILOCComments);
    io(m_strPersonalComments);
    io(m_strListLine);
    io(m_nMagnitudeBin);
    io(m_nAltitudeBin);
    io(m_nPhaseBin);
    io(m_nMagnification);
    io(m_pObserver);
    io(m_pTelescope);
    io(m_pStation);
    io(m_pTimingMethod);
    io(m_pEyepiece);
    // The counts written are those of the pairs that follow.
    int filters = FiltersInUse();
    int accessories = AccessoriesInUse();
    io(filters);
    io(accessories);
    refuseUnless(filters >= 0 && filters <= 5);
    refuseUnless(accessories >= 0 && accessories <= 10);
    if (ar.IsLoading()) {
        m_nFilters = filters;
        m_nAccessories = accessories;
    }
    io(m_strSpare);
    io(m_strEyepiece);
    for (int i = 0; i < filters; ++i) {
        io(m_strFilters[i]);
        io(m_pFilters[i]);
    }
    for (int i = 0; i < accessories; ++i) {
        io(m_strAccessories[i]);
        io(m_pAccessories[i]);
    }
    io(m_strMounting);
    io(m_strObserverNumber);
    io(m_strRecorderNumber);
    io(m_strTelescopeNumber);
    io(m_pMounting);
    io(m_pPrediction);
}

void CObservation::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ExchangeStoredFields(ar, [&ar](auto& field) { ar << field; });
    else
        ExchangeStoredFields(ar, [&ar](auto& field) { ar >> field; });
    // Observations recorded before the mounting's text was kept with its
    // reference get it, so that editing the telescopes keeps their mounting.
    if (ar.IsLoading() && m_strMounting.IsEmpty() && m_pMounting != nullptr)
        m_strMounting = m_pMounting->m_strLine;
}
