#pragma once

// The Moon picture: a 400 x 400 pixel picture of the full Moon in one of
// three orientations, darkened beyond the terminator (or in the Earth's
// umbra), an optional ring of Watts angles and a 3 x 3 pixel star at the
// event's place on the limb. The Moon view, the View Moon dialog and the
// reaction-time test fill the one shared drawing state below and then call
// these functions in the order of DrawMoonPicture.
//
// Picture coordinates are pixels, x to the right and y down from the top-left
// corner (0, 0); the disc lies centred on (200, 200). Angles in the state are
// radians; the prediction's Watts angle and elongation are degrees.

#include "platform/core/WinTypes.h"

class CBitmap;
class CDC;
class CObservation;
class CPrediction;
class CReportDocument;

// Bitmap resources: the Moon in its three orientations, 400 x 400 pixels.
constexpr UINT IDB_MOON_NORMAL = 346;
constexpr UINT IDB_MOON_MIRRORED = 347;
constexpr UINT IDB_MOON_ROTATED = 348;
// 80 x 80 previews of the same, for the Moon View Options dialog.
constexpr UINT IDB_MOON_PREVIEW_NORMAL = 105;
constexpr UINT IDB_MOON_PREVIEW_ROTATED = 106;
constexpr UINT IDB_MOON_PREVIEW_MIRRORED = 150;
// 3 x 3 star pictures by spectral class.
constexpr UINT IDB_STAR_CYAN = 362;
constexpr UINT IDB_STAR_WHITE = 363;
constexpr UINT IDB_STAR_YELLOW = 364;
constexpr UINT IDB_STAR_RED = 365;
constexpr UINT IDB_STAR_DEEP_RED = 366;

// 3 x 3 star pictures of the reaction-time test: the full white star, all
// black, and the star with arms missing (349 .. 361).
constexpr UINT IDB_TEST_STAR_BLACK = 260;
constexpr UINT IDB_TEST_STAR_FULL = 279;
constexpr UINT IDB_TEST_STAR_SEEING_FIRST = 349;
constexpr UINT IDB_TEST_STAR_SEEING_LAST = 361;

constexpr int g_nMoonPictureSize = 400;  // pixels, both ways
constexpr int g_nStarPictureSize = 3;

// The shared drawing state. It borrows the document, prediction and
// observation and owns nothing.
extern CReportDocument* g_pMoonViewDoc;               // whose Moon settings apply
extern CPrediction* g_pMoonViewPrediction;    // the event drawn; null: none
extern CObservation* g_pMoonViewObservation;  // the observation the Moon view shows
extern double g_dWattsAngle;                  // radians
extern double g_dElongation;                  // radians
extern BOOL g_bWaxing;                        // the Moon lies east of the Sun
extern double g_dOrientationX;                // -1.0 or +1.0
extern double g_dOrientationY;
extern int g_nStarX;  // picture pixel of the star's top-left corner
extern int g_nStarY;
extern int g_nBytesPerPixel;    // of the Moon bitmap last shaded
extern int g_nMoonBitmapBytes;  // its pixel bytes: g_nBytesPerPixel x 160,000

// Elongation (whole degrees of the prediction, to radians) and whether the
// Moon is waxing (its elongation text ends in 'E'). Needs a prediction.
void SetElongation();
// (-1, -1) Normal, (+1, +1) Rotated, (+1, -1) Mirrored; another orientation
// leaves the factors as they are.
void SetOrientationFactors();
// 346, 348 or 347 for orientation 0, 1 or 2; another orientation leaves *pId.
void GetMoonBitmapId(int* pId);
// Darkens the loaded Moon picture in place: the dark side beyond the
// terminator, or during a lunar eclipse the umbra, both turned with the
// picture's orientation. No prediction: unchanged.
void ShadeMoonBitmap(CBitmap* picture);
// The same over raw pixel data of 400 rows of 400 pixels from the top row:
// 2 bytes a pixel (16-bit value, low byte first) or 4 bytes (blue, green,
// red, unused). Other pixel sizes are left unchanged.
void ShadeMoonPixels(BYTE* pixels, int bytesPerPixel);
// Unless the orientation is Normal, [l, r] becomes [400 - r, 400 - l].
void MirrorSpan(int* pLeft, int* pRight);
// The star's top-left pixel, on a circle of 186 pixels round the centre at
// the prediction's Watts angle (g_dWattsAngle is set from it). Needs a
// prediction.
void ComputeStarPosition();
// The same at a Watts angle given in degrees (g_dWattsAngle is set from it).
void ComputeStarPositionAt(double dWattsAngle);
// The star picture for the first letter of the star's spectral type; 'A'
// without a prediction.
void GetStarBitmapId(int* pId);
// The star picture for a spectral type's first letter.
UINT StarBitmapIdOfLetter(char letter);
// The ring of Watts angles, when the document's settings ask for it.
void DrawWattsAngleRing(CDC* target);

// Loads the picture of the orientation afresh, shades it and copies it to
// (0, 0) of the target.
void DrawShadedMoon(CDC* target);
// Copies a 3 x 3 star picture with its top-left corner at (x, y).
void DrawStarPicture(CDC* target, UINT nID, int x, int y);
// The whole picture of g_pMoonViewDoc's g_pMoonViewPrediction onto a target
// whose origin is the picture's top-left corner: elongation, orientation,
// the shaded Moon, the ring and the star. Without a prediction: the unshaded
// Moon and the ring, no star.
void DrawMoonPicture(CDC* target);
