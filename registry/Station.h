#pragma once

// A place from which an observer times occultations: its names, geographic
// position, height, datum, Dutch grid coordinates, the telescope used there,
// the map the position was read from, its local horizon and time zone.

#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "registry/Horizon.h"
#include "registry/Map.h"
#include "registry/TimeZone.h"

class CTelescope;

class CStation : public CObject {
    DECLARE_SERIAL(CStation)
public:
    CStation();
    CStation(const CStation& other) : CObject() { *this = other; }
    // Copies every member: the telescope link, map, horizon and zone too.
    CStation& operator=(const CStation& other);

    // height; observatory, city, country, east/west, north/south; latitude,
    // its degrees, minutes (LONGs) and seconds (float); the same for the
    // longitude; grid system, distance unit (LONGs); grid X, Y; datum, ID;
    // type (LONG); line, telescope description, location; the telescope as
    // an object reference; then the map, horizon and time zone embedded.
    // Reading refuses a position that fails HasSoundPosition.
    void Serialize(CArchive& ar) override;

    // The degree, minute and second parts within the ranges of the Station
    // dialog, and the radian values finite and no larger than those parts
    // can give.
    BOOL HasSoundPosition() const;

    float m_fHeight;           // metres above sea level
    CString m_strObservatory;  // may be empty
    CString m_strCity;         // the location
    CString m_strCountry;      // chooses the time zone and the Dutch grid
    CString m_strEastWest;     // "East" or "West"
    CString m_strNorthSouth;   // "North" or "South"
    double m_dLatitude;        // radians, north positive
    int m_nLatDegrees;         // 0..90 as entered
    int m_nLatMinutes;         // 0..59
    float m_fLatSeconds;       // 0..59.999, stored with 2 decimals
    double m_dLongitude;       // radians, west positive (east negative)
    int m_nLonDegrees;         // 0..180 as entered
    int m_nLonMinutes;         // 0..59
    float m_fLonSeconds;       // 0..59.999, stored with 2 decimals
    double m_dGridX;           // RD-new X, km
    double m_dGridY;           // RD-new Y, km
    int m_nGridSystem;         // RD variant last chosen: 0 RD-new, 1 RD-old
    int m_nDistanceUnit;       // 0 km, 1 miles
    CString m_strDatum;        // geodetic datum
    CString m_strId;           // at most five characters
    int m_nType;               // 0 permanent, 1 temporary or graze site
    CString m_strLine;         // line in the station list
    CString m_strLocation;     // name in combinations
    CString m_strTelescope;    // description of the telescope used there
    CTelescope* m_pTelescope;  // that telescope; not owned
    CMap m_map;
    CLocalHorizon m_horizon;
    CTimeZone m_timeZone;
};
