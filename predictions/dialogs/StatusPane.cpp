/*
 * Sets the main frame's status text when the main window is a CFrameWnd; otherwise it does
 * nothing.
 */
#include "predictions/dialogs/StatusPane.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinApp.h"

void SetMainStatusText(LPCTSTR lpszText)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(lpszText);
}
