#include "predictions/dialogs/PredictionListRows.h"

#include "platform/gui/ListBox.h"
#include "predictions/Predictions.h"

int FillPredictionRows(CListBox& list, const CPredictions& set,
                       const std::function<void(int nRow, const CPrediction& prediction)>& onRow)
{
    list.SetRedraw(FALSE);
    list.ResetContent();
    int currentRow = -1;
    int index = 0;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr; ++index) {
        const CPrediction* p = set.m_list.GetNext(pos);
        if (!set.IsSelected(p))
            continue;
        const int row = list.AddString(p->m_strLine);
        list.SetItemData(row, static_cast<DWORD_PTR>(index));
        if (index == set.m_nCurrent)
            currentRow = row;
        if (onRow)
            onRow(row, *p);
    }
    list.SetRedraw(TRUE);
    return currentRow;
}

int FindPredictionRow(const CListBox& list, int nPredictionIndex)
{
    if (nPredictionIndex < 0)
        return -1;
    const int rows = list.GetCount();
    for (int row = 0; row < rows; ++row)
        if (static_cast<int>(list.GetItemData(row)) == nPredictionIndex)
            return row;
    return -1;
}

void SetPredictionListTabStops(CListBox& list)
{
    // Magnitude, altitude, azimuth, Sun altitude, cusp, phase, aperture.
    // The magnitude's stop leaves room for a five-digit star number in the
    // dialog font (at 118 the number ran past it and the row shifted right
    // by a column).
    static const int stops[] = {124, 150, 183, 213, 246, 279, 311};
    list.SetTabStops(static_cast<int>(sizeof stops / sizeof stops[0]), stops);
}
