#pragma once

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CDialog;
class CView;
class CPrintInfo;
class CDrawRecorder;

namespace platform::gui {

// Where a print job goes once the print dialog has been accepted.
struct PrintDestination {
    enum class Kind { Printer, Pdf, Recorder };
    Kind kind = Kind::Printer;
    CString pdfPath;                    // Kind::Pdf
    CDrawRecorder* recorder = nullptr;  // Kind::Recorder
};

// The one seam between the program and the person in front of it. The Qt
// driver shows real windows; the scripted driver answers from a test's queue.
class UiDriver {
public:
    virtual ~UiDriver() = default;

    // A message box; returns IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;

    // Runs a modal dialog: the driver calls dialog.BeginModal() (creates the
    // window and runs OnInitDialog), lets it run until EndDialog, then
    // dialog.FinishModal(), and returns the dialog's result.
    virtual int DoModal(CDialog& dialog) = 0;

    // File dialogs; path holds the proposed name and receives the chosen one.
    virtual BOOL FileDialog(BOOL bOpen, CString& path, const CString& title) = 0;

    // The print dialog (page range, printer); FALSE when cancelled.
    virtual BOOL PrintDialog(CPrintInfo& info, PrintDestination& dest) = 0;
    // Print Setup; FALSE when cancelled.
    virtual BOOL PrintSetup() = 0;
    // Print preview of a view; the driver runs the view's page loop.
    virtual void PrintPreview(CView& view, CPrintInfo& info) = 0;

    virtual void Beep(UINT type) = 0;
    virtual void WaitCursor(bool on) = 0;

    // Called at every step of a long run inside one of a modal dialog's
    // handlers on the GUI thread: about every 100 ms the dialog gets painted
    // and its own Cancel (button, Escape, close box) reaches it; no other
    // input does. The default lets nothing through.
    virtual void KeepResponsive(CDialog& dialog);

    // A modeless dialog was shown, or is about to go: the scripted driver
    // looks at what it shows. The default does nothing.
    virtual void InspectDialog(CDialog& dialog);
};

// The driver in use; the Qt driver unless a test installed another.
UiDriver& GetUiDriver();
// Installs a driver (not owned); nullptr goes back to the Qt driver.
void SetUiDriver(UiDriver* driver);

// Keeps a dialog painted and cancellable while a long run in one of its
// handlers goes on: call it at every step, then look whether the dialog's
// OnCancel asked the run to stop.
inline void KeepResponsive(CDialog& dialog) { GetUiDriver().KeepResponsive(dialog); }

}  // namespace platform::gui
