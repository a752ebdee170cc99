/*
 * Demo document, view, MDI frame and application built on the window layer. InitInstance registers
 * the resources, adds one template that ties CDemoDoc to CDemoView, and opens the frame and a
 * first document. The document counts the demo dialog's accepted runs and serializes its name and
 * that count. The view reads both through GetDocument, drawing in 0.01 inch units on screen and in
 * twips when printing its two pages.
 */
#include "platform/gui/demo/DemoApp.h"


#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"

IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)
IMPLEMENT_DYNCREATE(CDemoView, CView)

CDemoDoc::CDemoDoc()
{
    // Routes the Demo Dialog command and the enabling of Save to this document by command id.
    MapCommand(ID_DEMO_DIALOG, &CDemoDoc::OnDemoDialog);
    MapUpdate(ID_FILE_SAVE, &CDemoDoc::OnUpdateFileSave);
}

void CDemoDoc::OnDemoDialog()
{
    CDemoDlg dlg;
    // The result is kept whatever it is, but only OK counts a run; Cancel leaves the document
    // unmodified and the views as they were.
    m_nDialogResult = dlg.DoModal();
    if (m_nDialogResult == IDOK) {
        ++m_nRuns;
        SetModifiedFlag();
        UpdateAllViews(nullptr);
    }
}

void CDemoDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(IsModified()); }

void CDemoDoc::Serialize(CArchive& ar)
{
    // The count is written as a LONG so the archive holds a fixed width; loading reads a LONG back
    // before narrowing it to int.
    if (ar.IsStoring())
        ar << m_strName << static_cast<LONG>(m_nRuns);
    else {
        LONG runs = 0;
        ar >> m_strName >> runs;
        m_nRuns = runs;
    }
}

void CDemoView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    // A print info is passed only when printing, which draws in twips (1/1440 inch); the screen
    // uses 0.01 inch. In both modes y grows upward, so rows go down with negative y.
    pDC->SetMapMode(pInfo ? MM_TWIPS : MM_LOENGLISH);
}

void CDemoView::OnDraw(CDC* pDC)
{
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // Row pitch in logical units. For example, tmHeight 16 gives h 18, and the first data row
    // lands at y -46, one blank row below the title.
    const int h = tm.tmHeight + 2;
    pDC->TextOut(10, -10, "Qel file summary");
    int y = -10 - 2 * h;
    CString s;
    pDC->TextOut(10, y, "Document:");
    pDC->TextOut(160, y, GetDocument()->m_strName);
    y -= h;
    pDC->TextOut(10, y, "Dialog runs:");
    s.Format("%d", GetDocument()->m_nRuns);
    pDC->TextOut(160, y, s);
    y -= h;
    pDC->TextOut(10, y, "Station:");
    pDC->TextOut(160, y, "Utrecht (52\xB0" "05' 10.0\" N,  5\xB0" "07' 45.0\" E)");
    // Width 0 draws one device pixel wide. The old pen is selected back before this local pen is
    // destroyed.
    CPen dotted(PS_DOT, 0, RGB(0, 27, 183));
    CPen* old = pDC->SelectObject(&dotted);
    pDC->MoveTo(10, y - h);
    pDC->LineTo(400, y - h);
    pDC->SelectObject(old);
    // Uses a 100 x 100 unit bounding box right of the text, from the midpoint of its right side to
    // the midpoint of its left side.
    pDC->Arc(420, -10, 520, -110, 520, -60, 420, -60);
}

BOOL CDemoView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(2);
    return DoPreparePrinting(pInfo);
}

void CDemoView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CFont font;
    // -200 asks for a character height of 200 twips, 10 points, under the twips mapping
    // OnPrepareDC sets for printing.
    font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    CFont* old = pDC->SelectObject(&font);
    CString s;
    s.Format("Demonstration page %u of %u", pInfo->m_nCurPage, pInfo->GetMaxPage());
    pDC->TextOut(250, -100, s);
    pDC->TextOut(250, -400, pInfo->m_nCurPage == 1 ? "Occultation predictions" : "Graze limit table");
    pDC->MoveTo(250, -700);
    pDC->LineTo(8500, -700);
    pDC->SelectObject(old);
}

void CDemoView::OnLButtonDown(UINT, CPoint)
{
    ++m_nClicks;
    GetDocument()->SetModifiedFlag();
}

int CDemoFrame::OnCreate()
{
    // Returning -1 from any step aborts creation of the frame.
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadBitmap(IDR_MAINFRAME))
        return -1;
    static const UINT buttons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_FILE_PRINT,
                                   ID_FILE_PRINT_PREVIEW, ID_SEPARATOR, ID_APP_ABOUT, ID_CONTEXT_HELP};
    // The count must match the array: nine entries, two of them separators, leaving seven buttons
    // for the bitmap's seven images.
    if (!m_wndToolBar.SetButtons(buttons, 9))
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;
    return 0;
}

CDemoApp::CDemoApp() : CWinApp("QelDemo") { MapCommand(ID_APP_ABOUT, &CDemoApp::OnAppAbout); }

BOOL CDemoApp::InitInstance()
{
    // Resources come first because LoadFrame, the toolbar bitmap and the template all look up ids
    // registered there.
    RegisterDemoResources();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(10);
    AddDocTemplate(new CMultiDocTemplate(IDR_DEMOTYPE, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CDemoView)));
    auto* frame = new CDemoFrame;
    // Without a frame the application ends; the frame is deleted here because nothing owns it yet.
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    // Opens the first document through the only registered template.
    OnFileNew();
    return TRUE;
}

int CDemoApp::ExitInstance() { return CWinApp::ExitInstance(); }

void CDemoApp::OnAppAbout() { AfxMessageBox("The Selvarin (Qel) demonstration of its window layer."); }
