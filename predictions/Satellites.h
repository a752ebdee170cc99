#pragma once

#include "platform/core/CObject.h"
#include "predictions/CelestialObjects.h"

class CArchive;

// The satellite choices: Phobos, Io, Europa, Ganymede, Callisto, Enceladus,
// Tethys, Dione, Rhea, Titan, Iapetus. Stored and shown; the search has no
// satellite candidates.
class CSatellites : public CObject {
    DECLARE_SERIAL(CSatellites)
public:
    static constexpr int nSatellites = 11;
    CSatellites();

    // The eleven choices, then the any-satellite switch (12 ints).
    void Serialize(CArchive& ar) override;

    int m_bSatellite[nSatellites];
    int m_bAnySelected;
    CCelestialObjects m_objects[nSatellites];  // neither set nor stored
};
