#pragma once

// Synthetic lunar limb data files for tests: WATTS.DAT and MOONLIMB.DAT at
// their full lengths, written sparse (zero heights everywhere but the
// records a test sets), or filled from a function over a part of the grid.
// Grid coordinates are tenths of a degree as the readers take them.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace limb_test {

constexpr std::uint64_t nWattsLength = 26535600;
constexpr std::uint64_t nMoonLimbLength = 848700;

// Byte offset of (W, L, B) in each file: even W, L, B for WATTS.DAT;
// W multiple of 8, L = 2 mod 4, B multiple of 4 for MOONLIMB.DAT.
inline std::uint64_t WattsOffset(int W, int L, int B)
{
    return static_cast<std::uint64_t>(W) + static_cast<std::uint64_t>(90 - L) * 145800 +
           static_cast<std::uint64_t>(80 - B) * 1800;
}
inline std::uint64_t MoonLimbOffset(int W, int L, int B)
{
    return static_cast<std::uint64_t>((90 - L) / 4) * 18450 + static_cast<std::uint64_t>((80 - B) / 4) * 450 +
           static_cast<std::uint64_t>(W / 8);
}

// The raw record nearest to a height in arc seconds: WATTS.DAT holds
// H = 64 x (hundredths), MOONLIMB.DAT sign and 25ths in one byte.
inline std::int16_t WattsRecord(double arcSeconds)
{
    return static_cast<std::int16_t>(64 * std::lround(arcSeconds * 100.0));
}
inline unsigned char MoonLimbRecord(double arcSeconds)
{
    const long magnitude = std::lround(std::fabs(arcSeconds) * 25.0);
    return static_cast<unsigned char>((arcSeconds < 0.0 ? 0x80 : 0x00) | (magnitude & 0x7F));
}

// An open limb file of a given length, all zero until records are put.
class SparseFile {
public:
    SparseFile(const std::filesystem::path& path, std::uint64_t length)
    {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(length)) != 0)
            throw std::runtime_error("cannot write " + path.string());
    }
    ~SparseFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SparseFile(const SparseFile&) = delete;
    SparseFile& operator=(const SparseFile&) = delete;

    void PutBytes(std::uint64_t offset, const void* bytes, std::size_t count)
    {
        if (::pwrite(m_fd, bytes, count, static_cast<off_t>(offset)) != static_cast<ssize_t>(count))
            throw std::runtime_error("short write");
    }
    // Two bytes, most significant first.
    void PutWatts(int W, int L, int B, std::int16_t record)
    {
        const auto raw = static_cast<std::uint16_t>(record);
        const unsigned char bytes[2] = {static_cast<unsigned char>(raw >> 8), static_cast<unsigned char>(raw & 0xFF)};
        PutBytes(WattsOffset(W, L, B), bytes, 2);
    }
    void PutMoonLimb(int W, int L, int B, unsigned char record) { PutBytes(MoonLimbOffset(W, L, B), &record, 1); }

private:
    int m_fd = -1;
};

class WattsFile : public SparseFile {
public:
    explicit WattsFile(const std::filesystem::path& path) : SparseFile(path, nWattsLength) {}
    void Put(int W, int L, int B, double arcSeconds) { PutWatts(W, L, B, WattsRecord(arcSeconds)); }

    // Heights from f(W, L, B) at every grid point with L in lonFrom..lonTo
    // and B in latFrom..latTo (tenths, inclusive), all Watts angles.
    void Fill(int lonFrom, int lonTo, int latFrom, int latTo, const std::function<double(int, int, int)>& f)
    {
        unsigned char row[3600];
        for (int L = lonFrom; L <= lonTo; L += 2)
            for (int B = latFrom; B <= latTo; B += 2) {
                for (int W = 0; W < 3600; W += 2) {
                    const auto raw = static_cast<std::uint16_t>(WattsRecord(f(W, L, B)));
                    row[W] = static_cast<unsigned char>(raw >> 8);
                    row[W + 1] = static_cast<unsigned char>(raw & 0xFF);
                }
                PutBytes(WattsOffset(0, L, B), row, sizeof row);
            }
    }
};

class MoonLimbFile : public SparseFile {
public:
    explicit MoonLimbFile(const std::filesystem::path& path) : SparseFile(path, nMoonLimbLength) {}
    void Put(int W, int L, int B, double arcSeconds) { PutMoonLimb(W, L, B, MoonLimbRecord(arcSeconds)); }
};

}  // namespace limb_test
