#include "predictions/LimbProfileFiles.h"

#include "shared/SharedConstants.h"

CLimbProfileFiles::CLimbProfileFiles()
    : m_nLength(0), m_bOpen(FALSE), m_bWattsFull(FALSE), m_bWattsPartial(FALSE), m_bMoonLimb(FALSE), m_bNoData(FALSE)
{
}

CLimbProfileFiles::~CLimbProfileFiles() { Close(); }

void CLimbProfileFiles::Close()
{
    m_file.Close();
    m_bOpen = FALSE;
}

BOOL CLimbProfileFiles::OpenFile()
{
    m_file.Close();
    if (m_file.Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite)) {
        m_nLength = m_file.GetLength();
        return TRUE;
    }
    m_nLength = 0;
    return FALSE;
}

void CLimbProfileFiles::ProbeFiles(const CString& strFolder)
{
    m_bWattsFull = FALSE;
    m_bWattsPartial = FALSE;
    m_bMoonLimb = FALSE;
    BOOL bWatts = FALSE;

    m_strPath = strFolder + g_strWattsFile;
    if (OpenFile()) {
        bWatts = TRUE;
        if (m_nLength == nWattsFullLength)
            m_bWattsFull = TRUE;
        else
            m_bWattsPartial = TRUE;
        m_bOpen = TRUE;
    }

    CString watts = m_strPath;
    m_strPath = strFolder + g_strMoonLimbFile;
    if (OpenFile()) {
        m_bMoonLimb = TRUE;
        m_bOpen = TRUE;
    } else if (bWatts) {
        // MOONLIMB.DAT is missing: the Watts file stays the open one.
        m_strPath = watts;
        m_bOpen = OpenFile();
    } else {
        m_bOpen = FALSE;
    }
    m_bNoData = !bWatts && !m_bMoonLimb;
}
