#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/GuiTypes.h"

class CDC;
class CDrawRecorder;

namespace platform::gui::detail {
struct WndState;
}

// A window: a plain object until it is created (DoModal, Create); only then
// does it get its state and, with a running application, its Qt widget. So
// records that are dialog or view classes can live in documents and serialize
// without any window system.
class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // Non-null while the window exists.
    void* GetSafeHwnd() const { return m_pState; }

    UINT GetDlgCtrlID() const;
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetParent() const;

    void SetWindowText(LPCTSTR lpszString);
    void SetWindowText(const CString& text) { SetWindowText(text.c_str()); }
    int GetWindowText(CString& rString) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;

    BOOL EnableWindow(BOOL bEnable = TRUE);  // TRUE when it was disabled before
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Shows a top-level window in front of the others and activates it.
    BOOL BringWindowToTop();
    CWnd* SetFocus();  // by code: no kill-focus notification
    DWORD GetStyle() const;

    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // Window timers: a second SetTimer with the same id replaces the first;
    // they keep firing inside nested modal loops and die with the window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    virtual void OnTimer(UINT_PTR nIDEvent);

    // Drawing outside painting goes to a persistent canvas of the window.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    void GetClientRect(CRect* lpRect) const;
    // FALSE while many items are added; TRUE shows them all at once.
    void SetRedraw(BOOL bRedraw = TRUE);

    virtual BOOL DestroyWindow();

    // Control notifications reach the parent through this (id, code).
    virtual BOOL OnCommand(UINT nID, UINT nCode);

    // Test seam: drawing through this window's DCs is also logged here.
    void SetDrawRecorder(CDrawRecorder* recorder);

    platform::gui::detail::WndState* GetState() const { return m_pState; }
    // Makes this facade show the given state (used for controls).
    void AttachState(platform::gui::detail::WndState* state);
    void DetachState();

protected:
    // Creates the window's own state (dialogs, views, frames).
    platform::gui::detail::WndState* CreateOwnState();
    void FreeOwnState();
    virtual void OnDestroy() {}

    platform::gui::detail::WndState* m_pState = nullptr;
    bool m_bOwnsState = false;
    CDC* m_pWindowDC = nullptr;
};
