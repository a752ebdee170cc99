/*
 * Keeps CObject pointers in a doubly linked list of nodes. A POSITION is a node's address cast to
 * an opaque pointer, and GetNext and GetPrev step it along the list. Copying is deleted, so two
 * lists never share nodes. The destructor calls RemoveAll.
 */
#pragma once

// Interim stand-in (see CObject.h).

#include "platform/core/WinTypes.h"

class CArchive;
class CObject;
struct __POSITION {};
using POSITION = __POSITION*;

class CObList {
public:
    CObList() = default;
    ~CObList() { RemoveAll(); }
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pHead); }
    POSITION GetTailPosition() const { return reinterpret_cast<POSITION>(m_pTail); }
    CObject*& GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos) const;
    CObject*& GetAt(POSITION pos) const;
    // Reads through m_pHead without a check, so call it only on a non-empty list; GetTail has the
    // same rule.
    CObject* GetHead() const { return m_pHead->data; }
    CObject* GetTail() const { return m_pTail->data; }
    POSITION AddTail(CObject* p);
    POSITION AddHead(CObject* p);
    POSITION InsertAfter(POSITION pos, CObject* p);
    POSITION InsertBefore(POSITION pos, CObject* p);
    void RemoveAt(POSITION pos);
    CObject* RemoveHead();
    void RemoveAll();
    POSITION Find(const CObject* p, POSITION after = nullptr) const;
    POSITION FindIndex(int index) const;
    void Serialize(CArchive& ar);

private:
    struct Node {
        Node* next;
        Node* prev;
        CObject* data;
    };
    // Turns a POSITION back into the node it was made from; only POSITIONs from this list are
    // valid here.
    static Node* N(POSITION pos) { return reinterpret_cast<Node*>(pos); }
    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
};
