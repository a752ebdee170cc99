#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"

class CArchive;
class CObservation;
class CPrediction;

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

    // The classes of a prediction: magnitude truncated, below 0 giving 0 and
    // 10 or more giving 10; altitude in degrees / 10 truncated, 0..8; the
    // minimum aperture in whole cm (0 or less, i.e. beyond 100 cm or
    // unknown, gives 7); illuminated per cent + 0.5, / 10 truncated, 0..9.
    static int PredictionMagnitudeClass(double dMagnitude);
    static int AltitudeClass(double dAltitudeDegrees);
    static int ApertureClass(int nMinAperture);
    static int PhaseClass(double dIlluminationPercent);

    // Counts one prediction of a set that now holds nCount: its five classes
    // are the class fields as the evaluation set them (each kept within its
    // group), the phenomenon bins come from its accuracy, limb and
    // phenomenon texts and its minimum aperture (-1 is not observable), and
    // the aperture bins are cumulative.
    void CountPrediction(const CPrediction& prediction, int nCount);

    // An observation in (out of) the bins 29 + its hour, its magnitude bin,
    // 20 + its altitude bin and 61 + its phase bin. A stored bin or hour
    // outside its group is left alone; no counter goes below 0. The total
    // is the observation list's to set.
    void CountObservation(const CObservation& observation);
    void RemoveObservation(const CObservation& observation);

    // A counted prediction that now reads at another local hour (0..23; the
    // set's zone changed) moves from the one hour bin to the other; an
    // empty bin or an hour outside 0..23 moves nothing.
    void MovePredictionHour(int nFromHour, int nToHour);
    // The hour bins become the hours the predictions show (their hour
    // field); a prediction whose hour lies outside 0..23 counts nowhere.
    void CountPredictionHours(const CTypedObList<CPrediction>& predictions);

    // 96 four-byte ints: the total; bins 71, 72, 85; 73, 74, 86; 75-78, 83;
    // 79-82, 84; 87-94; 0-19; 20-28; 29-52; 53-60; 61-70.
    void Serialize(CArchive& ar) override;

    int m_nTotal;
    // Classes of the item being counted, set just before it is counted.
    int m_nMagnitudeBin;
    int m_nAltitudeBin;
    int m_nHourBin;
    int m_nApertureBin;
    int m_nPhaseBin;
    int m_bins[nBins];
};
