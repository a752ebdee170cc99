/*
 * Copies and archives one observer's timing method. The constructor starts method 1 as one blank
 * and method 2 as two blanks, so two unchosen methods never compare equal. The copy constructor
 * runs through the assignment operator.
 */
#include "registry/TimingMethod.h"

#include "platform/core/CArchive.h"
#include "registry/Observer.h"

IMPLEMENT_SERIAL(CTimingMethod, CObject, VERSIONABLE_SCHEMA | 12)

CTimingMethod::CTimingMethod()
    : m_strObserver(" "), m_strTimekeeping(" "), m_strMethod1(" "), m_strMethod2("  "), m_fSignalToNoise(0.0f),
      m_pObserver(nullptr)
{
}

CTimingMethod::CTimingMethod(const CTimingMethod& other) : CObject() { *this = other; }

// A self-assignment returns at once. Otherwise every field is copied, the list line included; the
// owner pointer is copied as a pointer, so both methods then point at the same observer.
CTimingMethod& CTimingMethod::operator=(const CTimingMethod& other)
{
    if (this == &other) return *this;
    m_strObserver = other.m_strObserver;
    m_strTimekeeping = other.m_strTimekeeping;
    m_strMethod1 = other.m_strMethod1;
    m_strMethod2 = other.m_strMethod2;
    m_fSignalToNoise = other.m_fSignalToNoise;
    m_strLine = other.m_strLine;
    m_pObserver = other.m_pObserver;
    return *this;
}

// Both branches handle the same fields in the same order, and reading expects exactly the order
// that writing used. A field added to one branch must be added to the other at the same place.
void CTimingMethod::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strObserver << m_strTimekeeping << m_strMethod1 << m_strMethod2;
        ar << m_fSignalToNoise;
        ar << m_strLine;
        ar << m_pObserver;
    } else {
        ar >> m_strObserver >> m_strTimekeeping >> m_strMethod1 >> m_strMethod2;
        ar >> m_fSignalToNoise;
        ar >> m_strLine;
        ar >> m_pObserver;
    }
}
