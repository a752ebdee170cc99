#pragma once

class CView;
class CPrintInfo;
class CDrawRecorder;
class QPrinter;

namespace platform::gui {

// The view's page loop (OnBeginPrinting, then OnPrepareDC and OnPrint for
// each page of the range, OnEndPrinting) on a printer or PDF file.
void PrintViewToPrinter(CView& view, CPrintInfo& info, QPrinter& printer);
// The same loop into a recorder at 600 dpi; each record carries its page.
void PrintViewToRecorder(CView& view, CPrintInfo& info, CDrawRecorder& recorder);

}  // namespace platform::gui
