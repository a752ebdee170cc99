/*
 * Constructs, copies and archives one occultable object as three ints: index, kind and selection
 * flag. A default object is a selected star of index 0, which the data accessors treat as no
 * object.
 */
#include "predictions/CelestialObjects.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CCelestialObjects, CObject, VERSIONABLE_SCHEMA | 12)

CCelestialObjects::CCelestialObjects() : m_nIndex(0), m_nKind(0), m_bSelected(1) {}

CCelestialObjects::CCelestialObjects(const CCelestialObjects& other)
    : CObject(), m_nIndex(other.m_nIndex), m_nKind(other.m_nKind), m_bSelected(other.m_bSelected)
{
}

CCelestialObjects& CCelestialObjects::operator=(const CCelestialObjects& other)
{
    m_nIndex = other.m_nIndex;
    m_nKind = other.m_nKind;
    m_bSelected = other.m_bSelected;
    return *this;
}

void CCelestialObjects::Serialize(CArchive& ar)
{
    // The storing and loading orders must match, so existing archives still read back.
    if (ar.IsStoring())
        ar << m_nIndex << m_nKind << m_bSelected;
    else
        ar >> m_nIndex >> m_nKind >> m_bSelected;
}
