#include "observations/Observation.h"

IMPLEMENT_DYNAMIC(CObservation, CObject)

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
    m_pEyepiece = source.m_pEyepiece;
    m_pMounting = source.m_pMounting;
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
