#pragma once

// Predictions and observations added to a document, linked as a prediction
// run links them, and a view that counts the redraws it is sent.

#include "app/QelDoc.h"
#include "observations/Observation.h"
#include "platform/gui/View.h"
#include "predictions/Prediction.h"

namespace moon_test {

inline CPrediction* AddPrediction(CQelDoc& doc, float wattsAngle = 0.0f)
{
    auto* p = new CPrediction;
    p->m_fWattsAngle = wattsAngle;
    p->m_nElongation = 105;
    p->m_strElongation = "105E";
    p->m_strPhenomenon = "Disappearence";
    doc.m_predictions.m_list.AddTail(p);
    ++doc.m_predictions.m_nCount;
    return p;
}

inline void MakeCurrent(CQelDoc& doc, int index)
{
    doc.m_predictions.m_nCurrent = index;
    doc.m_predictions.SelectPrediction(index);
}

// A numbered observation (or a graze limit event, with no phenomenon).
inline CObservation* AddObservation(CQelDoc& doc, const char* phenomenon, CPrediction* partner = nullptr)
{
    auto* o = new CObservation;
    o->m_strPhenomenon = phenomenon;
    o->m_pPrediction = partner;
    if (partner)
        partner->m_pObservation = o;
    doc.m_observations.m_list.AddTail(o);
    if (*phenomenon)
        ++doc.m_observations.m_nNumbered;
    return o;
}

inline void MakeCurrentObservation(CQelDoc& doc, int index)
{
    doc.m_observations.m_nCurrent = index;
    doc.m_observations.SelectObservation(index);
}

class CountingView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM, void*) override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

}  // namespace moon_test
