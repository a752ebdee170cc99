/*
 * Places the column headers over an ephemeris list box at the same shared tab stops the list lines
 * use, so each header starts where its column's text starts.
 */
#include "predictions/dialogs/EphemerisListColumns.h"

void AddEphemerisListHeaders(CDialogTemplate& t, int x, int y, const char* timeHeader, bool units)
{
    const int* tab = EphemerisListTabs;
    const int left = x + 3;  // the list's own margin
    // "Moon" spans its two columns from tab[0] to tab[2] (123 units), and "Sun" takes the same
    // width from tab[2].
    t.CText("Moon", IDC_STATIC, left + tab[0], y, tab[2] - tab[0], 8);
    t.CText("Sun", IDC_STATIC, left + tab[2], y, tab[2] - tab[0], 8);
    const struct {
        const char* name;
        const char* unit;
        int x;
    } columns[] = {
        {"Date", "d  m  y", left},
        {timeHeader, "h  m  s", left + 53},
        {"Right Ascension", "h  m  s", left + tab[0]},
        {"Declination", "\xB0  '  \"", left + tab[1]},
        {"Right Ascension", "h  m  s", left + tab[2]},
        {"Declination", "\xB0  '  \"", left + tab[3]},
    };
    for (const auto& column : columns) {
        // The column names sit 10 units below the "Moon"/"Sun" line, and the units 9 units below
        // the names.
        t.LText(column.name, IDC_STATIC, column.x, y + 10, 58, 8);
        if (units)
            t.LText(column.unit, IDC_STATIC, column.x, y + 19, 58, 8);
    }
}
