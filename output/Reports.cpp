/*
 * Copies and archives the three report switches and the prediction line fields. Loading reads in
 * storing order, and the form groups are neither copied nor stored.
 */
#include "output/Reports.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CReports, CObject, VERSIONABLE_SCHEMA | 12)

CReports::CReports() : m_bPredictions(1), m_bGrazes(1), m_bForms(1) {}

CReports& CReports::operator=(const CReports& other)
{
    m_bPredictions = other.m_bPredictions;
    m_bGrazes = other.m_bGrazes;
    m_bForms = other.m_bForms;
    m_fields = other.m_fields;
    return *this;
}

void CReports::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_bPredictions << m_bGrazes << m_bForms;
    else
        ar >> m_bPredictions >> m_bGrazes >> m_bForms;
    m_fields.Serialize(ar);
}
