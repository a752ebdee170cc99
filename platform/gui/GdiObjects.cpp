/*
 * Keeps a registry of bitmap resources keyed by id and implements the drawing objects as records
 * of their settings. Pens, brushes and fonts only store what they were created with and set a
 * created flag, so their DeleteObject just clears that flag. A bitmap owns a 32-bit QImage:
 * LoadBitmap copies a registered image into it, and GetBitmapBits and SetBitmapBits move pixels
 * between that image and a caller's buffer of packed rows, four bytes per pixel, top row first. An
 * id must be registered before LoadBitmap asks for it.
 */
#include "platform/gui/GdiObjects.h"

#include <cmath>
#include <cstring>
#include <map>

#include <QImage>

#include "platform/gui/DC.h"
#include "platform/gui/QtText.h"
#include "platform/gui/detail/DcData.h"

using platform::gui::detail::BitmapData;

namespace platform::gui {
namespace {
// A function-local static is built on its first call, so a registration made from another file's
// static initializer still finds the map constructed.
std::map<UINT, QImage>& Bitmaps()
{
    static std::map<UINT, QImage> bitmaps;
    return bitmaps;
}
}  // namespace

void RegisterBitmap(UINT nID, int width, int height, const DWORD* pixels)
{
    QImage img(width, height, QImage::Format_RGB32);
    // The caller's array holds width*height values, row after row; each row is copied into its own
    // scan line.
    for (int y = 0; y < height; ++y)
        std::memcpy(img.scanLine(y), pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    static_cast<std::size_t>(width) * 4);
    // A second registration under the same id replaces the first.
    Bitmaps()[nID] = img;
}

bool RegisterBitmapFile(UINT nID, const CString& path)
{
    // QImage loads and decodes the file here; a missing or unreadable file leaves it null.
    QImage img(PathToQString(path));
    if (img.isNull())
        return false;
    // Converting to RGB32 gives file resources the same four-byte pixel layout as
    // RegisterBitmap's, which the bit-copy methods rely on.
    Bitmaps()[nID] = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

}  // namespace platform::gui

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Only the index is recorded; it is not checked, and the object's other settings stay as they
    // were.
    m_nStock = nIndex;
    return TRUE;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_color = crColor;
    m_bCreated = true;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    // Style, width and colour are kept; only the flag drops.
    m_bCreated = false;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_color = crColor;
    m_bNull = false;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    m_bCreated = false;
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    // A weight of 0 is stored as FW_NORMAL (400).
    lf.lfWeight = nWeight == 0 ? FW_NORMAL : nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // The name is cut to 31 characters; the last byte of lfFaceName stays zero from its
    // initializer, so the copy is always terminated.
    if (lpszFacename)
        std::strncpy(lf.lfFaceName, lpszFacename, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    m_logFont = *lpLogFont;
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    // Fields not set here keep LOGFONT's defaults: normal weight, ANSI character set, and an empty
    // face name when none is given.
    LOGFONT lf;
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, sizeof lf.lfFaceName - 1);
    // Without a DC the device is taken as 96 dots per inch.
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // nPointSize is in tenths of a point and an inch has 72 points, hence 720: 120 (12 pt) at 96
    // dpi gives 120*96/720 = 16 device pixels.
    const double device = nPointSize * dpi / 720.0;
    double logical = device;
    if (pDC) {
        // The height is scaled by 1000 before mapping so that DPtoLP, which works on integers,
        // keeps three decimals; the distance is divided back afterwards. Under a mapping where one
        // logical unit is two pixels, 16000 device units become 8000, giving 8.
        CPoint p[2] = {CPoint(0, 0), CPoint(0, static_cast<int>(std::lround(device * 1000)))};
        pDC->DPtoLP(p, 2);
        logical = std::abs(p[1].y - p[0].y) / 1000.0;
    }
    // Negative, so the height names the character height, not the cell height: 16 becomes -16.
    lf.lfHeight = -static_cast<LONG>(std::lround(logical));
    return CreateFontIndirect(&lf);
}

BOOL CFont::DeleteObject()
{
    m_bCreated = false;
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!pLogFont)
        return 0;
    *pLogFont = m_logFont;
    // Returns the number of bytes written, 0 when pLogFont is null.
    return sizeof(LOGFONT);
}

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT, UINT, const void* lpBits)
{
    // Planes and bit count are ignored: the bitmap is always 32-bit and starts black.
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    m_data = std::make_unique<BitmapData>();
    m_data->image = QImage(nWidth, nHeight, QImage::Format_RGB32);
    m_data->image.fill(Qt::black);
    // lpBits must hold nWidth*nHeight*4 bytes, packed rows from the top.
    if (lpBits)
        SetBitmapBits(static_cast<DWORD>(nWidth * nHeight * 4), lpBits);
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    // The DC is not consulted; the result is an ordinary 32-bit bitmap.
    return CreateBitmap(nWidth, nHeight, 1, 32, nullptr);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    auto& bitmaps = platform::gui::Bitmaps();
    auto it = bitmaps.find(nIDResource);
    if (it == bitmaps.end())
        return FALSE;
    // Any image held before is replaced; for an unknown id the old image stays and FALSE is
    // returned.
    m_data = std::make_unique<BitmapData>();
    m_data->image = it->second.copy();  // a fresh copy: changes never reach the resource
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    m_data.reset();
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* bm) const
{
    if (!m_data || !bm)
        return 0;
    bm->bmType = 0;
    bm->bmWidth = m_data->image.width();
    bm->bmHeight = m_data->image.height();
    // Rows are reported unpadded at four bytes per pixel; bmBits stays null, so pixels are reached
    // through GetBitmapBits.
    bm->bmWidthBytes = m_data->image.width() * 4;
    bm->bmPlanes = 1;
    bm->bmBitsPixel = 32;
    bm->bmBits = nullptr;
    return sizeof(BITMAP);
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, void* lpBits) const
{
    if (!m_data || !lpBits)
        return 0;
    const QImage& img = m_data->image;
    const std::size_t row = static_cast<std::size_t>(img.width()) * 4;
    std::size_t done = 0;
    // Copies row by row from each scan line, so the buffer gets packed rows top first, stopping
    // after dwCount bytes, possibly mid-row. For a 3x2 bitmap rows are 12 bytes, and dwCount 20
    // copies 12 then 8, returning 20.
    for (int y = 0; y < img.height() && done < dwCount; ++y) {
        const std::size_t n = std::min<std::size_t>(row, dwCount - done);
        std::memcpy(static_cast<char*>(lpBits) + done, img.constScanLine(y), n);
        done += n;
    }
    return static_cast<DWORD>(done);
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    if (!m_data || !lpBits)
        return 0;
    QImage& img = m_data->image;
    const std::size_t row = static_cast<std::size_t>(img.width()) * 4;
    std::size_t done = 0;
    // The same walk as GetBitmapBits in the other direction; bytes beyond the image are ignored,
    // and a short buffer leaves the rest of the image unchanged.
    for (int y = 0; y < img.height() && done < dwCount; ++y) {
        const std::size_t n = std::min<std::size_t>(row, dwCount - done);
        std::memcpy(img.scanLine(y), static_cast<const char*>(lpBits) + done, n);
        done += n;
    }
    return static_cast<DWORD>(done);
}

// A bitmap with no image reports 0 x 0.
CSize CBitmap::GetSize() const { return m_data ? CSize(m_data->image.width(), m_data->image.height()) : CSize(); }
