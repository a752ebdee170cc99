#pragma once

namespace platform::gui {

// The application's wait cursor: one on/off state (nested calls do not count
// up); the idle step clears it.
void SetWaitCursor(bool on);
void RestoreWaitCursor();
bool IsWaitCursor();

}  // namespace platform::gui

// Shows the wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor() { platform::gui::SetWaitCursor(true); }
    ~CWaitCursor() { platform::gui::SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { platform::gui::RestoreWaitCursor(); }
};
