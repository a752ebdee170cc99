#include "output/MoonPictureResources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "output/MoonPicture.h"
#include "platform/gui/GdiObjects.h"

namespace {

constexpr int kSize = g_nMoonPictureSize;
constexpr double kCentre = 200.0;
constexpr double kRadius = 183.0;

// A dark region, an ellipse in disc units (radius 1, x right, y down).
struct Mare {
    double x, y, rx, ry;
    double depth;  // 1: as dark as the darkest mare
};

// The large maria as the naked eye sees them with north up: Imbrium and
// Procellarum on the left, Serenitatis, Tranquillitatis, Crisium,
// Fecunditatis and Nectaris on the right, Nubium and Humorum low on the left.
const Mare kMaria[] = {
    {-0.36, -0.44, 0.29, 0.22, 1.0},    // Imbrium
    {-0.62, -0.04, 0.24, 0.44, 0.9},    // Procellarum
    {0.17, -0.42, 0.16, 0.15, 1.0},     // Serenitatis
    {0.33, -0.12, 0.21, 0.17, 1.0},     // Tranquillitatis
    {0.72, -0.30, 0.12, 0.10, 1.0},     // Crisium
    {0.62, 0.12, 0.11, 0.18, 0.8},      // Fecunditatis
    {0.38, 0.30, 0.09, 0.09, 0.8},      // Nectaris
    {-0.16, 0.38, 0.17, 0.13, 0.7},     // Nubium
    {-0.52, 0.38, 0.09, 0.09, 0.8},     // Humorum
    {0.02, -0.74, 0.36, 0.06, 0.5},     // Frigoris
    {0.05, -0.25, 0.08, 0.06, 0.7},     // Vaporum
    {-0.24, -0.08, 0.12, 0.08, 0.5},    // Insularum
    {-0.10, -0.80, 0.035, 0.03, 1.0},   // the crater Plato
    {-0.93, -0.10, 0.035, 0.06, 1.0},   // the crater Grimaldi
};

// Bright young craters; Tycho carries rays.
struct Crater {
    double x, y, r, gain;
};
const Crater kCraters[] = {
    {-0.12, 0.72, 0.030, 0.30},   // Tycho
    {-0.30, -0.16, 0.028, 0.22},  // Copernicus
    {-0.57, -0.13, 0.016, 0.20},  // Kepler
    {-0.68, -0.38, 0.014, 0.35},  // Aristarchus
    {0.55, -0.02, 0.012, 0.18},   // Langrenus' neighbourhood
};

double Hash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Smooth value noise in 0..1.
double Noise(double x, double y)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
    const double bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Brightness of the surface at a point of the disc, about 0.35 .. 1.
double Albedo(double u, double v)
{
    // The maria's edges are warped by noise, so no mare is a plain ellipse.
    const double warpU = 0.12 * (Noise(u * 4 + 11, v * 4 + 3) - 0.5) + 0.05 * (Noise(u * 13 + 2, v * 13 + 9) - 0.5);
    const double warpV = 0.12 * (Noise(u * 4 + 31, v * 4 + 17) - 0.5) + 0.05 * (Noise(u * 13 + 5, v * 13 + 23) - 0.5);
    double mare = 0.0;
    for (const Mare& m : kMaria) {
        const double du = (u + warpU - m.x) / m.rx, dv = (v + warpV - m.y) / m.ry;
        const double d = std::sqrt(du * du + dv * dv);
        mare = std::max(mare, m.depth * SmoothStep(1.1, 0.6, d));
    }
    double a = 0.80 * (1 - mare) + 0.48 * mare;
    a += 0.10 * (Noise(u * 16, v * 16) - 0.5) + 0.05 * (Noise(u * 45 + 7, v * 45 + 1) - 0.5);
    for (const Crater& c : kCraters) {
        const double du = u - c.x, dv = v - c.y;
        const double d = std::sqrt(du * du + dv * dv);
        a += c.gain * SmoothStep(c.r * 1.6, c.r * 0.6, d);
    }
    // Tycho's rays: faint streaks fading with distance.
    const double du = u - kCraters[0].x, dv = v - kCraters[0].y;
    const double d = std::sqrt(du * du + dv * dv);
    const double rays = std::pow(std::max(0.0, std::cos(9 * std::atan2(dv, du) + 0.7)), 30.0);
    a += 0.12 * rays * std::exp(-d / 0.35) * SmoothStep(0.03, 0.08, d);
    return std::clamp(a, 0.0, 1.0);
}

DWORD Pixel(double red, double green, double blue)
{
    auto byte = [](double v) { return static_cast<DWORD>(std::clamp(std::lround(v), 0L, 255L)); };
    return (byte(red) << 16) | (byte(green) << 8) | byte(blue);
}

}  // namespace

std::vector<DWORD> DrawNormalMoon()
{
    std::vector<DWORD> pixels(static_cast<std::size_t>(kSize) * kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double px = x + 0.5 - kCentre, py = y + 0.5 - kCentre;
            const double distance = std::sqrt(px * px + py * py);
            const double cover = std::clamp(kRadius - distance + 0.5, 0.0, 1.0);
            if (cover <= 0)
                continue;
            const double u = px / kRadius, v = py / kRadius;
            const double mu = std::sqrt(std::max(0.0, 1 - u * u - v * v));
            const double light = Albedo(u, v) * (0.88 + 0.12 * mu) * cover;
            pixels[static_cast<std::size_t>(y) * kSize + x] = Pixel(light * 246, light * 241, light * 228);
        }
    return pixels;
}

std::vector<DWORD> RotateHalfTurn(const std::vector<DWORD>& pixels, int size)
{
    return std::vector<DWORD>(pixels.rbegin(), pixels.rend());
}

std::vector<DWORD> MirrorLeftRight(const std::vector<DWORD>& pixels, int size)
{
    std::vector<DWORD> out(pixels.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out[static_cast<std::size_t>(y) * size + x] = pixels[static_cast<std::size_t>(y) * size + (size - 1 - x)];
    return out;
}

std::vector<DWORD> ShrinkByAveraging(const std::vector<DWORD>& pixels, int size, int factor)
{
    const int small = size / factor;
    std::vector<DWORD> out(static_cast<std::size_t>(small) * small);
    for (int y = 0; y < small; ++y)
        for (int x = 0; x < small; ++x) {
            double sum[3] = {0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const DWORD p = pixels[static_cast<std::size_t>(y * factor + j) * size + (x * factor + i)];
                    sum[0] += (p >> 16) & 0xFF;
                    sum[1] += (p >> 8) & 0xFF;
                    sum[2] += p & 0xFF;
                }
            const double n = factor * factor;
            out[static_cast<std::size_t>(y) * small + x] = Pixel(sum[0] / n, sum[1] / n, sum[2] / n);
        }
    return out;
}

std::vector<DWORD> StarPixels(DWORD colour, unsigned arms)
{
    auto arm = [colour, arms](unsigned which) { return (arms & which) ? colour : 0; };
    return {0, arm(kArmTop), 0, arm(kArmLeft), colour, arm(kArmRight), 0, arm(kArmBottom), 0};
}

void RegisterMoonPictures()
{
    using platform::gui::RegisterBitmap;
    const std::vector<DWORD> normal = DrawNormalMoon();
    const std::vector<DWORD> rotated = RotateHalfTurn(normal, kSize);
    const std::vector<DWORD> mirrored = MirrorLeftRight(normal, kSize);
    RegisterBitmap(IDB_MOON_NORMAL, kSize, kSize, normal.data());
    RegisterBitmap(IDB_MOON_ROTATED, kSize, kSize, rotated.data());
    RegisterBitmap(IDB_MOON_MIRRORED, kSize, kSize, mirrored.data());
    constexpr int kPreview = 80;
    RegisterBitmap(IDB_MOON_PREVIEW_NORMAL, kPreview, kPreview, ShrinkByAveraging(normal, kSize, kSize / kPreview).data());
    RegisterBitmap(IDB_MOON_PREVIEW_ROTATED, kPreview, kPreview, ShrinkByAveraging(rotated, kSize, kSize / kPreview).data());
    RegisterBitmap(IDB_MOON_PREVIEW_MIRRORED, kPreview, kPreview, ShrinkByAveraging(mirrored, kSize, kSize / kPreview).data());
    const struct {
        UINT id;
        DWORD colour;
    } stars[] = {
        {IDB_STAR_CYAN, 0x0000FFFF},  {IDB_STAR_WHITE, 0x00FFFFFF}, {IDB_STAR_YELLOW, 0x00FFFF00},
        {IDB_STAR_RED, 0x00FF0000},   {IDB_STAR_DEEP_RED, 0x00FF0000},
    };
    for (const auto& star : stars)
        RegisterBitmap(star.id, g_nStarPictureSize, g_nStarPictureSize, StarPixels(star.colour).data());

    // The reaction-time test's white star, in poor seeing with arms missing.
    constexpr DWORD kWhite = 0x00FFFFFF;
    const std::vector<DWORD> black(g_nStarPictureSize * g_nStarPictureSize, 0);
    RegisterBitmap(IDB_TEST_STAR_BLACK, g_nStarPictureSize, g_nStarPictureSize, black.data());
    RegisterBitmap(IDB_TEST_STAR_FULL, g_nStarPictureSize, g_nStarPictureSize, StarPixels(kWhite).data());
    const unsigned seeingArms[] = {
        kArmTop | kArmLeft | kArmRight, kArmLeft | kArmRight | kArmBottom, kArmTop | kArmRight | kArmBottom,
        kArmTop | kArmLeft | kArmBottom, kArmRight | kArmBottom, kArmLeft | kArmBottom, kArmTop | kArmLeft,
        kArmTop | kArmRight, kArmLeft, kArmTop, kArmRight, kArmBottom, 0,
    };
    UINT id = IDB_TEST_STAR_SEEING_FIRST;
    for (unsigned arms : seeingArms)
        RegisterBitmap(id++, g_nStarPictureSize, g_nStarPictureSize, StarPixels(kWhite, arms).data());
}
