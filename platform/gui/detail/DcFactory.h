#pragma once

class CDC;
class QPainter;

namespace platform::gui::detail {
struct WndState;

// A DC drawing on the window's persistent canvas (made to the window's size).
CDC* CreateCanvasDC(WndState* state);
// A DC over an active painter on a device of the given resolution.
CDC* CreatePainterDC(QPainter* painter, int dpiX, int dpiY, bool printing);
}  // namespace platform::gui::detail
