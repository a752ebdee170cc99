#pragma once

// The line of one point of a graze limit line, as the printed graze pages and
// the Graze Details dialog list it: date and time text in the prediction
// set's time, then longitude and latitude (degrees, minutes, seconds with
// the side), or on the Dutch grid the RD-new X and Y in km.

class CPredictions;
class CString;

// Point index (0-based) of the set's graze prediction. The text is empty
// when there is no graze prediction, no such point, or on the Dutch grid a
// point with X outside -0.5 .. 280.5 km.
void FormatGrazePointLine(CString& line, const CPredictions& predictions, int index);
