// The program's own Moon pictures: the full-Moon photograph rendered from the
// albedo map at build time, and its Rotated, Mirrored and preview versions as
// registered. Mare Crisium (selenographic longitude +59, latitude +17) is the
// landmark: dark, ringed by bright highlands, right of centre and above it in
// the Normal picture, where the naked eye sees it with north up.

#include <cmath>
#include <cstddef>
#include <vector>

#include "GuiTestSupport.h"
#include "output/MoonPicture.h"
#include "output/MoonPictureResources.h"
#include "platform/gui/GdiObjects.h"

namespace {

struct Picture {
    std::vector<DWORD> pixels;
    int size;
};

double Grey(DWORD pixel) { return (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3.0; }

// Mean grey of the square of half-side r round (x, y).
double BoxMean(const Picture& p, int x, int y, int r)
{
    double sum = 0;
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
            sum += Grey(p.pixels[static_cast<std::size_t>(j) * p.size + i]);
    return sum / ((2 * r + 1) * (2 * r + 1));
}

Picture Registered(UINT id)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(id));
    const int size = bitmap.GetSize().cx;
    Picture p{std::vector<DWORD>(static_cast<std::size_t>(size) * size), size};
    bitmap.GetBitmapBits(static_cast<DWORD>(p.pixels.size() * 4), p.pixels.data());
    for (DWORD& pixel : p.pixels)
        pixel &= 0xFFFFFF;
    return p;
}

class MoonPhotographTest : public GuiTest {};

TEST_F(MoonPhotographTest, TheDiscOfTheFullMoonLiesOnBlackWithItsDarkerMariaOnTheLeft)
{
    const Picture normal{NormalMoonPhotograph(), 400};
    ASSERT_EQ(normal.pixels.size(), 160000u);
    double sum = 0, left = 0, right = 0;
    int count = 0, dark = 0, leftCount = 0, rightCount = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const double distance = std::hypot(x + 0.5 - 200, y + 0.5 - 200);
            const DWORD pixel = normal.pixels[static_cast<std::size_t>(y) * 400 + x];
            if (distance > 184) {
                EXPECT_EQ(pixel, 0u) << x << ", " << y;
                continue;
            }
            if (distance > 182)
                continue;  // the smoothed limb
            const double grey = Grey(pixel);
            sum += grey;
            ++count;
            dark += grey < 30;
            (x < 200 ? left : right) += grey;
            ++(x < 200 ? leftCount : rightCount);
        }
    // A full Moon, not a drawing's flat disc or a blank: mid-grey on average,
    // nowhere black, with Oceanus Procellarum darkening the left half.
    EXPECT_NEAR(sum / count, 123, 15);
    EXPECT_EQ(dark, 0);
    EXPECT_LT(left / leftCount, right / rightCount - 8);
}

// Where Mare Crisium stands in each picture: dark against the highlands west,
// north, south and north-west of it (as seen in the Normal picture).
TEST_F(MoonPhotographTest, MareCrisiumIsDarkAtItsPlaceInEveryOrientationAndPreview)
{
    RegisterMoonPictures();
    enum Turn { kNone, kHalfTurn, kLeftRight };
    const struct {
        UINT id;
        Turn turn;
    } cases[] = {
        {IDB_MOON_NORMAL, kNone},           {IDB_MOON_ROTATED, kHalfTurn},
        {IDB_MOON_MIRRORED, kLeftRight},    {IDB_MOON_PREVIEW_NORMAL, kNone},
        {IDB_MOON_PREVIEW_ROTATED, kHalfTurn}, {IDB_MOON_PREVIEW_MIRRORED, kLeftRight},
    };
    constexpr int kCrisiumX = 350, kCrisiumY = 147;
    const int highlands[][2] = {{-30, 0}, {0, -35}, {0, 35}, {-25, -30}};
    for (const auto& c : cases) {
        const Picture p = Registered(c.id);
        ASSERT_TRUE(p.size == 400 || p.size == 80) << c.id;
        // A point of the Normal 400-pixel picture in this one.
        auto place = [&](int x, int y, int* px, int* py) {
            if (c.turn != kNone)
                x = 400 - x;
            if (c.turn == kHalfTurn)
                y = 400 - y;
            *px = x * p.size / 400;
            *py = y * p.size / 400;
        };
        const int r = p.size == 400 ? 6 : 1;
        int x, y;
        place(kCrisiumX, kCrisiumY, &x, &y);
        const double mare = BoxMean(p, x, y, r);
        double highland = 0;
        for (const auto& offset : highlands) {
            place(kCrisiumX + offset[0], kCrisiumY + offset[1], &x, &y);
            highland += BoxMean(p, x, y, r) / 4;
        }
        EXPECT_LT(mare, 0.7 * highland) << c.id;
        place(10, 10, &x, &y);
        EXPECT_EQ(p.pixels[static_cast<std::size_t>(y) * p.size + x], 0u) << c.id;  // the sky
    }
}

}  // namespace
