#pragma once

#include "platform/gui/detail/WndState.h"

// Row operations shared by list boxes and combo boxes.
namespace platform::gui::detail {
int InsertRow(WndState* s, int index, const CString& text, bool sorted);
int DeleteRow(WndState* s, int index);
void ClearRows(WndState* s);
int FindRow(const WndState* s, int startAfter, const char* text, bool exact);
void RowsChanged(WndState* s);
}  // namespace platform::gui::detail
