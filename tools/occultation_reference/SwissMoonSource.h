#pragma once

// The outside reference of the accuracy tests: the Moon from the Swiss
// Ephemeris (libswe with its basic data files, apparent, of date) and the
// Earth's rotation from ERFA (eraGst06a, UT taken as UT1). Test tooling
// only: libswe is AGPL and never goes into the program.

#include "tools/occultation_reference/StraightSearch.h"

class CSwissMoonSource : public CMoonSource {
public:
    CSwissMoonSource();
    ~CSwissMoonSource() override;
    void MoonAt(double jdTT, double position[3]) override;
    double SiderealTime(double jdUT) override;
    // Start (UT) of the first penumbral lunar eclipse after jdUT.
    static double NextPenumbralEclipse(double jdUT);

private:
    CErfaDailyFrame m_frame;
};
