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
    // Reading refuses a point that fails HasSoundTime.
    void Serialize(CArchive& ar) override;
    // Whether the Julian date is one of the program's years (or the 0 of a
    // point never solved) and the date and time fields lie in their ranges
    // (common/DocumentDates.h).
    BOOL HasSoundTime() const;
    // A point whose solution never converged keeps the Julian date 0 and
    // the fields and texts of its construction: it has no time.
    BOOL IsNeverSolved() const { return !m_bFound && m_dJD == 0.0; }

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
