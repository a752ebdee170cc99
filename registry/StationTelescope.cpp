/*
 * Under QEL_STATION_TELESCOPE_STANDIN, registers CTelescope at schema 12 and serializes its
 * description alone.
 */
#include "registry/StationTelescope.h"

#ifdef QEL_STATION_TELESCOPE_STANDIN
IMPLEMENT_SERIAL(CTelescope, CObject, 12)

void CTelescope::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strDescription;
    else
        ar >> m_strDescription;
}
#endif
