/*
 * Provides the object machinery the registry builds on: a name-keyed table of runtime-class
 * descriptors, a doubly linked list of object pointers reached through opaque positions, and an
 * archive that appends values to a byte buffer when storing and consumes them through the read
 * cursor m_nRead when loading. Loading resolves each class by name through FromName, so a class
 * must have been passed to Register before an archive holding it is read. Writer and reader both
 * number each new class and each new object in order of first appearance, so a later repeat
 * travels as a small index.
 */
#include <cstring>
#include <string>

#include "platform/core/CArchive.h"
#include "platform/core/CObList.h"
#include "platform/core/CObject.h"

namespace {
// The map is a function-local static, so it is built on first call and exists even when Register
// runs from another file's static initializer.
std::map<std::string, const CRuntimeClass*>& Classes()
{
    static std::map<std::string, const CRuntimeClass*> classes;
    return classes;
}
} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};
const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Walks up the m_pBaseClass chain comparing descriptor addresses, not names, so a class counts
    // as derived from itself and the loop returns FALSE once the chain reaches null; e.g. with C
    // based on B, C->IsDerivedFrom(B) matches on the second step.
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}
// The key is a copy of the class name, so registering a second descriptor under the same name
// replaces the first.
void CRuntimeClass::Register(const CRuntimeClass* cls) { Classes()[cls->m_lpszClassName] = cls; }
const CRuntimeClass* CRuntimeClass::FromName(const char* name)
{
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second;
}

// Returns the element at pos and moves pos to the next node, which becomes null at the tail and
// ends the usual loop; pos must be a valid non-null position, and the returned reference lets the
// caller replace the stored pointer.
CObject*& CObList::GetNext(POSITION& pos) const
{
    Node* n = N(pos);
    pos = reinterpret_cast<POSITION>(n->next);
    return n->data;
}
CObject*& CObList::GetPrev(POSITION& pos) const
{
    Node* n = N(pos);
    pos = reinterpret_cast<POSITION>(n->prev);
    return n->data;
}
CObject*& CObList::GetAt(POSITION pos) const { return N(pos)->data; }
POSITION CObList::AddTail(CObject* p)
{
    Node* n = new Node{nullptr, m_pTail, p};
    if (m_pTail) m_pTail->next = n; else m_pHead = n;
    m_pTail = n;
    ++m_nCount;
    return reinterpret_cast<POSITION>(n);
}
POSITION CObList::AddHead(CObject* p)
{
    Node* n = new Node{m_pHead, nullptr, p};
    if (m_pHead) m_pHead->prev = n; else m_pTail = n;
    m_pHead = n;
    ++m_nCount;
    return reinterpret_cast<POSITION>(n);
}
POSITION CObList::InsertAfter(POSITION pos, CObject* p)
{
    if (pos == nullptr) return AddTail(p);
    Node* at = N(pos);
    Node* n = new Node{at->next, at, p};
    if (at->next) at->next->prev = n; else m_pTail = n;
    at->next = n;
    ++m_nCount;
    return reinterpret_cast<POSITION>(n);
}
POSITION CObList::InsertBefore(POSITION pos, CObject* p)
{
    if (pos == nullptr) return AddHead(p);
    Node* at = N(pos);
    Node* n = new Node{at, at->prev, p};
    if (at->prev) at->prev->next = n; else m_pHead = n;
    at->prev = n;
    ++m_nCount;
    return reinterpret_cast<POSITION>(n);
}
void CObList::RemoveAt(POSITION pos)
{
    Node* n = N(pos);
    // Relinks both neighbours, or moves m_pHead or m_pTail when the node sits at an end; only the
    // node is deleted, the object it pointed to is left alone, and pos is invalid afterwards.
    if (n->prev) n->prev->next = n->next; else m_pHead = n->next;
    if (n->next) n->next->prev = n->prev; else m_pTail = n->prev;
    delete n;
    --m_nCount;
}
CObject* CObList::RemoveHead()
{
    // Reads m_pHead without a check, so the list must not be empty.
    CObject* p = m_pHead->data;
    RemoveAt(reinterpret_cast<POSITION>(m_pHead));
    return p;
}
void CObList::RemoveAll()
{
    while (m_pHead) {
        Node* next = m_pHead->next;
        delete m_pHead;
        m_pHead = next;
    }
    m_pTail = nullptr;
    m_nCount = 0;
}
POSITION CObList::Find(const CObject* p, POSITION after) const
{
    Node* n = after ? N(after)->next : m_pHead;
    for (; n; n = n->next)
        if (n->data == p) return reinterpret_cast<POSITION>(n);
    return nullptr;
}
POSITION CObList::FindIndex(int index) const
{
    if (index < 0 || index >= m_nCount) return nullptr;
    Node* n = m_pHead;
    while (index-- > 0) n = n->next;
    return reinterpret_cast<POSITION>(n);
}
void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_nCount));
        for (Node* n = m_pHead; n; n = n->next) ar << n->data;
    } else {
        // Loading appends to whatever the list already holds and accepts any class, since
        // ReadObject gets no expected class.
        DWORD count = ar.ReadCount();
        while (count-- > 0) AddTail(ar.ReadObject(nullptr));
    }
}

CArchive& CArchive::Put(const void* p, size_t n)
{
    const BYTE* b = static_cast<const BYTE*>(p);
    m_buffer.insert(m_buffer.end(), b, b + n);
    return *this;
}
CArchive& CArchive::Get(void* p, size_t n)
{
    if (m_nRead + n > m_buffer.size()) throw CArchiveException(CArchiveException::endOfFile);
    std::memcpy(p, m_buffer.data() + m_nRead, n);
    m_nRead += n;
    return *this;
}
CArchive& CArchive::operator<<(const CString& s)
{
    const DWORD len = static_cast<DWORD>(s.GetLength());
    // Length prefix: under 255 a single byte; up to 0xFFFD the escape byte 0xFF and a WORD;
    // longer, 0xFF, WORD 0xFFFF and a DWORD. E.g. 300 characters write 0xFF, then 300 as a WORD,
    // then the 300 bytes, with no terminator.
    if (len < 255) *this << static_cast<BYTE>(len);
    else if (len < 0xFFFE) { *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(len); }
    else { *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << len; }
    return Put(s.c_str(), len);
}
CArchive& CArchive::operator>>(CString& s)
{
    BYTE b = 0;
    *this >> b;
    DWORD len = b;
    if (b == 0xFF) {
        WORD w = 0;
        *this >> w;
        len = w;
        if (w == 0xFFFF) *this >> len;
    }
    if (m_nRead + len > m_buffer.size()) throw CArchiveException(CArchiveException::endOfFile);
    s = CString(reinterpret_cast<const char*>(m_buffer.data() + m_nRead), static_cast<int>(len));
    m_nRead += len;
    return *this;
}
void CArchive::WriteCount(DWORD n)
{
    // Counts use the same escape: 70000 becomes WORD 0xFFFF then DWORD 70000, while 12 is a single
    // WORD.
    if (n < 0xFFFF) *this << static_cast<WORD>(n);
    else { *this << static_cast<WORD>(0xFFFF) << n; }
}
DWORD CArchive::ReadCount()
{
    WORD w = 0;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD n = 0;
    *this >> n;
    return n;
}
UINT CArchive::GetObjectSchema()
{
    UINT s = m_nObjectSchema;
    // Resets to (UINT)-1 after each read, so only the first call within one Serialize sees the
    // loaded schema.
    m_nObjectSchema = static_cast<UINT>(-1);
    return s;
}
void CArchive::WriteObject(const CObject* p)
{
    if (p == nullptr) { *this << static_cast<WORD>(0); return; }
    auto it = m_storeMap.find(p);
    // An object already written is sent as its index alone, so shared references are stored once.
    if (it != m_storeMap.end()) { *this << static_cast<WORD>(it->second); return; }
    const CRuntimeClass* cls = p->GetRuntimeClass();
    auto ci = m_storeMap.find(cls);
    if (ci != m_storeMap.end()) {
        *this << static_cast<WORD>(0x8000 | ci->second);
    } else {
        *this << static_cast<WORD>(0xFFFF) << static_cast<WORD>(cls->m_wSchema & 0x7FFFFFFF);
        const WORD len = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
        *this << len;
        Put(cls->m_lpszClassName, len);
        m_storeMap[cls] = m_nMapCount++;
    }
    // The object is numbered before its Serialize runs, so a reference back to it from inside its
    // own data is written as an index.
    m_storeMap[p] = m_nMapCount++;
    const_cast<CObject*>(p)->Serialize(*this);
}
CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    WORD tag = 0;
    *this >> tag;
    if (tag == 0) return nullptr;
    const CRuntimeClass* cls = nullptr;
    UINT schema = 0;
    // New class record: the name must be registered and, unless the class has VERSIONABLE_SCHEMA
    // set, the stored schema must equal its own; the class then takes the next slot of the three
    // parallel vectors.
    if (tag == 0xFFFF) {
        WORD wSchema = 0, len = 0;
        *this >> wSchema >> len;
        if (m_nRead + len > m_buffer.size()) throw CArchiveException(CArchiveException::endOfFile);
        std::string name(reinterpret_cast<const char*>(m_buffer.data() + m_nRead), len);
        m_nRead += len;
        cls = CRuntimeClass::FromName(name.c_str());
        if (cls == nullptr) throw CArchiveException(CArchiveException::badClass);
        if (!(cls->m_wSchema & VERSIONABLE_SCHEMA) && wSchema != cls->m_wSchema)
            throw CArchiveException(CArchiveException::badSchema);
        schema = wSchema;
        m_loadArray.push_back(cls);
        m_loadIsClass.push_back(true);
        m_loadSchema.push_back(schema);
    } else if (tag & 0x8000) {
        DWORD index = tag & 0x7FFF;
        if (index >= m_loadArray.size() || !m_loadIsClass[index]) throw CArchiveException(CArchiveException::badIndex);
        cls = static_cast<const CRuntimeClass*>(m_loadArray[index]);
        schema = m_loadSchema[index];
    } else {
        // Any other tag refers to an object already loaded, which is returned without reading a
        // body again.
        if (tag >= m_loadArray.size() || m_loadIsClass[tag]) throw CArchiveException(CArchiveException::badIndex);
        CObject* ob = static_cast<CObject*>(const_cast<void*>(m_loadArray[tag]));
        if (expected && !ob->IsKindOf(expected)) throw CArchiveException(CArchiveException::badClass);
        return ob;
    }
    if (expected && !cls->IsDerivedFrom(expected)) throw CArchiveException(CArchiveException::badClass);
    CObject* ob = cls->CreateObject();
    if (ob == nullptr) throw CArchiveException(CArchiveException::badClass);
    m_loadArray.push_back(ob);
    m_loadIsClass.push_back(false);
    m_loadSchema.push_back(0);
    // Saving and restoring around Serialize keeps a nested ReadObject from changing the schema the
    // outer object sees.
    const UINT saved = m_nObjectSchema;
    m_nObjectSchema = schema;
    ob->Serialize(*this);
    m_nObjectSchema = saved;
    return ob;
}
