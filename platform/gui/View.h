#pragma once

#include "platform/gui/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;

// A view of a document in a child frame: it draws through OnDraw (after
// OnPrepareDC) on screen, on paper and in print preview, and takes the mouse.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    // Default: nothing on screen; when printing, one page unless a last page
    // was set.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, void* pHint);

    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The print dialog (not in preview); FALSE when cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    virtual void OnLButtonDown(UINT nFlags, CPoint point) {}
    virtual void OnLButtonUp(UINT nFlags, CPoint point) {}
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point) {}
    virtual void OnRButtonDown(UINT nFlags, CPoint point) {}
    virtual void OnRButtonUp(UINT nFlags, CPoint point) {}
    virtual void OnMButtonDown(UINT nFlags, CPoint point) {}
    virtual void OnMouseMove(UINT nFlags, CPoint point) {}

    void OnFilePrint();
    void OnFilePrintPreview();

    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;

    // For frames and templates.
    void CreateView(CFrameWnd* pFrame, CDocument* pDocument);
    // Draws the view now as a repaint would, on the given DC (tests, screenshots).
    void DrawOn(CDC* pDC);

private:
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    friend class CDocument;
};
