// The limb data files through CLimbProfileFiles, as start-up probes them and
// the prediction run, the limb-profile view and the Limb Profile Data dialog
// read them. The files are used only at their full lengths (848,700 and
// 26,535,600 bytes), far beyond an input, so the input's first byte chooses
// how it becomes a file (modulo 16):
//   0..12  MOONLIMB.DAT of its length, the rest of the input repeated over it;
//   13     WATTS.DAT of its length, zero but for the rest of the input at an
//          offset its first four bytes give (rare: each read is 26.5 MB);
//   14     MOONLIMB.DAT and 15 WATTS.DAT of the input's own length (refused).
// The input from its 65th byte on also gives the points asked for: Watts
// angles, librations and distances of any value, NaN and infinities
// included. Promises checked: the probe's flags follow the file; a refused
// file is named in the message and never opens; heights stay within 3.2"
// and corrections at the Moon's distances within the cubic's reach.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "FuzzReaders.h"
#include "predictions/LimbProfileFiles.h"

namespace {

enum Mode { kMoonLimbFull, kWattsFull, kMoonLimbShort, kWattsShort };

Mode ModeOf(std::uint8_t selector)
{
    switch (selector % 16) {
    case 13: return kWattsFull;
    case 14: return kMoonLimbShort;
    case 15: return kWattsShort;
    default: return kMoonLimbFull;
    }
}

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t next = 0;

    // The next eight bytes as a double (any bit pattern), or none left.
    bool Number(double& value)
    {
        if (next + sizeof value > size)
            return false;
        std::memcpy(&value, data + next, sizeof value);
        next += sizeof value;
        return true;
    }
};

void WriteFile(const std::string& path, std::uint64_t length, const std::uint8_t* data, std::size_t size, Mode mode)
{
    if (mode == kMoonLimbFull) {
        std::string bytes;
        bytes.reserve(length);
        while (size > 0 && bytes.size() + size <= length)
            bytes.append(reinterpret_cast<const char*>(data), size);
        if (size > 0)
            bytes.append(reinterpret_cast<const char*>(data), length - bytes.size());
        bytes.resize(length, '\0');
        FuzzWriteFile(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        return;
    }
    std::uint32_t offset = 0;
    if (size >= 4) {
        std::memcpy(&offset, data, 4);
        data += 4;
        size -= 4;
    }
    FuzzWriteFile(path, nullptr, 0);
    std::filesystem::resize_file(path, length);
    if (size > 0) {
        offset %= static_cast<std::uint32_t>(length);
        const std::size_t count = std::min<std::size_t>(size, length - offset);
        std::FILE* file = std::fopen(path.c_str(), "r+b");
        if (!file || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0 ||
            std::fwrite(data, 1, count, file) != count || std::fclose(file) != 0)
            FuzzFailure("limb", "cannot write " + path);
    }
}

void AskPoints(CLimbProfileFiles& limb, Input input)
{
    static const double fixed[][4] = {
        {0.0, 0.0, 0.0, 384400.0},        {0.1, 9.0, 8.0, 356000.0},    {359.99, -9.0, -8.0, 407000.0},
        {360.0, 12.0, -11.0, 384400.0},   {-0.05, -0.2, 0.4, 384400.0}, {180.0, 8.999999, -7.999999, 370000.0},
        {7200.3, 3.3, 2.2, 400000.0},     {1.0e300, 1.0, 1.0, 384400.0}, {45.0, 1.0, 1.0, 1.0e-300},
    };
    for (const auto& p : fixed) {
        const double h = limb.GetLimbCorrection(p[0], p[1], p[2], p[3]);
        if (p[3] > 300000.0 && !(std::fabs(h) <= 8.0))
            FuzzFailure("limb", "a correction at the Moon's distance beyond the grid's heights");
        limb.IsCassiniRegion(p[0], p[1], p[2]);
    }
    input.next = 64;
    double a = 0.0, l = 0.0, b = 0.0, d = 0.0;
    for (int i = 0; i < 8 && input.Number(a) && input.Number(l) && input.Number(b) && input.Number(d); ++i) {
        limb.GetLimbCorrection(a, l, b, d);
        limb.IsCassiniRegion(a, l, b);
    }

    const int corners[][3] = {{0, -90, -80}, {3599, 90, 80}, {3592, -90, -80}, {8, 2, 4}, {-1, 0, 0}, {3600, 0, 0},
                              {0, 91, 0},   {0, 0, -81},    {1799, -89, 79}};
    for (const auto& c : corners) {
        double height = 0.0;
        limb.ReadLimbHeight(c[0], c[1], c[2], &height);
        if (!(std::fabs(height) <= 3.2))
            FuzzFailure("limb", "a height beyond 3.2\"");
    }
}

}  // namespace

void ReadLimbFile(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const Mode mode = ModeOf(data[0]);
    ++data;
    --size;
    const std::string folder = FuzzWorkFolder() + "limb/";
    std::filesystem::create_directories(folder);
    const bool watts = mode == kWattsFull || mode == kWattsShort;
    const bool usable = mode == kWattsFull || mode == kMoonLimbFull;
    const std::string path = folder + (watts ? "WATTS.DAT" : "MOONLIMB.DAT");
    std::filesystem::remove(folder + "WATTS.DAT");
    std::filesystem::remove(folder + "MOONLIMB.DAT");
    if (usable)
        WriteFile(path, watts ? CLimbProfileFiles::nWattsFullLength : CLimbProfileFiles::nMoonLimbLength, data, size,
                  mode);
    else
        FuzzWriteFile(path, data, size);

    const CString limbFolder = folder.c_str();
    CLimbProfileFiles limb;
    limb.m_pLimbProfilesFolder = &limbFolder;
    limb.ProbeFiles();
    if ((limb.m_bWattsFull != (usable && watts)) || (limb.m_bMoonLimb != (usable && !watts)) ||
        (limb.m_bNoData != !usable) || (limb.m_bWattsPartial != (!usable && watts)))
        FuzzFailure("limb", "the probe's flags do not follow the file");
    if (!usable && limb.m_strUnusable.Find(path.c_str()) < 0)
        FuzzFailure("limb", "a refused file is not named");

    for (const int source : {CLimbProfileFiles::nWatts, CLimbProfileFiles::nMoonLimb}) {
        const bool expected = usable && watts == (source == CLimbProfileFiles::nWatts);
        if (limb.OpenSource(source) != expected || limb.m_bOpen != expected)
            FuzzFailure("limb", "a source opens other than the probe found it");
        AskPoints(limb, Input{data, size});
    }
}

// A flat and a rough one-byte grid, a Watts record set, and refused files.
std::vector<std::string> LimbSeeds()
{
    std::string rough;
    for (int i = 0; i < 450; ++i)
        rough += static_cast<char>((i * 37) % 256);
    const std::string watts = std::string("\x10\x00\x20\x00", 4) + "\x01\x40\xFF\xC0\x7F\xFF\x80\x00";
    return {std::string(1, '\0'), std::string(1, '\0') + rough, std::string(1, '\x0D') + watts,
            std::string(1, '\x0E') + rough, std::string(1, '\x0F') + watts};
}
