#pragma once

// CArchive: the class library's persistent object format, byte for byte.
//   numbers      little-endian; BYTE 1, WORD 2, LONG/int/BOOL/DWORD/float 4, double 8
//   CString      length as BYTE (< 255), else FF + WORD (< 0xFFFE), else FF FFFF + DWORD; then the bytes
//   count        WORD (< 0xFFFF), else FFFF + DWORD
//   object       WORD 0 = null; WORD index (< 0x7FFF) or 7FFF + DWORD = an object already in the archive;
//                else a class part, then the object's own Serialize:
//                  new class:   FFFF, WORD schema, WORD name length, name
//                  known class: WORD 8000|index (or 7FFF + DWORD 80000000|index)
// Classes and objects share one index space per archive, from 1; an object
// takes its index before its Serialize runs, so references back to it work.
//
// Reading is hardened. Every fault (truncated data, unknown class, wrong class,
// schema, index, a count beyond the data, object records nested more than
// 256 deep) throws CArchiveException, and after
// a fault every further call throws too. Objects created by a read belong to
// the archive until an owner takes them: an owning list or pointer calls
// TakeOwnership (CObList::SerializeOwned does it for lists). When the read
// fails, the archive deletes every object it created that no owner took, so
// the caller only deletes what its own owning lists hold. Close() on a
// loading archive fails when a created object was never taken, and
// TakeOwnership fails for an object that has an owner already or whose own
// Serialize is still running (it would own itself).
//
//   CFile file;
//   if (file.Open(path, CFile::modeRead)) {
//       try {
//           CArchive ar(&file, CArchive::load);
//           table.Serialize(ar);
//           ar.Close();
//       } catch (const CArchiveException&) { table.DeleteAll(); }
//   }

#include <concepts>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

class PLATFORM_API CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // A storing archive that was not closed flushes (unless bNoFlushOnDelete
    // or an exception is on its way); a loading archive destroyed after a
    // fault, or while an exception passes, deletes the objects no owner took.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    // Raw bytes. Read returns fewer than nMax only at the end of the data.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();
    // Ends the archive without flushing or checking; created objects that no
    // owner took are deleted.
    void Abort();

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(char value) { return *this << static_cast<BYTE>(value); }
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value) { return *this << static_cast<WORD>(value); }
    CArchive& operator<<(LONG value);  // also int and BOOL
    CArchive& operator<<(DWORD value);  // also UINT
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& value);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& value);

    void WriteCount(DWORD count);
    DWORD ReadCount();

    void WriteObject(const CObject* pOb);
    // Reads an object record or reference; the object must be of the class
    // pClassRefRequested or derived from it (null: any class).
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);

    // The schema stored with the class of the object now being read, once;
    // then (UINT)-1 until the next object.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // See the header comment. A null pointer is ignored; when storing it does nothing.
    void TakeOwnership(CObject* pOb);

    // Free for the application (the document being read or written).
    CObject* m_pDocument = nullptr;

private:
    struct LoadEntry {
        const CRuntimeClass* pClass;  // the class (for a class entry) or the object's class
        CObject* pObject;             // null for a class entry
        UINT nSchema;                 // stored schema of the class
        bool bOwned;
        bool bLoading;
    };

    [[noreturn]] void Fail(int cause);
    void CheckUsable(bool loading);
    void FillBuffer(UINT needed);
    void ReadExact(void* p, UINT n);
    void WriteClassPart(const CRuntimeClass* pClass);
    DWORD NewIndex();
    void DeleteUnowned();

    CFile* m_pFile;
    bool m_bLoading;
    bool m_bNoFlushOnDelete;
    int m_nUncaught;
    bool m_bClosed = false;
    bool m_bFailed = false;
    std::vector<BYTE> m_buffer;
    std::size_t m_bufferPos = 0;   // loading: next byte to give
    std::size_t m_bufferEnd = 0;   // loading: end of valid bytes; storing: bytes held
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    DWORD m_nMapCount = 1;         // next index; 0 is the null reference
    int m_nDepth = 0;              // object records now being read, one inside the other
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadEntry> m_loadMap;
    std::unordered_map<const CObject*, DWORD> m_loadIndex;
};

// Any pointer to a CObject-derived object goes in as an object record.
inline CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

// Typed extraction: the stored object must be a T (or derived from it).
template <class T>
    requires std::derived_from<T, CObject>
CArchive& operator>>(CArchive& ar, T*& pOb)
{
    pOb = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}

template <class T>
    requires std::derived_from<T, CObject>
CArchive& operator>>(CArchive& ar, const T*& pOb)
{
    pOb = static_cast<const T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}
