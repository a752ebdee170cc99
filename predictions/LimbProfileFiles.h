#pragma once

// Access to the lunar limb-profile grids "WATTS.DAT" and "MOONLIMB.DAT" in
// the limb-profile folder. The application's file settings hold the one in
// use; at most one data file is open at a time.

#include "platform/core/CFile.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CLimbProfileFiles : public CObject {
public:
    // Length of a complete "WATTS.DAT": 91 x 81 x 1800 two-byte heights.
    static constexpr DWORD nWattsFullLength = 26535600;

    CLimbProfileFiles();
    ~CLimbProfileFiles() override;
    CLimbProfileFiles(const CLimbProfileFiles&) = delete;
    CLimbProfileFiles& operator=(const CLimbProfileFiles&) = delete;

    // Opens "WATTS.DAT" in the folder (full or partial by its length), then
    // "MOONLIMB.DAT"; no data only when neither was found. The last file
    // opened stays open.
    void ProbeFiles(const CString& strFolder);

    // Opens m_strPath read-only (closing a file still open), keeps its
    // length and returns TRUE; else length 0 and FALSE.
    BOOL OpenFile();

    // Closes the open file, when there is one.
    void Close();

    CString m_strPath;
    CFile m_file;
    DWORD m_nLength;
    BOOL m_bOpen;
    BOOL m_bWattsFull;
    BOOL m_bWattsPartial;
    BOOL m_bMoonLimb;
    BOOL m_bNoData;
};
