/*
 * Keeps pointers between the prediction set and the observation list pointing at live records.
 * EmptyPredictionSet gathers the set's records into a hash set, clears each observation link that
 * lands in it, and only then lets the set delete its contents. FindRecordLinkFault builds hash
 * sets of both lists with the helpers in the unnamed namespace, failing on a null or repeated
 * entry. It then tests each pointer for membership and returns a fixed text for the first failure.
 */
#include "observations/RecordLinks.h"

#include <unordered_set>

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "predictions/Prediction.h"
#include "predictions/Predictions.h"

void EmptyPredictionSet(CPredictions& predictions, CObservations& observations)
{
    // The addresses are collected before anything is freed, so that the links can be compared
    // while the predictions still exist.
    std::unordered_set<const CPrediction*> doomed;
    for (POSITION pos = predictions.m_list.GetHeadPosition(); pos != nullptr;)
        doomed.insert(predictions.m_list.GetNext(pos));
    for (POSITION pos = observations.m_list.GetHeadPosition(); pos != nullptr;) {
        CObservation* observation = observations.m_list.GetNext(pos);
        // Null entries in the observation list are skipped. Only links into this set are cleared;
        // a link to any other prediction stays.
        if (observation != nullptr && doomed.count(observation->m_pPrediction) != 0)
            observation->m_pPrediction = nullptr;
    }
    // The predictions are deleted last, after no observation links into them any more.
    predictions.DeleteContents();
}

namespace {

// The elements of a list, or false when it holds a null entry or an element twice.
template <class T>
bool CollectElements(const CTypedObList<T>& list, std::unordered_set<const T*>& elements)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const T* element = list.GetNext(pos);
        // insert reports false for an address already in the set, so a second occurrence fails at
        // once. The set may then be partly filled.
        if (element == nullptr || !elements.insert(element).second)
            return false;
    }
    return true;
}

template <class T>
bool NoneOrElement(const T* pointer, const std::unordered_set<const T*>& elements)
{
    return pointer == nullptr || elements.count(pointer) != 0;
}

}  // namespace

const char* FindRecordLinkFault(const CPredictions& predictions, const CObservations& observations)
{
    std::unordered_set<const CPrediction*> predictionSet;
    std::unordered_set<const CObservation*> observationSet;
    // Both lists are checked whole first, because the membership tests below rely on complete
    // sets.
    if (!CollectElements(predictions.m_list, predictionSet))
        return "the prediction list holds a null entry or a prediction twice";
    if (!CollectElements(observations.m_list, observationSet))
        return "the observation list holds a null entry or an observation twice";
    if (!NoneOrElement<CPrediction>(predictions.m_pCurrent, predictionSet))
        return "the current prediction is not in the prediction list";
    if (!NoneOrElement<CPrediction>(predictions.m_pGrazePrediction, predictionSet))
        return "the graze prediction is not in the prediction list";
    if (!NoneOrElement<CObservation>(observations.m_pCurrent, observationSet))
        return "the current observation is not in the observation list";
    if (!NoneOrElement<CObservation>(observations.m_pPrevious, observationSet))
        return "the previous observation is not in the observation list";
    // The sets are walked in hash order, not list order. With several faults of the same kind, the
    // text is the same whichever is met first.
    for (const CPrediction* prediction : predictionSet)
        if (!NoneOrElement<CObservation>(prediction->m_pObservation, observationSet))
            return "a prediction links an observation that is not in the observation list";
    for (const CObservation* observation : observationSet)
        if (!NoneOrElement<CPrediction>(observation->m_pPrediction, predictionSet))
            return "an observation links a prediction that is not in the prediction list";
    return nullptr;
}
