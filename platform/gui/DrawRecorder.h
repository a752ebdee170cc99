#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

// One drawing call in the logical units of its DC.
struct DrawRecord {
    enum class Kind { Text, Line, Arc, Blit, Rectangle, Ellipse, FillRect, Pixel };
    Kind kind = Kind::Text;
    int mapMode = 1;
    int page = 0;  // printing: the page number; 0 on screen
    // Text: (x1, y1) top-left of the cell. Line: (x1, y1) to (x2, y2).
    // Arc: box (x1, y1)-(x2, y2), start (x3, y3), end (x4, y4).
    // Blit: destination (x1, y1), size (x2, y2), source (x3, y3).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    CString text;
    COLORREF color = 0;
    int penStyle = 0;
    CString fontFace;
    int fontHeight = 0;  // lfHeight of the selected font, 0 for the default font
};

// Logs what DCs draw, so that tests check layout without pixels.
class CDrawRecorder {
public:
    std::vector<DrawRecord> m_records;
    int m_nPage = 0;

    void Clear() { m_records.clear(); }
    std::vector<DrawRecord> OfKind(DrawRecord::Kind kind) const;
    // The first text record with exactly this text, or null.
    const DrawRecord* FindText(const CString& text) const;
    // Every text record of one page (printing).
    std::vector<DrawRecord> TextsOfPage(int page) const;
};
