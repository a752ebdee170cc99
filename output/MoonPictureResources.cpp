/*
 * Builds in memory every bitmap that the Moon picture, its options dialog and the reaction-time
 * test load by id, and registers them with the platform layer. The two other orientations and the
 * previews are derived from the one embedded photograph. The star pictures are plus shapes built
 * from a colour and a mask of arms.
 */
#include "output/MoonPictureResources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "output/MoonPhotograph.h"
#include "output/MoonPicture.h"
#include "platform/gui/GdiObjects.h"

namespace {

constexpr int kSize = g_nMoonPictureSize;

// Each channel is rounded and clamped to 0..255 before packing, so (300, 127.6, −4) becomes
// 0x00FF8000.
DWORD Pixel(double red, double green, double blue)
{
    auto byte = [](double v) { return static_cast<DWORD>(std::clamp(std::lround(v), 0L, 255L)); };
    return (byte(red) << 16) | (byte(green) << 8) | byte(blue);
}

}  // namespace

std::vector<DWORD> NormalMoonPhotograph()
{
    static_assert(g_nMoonPhotographSize == kSize);
    return std::vector<DWORD>(std::begin(g_moonPhotograph), std::end(g_moonPhotograph));
}

std::vector<DWORD> RotateHalfTurn(const std::vector<DWORD>& pixels, int size)
{
    // Reversing the row-major array sends pixel (x, y) to (size − 1 − x, size − 1 − y), a half
    // turn.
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
    // Each output pixel is the channel mean of a factor × factor block: with size 400 and factor
    // 5, 25 pixels make each pixel of the 80 × 80 picture. A size not divisible by the factor
    // leaves its last rows and columns out.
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
    // The nine pixels are row-major: the arms are the edge centres, and the corners stay black
    // whatever the mask.
    return {0, arm(kArmTop), 0, arm(kArmLeft), colour, arm(kArmRight), 0, arm(kArmBottom), 0};
}

void RegisterMoonPictures()
{
    using platform::gui::RegisterBitmap;
    // The rotated and mirrored pictures are derived from the Normal one rather than stored, so all
    // three always show the same photograph.
    const std::vector<DWORD> normal = NormalMoonPhotograph();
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
    // Thirteen masks fill ids 349 to 361 in this order: three arms, then two, then one, then none.
    const unsigned seeingArms[] = {
        kArmTop | kArmLeft | kArmRight, kArmLeft | kArmRight | kArmBottom, kArmTop | kArmRight | kArmBottom,
        kArmTop | kArmLeft | kArmBottom, kArmRight | kArmBottom, kArmLeft | kArmBottom, kArmTop | kArmLeft,
        kArmTop | kArmRight, kArmLeft, kArmTop, kArmRight, kArmBottom, 0,
    };
    UINT id = IDB_TEST_STAR_SEEING_FIRST;
    for (unsigned arms : seeingArms)
        RegisterBitmap(id++, g_nStarPictureSize, g_nStarPictureSize, StarPixels(kWhite, arms).data());
}
