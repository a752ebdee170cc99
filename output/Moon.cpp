/*
 * Gives the Moon-view settings their defaults (eyepiece view and dark side on, the rest zero, no
 * telescope or eyepiece) and moves them to and from an archive.
 */
#include "output/Moon.h"

#include "platform/core/CArchive.h"
#include "registry/Eyepiece.h"
#include "registry/Telescope.h"

IMPLEMENT_SERIAL(CMoon, CObject, VERSIONABLE_SCHEMA | 12)

CMoon::CMoon()
    : m_nOrientation(0), m_nMagnification(0), m_bEyepieceView(1), m_bWattsAngle(0), m_bDarkSide(1), m_nSource(0),
      m_pTelescope(nullptr), m_pEyepiece(nullptr)
{
}

void CMoon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nOrientation << m_nMagnification << m_bEyepieceView;
        ar << m_pTelescope << m_pEyepiece;
        ar << m_bWattsAngle << m_bDarkSide << m_nSource;
    } else {
        // Loading reads the fields in exactly the order storing writes them, so a field added on
        // one side must go in the same place on the other.
        ar >> m_nOrientation >> m_nMagnification >> m_bEyepieceView;
        ar >> m_pTelescope >> m_pEyepiece;
        ar >> m_bWattsAngle >> m_bDarkSide >> m_nSource;
    }
}
