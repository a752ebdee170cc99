/*
 * Reads and checks monthly ephemeris files for the month table. MonthRecordCount derives a month's
 * record count and first date from the calendar. ReadMonthFile checks a file's length, count word
 * and dates against that, and in the whole test every value as well. LoadMonth copies a checked
 * month into m_records and lists it. Every test reads m_szFileName against m_nMonth, m_nYear and
 * m_nEra, so callers set the month and call MakeFileName before reading; AllMonthsExist walks a
 * range of months through those same two steps.
 */
#include "predictions/MonthlyEphemeris.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/Common.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

CMonthlyEphemeris::CMonthlyEphemeris()
    : m_nCount(0),
      m_nHour(0),
      m_nDay(0),
      m_nMonth(0),
      m_nYear(0),
      m_nEra(0),
      m_nFromMonth(0),
      m_nFromYear(0),
      m_nFromEra(0),
      m_nToMonth(0),
      m_nToYear(0),
      m_nToEra(0),
      m_pListBox(nullptr),
      m_pEphemerisFolder(nullptr)
{
}

void CMonthlyEphemeris::MakeFileName()
{
    // The year is made positive in a wider type, so negating the most negative int cannot
    // overflow; the era, not the sign, picks the era text in the name.
    const long long year = m_nYear < 0 ? -static_cast<long long>(m_nYear) : m_nYear;
    CString name;
    // Month 3 of year 45 gives "030045" followed by the era text and ".DAT"; a year above 9999
    // takes more than four digits.
    name.Format("%02d%04lld%s.DAT", m_nMonth, year, m_nEra == 0 ? g_strEraAD : g_strEraBC);
    m_szFileName = m_pEphemerisFolder ? *m_pEphemerisFolder + name : name;
}

int CMonthlyEphemeris::MonthRecordCount(int month, int year, int era, double* pJd0, double* pJdLast)
{
    double jd0 = 0.0, jdLast = 0.0;
    // For a 30-day month, jd0 becomes 0 h of its day 1 and jdLast 0 h of the next month's day 1.
    ConvertDateToJulianDate(era, year, month, 1, 0, 0, 0.0, &jd0);
    int nextMonth = month, nextYear = year, nextEra = era;
    GetNextMonth(&nextMonth, &nextYear, &nextEra);
    ConvertDateToJulianDate(nextEra, nextYear, nextMonth, 1, 0, 0, 0.0, &jdLast);
    // One day back and one day forward give the day of margin on each side: 0 h on the previous
    // month's last day and 0 h on the next month's 2nd.
    jd0 -= 1.0;
    jdLast += 1.0;
    if (pJd0)
        *pJd0 = jd0;
    if (pJdLast)
        *pJdLast = jdLast;
    // For a 30-day month the span is 32 days; 32 x 8 = 256 steps, and the +1 counts both ends,
    // giving 257 records.
    return static_cast<int>((jdLast - jd0) * 8.0) + 1;
}

namespace {

// Used for the exact length test in ReadMonthFile.
constexpr DWORD nRecordBytes = CEphemerisRecord::nValues * sizeof(double);  // 152

// Record k of a month starting at jd0; a file of another writer may round
// the date in its last bits.
bool HoldsStep(double jd, double jd0, int k) { return std::fabs(jd - (jd0 + k * 0.125)) <= 1.0e-6; }

// Each value's range, wide around what the Moon and Sun do in the years
// files are made for; a value outside it comes from a damaged file.
// Angles that go round may lie within two turns either way.
struct ValueRange {
    int index;
    double low, high;
};
constexpr double kTurns = 2.0 * g_dTwoPi;
constexpr double kRightAngle = g_dPi / 2.0;
constexpr double kDegree = g_dDegToRad;
// Indexed by position in the record; the date has no entry because HoldsStep checks it.
constexpr ValueRange kRanges[] = {
    {CEphemerisRecord::nMoonRightAscension, -kTurns, kTurns},
    {CEphemerisRecord::nMoonDeclination, -kRightAngle, kRightAngle},
    {CEphemerisRecord::nMoonParallax, 0.8 * kDegree, 1.1 * kDegree},  // 0.90 to 1.03
    {CEphemerisRecord::nMoonLongitude, -kTurns, kTurns},
    {CEphemerisRecord::nMoonLatitude, -kRightAngle, kRightAngle},
    {CEphemerisRecord::nLibrationLongitude, -20.0 * kDegree, 20.0 * kDegree},  // about 8
    {CEphemerisRecord::nLibrationLatitude, -20.0 * kDegree, 20.0 * kDegree},   // about 7
    {CEphemerisRecord::nMoonRotationAngle, -kTurns, kTurns},
    {CEphemerisRecord::nSunTheta, -kTurns, kTurns},
    {CEphemerisRecord::nSunRightAscension, -kTurns, kTurns},
    {CEphemerisRecord::nSunDeclination, -kRightAngle, kRightAngle},
    {CEphemerisRecord::nSunDistance, 0.9, 1.1},  // AU; 0.983 to 1.017
    {CEphemerisRecord::nSunLongitude, -kTurns, kTurns},
    {CEphemerisRecord::nSunLatitude, -kRightAngle, kRightAngle},
    {CEphemerisRecord::nMeanObliquity, 20.0 * kDegree, 27.0 * kDegree},  // 22.1 to 24.5
    {CEphemerisRecord::nNutationLongitude, -0.2 * kDegree, 0.2 * kDegree},  // 17"
    {CEphemerisRecord::nNutationObliquity, -0.2 * kDegree, 0.2 * kDegree},  // 10"
    {CEphemerisRecord::nSiderealTime, -kTurns, kTurns},
};
static_assert(std::size(kRanges) == CEphemerisRecord::nValues - 1, "every value but the date has a range");

// NaN fails every comparison and so is out of range too.
bool HoldsPhysicalValues(const double* record)
{
    // The first value outside its range ends the check; angles are compared as stored, with no
    // reduction.
    for (const ValueRange& range : kRanges)
        if (!(record[range.index] >= range.low && record[range.index] <= range.high))
            return false;
    return true;
}

}  // namespace

// Checks run in order: open, length, count word, then each record. A short or foreign file is
// refused before any record is read, and every failure returns FALSE with *pCount untouched.
BOOL CMonthlyEphemeris::ReadMonthFile(double (*values)[CEphemerisRecord::nValues], int* pCount) const
{
    double jd0 = 0.0;
    const int n = MonthRecordCount(m_nMonth, m_nYear, m_nEra, &jd0);
    // Keeps n within the arrays the callers pass, which hold at most nMaxRecords records.
    if (n < 1 || n > nMaxRecords)
        return FALSE;
    CFile file;
    // shareDenyWrite keeps other writers from changing the file while it is read.
    if (!file.Open(m_szFileName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        // The 2 is the WORD count; for a 31-day month the length must be 2 + 152 x 265 = 40282
        // bytes.
        if (file.GetLength() != 2 + nRecordBytes * static_cast<DWORD>(n))
            return FALSE;
        CArchive ar(&file, CArchive::load);
        WORD count = 0;
        ar >> count;
        // The count word must also match the calendar's n, not only the length.
        if (count != n)
            return FALSE;
        // The quick test reads record 0 only, into a record of its own.
        double first[CEphemerisRecord::nValues];
        // In the quick test only record 0 is read, and the rest of the file is left unread.
        const int records = values ? n : 1;
        for (int k = 0; k < records; ++k) {
            double* record = values ? values[k] : first;
            for (int j = 0; j < CEphemerisRecord::nValues; ++j) {
                ar >> record[j];
                // Finiteness is tested only in the whole test. In the quick test a NaN date still
                // fails HoldsStep, because fabs of NaN compares false.
                if (values && !std::isfinite(record[j]))
                    return FALSE;
            }
            // Record k must lie within 1e-6 day (under 0.1 s) of jd0 + k x 0.125.
            if (!HoldsStep(record[CEphemerisRecord::nJulianDate], jd0, k))
                return FALSE;
            if (values && !HoldsPhysicalValues(record))
                return FALSE;
        }
    } catch (const CException&) {
        // Any archive or file error, such as reading past the end, counts as an unsound file and
        // goes no further.
        return FALSE;
    }
    // *pCount is set only when every check passed.
    if (pCount)
        *pCount = n;
    return TRUE;
}

// Passing no values selects the quick test.
BOOL CMonthlyEphemeris::MonthFileExists() const { return ReadMonthFile(nullptr, nullptr); }

BOOL CMonthlyEphemeris::IsMonthFileSound() const
{
    // The whole test needs room for every record, 265 x 19 doubles, and uses heap scratch so the
    // table is not touched.
    std::vector<double> scratch(static_cast<std::size_t>(nMaxRecords) * CEphemerisRecord::nValues);
    // The cast views the flat vector as rows of nValues doubles, which is how ReadMonthFile
    // indexes them.
    return ReadMonthFile(reinterpret_cast<double(*)[CEphemerisRecord::nValues]>(scratch.data()), nullptr);
}

BOOL CMonthlyEphemeris::MonthFileFound() const
{
    struct stat info;
    // A folder at that path does not count, and any stat failure gives FALSE.
    return ::stat(m_szFileName, &info) == 0 && !S_ISDIR(info.st_mode);
}

BOOL CMonthlyEphemeris::LoadMonth()
{
    // Read into scratch first: an unsound file leaves the table as it was.
    double values[nMaxRecords][CEphemerisRecord::nValues];
    int count = 0;
    if (!ReadMonthFile(values, &count))
        return FALSE;
    // count is at most nMaxRecords (265), so it fits a WORD.
    m_nCount = static_cast<WORD>(count);
    // Only count records are copied; entries past count keep whatever an earlier month left there.
    for (int k = 0; k < count; ++k)
        std::memcpy(m_records[k].m_dValues, values[k], sizeof values[k]);
    // count is at least 1 here, since ReadMonthFile refuses n < 1. When a list is set, ListRecords
    // then moves m_current on to the last listed record.
    m_current = m_records[count - 1];
    if (m_pListBox)
        ListRecords();
    return TRUE;
}

void CMonthlyEphemeris::ListRecords()
{
    if (!m_pListBox)
        return;
    // Only the month's own records: the day of margin on each side stays out.
    for (int k = 8; k <= m_nCount - 10; ++k) {
        // FormatListLine reads m_current, so each record is copied there first; the loop leaves
        // m_current on the last listed record.
        m_current = m_records[k];
        FormatListLine();
        m_pListBox->AddString(m_strListLine);
    }
    m_pListBox->SetCurSel(0);
}

namespace {

// Right ascension and declination (radians) as "hh mm ss" and "dd mm ss" texts.
void FormatPlace(double rightAscension, double declination, CString* raText, CString* decText)
{
    // The whole-number parts and seconds are thrown away; only the texts are used.
    int parts1 = 0, parts2 = 0;
    double seconds = 0.0;
    ConvertRadiansToDegrees(&rightAscension);
    // Right ascension is brought into [0, 360) degrees before it becomes hours; declination keeps
    // its sign.
    Reduce_0_360(&rightAscension);
    ConvertDegreesToHMS(rightAscension, &parts1, &parts2, &seconds, raText);
    ConvertRadiansToDegrees(&declination);
    ConvertDegreesToDMS(declination, &parts1, &parts2, &seconds, decText);
}

}  // namespace

void CMonthlyEphemeris::FormatListLine()
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    const double* values = m_current.m_dValues;
    ConvertJulianDateToDate(values[CEphemerisRecord::nJulianDate], &era, &year, &month, &day, &hour, &minute,
                            &seconds);
    CString date, time;
    ConvertDMYToDate(day, month, year, era, &date);
    ConvertHMSToTime(hour, 0, 0.0, 10.0, &time);

    CString moonRA, moonDec, sunRA, sunDec;
    FormatPlace(values[CEphemerisRecord::nMoonRightAscension], values[CEphemerisRecord::nMoonDeclination], &moonRA,
                &moonDec);
    FormatPlace(values[CEphemerisRecord::nSunRightAscension], values[CEphemerisRecord::nSunDeclination], &sunRA,
                &sunDec);
    m_strListLine.Format("%s    %s\t%s\t%s\t%s\t%s", date, time, moonRA, moonDec, sunRA, sunDec);
}

BOOL CMonthlyEphemeris::AllMonthsExist(int fromMonth, int fromYear, int fromEra, int toMonth, int toYear, int toEra)
{
    m_nFromMonth = fromMonth;
    m_nFromYear = fromYear;
    m_nFromEra = fromEra;
    m_nToMonth = toMonth;
    m_nToYear = toYear;
    m_nToEra = toEra;
    m_nMonth = fromMonth;
    m_nYear = fromYear;
    m_nEra = fromEra;

    int months = 0;
    // Within one era the count is the month difference, plus twelve per year between, plus one so
    // both ends count. The year difference has no sign, so BC ranges count forward too: month 3 of
    // 10 BC to month 2 of 9 BC gives (2 - 3) + 12 + 1 = 12.
    if (fromEra == toEra)
        months = (toMonth - fromMonth) + 12 * (toYear > fromYear ? toYear - fromYear : fromYear - toYear) + 1;
    else
        GetNrOfMonths(fromEra, fromYear, fromMonth, 1, 0, 0, toEra, toYear, toMonth, 1, 0, 0, &months);

    // A count of 0 or less tests no file and returns TRUE.
    for (int i = 0; i < months; ++i) {
        // The name is rebuilt for each month, because MonthFileExists reads m_szFileName against
        // the current month.
        MakeFileName();
        if (!MonthFileExists())
            return FALSE;
        // Advancing only after the test leaves the current month on the missing month when the
        // test fails, and one past the range when all months pass.
        GetNextMonth(&m_nMonth, &m_nYear, &m_nEra);
    }
    return TRUE;
}
