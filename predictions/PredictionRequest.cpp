#include "predictions/PredictionRequest.h"

#include <tuple>
#include <utility>
#include <type_traits>

#include "predictions/Predictions.h"
#include "registry/Settings.h"

namespace {

// The members a request writes, besides the stars and the zone, as one
// tuple of references: kept from it and given back to it alike.
template <class Set>
auto RequestMembers(Set& set)
{
    return std::tie(set.m_nFromDay, set.m_nFromMonth, set.m_nFromYear, set.m_nFromHour, set.m_nFromMinute,
                    set.m_nToDay, set.m_nToMonth, set.m_nToYear, set.m_nToHour, set.m_nToMinute, set.m_nFromEra,
                    set.m_nToEra, set.m_dFromJD, set.m_dToJD, set.m_strFromDate, set.m_strFromTime, set.m_strToDate,
                    set.m_strToTime, set.m_strSetup, set.m_bDutchGrid, set.m_nGrazePointCount,
                    set.m_nFilterAlgorithm, set.m_bFavorCompleteness, set.m_pObserver, set.m_strObserver,
                    set.m_nObserverAge, set.m_nExperience, set.m_pTelescope, set.m_dAperture,
                    set.m_dOpticalEfficiency, set.m_pStation, set.m_strStation, set.m_bLunarEclipsesOnly,
                    set.m_bGrazesOnly, set.m_dGrazeDistance, set.m_dGrazeInterval, set.m_nGrazeIntervalUnit,
                    set.m_nLocalHorizon, set.m_nUseLimbData, set.m_nLimbDataSource, set.m_dMaxSunAltitude,
                    set.m_dMinElongation, set.m_dDarkLimbLimit, set.m_dDaytimeLimit, set.m_dBrightLimbLimit,
                    set.m_dFullMoonLimit, set.m_dLongitude, set.m_dLatitude, set.m_dHeight, set.m_calendar,
                    set.m_planets, set.m_satellites);
}

// The values of a tuple of references.
template <class... T>
std::tuple<std::remove_const_t<T>...> ValuesOf(const std::tuple<T&...>& members)
{
    return members;
}

}  // namespace

struct CPredictionRequest::CKeptValues {
    decltype(ValuesOf(RequestMembers(std::declval<const CPredictions&>()))) m_members;
    CTimeZone m_timeZone;
};

CPredictionRequest::CPredictionRequest(const CPredictions& set, const CSettings& settings)
    : m_pValues(new CKeptValues{ValuesOf(RequestMembers(set)), set.m_timeZone}),
      m_nCurrentCombination(settings.m_nCurrentCombination)
{
    m_stars = set.m_stars;
}

CPredictionRequest::~CPredictionRequest() = default;

void CPredictionRequest::GiveBack(CPredictions& set, CSettings& settings) const
{
    settings.m_nCurrentCombination = m_nCurrentCombination;
    RequestMembers(set) = m_pValues->m_members;
    // A copy of the copy holds the stars in their first order again.
    set.m_stars = m_stars;
    set.ChangeTimeZone(m_pValues->m_timeZone);
}
