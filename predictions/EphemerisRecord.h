#pragma once

// One 3-hour step of a monthly ephemeris file: 19 values, angles in radians.
// The Julian date is the step's time argument: the Moon, Sun, nutation and
// obliquity values hold for it taken as TT, the sidereal time for it taken
// as UT; no Delta T is applied inside the record.

#include "platform/core/CObject.h"

class CEphemerisRecord : public CObject {
public:
    // Positions in m_dValues, in file order.
    enum Value {
        nJulianDate = 0,         // days
        nMoonRightAscension,     // rad, geocentric apparent, true equator of date
        nMoonDeclination,        // rad
        nMoonParallax,           // rad, equatorial horizontal parallax
        nMoonLongitude,          // rad, apparent, ecliptic of date
        nMoonLatitude,           // rad
        nLibrationLongitude,     // rad
        nLibrationLatitude,      // rad
        nMoonRotationAngle,      // rad, position angle of the axis
        nSunTheta,               // rad, geometric longitude, ecliptic of date
        nSunRightAscension,      // rad, geocentric apparent, true equator of date
        nSunDeclination,         // rad
        nSunDistance,            // AU, radius vector
        nSunLongitude,           // rad, apparent, ecliptic of date
        nSunLatitude,            // rad
        nMeanObliquity,          // rad, of date
        nNutationLongitude,      // rad
        nNutationObliquity,      // rad
        nSiderealTime,           // rad, apparent Greenwich, for the date as UT
        nValues                  // 19
    };

    CEphemerisRecord();
    CEphemerisRecord(const CEphemerisRecord& other);
    // Copies the 19 values.
    CEphemerisRecord& operator=(const CEphemerisRecord& other);

    double m_dValues[nValues];
};
