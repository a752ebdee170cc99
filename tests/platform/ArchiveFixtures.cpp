// The archive test classes.

#include "ArchiveFixtures.h"

// Registers the archive test classes and implements their Serialize methods. Each method writes
// its fields in a fixed order when storing and reads them back in the same order when loading. The
// owning lists go through SerializeOwned, while Document's reference list uses plain Serialize.
// CItem and CVersioned carry versionable schemas and record the schema the archive reports while
// they load; CDeltaTime does not.
IMPLEMENT_SERIAL(CDeltaTime, CObject, 1)
IMPLEMENT_SERIAL(CItem, CObject, VERSIONABLE_SCHEMA | 12)
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 14)

void CDeltaTime::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Month and year are stored as two-byte WORDs, which the load side reads into WORD
        // temporaries before widening them to int.
        ar << m_dJulianDate << static_cast<WORD>(m_nMonth) << static_cast<WORD>(m_nYear) << m_fDeltaT << m_strLine;
    } else {
        WORD month, year;
        ar >> m_dJulianDate >> month >> year >> m_fDeltaT >> m_strLine;
        m_nMonth = month;
        m_nYear = year;
    }
}

CItem::~CItem()
{
    --live;
    POSITION pos = m_children.GetHeadPosition();
    while (pos)
        delete m_children.GetNext(pos);
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_pLink;
    } else {
        // The schema is taken before any field is read; the SchemaRules test shows the archive
        // reports it only once per object.
        m_nSchemaRead = ar.GetObjectSchema();
        ar >> m_strName >> m_pLink;
    }
    m_children.SerializeOwned(ar);
}

void CVersioned::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nValue;
    } else {
        m_nSchemaRead = ar.GetObjectSchema();
        // A schema-12 record has no value field, so m_nValue keeps its default of 0 and the
        // record's remaining bytes are not read.
        if (m_nSchemaRead >= 14)
            ar >> m_nValue;
    }
}

void DeltaTable::DeleteAll()
{
    while (!m_list.IsEmpty())
        delete m_list.RemoveHead();
}

void DeltaTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nCount);
    } else {
        WORD count;
        ar >> count;
        m_nCount = count;
    }
    m_list.SerializeOwned(ar);
}

void Document::DeleteAll()
{
    while (!m_owned.IsEmpty())
        delete m_owned.RemoveHead();
    while (!m_owned2.IsEmpty())
        delete m_owned2.RemoveHead();
    m_refs.RemoveAll();
}

void Document::Serialize(CArchive& ar)
{
    m_owned.SerializeOwned(ar);
    m_owned2.SerializeOwned(ar);
    m_refs.Serialize(ar);
}
