#pragma once

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

// The application's message box: caption "Selvarin", the button set and icon
// of nType; returns the button chosen (IDOK, IDYES ...).
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
inline int AfxMessageBox(const CString& text, UINT nType = MB_OK, UINT nIDHelp = 0)
{
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

// A system sound; 0xFFFFFFFF is the simple beep.
BOOL MessageBeep(UINT uType);

namespace platform::gui {
// The caption of every message box.
constexpr const char* kMessageCaption = "Selvarin";
}  // namespace platform::gui
