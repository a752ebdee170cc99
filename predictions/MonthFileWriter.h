#pragma once

// Computing and writing monthly ephemeris files: the month table's current
// month (m_nMonth, m_nYear, m_nEra, named by m_szFileName) at 3-hour steps
// through the Ephemeris library, in the library's fixed call order.

#include <functional>

#include "platform/core/WinTypes.h"

class CFile;
class CFileException;
class CMonthlyEphemeris;

// What a month's writer reports as it goes.
class CMonthWriteProgress {
public:
    virtual ~CMonthWriteProgress() = default;
    // Before step k of the month, whose Julian dates (TT) run from jd0 to
    // jdLast; FALSE stops the month there.
    virtual BOOL BeforeStep(int k, double jd, double jd0, double jdLast) = 0;
    // After step k was computed and written; the table's m_current holds
    // its record and m_strListLine its list line.
    virtual void AfterStep(int k, int count) = 0;
};

// Writes the count word and the n records of the table's current month into
// the open file through a storing archive, and closes the archive: record k
// holds JD0 + k x 0.125 (days, given to the library as TT; JD0 = 0 h on the
// last day of the previous month), the Moon and the Sun, obliquity,
// nutation, sidereal time and libration (radians; the Sun's distance in
// AU) in the order of CEphemerisRecord. Sets the table's m_nCount, and
// m_nDay and m_nHour of each step. FALSE when progress stopped it; archive
// and file errors throw.
BOOL WriteMonthRecords(CFile* file, CMonthlyEphemeris& table, CMonthWriteProgress* progress);

enum class MonthWrite { Written, Stopped, Failed };

// Writes the month file m_szFileName whole or not at all, through a safe
// file: writeRecords fills a temporary file beside it, which replaces the
// month file only after it was written and flushed without fault. A stop
// (FALSE) or any failure removes the temporary file and leaves the month
// file as it was; the cause of a failure goes to *failure if given. The
// folder is made first when it is missing (every level).
MonthWrite WriteMonthFile(const CMonthlyEphemeris& table, const std::function<BOOL(CFile*)>& writeRecords,
                          CFileException* failure = nullptr);

// The same with WriteMonthRecords.
MonthWrite WriteMonthFile(CMonthlyEphemeris& table, CMonthWriteProgress* progress = nullptr,
                          CFileException* failure = nullptr);
