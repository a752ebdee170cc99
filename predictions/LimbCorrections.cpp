// Lunar limb data of a run.

#include "predictions/Predictions.h"

void CPredictions::OpenLimbData() {}
