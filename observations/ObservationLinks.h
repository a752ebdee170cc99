#pragma once

// The document's observation list as a prediction search links with it.

#include "predictions/PredictionHost.h"

class CObservations;

class CObservationLinks : public CPredictionLinks {
public:
    explicit CObservationLinks(CObservations& observations) : m_observations(observations) {}
    BOOL HasObservations() const override;
    void ClearPredictionLinks() override;
    void LinkPrediction(CPrediction* pPrediction) override;

private:
    CObservations& m_observations;
};
