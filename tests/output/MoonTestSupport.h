#pragma once

// The Moon picture over test pictures of known pixels: the three Moon
// pictures are a flat disc (200, 200, 200) of radius 190 on black (it covers
// the whole circle the shading treats, so every shaded value is exact), the
// previews flat squares of their own colours; the star pictures are the
// program's.

#include <cmath>
#include <cstddef>
#include <vector>

#include "GuiTestSupport.h"
#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "output/MoonPicture.h"
#include "output/MoonPictureResources.h"
#include "platform/gui/DC.h"
#include "platform/gui/GdiObjects.h"
#include "predictions/Prediction.h"

namespace moon_test {

constexpr DWORD kGrey = 0xC8C8C8;  // (200, 200, 200)
constexpr DWORD kBlack = 0x000000;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kPreviewColour[3] = {0xFF0000, 0x00FF00, 0x0000FF};  // 105, 106, 150

inline DWORD Rgb(int red, int green, int blue) { return (DWORD(red) << 16) | (DWORD(green) << 8) | DWORD(blue); }

inline void RegisterTestPictures()
{
    static bool programPictures = false;
    if (!programPictures) {
        RegisterMoonPictures();
        programPictures = true;
    }
    std::vector<DWORD> disc(400 * 400, kBlack);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (std::hypot(x - 200, y - 200) <= 190)
                disc[static_cast<std::size_t>(y) * 400 + x] = kGrey;
    for (UINT id : {IDB_MOON_NORMAL, IDB_MOON_ROTATED, IDB_MOON_MIRRORED})
        platform::gui::RegisterBitmap(id, 400, 400, disc.data());
    const UINT previews[3] = {IDB_MOON_PREVIEW_NORMAL, IDB_MOON_PREVIEW_ROTATED, IDB_MOON_PREVIEW_MIRRORED};
    for (int i = 0; i < 3; ++i) {
        const std::vector<DWORD> flat(80 * 80, kPreviewColour[i]);
        platform::gui::RegisterBitmap(previews[i], 80, 80, flat.data());
    }
}

// A 400 x 400 picture drawn by a drawing function onto a 32-bit bitmap;
// pixels 0x00RRGGBB, rows from the top.
class Canvas {
public:
    Canvas()
    {
        m_bitmap.CreateBitmap(400, 400, 1, 32, nullptr);
        m_dc.CreateCompatibleDC(nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    CDC* DC() { return &m_dc; }
    std::vector<DWORD> Pixels() const
    {
        std::vector<DWORD> pixels(400 * 400);
        m_bitmap.GetBitmapBits(static_cast<DWORD>(pixels.size() * 4), pixels.data());
        for (DWORD& p : pixels)
            p &= 0xFFFFFF;
        return pixels;
    }

private:
    CBitmap m_bitmap;
    CDC m_dc;
};

// The XZ number of the first catalogue star whose spectral type starts with
// the letter; 0 when none has it.
inline int StarOfClass(char letter)
{
    for (int index = 1; index <= g_nXZStarCount; ++index) {
        const CString type = GetSpectralType(index);
        if (!type.IsEmpty() && type[0] == letter)
            return GetXZNumber(index);
    }
    return 0;
}

inline DWORD At(const std::vector<DWORD>& pixels, int x, int y) { return pixels[static_cast<std::size_t>(y) * 400 + x]; }

// A document and a prediction in the drawing state; the state is cleared
// again afterwards, as no other test expects it filled.
class MoonTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterTestPictures();
        g_pMoonViewDoc = &doc;
        g_pMoonViewPrediction = &prediction;
        g_pMoonViewObservation = nullptr;
    }
    void TearDown() override
    {
        g_pMoonViewDoc = nullptr;
        g_pMoonViewPrediction = nullptr;
        g_pMoonViewObservation = nullptr;
        GuiTest::TearDown();
    }
    CMoon& Settings() { return doc.m_animations.m_moon; }

    CQelDoc doc;
    CPrediction prediction;
};

}  // namespace moon_test
