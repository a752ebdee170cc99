#pragma once

#include "platform/core/CObject.h"
#include "predictions/CelestialObjects.h"

class CArchive;

// The planets a search looks at: Mercury .. Pluto, each with its choice.
class CPlanets : public CObject {
    DECLARE_SERIAL(CPlanets)
public:
    static constexpr int nPlanets = 8;
    CPlanets();

    // The any-planet switch, then the eight objects (index, kind, selected).
    void Serialize(CArchive& ar) override;
    // Whether one of the eight is checked: the switch alone finds none.
    BOOL IsAnyPlanetChecked() const;

    int m_bAnySelected;
    CCelestialObjects m_objects[nPlanets];
};
