/*
 * Hands message boxes and beeps to the UI driver; every box gets the shared caption, and the help
 * ID is ignored.
 */
#include "platform/gui/MessageBox.h"

#include "platform/gui/UiDriver.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return platform::gui::GetUiDriver().MessageBox(CString(lpszText), CString(platform::gui::kMessageCaption), nType);
}

BOOL MessageBeep(UINT uType)
{
    platform::gui::GetUiDriver().Beep(uType);
    return TRUE;
}
