#include "predictions/MonthlyEphemeris.h"

#include "shared/SharedConstants.h"

CMonthlyEphemeris::CMonthlyEphemeris() : m_nLoadedMonth(1), m_nLoadedYear(2000), m_nLoadedEra(0) {}

void CMonthlyEphemeris::MakeFileName(const CString& strEphemerisFolder)
{
    CString name;
    name.Format("%02d%04d%s.DAT", m_nLoadedMonth, m_nLoadedYear, m_nLoadedEra == 1 ? g_strEraBC : g_strEraAD);
    m_strFileName = strEphemerisFolder + name;
}
