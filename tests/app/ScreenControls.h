#pragma once

// A dialog's controls on the screen, for tests that act on them with real
// input (RealInput.h): where they are, and whether the dialog and a control
// have the focus, in the program's state and in Qt's.

#include <QApplication>
#include <QPoint>
#include <QWidget>

#include "platform/gui/Dialog.h"
#include "platform/gui/detail/WndState.h"
#include "tests/support/RealInput.h"

namespace qel_test {

inline platform::gui::detail::WndState* Control(CDialog& d, UINT id)
{
    return platform::gui::detail::FindChild(d.GetState(), id);
}

inline QWidget* Widget(CDialog& d, UINT id)
{
    platform::gui::detail::WndState* s = Control(d, id);
    return s != nullptr && s->peer ? s->peer->Widget() : nullptr;
}

inline QPoint Centre(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

inline void ClickOn(CDialog& d, UINT id) { RealInput::ClickAt(Centre(Widget(d, id))); }

inline UINT FocusId(CDialog& d) { return d.GetFocusCtrl() != nullptr ? d.GetFocusCtrl()->GetDlgCtrlID() : 0; }

// The dialog's window has the focus of the screen.
inline bool Active(CDialog& d) { return QApplication::activeWindow() == d.GetState()->peer->Widget(); }

// The dialog has the focus of the screen, on that control.
inline bool Focused(CDialog& d, UINT id)
{
    return Active(d) && FocusId(d) == id && QApplication::focusWidget() == Widget(d, id);
}

}  // namespace qel_test
