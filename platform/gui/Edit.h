/*
 * Single- or multi-line edit control: selection, replacement, read-only, modified flag, text limit
 * and line count, all kept in the window's state.
 */
#pragma once

#include "platform/gui/Wnd.h"

// Single- or multi-line edit control.
class CEdit : public CWnd {
public:
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);  // -1 end: to the end
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void LimitText(int nChars = 0);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    int GetLineCount() const;
};
