/*
 * Implements CStation, the record of an observing site: default construction, a member-by-member
 * copy, and writing to or reading from an archive. Serialize handles the plain and string members
 * in one fixed order, then the telescope through its CObject pointer, then hands the archive to
 * the embedded map, horizon and time zone. Reading follows the same order. It checks the position
 * with HasSoundPosition before those embedded parts are read. The telescope pointer is shared by
 * copies and is not owned by the station.
 */
#include "registry/Station.h"

#include "registry/Telescope.h"
#include "shared/SharedConstants.h"

// Registers CStation under schema 12 so that an archive can create it from its runtime class.
IMPLEMENT_SERIAL(CStation, CObject, 12)

CStation::CStation()
    : m_fHeight(0.0f), m_strEastWest(g_strEast), m_strNorthSouth(g_strNorth), m_dLatitude(0.0), m_nLatDegrees(0),
      m_nLatMinutes(0), m_fLatSeconds(0.0f), m_dLongitude(0.0), m_nLonDegrees(0), m_nLonMinutes(0),
      m_fLonSeconds(0.0f), m_dGridX(0.0), m_dGridY(0.0), m_nGridSystem(0), m_nDistanceUnit(0), m_strDatum(g_strBlank),
      m_nType(0), m_strLocation(g_strBlank), m_pTelescope(nullptr)
{
}

CStation& CStation::operator=(const CStation& other)
{
    // Self-assignment returns at once; the copy constructor also goes through this operator.
    if (this == &other)
        return *this;
    m_fHeight = other.m_fHeight;
    m_strObservatory = other.m_strObservatory;
    m_strCity = other.m_strCity;
    m_strCountry = other.m_strCountry;
    m_strEastWest = other.m_strEastWest;
    m_strNorthSouth = other.m_strNorthSouth;
    m_dLatitude = other.m_dLatitude;
    m_nLatDegrees = other.m_nLatDegrees;
    m_nLatMinutes = other.m_nLatMinutes;
    m_fLatSeconds = other.m_fLatSeconds;
    m_dLongitude = other.m_dLongitude;
    m_nLonDegrees = other.m_nLonDegrees;
    m_nLonMinutes = other.m_nLonMinutes;
    m_fLonSeconds = other.m_fLonSeconds;
    m_dGridX = other.m_dGridX;
    m_dGridY = other.m_dGridY;
    m_nGridSystem = other.m_nGridSystem;
    m_nDistanceUnit = other.m_nDistanceUnit;
    m_strDatum = other.m_strDatum;
    m_strId = other.m_strId;
    m_nType = other.m_nType;
    m_strLine = other.m_strLine;
    m_strLocation = other.m_strLocation;
    m_strTelescope = other.m_strTelescope;
    // Only the pointer is copied, so both stations then refer to the same telescope object.
    m_pTelescope = other.m_pTelescope;
    m_map = other.m_map;
    m_horizon = other.m_horizon;
    m_timeZone = other.m_timeZone;
    return *this;
}

void CStation::Serialize(CArchive& ar)
{
    // The location is written after the telescope description although it
    // is declared before it.
    if (ar.IsStoring()) {
        ar << m_fHeight;
        ar << m_strObservatory << m_strCity << m_strCountry << m_strEastWest << m_strNorthSouth;
        // The int parts go out as LONG so the stored width does not follow the size of int.
        // Reading takes each LONG into value and narrows it back into the member.
        ar << m_dLatitude << (LONG)m_nLatDegrees << (LONG)m_nLatMinutes << m_fLatSeconds;
        ar << m_dLongitude << (LONG)m_nLonDegrees << (LONG)m_nLonMinutes << m_fLonSeconds;
        ar << (LONG)m_nGridSystem << (LONG)m_nDistanceUnit;
        ar << m_dGridX << m_dGridY;
        ar << m_strDatum << m_strId;
        ar << (LONG)m_nType;
        ar << m_strLine << m_strTelescope << m_strLocation;
        // Written through its CObject pointer so that ReadObject can rebuild it as a CTelescope
        // when the archive is read.
        ar << static_cast<CObject*>(m_pTelescope);
    } else {
        LONG value = 0;
        ar >> m_fHeight;
        ar >> m_strObservatory >> m_strCity >> m_strCountry >> m_strEastWest >> m_strNorthSouth;
        ar >> m_dLatitude;
        ar >> value;
        m_nLatDegrees = value;
        ar >> value;
        m_nLatMinutes = value;
        ar >> m_fLatSeconds;
        ar >> m_dLongitude;
        ar >> value;
        m_nLonDegrees = value;
        ar >> value;
        m_nLonMinutes = value;
        ar >> m_fLonSeconds;
        ar >> value;
        m_nGridSystem = value;
        ar >> value;
        m_nDistanceUnit = value;
        ar >> m_dGridX >> m_dGridY;
        ar >> m_strDatum >> m_strId;
        ar >> value;
        m_nType = value;
        ar >> m_strLine >> m_strTelescope >> m_strLocation;
        m_pTelescope = static_cast<CTelescope*>(ar.ReadObject(RUNTIME_CLASS(CTelescope)));
        // A position outside the accepted ranges, or one holding a NaN, aborts the load with a
        // generic archive exception naming the file. This happens before the map, horizon and time
        // zone are read.
        if (!HasSoundPosition())
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    }
    m_map.Serialize(ar);
    m_horizon.Serialize(ar);
    m_timeZone.Serialize(ar);
}

BOOL CStation::HasSoundPosition() const
{
    // Written so that a NaN fails too. The dialog checks each part on its
    // own, so 90 59 59.99 is a latitude it can store; older documents hold
    // seconds of 59.999 rounded to 60.00.
    auto inRange = [](double value, double low, double high) { return value >= low && value <= high; };
    // The largest parts accepted below, 90° 59′ 60″, add up to exactly 91°, so this bound is 91°
    // in radians; the longitude bound is 181°.
    const double maxLatitude = (90.0 + 59.0 / 60.0 + 60.0 / 3600.0) * g_dDegToRad;
    const double maxLongitude = (180.0 + 59.0 / 60.0 + 60.0 / 3600.0) * g_dDegToRad;
    return inRange(m_nLatDegrees, 0, 90) && inRange(m_nLatMinutes, 0, 59) && inRange(m_fLatSeconds, 0.0, 60.0) &&
           inRange(m_nLonDegrees, 0, 180) && inRange(m_nLonMinutes, 0, 59) && inRange(m_fLonSeconds, 0.0, 60.0) &&
           inRange(m_dLatitude, -maxLatitude, maxLatitude) && inRange(m_dLongitude, -maxLongitude, maxLongitude);
}
