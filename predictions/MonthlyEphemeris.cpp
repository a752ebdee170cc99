#include "predictions/MonthlyEphemeris.h"

#include <sys/stat.h>

#include "common/Common.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "shared/Messages.h"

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
    const long long year = m_nYear < 0 ? -static_cast<long long>(m_nYear) : m_nYear;
    CString name;
    name.Format("%02d%04lld%s.DAT", m_nMonth, year, m_nEra == 0 ? g_strEraAD : g_strEraBC);
    m_szFileName = m_pEphemerisFolder ? *m_pEphemerisFolder + name : name;
}

BOOL CMonthlyEphemeris::MonthFileExists() const
{
    struct stat info;
    return ::stat(m_szFileName, &info) == 0 && !S_ISDIR(info.st_mode);
}

void CMonthlyEphemeris::LoadMonth()
{
    CFile file;
    if (!file.Open(m_szFileName, CFile::modeRead | CFile::shareDenyWrite))
        return;
    CArchive ar(&file, CArchive::load);

    WORD count = 0;
    ar >> count;
    // Reading on would run past the table.
    if (count > nMaxRecords)
        throw CArchiveException(CArchiveException::generic, m_szFileName);

    m_nCount = count;
    int k = 0;
    try {
        for (; k < count; ++k) {
            for (double& value : m_current.m_dValues)
                ar >> value;
            m_records[k] = m_current;
            // Only the month's own records: the day of margin on each side stays out.
            if (m_pListBox && k >= 8 && k <= count - 10) {
                FormatListLine();
                m_pListBox->AddString(m_strListLine);
            }
        }
    } catch (...) {
        // The table holds only k records of this file.
        m_nCount = static_cast<WORD>(k);
        throw;
    }
    ar.Close();
    file.Close();
    if (m_pListBox)
        m_pListBox->SetCurSel(0);
}

namespace {

// Right ascension and declination (radians) as "hh mm ss" and "dd mm ss" texts.
void FormatPlace(double rightAscension, double declination, CString* raText, CString* decText)
{
    int parts1 = 0, parts2 = 0;
    double seconds = 0.0;
    ConvertRadiansToDegrees(&rightAscension);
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
    if (fromEra == toEra)
        months = (toMonth - fromMonth) + 12 * (toYear > fromYear ? toYear - fromYear : fromYear - toYear) + 1;
    else
        GetNrOfMonths(fromEra, fromYear, fromMonth, 1, 0, 0, toEra, toYear, toMonth, 1, 0, 0, &months);

    for (int i = 0; i < months; ++i) {
        MakeFileName();
        if (!MonthFileExists())
            return FALSE;
        GetNextMonth(&m_nMonth, &m_nYear, &m_nEra);
    }
    return TRUE;
}
