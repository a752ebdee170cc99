/*
 * Draws the Moon picture from the shared state. DrawMoonPicture sets the elongation and
 * orientation factors, loads the orientation's bitmap, shades it and copies it out, then adds the
 * Watts ring and the star. Shading works on a copy of the bitmap's bits: for each row from 15 to
 * 385, RowSpan picks a span in Normal-picture terms. NormalRow and MirrorSpan turn that span to
 * the picture's orientation, and TreatPixel darkens or tints each pixel in it. The star and the
 * ring's labels use the same orientation factors, so they turn with the picture.
 */
#include "output/MoonPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "common/WholePart.h"
#include "observations/Observation.h"
#include "output/Moon.h"
#include "output/ReportDocument.h"
#include "platform/gui/DC.h"
#include "platform/gui/GdiObjects.h"
#include "predictions/Prediction.h"

CReportDocument* g_pMoonViewDoc = nullptr;
CPrediction* g_pMoonViewPrediction = nullptr;
CObservation* g_pMoonViewObservation = nullptr;
double g_dWattsAngle = 0.0;
double g_dElongation = 0.0;
BOOL g_bWaxing = FALSE;
// The orientation factors start at Normal's (-1, -1).
double g_dOrientationX = -1.0;
double g_dOrientationY = -1.0;
int g_nStarX = 0;
int g_nStarY = 0;
int g_nBytesPerPixel = 0;
int g_nMoonBitmapBytes = 0;

namespace {

// The picture's own value of pi: with it Watts angle 0 of the Rotated
// picture lands one pixel left of the centre column, as it always has.
constexpr double kPi = 3.14159265359;
constexpr int kCentre = 200;
constexpr int kShadedRadius = 185;
constexpr int kFirstRow = 15;
constexpr int kLastRow = 385;

// Null when no document is set; Orientation then falls back to 0, the Normal picture.
const CMoon* Settings() { return g_pMoonViewDoc ? &g_pMoonViewDoc->MoonSettings() : nullptr; }

int Orientation()
{
    const CMoon* moon = Settings();
    return moon ? moon->m_nOrientation : 0;
}

double DegreesToRadians(double degrees)
{
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

enum class Treatment { Darken, Tint };

// The span of one row to treat, [left, right]; empty when left > right.
struct Span {
    int left;
    int right;
    Treatment treatment;
};

// Row y's span in Normal-picture coordinates. w is the half-width of the 185-pixel disc at that
// row: y = 200 gives w = 185, and y = 15 or 385 gives about 0. The callers' rows 15..385 keep
// asin's argument within [-1, 1].
Span RowSpan(const CPrediction& prediction, int y)
{
    const int w = std::abs(WholePart(kShadedRadius * std::cos(std::asin((kCentre - y) / double(kShadedRadius))) + 0.5));
    if (prediction.m_strEclipse == "Umbra")
        return {kCentre - w, kCentre + w, Treatment::Tint};
    if (prediction.m_strEclipse == "Partial") {
        const int r = prediction.m_nUmbraRadius;
        const int sx = prediction.m_nShadowX;
        const int sy = prediction.m_nShadowY;
        // Rows outside the umbra's circle get the empty span [1, 0].
        if (y < sy - r || y > sy + r)
            return {1, 0, Treatment::Tint};
        // 34225 is 185 squared, so f is again the disc's half-width at this row; the span is the
        // overlap of the disc's chord and the umbra's chord.
        const int f = WholePart(std::sqrt(34225.0 - double(kCentre - y) * (kCentre - y)));
        const int l = WholePart(std::sqrt(double(r) * r - double(sy - y) * (sy - y)));
        Span span{std::max(kCentre - f, sx - l), std::min(kCentre + f, sx + l), Treatment::Tint};
        // An overlap of a single pixel becomes empty.
        if (span.left == span.right)
            --span.right;
        return span;
    }
    // Outside an eclipse the dark side runs from one limb to the terminator at w·cos(elongation)
    // from the centre. Waxing at elongation 90 gives [200 − w, 200], the left half darkened;
    // elongation 0 darkens the whole chord. Waning runs the same way from the right limb.
    const double c = std::cos(g_dElongation);
    if (g_bWaxing)
        return {kCentre - w, WholePart(kCentre + w * c), Treatment::Darken};
    return {WholePart(kCentre - w * c), kCentre + w, Treatment::Darken};
}

// Tint lowers or shifts the pixel's bytes. Darken blacks the pixel out when the dark side is
// hidden; when it is shown, it dims the pixel instead: a fixed dark 16-bit value, or each 4-byte
// channel cut to a quarter.
void TreatPixel(BYTE* pixel, int bytesPerPixel, Treatment treatment, BOOL darkSide)
{
    if (treatment == Treatment::Tint) {
        if (bytesPerPixel == 2) {
            pixel[0] = static_cast<BYTE>(pixel[0] << 5);
            pixel[1] = static_cast<BYTE>(pixel[1] << 5);
        } else {
            pixel[0] = static_cast<BYTE>(pixel[0] / 6);
            pixel[1] = static_cast<BYTE>(pixel[1] / 3);
            pixel[3] = static_cast<BYTE>(pixel[3] / 3);
        }
        return;
    }
    if (!darkSide) {
        std::fill(pixel, pixel + bytesPerPixel, BYTE(0));
    } else if (bytesPerPixel == 2) {
        pixel[0] = 0x40;
        pixel[1] = 0;
    } else {
        for (int i = 0; i < 4; ++i)
            pixel[i] = static_cast<BYTE>(pixel[i] / 4);
    }
}

}  // namespace

void SetElongation()
{
    g_dElongation = DegreesToRadians(g_pMoonViewPrediction->m_nElongation);
    const CString& text = g_pMoonViewPrediction->m_strElongation;
    // Only the text's last character is read; an empty elongation text counts as waning.
    g_bWaxing = !text.IsEmpty() && text[text.GetLength() - 1] == 'E';
}

void SetOrientationFactors()
{
    switch (Orientation()) {
    case 0: g_dOrientationX = -1.0; g_dOrientationY = -1.0; break;
    case 1: g_dOrientationX = 1.0; g_dOrientationY = 1.0; break;
    case 2: g_dOrientationX = 1.0; g_dOrientationY = -1.0; break;
    default: break;
    }
}

void GetMoonBitmapId(int* pId)
{
    switch (Orientation()) {
    case 0: *pId = IDB_MOON_NORMAL; break;
    case 1: *pId = IDB_MOON_ROTATED; break;
    case 2: *pId = IDB_MOON_MIRRORED; break;
    default: break;
    }
}

// The row of the Normal picture that a row of the picture shows: the Rotated
// picture is the Normal one turned half a turn (its columns turn with
// MirrorSpan), so the shadow of an eclipse turns with the Moon.
int NormalRow(int y) { return Orientation() == 1 ? g_nMoonPictureSize - y : y; }

// Only the Rotated and Mirrored pictures exchange columns; an orientation
// outside 0..2 is drawn as Normal.
void MirrorSpan(int* pLeft, int* pRight)
{
    const int orientation = Orientation();
    if (orientation != 1 && orientation != 2)
        return;
    const int left = *pLeft;
    *pLeft = g_nMoonPictureSize - *pRight;
    *pRight = g_nMoonPictureSize - left;
}

void ShadeMoonPixels(BYTE* pixels, int bytesPerPixel)
{
    if (!g_pMoonViewPrediction || (bytesPerPixel != 2 && bytesPerPixel != 4))
        return;
    const CMoon* moon = Settings();
    // Without a document the dark side is shown, dimmed rather than blacked out.
    const BOOL darkSide = moon ? moon->m_bDarkSide : TRUE;
    for (int y = kFirstRow; y <= kLastRow; ++y) {
        Span span = RowSpan(*g_pMoonViewPrediction, NormalRow(y));
        MirrorSpan(&span.left, &span.right);
        // Stay inside the row whatever the prediction's shadow values.
        const int left = std::max(span.left, 0);
        const int right = std::min(span.right, g_nMoonPictureSize - 1);
        // Rows are packed 400 pixels wide with no padding, so row y starts y·400·bytesPerPixel
        // bytes in.
        BYTE* row = pixels + static_cast<std::size_t>(y) * g_nMoonPictureSize * bytesPerPixel;
        for (int x = left; x <= right; ++x)
            TreatPixel(row + static_cast<std::size_t>(x) * bytesPerPixel, bytesPerPixel, span.treatment, darkSide);
    }
}

void ShadeMoonBitmap(CBitmap* picture)
{
    BITMAP bm;
    if (!picture || !picture->GetBitmap(&bm))
        return;
    // The globals are set before the size check, so they describe this bitmap even when it is left
    // unshaded.
    g_nBytesPerPixel = bm.bmBitsPixel / 8;
    g_nMoonBitmapBytes = g_nBytesPerPixel * g_nMoonPictureSize * g_nMoonPictureSize;
    if (bm.bmWidth != g_nMoonPictureSize || bm.bmHeight != g_nMoonPictureSize)
        return;
    // The bits are copied out, shaded and written back. The loaded bitmap itself is changed, which
    // is why DrawShadedMoon loads a fresh one each time.
    std::vector<BYTE> work(static_cast<std::size_t>(g_nMoonBitmapBytes));
    picture->GetBitmapBits(static_cast<DWORD>(work.size()), work.data());
    ShadeMoonPixels(work.data(), g_nBytesPerPixel);
    picture->SetBitmapBits(static_cast<DWORD>(work.size()), work.data());
}

void ComputeStarPosition() { ComputeStarPositionAt(g_pMoonViewPrediction->m_fWattsAngle); }

void ComputeStarPositionAt(double dWattsAngle)
{
    // cos(π/2 − a) is sin a and sin(π/2 − a) is cos a, so x = 200 + 186·sin a·X and y = 200 +
    // 186·cos a·Y. In the Normal picture, Watts angle 0 gives y = 14 (the top) and 90 gives x = 14
    // (the left edge).
    g_dWattsAngle = DegreesToRadians(dWattsAngle);
    g_nStarX = WholePart(std::cos(kPi / 2 - g_dWattsAngle) * (g_dOrientationX * 186) + kCentre);
    g_nStarY = WholePart(std::sin(kPi / 2 - g_dWattsAngle) * (g_dOrientationY * 186) + kCentre);
}

UINT StarBitmapIdOfLetter(char letter)
{
    switch (letter) {
    case 'B':
    case 'O': return IDB_STAR_CYAN;
    case 'G': return IDB_STAR_YELLOW;
    case 'K': return IDB_STAR_RED;
    case 'M':
    case 'N':
    case 'R':
    case 'S': return IDB_STAR_DEEP_RED;
    default: return IDB_STAR_WHITE;
    }
}

void GetStarBitmapId(int* pId)
{
    char letter = 'A';
    if (g_pMoonViewPrediction) {
        const CString type = GetSpectralType(GetXZIndex(g_pMoonViewPrediction->m_nXZNumber));
        // An empty spectral type gives '\0', which falls to the white star just as 'A' does.
        letter = type.IsEmpty() ? '\0' : type[0];
    }
    *pId = static_cast<int>(StarBitmapIdOfLetter(letter));
}

void DrawWattsAngleRing(CDC* target)
{
    const CMoon* moon = Settings();
    if (!moon || !moon->m_bWattsAngle)
        return;
    // Each arc runs from one side point to the other, so the two together draw the whole ring.
    CGdiObject* oldPen = target->SelectStockObject(WHITE_PEN);
    target->Arc(9, 11, 391, 389, 9, 200, 391, 200);
    target->Arc(9, 11, 391, 389, 391, 200, 9, 200);
    const double toRadians = kPi / 180.0;
    // The ticks, between radii 189 and 194, need no orientation factors: a tick every 10 degrees
    // gives the same set of marks after any of the flips.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double a = degrees * toRadians;
        target->MoveTo(WholePart(kCentre - 189 * std::sin(a)), WholePart(kCentre - 189 * std::cos(a)));
        target->LineTo(WholePart(kCentre - 194 * std::sin(a)), WholePart(kCentre - 194 * std::cos(a)));
    }
    const COLORREF oldColor = target->SetTextColor(RGB(255, 255, 255));
    const int oldMode = target->SetBkMode(TRANSPARENT);
    // Labels every 30 degrees sit at radius 169 and do use the factors, so the numbers turn with
    // the picture.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * toRadians;
        CString label;
        label.Format("%3d\xB0", degrees);
        target->TextOut(WholePart(169 * g_dOrientationX * std::sin(a) + kCentre - 15),
                        WholePart(169 * g_dOrientationY * std::cos(a) + kCentre - 8), label);
    }
    // The text colour, background mode and pen are put back, leaving the target as it was found.
    target->SetBkMode(oldMode);
    target->SetTextColor(oldColor);
    if (oldPen)
        target->SelectObject(static_cast<CPen*>(oldPen));
}

void DrawShadedMoon(CDC* target)
{
    int id = IDB_MOON_NORMAL;
    GetMoonBitmapId(&id);
    CBitmap picture;
    if (!picture.LoadBitmap(static_cast<UINT>(id)))
        return;
    ShadeMoonBitmap(&picture);
    CDC memory;
    memory.CreateCompatibleDC(target);
    CBitmap* old = memory.SelectObject(&picture);
    target->BitBlt(0, 0, g_nMoonPictureSize, g_nMoonPictureSize, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void DrawStarPicture(CDC* target, UINT nID, int x, int y)
{
    CBitmap star;
    if (!star.LoadBitmap(nID))
        return;
    CDC memory;
    memory.CreateCompatibleDC(target);
    CBitmap* old = memory.SelectObject(&star);
    target->BitBlt(x, y, g_nStarPictureSize, g_nStarPictureSize, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void DrawMoonPicture(CDC* target)
{
    // An orientation outside 0..2 keeps these: the Normal picture.
    g_dOrientationX = -1.0;
    g_dOrientationY = -1.0;
    // RowSpan reads the elongation, so it must be set before the Moon is shaded.
    if (g_pMoonViewPrediction)
        SetElongation();
    // The factors must be set before the ring's labels and the star's place are worked out.
    SetOrientationFactors();
    DrawShadedMoon(target);
    DrawWattsAngleRing(target);
    if (!g_pMoonViewPrediction)
        return;
    int star = IDB_STAR_WHITE;
    GetStarBitmapId(&star);
    ComputeStarPosition();
    DrawStarPicture(target, static_cast<UINT>(star), g_nStarX, g_nStarY);
}
