/*
 * These tests cover the drawing layer. A recording DC logs each call with its logical coordinates
 * and mapping mode. Memory DCs over bitmaps are read back pixel by pixel to check where text, arcs
 * and dotted lines land. Other tests check font metrics in twips and BitBlt copies that a recorder
 * attached to the DC also logs. A final dialog keeps a client DC from OnInitDialog to OnDestroy,
 * and its scripted run draws through that DC outside painting.
 */
#include <cmath>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DrawRecorder.h"

namespace {

// The recorder keeps the exact logical coordinates of each call, in every
// mapping mode.
TEST_F(GuiTest, RecorderKeepsLogicalCoordinatesInEachMappingMode)
{
    for (int mode : {MM_TEXT, MM_LOENGLISH, MM_TWIPS}) {
        CDrawRecorder rec;
        CRecordingDC dc(rec);
        dc.SetMapMode(mode);
        dc.TextOut(10, -10, "Qel file summary");
        // The y here is -3200 - 1900 = -5100 and the end x is 1200 + 6900 = 8100, the values
        // checked below.
        dc.MoveTo(1200, -3200 - 1900);
        dc.LineTo(1200 + 6900, -3200 - 1900);
        dc.Arc(9, 11, 391, 389, 9, 200, 391, 200);
        // Four calls give three records, because MoveTo adds none; the Line record takes its start
        // point from the position MoveTo set.
        ASSERT_EQ(rec.m_records.size(), 3u);
        const DrawRecord& t = rec.m_records[0];
        EXPECT_EQ(t.kind, DrawRecord::Kind::Text);
        // The record keeps the mode beside unconverted coordinates, so 10, -10 stays 10, -10 even
        // in twips.
        EXPECT_EQ(t.mapMode, mode);
        EXPECT_EQ(t.x1, 10);
        EXPECT_EQ(t.y1, -10);
        EXPECT_EQ(t.text, "Qel file summary");
        const DrawRecord& l = rec.m_records[1];
        EXPECT_EQ(l.kind, DrawRecord::Kind::Line);
        EXPECT_EQ(l.x1, 1200);
        EXPECT_EQ(l.y1, -5100);
        EXPECT_EQ(l.x2, 8100);
        EXPECT_EQ(l.y2, -5100);
        EXPECT_EQ(rec.m_records[2].kind, DrawRecord::Kind::Arc);
        EXPECT_EQ(rec.m_records[2].x3, 9);
    }
}

// Pixels: text sits below its top-left point and reads left to right also
// where y grows upwards; the units map to 96 dpi.
TEST_F(GuiTest, TextIsPlacedByCellTopLeftAndNeverMirrored)
{
    CDC screen;
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 400, 200));
    mem.SelectObject(&bmp);
    mem.FillSolidRect(0, 0, 400, 200, RGB(255, 255, 255));
    // The px and py fields are the cell's top-left in device pixels at 96 dpi. In twips, x 3000 *
    // 96 / 1440 = 200, and y -600 lands 40 pixels down, since y grows upwards in that mode.
    struct Case {
        int mode, x, y, px, py;
    };
    // 100 units of 0.01 inch = 96 pixels; 1440 twips = 96 pixels.
    const Case cases[] = {{MM_TEXT, 20, 30, 20, 30}, {MM_LOENGLISH, 100, -100, 96, 96}, {MM_TWIPS, 3000, -600, 200, 40}};
    for (const Case& c : cases) {
        // Clearing runs in MM_TEXT so that 400 x 200 means pixels and covers the whole bitmap,
        // whatever mode the previous case left.
        mem.SetMapMode(MM_TEXT);
        mem.FillSolidRect(0, 0, 400, 200, RGB(255, 255, 255));
        mem.SetMapMode(c.mode);
        // With a transparent background, only glyph pixels darken; the white fill stays as it is.
        mem.SetBkMode(TRANSPARENT);
        mem.TextOut(c.x, c.y, "L");
        // Four bytes per pixel are read. Index (y * 400 + x) * 4 picks each pixel's first byte,
        // and below 128 counts as ink.
        std::vector<unsigned char> bits(400 * 200 * 4);
        bmp.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data());
        // The box starts inverted, so maxX stays -1 when nothing was drawn, and the ASSERT below
        // stops the case.
        int minX = 400, minY = 200, maxX = -1, maxY = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (bits[static_cast<std::size_t>((y * 400 + x) * 4)] < 128) {
                    minX = std::min(minX, x);
                    minY = std::min(minY, y);
                    maxX = std::max(maxX, x);
                    maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << c.mode;
        EXPECT_GE(minX, c.px) << c.mode;
        // Up to 3 blank pixels may come before the ink starts.
        EXPECT_LE(minX, c.px + 3) << c.mode;
        EXPECT_GT(minY, c.py) << c.mode;  // ink below the cell top
        EXPECT_LE(maxY, c.py + 16) << c.mode;
        // An upright "L": its foot (bottom row) is wider than its stem's top.
        int topWidth = 0, footWidth = 0;
        for (int x = minX; x <= maxX; ++x) {
            topWidth += bits[static_cast<std::size_t>((minY * 400 + x) * 4)] < 128;
            footWidth += bits[static_cast<std::size_t>((maxY * 400 + x) * 4)] < 128;
        }
        EXPECT_GT(footWidth, topWidth) << c.mode;
    }
}

TEST_F(GuiTest, FontsByLogicalHeightAndTextMetrics)
{
    CDrawRecorder rec;
    CRecordingDC dc(rec, 1200, true);
    dc.SetMapMode(MM_TWIPS);
    CFont font;
    // A negative height sets the character height, not the cell height: 200 twips is 10 pt.
    font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // Courier New 10 pt: a 200-twip character, a cell of about 226 twips and
    // 120-twip characters (0.6 em), as the metric-compatible font has them.
    EXPECT_NEAR(tm.tmHeight, 226, 6);
    EXPECT_NEAR(tm.tmAveCharWidth, 120, 3);
    // For a fixed-pitch font, ten characters should span about ten average widths, roughly 1200
    // twips.
    EXPECT_NEAR(dc.GetTextExtent("ABCDEFGHIJ").cx, tm.tmAveCharWidth * 10, 10);
    CFont point;
    // Point fonts take tenths of a point: 100 is 10 pt, which in a twips DC gives a height of
    // -200.
    point.CreatePointFont(100, "Courier New", &dc);
    EXPECT_EQ(point.m_logFont.lfHeight, -200);
}

TEST_F(GuiTest, BitmapsGiveRawPixelsAndCopyThroughMemoryDCs)
{
    CBitmap bmp;
    // A 4 x 2 bitmap at 32 bits holds 32 bytes, as the next checks confirm.
    ASSERT_TRUE(bmp.CreateBitmap(4, 2, 1, 32, nullptr));
    BITMAP info;
    bmp.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_EQ(info.bmWidth * info.bmHeight * 4, 32);
    unsigned char bits[32] = {};
    bits[0] = 200;  // pixel (0, 0): blue, green, red, unused
    bits[1] = 100;
    bits[2] = 50;
    EXPECT_EQ(bmp.SetBitmapBits(32, bits), 32u);

    CDC src;
    src.CreateCompatibleDC(nullptr);
    src.SelectObject(&bmp);
    EXPECT_EQ(src.GetPixel(0, 0), RGB(50, 100, 200));

    CBitmap target;
    target.CreateBitmap(10, 10, 1, 32, nullptr);
    CDC dst;
    dst.CreateCompatibleDC(nullptr);
    dst.SelectObject(&target);
    CDrawRecorder rec;
    // The recorder is attached after setup, so the BitBlt is the only record.
    dst.SetRecorder(&rec);
    dst.BitBlt(3, 5, 4, 2, &src, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.GetPixel(3, 5), RGB(50, 100, 200));
    // Column 2 lies outside the destination columns 3 to 6 and keeps the black of the new bitmap.
    EXPECT_EQ(dst.GetPixel(2, 5), RGB(0, 0, 0));
    ASSERT_EQ(rec.m_records.size(), 1u);
    EXPECT_EQ(rec.m_records[0].kind, DrawRecord::Kind::Blit);
    EXPECT_EQ(rec.m_records[0].x1, 3);
    // The y2 field equals the blit height of 2.
    EXPECT_EQ(rec.m_records[0].y2, 2);

    // A resource bitmap is loaded afresh each time: changes never stick.
    const DWORD pixels[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
    platform::gui::RegisterBitmap(362, 2, 2, pixels);
    CBitmap a, b;
    ASSERT_TRUE(a.LoadBitmap(362));
    unsigned char zero[16] = {};
    // Zeroing a's pixels must not reach b, which is loaded afterwards from the same id.
    a.SetBitmapBits(16, zero);
    ASSERT_TRUE(b.LoadBitmap(362));
    unsigned char got[16];
    b.GetBitmapBits(16, got);
    EXPECT_EQ(got[2], 0xFF);  // red of pixel (0, 0)
    EXPECT_FALSE(CBitmap().LoadBitmap(99999));
}

TEST_F(GuiTest, DottedPenAndArcDrawOnTheDevice)
{
    CBitmap bmp;
    bmp.CreateBitmap(100, 100, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    dc.SelectStockObject(WHITE_PEN);
    dc.Arc(10, 10, 90, 90, 10, 50, 90, 50);  // the lower half, counter-clockwise as seen
    // The lambda also looks one pixel above and below, so it tolerates the arc's row being rounded
    // either way.
    auto litNear = [&dc](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (dc.GetPixel(x, y + dy) == RGB(255, 255, 255))
                return true;
        return false;
    };
    EXPECT_TRUE(litNear(50, 89));
    EXPECT_FALSE(litNear(50, 11));
    CPen dotted(PS_DOT, 1, RGB(0, 255, 0));
    dc.SelectObject(&dotted);
    dc.MoveTo(0, 50);
    dc.LineTo(100, 50);
    int lit = 0;
    for (int x = 0; x < 100; ++x)
        lit += dc.GetPixel(x, 50) == RGB(0, 255, 0);
    // These bounds rule out both a solid line (100 lit) and an undrawn one (0 lit).
    EXPECT_GT(lit, 20);
    EXPECT_LT(lit, 80);
}

}  // namespace

namespace {

// A dialog that keeps the DC of its client area from its start and draws
// into it outside painting, as the Moon dialogs and the reaction test do.
class CCanvasDlg : public CDialog {
public:
    CCanvasDlg() : CDialog(970) {}
    // The pointer is set in OnInitDialog and nulled in OnDestroy; the test checks it is null after
    // DoModal.
    CDC* m_pDC = nullptr;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_pDC = GetDC();
        return TRUE;
    }
    void Draw()
    {
        m_pDC->FillSolidRect(0, 0, 40, 40, RGB(0, 0, 0));
        m_pDC->SetPixel(10, 12, RGB(255, 0, 0));
        // This DC is released when it leaves scope, while m_pDC stays valid.
        CClientDC again(this);  // a second DC on the same canvas
        again.SetPixel(11, 12, RGB(0, 0, 255));
    }
    void OnDestroy() override
    {
        ReleaseDC(m_pDC);
        m_pDC = nullptr;
    }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("View Moon & Star/Planet").Size(100, 60);
        t.DefPushButton("&OK", IDOK, 5, 40, 40, 14);
    }
};

TEST_F(GuiTest, DialogsDrawOnAPersistentCanvasOutsidePainting)
{
    CCanvasDlg dlg;
    CDrawRecorder rec;
    ui.ExpectDialog(970, [&dlg, &rec](platform::gui::DialogDriver& d) {
        // Only m_pDC has the recorder, so the pixel set through the second DC is not logged,
        // leaving one Pixel record.
        dlg.m_pDC->SetRecorder(&rec);
        dlg.Draw();
        EXPECT_EQ(dlg.m_pDC->GetPixel(10, 12), RGB(255, 0, 0));
        EXPECT_EQ(dlg.m_pDC->GetPixel(11, 12), RGB(0, 0, 255));
        // The point (5, 5) lies inside the 40 x 40 black fill.
        EXPECT_EQ(dlg.m_pDC->GetPixel(5, 5), RGB(0, 0, 0));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_pDC, nullptr);
    EXPECT_EQ(rec.OfKind(DrawRecord::Kind::Pixel).size(), 1u);
}

}  // namespace
