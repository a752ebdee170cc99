#pragma once

#include "platform/core/CObject.h"

class CArchive;

// Counters of a collection of occultations (a prediction set's last search
// or the observation list): by magnitude, star altitude, hour, aperture,
// Moon phase, and phenomenon, limb and observability.
//
// Bins: 0-19 magnitude, 20-28 altitude, 29-52 hour, 53-60 aperture
// (cumulative), 61-70 phase, 71-82 phenomenon/limb/observability, 83-88
// totals by observability, 89-94 never written.
class CStatistics : public CObject {
    DECLARE_SERIAL(CStatistics)
public:
    static constexpr int nBins = 95;
    CStatistics();

    // Total and every bin to 0; the five class fields keep their values.
    void Reset();

    // 96 four-byte ints: the total; bins 71, 72, 85; 73, 74, 86; 75-78, 83;
    // 79-82, 84; 87-94; 0-19; 20-28; 29-52; 53-60; 61-70.
    void Serialize(CArchive& ar) override;

    int m_nTotal;
    int m_nMagnitudeBin;
    int m_nAltitudeBin;
    int m_nHourBin;
    int m_nApertureBin;
    int m_nPhaseBin;
    int m_bins[nBins];
};
