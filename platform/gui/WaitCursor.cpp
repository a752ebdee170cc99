/*
 * One global flag is kept; SetWaitCursor passes only changes to the driver, and RestoreWaitCursor
 * sends an on state again.
 */
#include "platform/gui/WaitCursor.h"

#include "platform/gui/UiDriver.h"

namespace platform::gui {
namespace {
bool g_wait = false;
}

void SetWaitCursor(bool on)
{
    if (g_wait == on)
        return;
    g_wait = on;
    GetUiDriver().WaitCursor(on);
}

void RestoreWaitCursor()
{
    if (g_wait)
        GetUiDriver().WaitCursor(true);
}

bool IsWaitCursor() { return g_wait; }

}  // namespace platform::gui
