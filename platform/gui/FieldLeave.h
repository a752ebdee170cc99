#pragma once

#include "platform/gui/GuiTypes.h"

class CDialog;

// A field checked as the focus leaves it (a kill-focus handler), so that its
// refusal is said once. The focus leaves the field before the click or choice
// that took it is handled, which would read the fields and say the refusal
// again, or act anyway. So a refusal keeps the focus on the field and stops
// the user's action: that click or choice does nothing, whatever Qt makes of
// it, and the control shows what it showed before (a list's row, a combo
// box's text, the marks of check boxes and radio buttons). Leaving for Cancel
// checks nothing: Cancel never reads a field.
class CFieldLeave {
public:
    // In the field's kill-focus handler, in place of UpdateData(TRUE): TRUE
    // when the fields were taken.
    BOOL Take(CDialog& dlg);
};
