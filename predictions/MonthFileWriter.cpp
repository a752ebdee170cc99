/*
 * Writes one month's ephemeris file. WriteMonthFile opens a CSafeFile, hands it to a record
 * writer, and closes it only when the writer succeeds; a stopped or failed write is aborted
 * instead. WriteMonthRecords, the default writer, serialises a record count and then one record of
 * all values per step, 0.125 day apart. A progress object may stop it before any step.
 */
#include "predictions/MonthFileWriter.h"

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "predictions/MonthlyEphemeris.h"

BOOL WriteMonthRecords(CFile* file, CMonthlyEphemeris& table, CMonthWriteProgress* progress)
{
    CArchive ar(file, CArchive::store);
    double jd0 = 0.0, jdLast = 0.0;
    // The count fills the WORD header and bounds the loop; jdLast is used only by the progress
    // object.
    const int count = CMonthlyEphemeris::MonthRecordCount(table.m_nMonth, table.m_nYear, table.m_nEra, &jd0, &jdLast);
    table.m_nCount = static_cast<WORD>(count);
    ar << table.m_nCount;

    double* v = table.m_current.m_dValues;
    double jd = jd0;
    for (int k = 0; k < count; ++k) {
        // A refusal aborts the archive and returns FALSE, which WriteMonthFile turns into Stopped
        // with the file aborted.
        if (progress && !progress->BeforeStep(k, jd, jd0, jdLast)) {
            ar.Abort();
            return FALSE;
        }
        int era = 0, year = 0, month = 0, minute = 0;
        double seconds = 0.0;
        // Only day and hour are kept, in the table; the other date parts are discarded.
        ConvertJulianDateToDate(jd, &era, &year, &month, &table.m_nDay, &table.m_nHour, &minute, &seconds);

        // The library's one state: this order for every step.
        v[CEphemerisRecord::nJulianDate] = jd;
        GetTimeFactors(jd);
        GetObliquityEcliptic(&v[CEphemerisRecord::nMeanObliquity]);
        GetNutation(&v[CEphemerisRecord::nNutationLongitude], &v[CEphemerisRecord::nNutationObliquity]);
        GetSiderialTime(&v[CEphemerisRecord::nSiderealTime]);
        GetMoon(&v[CEphemerisRecord::nMoonRightAscension], &v[CEphemerisRecord::nMoonDeclination],
                &v[CEphemerisRecord::nMoonLongitude], &v[CEphemerisRecord::nMoonLatitude],
                &v[CEphemerisRecord::nMoonParallax]);
        GetSun(&v[CEphemerisRecord::nSunRightAscension], &v[CEphemerisRecord::nSunDeclination],
               &v[CEphemerisRecord::nSunLongitude], &v[CEphemerisRecord::nSunLatitude], &v[CEphemerisRecord::nSunTheta],
               &v[CEphemerisRecord::nSunDistance]);
        GetLibration(&v[CEphemerisRecord::nLibrationLongitude], &v[CEphemerisRecord::nLibrationLatitude],
                     &v[CEphemerisRecord::nMoonRotationAngle]);
        // All nValues doubles go out in index order, so the record layout follows
        // CEphemerisRecord's indices.
        for (int j = 0; j < CEphemerisRecord::nValues; ++j)
            ar << v[j];

        table.FormatListLine();
        if (progress)
            progress->AfterStep(k, count);
        // Steps of 0.125 day give eight records per day.
        jd += 0.125;
    }
    ar.Close();
    return TRUE;
}

MonthWrite WriteMonthFile(const CMonthlyEphemeris& table, const std::function<BOOL(CFile*)>& writeRecords,
                          CFileException* failure)
{
    // The folders are made first so the open can create the file inside a new folder.
    if (table.m_pEphemerisFolder)
        platform::MakeFolders(*table.m_pEphemerisFolder);
    CSafeFile file;
    if (!file.Open(table.m_szFileName, CFile::modeCreate | CFile::modeWrite, failure))
        return MonthWrite::Failed;
    try {
        if (!writeRecords(&file)) {
            file.Abort();
            return MonthWrite::Stopped;
        }
        file.Close();  // the month file is replaced only here
        return MonthWrite::Written;
    } catch (const CFileException& e) {
        if (failure)
            *failure = e;
    } catch (const CException&) {
        if (failure)
            *failure = CFileException(CFileException::generic, -1, table.m_szFileName);
    }
    file.Abort();
    return MonthWrite::Failed;
}

MonthWrite WriteMonthFile(CMonthlyEphemeris& table, CMonthWriteProgress* progress, CFileException* failure)
{
    return WriteMonthFile(
        table, [&table, progress](CFile* file) { return WriteMonthRecords(file, table, progress); }, failure);
}
