/*
 * Gives the warning settings their defaults (every switch on, ten minutes) and stores or reads
 * them in one fixed order.
 */
#include "observations/Warning.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CWarning, CObject, VERSIONABLE_SCHEMA | 12)

CWarning::CWarning() : m_bWarn(1), m_fMinutes(10.0f), m_bMessage(1), m_bBeep(1), m_bFlicker(1) {}

void CWarning::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_bWarn << m_bMessage << m_bBeep << m_bFlicker << m_fMinutes;
    else
        ar >> m_bWarn >> m_bMessage >> m_bBeep >> m_bFlicker >> m_fMinutes;
}
