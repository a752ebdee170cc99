/*
 * Carries the framework's user-interface calls out with Qt: message boxes, modal dialog loops,
 * file, print, page set-up and preview dialogs, the beep and the wait cursor. Most calls check
 * detail::HaveGui first and, without a window system, return at once without showing anything. One
 * application printer, SharedPrinter, keeps the user's print choices. The Print and Page Setup
 * dialogs edit it directly, while a preview works on a job printer from PrinterForJob and copies
 * what was chosen back. KeepResponsive lets a long run process pending events through
 * RunInputFilter, which holds back the user's input except for cancelling.
 */
#include "platform/gui/QtUiDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVariant>

#include <sys/stat.h>

#include "platform/gui/Dialog.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Printing.h"
#include "platform/gui/WarningTone.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

namespace platform::gui {

namespace {

// During a long run: paints, timers and the like pass; of the user's input
// only a click on the dialog's Cancel, Escape in the dialog and its close box.
class RunInputFilter : public QObject {
public:
    // Neither widget is owned. m_cancel is null when the dialog has no Cancel with a widget, and
    // then every mouse event to a widget is held back.
    RunInputFilter(QWidget* dialog, QWidget* cancel) : m_dialog(dialog), m_cancel(cancel) {}

    // Returning true swallows the event for its target; false lets Qt deliver it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window hands input on to its widgets, which are judged here.
        if (watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Mouse events pass only to the Cancel widget itself, so a press and release there
            // still make a click while clicks anywhere else are dropped.
            return m_cancel == nullptr || watched != m_cancel;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            // Escape passes only when aimed at the dialog or a widget inside it. Key release and
            // ShortcutOverride are judged the same way as the press.
            return static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !Inside(watched);
        case QEvent::Close:
            // Closing is allowed only for the dialog, so its close box works while every other
            // window stays open.
            return watched != m_dialog;
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::Drop:
            // These kinds of input are always dropped, wherever they are aimed.
            return true;
        default:
            // Everything else, such as paint, timer and resize events, passes.
            return false;
        }
    }

private:
    // True when the object is the dialog or one of its descendants, found by walking the QObject
    // parent chain.
    bool Inside(QObject* object) const
    {
        for (; object != nullptr; object = object->parent())
            if (object == m_dialog)
                return true;
        return false;
    }
    QWidget* m_dialog;
    QWidget* m_cancel;
};

// Where Qt's print dialog keeps what it sets for a CUPS printer beyond
// QPrinter's own properties (pages per sheet, odd or even pages, banners).
constexpr auto s_nCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Copies the user's print choices field by field from one printer to another; the order matters
// because some setters change the output format as a side effect.
void CopyPrinterChoices(const QPrinter& from, QPrinter& to)
{
    const QPrinter::OutputFormat format = from.outputFormat();
    // The format comes first, since the printer name is applied only for native output; a PDF job
    // carries none.
    to.setOutputFormat(format);
    if (format == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setOutputFormat(format);  // the file name may have switched it
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setPaperSource(from.paperSource());
    to.setFullPage(from.fullPage());
    to.setResolution(from.resolution());
    to.setPrintRange(from.printRange());
    to.setPageRanges(from.pageRanges());
    // The CUPS options live in the print engine rather than in QPrinter's properties, so they are
    // carried over only for native output and only when the source engine holds some.
    if (format == QPrinter::NativeFormat) {
        const QVariant options = from.printEngine()->property(s_nCupsOptions);
        if (options.isValid())
            to.printEngine()->setProperty(s_nCupsOptions, options);
    }
}

}  // namespace

// Created on the first call at high resolution; every caller gets the same printer, so the Print
// dialog, Page Setup and PrinterForJob all see one set of choices.
QPrinter& SharedPrinter()
{
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

// The job printer belongs to the caller and is freed with the unique_ptr.
std::unique_ptr<QPrinter> PrinterForJob()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CopyPrinterChoices(SharedPrinter(), *printer);
    return printer;
}

// The type is read in three nibbles as the Windows constants lay it out: bits 0x0F pick the
// buttons, 0xF0 the icon and 0xF00 the default button.
int QtUiDriver::MessageBox(const CString& text, const CString& caption, UINT type)
{
    // Without a window system the negative answer comes back: IDNO where there is a No button,
    // otherwise IDCANCEL, even for a box with only OK.
    if (!detail::HaveGui())
        return (type & 0xF) == MB_YESNO || (type & 0xF) == MB_YESNOCANCEL ? IDNO : IDCANCEL;
    // Parented to an open modal dialog when there is one, so the box stays above it; otherwise to
    // the active window, which may be null.
    QMessageBox box(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow());
    box.setWindowTitle(ToQString(caption));
    // The caption is read as plain Windows-1252, while the text may hold file names and is shown
    // with their UTF-8 characters.
    box.setText(ShownToQString(text));
    switch (type & 0xF0) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Btn {
        QMessageBox::StandardButton qt;
        int id;
    };
    std::vector<Btn> buttons;
    switch (type & 0xF) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Btn& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // MB_DEFBUTTON2 gives index 1 and MB_DEFBUTTON3 index 2. A default past the last button, such
    // as the third on MB_YESNO, leaves Qt's own choice.
    const std::size_t def = (type & 0xF00) == MB_DEFBUTTON3 ? 2 : (type & 0xF00) == MB_DEFBUTTON2 ? 1 : 0;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].qt);
    // exec returns the StandardButton pressed, which is mapped back to its Windows ID.
    const int answer = box.exec();
    for (const Btn& b : buttons)
        if (answer == b.qt)
            return b.id;
    // When no listed button answered, a one-button box reads as OK and any other as Cancel.
    return buttons.size() == 1 ? IDOK : IDCANCEL;
}

int QtUiDriver::DoModal(CDialog& dialog)
{
    // BeginModal may already end the dialog, and then no loop runs.
    dialog.BeginModal();
    if (!dialog.IsEnded()) {
        // The loop processes events until IsEnded turns true.
        if (dialog.GetState() && dialog.GetState()->peer)
            detail::RunDialogLoop(dialog.GetState(), [&dialog]() { return dialog.IsEnded() != FALSE; });
        else
            dialog.EndDialog(IDCANCEL);  // no window system: nothing can answer
    }
    const int result = dialog.GetResult();
    dialog.FinishModal();
    return result;
}

// On success, path holds the chosen file's bytes. On cancel or without a window system the result
// is FALSE and path is left unchanged.
BOOL QtUiDriver::FileDialog(BOOL bOpen, CString& path, const CString& title)
{
    if (!detail::HaveGui())
        return FALSE;
    QWidget* parent = QApplication::activeWindow();
    CString proposed = path;
    for (;;) {
        const QString chosen = bOpen ? QFileDialog::getOpenFileName(parent, ToQString(title), PathToQString(proposed))
                                     : QFileDialog::getSaveFileName(parent, ToQString(title), PathToQString(proposed));
        if (chosen.isEmpty())
            return FALSE;
        const CString kept = PathFromDialog(chosen, proposed);
        // The dialog asked about the converted name, if at all: the file
        // really meant may be there.
        struct stat info {};
        // The user is asked again about replacing only for Save, and only when the kept bytes
        // differ from Qt's conversion of the chosen name and a file exists under the kept bytes.
        if (!bOpen && kept != PathFromQString(chosen) && ::stat(kept.c_str(), &info) == 0 &&
            QMessageBox::warning(parent, ToQString(title),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(ShownToQString(kept.Mid(kept.ReverseFind('/') + 1))),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            // Declining reopens the dialog at the kept path, so another name can be chosen.
            proposed = kept;
            continue;
        }
        path = kept;
        return TRUE;
    }
}

// The dialog edits the shared printer directly, so its choices stay for later prints; the page
// range offered runs from the document's first to its last page.
BOOL QtUiDriver::PrintDialog(CPrintInfo& info, PrintDestination& dest)
{
    if (!detail::HaveGui())
        return FALSE;
    QPrinter& printer = SharedPrinter();
    printer.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    dlg.setFromTo(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    // Only an explicit page range changes info's pages; printing all keeps the from and to pages
    // that info already holds.
    if (printer.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = static_cast<UINT>(printer.fromPage());
        info.m_nToPage = static_cast<UINT>(printer.toPage());
    }
    dest.kind = PrintDestination::Kind::Printer;
    return TRUE;
}

BOOL QtUiDriver::PrintSetup()
{
    if (!detail::HaveGui())
        return FALSE;
    // Edits the shared printer's page layout; TRUE only when the user accepts.
    QPageSetupDialog dlg(&SharedPrinter(), QApplication::activeWindow());
    return dlg.exec() == QDialog::Accepted;
}

void QtUiDriver::PrintPreview(CView& view, CPrintInfo& info)
{
    if (!detail::HaveGui())
        return;
    QPrinter& shared = SharedPrinter();
    // The orientation is set on the shared printer before the job printer copies it, so the
    // preview starts in the document's orientation.
    shared.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const std::unique_ptr<QPrinter> printer = PrinterForJob();
    QPrintPreviewDialog dlg(printer.get(), QApplication::activeWindow());
    dlg.setWindowTitle("Print Preview");
    // A cancelled preview closes; the view says so.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&view, &info, &dlg](QPrinter* painted) {
        // The view prints its pages into the preview's printer each time the preview asks for
        // them.
        PrintViewToPrinter(view, info, *painted);
        if (info.m_bCancelled)
            QMetaObject::invokeMethod(&dlg, &QDialog::reject, Qt::QueuedConnection);
    });
    dlg.resize(900, 700);
    dlg.exec();
    // What was chosen in the preview (paper, orientation, a printer) holds
    // for the next print as it would in the Print dialog.
    CopyPrinterChoices(*printer, shared);
}

// The simple beep is the console's warning: a tone that is heard where the
// desktop's own bell is silent, the bell when there is no audio output.
void QtUiDriver::Beep(UINT type)
{
    // Only the type with every bit set tries the tone; when the tone is not played, and for any
    // other type, the desktop bell sounds.
    if (type == 0xFFFFFFFFu && PlayWarningTone())
        return;
    QApplication::beep();
}

void QtUiDriver::KeepResponsive(CDialog& dialog)
{
    const auto now = std::chrono::steady_clock::now();
    // At most one pass every 100 ms, so a run calling this in a tight loop does not spend its time
    // on events.
    if (now - m_lastEvents < std::chrono::milliseconds(100))
        return;
    // The time is recorded before the checks below, so a call without a window or peer also counts
    // toward the 100 ms.
    m_lastEvents = now;
    detail::WndState* state = dialog.GetState();
    if (!detail::HaveGui() || state == nullptr || !state->peer)
        return;
    // The Cancel button is looked up by its ID among the dialog's children; without it or its
    // widget, no mouse input passes.
    detail::WndState* cancel = detail::FindChild(state, IDCANCEL);
    RunInputFilter filter(state->peer->Widget(), cancel && cancel->peer ? cancel->peer->Widget() : nullptr);
    // The filter lives on the stack, so it is installed on the whole application only for this one
    // processEvents pass and removed before it goes out of scope.
    qApp->installEventFilter(&filter);
    QApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&filter);
}

void QtUiDriver::WaitCursor(bool on)
{
    if (!detail::HaveGui())
        return;
    // Each call with on pushes one override cursor, and off pops them all, so two calls with on
    // are undone by one with off.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

}  // namespace platform::gui
