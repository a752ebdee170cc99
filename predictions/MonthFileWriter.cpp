#include "predictions/MonthFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "predictions/MonthlyEphemeris.h"

BOOL WriteMonthRecords(CFile* file, CMonthlyEphemeris& table, CMonthWriteProgress* progress)
{
    CArchive ar(file, CArchive::store);
    double jd0 = 0.0, jdLast = 0.0;
    const int count = CMonthlyEphemeris::MonthRecordCount(table.m_nMonth, table.m_nYear, table.m_nEra, &jd0, &jdLast);
    table.m_nCount = static_cast<WORD>(count);
    ar << table.m_nCount;

    double* v = table.m_current.m_dValues;
    double jd = jd0;
    for (int k = 0; k < count; ++k) {
        if (progress && !progress->BeforeStep(k, jd, jd0, jdLast)) {
            ar.Abort();
            return FALSE;
        }
        int era = 0, year = 0, month = 0, minute = 0;
        double seconds = 0.0;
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
        for (int j = 0; j < CEphemerisRecord::nValues; ++j)
            ar << v[j];

        table.FormatListLine();
        if (progress)
            progress->AfterStep(k, count);
        jd += 0.125;
    }
    ar.Close();
    return TRUE;
}

namespace {

// A new, empty file beside path that no one else uses; its name, or an
// empty text when none can be made.
std::string CreateTemporaryBeside(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            folder + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            break;
    }
    return std::string();
}

}  // namespace

MonthWrite WriteMonthFile(const CMonthlyEphemeris& table, const std::function<BOOL(CFile*)>& writeRecords)
{
    if (table.m_pEphemerisFolder)
        platform::MakeFolders(*table.m_pEphemerisFolder);
    const std::string target = table.m_szFileName.c_str();
    const std::string temporary = CreateTemporaryBeside(target);
    if (temporary.empty())
        return MonthWrite::Failed;

    MonthWrite result = MonthWrite::Failed;
    CFile file;
    try {
        if (file.Open(temporary.c_str(), CFile::modeWrite)) {
            if (writeRecords(&file)) {
                file.Flush();
                file.Close();
                if (std::rename(temporary.c_str(), target.c_str()) == 0)
                    return MonthWrite::Written;
            } else {
                result = MonthWrite::Stopped;
            }
        }
    } catch (const CException&) {
        result = MonthWrite::Failed;
    }
    file.Abort();
    std::remove(temporary.c_str());
    return result;
}

MonthWrite WriteMonthFile(CMonthlyEphemeris& table, CMonthWriteProgress* progress)
{
    return WriteMonthFile(table, [&table, progress](CFile* file) { return WriteMonthRecords(file, table, progress); });
}
