/*
 * Holds the planet choices for a search. Construction gives each object its index, kind 1 and
 * selected, and Serialize handles the switch first and then each object in array order.
 */
#include "predictions/Planets.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CPlanets, CObject, VERSIONABLE_SCHEMA | 12)

CPlanets::CPlanets() : m_bAnySelected(1)
{
    // All eight start selected, and m_bAnySelected starts at 1.
    for (int i = 0; i < nPlanets; ++i) {
        m_objects[i].m_nIndex = i;
        m_objects[i].m_nKind = 1;
        m_objects[i].m_bSelected = 1;
    }
}

void CPlanets::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_bAnySelected;
    else
        ar >> m_bAnySelected;
    // Each object serializes itself in turn, so loading needs the same eight objects in the same
    // order.
    for (CCelestialObjects& object : m_objects)
        object.Serialize(ar);
}

BOOL CPlanets::IsAnyPlanetChecked() const
{
    for (const CCelestialObjects& object : m_objects)
        if (object.m_bSelected)
            return TRUE;
    return FALSE;
}
