#pragma once

// A station's local horizon: whether it is used and its altitude every 10
// degrees of azimuth.

#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"

constexpr int g_nHorizonPoints = 36;

class CLocalHorizon : public CObject {
    DECLARE_SERIAL(CLocalHorizon)
public:
    CLocalHorizon() { Reset(); }
    CLocalHorizon(const CLocalHorizon& other) : CObject() { *this = other; }
    CLocalHorizon& operator=(const CLocalHorizon& other);

    // "On" with every altitude 0; the Station dialog clears its working
    // horizon with it too.
    void Reset();

    // on/off (LONG), then the 36 altitudes (doubles), azimuth 0 first.
    // Reading refuses an altitude outside 0..90 or not a number.
    void Serialize(CArchive& ar) override;

    int m_nOnOff;                             // 0 "On" (used), 1 "Off"
    double m_adAltitude[g_nHorizonPoints];    // degrees 0..90 at azimuth 10*i degrees
};

// ---- Rules of the horizon dialog ----------------------------------------------

enum HorizonDialogControl {
    IDC_HORIZON_STATION = 140,
    IDC_HORIZON_ON = 181,
    IDC_HORIZON_OFF = 182,
    IDC_HORIZON_FIRST_ALTITUDE = 183, // edit 183 + i holds azimuth 10*i degrees
};

// Every altitude 0.0 .. 90.0 (also while "Off": disabled edits are still
// validated). On failure names the first edit out of range.
BOOL CheckHorizonAltitudes(const double adAltitude[g_nHorizonPoints], int* pControl);

// The 36 altitude edits are enabled while the horizon is "On".
inline BOOL HorizonAltitudesEnabled(int nOnOff) { return nOnOff == 0; }
