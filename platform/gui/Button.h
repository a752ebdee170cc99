#pragma once

#include "platform/gui/Wnd.h"

// Push button, check box (two or three states) or radio button.
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int nCheck);  // by code: no notification
    UINT GetButtonStyle() const;
};
