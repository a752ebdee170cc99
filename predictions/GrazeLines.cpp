// Graze limit lines: the grid of a run and the limit search.

#include "predictions/Predictions.h"

double CPredictions::GrazeDistanceToKm(double dValue, int nUnit)
{
    switch (nUnit) {
    case 0:
        return dValue;
    case 1:
        return dValue * 1.609;
    case 2:
        return dValue * g_dDegToRad * g_dEarthCircumference / g_dTwoPi;
    default:
        return dValue / 60.0 * g_dDegToRad * g_dEarthCircumference / g_dTwoPi;
    }
}

void CPredictions::SetupGrazeGrid()
{
    m_dMaxGrazeDistance = m_dGrazeDistance != 0.0 ? GrazeDistanceToKm(m_dGrazeDistance, m_nGrazeIntervalUnit) : 100.0;
}

int CPredictions::FindGrazeLimit() { return 0; }
