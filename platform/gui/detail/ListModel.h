#pragma once

#include <vector>

#include "platform/gui/detail/WndState.h"

// Row operations shared by list boxes and combo boxes.
namespace platform::gui::detail {
int InsertRow(WndState* s, int index, const CString& text, bool sorted);
int DeleteRow(WndState* s, int index);
void ClearRows(WndState* s);
int FindRow(const WndState* s, int startAfter, const char* text, bool exact);
void RowsChanged(WndState* s);
// Tab stops in dialog units; one negative value -n: every n units.
void SetRowTabStops(WndState* s, std::vector<int> stops);
}  // namespace platform::gui::detail
