#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/gui/UiDriver.h"

class CWnd;

namespace platform::gui {

class ScriptedUiDriver;

// Acts on a live dialog as its user does: typing, clicking and selecting move
// our focus first (so a kill-focus handler runs before a click) and notify;
// each of these is one action of the user's. The getters read what the
// dialog shows.
class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog, ScriptedUiDriver* driver = nullptr);

    CDialog& Dialog() { return m_dialog; }

    void Type(UINT id, const CString& text);
    void Click(UINT id);
    // A push button going down (BN_PUSHED to a BS_NOTIFY button); Click then
    // releases it.
    void Press(UINT id);
    void Select(UINT id, int index);             // list box row or combo choice
    void SelectText(UINT id, const CString& text);  // the row with exactly this text
    void DoubleClick(UINT id, int index);
    void Focus(UINT id);
    // The Tab key: the focus goes to the next control of the table that is a
    // tab stop and can take it; after the last, back to the first.
    void Tab();
    void Enter();
    void Escape();
    void Close();
    // A left click on the dialog's own area at a client pixel; a point on a
    // control that takes clicks is an error.
    void ClickAt(int x, int y);

    CString Text(UINT id) const;
    int Check(UINT id) const;
    int CurSel(UINT id) const;
    int Count(UINT id) const;
    CString Item(UINT id, int index) const;
    bool IsSelected(UINT id, int index) const;
    bool Enabled(UINT id) const;
    bool Visible(UINT id) const;
    UINT FocusId() const;  // 0: none
    void EditSel(UINT id, int& start, int& end) const;
    int Pos(UINT id) const;  // progress bar
    bool Ended() const;
    int Result() const;

private:
    void* Ctl(UINT id, const char* action) const;
    bool Usable(UINT id, const char* action) const;
    CDialog& m_dialog;
    ScriptedUiDriver* m_driver;
};

// Answers the seam from a queue of expectations, in order; anything else is
// an error that Errors() reports (and the box or dialog is cancelled).
class ScriptedUiDriver : public UiDriver {
public:
    using Action = std::function<void()>;
    using Script = std::function<void(DialogDriver&)>;

    ScriptedUiDriver();
    ~ScriptedUiDriver() override;

    // A message box with exactly this text; answer is the button chosen;
    // whileOpen runs while the box is "open" (e.g. a timer tick).
    void ExpectMessage(const CString& text, int answer = IDOK, Action whileOpen = {});
    // A modal dialog by template id; the script acts while it runs and should
    // end it. An empty script leaves it to end by itself (or errors).
    void ExpectDialog(UINT nIDTemplate, Script script);
    // A file dialog; an empty answer cancels it.
    void ExpectFileDialog(BOOL bOpen, const CString& answer);
    // The print dialog: accepted to the given destination, or cancelled.
    void ExpectPrint(PrintDestination dest, UINT fromPage = 0, UINT toPage = 0);
    void ExpectPrintCancel();
    void ExpectPrintSetup(bool accept);
    // Print preview: pages go to the recorder (may be null).
    void ExpectPreview(CDrawRecorder* recorder);

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    int DoModal(CDialog& dialog) override;
    BOOL FileDialog(BOOL bOpen, CString& path, const CString& title) override;
    BOOL PrintDialog(CPrintInfo& info, PrintDestination& dest) override;
    BOOL PrintSetup() override;
    void PrintPreview(CView& view, CPrintInfo& info) override;
    void Beep(UINT type) override;
    void WaitCursor(bool on) override;
    // Counts the call and runs the WhileRunning script on the dialog.
    void KeepResponsive(CDialog& dialog) override;
    // Reports a modeless dialog's controls out of a group box's frame and
    // its cut texts, as for modal ones.
    void InspectDialog(CDialog& dialog) override;

    // What the user does while a dialog's long run lets input through: the
    // script runs at every step of the run (e.g. clicks Cancel at some step).
    void WhileRunning(Script script) { m_whileRunning = std::move(script); }

    // Unexpected calls, failed script actions and expectations left unmet.
    std::vector<CString> Errors() const;
    void AddError(const CString& error) { m_errors.push_back(error); }
    bool Pending() const { return !m_queue.empty(); }

    std::vector<UINT> m_beeps;
    std::vector<CString> m_messages;  // every box shown, in order
    std::vector<CString> m_captions;
    bool m_bWaitCursor = false;
    int m_nWaitCursorOn = 0;
    int m_nKeepResponsive = 0;  // steps of long runs seen

private:
    struct Expectation {
        enum class Kind { Message, Dialog, File, Print, PrintSetup, Preview } kind = Kind::Message;
        CString text;
        int answer = 0;
        Action action;
        UINT id = 0;
        Script script;
        BOOL open = FALSE;
        PrintDestination dest;
        bool accept = true;
        UINT from = 0;
        UINT to = 0;
        CDrawRecorder* recorder = nullptr;
    };
    bool Pop(Expectation::Kind kind, const CString& what, Expectation& out);

    std::deque<Expectation> m_queue;
    std::vector<CString> m_errors;
    UiDriver* m_previous = nullptr;
    Script m_whileRunning;
};

// Runs one tick of a window timer now, as the message loop would; false when
// the window has no such timer running.
bool FireTimer(CWnd& wnd, UINT_PTR nIDEvent);
bool HasTimer(CWnd& wnd, UINT_PTR nIDEvent);

}  // namespace platform::gui
