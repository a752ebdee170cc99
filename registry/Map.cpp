/*
 * Implements the topographic map record: copying, clearing to its defaults, archive reading and
 * writing in one fixed field order, and the dialog's year check.
 */
#include "registry/Map.h"

IMPLEMENT_SERIAL(CMap, CObject, 12)

const char* const g_aszMapScales[5] = {"1:10.000", "1:25.000", "1:50.000", "1:100.000", "1:250.000"};

CMap& CMap::operator=(const CMap& other)
{
    m_strPublisher = other.m_strPublisher;
    m_strName = other.m_strName;
    m_strScale = other.m_strScale;
    m_nYear = other.m_nYear;
    return *this;
}

void CMap::Reset()
{
    m_strPublisher.Empty();
    m_strName.Empty();
    m_strScale.Empty();
    m_nYear = 1980;
}

void CMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Reading must take the same four values in this order; the year goes through a LONG both
        // ways.
        ar << m_strPublisher << m_strName << m_strScale << (LONG)m_nYear;
    } else {
        LONG year = 0;
        ar >> m_strPublisher >> m_strName >> m_strScale >> year;
        m_nYear = year;
    }
}

BOOL CheckMapYear(int nYear, int nCurrentYear)
{
    // Both bounds are inclusive, so 1900 and nCurrentYear itself pass.
    return nYear >= g_nMapFirstYear && nYear <= nCurrentYear;
}
