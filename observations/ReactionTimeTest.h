#pragma once

#include "platform/core/CObject.h"

class CArchive;

// The settings of the reaction-time test and the results of its last run
// (results are not stored).
class CReactionTimeTest : public CObject {
    DECLARE_SERIAL(CReactionTimeTest)
public:
    static constexpr int nMaxTests = 20;
    CReactionTimeTest();

    // Eight ints: tests, prediction source, show prediction time, show
    // remaining time, remaining seconds, seeing, seeing strength, time signal.
    void Serialize(CArchive& ar) override;

    int m_bEnabled;  // not stored
    BOOL m_bShowPredictionTime;
    BOOL m_bShowRemainingTime;
    BOOL m_bTimeSignal;
    BOOL m_bSeeing;
    int m_nOccultations;      // 1..10
    int m_nPredictionSource;  // 0 same prediction, 1 follow the list
    int m_nRemainingSeconds;  // 5..60
    int m_nSeeingStrength;    // 0..10
    double m_dMeasured[nMaxTests];
    double m_dEstimated[nMaxTests];
    double m_dAverageMeasured;
    double m_dAverageEstimated;
};
