/*
 * Copies and archives a telescope mounting: the type and guiding texts, the portable flag as a
 * LONG, then the list line, read back in that same order.
 */
#include "registry/Mounting.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CMounting, CObject, VERSIONABLE_SCHEMA | 12)

CMounting::CMounting() : m_nPortable(-1) {}

CMounting::CMounting(const CMounting& other) : CObject() { *this = other; }

CMounting& CMounting::operator=(const CMounting& other)
{
    if (this == &other) return *this;
    m_strType = other.m_strType;
    m_strGuiding = other.m_strGuiding;
    m_nPortable = other.m_nPortable;
    m_strLine = other.m_strLine;
    return *this;
}

void CMounting::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strType << m_strGuiding << static_cast<LONG>(m_nPortable) << m_strLine;
    } else {
        // The flag comes back through a LONG into the int member, so a stored -1 reads as -1.
        LONG portable = 0;
        ar >> m_strType >> m_strGuiding >> portable >> m_strLine;
        m_nPortable = portable;
    }
}
