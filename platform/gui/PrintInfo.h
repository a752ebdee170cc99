#pragma once

#include "platform/gui/GuiTypes.h"
#include "platform/gui/UiDriver.h"

// The state of one print or preview run, handed to the view's printing steps.
class CPrintInfo {
public:
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;  // the printable area of the page, logical units
    BOOL m_bLandscape = FALSE;  // the view's choice of page orientation
    UINT m_nFromPage = 1;
    UINT m_nToPage = 0xFFFF;
    platform::gui::PrintDestination m_destination;
    // The user cancelled the last page loop; m_nCurPage is the page it did
    // not draw.
    BOOL m_bCancelled = FALSE;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nFromPage < m_nMinPage ? m_nMinPage : m_nFromPage; }
    UINT GetToPage() const { return m_nToPage > m_nMaxPage ? m_nMaxPage : m_nToPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
