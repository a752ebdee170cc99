#pragma once

#include "platform/core/WinTypes.h"

// The outcome of a registry dialog's entry check: when not valid, the
// message to show (none: refuse silently) and the control to focus.
struct CEntryCheck {
    BOOL bValid = TRUE;
    const char* pszMessage = nullptr;
    int nFocusId = 0;

    static CEntryCheck Valid() { return CEntryCheck{}; }
    static CEntryCheck Refused(const char* message, int focusId) { return CEntryCheck{FALSE, message, focusId}; }
};
