#include "platform/gui/View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "platform/gui/DC.h"
#include "platform/gui/Document.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printing.h"
#include "platform/gui/QtText.h"
#include "platform/gui/QtUiDriver.h"
#include "platform/gui/UiDriver.h"
#include "platform/gui/detail/DcData.h"
#include "platform/gui/detail/DcFactory.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::WndState;

namespace platform::gui::detail {

namespace {
UINT Flags(QMouseEvent* e)
{
    UINT f = 0;
    if (e->buttons() & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        f |= MK_RBUTTON;
    if (e->buttons() & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}
}  // namespace

// The widget of a view: paints through OnPrepareDC and OnDraw, passes the mouse.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(CView* view) : m_view(view)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setMinimumSize(100, 80);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        WndState* s = m_view->GetState();
        p.fillRect(rect(), s ? s->background : QColor(Qt::white));
        if (s && !s->canvas.isNull())
            p.drawImage(0, 0, s->canvas);
        std::unique_ptr<CDC> dc(CreatePainterDC(&p, 96, 96, false));
        if (s)
            dc->SetRecorder(s->recorder);
        m_view->DrawOn(dc.get());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const CPoint pt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        if (e->button() == Qt::LeftButton)
            m_view->OnLButtonDown(Flags(e), pt);
        else if (e->button() == Qt::RightButton)
            m_view->OnRButtonDown(Flags(e), pt);
        else if (e->button() == Qt::MiddleButton)
            m_view->OnMButtonDown(Flags(e), pt);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const CPoint pt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        if (e->button() == Qt::LeftButton)
            m_view->OnLButtonUp(Flags(e), pt);
        else if (e->button() == Qt::RightButton)
            m_view->OnRButtonUp(Flags(e), pt);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_view->OnLButtonDblClk(Flags(e), CPoint(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        m_view->OnMouseMove(Flags(e), CPoint(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())));
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (WndState* s = m_view->GetState())
            s->rect = CRect(0, 0, width(), height());
    }

private:
    CView* m_view;
};

class ViewPeer : public Peer {
public:
    explicit ViewPeer(CView* view) : m_widget(new ViewWidget(view)) {}
    ~ViewPeer() override = default;  // the child frame's window owns the widget
    QWidget* Widget() override { return m_widget; }
    void Repaint() override { m_widget->update(); }

private:
    ViewWidget* m_widget;
};

QWidget* CreateViewPeer(CView* view, WndState* state)
{
    if (!HaveGui())
        return nullptr;
    auto peer = std::make_unique<ViewPeer>(view);
    QWidget* w = peer->Widget();
    state->peer = std::move(peer);
    return w;
}

}  // namespace platform::gui::detail

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView()
{
    MapCommand(ID_FILE_PRINT, &CView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::CreateView(CFrameWnd* pFrame, CDocument* pDocument)
{
    WndState* s = CreateOwnState();
    s->rect = CRect(0, 0, 640, 480);
    s->background = Qt::white;
    m_pFrame = pFrame;
    if (pDocument)
        pDocument->AddView(this);
}

void CView::DrawOn(CDC* pDC)
{
    OnPrepareDC(pDC, nullptr);
    OnDraw(pDC);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, void*) { Invalidate(TRUE); }

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview)
        return TRUE;
    return platform::gui::GetUiDriver().PrintDialog(*pInfo, pInfo->m_destination);
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    using Kind = platform::gui::PrintDestination::Kind;
    switch (info.m_destination.kind) {
    case Kind::Recorder:
        if (info.m_destination.recorder)
            platform::gui::PrintViewToRecorder(*this, info, *info.m_destination.recorder);
        break;
    case Kind::Pdf: {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(platform::gui::PathToQString(info.m_destination.pdfPath));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        platform::gui::PrintViewToPrinter(*this, info, pdf);
        break;
    }
    case Kind::Printer: {
        QPrinter& printer = platform::gui::SharedPrinter();
        printer.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        platform::gui::PrintViewToPrinter(*this, info, printer);
        break;
    }
    }
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    platform::gui::GetUiDriver().PrintPreview(*this, info);
}

BOOL CView::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI);
}

namespace platform::gui {
namespace {

template <class NewPage, class StartPage>
void PageLoop(CView& view, CPrintInfo& info, CDC& dc, NewPage newPage, StartPage startPage)
{
    info.m_bContinuePrinting = TRUE;  // preview may run the loop again
    view.OnBeginPrinting(&dc, &info);
    bool first = true;
    for (UINT page = info.GetFromPage(); page <= info.GetToPage() && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        view.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (!first)
            newPage();
        first = false;
        startPage(page);
        CRect r(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&r);
        info.m_rectDraw = r;
        dc.SaveDC();
        view.OnPrint(&dc, &info);
        dc.RestoreDC(-1);
    }
    view.OnEndPrinting(&dc, &info);
}

}  // namespace

void PrintViewToPrinter(CView& view, CPrintInfo& info, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    std::unique_ptr<CDC> dc(detail::CreatePainterDC(&painter, printer.resolution(), printer.resolution(), true));
    dc->Data()->deviceSize = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    PageLoop(
        view, info, *dc, [&printer]() { printer.newPage(); }, [](UINT) {});
    painter.end();
}

void PrintViewToRecorder(CView& view, CPrintInfo& info, CDrawRecorder& recorder)
{
    CRecordingDC dc(recorder, 600, true);
    if (info.m_bLandscape)
        dc.Data()->deviceSize.transpose();
    PageLoop(
        view, info, dc, []() {}, [&recorder](UINT page) { recorder.m_nPage = static_cast<int>(page); });
    recorder.m_nPage = 0;
}

}  // namespace platform::gui
