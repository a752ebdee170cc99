#pragma once

#include <chrono>
#include <memory>

#include "platform/gui/UiDriver.h"

class QPrinter;

namespace platform::gui {

// Shows real windows: Qt message boxes, modal dialogs with their own event
// loop, Qt's file, print, page set-up and preview dialogs.
class QtUiDriver : public UiDriver {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    int DoModal(CDialog& dialog) override;
    BOOL FileDialog(BOOL bOpen, CString& path, const CString& title) override;
    BOOL PrintDialog(CPrintInfo& info, PrintDestination& dest) override;
    BOOL PrintSetup() override;
    void PrintPreview(CView& view, CPrintInfo& info) override;
    void Beep(UINT type) override;
    void WaitCursor(bool on) override;
    // Processes the pending events at most every 100 ms, with the user's
    // input held back except what reaches the dialog's Cancel.
    void KeepResponsive(CDialog& dialog) override;

private:
    std::chrono::steady_clock::time_point m_lastEvents{};
};

// The application's printer: it keeps the user's choices between Print
// Setup, the Print dialog, the preview and the next print, and prints nothing.
QPrinter& SharedPrinter();
// A printer of its own for one print job, with the shared printer's choices
// (printer, file, paper and orientation, copies, the printer's options):
// Qt's PDF writer stays failed after a write that failed, so a job never
// prints through a printer that an earlier job used.
std::unique_ptr<QPrinter> PrinterForJob();

}  // namespace platform::gui
