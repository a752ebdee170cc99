#pragma once

// Entering a timing method in the Timing Methods dialog as a new user does:
// a stopwatch with radio time signals for the observer it opens on.

#include <gtest/gtest.h>

#include "platform/gui/ScriptedUiDriver.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"

namespace timing_method_entry {

inline void AddStopwatchAndOk(platform::gui::DialogDriver& d, const char* observer)
{
    EXPECT_EQ(d.Text(IDC_TM_OBSERVER), observer);
    d.SelectText(IDC_TM_METHOD1, "Stopwatch");
    d.SelectText(IDC_TM_TIMEKEEPING, "Radio signal");
    d.Click(IDC_REGISTRY_ADD);
    EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
    d.Click(IDOK);
}

}  // namespace timing_method_entry
