/*
 * Holds the longest period for catalogue, selected and graze runs, each as a count and a unit
 * code. It copies them and stores all six as LONGs, the three counts before the three units. It
 * also converts a count into days.
 */
#include "registry/MaximumPeriod.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CMaximumPeriod, CObject, VERSIONABLE_SCHEMA | 12)

CMaximumPeriod::CMaximumPeriod()
    : m_nCatalogue(1), m_nSelected(1), m_nGrazes(1), m_nCatalogueUnit(2), m_nSelectedUnit(2), m_nGrazesUnit(2)
{
}

CMaximumPeriod::CMaximumPeriod(const CMaximumPeriod& other) : CObject() { *this = other; }

CMaximumPeriod& CMaximumPeriod::operator=(const CMaximumPeriod& other)
{
    if (this == &other) return *this;
    m_nCatalogue = other.m_nCatalogue;
    m_nSelected = other.m_nSelected;
    m_nGrazes = other.m_nGrazes;
    m_nCatalogueUnit = other.m_nCatalogueUnit;
    m_nSelectedUnit = other.m_nSelectedUnit;
    m_nGrazesUnit = other.m_nGrazesUnit;
    return *this;
}

void CMaximumPeriod::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nCatalogue) << static_cast<LONG>(m_nSelected) << static_cast<LONG>(m_nGrazes);
        ar << static_cast<LONG>(m_nCatalogueUnit) << static_cast<LONG>(m_nSelectedUnit)
           << static_cast<LONG>(m_nGrazesUnit);
    } else {
        // Reading fills a zeroed buffer of six LONGs in the stored order, counts first and then
        // units, and only then assigns the members.
        LONG values[6] = {};
        for (LONG& value : values) ar >> value;
        m_nCatalogue = values[0];
        m_nSelected = values[1];
        m_nGrazes = values[2];
        m_nCatalogueUnit = values[3];
        m_nSelectedUnit = values[4];
        m_nGrazesUnit = values[5];
    }
}

double CMaximumPeriod::ToDays(long value, int unit)
{
    switch (unit) {
    case 0: return static_cast<double>(value) / 24.0;
    case 1: return static_cast<double>(value);
    // Any unit other than 0 and 1 counts as years: 2 years give 2 x 365.25 + 1 = 731.5 days.
    default: return static_cast<double>(value) * 365.25 + 1.0;
    }
}
