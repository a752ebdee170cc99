#pragma once

#include <vector>

#include "platform/gui/Wnd.h"

class CDocument;
class CView;
class CStatusBar;
class CToolBar;
class CMDIChildWnd;

// A frame: menu, accelerators, toolbar, status bar and views. Commands go
// through the active view and its document, the active child frame, the main
// frame and the application; a command whose update handler disables it
// never runs.
class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Builds the window from resource nIDResource (menu, accelerators, caption
    // string) and runs OnCreate; FALSE when that fails.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr);
    virtual int OnCreate();  // 0 or -1
    virtual void OnClose();

    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CString GetMessageText() const;

    virtual CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView) { m_pActiveView = pView; }
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    void ActivateFrame(int nCmdShow = -1);
    void OnUpdateFrameTitle();

    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;
    // Runs a command the user chose, after its update handler allowed it.
    BOOL ExecuteCommand(UINT nID);
    BOOL IsCommandEnabled(UINT nID);

    CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    CToolBar* GetToolBar() const { return m_pToolBar; }
    UINT GetResourceID() const { return m_nIDResource; }
    const std::vector<CView*>& GetViews() const { return m_views; }

    void ForgetBar(CWnd* pBar);  // a bar is going away
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnUpdateViewToolbar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);

protected:
    friend class CStatusBar;
    friend class CToolBar;
    friend class CView;
    friend class CDocTemplate;
    friend class CWinApp;
    UINT m_nIDResource = 0;
    CView* m_pActiveView = nullptr;
    std::vector<CView*> m_views;  // owned
    CStatusBar* m_pStatusBar = nullptr;
    CToolBar* m_pToolBar = nullptr;
    CString m_strMessage;
    bool m_bIsChild = false;
};

// The multiple-document main frame over an MDI area.
class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr) override;
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDICascade();
    void MDITile();
    int GetChildCount() const;
    CMDIChildWnd* GetChild(int nIndex) const;
    CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;
    void OnClose() override;

    void OnWindowCascade() { MDICascade(); }
    void OnWindowTile() { MDITile(); }
    // The Window menu's list of document windows: choosing one activates it.
    void OnWindowActivate(UINT nID);
    void OnUpdateWindowActivate(CCmdUI* pCmdUI);

    // For child frames.
    void AddChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);
    void SetActiveChild(CMDIChildWnd* pChild);
    void UpdateMenuForActive();

private:
    std::vector<CMDIChildWnd*> m_children;
    CMDIChildWnd* m_pActiveChild = nullptr;
};

// A document window inside the MDI frame, holding one view.
class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    void MDIActivate();
    void MDIDestroy();
    void OnClose() override;
    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;
    // Sizes the window so that its view gets cx x cy pixels, as far as the
    // frame's window area allows.
    void SetClientSize(int cx, int cy);
    // Widens the window, never narrows it, so that its view gets at least
    // cx pixels across; the height stays.
    void EnsureClientWidth(int cx);

    // For templates: creates the window with its view on the document.
    BOOL CreateChild(CMDIFrameWnd* pFrame, UINT nIDResource, CView* pView, CDocument* pDoc);
    CDocument* GetDocument() const { return m_pDocument; }

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    CDocument* m_pDocument = nullptr;
};
