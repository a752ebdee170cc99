/*
 * Emulates a Windows device context on Qt: each CDC keeps its settings in a DcData and draws
 * either through a QPainter it is given or onto an image, a window's canvas or a selected bitmap.
 * Every drawing call first adds a DrawRecord when a recorder is set, then maps logical coordinates
 * to device pixels by map mode, window origin and viewport origin, and paints; the changed
 * callback then lets a window repaint. SaveDC and RestoreDC keep a stack of settings. Selected
 * pens, brushes and fonts are kept as pointers, so they must outlive their selection; the stock
 * objects live in the DcData.
 */
#include "platform/gui/DC.h"

#include <cmath>
#include <cstring>
#include <map>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/DrawRecorder.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/detail/DcData.h"
#include "platform/gui/detail/DcFactory.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::DcData;
using platform::gui::ToQString;

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Device pixels per logical unit (y negative where y grows upwards).
void Scale(const DcData& d, double& sx, double& sy)
{
    // MM_LOMETRIC counts tenths of a millimetre, 254 to the inch: at 96 dpi one unit is 96/254,
    // about 0.378 pixels, and y changes sign. Any other mode maps one unit to one device pixel
    // with y downwards.
    switch (d.st.mapMode) {
    case MM_LOMETRIC: sx = d.dpiX / 254.0; sy = -d.dpiY / 254.0; break;
    case MM_HIMETRIC: sx = d.dpiX / 2540.0; sy = -d.dpiY / 2540.0; break;
    case MM_LOENGLISH: sx = d.dpiX / 100.0; sy = -d.dpiY / 100.0; break;
    case MM_HIENGLISH: sx = d.dpiX / 1000.0; sy = -d.dpiY / 1000.0; break;
    case MM_TWIPS: sx = d.dpiX / 1440.0; sy = -d.dpiY / 1440.0; break;
    default: sx = 1.0; sy = 1.0; break;
    }
}

QPointF ToDevice(const DcData& d, double x, double y)
{
    double sx, sy;
    Scale(d, sx, sy);
    // device = (logical − window origin) × scale + viewport origin; e.g. MM_LOENGLISH at 100 dpi,
    // window origin (0,0), viewport origin (50,50): logical (100,−200) becomes (150,250).
    return QPointF((x - d.st.windowOrg.x) * sx + d.st.viewportOrg.x, (y - d.st.windowOrg.y) * sy + d.st.viewportOrg.y);
}

QPointF ToLogical(const DcData& d, double x, double y)
{
    double sx, sy;
    Scale(d, sx, sy);
    // The inverse of ToDevice, so DPtoLP undoes LPtoDP up to rounding.
    return QPointF((x - d.st.viewportOrg.x) / sx + d.st.windowOrg.x, (y - d.st.viewportOrg.y) / sy + d.st.windowOrg.y);
}

// The font of the DC in device pixels. No font selected: the system font, a
// 16-pixel cell on a 96 dpi screen.
QFont Realize(const DcData& d)
{
    const LOGFONT* lf = d.st.font ? &d.st.font->m_logFont : nullptr;
    QFont f;
    if (lf && lf->lfFaceName[0])
        f.setFamily(ToQString(lf->lfFaceName));
    else
        f.setFamily("Liberation Sans");
    // The low two bits hold the pitch; FIXED_PITCH asks Qt to prefer a monospaced face when the
    // family is not available.
    if (lf && (lf->lfPitchAndFamily & 0x3) == FIXED_PITCH)
        f.setStyleHint(QFont::TypeWriter);
    double sx, sy;
    Scale(d, sx, sy);
    double cell;  // device pixels
    bool isCell = true;
    // A positive lfHeight is the cell height, a negative one the character height, both logical
    // units scaled by |sy|; 0 picks the default cell. E.g. MM_LOMETRIC at 254 dpi with lfHeight
    // −50 gives 50 pixels of character height.
    if (!lf || lf->lfHeight == 0) {
        cell = 16.0 * d.dpiY / 96.0;
    } else {
        cell = std::abs(lf->lfHeight) * std::abs(sy);
        isCell = lf->lfHeight > 0;
    }
    double pixel = cell;
    // A cell height is turned into Qt's pixel size by the face's ascent plus descent per pixel of
    // size, measured once at 1000 pixels and cached by family for every DC: cell 16 with a ratio
    // of 1.15 gives 13.9, rounded to 14.
    if (isCell) {
        // Cell height over character height, once per face.
        static std::map<QString, double> ratios;
        auto it = ratios.find(f.family());
        if (it == ratios.end()) {
            QFont probe = f;
            probe.setPixelSize(1000);
            const QFontMetricsF m(probe);
            it = ratios.emplace(f.family(), (m.ascent() + m.descent()) / 1000.0).first;
        }
        pixel = cell / it->second;
    }
    // At least 1 pixel, so a very small height in a fine map mode still gives a usable font.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    if (lf) {
        // Only two weights: 600 and above is bold, anything lower normal.
        f.setWeight(lf->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
        f.setItalic(lf->lfItalic != 0);
        f.setUnderline(lf->lfUnderline != 0);
        f.setStrikeOut(lf->lfStrikeOut != 0);
    }
    f.setKerning(false);
    return f;
}

QPen MakePen(const DcData& d)
{
    const CPen* p = d.st.pen;
    // With no pen selected, lines are black with Qt's width 0, a one-pixel line.
    if (!p)
        return QPen(Qt::black, 0);
    if (p->m_nStyle == PS_NULL)
        return QPen(Qt::NoPen);
    double sx, sy;
    Scale(d, sx, sy);
    // The width converts by |sx|, and under 1.5 pixels becomes width 0: at 96 dpi in MM_LOMETRIC,
    // width 10 is 3.78 pixels and is kept, width 3 is 1.13 and becomes 0.
    const double w = p->m_nWidth * std::abs(sx);
    QPen pen(ToQColor(p->m_color), w < 1.5 ? 0 : w);
    switch (p->m_nStyle) {
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    default: break;
    }
    if (pen.widthF() == 0 && pen.style() != Qt::SolidLine)
        pen.setCosmetic(true);
    return pen;
}

QBrush MakeBrush(const DcData& d)
{
    const CBrush* b = d.st.brush;
    // With no brush selected, shapes fill white like the white stock brush; the null stock brush
    // fills nothing.
    if (!b)
        return QBrush(Qt::white);
    if (b->m_bNull)
        return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(b->m_color));
}

template <class F>
void Paint(DcData& d, F&& fn)
{
    // A painter from CreatePainterDC is used as it is; otherwise a QPainter opens on the canvas
    // image, or else the selected bitmap's image, and ends when this call returns. With no image
    // nothing is drawn and changed is not run.
    if (d.painter) {
        fn(*d.painter);
    } else {
        QImage* img = d.image;
        if (!img && d.bitmap && d.bitmap->Data())
            img = &d.bitmap->Data()->image;
        if (!img || img->isNull())
            return;
        QPainter p(img);
        fn(p);
    }
    // Runs after every primitive, so a canvas DC asks its window to repaint once per drawing call.
    if (d.changed)
        d.changed();
}

DrawRecord Rec(DrawRecord::Kind kind, int x1, int y1, int x2 = 0, int y2 = 0)
{
    DrawRecord r;
    r.kind = kind;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

void Record(DcData& d, DrawRecord r)
{
    // Without a recorder nothing is recorded; the drawing still goes ahead.
    if (!d.recorder)
        return;
    r.mapMode = d.st.mapMode;
    r.page = d.recorder->m_nPage;
    if (d.st.font) {
        r.fontFace = d.st.font->m_logFont.lfFaceName;
        r.fontHeight = d.st.font->m_logFont.lfHeight;
    }
    // Except for text, a record takes its colour from the selected pen when there is one; text
    // records carry the text colour.
    if (d.st.pen) {
        r.penStyle = d.st.pen->m_nStyle;
        if (r.kind != DrawRecord::Kind::Text)
            r.color = d.st.pen->m_color;
    }
    if (r.kind == DrawRecord::Kind::Text)
        r.color = d.st.textColor;
    d.recorder->m_records.push_back(std::move(r));
}

}  // namespace

namespace platform::gui::detail {

void SetupCanvasDC(CDC& dc, WndState* state)
{
    DcData& d = *dc.Data();
    const int w = std::max(1, state->rect.Width());
    const int h = std::max(1, state->rect.Height());
    // A new size makes a new image filled with the window background, with the old canvas drawn at
    // its top left, so earlier drawing survives a resize and a shrink crops it; the canvas is at
    // least 1 by 1.
    if (state->canvas.isNull() || state->canvas.width() != w || state->canvas.height() != h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(state->background);
        if (!state->canvas.isNull()) {
            QPainter p(&img);
            p.drawImage(0, 0, state->canvas);
        }
        state->canvas = img;
    }
    d.image = &state->canvas;
    d.deviceSize = QSize(w, h);
    d.recorder = state->recorder;
    // The callback holds the raw state pointer, so the DC must not outlive the window state.
    d.changed = [state]() {
        if (state->peer)
            state->peer->Repaint();
    };
}

CDC* CreateCanvasDC(WndState* state)
{
    // The caller owns the returned DC and must delete it.
    auto* dc = new CDC;
    SetupCanvasDC(*dc, state);
    return dc;
}

CDC* CreatePainterDC(QPainter* painter, int dpiX, int dpiY, bool printing)
{
    auto* dc = new CDC;
    DcData& d = *dc->Data();
    d.painter = painter;
    d.dpiX = dpiX;
    d.dpiY = dpiY;
    d.printing = printing;
    // The painter stays the caller's; without a device, deviceSize keeps its default.
    if (painter && painter->device())
        d.deviceSize = QSize(painter->device()->width(), painter->device()->height());
    return dc;
}

}  // namespace platform::gui::detail

CDC::CDC() : m_data(std::make_unique<DcData>())
{
    // Stock pens sit at WHITE_PEN-relative indices (white, black, null) and stock brushes at 0 to
    // 5 (white, three greys, black, null); SelectStockObject indexes them by the stock constants,
    // so this order must match them.
    m_data->stockPens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    m_data->stockPens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    m_data->stockPens[2].CreatePen(PS_NULL, 0, 0);
    const COLORREF brushColors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0), 0};
    for (int i = 0; i < 6; ++i)
        m_data->stockBrushes[i].CreateSolidBrush(brushColors[i]);
    m_data->stockBrushes[5].m_bNull = true;
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Only dpi is copied and printing is off; the new DC has no image until a bitmap is selected.
    // A null pDC keeps the defaults.
    if (pDC) {
        m_data->dpiX = pDC->m_data->dpiX;
        m_data->dpiY = pDC->m_data->dpiY;
        m_data->printing = false;
    }
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // The pointers are dropped without freeing anything; settings and the save stack stay.
    m_data->bitmap = nullptr;
    m_data->image = nullptr;
    m_data->painter = nullptr;
    return TRUE;
}

BOOL CDC::IsPrinting() const { return m_data->printing; }

int CDC::GetDeviceCaps(int nIndex) const
{
    const DcData& d = *m_data;
    switch (nIndex) {
    case LOGPIXELSX: return d.dpiX;
    case LOGPIXELSY: return d.dpiY;
    case HORZRES: return d.deviceSize.width();
    case VERTRES: return d.deviceSize.height();
    // Millimetres from pixels: 800 pixels at 96 dpi give 800 × 25.4 / 96 = 211.7, rounded to 212.
    case HORZSIZE: return static_cast<int>(d.deviceSize.width() * 25.4 / d.dpiX + 0.5);
    case VERTSIZE: return static_cast<int>(d.deviceSize.height() * 25.4 / d.dpiY + 0.5);
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

int CDC::SetMapMode(int nMapMode)
{
    const int old = m_data->st.mapMode;
    // Any value is stored; a mode Scale does not list maps one unit to one pixel.
    m_data->st.mapMode = nMapMode;
    return old;
}

int CDC::GetMapMode() const { return m_data->st.mapMode; }

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_data->st.windowOrg;
    m_data->st.windowOrg = CPoint(x, y);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_data->st.viewportOrg;
    m_data->st.viewportOrg = CPoint(x, y);
    return old;
}

CPoint CDC::GetWindowOrg() const { return m_data->st.windowOrg; }
CPoint CDC::GetViewportOrg() const { return m_data->st.viewportOrg; }

void CDC::LPtoDP(CPoint* lpPoint, int nCount) const
{
    for (int i = 0; i < nCount; ++i) {
        const QPointF p = ToDevice(*m_data, lpPoint[i].x, lpPoint[i].y);
        // lround rounds halves away from zero: 2.5 gives 3, −2.5 gives −3.
        lpPoint[i] = CPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    }
}

void CDC::DPtoLP(CPoint* lpPoint, int nCount) const
{
    for (int i = 0; i < nCount; ++i) {
        const QPointF p = ToLogical(*m_data, lpPoint[i].x, lpPoint[i].y);
        lpPoint[i] = CPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    }
}

void CDC::LPtoDP(CRect* r) const
{
    // The corners keep their order, so in a y-up mode the converted bottom can be less than the
    // top.
    CPoint p[2] = {r->TopLeft(), r->BottomRight()};
    LPtoDP(p, 2);
    *r = CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

void CDC::DPtoLP(CRect* r) const
{
    CPoint p[2] = {r->TopLeft(), r->BottomRight()};
    DPtoLP(p, 2);
    *r = CRect(p[0].x, p[0].y, p[1].x, p[1].y);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // With nothing selected, the black stock pen is returned as the old pen; selecting it back
    // draws as the default does.
    CPen* old = m_data->st.pen ? m_data->st.pen : &m_data->stockPens[1];
    m_data->st.pen = pPen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* old = m_data->st.brush ? m_data->st.brush : &m_data->stockBrushes[0];
    m_data->st.brush = pBrush;
    return old;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    // Selecting the stock font stores null, so Realize and Record take the no-font path again.
    CFont* old = m_data->st.font ? m_data->st.font : &m_data->stockFont;
    m_data->st.font = (pFont == &m_data->stockFont) ? nullptr : pFont;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    CBitmap* old = m_data->bitmap;
    m_data->bitmap = pBitmap;
    // A bitmap's image size becomes the device size; selecting null keeps the last size.
    if (pBitmap && pBitmap->Data())
        m_data->deviceSize = pBitmap->Data()->image.size();
    return old;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH)
        return SelectObject(&m_data->stockBrushes[nIndex]);
    if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN)
        return SelectObject(&m_data->stockPens[nIndex - WHITE_PEN]);
    // Both font constants select the one stock font.
    if (nIndex == SYSTEM_FONT || nIndex == DEFAULT_GUI_FONT)
        return SelectObject(&m_data->stockFont);
    return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    const COLORREF old = m_data->st.textColor;
    m_data->st.textColor = crColor;
    return old;
}
COLORREF CDC::GetTextColor() const { return m_data->st.textColor; }

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    const COLORREF old = m_data->st.bkColor;
    m_data->st.bkColor = crColor;
    return old;
}
COLORREF CDC::GetBkColor() const { return m_data->st.bkColor; }

int CDC::SetBkMode(int nBkMode)
{
    const int old = m_data->st.bkMode;
    m_data->st.bkMode = nBkMode;
    return old;
}
int CDC::GetBkMode() const { return m_data->st.bkMode; }

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_data->st.current;
    m_data->st.current = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    DcData& d = *m_data;
    const CPoint from = d.st.current;
    DrawRecord r = Rec(DrawRecord::Kind::Line, from.x, from.y, x, y);
    Record(d, r);
    const QPointF a = ToDevice(d, from.x, from.y);
    const QPointF b = ToDevice(d, x, y);
    Paint(d, [&](QPainter& p) {
        p.setPen(MakePen(d));
        p.drawLine(a, b);
    });
    // The current point moves to the end, so successive LineTo calls chain.
    d.st.current = CPoint(x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_data->st.current; }

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount)
{
    if (nCount < 2)
        return FALSE;
    // Each segment goes through LineTo and is recorded on its own; the current point is restored
    // afterwards, and fewer than two points draw nothing.
    const CPoint keep = m_data->st.current;
    MoveTo(lpPoints[0]);
    for (int i = 1; i < nCount; ++i)
        LineTo(lpPoints[i]);
    m_data->st.current = keep;
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Arc, x1, y1, x2, y2);
    r.x3 = x3;
    r.y3 = y3;
    r.x4 = x4;
    r.y4 = y4;
    Record(d, r);
    const QPointF a = ToDevice(d, x1, y1);
    const QPointF b = ToDevice(d, x2, y2);
    const QRectF box = QRectF(a, b).normalized();
    const QPointF c = box.center();
    const QPointF s = ToDevice(d, x3, y3);
    const QPointF e = ToDevice(d, x4, y4);
    // Qt's angles grow counter-clockwise as seen, like the arc.
    const double start = std::atan2(-(s.y() - c.y()) * box.width(), (s.x() - c.x()) * box.height()) * 180.0 / kPi;
    const double end = std::atan2(-(e.y() - c.y()) * box.width(), (e.x() - c.x()) * box.height()) * 180.0 / kPi;
    double span = end - start;
    // The span is brought into (0, 360], so equal start and end draw a full ellipse: start 90° and
    // end 0° give −90 + 360 = 270.
    while (span <= 0)
        span += 360.0;
    Paint(d, [&](QPainter& p) {
        p.setPen(MakePen(d));
        p.setBrush(Qt::NoBrush);
        // Qt takes angles in sixteenths of a degree.
        p.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
    });
    return TRUE;
}

BOOL CDC::Arc(const CRect& rect, CPoint ptStart, CPoint ptEnd)
{
    return Arc(rect.left, rect.top, rect.right, rect.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Ellipse, x1, y1, x2, y2);
    Record(d, r);
    const QRectF box = QRectF(ToDevice(d, x1, y1), ToDevice(d, x2, y2)).normalized();
    Paint(d, [&](QPainter& p) {
        p.setPen(MakePen(d));
        p.setBrush(MakeBrush(d));
        p.drawEllipse(box);
    });
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Rectangle, x1, y1, x2, y2);
    Record(d, r);
    const QRectF box = QRectF(ToDevice(d, x1, y1), ToDevice(d, x2, y2)).normalized();
    Paint(d, [&](QPainter& p) {
        p.setPen(MakePen(d));
        p.setBrush(MakeBrush(d));
        // Shrinking by one pixel keeps the right and bottom edges outside the outline.
        p.drawRect(box.adjusted(0, 0, -1, -1));
    });
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF clr)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::FillRect, rect.left, rect.top, rect.right, rect.bottom);
    r.color = clr;
    Record(d, r);
    const QRectF box = QRectF(ToDevice(d, rect.left, rect.top), ToDevice(d, rect.right, rect.bottom)).normalized();
    Paint(d, [&](QPainter& p) { p.fillRect(box, ToQColor(clr)); });
    // The background colour is left at clr, so later opaque text uses it.
    d.st.bkColor = clr;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) { FillSolidRect(CRect(x, y, x + cx, y + cy), clr); }

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Pixel, x, y);
    r.color = crColor;
    Record(d, r);
    const QPointF p0 = ToDevice(d, x, y);
    // Fills the device pixel the point falls in; the result is crColor as asked, not a colour read
    // back.
    Paint(d, [&](QPainter& p) { p.fillRect(QRectF(std::floor(p0.x()), std::floor(p0.y()), 1, 1), ToQColor(crColor)); });
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const DcData& d = *m_data;
    const QImage* img = d.image ? d.image : (d.bitmap && d.bitmap->Data() ? &d.bitmap->Data()->image : nullptr);
    // A painter DC has no image to read, so it gives 0xFFFFFFFF, as does a point outside the
    // image.
    if (!img)
        return 0xFFFFFFFF;
    const QPointF p = ToDevice(d, x, y);
    const int px = static_cast<int>(std::floor(p.x())), py = static_cast<int>(std::floor(p.y()));
    if (!img->valid(px, py))
        return 0xFFFFFFFF;
    const QRgb c = img->pixel(px, py);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Text, x, y);
    r.text = str;
    Record(d, r);
    const QFont font = Realize(d);
    const QFontMetricsF m(font);
    const QString text = ToQString(str);
    const QPointF topLeft = ToDevice(d, x, y);
    Paint(d, [&](QPainter& p) {
        p.setFont(font);
        // (x, y) is the top left of the text cell and the baseline lies one ascent below it; in
        // OPAQUE mode the advance by line height box is filled with the background colour first.
        if (d.st.bkMode == OPAQUE)
            p.fillRect(QRectF(topLeft.x(), topLeft.y(), m.horizontalAdvance(text), m.height()), ToQColor(d.st.bkColor));
        p.setPen(ToQColor(d.st.textColor));
        p.drawText(QPointF(topLeft.x(), topLeft.y() + m.ascent()), text);
    });
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return TextOut(x, y, CString(lpszString, nCount));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const
{
    const DcData& d = *m_data;
    double sx, sy;
    Scale(d, sx, sy);
    const QFont font = Realize(d);
    const QFontMetricsF m(font);
    const double ay = std::abs(sy), ax = std::abs(sx);
    // Pixel measures go back to logical units by dividing by |sy|, widths by |sx|: in MM_LOMETRIC
    // at 96 dpi an ascent of 12 pixels is 12 / 0.378 = 31.75, rounded to 32.
    auto ly = [ay](double v) { return static_cast<LONG>(std::lround(v / ay)); };
    tm->tmAscent = ly(m.ascent());
    tm->tmDescent = ly(m.descent());
    tm->tmHeight = ly(m.ascent() + m.descent());
    // Internal leading is the cell height less the pixel size, never negative.
    tm->tmInternalLeading = ly(std::max(0.0, m.ascent() + m.descent() - font.pixelSize()));
    tm->tmExternalLeading = ly(std::max(0.0, m.leading()));
    tm->tmAveCharWidth = static_cast<LONG>(std::lround(m.averageCharWidth() / ax));
    tm->tmMaxCharWidth = static_cast<LONG>(std::lround(m.maxWidth() / ax));
    // Only bold or normal, matching the two weights Realize sets.
    tm->tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    const DcData& d = *m_data;
    double sx, sy;
    Scale(d, sx, sy);
    const QFontMetricsF m(Realize(d));
    // The width is Qt's horizontal advance and the height the line height, both in logical units.
    return CSize(static_cast<int>(std::lround(m.horizontalAdvance(ToQString(str)) / std::abs(sx))),
                 static_cast<int>(std::lround(m.height() / std::abs(sy))));
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    DcData& d = *m_data;
    DrawRecord r = Rec(DrawRecord::Kind::Blit, x, y, nWidth, nHeight);
    r.x3 = xSrc;
    r.y3 = ySrc;
    Record(d, r);
    const QRectF dest = QRectF(ToDevice(d, x, y), ToDevice(d, x + nWidth, y + nHeight)).normalized();
    // These fills need no source, so they work with a null pSrcDC.
    if (dwRop == BLACKNESS || dwRop == WHITENESS) {
        Paint(d, [&](QPainter& p) { p.fillRect(dest, dwRop == BLACKNESS ? Qt::black : Qt::white); });
        return TRUE;
    }
    if (!pSrcDC)
        return FALSE;
    const DcData& s = *pSrcDC->m_data;
    const QImage* src = s.image ? s.image : (s.bitmap && s.bitmap->Data() ? &s.bitmap->Data()->image : nullptr);
    if (!src || src->isNull())
        return FALSE;
    // The source rectangle uses the source DC's own mapping, and drawImage stretches the copy into
    // dest, so DCs with different modes or dpi scale the bits.
    const QRectF from = QRectF(ToDevice(s, xSrc, ySrc), ToDevice(s, xSrc + nWidth, ySrc + nHeight)).normalized();
    const QImage copy = src->copy(from.toAlignedRect());  // the source may be our own target
    Paint(d, [&](QPainter& p) {
        switch (dwRop) {
        case SRCAND: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case SRCPAINT: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
        case SRCINVERT: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        default: break;
        }
        p.drawImage(dest, copy);
        // The mode is set back because a painter from CreatePainterDC lives on after this call.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    });
    return TRUE;
}

int CDC::SaveDC()
{
    // The result is the new depth, 1 for the first save; RestoreDC takes that number.
    m_data->saved.push_back(m_data->st);
    return static_cast<int>(m_data->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    auto& saved = m_data->saved;
    if (saved.empty())
        return FALSE;
    // Negative counts back from the top, −1 being the latest save; a positive n restores the nth
    // and drops it and every later one, so with three saves RestoreDC(2) leaves one. 0, or a count
    // deeper than the stack, gives an index past the end and is refused.
    std::size_t index = nSavedDC < 0 ? saved.size() + static_cast<std::size_t>(nSavedDC) : static_cast<std::size_t>(nSavedDC - 1);
    if (index >= saved.size())
        return FALSE;
    m_data->st = saved[index];
    saved.resize(index);
    return TRUE;
}

// The recorder is not owned by the DC.
void CDC::SetRecorder(CDrawRecorder* recorder) { m_data->recorder = recorder; }
CDrawRecorder* CDC::GetRecorder() const { return m_data->recorder; }

CRecordingDC::CRecordingDC(CDrawRecorder& recorder, int dpi, bool printing)
{
    m_data->recorder = &recorder;
    m_data->dpiX = m_data->dpiY = dpi;
    m_data->printing = printing;
    // No painter and no image: unless a bitmap is selected only records are made. A printing DC
    // has an 8 by 10.5 inch page at dpi, otherwise 800 by 600.
    m_data->deviceSize = printing ? QSize(dpi * 8, dpi * 21 / 2) : QSize(800, 600);
}

CClientDC::CClientDC(CWnd* pWnd)
{
    // Without a window state the DC has neither image nor recorder, so drawing does nothing.
    if (pWnd && pWnd->GetState())
        platform::gui::detail::SetupCanvasDC(*this, pWnd->GetState());
}
