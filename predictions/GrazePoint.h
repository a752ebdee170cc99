#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One point of a graze limit line. Date and time fields are in the
// prediction set's time; m_dJD is UT.
class CGrazePoint : public CObject {
    DECLARE_SERIAL(CGrazePoint)
public:
    CGrazePoint();

    // Julian date, day, month, year, hour, minute, seconds, date text, time
    // text, found, latitude, longitude; the iteration count is not stored.
    void Serialize(CArchive& ar) override;

    int m_nIterations;  // Dutch-grid corrections so far; not stored
    int m_nDay;
    int m_nMonth;
    int m_nYear;
    int m_nHour;
    int m_nMinute;
    double m_dSeconds;
    double m_dJD;       // UT
    int m_bFound;       // the solution converged inside the search area
    double m_dLatitude; // radians, north positive
    double m_dLongitude;// radians, west positive
    CString m_strDate;
    CString m_strTime;

private:
    template <class Io>
    void ExchangeStoredFields(Io io);
};
