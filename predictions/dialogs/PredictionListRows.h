#pragma once

#include <functional>

class CListBox;
class CPrediction;
class CPredictions;

// The prediction lists of View Predictions and Select Grazes: one row per
// prediction that passes the set's occultation selection, in list order,
// showing its list line and carrying its index in the whole list as item
// data. Every mapping from a row back to a prediction goes by that index,
// so two predictions with the same line keep their own rows.

// Empties the list and fills it; onRow sees each row with its prediction.
// Returns the row of the set's current index, or -1 when it has none.
int FillPredictionRows(CListBox& list, const CPredictions& set,
                       const std::function<void(int nRow, const CPrediction& prediction)>& onRow = {});

// The row that carries the prediction index, or -1.
int FindPredictionRow(const CListBox& list, int nPredictionIndex);

// Tab stops that put the tab-separated columns of a list line under the
// heading g_strPredictionListHeading standing at the list's text inset.
void SetPredictionListTabStops(CListBox& list);
