/*
 * Reads and writes values and objects in a byte vector held by reference, so the caller's vector
 * must outlive the archive. In store mode Put appends to the vector; in load mode Get reads
 * forward from m_nRead. The numeric operators copy a fixed number of raw bytes for each value, in
 * the machine's byte order. Objects go through WriteObject and ReadObject: the store map and the
 * load arrays number the objects and classes already seen.
 */
#pragma once

// Interim stand-in (see CObject.h): a memory archive in the class
// library's persistent object format.

#include <map>
#include <vector>

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchiveException {
public:
    // The cause a thrown CArchiveException carries in m_cause.
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause) : m_cause(cause) {}
    int m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    CArchive(std::vector<BYTE>& buffer, Mode mode) : m_buffer(buffer), m_bLoading(mode == load) {}

    BOOL IsStoring() const { return !m_bLoading; }
    BOOL IsLoading() const { return m_bLoading; }
    UINT GetObjectSchema();

    CArchive& operator<<(BYTE v) { return Put(&v, 1); }
    CArchive& operator<<(WORD v) { return Put(&v, 2); }
    CArchive& operator<<(LONG v) { return Put(&v, 4); }
    CArchive& operator<<(DWORD v) { return Put(&v, 4); }
    CArchive& operator<<(float v) { return Put(&v, 4); }
    CArchive& operator<<(double v) { return Put(&v, 8); }
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const CObject* p) { WriteObject(p); return *this; }

    CArchive& operator>>(BYTE& v) { return Get(&v, 1); }
    CArchive& operator>>(WORD& v) { return Get(&v, 2); }
    CArchive& operator>>(LONG& v) { return Get(&v, 4); }
    CArchive& operator>>(DWORD& v) { return Get(&v, 4); }
    CArchive& operator>>(float& v) { return Get(&v, 4); }
    CArchive& operator>>(double& v) { return Get(&v, 8); }
    CArchive& operator>>(CString& s);

    void WriteObject(const CObject* p);
    CObject* ReadObject(const CRuntimeClass* expected);
    void WriteCount(DWORD n);
    DWORD ReadCount();

    // TRUE once every byte of the buffer has been read.
    BOOL AtEnd() const { return m_nRead >= m_buffer.size(); }

private:
    CArchive& Put(const void* p, size_t n);
    CArchive& Get(void* p, size_t n);

    std::vector<BYTE>& m_buffer;
    size_t m_nRead = 0;
    bool m_bLoading;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    std::map<const void*, DWORD> m_storeMap;
    // Each of the three load arrays starts with one entry at index 0, and m_nMapCount starts at 1,
    // so the first object or class stored gets number 1.
    std::vector<const void*> m_loadArray{nullptr};
    std::vector<bool> m_loadIsClass{false};
    std::vector<UINT> m_loadSchema{0};
    DWORD m_nMapCount = 1;
};
