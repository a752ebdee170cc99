#pragma once

// Where a recorded text stands on its page: measured in its own font on a DC
// with the page's mapping (y upwards, as in MM_TWIPS).

#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/GdiObjects.h"

struct TextBox {
    int left = 0, right = 0;
    int top = 0, baseline = 0, bottom = 0;  // the cell's top, the letters' baseline, the cell's bottom
};

inline TextBox MeasureText(CDC& dc, const DrawRecord& r)
{
    CFont font;
    font.CreateFont(r.fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, r.fontFace);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const TextBox box{r.x1, r.x1 + dc.GetTextExtent(r.text).cx, r.y1, r.y1 - tm.tmAscent, r.y1 - tm.tmHeight};
    dc.SelectObject(old);
    return box;
}
