/*
 * Connects the document's observation list to the prediction links: it tells whether observations
 * exist, clears each observation's prediction link, and links a prediction both ways with every
 * observation CPredictions::IsObservationMatch accepts.
 */
#include "observations/ObservationLinks.h"

#include "observations/Observations.h"
#include "predictions/Predictions.h"

BOOL CObservationLinks::HasObservations() const { return !m_observations.m_list.IsEmpty(); }

void CObservationLinks::ClearPredictionLinks()
{
    for (POSITION pos = m_observations.m_list.GetHeadPosition(); pos;)
        if (CObservation* observation = m_observations.m_list.GetNext(pos))
            observation->m_pPrediction = nullptr;
}

void CObservationLinks::LinkPrediction(CPrediction* pPrediction)
{
    for (POSITION pos = m_observations.m_list.GetHeadPosition(); pos;) {
        CObservation* observation = m_observations.m_list.GetNext(pos);
        if (!observation ||
            !CPredictions::IsObservationMatch(*pPrediction, observation->m_dJulianDate, observation->m_nXZNumber,
                                              observation->m_strLimb, observation->m_strName))
            continue;
        // pPrediction must not be null; each match is linked, and with several the prediction ends
        // on the last one in list order.
        pPrediction->m_pObservation = observation;
        observation->m_pPrediction = pPrediction;
    }
}
