#pragma once

// CObList: a doubly linked list of CObject pointers with stable positions.
// It never deletes its elements; the class that holds the list decides
// whether it owns them. CTypedObList<T> is the same list for one class,
// whose reading refuses elements of any other class.
//
// Stored form: the archive's count, then each element as an object record or
// reference. Reading appends to what the list holds. Serialize treats the
// elements as references; SerializeOwned also tells the archive that the
// list's holder owns each element read (see CArchive::TakeOwnership) and
// refuses a null element, which an owning list never stores; given a
// largest count, it refuses a longer list at its count, before any element
// is read.

#include <cstddef>
#include <stdexcept>

#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

namespace platform {
struct ListNode;
}  // namespace platform

// An element's place in a list; null before the first and after the last.
using POSITION = platform::ListNode*;

class PLATFORM_API CObList : public CObject {
    DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int nBlockSize = 10);
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // These throw std::out_of_range on an empty list.
    CObject*& GetHead();
    CObject* GetHead() const;
    CObject*& GetTail();
    CObject* GetTail() const;
    CObject* RemoveHead();
    CObject* RemoveTail();

    POSITION AddHead(CObject* newElement);
    POSITION AddTail(CObject* newElement);
    void RemoveAll();

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    // The element at pos; pos moves to the next (previous) element.
    CObject*& GetNext(POSITION& pos);
    CObject* GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos);
    CObject* GetPrev(POSITION& pos) const;

    CObject*& GetAt(POSITION pos);
    CObject* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, CObject* newElement);
    void RemoveAt(POSITION pos);

    // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, CObject* newElement);
    POSITION InsertAfter(POSITION pos, CObject* newElement);

    // The first position holding the pointer, after startAfter when given.
    POSITION Find(CObject* searchValue, POSITION startAfter = nullptr) const;
    // The position of the zero-based index, or null. The walk starts at
    // the head, the tail or the index found last, whichever is nearest, so
    // indexes taken in turn (page rows, Next and Previous) cost a step each.
    POSITION FindIndex(int nIndex) const;
    // The zero-based index of the first element holding the pointer, or -1.
    int IndexOf(const CObject* searchValue) const;

    void Serialize(CArchive& ar) override;
    void SerializeOwned(CArchive& ar);

    // No bound on the count read.
    static constexpr DWORD nAnyCount = 0xFFFFFFFF;

protected:
    // Reading checks each element against pClass (null: any class).
    void SerializeElements(CArchive& ar, const CRuntimeClass* pClass, bool owned, DWORD nMaxCount = nAnyCount);

private:
    platform::ListNode* NewNode(CObject* element, platform::ListNode* prev, platform::ListNode* next);
    static platform::ListNode* Check(POSITION pos);

    platform::ListNode* m_pHead = nullptr;
    platform::ListNode* m_pTail = nullptr;
    int m_nCount = 0;
    // The index FindIndex found last and its node; forgotten whenever an
    // element comes or goes.
    mutable platform::ListNode* m_pFound = nullptr;
    mutable int m_nFound = -1;
};

template <class T>
class CTypedObList : public CObList {
public:
    explicit CTypedObList(int nBlockSize = 10) : CObList(nBlockSize) {}

    T* GetHead() const { return static_cast<T*>(CObList::GetHead()); }
    T* GetTail() const { return static_cast<T*>(CObList::GetTail()); }
    T* RemoveHead() { return static_cast<T*>(CObList::RemoveHead()); }
    T* RemoveTail() { return static_cast<T*>(CObList::RemoveTail()); }
    POSITION AddHead(T* newElement) { return CObList::AddHead(newElement); }
    POSITION AddTail(T* newElement) { return CObList::AddTail(newElement); }
    T* GetNext(POSITION& pos) const { return static_cast<T*>(CObList::GetNext(pos)); }
    T* GetPrev(POSITION& pos) const { return static_cast<T*>(CObList::GetPrev(pos)); }
    T* GetAt(POSITION pos) const { return static_cast<T*>(CObList::GetAt(pos)); }
    void SetAt(POSITION pos, T* newElement) { CObList::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION pos, T* newElement) { return CObList::InsertBefore(pos, newElement); }
    POSITION InsertAfter(POSITION pos, T* newElement) { return CObList::InsertAfter(pos, newElement); }
    POSITION Find(T* searchValue, POSITION startAfter = nullptr) const { return CObList::Find(searchValue, startAfter); }

    void Serialize(CArchive& ar) override { SerializeElements(ar, T::GetThisClass(), false); }
    void SerializeOwned(CArchive& ar, DWORD nMaxCount = nAnyCount)
    {
        SerializeElements(ar, T::GetThisClass(), true, nMaxCount);
    }
};
