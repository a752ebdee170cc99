/*
 * Declares the drawing objects (pens, brushes, fonts and bitmaps), the constants that describe
 * them, and the functions that register bitmap resources. Each object derives from a non-copyable
 * base and overrides its DeleteObject. Pens, brushes and fonts keep their settings in public
 * fields that drawing code reads directly, while a bitmap keeps its pixels in detail data reached
 * through Data().
 */
#pragma once

#include <memory>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CDC;

// Pen styles, stock objects, mapping modes, background modes, raster ops.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_NULL = 5;

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
// Another name for the same stock index as NULL_BRUSH.
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

// Copied whole by CreateFontIndirect and handed back whole by GetLogFont; the defaults describe a
// normal-weight ANSI font with no face name.
struct LOGFONT {
    LONG lfHeight = 0;  // logical units; negative: character height, positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = ANSI_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    // Up to 31 characters plus the terminating zero.
    char lfFaceName[32] = {};
};

// Filled by CBitmap::GetBitmap; the defaults already match the 32-bit layout it reports.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

namespace platform::gui::detail {
struct BitmapData;
}

// Copying is deleted, so objects are passed by reference or pointer and a bitmap's image has a
// single owner.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;
    virtual BOOL DeleteObject() = 0;
    BOOL CreateStockObject(int nIndex);
    int GetStockIndex() const { return m_nStock; }

protected:
    // Stays -1 until CreateStockObject stores an index, which lets GetStockIndex tell stock
    // objects from created ones.
    int m_nStock = -1;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // Calls CreatePen, so the pen is created at construction.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL DeleteObject() override;
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;  // logical units; 0 is one pixel
    COLORREF m_color = RGB(0, 0, 0);
    // Set by CreatePen and cleared by DeleteObject; style, width and colour stay set after
    // deletion.
    bool m_bCreated = false;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL DeleteObject() override;
    COLORREF m_color = RGB(255, 255, 255);
    // CreateSolidBrush clears this.
    bool m_bNull = false;
    bool m_bCreated = false;
};

class CFont : public CGdiObject {
public:
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // Height in tenths of a point; with pDC the height is mapped to its units.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    BOOL DeleteObject() override;
    int GetLogFont(LOGFONT* pLogFont) const;
    // The description given at creation; GetLogFont returns a copy of it.
    LOGFONT m_logFont;
    bool m_bCreated = false;
};

// A 32-bit bitmap: each pixel is the bytes blue, green, red and one unused.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // A bitmap resource registered with platform::gui::RegisterBitmap.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL DeleteObject() override;
    int GetBitmap(BITMAP* pBitMap) const;
    DWORD GetBitmapBits(DWORD dwCount, void* lpBits) const;
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    CSize GetSize() const;

    // Null before creation and after DeleteObject; the data belongs to the bitmap and the pointer
    // is invalid once the bitmap is reloaded, recreated or deleted.
    platform::gui::detail::BitmapData* Data() const { return m_data.get(); }

private:
    // Held through a pointer so this header needs only the forward declaration; the constructor
    // and destructor are defined in the source file, where BitmapData is complete, as unique_ptr
    // of an incomplete type requires.
    std::unique_ptr<platform::gui::detail::BitmapData> m_data;
};

namespace platform::gui {
// Bitmap resources by id: width x height pixels, 32-bit rows from the top.
void RegisterBitmap(UINT nID, int width, int height, const DWORD* pixels);
// A picture file (PNG, BMP ...) as a bitmap resource.
bool RegisterBitmapFile(UINT nID, const CString& path);
}  // namespace platform::gui
