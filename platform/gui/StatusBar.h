#pragma once

#include <vector>

#include "platform/gui/ControlBar.h"

// The frame's status bar: pane 0 is the message pane (menu prompts, "For
// Help, press F1" when idle), the others show indicators.
class CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_VISIBLE, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    int GetCount() const { return static_cast<int>(m_ids.size()); }

private:
    std::vector<UINT> m_ids;
    std::vector<CString> m_texts;
};
