/*
 * Implements a telescope record that owns its eyepiece, filter, accessory and mounting lists. The
 * constructor gives blank observer and description texts, 100 percent efficiency and no role. The
 * assignment copies every field and appends copies of the parts. Serialize writes the scalar
 * fields, then the observer link, then the four part lists, and reads them back in the same order.
 */
#include "registry/Telescope.h"

#include "platform/core/CArchive.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/Observer.h"
#include "registry/RegistryLists.h"

IMPLEMENT_SERIAL(CTelescope, CObject, VERSIONABLE_SCHEMA | 12)

CTelescope::CTelescope()
    : m_strObserver(" "), m_fAperture(0.0f), m_fFocalLength(0.0f), m_fSecondary(0.0f), m_fEfficiency(100.0f),
      m_nRole(-1), m_strDescription(" "), m_pObserver(nullptr)
{
}

CTelescope::~CTelescope() { DeleteParts(); }

CTelescope& CTelescope::operator=(const CTelescope& other)
{
    if (this == &other) return *this;
    m_strObserver = other.m_strObserver;
    m_strType = other.m_strType;
    m_fAperture = other.m_fAperture;
    m_fFocalLength = other.m_fFocalLength;
    m_strFocalRatio = other.m_strFocalRatio;
    m_fSecondary = other.m_fSecondary;
    m_fEfficiency = other.m_fEfficiency;
    m_strBarrel = other.m_strBarrel;
    m_nRole = other.m_nRole;
    m_strLine = other.m_strLine;
    m_strDescription = other.m_strDescription;
    // The owner pointer is shared, not duplicated: both telescopes point at one observer.
    m_pObserver = other.m_pObserver;
    AppendPartCopies<CEyepiece>(m_eyepieces, other.m_eyepieces);
    AppendPartCopies<CFilter>(m_filters, other.m_filters);
    AppendPartCopies<CAccessory>(m_accessories, other.m_accessories);
    AppendPartCopies<CMounting>(m_mountings, other.m_mountings);
    return *this;
}

void CTelescope::DeleteParts()
{
    DeleteRegistryItems(m_eyepieces);
    DeleteRegistryItems(m_filters);
    DeleteRegistryItems(m_accessories);
    DeleteRegistryItems(m_mountings);
}

void CTelescope::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strObserver << m_strType << m_fAperture << m_fFocalLength << m_strFocalRatio << m_fSecondary
           << m_fEfficiency << m_strBarrel << static_cast<LONG>(m_nRole) << m_strLine << m_strDescription;
        // The observer is written as an object pointer after the scalar fields; the read side
        // mirrors this order exactly.
        ar << m_pObserver;
    } else {
        LONG role = 0;
        ar >> m_strObserver >> m_strType >> m_fAperture >> m_fFocalLength >> m_strFocalRatio >> m_fSecondary >>
            m_fEfficiency >> m_strBarrel >> role >> m_strLine >> m_strDescription;
        // The role travels as LONG whatever the width of int.
        m_nRole = role;
        ar >> m_pObserver;
    }
    // The part lists follow on both paths, so reading consumes exactly what storing wrote.
    m_eyepieces.SerializeOwned(ar);
    m_filters.SerializeOwned(ar);
    m_accessories.SerializeOwned(ar);
    m_mountings.SerializeOwned(ar);
}
