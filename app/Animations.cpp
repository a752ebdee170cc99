/*
 * Stores and loads the document's view and test settings as three objects in one fixed order.
 */
#include "app/Animations.h"

IMPLEMENT_SERIAL(CAnimations, CObject, VERSIONABLE_SCHEMA | 12)

void CAnimations::Serialize(CArchive& ar)
{
    m_moon.Serialize(ar);
    m_reactionTimeTest.Serialize(ar);
    m_limbProfiles.Serialize(ar);
}
