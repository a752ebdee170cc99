#pragma once

#include "platform/gui/Wnd.h"

// A static text (or group box); its text is the window text.
class CStatic : public CWnd {};
