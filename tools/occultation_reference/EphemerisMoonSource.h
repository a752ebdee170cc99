#pragma once

// The Moon and the sidereal time from Qel's own Ephemeris library, for the
// straightforward search of the engine benchmark.

#include "tools/occultation_reference/StraightSearch.h"

class CEphemerisMoonSource : public CMoonSource {
public:
    void MoonAt(double jdTT, double position[3]) override;
    double SiderealTime(double jdUT) override;
};
