/*
 * Copies and serializes one accessory record. Assignment copies all five fields, and Serialize
 * writes and reads them in one fixed order: type, magnification, field of view, barrel, line.
 */
#include "registry/Accessory.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CAccessory, CObject, VERSIONABLE_SCHEMA | 12)

CAccessory::CAccessory() : m_strType(" "), m_dMagnification(0.0), m_dFieldOfView(0.0) {}

// Copy construction goes through the assignment operator, so the two cannot drift apart.
CAccessory::CAccessory(const CAccessory& other) : CObject() { *this = other; }

CAccessory& CAccessory::operator=(const CAccessory& other)
{
    if (this == &other) return *this;
    m_strType = other.m_strType;
    m_dMagnification = other.m_dMagnification;
    m_dFieldOfView = other.m_dFieldOfView;
    m_strBarrel = other.m_strBarrel;
    m_strLine = other.m_strLine;
    return *this;
}

void CAccessory::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strType << m_dMagnification << m_dFieldOfView << m_strBarrel << m_strLine;
    } else {
        // Loading keeps exactly the storing order, and neither branch looks at the schema number.
        ar >> m_strType >> m_dMagnification >> m_dFieldOfView >> m_strBarrel >> m_strLine;
    }
}
