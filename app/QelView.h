#pragma once

#include "output/ReportPages.h"
#include "platform/gui/View.h"

class CCmdUI;
class CQelDoc;
class CString;

// The summary view of every document opened by New or Open: a short summary
// of the document in 0.01 inch units (y upwards). It prints the document's
// reports (prediction, graze and ILOC form pages) on landscape pages in
// twips.
class CQelView : public CView {
public:
    CQelView();

    CQelDoc* GetDocument() const;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, void* pHint) override;

    // Counts the report pages (1 to the total), then the print dialog. Forms
    // refused for an incomplete organisation are named in a box first; when
    // nothing else is left to print, nothing follows it.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // Print and Print Preview while at least one of the three print choices
    // of the document's report settings is on.
    void OnUpdateFilePrint(CCmdUI* pCmdUI);

    // A station's summary line: "name (52°05' 10.0" North,  5°07' 45.0" East)".
    // The line is built in a growing text, so no name is too long for it.
    static CString StationLine(const class CStation& station);

    CQelDoc* m_pDoc;  // cached by OnDraw and OnUpdateFilePrint
    CReportPages m_reportPages;  // the page counts of the last print preparation

private:
    // Widens the window, never narrows it, so that the longest line drawn
    // (a station's, as a rule) is seen whole.
    void FitWidthToLines();
};
