#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One object the Moon can occult: a catalogue star (XZ index), a planet
// (0 Mercury .. 7 Pluto) or a satellite (0 Phobos .. 10 Japetus).
class CCelestialObjects : public CObject {
    DECLARE_SERIAL(CCelestialObjects)
public:
    CCelestialObjects();
    CCelestialObjects(const CCelestialObjects& other);
    CCelestialObjects& operator=(const CCelestialObjects& other);

    // Index, kind, selected: three 4-byte ints.
    void Serialize(CArchive& ar) override;

    // The object's data from the catalogue library (stars, by XZ index) or
    // the ephemeris library (planets and satellites, as its last position
    // call left them). An object of another kind, or with an index outside
    // its kind's range (stars 1..g_nXZStarCount, planets 0..7, satellites
    // 0..10), is none: an empty text, magnitude 20.0 and zeros, and no
    // library is asked. Angles in radians (J2000.0 for stars, apparent of
    // date for planets), proper motions in radians a year, distances in AU.
    CString GetName() const;
    // A star's catalogue magnitude, 9.0 when it has none; a planet's
    // rounded to a tenth toward zero and divided by 9.99.
    double GetMagnitude() const;
    int GetMagnitudeType() const;  // stars: 0 visual, 1 photographic, 2 unknown; else 0
    CString GetNumberText() const; // a star's XZ number; a satellite's planet
    double GetRightAscension() const;
    double GetDeclination() const;
    double GetProperMotionRA() const;
    double GetProperMotionDec() const;
    double GetEarthDistance() const;  // planets only

    // The rules of GetMagnitude: a star's catalogue magnitude, 9.0 for 0.0
    // (none given); a planet's (whole part toward zero of 10 m) / 9.99.
    static double StarMagnitude(double dCatalogueMagnitude);
    static double PlanetMagnitude(double dMagnitude);

    int m_nIndex;     // XZ index 1..53920, planet or satellite number
    int m_nKind;      // 0 star, 1 planet, 2 satellite, else none
    int m_bSelected;  // the planet selection lives here
};
