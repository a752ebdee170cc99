// Lunar limb data of a run.

#include "predictions/LimbProfileFiles.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"

void CPredictions::OpenLimbData()
{
    if (m_pHost)
        m_pHost->LimbFiles().OpenSource(m_nLimbDataSource);
}
