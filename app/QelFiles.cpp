#include "app/QelFiles.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CFiles, CObject, VERSIONABLE_SCHEMA | 12)

CFiles theFiles;

CFiles::CFiles() : m_nReserved(0)
{
    // The month table names its files in our ephemeris folder, as it stands now.
    m_monthlyEphemeris.m_pEphemerisFolder = &m_directories.m_strEphemerisDir;
    m_limbProfileFiles.m_pLimbProfilesFolder = &m_directories.m_strLimbProfilesDir;
}

void CFiles::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nReserved;
    else
        ar >> m_nReserved;
    m_reports.Serialize(ar);
}
