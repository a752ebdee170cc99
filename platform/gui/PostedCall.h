#pragma once

#include <functional>

namespace platform::gui {

// Runs fn once control is back in the message loop, after the paint or
// handler that posted it (as a posted window message would); at once when
// no application runs. The caller makes sure fn touches nothing that may be
// gone by then.
void PostCall(std::function<void()> fn);

// Runs every call posted so far (tests).
void RunPostedCalls();

}  // namespace platform::gui
