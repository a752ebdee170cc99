/*
 * Archives one combination: its list line, then the observer, telescope and station pointers
 * through the archive's object-pointer operators, read back in the same order.
 */
#include "registry/ObsTelSta.h"

#include "platform/core/CArchive.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

IMPLEMENT_SERIAL(CObsTelSta, CObject, VERSIONABLE_SCHEMA | 12)

CObsTelSta::CObsTelSta() : m_pObserver(nullptr), m_pTelescope(nullptr), m_pStation(nullptr) {}

void CObsTelSta::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strLine << m_pObserver << m_pTelescope << m_pStation;
    } else {
        ar >> m_strLine >> m_pObserver >> m_pTelescope >> m_pStation;
    }
}
