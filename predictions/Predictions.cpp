#include "predictions/Predictions.h"

#include <cmath>

#include "platform/core/CArchive.h"
#include "platform/core/CTime.h"
#include "registry/FileSchema.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

IMPLEMENT_SERIAL(CPredictions, CObject, VERSIONABLE_SCHEMA | 14)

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

CPredictions::~CPredictions() { DeleteContents(); }

void CPredictions::DeleteContents()
{
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
    m_nCount = 0;
    m_pCurrent = nullptr;
    m_pGrazePrediction = nullptr;
}

CPrediction* CPredictions::GetAt(int nIndex) const
{
    POSITION pos = m_list.FindIndex(nIndex);
    return pos ? static_cast<CPrediction*>(m_list.GetAt(pos)) : nullptr;
}

void CPredictions::Serialize(CArchive& ar)
{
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
        m_list.SerializeOwned(ar);
        // The count and the current pointers must describe this list.
        m_nCount = m_list.GetCount();
        if (m_pCurrent && !m_list.Find(m_pCurrent))
            throw CArchiveException(CArchiveException::badIndex);
        if (m_pGrazePrediction && !m_list.Find(m_pGrazePrediction))
            throw CArchiveException(CArchiveException::badIndex);
    }
    m_timeZone.Serialize(ar);
    m_calendar.Serialize(ar);
    m_maximumPeriod.Serialize(ar);
    m_stars.Serialize(ar);
    m_planets.Serialize(ar);
    m_satellites.Serialize(ar);
    m_selection.Serialize(ar);
    m_statistics.Serialize(ar);
}

int CPredictions::GetObserverAge(const CObserver& observer)
{
    const CTime now = CTime::GetCurrentTime();
    int age = now.GetYear() - observer.m_nBirthYear;
    if (now.GetMonth() < observer.m_nBirthMonth ||
        (now.GetMonth() == observer.m_nBirthMonth && now.GetDay() < observer.m_nBirthDay))
        --age;
    return age;
}

int CPredictions::DefaultFavorCompleteness()
{
    const double half = 36525.0 / 2.0;
    m_bFavorCompleteness =
        (std::fabs(m_dFromJD - 2451545.0) > half || std::fabs(m_dToJD - 2451545.0) > half) ? 1 : 0;
    return m_bFavorCompleteness;
}

double CPredictions::ToLocalTime(double dJulianDate) const
{
    return m_timeZone.m_nPredictionsIn == 1 ? m_timeZone.UtcToLocal(dJulianDate) : dJulianDate;
}
