#pragma once

// The two header lines above a list of catalogue lines (GetStarString) and
// the list's tab stops (dialog units) that put the columns under them.
inline constexpr const char* g_szStarListHeader =
    "XZ        Mag        Right Ascension Proper Motion   Declination  Proper Motion      Star Name";
inline constexpr const char* g_szStarListUnits =
    "                            h  m  s         sec/year         \xB0  '  \"         \"/year";
inline constexpr int g_anStarListTabStops[] = {34, 64, 142, 186, 260};
inline constexpr int g_nStarListTabStops = sizeof g_anStarListTabStops / sizeof g_anStarListTabStops[0];
