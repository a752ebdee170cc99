#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QImage>

#include "platform/gui/DC.h"

class QPainter;
class QPaintDevice;

namespace platform::gui::detail {
struct WndState;

struct BitmapData {
    QImage image;  // Format_RGB32
};

struct DcState {
    int mapMode = MM_TEXT;
    CPoint windowOrg;
    CPoint viewportOrg;
    CPoint current;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
};

struct DcData {
    QPainter* painter = nullptr;  // an active painter given by the caller
    QImage* image = nullptr;      // drawn with a painter of its own per call
    CBitmap* bitmap = nullptr;    // memory DC: the selected bitmap
    int dpiX = 96;
    int dpiY = 96;
    QSize deviceSize;
    bool printing = false;
    DcState st;
    std::vector<DcState> saved;
    CDrawRecorder* recorder = nullptr;
    std::function<void()> changed;  // a window canvas repaints
    CPen stockPens[3];
    CBrush stockBrushes[6];
    CFont stockFont;
};

void SetupCanvasDC(CDC& dc, WndState* state);

}  // namespace platform::gui::detail
