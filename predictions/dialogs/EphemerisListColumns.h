#pragma once

#include "platform/gui/DialogTemplate.h"

// The columns of a record's list line ("date    time", then the Moon's and
// the Sun's right ascension and declination, tab-separated) in the list
// boxes of the Monthly Ephemeris and Computing Ephemeris dialogs.

// Tab stops of the list box, dialog units from its left edge.
inline constexpr int EphemerisListTabs[] = {105, 165, 228, 288};
inline constexpr int nEphemerisListTabs = 4;

// The column headers over a list box whose left edge is at x: "Moon" and
// "Sun" on the line at y, the column names below, and the units below
// those when asked for.
void AddEphemerisListHeaders(CDialogTemplate& t, int x, int y, const char* timeHeader, bool units);
