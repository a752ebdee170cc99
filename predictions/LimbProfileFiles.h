#pragma once

// Access to the lunar limb-profile grids "WATTS.DAT" and "MOONLIMB.DAT" in
// the limb-profile folder. The application's file settings hold the one in
// use; at most one data file is open at a time. A file is decoded only at
// its full length; a file of any other length is never read.
//
// Grid coordinates are whole tenths of a degree: W the Watts angle
// (0..3599), L the libration in longitude (-90..+90), B the libration in
// latitude (-80..+80). Heights are arc seconds at the Moon's mean distance
// of 384,400 km, clamped to +-3.2".
//
// WATTS.DAT: 91 (L +9.0..-9.0) x 81 (B +8.0..-8.0) x 1800 (W 0..359.8), all
// by 0.2 degree, two-byte big-endian signed records H; height = trunc(H/64)/100.
// MOONLIMB.DAT: 46 (L +9.0..-9.0 by 0.4, L = 2 mod 4 tenths) x 41 (B +8.0..-8.0
// by 0.4) x 450 (W 0..359.2 by 0.8) one-byte records, bit 7 the sign and
// bits 0..6 the magnitude M; height = M/25.

#include <cstddef>
#include <memory>

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CLimbProfileFiles : public CObject {
public:
    // Sources of OpenSource.
    enum Source { nWatts = 0, nMoonLimb = 1 };
    // The only lengths a data file is used at.
    static constexpr DWORD nWattsFullLength = 26535600;   // 91 x 81 x 1800 x 2
    static constexpr DWORD nMoonLimbLength = 848700;      // 46 x 41 x 450

    CLimbProfileFiles();
    ~CLimbProfileFiles() override;
    CLimbProfileFiles(const CLimbProfileFiles&) = delete;
    CLimbProfileFiles& operator=(const CLimbProfileFiles&) = delete;

    // Sets the presence flags afresh from the limb-profile folder: WATTS.DAT
    // full or partial (any other length), MOONLIMB.DAT at its length, no data
    // when neither usable file is there. Afterwards MOONLIMB.DAT stays open
    // when it is usable, else no file is open. m_strUnusable names every file
    // that is there but not used, with the reason: a wrong length (also 0,
    // or above 4 GB), a folder, a pipe or device, or a file that cannot be
    // read (empty when none).
    void ProbeFiles();

    // Opens source 0 (WATTS.DAT) or 1 (MOONLIMB.DAT) of the folder, closing
    // the file open before; TRUE only for a file of its full length. Any
    // other source, a missing file or a wrong length: FALSE, nothing open.
    BOOL OpenSource(int source);

    // Opens m_strPath read-only (closing a file still open), keeps its
    // length and returns TRUE; else length 0 and FALSE, and why in
    // m_openError. Reads nothing.
    BOOL OpenFile();

    // Closes the open file, when there is one.
    void Close();

    // TRUE when the last probe found a usable file.
    BOOL HasUsableData() const { return !m_bNoData && (m_bWattsFull || m_bMoonLimb); }

    // A prediction set's limb data choice (use: 0 apply, 1 not; source: 0
    // WATTS.DAT, 1 MOONLIMB.DAT, 2 none) as the last probe allows it: without
    // a usable file no limb data and no source, else a source whose file is
    // usable, WATTS.DAT when both are. Prediction Filtering shows this, New
    // Predictions stores it and a run follows it, so that a run asks only
    // for limb data it can have.
    void FollowAvailability(int* pUseLimbData, int* pSource) const;

    // The grid height at W, L, B (tenths of a degree) of the open file, in
    // arc seconds, clamped to +-3.2". No file open: *height is left as it
    // was. A point outside the grid or a record outside the file: 0.0.
    void ReadLimbHeight(int W, int L, int B, double* height);

    // The limb height in arc seconds at a Watts angle (degrees), the
    // librations in longitude and latitude (degrees, clamped inside +-9 and
    // +-8) and the Moon's geocentric distance (km): bilinear in the
    // librations over the enclosing grid cell, cubic in the Watts angle over
    // four grid angles, scaled by 384,400 km / distance. 0.0 with no file open
    // or an argument that is not a finite number (distance not above 0).
    double GetLimbCorrection(double wattsAngle, double librationLongitude, double librationLatitude, double distance);

    // TRUE when the limb point at this Watts angle (degrees) lies in a
    // Cassini region for these librations (degrees); FALSE for a negative angle.
    BOOL IsCassiniRegion(double wattsAngle, double librationLongitude, double librationLatitude);

    BOOL m_bWattsPartial;  // WATTS.DAT is there at another length (not used)
    BOOL m_bWattsFull;     // WATTS.DAT is there at its full length
    BOOL m_bMoonLimb;      // MOONLIMB.DAT is there at its length
    BOOL m_bNoData;        // no usable limb data file
    BOOL m_bOpen;          // a file is open in m_file
    ULONGLONG m_nLength;   // length of the file last opened, 0 after a failed open
    CFileException m_openError;  // why the last OpenFile failed (cause none when it opened)
    CString m_strPath;
    CFile m_file;
    CString m_strUnusable;  // the last probe's files of a wrong length, one line each

    // The limb-profile folder (ends in "/"), not owned; the file settings
    // point it at their own folder text. Null: names relative to the current folder.
    const CString* m_pLimbProfilesFolder;

private:
    // Reads the whole open file into m_pData when it has one of the two
    // lengths. The grids are read from this private copy, so that a file
    // replaced or cut short while in use cannot fault a read (as a mapping
    // of it would).
    BOOL ReadOpenFile();
    // The message line naming the file at m_strPath that the probe of a
    // source of this length found unusable; empty for a missing file.
    CString UnusableLine(DWORD expected) const;
    void Release();

    std::unique_ptr<unsigned char[]> m_pData;  // the open file's bytes, while it is usable
    std::size_t m_nDataLength;
};
