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

    CString GetName() const;
    double GetMagnitude() const;
    int GetMagnitudeType() const;
    CString GetNumberText() const;
    double GetRightAscension() const;
    double GetDeclination() const;
    double GetProperMotionRA() const;
    double GetProperMotionDec() const;
    double GetEarthDistance() const;

    int m_nIndex;     // XZ index 1..53920, planet or satellite number
    int m_nKind;      // 0 star, 1 planet, 2 satellite, else none
    int m_bSelected;  // the planet selection lives here
};
