#include "observations/ReadHealing.h"

#include "observations/Observations.h"
#include "predictions/Predictions.h"

void HealReadRecords(CPredictions& predictions, CObservations& observations)
{
    // Prediction and graze point times taken in another year's summer time
    // or with a second of 60; the hour chart counts the hours shown.
    predictions.HealStoredTimes();
    // Observation time texts in whole seconds where the ILOC record writes
    // tenths.
    observations.RebuildTimeTexts();
    // Graze limit events an earlier build wrote across a change of the
    // clocks in their graze's offset.
    observations.HealLimitEventFields(predictions);
}
