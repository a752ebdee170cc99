/*
 * Starts with every satellite chosen and the any-satellite switch at 0, then stores or loads the
 * eleven choices followed by the switch. Loading reads them back in that same order.
 */
#include "predictions/Satellites.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CSatellites, CObject, VERSIONABLE_SCHEMA | 12)

CSatellites::CSatellites() : m_bAnySelected(0)
{
    for (int& choice : m_bSatellite)
        choice = 1;
}

void CSatellites::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (int choice : m_bSatellite)
            ar << choice;
        ar << m_bAnySelected;
    } else {
        for (int& choice : m_bSatellite)
            ar >> choice;
        ar >> m_bAnySelected;
    }
}
