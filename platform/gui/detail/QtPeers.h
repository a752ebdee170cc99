#pragma once

#include <functional>

#include "platform/gui/detail/WndState.h"

class QFont;
class QWidget;

namespace platform::gui::detail {

// True when a Qt GUI application runs, so windows get widgets.
bool HaveGui();
// The font of dialogs and their controls.
QFont DialogFont();

// Builds the dialog's widget and its controls' widgets.
void CreateDialogPeer(WndState* dialog, QWidget* parent);
void ShowDialogPeer(WndState* dialog, bool modal);
// Where a group box's widget draws, in the dialog's pixels: the area inside
// its frame and its title (empty without one); false without a widget.
bool GroupBoxFrame(WndState* box, CRect& inside, CRect& title);
// A control widget's place in the dialog, in pixels; false without a widget.
bool ControlPixelRect(WndState* control, CRect& r);
// Whether the control's text (a static's, a group box's title, a button's,
// the row a closed drop-down list shows) shows whole in the dialog font: needed is the size the text takes, room
// the size the control gives it, both in pixels. False for a control without
// a widget or a text, and for hidden ones.
bool TextIsCut(WndState* control, CSize& needed, CSize& room);
void HideDialogPeer(WndState* dialog);
// Runs a nested event loop until the dialog has ended.
void RunDialogLoop(WndState* dialog, const std::function<bool()>& ended);
void QuitDialogLoop(WndState* dialog);

}  // namespace platform::gui::detail
