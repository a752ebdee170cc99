#pragma once

// Interim stand-in for the time zone (see Station.h): zone offset and
// summer-time window as the calendar reads them.

#include "platform/core/CObject.h"

class CTimeZone : public CObject {
public:
    CTimeZone() = default;
    double UtcToLocal(double jdUtc) const;

    int m_nDstBeginHour = 0, m_nDstBeginDay = 1, m_nDstBeginMonth = 7;
    int m_nDstEndHour = 0, m_nDstEndDay = 1, m_nDstEndMonth = 7;
    int m_nPredictionsIn = 0;
    int m_nDst = 1;
    int m_nZone = 21;
    double m_dOffset = 0.0;
    double m_dDstBegin = 0.0;
    double m_dDstEnd = 0.0;
};
