#pragma once

// Small persistent classes for the archive tests, and helpers to build byte
// fixtures by hand. Every test class counts its live instances so a test can
// prove that a failed read destroyed each object exactly once.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/CObList.h"
#include "platform/core/CObject.h"

struct LiveCount {
    static inline int live = 0;
};

// One Delta T entry as the program stores it.
class CDeltaTime : public CObject, LiveCount {
    DECLARE_SERIAL(CDeltaTime)
public:
    CDeltaTime() { ++live; }
    ~CDeltaTime() override { --live; }
    void Serialize(CArchive& ar) override;

    double m_dJulianDate = 0;
    int m_nMonth = 0;
    int m_nYear = 0;
    float m_fDeltaT = 0;
    CString m_strLine;
};

// A named item that owns a list of children and refers to one other item.
class CItem : public CObject, LiveCount {
    DECLARE_SERIAL(CItem)
public:
    CItem() { ++live; }
    explicit CItem(const char* name) : m_strName(name) { ++live; }
    ~CItem() override;
    void Serialize(CArchive& ar) override;

    CString m_strName;
    CItem* m_pLink = nullptr;       // reference, not owned
    CTypedObList<CItem> m_children; // owned
    UINT m_nSchemaRead = 0;
};

// A class whose newer schema may read older records.
class CVersioned : public CObject, LiveCount {
    DECLARE_SERIAL(CVersioned)
public:
    CVersioned() { ++live; }
    ~CVersioned() override { --live; }
    void Serialize(CArchive& ar) override;

    LONG m_nValue = 0;
    UINT m_nSchemaRead = 0;
};

// The Delta T table: serialized in place, owning its entries.
struct DeltaTable {
    ~DeltaTable() { DeleteAll(); }
    void DeleteAll();
    void Serialize(CArchive& ar);

    int m_nCount = 0;
    CTypedObList<CDeltaTime> m_list;
};

// A document: two owning lists of items (as predictions and observations),
// then a list of references to items.
struct Document {
    ~Document() { DeleteAll(); }
    void DeleteAll();
    void Serialize(CArchive& ar);

    CTypedObList<CItem> m_owned;
    CTypedObList<CItem> m_owned2;
    CTypedObList<CItem> m_refs;
};

// Builds fixture bytes.
class Bytes {
public:
    Bytes& u8(unsigned v) { m_data.push_back(static_cast<BYTE>(v)); return *this; }
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& f32(float v) { std::uint32_t b; std::memcpy(&b, &v, 4); return u32(b); }
    Bytes& f64(double v) { std::uint64_t b; std::memcpy(&b, &v, 8); return u32(b & 0xFFFFFFFF).u32(b >> 32); }
    Bytes& text(const std::string& s) { m_data.insert(m_data.end(), s.begin(), s.end()); return *this; }
    Bytes& str(const std::string& s) { return u8(static_cast<unsigned>(s.size())).text(s); }  // short strings
    Bytes& newClass(const char* name, unsigned schema) { return u16(0xFFFF).u16(schema).u16(static_cast<unsigned>(std::strlen(name))).text(name); }
    const std::vector<BYTE>& data() const { return m_data; }

private:
    std::vector<BYTE> m_data;
};

// Stores with a function into memory and returns the bytes.
template <class F>
std::vector<BYTE> Store(F&& f)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        f(ar);
        ar.Close();
    }
    return file.GetData();
}
