#pragma once

#include <memory>

#include "platform/core/CString.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/GuiTypes.h"

class CDrawRecorder;
class CWnd;

constexpr int MM_TEXT = 1;       // one unit a pixel, y down
constexpr int MM_LOMETRIC = 2;   // 0.1 mm, y up
constexpr int MM_HIMETRIC = 3;   // 0.01 mm, y up
constexpr int MM_LOENGLISH = 4;  // 0.01 inch, y up
constexpr int MM_HIENGLISH = 5;  // 0.001 inch, y up
constexpr int MM_TWIPS = 6;      // 1/1440 inch, y up

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};

namespace platform::gui::detail {
struct DcData;
}

// A device context over Qt's painter. Coordinates are logical units of the
// mapping mode; text is placed by the top-left corner of its cell and is
// never mirrored, also where y grows upwards.
class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL IsPrinting() const;
    int GetDeviceCaps(int nIndex) const;

    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetViewportOrg(int x, int y);
    CPoint GetWindowOrg() const;
    CPoint GetViewportOrg() const;
    void LPtoDP(CPoint* lpPoint, int nCount = 1) const;
    void DPtoLP(CPoint* lpPoint, int nCount = 1) const;
    void LPtoDP(CRect* lpRect) const;
    void DPtoLP(CRect* lpRect) const;

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectStockObject(int nIndex);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    COLORREF GetNearestColor(COLORREF crColor) const { return crColor; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const CPoint* lpPoints, int nCount);
    // Counter-clockwise (as seen) from the start radial to the end radial.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(const CRect& rect, CPoint ptStart, CPoint ptEnd);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    void FillSolidRect(const CRect& rect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;

    BOOL TextOut(int x, int y, const CString& str);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;
    CSize GetTextExtent(const CString& str) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);

    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Drawing is also logged here (tests).
    void SetRecorder(CDrawRecorder* recorder);
    CDrawRecorder* GetRecorder() const;

    platform::gui::detail::DcData* Data() const { return m_data.get(); }

protected:
    std::unique_ptr<platform::gui::detail::DcData> m_data;
};

// A DC that draws nothing and only records, with the metrics of a device of
// the given resolution (96 dpi: the screen).
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(CDrawRecorder& recorder, int dpi = 96, bool printing = false);
};

// The DC of a window's client area outside painting (its persistent canvas).
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
};
