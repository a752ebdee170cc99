#include "observations/Observation.h"

IMPLEMENT_DYNAMIC(CObservation, CObject)

CObservation::CObservation()
    : m_pObserver(nullptr), m_pTelescope(nullptr), m_pStation(nullptr), m_pTimingMethod(nullptr),
      m_pEyepiece(nullptr), m_nFilters(0), m_nAccessories(0), m_pMounting(nullptr)
{
    for (CFilter*& filter : m_pFilters) filter = nullptr;
    for (CAccessory*& accessory : m_pAccessories) accessory = nullptr;
}

int CObservation::FiltersInUse() const
{
    return m_nFilters < 0 ? 0 : (m_nFilters > 5 ? 5 : m_nFilters);
}

int CObservation::AccessoriesInUse() const
{
    return m_nAccessories < 0 ? 0 : (m_nAccessories > 10 ? 10 : m_nAccessories);
}
