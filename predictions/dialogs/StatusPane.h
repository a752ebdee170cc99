#pragma once

#include "platform/core/WinTypes.h"

// Pane 0 of the main frame's status bar, redrawn at once: the text a long
// prediction run shows while it is prepared and computed. Nothing happens
// without a main frame.
void SetMainStatusText(LPCTSTR lpszText);
