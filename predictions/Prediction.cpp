#include "predictions/Prediction.h"

IMPLEMENT_DYNAMIC(CPrediction, CObject)

CPrediction::CPrediction()
    : m_dJD(0.0), m_nDay(1), m_nMonth(1), m_nYear(1900), m_nEra(0), m_nHour(0), m_nMinute(0),
      m_dSeconds(0.0), m_nAccuracy(0), m_bGraze(0), m_bSelected(1), m_byFlag(0), m_nObjectKind(0),
      m_nXZNumber(0), m_fMagnitude(0.0f), m_nMagnitudeKind(0), m_nAltitude(0), m_nAzimuth(0),
      m_nSunAltitude(0), m_nCuspAngle(0), m_nIllumination(0), m_nPositionAngle(0), m_nVertexAngle(0),
      m_fContactAngle(0.0f), m_fWattsAngle(0.0f), m_fStationWattsAngle(0.0f), m_fVerticalScale(0.0f),
      m_fWattsAngleRate(0.0f), m_fLimbCurvature(0.0f), m_fLibrationLatitude(0.0f),
      m_fLibrationLongitude(0.0f), m_nElongation(0), m_nUmbraRadius(0), m_nShadowX(0), m_nShadowY(0),
      m_fFactorA(0.0f), m_fFactorB(0.0f), m_fFactorC(0.0f), m_fMoonDistance(0.0f), m_dRA(0.0),
      m_dDec(0.0), m_fRelativeMotion(0.0f), m_fLimbCorrection(0.0f), m_nMinAperture(0), m_nReserved(0),
      m_fDeltaT(0.0f), m_pObservation(nullptr) {}

CPrediction::~CPrediction() { DeleteGrazePoints(); }

void CPrediction::DeleteGrazePoints() {
    while (!m_grazePoints.IsEmpty()) delete m_grazePoints.RemoveHead();
}
