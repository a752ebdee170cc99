#pragma once

#include "platform/gui/View.h"

class CQelDoc;

// The Moon and star/planet view of a document: the Moon picture of the
// current prediction (or of the current observation's prediction, when the
// Moon settings follow observations) with a panel of the event's data to its
// right. The left mouse button steps to the previous event, the right button
// to the next. Drawing only reads the document (it may move the current
// observation off one without a phenomenon) and never marks it modified.
class CMoonView : public CView {
public:
    CMoonView() = default;

    CQelDoc* GetDocument() const;

    // Sizes the window to show the picture and the panel whole.
    void OnInitialUpdate() override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;
    // One page, on which nothing is drawn.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Sets the drawing state's prediction and observation to show; TRUE when
    // there is a prediction.
    BOOL FindPrediction();
    void DrawEventData(CDC* pDC);
    void DrawNoPredictionText(CDC* pDC);
    void EraseTextPanel(CDC* pDC);

    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMButtonDown(UINT nFlags, CPoint point) override;

private:
    // Moves to the previous or next event; TRUE when it moved.
    BOOL Step(BOOL bForward);
    // One panel line: a label at the label column and its value at the
    // value column, on the next line.
    void PanelLine(CDC* pDC, const char* label, const CString& value);

    int m_nLineY = 10;  // of the next panel line, while drawing
};
