// CObList: one heap node per element, so positions stay valid until their
// element is removed.

#include "platform/core/CObList.h"

#include <cstdlib>

namespace platform {
// A list node holds only the element's pointer; nodes are freed by the list, never the objects
// they point to.
struct ListNode {
    CObject* data;
    ListNode* prev;
    ListNode* next;
};
}  // namespace platform

using platform::ListNode;

IMPLEMENT_DYNAMIC(CObList, CObject)

CObList::CObList(int) {}

// Only the nodes are deleted; the elements' objects stay alive for whoever owns them.
CObList::~CObList() { RemoveAll(); }

// A null prev makes the node the new head and a null next makes it the new tail. The FindIndex
// cache is cleared because indexes after the insertion shift.
ListNode* CObList::NewNode(CObject* element, ListNode* prev, ListNode* next)
{
    ListNode* node = new ListNode{element, prev, next};
    m_pFound = nullptr;
    (prev ? prev->next : m_pHead) = node;
    (next ? next->prev : m_pTail) = node;
    ++m_nCount;
    return node;
}

// Every accessor goes through here, so a null position, or the head of an empty list, throws
// std::out_of_range rather than dereferencing null.
ListNode* CObList::Check(POSITION pos)
{
    if (!pos)
        throw std::out_of_range("CObList: null position");
    return pos;
}

CObject*& CObList::GetHead() { return Check(m_pHead)->data; }
CObject* CObList::GetHead() const { return Check(m_pHead)->data; }
CObject*& CObList::GetTail() { return Check(m_pTail)->data; }
CObject* CObList::GetTail() const { return Check(m_pTail)->data; }

// The element is read before the node is freed; an empty list throws from GetHead.
CObject* CObList::RemoveHead()
{
    CObject* element = GetHead();
    RemoveAt(m_pHead);
    return element;
}

CObject* CObList::RemoveTail()
{
    CObject* element = GetTail();
    RemoveAt(m_pTail);
    return element;
}

POSITION CObList::AddHead(CObject* newElement) { return NewNode(newElement, nullptr, m_pHead); }
POSITION CObList::AddTail(CObject* newElement) { return NewNode(newElement, m_pTail, nullptr); }

void CObList::RemoveAll()
{
    for (ListNode* node = m_pHead; node;) {
        ListNode* next = node->next;
        delete node;
        node = next;
    }
    m_pHead = m_pTail = m_pFound = nullptr;
    m_nCount = 0;
}

CObject*& CObList::GetNext(POSITION& pos)
{
    ListNode* node = Check(pos);
    pos = node->next;
    return node->data;
}

// The const form reuses the non-const walk, which changes only the caller's pos, never the list.
CObject* CObList::GetNext(POSITION& pos) const { return const_cast<CObList*>(this)->GetNext(pos); }

CObject*& CObList::GetPrev(POSITION& pos)
{
    ListNode* node = Check(pos);
    pos = node->prev;
    return node->data;
}

CObject* CObList::GetPrev(POSITION& pos) const { return const_cast<CObList*>(this)->GetPrev(pos); }

CObject*& CObList::GetAt(POSITION pos) { return Check(pos)->data; }
CObject* CObList::GetAt(POSITION pos) const { return Check(pos)->data; }
void CObList::SetAt(POSITION pos, CObject* newElement) { Check(pos)->data = newElement; }

void CObList::RemoveAt(POSITION pos)
{
    ListNode* node = Check(pos);
    // Removal shifts later indexes, so the FindIndex cache is cleared.
    m_pFound = nullptr;
    (node->prev ? node->prev->next : m_pHead) = node->next;
    (node->next ? node->next->prev : m_pTail) = node->prev;
    delete node;
    --m_nCount;
}

// A null position inserts at the head; InsertAfter with a null position inserts at the tail.
POSITION CObList::InsertBefore(POSITION pos, CObject* newElement)
{
    return pos ? NewNode(newElement, pos->prev, pos) : AddHead(newElement);
}

POSITION CObList::InsertAfter(POSITION pos, CObject* newElement)
{
    return pos ? NewNode(newElement, pos, pos->next) : AddTail(newElement);
}

// Matching is by pointer identity; the search begins after startAfter, or at the head when
// startAfter is null.
POSITION CObList::Find(CObject* searchValue, POSITION startAfter) const
{
    for (ListNode* node = startAfter ? startAfter->next : m_pHead; node; node = node->next)
        if (node->data == searchValue)
            return node;
    return nullptr;
}

// The walk starts from whichever is nearest: the head, the tail, or the last index found. Example:
// with 10 elements and index 7, the tail (9) is nearer than the head; if index 6 was found last,
// it wins with a single step. Out-of-range indexes give null.
POSITION CObList::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    ListNode* node = m_pHead;
    int at = 0;
    if (m_nCount - 1 - nIndex < nIndex) {
        node = m_pTail;
        at = m_nCount - 1;
    }
    if (m_pFound && std::abs(nIndex - m_nFound) < std::abs(nIndex - at)) {
        node = m_pFound;
        at = m_nFound;
    }
    for (; at < nIndex; ++at)
        node = node->next;
    for (; at > nIndex; --at)
        node = node->prev;
    m_pFound = node;
    m_nFound = nIndex;
    return node;
}

int CObList::IndexOf(const CObject* searchValue) const
{
    int index = 0;
    for (ListNode* node = m_pHead; node; node = node->next, ++index)
        if (node->data == searchValue)
            return index;
    return -1;
}

void CObList::Serialize(CArchive& ar) { SerializeElements(ar, nullptr, false); }

void CObList::SerializeOwned(CArchive& ar) { SerializeElements(ar, nullptr, true); }

void CObList::SerializeElements(CArchive& ar, const CRuntimeClass* pClass, bool owned, DWORD nMaxCount)
{
    // Storing writes the count and then each element as an object record; null elements are
    // allowed here.
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_nCount));
        for (ListNode* node = m_pHead; node; node = node->next)
            ar << node->data;
        return;
    }
    // Each element costs at least two bytes, so a hostile count ends at the
    // end of the data, never in a huge allocation; each element read costs
    // far more in memory than in the file, hence the caller's bound.
    DWORD n = ar.ReadCount();
    // A count above the caller's bound fails as generic and names the archive's file.
    if (n > nMaxCount)
        throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    for (; n; --n) {
        // A null pClass accepts an object of any class.
        CObject* element = ar.ReadObject(pClass);
        if (owned) {
            // An owner never writes a null element; its readers rely on that.
            if (!element)
                throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
            ar.TakeOwnership(element);  // before it joins the list: never two owners
        }
        // Without owned, the list takes no ownership, so the archive still holds any object first
        // created here until some other owner takes it.
        AddTail(element);
    }
}
