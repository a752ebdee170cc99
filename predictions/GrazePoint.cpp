#include "predictions/GrazePoint.h"

IMPLEMENT_DYNAMIC(CGrazePoint, CObject)

CGrazePoint::CGrazePoint()
    : m_nIterations(0), m_nDay(1), m_nMonth(1), m_nYear(1900), m_nHour(0), m_nMinute(0),
      m_dSeconds(0.0), m_dJD(0.0), m_bFound(0), m_dLatitude(0.0), m_dLongitude(0.0) {}
