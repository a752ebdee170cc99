#pragma once

// The Delta T table (TDT - UT1, seconds): one entry per month, ascending,
// each on the first day of its month, kept in "DeltaTime.dat" in the Delta T
// folder as the table's own archive (count, then the entries as object
// records of class "CDeltaTime", schema 1).

#include <cstddef>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CDirectories;

// Entries of a table that could not be read from its file.
constexpr int g_nZeroDeltaTimeEntries = 45;

// Delta T values a real table keeps (seconds): the table holds years AD
// only, where even the long-term parabola stays below the top. A value
// outside, or not a number, marks the table as damaged.
constexpr float g_fMinDeltaT = -200.0f;
constexpr float g_fMaxDeltaT = 20000.0f;

// A table file holds some 35 bytes an entry: the shipped one, 520 entries
// from 1657, is 18 KB, and one entry for every month from 1600 to 2100 would
// be about 210 KB. A file above this size is damaged and not read.
constexpr std::size_t g_nMaxDeltaTimeFileBytes = 1024 * 1024;

class CDeltaTime : public CObject {
    DECLARE_SERIAL(CDeltaTime)
public:
    CDeltaTime();
    CDeltaTime(const CDeltaTime& other) : CObject() { *this = other; }
    CDeltaTime& operator=(const CDeltaTime& other);

    // Julian date (double), month and year (16 bits each, read unsigned),
    // Delta T (float), line.
    void Serialize(CArchive& ar) override;

    // "1-%d-%d  \t%5.2f" of month, year and Delta T.
    static CString FormatLine(int nMonth, int nYear, float fDeltaT);

    double m_dJulianDate; // 0 h on the first day of the month, era AD
    int m_nMonth;         // 1..12
    int m_nYear;
    float m_fDeltaT;      // seconds
    CString m_strLine;    // the entry's line in the Delta Time dialog
};

class CDeltaTimes : public CObject {
    DECLARE_SERIAL(CDeltaTimes)
public:
    CDeltaTimes();
    ~CDeltaTimes() override;
    CDeltaTimes(const CDeltaTimes&) = delete;
    CDeltaTimes& operator=(const CDeltaTimes&) = delete;

    // Count (16 bits) and the entry list; no object record for the table.
    // Reading appends to the list.
    void Serialize(CArchive& ar) override;

    // (Re)loads the table from the Delta T file of the folder settings and
    // sets their loaded flag. A missing file, or one that does not hold a
    // sound table (truncated, foreign, a null entry, not a regular file,
    // above g_nMaxDeltaTimeFileBytes) gives 45 zero entries and a clear
    // flag; the file is left as it is.
    // Returns the message to show, empty when the table was read.
    CString Load(CDirectories& directories);
    // The same from the file at path, opened with file: the message, or
    // empty when a sound table was read.
    CString Read(CFile& file, const CString& path);

    // What the prediction engine and the Delta Time dialog rely on: at least
    // one entry, the stored count equal to the list, months 1..12, each date
    // the first of its entry's month, dates ascending, every Delta T between
    // g_fMinDeltaT and g_fMaxDeltaT.
    BOOL IsSound() const;

    // Writes the table to the Delta T file through a safe file (whole or not
    // at all, mode and links kept). Returns the message to show on failure
    // (the old file, if there was one, is kept), empty on success.
    CString Save(const CDirectories& directories);
    // That message: whether an old file was kept or there was none.
    static CString NotSavedMessage(const CDirectories& directories);

    // Deletes every entry.
    void RemoveAll();
    // Appends 45 entries with all numbers 0 and empty lines.
    void FillZero();

    int GetCount() const { return static_cast<int>(m_list.GetCount()); }
    CDeltaTime* GetEntry(int index) const;
    void AddEntry(CDeltaTime* pEntry); // takes ownership

    int m_nCount;     // entries, as stored
    CTypedObList<CDeltaTime> m_list; // owned
};
