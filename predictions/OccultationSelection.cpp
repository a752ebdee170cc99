/*
 * Holds which predictions the lists show, and stores and loads the selection as seven ints in one
 * fixed order used for both directions.
 */
#include "predictions/OccultationSelection.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(COccultationSelection, CObject, VERSIONABLE_SCHEMA | 12)

COccultationSelection::COccultationSelection()
    : m_bShowAll(1), m_nReserved(0), m_nLimb(0), m_nObservability(0), m_nPhenomenon(0), m_nType(0), m_nObjects(0)
{
}

void COccultationSelection::Serialize(CArchive& ar)
{
    // The stored order differs from the member order; the storing and loading lines must stay in
    // step field by field.
    if (ar.IsStoring())
        ar << m_bShowAll << m_nObjects << m_nType << m_nPhenomenon << m_nLimb << m_nObservability << m_nReserved;
    else
        ar >> m_bShowAll >> m_nObjects >> m_nType >> m_nPhenomenon >> m_nLimb >> m_nObservability >> m_nReserved;
}
