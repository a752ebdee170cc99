/*
 * Declares CStation serializable with versionable schema 12, copies it member by member, stores
 * four of its fields, and turns a UTC time in days into local time through a 36-entry table of
 * zone hours.
 */
#include "platform/core/CArchive.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

IMPLEMENT_SERIAL(CStation, CObject, VERSIONABLE_SCHEMA | 12)

CStation& CStation::operator=(const CStation& other)
{
    if (this == &other) return *this;
    m_strCity = other.m_strCity;
    m_strLine = other.m_strLine;
    m_strLocation = other.m_strLocation;
    m_strTelescope = other.m_strTelescope;
    m_pTelescope = other.m_pTelescope;
    m_timeZone = other.m_timeZone;
    return *this;
}

void CStation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_strLine << m_strTelescope << m_strLocation << m_pTelescope;
    else ar >> m_strLine >> m_strTelescope >> m_strLocation >> m_pTelescope;
}

namespace {
const double kZoneHours[36] = {-13, -12.75, -12, -11.5, -11, -10, -9.5, -9, -8, -7, -6.5, -6,
                               -17.0 / 3.0, -5.5, -5, -4.5, -4, -3.5, -3, -2, -1, 0, 1, 2,
                               3, 3.5, 4, 5, 6, 7, 8, 9, 9.5, 10, 11, 12};
}

double CTimeZone::UtcToLocal(double jdUtc) const
{
    // Zones outside 0..35 fall back to 21, whose table value is 0; zone 0 holds -13, giving jdUtc
    // + 13/24, and one hour is added when m_nDst is 0 and local lies in [m_dDstBegin, m_dDstEnd).
    const int zone = (m_nZone >= 0 && m_nZone < 36) ? m_nZone : 21;
    double local = jdUtc - kZoneHours[zone] / 24.0;
    if (m_nDst == 0 && local >= m_dDstBegin && local < m_dDstEnd) local += 1.0 / 24.0;
    return local;
}
