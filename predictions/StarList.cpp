/*
 * Stores or loads a star-list entry's one catalogue index as a single int.
 */
#include "predictions/StarList.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStarList, CObject, VERSIONABLE_SCHEMA | 12)

void CStarList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nIndex;
    else
        ar >> m_nIndex;
}
