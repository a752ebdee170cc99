#pragma once

// Archive bytes for the registry record tests: what an archive stores, and
// an archive that loads given bytes, in memory.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace stationtest {

inline std::string StoreBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    const std::vector<BYTE>& data = file.GetData();
    return std::string(data.begin(), data.end());
}

// Runs read on an archive over the bytes; read takes ownership of what it
// keeps, and the archive is closed (which checks that).
inline void LoadBytes(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Close();
}

} // namespace stationtest

namespace stationtest {

// Hand-built archive bytes: little-endian numbers, short texts with a
// one-byte length.
class Bytes {
public:
    Bytes& Long(std::int32_t value) { return Raw(&value, 4); }
    Bytes& Word(std::uint16_t value) { return Raw(&value, 2); }
    Bytes& Float(float value) { return Raw(&value, 4); }
    Bytes& Double(double value) { return Raw(&value, 8); }
    Bytes& Text(const std::string& text)
    {
        const unsigned char length = static_cast<unsigned char>(text.size());
        m_bytes += static_cast<char>(length);
        m_bytes += text;
        return *this;
    }
    Bytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    Bytes& Raw(const void* data, size_t size)
    {
        // Little-endian host: the bytes as they lie in memory.
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    std::string m_bytes;
};

} // namespace stationtest
