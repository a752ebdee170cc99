/*
 * Holds the reaction-time test's settings and the results of its last run. The constructor sets
 * the defaults: five occultations, ten remaining seconds, every switch on and each result slot
 * zero. Serialize moves only the eight settings, and both directions use one fixed order.
 */
#include "observations/ReactionTimeTest.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CReactionTimeTest, CObject, VERSIONABLE_SCHEMA | 12)

CReactionTimeTest::CReactionTimeTest()
    : m_bEnabled(1), m_bShowPredictionTime(1), m_bShowRemainingTime(1), m_bTimeSignal(1), m_bSeeing(1),
      m_nOccultations(5), m_nPredictionSource(0), m_nRemainingSeconds(10), m_nSeeingStrength(1),
      m_dAverageMeasured(0.0), m_dAverageEstimated(0.0)
{
    for (int i = 0; i < nMaxTests; ++i) {
        m_dMeasured[i] = 0.0;
        m_dEstimated[i] = 0.0;
    }
}

void CReactionTimeTest::Serialize(CArchive& ar)
{
    // The archive holds bare values with no field names, so reading must follow the storing order
    // exactly.
    if (ar.IsStoring())
        ar << m_nOccultations << m_nPredictionSource << m_bShowPredictionTime << m_bShowRemainingTime
           << m_nRemainingSeconds << m_bSeeing << m_nSeeingStrength << m_bTimeSignal;
    else
        ar >> m_nOccultations >> m_nPredictionSource >> m_bShowPredictionTime >> m_bShowRemainingTime >>
            m_nRemainingSeconds >> m_bSeeing >> m_nSeeingStrength >> m_bTimeSignal;
}
