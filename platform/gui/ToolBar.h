#pragma once

#include <vector>

#include "platform/gui/GdiObjects.h"
#include "platform/gui/ControlBar.h"

// The frame's toolbar: buttons by command id (ID_SEPARATOR between groups),
// images cut from one bitmap strip, enabled by the update handlers at idle.
// Bar styles: tooltips and status-bar prompts of the buttons are off unless asked for.
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0800;
constexpr DWORD CBRS_TOP = 0x2000;

class CToolBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadBitmap(UINT nIDResource);  // FALSE when the bitmap is missing
    void SetSizes(CSize sizeButton, CSize sizeImage);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetItemID(int nIndex) const { return m_ids[static_cast<std::size_t>(nIndex)]; }
    BOOL IsButtonEnabled(UINT nID) const;
    // Updates every button from its command's update handler.
    void UpdateButtons();

private:
    std::vector<UINT> m_ids;
    std::vector<bool> m_enabled;
    CBitmap m_bitmap;
    CSize m_sizeImage = CSize(16, 15);
    DWORD m_dwStyle = 0;
};
