#pragma once

namespace platform::gui::detail {

// Qt keeps the widget a drag goes to as a plain pointer, from the drag
// entering it until the drag leaves or drops. A drag that never ends here
// (its program quit during it) would leave Qt holding a field after its
// dialog has gone, and the next drag would go to freed memory. Watching
// the application's events, Qt is made to forget that widget (it gets its
// drag leave, as if the drag had left) before the widget or its window is
// hidden, and before a drag enters a window anew. Installed once on the
// application; later calls do nothing.
void WatchDropTargets();

}  // namespace platform::gui::detail
