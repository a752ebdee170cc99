/*
 * Copies and serializes one filter record. Assignment copies all eight fields, and Serialize
 * stores and loads them in one fixed order: the three texts, the three passband values, then
 * barrel and line.
 */
#include "registry/Filter.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CFilter, CObject, VERSIONABLE_SCHEMA | 12)

CFilter::CFilter() : m_dPassbandFrom(0.0), m_dPassbandTo(0.0), m_dFwhm(0.0) {}

CFilter::CFilter(const CFilter& other) : CObject() { *this = other; }

CFilter& CFilter::operator=(const CFilter& other)
{
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_strNumber = other.m_strNumber;
    m_strColour = other.m_strColour;
    m_dPassbandFrom = other.m_dPassbandFrom;
    m_dPassbandTo = other.m_dPassbandTo;
    m_dFwhm = other.m_dFwhm;
    m_strBarrel = other.m_strBarrel;
    m_strLine = other.m_strLine;
    return *this;
}

void CFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The load branch below reads in this same order, field for field.
        ar << m_strName << m_strNumber << m_strColour << m_dPassbandFrom << m_dPassbandTo << m_dFwhm << m_strBarrel
           << m_strLine;
    } else {
        ar >> m_strName >> m_strNumber >> m_strColour >> m_dPassbandFrom >> m_dPassbandTo >> m_dFwhm >> m_strBarrel >>
            m_strLine;
    }
}
