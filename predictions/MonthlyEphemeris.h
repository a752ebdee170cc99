#pragma once

// The month table: one calendar month of 3-hour ephemeris records read from
// its monthly ephemeris file, the month in hand and its file name, and the
// range of months last asked for. The application's file settings hold the
// one in use; every user sets the month and builds the name right before it
// reads.
//
// File "MMYYYYAD.DAT" or "MMYYYYBC.DAT" (year's absolute value) in the
// ephemeris folder, little-endian, no header: WORD count n, then n records of
// 19 doubles (CEphemerisRecord order). Record k is 0 h of the last day of the
// previous month + k x 0.125 day, so n = 8 x (days in the month + 2) + 1 and
// the month's own records are k = 8 .. n - 10.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "predictions/EphemerisListSink.h"
#include "predictions/EphemerisRecord.h"

class CMonthlyEphemeris : public CObject {
public:
    // 8 x (31 + 2) + 1: the records of a 31-day month.
    static constexpr int nMaxRecords = 265;

    // The years month files are made for: 1..8000 AD and 1..4000 BC (era 0
    // AD, 1 BC).
    static constexpr int LastYear(int era) { return era == 0 ? 8000 : 4000; }

    // Every field zero, no folder, no list.
    CMonthlyEphemeris();
    CMonthlyEphemeris(const CMonthlyEphemeris&) = delete;
    CMonthlyEphemeris& operator=(const CMonthlyEphemeris&) = delete;

    // m_szFileName from the folder, m_nMonth, m_nYear and m_nEra.
    void MakeFileName();

    // The quick test of the month file m_szFileName: TRUE when it is a file
    // of exactly 2 + 152 x n bytes for the current month (m_nMonth, m_nYear,
    // m_nEra), its count word is n and record 0 holds that month's JD0.
    BOOL MonthFileExists() const;
    // The whole test of the month file: as MonthFileExists, and every record
    // k holds JD0 + k x 0.125 and only finite values inside their physical
    // ranges (a parallax of 0 or a right ascension of 1e300 is damage).
    // Changes nothing.
    BOOL IsMonthFileSound() const;
    // TRUE when a file (not a folder) stands at m_szFileName, sound or not.
    BOOL MonthFileFound() const;

    // Reads the month file m_szFileName into m_nCount and m_records when it
    // passes the whole test, and then, when m_pListBox is set, lists it
    // (ListRecords). Returns whether it loaded; a missing, unreadable or
    // unsound file leaves the table as it was. Never throws.
    BOOL LoadMonth();

    // Lists the month's own records of the table (k = 8 .. m_nCount - 10) in
    // m_pListBox, through m_current, and selects the first line.
    void ListRecords();

    // Records in the file of a month and its JD0: 0 h on the last day of the
    // previous month (TT as the library takes it, days); *pJdLast is 0 h on
    // the 2nd day of the next month. Era 0 AD, 1 BC.
    static int MonthRecordCount(int month, int year, int era, double* pJd0, double* pJdLast = nullptr);

    // m_strListLine from m_current: "date    time\tMoon RA\tMoon Dec\tSun RA\tSun Dec",
    // date and hour of the record's Julian date as it stands (TT).
    void FormatListLine();

    // Stores the range, then tests the file of each month from the first to
    // the last (both included). FALSE at the first missing month, which
    // becomes the current month; TRUE leaves the current month one past the
    // range and m_szFileName naming the last month.
    BOOL AllMonthsExist(int fromMonth, int fromYear, int fromEra, int toMonth, int toYear, int toEra);

    WORD m_nCount;        // records of the month last read or written
    int m_nHour;          // working fields of the writer
    int m_nDay;
    int m_nMonth;         // current month 1..12
    int m_nYear;          // counted positive in both eras
    int m_nEra;           // 0 AD, 1 BC
    int m_nFromMonth;     // the range of months asked for
    int m_nFromYear;
    int m_nFromEra;
    int m_nToMonth;
    int m_nToYear;
    int m_nToEra;
    CString m_szFileName;  // full path of the current month's file
    CString m_strListLine;
    CEphemerisListSink* m_pListBox;  // not owned; set only while a dialog lists a month
    CEphemerisRecord m_current;      // the record being read or written
    CEphemerisRecord m_records[nMaxRecords];  // index = record number in the file

    // The ephemeris folder (ends in "/"), not owned; the file settings point
    // it at their own folder text so that a changed folder counts at once.
    // Null: names are relative to the current folder.
    const CString* m_pEphemerisFolder;

private:
    // Checks the month file against the current month; with values, reads
    // and checks every record into them, else record 0 only.
    BOOL ReadMonthFile(double (*values)[CEphemerisRecord::nValues], int* pCount) const;
};
