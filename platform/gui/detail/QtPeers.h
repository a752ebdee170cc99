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
void HideDialogPeer(WndState* dialog);
// Runs a nested event loop until the dialog has ended.
void RunDialogLoop(WndState* dialog, const std::function<bool()>& ended);
void QuitDialogLoop(WndState* dialog);

}  // namespace platform::gui::detail
