/*
 * Reads the lunar limb-profile grids into memory and turns them into limb heights. ProbeFiles
 * tries each source through OpenSource. OpenSource builds the path from the folder pointer, opens
 * it with OpenFile, and copies the whole file into m_pData with ReadOpenFile, but only at that
 * source's exact length. A failed probe leaves m_openError, m_nLength and m_strPath behind, and
 * UnusableLine words its message from them. GetLimbCorrection calls ReadLimbHeight on sixteen grid
 * points, interpolating bilinearly in the librations and cubically in the Watts angle. Each
 * OpenSource closes the file before it, and IsCassiniRegion uses only its arguments.
 */
#include "predictions/LimbProfileFiles.h"

#include <cerrno>
#include <cmath>
#include <cstdint>

#include <sys/stat.h>

#include "common/Common.h"
#include "platform/core/CException.h"
#include "shared/Messages.h"

namespace {

// Clamped cuts every height ReadLimbHeight returns to this bound in both directions, so a stray
// record gives at most 3.2 arc seconds.
constexpr double dMaxHeight = 3.2;            // arc seconds
// GetLimbCorrection divides by distance over this value, so at 363,300 km a height grows by a
// factor of about 1.058.
constexpr double dMeanMoonDistance = 384400.0;  // km, the distance the grids hold for

double Clamped(double height)
{
    if (height > dMaxHeight)
        return dMaxHeight;
    if (height < -dMaxHeight)
        return -dMaxHeight;
    return height;
}

// Truncation toward zero as an int.
int Trunc(double value) { return static_cast<int>(value); }

}  // namespace

CLimbProfileFiles::CLimbProfileFiles()
    : m_bWattsPartial(FALSE),
      m_bWattsFull(FALSE),
      m_bMoonLimb(FALSE),
      m_bNoData(FALSE),
      m_bOpen(FALSE),
      m_nLength(0),
      m_pLimbProfilesFolder(nullptr),
      m_nDataLength(0)
{
}

CLimbProfileFiles::~CLimbProfileFiles() { Close(); }

void CLimbProfileFiles::Release()
{
    m_pData.reset();
    m_nDataLength = 0;
}

// The copied bytes are freed before the file closes, and m_bOpen goes FALSE, so ReadLimbHeight and
// GetLimbCorrection stop reading.
void CLimbProfileFiles::Close()
{
    Release();
    m_file.Close();
    m_bOpen = FALSE;
}

BOOL CLimbProfileFiles::OpenFile()
{
    Release();
    m_file.Close();
    // After this reset, a cause of none means the open succeeded, and ProbeFiles and UnusableLine
    // rely on that.
    m_openError = CFileException();
    if (m_file.Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite, &m_openError)) {
        try {
            m_nLength = m_file.GetLength();
            return TRUE;
        } catch (const CFileException& error) {
            // GetLength can throw after a good open, so the cause is kept and the file aborted,
            // leaving no half-open file.
            m_openError = error;
            m_file.Abort();
        }
    }
    m_nLength = 0;
    return FALSE;
}

BOOL CLimbProfileFiles::ReadOpenFile()
{
    // Any other length is refused before allocating, which also keeps the DWORD cast below within
    // range.
    if (m_nLength != nWattsFullLength && m_nLength != nMoonLimbLength)
        return FALSE;
    const auto length = static_cast<DWORD>(m_nLength);
    // The bytes may start uninitialised because the loop overwrites all of them before the buffer
    // is kept.
    auto data = std::make_unique_for_overwrite<unsigned char[]>(length);
    DWORD done = 0;
    try {
        m_file.SeekToBegin();
        // Read may return fewer bytes than asked, so it repeats until the whole length is in; a
        // zero return means the file got shorter after its length was taken.
        while (done < length) {
            const UINT read = m_file.Read(data.get() + done, length - done);
            if (read == 0)
                return FALSE;  // cut short since its length was taken
            done += read;
        }
    } catch (const CException&) {
        return FALSE;
    }
    // Only a complete copy replaces m_pData; on any failure the local buffer is freed, and m_pData
    // stays empty from OpenFile's Release.
    m_pData = std::move(data);
    m_nDataLength = length;
    return TRUE;
}

BOOL CLimbProfileFiles::OpenSource(int source)
{
    Close();
    // A null folder leaves the bare file name, which is opened relative to the current folder.
    m_strPath = m_pLimbProfilesFolder ? *m_pLimbProfilesFolder : CString();
    if (source == nWatts)
        m_strPath += g_strWattsFile;
    else if (source == nMoonLimb)
        m_strPath += g_strMoonLimbFile;
    else
        return FALSE;
    if (!OpenFile())
        return FALSE;
    const DWORD expected = source == nWatts ? nWattsFullLength : nMoonLimbLength;
    // The length is checked against this source's own size, so a WATTS.DAT at MOONLIMB.DAT's
    // length is refused even though ReadOpenFile would accept it.
    if (m_nLength != expected || !ReadOpenFile()) {
        // m_openError keeps cause none here, which UnusableLine takes to mean the file opened but
        // was not used.
        m_file.Close();
        return FALSE;
    }
    m_bOpen = TRUE;
    return TRUE;
}

void CLimbProfileFiles::ProbeFiles()
{
    m_bWattsPartial = FALSE;
    m_bWattsFull = FALSE;
    m_bMoonLimb = FALSE;
    m_strUnusable.Empty();

    struct Probe {
        int source;
        DWORD expected;
        BOOL* usable;
    };
    // WATTS.DAT goes first; since each OpenSource closes the file before it, a usable MOONLIMB.DAT
    // is the one left open.
    const Probe probes[] = {{nWatts, nWattsFullLength, &m_bWattsFull}, {nMoonLimb, nMoonLimbLength, &m_bMoonLimb}};
    for (const Probe& probe : probes) {
        if (OpenSource(probe.source)) {
            *probe.usable = TRUE;
            continue;
        }
        // A file that opened is there at another length (or unreadable).
        if (probe.source == nWatts && m_openError.m_cause == CFileException::none)
            m_bWattsPartial = TRUE;
        // UnusableLine must run before the next OpenSource, because it reads the path, length and
        // error this failed probe left.
        const CString line = UnusableLine(probe.expected);
        if (line.IsEmpty())
            continue;
        if (!m_strUnusable.IsEmpty())
            m_strUnusable += "\n";
        m_strUnusable += line;
    }
    // A partial WATTS.DAT alone still counts as no data.
    m_bNoData = !m_bWattsFull && !m_bMoonLimb;
}

void CLimbProfileFiles::FollowAvailability(int* pUseLimbData, int* pSource) const
{
    if (!HasUsableData()) {
        *pUseLimbData = 1;
        *pSource = 2;
        return;
    }
    // A WATTS.DAT of another length is never read.
    if (!m_bWattsFull)
        *pSource = nMoonLimb;
    else if (!m_bMoonLimb || *pSource != nMoonLimb)
        *pSource = nWatts;
}

CString CLimbProfileFiles::UnusableLine(DWORD expected) const
{
    CString line;
    if (m_openError.m_cause == CFileException::none) {
        // It opened: either its length is wrong, or it could not be read
        // whole at the right one.
        if (m_nLength == expected)
            line.Format(g_strMsgLimbFileUnreadable, m_strPath.c_str());
        else
            line.Format(g_strMsgLimbFileUnusable, m_strPath.c_str(), static_cast<unsigned long long>(m_nLength),
                        static_cast<unsigned long>(expected));
        return line;
    }
    // A loop of links is there, though the file it should name is not.
    if (m_openError.m_lOsError == ELOOP) {
        line.Format(g_strMsgLimbFileLinkLoop, m_strPath.c_str());
        return line;
    }
    // A missing file gives an empty line, which ProbeFiles skips, so absent files are not listed.
    if (m_openError.m_cause == CFileException::fileNotFound || m_openError.m_cause == CFileException::badPath)
        return line;  // not there: nothing to name
    // Only the wording depends on what is there now.
    struct stat info {};
    // EISDIR names a folder without calling stat; otherwise stat tells a pipe or device from a
    // regular file that still could not be opened.
    if (m_openError.m_lOsError == EISDIR)
        line.Format(g_strMsgLimbFileFolder, m_strPath.c_str());
    else if (::stat(m_strPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        line.Format(g_strMsgLimbFileNotRegular, m_strPath.c_str());
    else
        line.Format(g_strMsgLimbFileUnreadable, m_strPath.c_str());
    return line;
}

void CLimbProfileFiles::ReadLimbHeight(int W, int L, int B, double* height)
{
    if (!m_bOpen)
        return;
    *height = 0.0;
    if (!m_pData || W < 0 || W > 3599 || L < -90 || L > 90 || B < -80 || B > 80)
        return;
    if (m_nDataLength == nWattsFullLength) {
        // Records are two bytes at 0.2 degree, so W in tenths is already the byte offset, and
        // 145800 and 1800 are the byte strides per tenth of L and B. Example: W 3598, L -90, B -80
        // gives 26535598, the last record.
        const std::size_t offset =
            static_cast<std::size_t>(W) + static_cast<std::size_t>(90 - L) * 145800 + static_cast<std::size_t>(80 - B) * 1800;
        if (offset + 2 > m_nDataLength)
            return;
        // The record is big-endian, high byte first, and is then cast to signed 16 bits. The
        // integer division by 64 truncates toward zero before scaling, so H 1000 gives 15 and 0.15
        // arc seconds.
        const auto h = static_cast<std::int16_t>((m_pData[offset] << 8) | m_pData[offset + 1]);
        *height = Clamped((h / 64) / 100.0);
    } else {
        // Records are one byte at 0.4 degree in L and B and 0.8 degree in W, so 9225/2 and 225/2
        // are the strides per tenth. Example: L -90, B -80, W 3592 gives 830250 + 18000 + 449 =
        // 848699, the last byte.
        const std::size_t offset = static_cast<std::size_t>(((90 - L) * 9225) / 2 + ((80 - B) * 225) / 2 + W / 8);
        if (offset + 1 > m_nDataLength)
            return;
        const unsigned char byte = m_pData[offset];
        // Example: byte 0x85 has the sign bit set and magnitude 5, giving -5/25 = -0.2 arc
        // seconds.
        const double magnitude = (byte & 0x7F) / 25.0;
        *height = Clamped(byte & 0x80 ? -magnitude : magnitude);
    }
}

double CLimbProfileFiles::GetLimbCorrection(double wattsAngle, double librationLongitude, double librationLatitude,
                                            double distance)
{
    if (!m_bOpen)
        return 0.0;
    // A number that is not one would index the grid with garbage.
    if (!std::isfinite(wattsAngle) || !std::isfinite(librationLongitude) || !std::isfinite(librationLatitude) ||
        !std::isfinite(distance) || distance <= 0.0)
        return 0.0;
    // fmod keeps the sign of its argument, so -10 stays -10 here and becomes 350 below.
    wattsAngle = std::fmod(wattsAngle, 360.0);
    if (wattsAngle < 0.0)
        wattsAngle += 360.0;
    // The record size decides the grid spacing: WATTS.DAT steps 2 tenths in W, MOONLIMB.DAT steps
    // 8.
    const bool twoByte = m_nLength == nWattsFullLength;
    const int step = twoByte ? 1 : 4;
    const int cell = 2 * step;  // tenths of a degree between grid Watts angles

    double lon = librationLongitude;
    double lat = librationLatitude;
    // The librations are held just inside the grid so the enclosing cell never reaches past its
    // edge, where ReadLimbHeight would return 0.0. With lon 8.999999, WATTS.DAT uses L 88 and 90.
    if (lon <= -9.0)
        lon = -8.999999;
    else if (lon >= 9.0)
        lon = 8.999999;
    if (lat <= -8.0)
        lat = -7.999999;
    else if (lat >= 8.0)
        lat = 7.999999;

    // n picks the grid angle at or below wattsAngle; the four samples are one grid angle before
    // it, that one, and two after. Example for WATTS.DAT at 123.45 degrees: n is 617 and the
    // samples are 1232, 1234, 1236 and 1238 tenths.
    const int n = Trunc(10.0 * wattsAngle / cell);
    int samples[4];
    for (int i = 0; i < 4; ++i) {
        samples[i] = cell * (n - 1 + i);
        Reduce_0_3600(&samples[i]);
    }

    int lonHigh = 0, lonLow = 0, latLow = 0, latHigh = 0;
    if (twoByte) {
        // Trunc rounds toward zero, hence the separate branches for negative values. Example: lon
        // 3.37 gives L 34 and 32, and lat -1.23 gives B -14 and -12.
        lonHigh = lon >= 0.0 ? 2 * Trunc(5.0 * lon) + 2 : 2 * Trunc(5.0 * lon);
        lonLow = lonHigh - 2;
        latLow = lat >= 0.0 ? 2 * Trunc(5.0 * lat) : 2 * Trunc(5.0 * lat) - 2;
        latHigh = latLow + 2;
    } else {
        // MOONLIMB.DAT's L grid sits at 2 mod 4 tenths: lon 3.37 gives 34 and 30, and lon -3.37
        // gives -30 and -34. B lies on multiples of 4.
        lonHigh = 4 * Trunc(10.0 * lon / 4.0) + 2;
        lonLow = lonHigh - 4;
        latLow = lat >= 0.0 ? 4 * Trunc(10.0 * lat / 4.0) : 4 * Trunc(10.0 * lat / 4.0) - 4;
        latHigh = latLow + 4;
    }
    const double x1 = lonHigh / 10.0, x2 = lonLow / 10.0;
    const double y1 = latLow / 10.0, y2 = latHigh / 10.0;
    const double dx = lon - x1, dy = lat - y1;

    double y[4];
    for (int i = 0; i < 4; ++i) {
        double h11 = 0.0, h12 = 0.0, h21 = 0.0, h22 = 0.0;
        ReadLimbHeight(samples[i], lonHigh, latLow, &h11);
        ReadLimbHeight(samples[i], lonHigh, latHigh, &h12);
        ReadLimbHeight(samples[i], lonLow, latLow, &h21);
        ReadLimbHeight(samples[i], lonLow, latHigh, &h22);
        // This is bilinear about the corner h11. The divisors are never zero, because the cell
        // edges differ by one grid step (x2 - x1 is -0.2 or -0.4).
        y[i] = h11 + dx * (h21 - h11) / (x2 - x1) + dy * (h12 - h11) / (y2 - y1) +
               dx * dy * (h22 - h21 - h12 + h11) / ((x2 - x1) * (y2 - y1));
    }

    // The fraction of the cell past the second sample, across 360/0.
    constexpr double dPi = 3.14159265359;
    // Example: 123.45 - 123.4 gives 0.05 degrees, so p is 0.05 / 0.2 = 0.25.
    double u = (wattsAngle - samples[1] / 10.0) * dPi / 180.0;
    u = std::asin(std::sin(u)) * 180.0 / dPi;
    const double p = u / (cell / 10.0);

    // This is the cubic through y[0..3] at p = -1, 0, 1 and 2: p 0 gives y[1] and p 1 gives y[2],
    // so the curve passes through the grid heights.
    const double h = y[1] + p * (-2.0 * y[0] - 3.0 * y[1] + 6.0 * y[2] - y[3]) / 6.0 +
                     p * p * (y[0] - 2.0 * y[1] + y[2]) / 2.0 +
                     p * p * p * (-y[0] + 3.0 * y[1] - 3.0 * y[2] + y[3]) / 6.0;
    return h / (distance / dMeanMoonDistance);
}

BOOL CLimbProfileFiles::IsCassiniRegion(double wattsAngle, double librationLongitude, double librationLatitude)
{
    // Bands of Watts angle are tested in rising order, and the first upper bound above w decides
    // with its libration test. Example: w 180 gives lat <= -1 or |lon| >= 6.5. Angles of 359 and
    // above take the last test.
    const double w = wattsAngle, lon = librationLongitude, lat = librationLatitude;
    const double absLon = std::fabs(lon);
    if (w < 0.0)
        return FALSE;
    if (w < 3.0)
        return lat >= 2.0;
    if (w < 4.0)
        return lat >= 3.0;
    if (w < 5.0)
        return lat >= 4.0;
    if (w < 6.0)
        return lat >= 5.0;
    if (w < 6.6)
        return lat >= 6.0;
    if (w < 8.0)
        return lat >= 7.0;
    if (w < 166.2)
        return lon <= -7.0 || lon >= 8.0;
    if (w < 167.0)
        return lat <= -5.0 || lon <= -7.0 || lon >= -4.0;
    if (w < 168.0)
        return lat <= -5.0 || lon <= -7.0 || lon >= -3.0;
    if (w < 170.2)
        return lat <= -5.0 || lon <= -7.0 || lon >= -4.0;
    if (w < 174.0)
        return lat <= -5.0 || lon <= -7.0;
    if (w < 176.2)
        return lat <= -2.0 || absLon >= 7.0;
    if (w < 184.0)
        return lat <= -1.0 || absLon >= 6.5;
    if (w < 188.0)
        return lat <= -3.0 || absLon >= 7.0;
    if (w < 190.0)
        return lat <= -5.0 || absLon >= 7.0;
    if (w < 195.0)
        return lat <= -6.0 || lon <= -7.0 || lon >= 6.0;
    if (w < 207.0)
        return lat <= -7.0 || lon <= -8.0 || lon >= 7.0;
    if (w < 353.0)
        return lon <= -8.0 || lon >= 6.0;
    if (w < 354.2)
        return lat >= 7.0 || lon <= -7.0 || lon >= 6.0;
    if (w < 355.0)
        return lat >= 5.0 || absLon >= 6.0;
    if (w < 358.6)
        return lat >= 4.0 || absLon >= 6.0;
    if (w < 359.0)
        return lat >= 3.0 || absLon >= 6.0;
    return lat >= 2.0 || absLon >= 6.0;
}
