#pragma once

// The month table of the monthly ephemeris files: the month in hand and the
// path of its file. The application's file settings hold the one in use.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CMonthlyEphemeris : public CObject {
public:
    CMonthlyEphemeris();

    // The month file's path: the ephemeris folder, the month as two digits,
    // the year as four digits, "AD" or "BC" and ".DAT".
    void MakeFileName(const CString& strEphemerisFolder);

    int m_nLoadedMonth;  // 1..12
    int m_nLoadedYear;
    int m_nLoadedEra;    // 0 AD, 1 BC
    CString m_strFileName;
};
