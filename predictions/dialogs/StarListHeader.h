#pragma once

#include "platform/gui/DialogTemplate.h"

// The two header lines above a list of catalogue lines (GetStarString) and
// the list's tab stops (dialog units) that put the columns under them.
inline constexpr const char* g_szStarListHeader =
    "XZ        Mag        Right Ascension  Proper Motion   Declination        Proper Motion   Star Name";
inline constexpr int g_anStarListTabStops[] = {27, 58, 165, 270};
inline constexpr int g_nStarListTabStops = sizeof g_anStarListTabStops / sizeof g_anStarListTabStops[0];

// Adds the header line at y over a list whose left edge is at listX, and the
// units under its columns on the next line.
inline void AddStarListHeader(CDialogTemplate& t, UINT nHeaderId, int listX, int y, int cx)
{
    const int x = listX + platform::gui::kListTextInset;
    t.LText(g_szStarListHeader, nHeaderId, x, y, cx, 8);
    const struct {
        const char* text;
        int offset;  // from the header's start, under its column
    } units[] = {{"h   m   s", 58}, {"sec/year", 111}, {"\xB0   '   \"", 165}, {"\"/year", 218}};
    for (const auto& u : units)
        t.LText(u.text, IDC_STATIC, x + u.offset, y + 9, 40, 8);
}
