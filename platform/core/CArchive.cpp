// The archive format and its hardened reader.

#include "platform/core/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "the archive copies numbers as little-endian bytes");

namespace {

// Tag words of an object reference. kNullTag is a null pointer, kNewClassTag starts a class
// record, and kClassTag flags a class reference. kBigObjectTag says a DWORD index follows, and in
// that DWORD kBigClassTag flags a class.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
// NewIndex fails past this count, which keeps every index clear of the kBigClassTag bit.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
// Strings are read in pieces of this size.
constexpr UINT kStringChunk = 64 * 1024;
// Object records read inside object records. The program's own files nest
// a few levels; a hostile chain of records must not exhaust the stack.
constexpr int kMaxObjectDepth = 256;

}  // namespace

// m_nUncaught records the exceptions already in flight, so the destructor can tell whether it runs
// during an unwinding that began after construction.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_bLoading(nMode & load), m_bNoFlushOnDelete(nMode & bNoFlushOnDelete), m_nUncaught(std::uncaught_exceptions())
{
    if (!pFile)
        throw std::logic_error("CArchive needs a file");
    // The buffer holds at least 128 bytes, whatever nBufSize asks for.
    m_buffer.resize(static_cast<std::size_t>(std::max(nBufSize, 128)));
    // Index 0 is reserved for null. ReadObject returns nullptr for the null tag and rejects any
    // other reference to index 0.
    m_loadMap.push_back(LoadEntry{nullptr, nullptr, 0, true, false});  // index 0: null
}

CArchive::~CArchive()
{
    if (m_bClosed)
        return;
    // Destroyed while an exception leaves the reading code: the read failed.
    const bool failed = m_bFailed || std::uncaught_exceptions() > m_nUncaught;
    if (m_bLoading) {
        // Without a failure the objects are the application's, even if it
        // never closed the archive or took them.
        if (failed)
            DeleteUnowned();
    } else if (!failed && !m_bNoFlushOnDelete) {
        try {
            Flush();
        } catch (const CException&) {
            // A destructor cannot report it; Close() does.
        }
    }
}

void CArchive::Fail(int cause)
{
    // After Fail, CheckUsable rejects every further read or write with a generic exception.
    m_bFailed = true;
    throw CArchiveException(cause, m_pFile->GetFilePath());
}

void CArchive::CheckUsable(bool loading)
{
    if (m_bFailed || m_bClosed)
        throw CArchiveException(CArchiveException::generic, m_pFile->GetFilePath());
    if (loading != m_bLoading)
        throw CArchiveException(loading ? CArchiveException::writeOnly : CArchiveException::readOnly, m_pFile->GetFilePath());
}

// ---- raw bytes ----

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckUsable(true);
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    try {
        while (done < nMax) {
            // The buffer is refilled only when empty. With a 128-byte buffer, a 4-byte read fills
            // up to 128 bytes and copies 4, while a 500-byte read goes to the file in a single
            // call.
            if (m_bufferPos == m_bufferEnd) {
                const UINT rest = nMax - done;
                if (rest >= m_buffer.size()) {
                    // Large reads go straight to the caller's buffer.
                    const UINT n = m_pFile->Read(out + done, rest);
                    done += n;
                    break;
                }
                m_bufferPos = 0;
                m_bufferEnd = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
                // A file that returns nothing ends the read early, and the caller sees done <
                // nMax.
                if (m_bufferEnd == 0)
                    break;
            }
            const std::size_t n = std::min<std::size_t>(nMax - done, m_bufferEnd - m_bufferPos);
            std::memcpy(out + done, m_buffer.data() + m_bufferPos, n);
            m_bufferPos += n;
            done += static_cast<UINT>(n);
        }
    } catch (const CFileException&) {
        m_bFailed = true;
        throw;
    }
    return done;
}

void CArchive::ReadExact(void* p, UINT n)
{
    // Any short read fails the archive, including end of file in the middle of a value.
    if (Read(p, n) != n)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckUsable(false);
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    try {
        while (nMax) {
            // A full buffer is written only when more bytes arrive, so the tail always waits for
            // Flush.
            if (m_bufferEnd == m_buffer.size()) {
                m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_bufferEnd));
                m_bufferEnd = 0;
            }
            const std::size_t n = std::min<std::size_t>(nMax, m_buffer.size() - m_bufferEnd);
            std::memcpy(m_buffer.data() + m_bufferEnd, in, n);
            m_bufferEnd += n;
            in += n;
            nMax -= static_cast<UINT>(n);
        }
    } catch (const CFileException&) {
        m_bFailed = true;
        throw;
    }
}

void CArchive::Flush()
{
    // Does nothing while loading, after a failure, or once the archive is closed.
    if (m_bLoading || m_bFailed || m_bClosed)
        return;
    try {
        if (m_bufferEnd)
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_bufferEnd));
        m_bufferEnd = 0;
    } catch (const CFileException&) {
        m_bFailed = true;
        throw;
    }
}

void CArchive::Close()
{
    if (m_bClosed)
        return;
    if (m_bFailed)
        throw CArchiveException(CArchiveException::generic, m_pFile->GetFilePath());
    // Fail throws before m_bClosed is set, so the archive stays open and failed, and its
    // destructor deletes the unowned objects.
    if (m_bLoading) {
        // An object that nobody owns would leak, or be reachable only through
        // references: the data are not what this program writes.
        for (const LoadEntry& entry : m_loadMap)
            if (entry.pObject && !entry.bOwned)
                Fail(CArchiveException::generic);
    } else {
        Flush();
    }
    m_bClosed = true;
}

void CArchive::Abort()
{
    if (m_bClosed)
        return;
    // Unlike Close, this drops the unowned objects without raising an error.
    DeleteUnowned();
    m_bClosed = true;
}

void CArchive::DeleteUnowned()
{
    // Newest first; an owner deletes what it took, so each object goes once.
    std::vector<CObject*> doomed;
    for (auto it = m_loadMap.rbegin(); it != m_loadMap.rend(); ++it)
        if (it->pObject && !it->bOwned)
            doomed.push_back(it->pObject);
    // The entries and the pointer index are cleared before the deletes, so TakeOwnership can no
    // longer find a freed object. Size 1 keeps the null entry.
    m_loadMap.resize(1);
    m_loadIndex.clear();
    for (CObject* p : doomed)
        delete p;
}

// ---- primitives ----

CArchive& CArchive::operator<<(BYTE value)
{
    Write(&value, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD value)
{
    Write(&value, 2);
    return *this;
}

CArchive& CArchive::operator<<(LONG value)
{
    Write(&value, 4);
    return *this;
}

CArchive& CArchive::operator<<(DWORD value)
{
    Write(&value, 4);
    return *this;
}

CArchive& CArchive::operator<<(float value)
{
    Write(&value, 4);
    return *this;
}

CArchive& CArchive::operator<<(double value)
{
    Write(&value, 8);
    return *this;
}

CArchive& CArchive::operator<<(const CString& value)
{
    const std::size_t length = value.Bytes().size();
    // The length prefix is one byte under 255. Under 0xFFFE it is the byte 0xFF and a WORD;
    // otherwise it is 0xFF, 0xFFFF and a DWORD. For example, 300 bytes give FF, then 2C 01, then
    // the text with no terminator.
    if (length < 255) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    }
    Write(value.Bytes().data(), static_cast<UINT>(length));
    return *this;
}

CArchive& CArchive::operator>>(BYTE& value)
{
    ReadExact(&value, 1);
    return *this;
}

CArchive& CArchive::operator>>(char& value)
{
    ReadExact(&value, 1);
    return *this;
}

CArchive& CArchive::operator>>(WORD& value)
{
    ReadExact(&value, 2);
    return *this;
}

CArchive& CArchive::operator>>(short& value)
{
    ReadExact(&value, 2);
    return *this;
}

CArchive& CArchive::operator>>(LONG& value)
{
    ReadExact(&value, 4);
    return *this;
}

CArchive& CArchive::operator>>(DWORD& value)
{
    ReadExact(&value, 4);
    return *this;
}

CArchive& CArchive::operator>>(float& value)
{
    ReadExact(&value, 4);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    ReadExact(&value, 8);
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    BYTE b;
    *this >> b;
    DWORD length = b;
    if (b == 0xFF) {
        WORD w;
        *this >> w;
        length = w;
        if (w == 0xFFFE) {
            // The marker of a UTF-16 text, which this program never writes.
            Fail(CArchiveException::generic);
        }
        if (w == 0xFFFF)
            *this >> length;
    }
    // Lengths above INT_MAX are refused outright.
    if (length > static_cast<DWORD>(std::numeric_limits<int>::max()))
        Fail(CArchiveException::generic);
    // Grow as the bytes arrive, so a huge length in short data costs nothing.
    std::string bytes;
    // For example, a claimed 1,000,000 bytes in a ten-byte file allocates one 65,536-byte piece
    // before ReadExact fails.
    while (bytes.size() < length) {
        const UINT chunk = static_cast<UINT>(std::min<std::size_t>(kStringChunk, length - bytes.size()));
        const std::size_t old = bytes.size();
        bytes.resize(old + chunk);
        ReadExact(bytes.data() + old, chunk);
    }
    value = CString(std::move(bytes));
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    // Counts under 0xFFFF take a WORD. A count of 70000 takes 0xFFFF and then the DWORD.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    return d;
}

// ---- objects ----

DWORD CArchive::NewIndex()
{
    if (m_nMapCount > kMaxMapCount)
        Fail(CArchiveException::generic);
    return m_nMapCount++;
}

void CArchive::WriteClassPart(const CRuntimeClass* pClass)
{
    const auto known = m_storeMap.find(pClass);
    if (known != m_storeMap.end()) {
        // Classes share the index counter with objects. A known class is written as 0x8000 |
        // index, or as kBigObjectTag followed by the index with kBigClassTag set.
        if (known->second < kBigObjectTag) {
            *this << static_cast<WORD>(kClassTag | known->second);
        } else {
            *this << kBigObjectTag << (kBigClassTag | known->second);
        }
        return;
    }
    // A new class is written as the tag, schema, name length and the name's bytes without a
    // terminator. It then takes the next index, just as the reader does on the same record.
    const std::size_t nameLength = std::strlen(pClass->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(pClass->SchemaNumber()) << static_cast<WORD>(nameLength);
    Write(pClass->m_lpszClassName, static_cast<UINT>(nameLength));
    m_storeMap[pClass] = NewIndex();
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckUsable(false);
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    const auto known = m_storeMap.find(pOb);
    if (known != m_storeMap.end()) {
        // A stored object written again becomes a back-reference: its index as a WORD, or
        // kBigObjectTag and a DWORD when the index is 0x7FFF or more.
        if (known->second < kBigObjectTag) {
            *this << static_cast<WORD>(known->second);
        } else {
            *this << kBigObjectTag << known->second;
        }
        return;
    }
    const CRuntimeClass* pClass = pOb->GetRuntimeClass();
    if (!pClass->IsSerializable() || pClass->SchemaNumber() >= 0xFFFF)
        throw std::logic_error(std::string("class cannot be stored: ") + pClass->m_lpszClassName);
    WriteClassPart(pClass);
    // The index is taken before Serialize, so pointers back to pOb met inside its own Serialize
    // become references instead of endless recursion.
    m_storeMap[pOb] = NewIndex();
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    CheckUsable(true);
    WORD tag;
    *this >> tag;
    DWORD index;
    bool isClass;
    if (tag == kNewClassTag) {
        WORD schema, nameLength;
        *this >> schema >> nameLength;
        std::string name(nameLength, '\0');
        ReadExact(name.data(), nameLength);
        const CRuntimeClass* pClass = CRuntimeClass::FromName(name.c_str());
        // A name with an embedded NUL differs in length from its strlen and is rejected, as are
        // unknown and non-serializable classes.
        if (!pClass || name.size() != std::strlen(name.c_str()) || !pClass->IsSerializable())
            Fail(CArchiveException::badClass);
        // A differing schema is accepted only for classes marked VERSIONABLE_SCHEMA. The stored
        // schema then reaches Serialize through GetObjectSchema.
        if (schema != pClass->SchemaNumber() && !(pClass->m_wSchema & VERSIONABLE_SCHEMA))
            Fail(CArchiveException::badSchema);
        index = NewIndex();
        // Class entries have no object and count as owned, so Close and DeleteUnowned pass over
        // them.
        m_loadMap.push_back(LoadEntry{pClass, nullptr, schema, true, false});
        isClass = true;
    } else {
        const DWORD full = tag == kBigObjectTag ? [&] { DWORD d; *this >> d; return d; }()
                                                : (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & 0x7FFF);
        isClass = (full & kBigClassTag) != 0;
        index = full & ~kBigClassTag;
        if (!isClass && index == kNullTag)
            return nullptr;
        // Index 0 and indexes not yet read are rejected, and so is a class reference to an object
        // entry or the reverse.
        if (index >= m_loadMap.size() || index == 0)
            Fail(CArchiveException::badIndex);
        const LoadEntry& entry = m_loadMap[index];
        if (isClass != (entry.pObject == nullptr))
            Fail(CArchiveException::badIndex);
        if (!isClass) {
            if (pClassRefRequested && !entry.pObject->IsKindOf(pClassRefRequested))
                Fail(CArchiveException::badClass);
            return entry.pObject;
        }
    }

    // A new object of the class at `index`.
    const LoadEntry classEntry = m_loadMap[index];
    if (pClassRefRequested && !classEntry.pClass->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    // Caps nesting of new objects at kMaxObjectDepth levels.
    if (m_nDepth >= kMaxObjectDepth)
        Fail(CArchiveException::generic);
    const DWORD objectIndex = NewIndex();
    CObject* pOb = classEntry.pClass->CreateObject();
    if (!pOb)
        Fail(CArchiveException::badClass);
    // The object starts unowned and still loading. m_loadIndex lets TakeOwnership find its entry
    // by pointer.
    m_loadMap.push_back(LoadEntry{classEntry.pClass, pOb, classEntry.nSchema, false, true});
    m_loadIndex[pOb] = objectIndex;
    // Made available to the object's Serialize. A nested ReadObject overwrites it and then resets
    // it, so GetObjectSchema must be called before any nested object is read.
    m_nObjectSchema = classEntry.nSchema;
    ++m_nDepth;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        m_bFailed = true;
        throw;
    }
    --m_nDepth;
    // Once Serialize returns, the object may be taken; until then TakeOwnership fails for it.
    m_loadMap[objectIndex].bLoading = false;
    m_nObjectSchema = static_cast<UINT>(-1);
    return pOb;
}

UINT CArchive::GetObjectSchema()
{
    const UINT schema = m_nObjectSchema;
    // GetObjectSchema is one-shot: a second call returns UINT(-1).
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

void CArchive::TakeOwnership(CObject* pOb)
{
    if (!pOb || !m_bLoading)
        return;
    CheckUsable(true);
    const auto it = m_loadIndex.find(pOb);
    if (it == m_loadIndex.end())
        return;  // not created by this archive: the caller owns it already
    LoadEntry& entry = m_loadMap[it->second];
    // Taking an object twice, or while its own Serialize is still running, fails the archive.
    if (entry.bOwned || entry.bLoading)
        Fail(CArchiveException::generic);
    entry.bOwned = true;
}
