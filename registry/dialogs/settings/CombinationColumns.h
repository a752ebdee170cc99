#pragma once

#include <vector>

class CSettings;

// The headings of the observer, telescope and station columns of the
// combinations' lines.
inline constexpr const char* g_szCombinationHeadings = "Observer\tTelescope\tStation";

// Tab stops (dialog units) for lists of the combinations' lines: each column
// as wide as its widest entry or heading, so that a long name does not push
// the columns after it out of line.
std::vector<int> CombinationTabStops(const CSettings& settings);
