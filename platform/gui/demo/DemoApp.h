#pragma once

#include "platform/core/CArchive.h"
#include "platform/gui/Afx.h"

// The demonstration program: an MDI frame whose documents show a summary
// drawn in 0.01 inch units and print two pages.
class CDemoDoc : public CDocument {
    DECLARE_DYNCREATE(CDemoDoc)
public:
    CDemoDoc();
    CString m_strName = "Sample";
    int m_nRuns = 0;
    int m_nDialogResult = -1;
    void OnDemoDialog();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void Serialize(CArchive& ar) override;
};

class CDemoView : public CView {
    DECLARE_DYNCREATE(CDemoView)
public:
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    CDemoDoc* GetDocument() const { return static_cast<CDemoDoc*>(CView::GetDocument()); }
    int m_nClicks = 0;
};

class CDemoFrame : public CMDIFrameWnd {
public:
    int OnCreate() override;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

class CDemoApp : public CWinApp {
public:
    CDemoApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
    void OnAppAbout();
    CString m_strScreenshot;  // when set: grab the screen and leave
};
