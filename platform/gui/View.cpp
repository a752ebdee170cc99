/*
 * Connects a view to Qt on screen and to printing. ViewWidget paints the view state's background
 * and canvas, then calls DrawOn through a painter DC, and it passes mouse events on to the view's
 * handlers. The print commands go through OnPreparePrinting, which opens the driver's print
 * dialog, and then to a recorder, a PDF file or a printer. Each of these runs PageLoop:
 * OnBeginPrinting, then OnPrepareDC and OnPrint for each page under a cancellable progress dialog,
 * then OnEndPrinting. A PDF is written to a temporary file and checked for its trailer and
 * cross-reference table. It replaces the target only when whole, and otherwise a box says why.
 */
#include "platform/gui/View.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/core/SafeFile.h"
#include "platform/gui/DC.h"
#include "platform/gui/Document.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/PrintProgressDlg.h"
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
// Only the buttons held and the Shift and Ctrl keys are carried over. For a release event Qt
// leaves the released button out of buttons().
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
        // paintEvent fills the whole rectangle first, so Qt need not clear the widget beforehand.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // With tracking on, OnMouseMove also gets moves made while no button is held.
        setMouseTracking(true);
        setMinimumSize(100, 80);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        WndState* s = m_view->GetState();
        // The layers go in this order: background, then the state's canvas at the origin, then the
        // view's own OnDraw on top.
        p.fillRect(rect(), s ? s->background : QColor(Qt::white));
        if (s && !s->canvas.isNull())
            p.drawImage(0, 0, s->canvas);
        // A fixed 96 dpi is used on screen, against the printer's resolution in PrintPages.
        std::unique_ptr<CDC> dc(CreatePainterDC(&p, 96, 96, false));
        if (s)
            dc->SetRecorder(s->recorder);
        m_view->DrawOn(dc.get());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Fractional positions are cut to whole pixels.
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
    // Only a left double click reaches the view.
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
        // This keeps the state's rectangle equal to the widget's size, replacing the 640x480 that
        // CreateView sets.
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

// With no GUI the view gets no peer and the caller gets null. Otherwise the state holds the peer,
// and the caller places the returned widget.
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
    // Direct printing takes the same path as Print, dialog included.
    MapCommand(ID_FILE_PRINT, &CView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview);
}

CView::~CView()
{
    // The document drops this view, so it does not keep a pointer to a destroyed view.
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
    // By default every page continues when a last page was set. When the last page is 0xFFFF, only
    // page 1 continues, so PageLoop stops after one page.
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
    // A preview skips the print dialog and always goes ahead.
    if (pInfo->m_bPreview)
        return TRUE;
    // The driver fills in the destination that OnFilePrint switches on.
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
        // A recorder destination without a recorder prints nothing.
        if (info.m_destination.recorder)
            platform::gui::PrintViewToRecorder(*this, info, *info.m_destination.recorder);
        break;
    case Kind::Pdf: {
        // PrintViewToPrinter sees the PDF format, the file name and the PDF engine, and so sends
        // this job through the temporary-file path.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(platform::gui::PathToQString(info.m_destination.pdfPath));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        platform::gui::PrintViewToPrinter(*this, info, pdf);
        break;
    }
    case Kind::Printer: {
        const std::unique_ptr<QPrinter> printer = platform::gui::PrinterForJob();
        printer->setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        platform::gui::PrintViewToPrinter(*this, info, *printer);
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
    // The preview driver sets m_bCancelled through PageLoop when the progress dialog was
    // cancelled.
    if (info.m_bCancelled)
        AfxMessageBox("Print Preview was cancelled before its last page.", MB_ICONINFORMATION);
}

BOOL CView::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    // The view's own command map comes first, and only unhandled commands go on to its document.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI);
}

namespace platform::gui {
namespace {

constexpr const char* kPrintCancelled = "Printing was cancelled; nothing was printed.";
constexpr const char* kPdfCancelled = "Printing was cancelled; the PDF file was not written, any older file was kept:\n";
constexpr const char* kPrinterCancelled = "Printing was cancelled; the pages before page %u had already gone to the printer.";

// A long print shows its page and can be cancelled; the loop then stops
// before the page in hand (info.m_bCancelled).
template <class NewPage, class StartPage>
void PageLoop(CView& view, CPrintInfo& info, CDC& dc, NewPage newPage, StartPage startPage)
{
    info.m_bContinuePrinting = TRUE;  // preview may run the loop again
    info.m_bCancelled = FALSE;
    view.OnBeginPrinting(&dc, &info);
    // A last page of 0xFFFF is shown to the progress dialog as nUnknownLast.
    CPrintProgressDlg progress(info.m_bPreview, info.GetFromPage(),
                               info.GetMaxPage() == 0xFFFF ? CPrintProgressDlg::nUnknownLast : info.GetToPage());
    progress.Create();
    bool first = true;
    for (UINT page = info.GetFromPage(); page <= info.GetToPage() && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        // A true result from ShowPage ends the loop before this page is drawn, and the job is
        // marked cancelled.
        if (progress.ShowPage(page)) {
            info.m_bCancelled = TRUE;
            break;
        }
        view.OnPrepareDC(&dc, &info);
        // This check comes before newPage, so a view that stops here leaves no empty trailing
        // page.
        if (!info.m_bContinuePrinting)
            break;
        // The first page goes on the page the painter began with; newPage comes only between
        // pages.
        if (!first)
            newPage();
        first = false;
        startPage(page);
        // The device's page size in pixels is turned into logical units through the mapping that
        // OnPrepareDC just set.
        CRect r(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&r);
        info.m_rectDraw = r;
        // The save and restore undo whatever OnPrint changes, so the next page starts from
        // OnPrepareDC's setup.
        dc.SaveDC();
        view.OnPrint(&dc, &info);
        dc.RestoreDC(-1);
    }
    // OnEndPrinting runs after a cancel too, so a view can pair it with OnBeginPrinting.
    progress.DestroyWindow();
    view.OnEndPrinting(&dc, &info);
}

// The page loop on a printer; FALSE when the printer would not start or
// failed on the way.
bool PrintPages(CView& view, CPrintInfo& info, QPrinter& printer)
{
    QPainter painter;
    // If the printer does not start, the loop never runs and OnBeginPrinting is not called.
    if (!painter.begin(&printer))
        return false;
    std::unique_ptr<CDC> dc(detail::CreatePainterDC(&painter, printer.resolution(), printer.resolution(), true));
    // The DC's device size becomes the page's printable area in printer pixels.
    dc->Data()->deviceSize = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    PageLoop(
        view, info, *dc, [&printer]() { printer.newPage(); }, [](UINT) {});
    const bool ended = painter.end();
    // Both the painter's end and the printer's state must report success.
    return ended && printer.printerState() != QPrinter::Error;
}

// Qt's PDF writer does not notice a write that fails (a full disk, a
// file-size limit): the file is whole only when it ends in its trailer and
// the trailer's offset finds the cross-reference table, which every lost
// byte before it would move.
bool PdfIsWhole(const CString& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool whole = false;
    struct stat info {};
    char tail[64];
    char table[4];
    // The file must be longer than 64 bytes, and its last 64 bytes are read.
    if (::fstat(fd, &info) == 0 && info.st_size > static_cast<off_t>(sizeof tail)
        && ::pread(fd, tail, sizeof tail, info.st_size - static_cast<off_t>(sizeof tail)) == sizeof tail) {
        const std::string end(tail, sizeof tail);
        const std::size_t mark = end.rfind("startxref");
        const std::size_t eof = end.rfind("%%EOF");
        // startxref must come before %%EOF, and only CR and LF may follow %%EOF.
        if (mark != std::string::npos && eof != std::string::npos && eof > mark
            && end.find_first_not_of("\r\n", eof + 5) == std::string::npos) {
            char* stop = nullptr;
            // The offset is parsed after the 9 characters of "startxref", and strtoll skips the
            // line break. With the tail "startxref\n1234\n%%EOF\n", 1234 is read and the 4 bytes
            // at offset 1234 must read "xref".
            const long long offset = std::strtoll(end.c_str() + mark + 9, &stop, 10);
            // A stop pointer that has moved shows that at least one digit was read.
            whole = stop != end.c_str() + mark + 9 && offset > 0 && offset < info.st_size
                    && ::pread(fd, table, sizeof table, static_cast<off_t>(offset)) == sizeof table
                    && std::string(table, sizeof table) == "xref";
        }
    }
    ::close(fd);
    return whole;
}

// Qt's PDF writer does not say why its file stopped short either. Writing
// on at the end of that file meets what stopped it (a full disk, a
// file-size limit) and gives the system's words for it; the file is thrown
// away afterwards. Empty when nothing stops those writes.
CString CauseOfShortFile(const CString& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // If the file cannot be opened, its errno becomes the cause.
    int cause = fd < 0 ? errno : 0;
    const std::string block(1 << 16, '\0');
    // Up to four blocks of 64 KiB are written, and the first failing write's errno is kept.
    for (int i = 0; fd >= 0 && cause == 0 && i < 4; ++i)
        if (::write(fd, block.data(), block.size()) < 0)
            cause = errno;
    if (fd >= 0)
        ::close(fd);
    // The errno is wrapped in a CFileException so that it is described like any other file
    // failure.
    return platform::FileFailureCause(CFileException(CFileException::OsErrorToException(cause), cause, path));
}

// A PDF file (Print to File, or the PDF destination) is written as documents
// are: into a temporary file beside it that replaces it only when whole. On
// failure the old file stays and a box says so, and why.
void PrintPagesToPdfFile(CView& view, CPrintInfo& info, QPrinter& printer)
{
    // The user's file name is kept so it can be put back on the printer after printing to the
    // temporary file.
    const QString target = printer.outputFileName();
    const CString path = PathFromQString(target);
    CSafeFile file;
    CFileException failure;
    CString cause;
    bool whole = file.Open(path, CFile::modeCreate | CFile::modeWrite, &failure);
    if (!whole) {
        cause = platform::FileFailureCause(failure);
    } else {
        printer.setOutputFileName(PathToQString(file.GetTemporaryPath()));
        // The file counts as whole only when printing succeeded and the trailer check passes.
        whole = PrintPages(view, info, printer) && PdfIsWhole(file.GetTemporaryPath());
        printer.setOutputFileName(target);
        // On a cancel the temporary file is dropped, the old file stays, and only the cancel
        // message is shown.
        if (info.m_bCancelled) {
            file.Abort();
            AfxMessageBox(kPdfCancelled + path, MB_ICONINFORMATION);
            return;
        }
        // The cause must be found before Abort removes the temporary file.
        if (!whole)
            cause = CauseOfShortFile(file.GetTemporaryPath());
        // Close replaces the target and may throw, and such a failure is reported like a short
        // file.
        try {
            if (whole)
                file.Close();
        } catch (const CFileException& e) {
            whole = false;
            cause = platform::FileFailureCause(e);
        }
        if (!whole)
            file.Abort();
    }
    if (!whole)
        AfxMessageBox("The PDF file could not be written; any older file was kept:\n" + path +
                          (cause.IsEmpty() ? CString() : "\n" + cause),
                      MB_ICONEXCLAMATION);
}

}  // namespace

void PrintViewToPrinter(CView& view, CPrintInfo& info, QPrinter& printer)
{
    // A preview draws through its own engine, a printer through the system's.
    const QPaintEngine* engine = printer.paintEngine();
    // A PDF with a file name goes through the temporary-file path. Other output, such as system
    // printers and previews, prints directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() && engine
        && engine->type() == QPaintEngine::Pdf) {
        PrintPagesToPdfFile(view, info, printer);
        return;
    }
    PrintPages(view, info, printer);
    // A preview says so when its window closes.
    if (!info.m_bCancelled || info.m_bPreview)
        return;
    // Qt's printers cannot take back a job begun: what was drawn goes out.
    CString text = kPrintCancelled;
    // A cancel on a later page names the page in hand. Starting from page 1 and cancelling on page
    // 3 reports that pages before page 3 went out.
    if (info.m_nCurPage > info.GetFromPage())
        text.Format(kPrinterCancelled, info.m_nCurPage);
    AfxMessageBox(text, MB_ICONINFORMATION);
}

void PrintViewToRecorder(CView& view, CPrintInfo& info, CDrawRecorder& recorder)
{
    CRecordingDC dc(recorder, 600, true);
    // Landscape swaps the width and height of the recording device.
    if (info.m_bLandscape)
        dc.Data()->deviceSize.transpose();
    // The count before the job lets a cancel drop only this job's records.
    const std::size_t before = recorder.m_records.size();
    PageLoop(
        view, info, dc, []() {}, [&recorder](UINT page) { recorder.m_nPage = static_cast<int>(page); });
    recorder.m_nPage = 0;
    if (!info.m_bCancelled)
        return;
    recorder.m_records.erase(recorder.m_records.begin() + static_cast<std::ptrdiff_t>(before), recorder.m_records.end());
    // A preview reports its cancel itself when its window closes.
    if (!info.m_bPreview)
        AfxMessageBox(kPrintCancelled, MB_ICONINFORMATION);
}

}  // namespace platform::gui
