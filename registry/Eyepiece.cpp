/*
 * Copies and serializes one eyepiece record. Assignment copies all five fields, and Serialize uses
 * one order for storing and loading, with the focal length ahead of the field of view, unlike the
 * order the members are declared in.
 */
#include "registry/Eyepiece.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CEyepiece, CObject, VERSIONABLE_SCHEMA | 14)

CEyepiece::CEyepiece() : m_dFieldOfView(0.0), m_dFocalLength(0.0) {}

CEyepiece::CEyepiece(const CEyepiece& other) : CObject() { *this = other; }

CEyepiece& CEyepiece::operator=(const CEyepiece& other)
{
    if (this == &other) return *this;
    m_strType = other.m_strType;
    m_dFieldOfView = other.m_dFieldOfView;
    m_dFocalLength = other.m_dFocalLength;
    m_strBarrel = other.m_strBarrel;
    m_strLine = other.m_strLine;
    return *this;
}

void CEyepiece::Serialize(CArchive& ar)
{
    // The focal length is stored before the field of view.
    if (ar.IsStoring()) {
        ar << m_strType << m_dFocalLength << m_dFieldOfView << m_strBarrel << m_strLine;
    } else {
        // Loading must keep this same order, or the focal length and field of view would trade
        // places.
        ar >> m_strType >> m_dFocalLength >> m_dFieldOfView >> m_strBarrel >> m_strLine;
    }
}
