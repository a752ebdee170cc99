#pragma once

// The fixed-column text of a prediction as the printed prediction pages, the
// graze pages and the predictions table file show it: one line per
// prediction with the columns that the 44 column switches choose, and the
// title and units lines that stand above a block of such lines.
//
// Texts are Windows-1252 bytes; the units line carries the degree sign 0xB0.
// Each builder empties the text first and changes nothing else.

class CFields;
class CPrediction;
class CString;

// The prediction's line, at most 173 characters. Dates and times are the
// prediction's own fields (the prediction set's time); star numbers and star
// data come from Astrolex by the prediction's XZ number, blanks when the
// catalogue has none.
void FormatPredictionLine(CString& line, const CPrediction& prediction, const CFields& fields);

// The title line of the columns that are on; a date title only when day,
// month and year are all on, a time title only when hour, minute and second
// are. Not cut.
void FormatPredictionHeader(CString& line, const CFields& fields);

// The units line of the columns that are on. Not cut.
void FormatPredictionUnits(CString& line, const CFields& fields);

// Longest prediction line; longer ones are cut.
constexpr int g_nPredictionLineLength = 173;
