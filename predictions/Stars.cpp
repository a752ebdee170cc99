#include "predictions/Stars.h"

#include "catalogue/XZCatalogueSize.h"
#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStars, CObject, VERSIONABLE_SCHEMA | 12)

CStars::CStars() : m_nCount(0), m_nPosition(0), m_bPredictStars(1), m_nMode(0) {}

CStars::~CStars() { DeleteContents(); }

void CStars::DeleteContents()
{
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
    m_nCount = 0;
    m_nPosition = 0;
}

CStars& CStars::operator=(const CStars& other)
{
    if (&other == this)
        return *this;
    m_bPredictStars = other.m_bPredictStars;
    m_nMode = other.m_nMode;
    m_nPosition = other.m_nPosition;
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
    // A count beyond the list copies the list: the search walks m_nCount entries.
    int copied = 0;
    for (POSITION pos = other.m_list.GetHeadPosition(); pos != nullptr && copied < other.m_nCount; ++copied)
        m_list.AddHead(new CStarList(other.m_list.GetNext(pos)->m_nIndex));
    m_nCount = copied;
    return *this;
}

void CStars::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nCount << m_nPosition << m_bPredictStars << m_nMode;
        m_list.SerializeOwned(ar);
    } else {
        ar >> m_nCount >> m_nPosition >> m_bPredictStars >> m_nMode;
        // The user picks stars from the catalogue one by one: a longer list
        // is damaged data, refused before its entries fill the memory.
        m_list.SerializeOwned(ar, g_nXZStarCount);
        // The search walks m_nCount entries: a stored count that differs
        // from the list would walk past it.
        m_nCount = m_list.GetCount();
    }
}
