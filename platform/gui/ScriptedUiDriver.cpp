/*
 * Fakes the program's modal user interface for tests: message boxes, modal dialogs, file and print
 * dialogs and print preview are answered from a queue of expectations that the Expect calls fill
 * beforehand, in the order the program shows them. Each modal dialog is checked for controls
 * outside their group box's frame and for cut texts, both before and after its script runs.
 * DialogDriver lets a script act on a live dialog through the detail user-action calls and read
 * back its controls. It reports missing or unusable controls into the ScriptedUiDriver's error
 * list. Errors() gathers those errors together with every expectation left unmet.
 */
#include "platform/gui/ScriptedUiDriver.h"

#include <algorithm>

#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printing.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

namespace platform::gui {

using detail::CtlKind;
using detail::WndState;

namespace {
const char* KindName(int k)
{
    // The names follow the order of Expectation::Kind (Message, Dialog, File, Print, PrintSetup,
    // Preview), because the enum value indexes straight into this array, so a new kind needs its
    // name at the same place.
    static const char* names[] = {"message box", "dialog", "file dialog", "print dialog", "print setup", "print preview"};
    return names[k];
}

bool ButtonInSet(UINT type, int answer)
{
    // The low four bits of a message box type choose its button set; for example, MB_YESNO with
    // answer IDCANCEL gives false.
    switch (type & 0xF) {
    case MB_OK: return answer == IDOK;
    case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
    case MB_ABORTRETRYIGNORE: return answer == IDABORT || answer == IDRETRY || answer == IDIGNORE;
    case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_YESNO: return answer == IDYES || answer == IDNO;
    case MB_RETRYCANCEL: return answer == IDRETRY || answer == IDCANCEL;
    // Any other button set accepts every answer.
    default: return true;
    }
}
bool Overlap(const CRect& a, const CRect& b)
{
    // The comparisons are strict, so rectangles that only share an edge, such as a.right == b.left
    // == 10, do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const CRect& outer, const CRect& r)
{
    // Edges count as inside, so a rect equal to outer is contained.
    return r.left >= outer.left && r.right <= outer.right && r.top >= outer.top && r.bottom <= outer.bottom;
}

// A control on a group box must stand inside its frame, clear of its title,
// as the user sees them.
void AddOnce(std::vector<CString>& errors, const CString& e)
{
    // CheckLayout runs twice on each modal dialog, so the same fault would otherwise be listed
    // twice; an equal text is kept once.
    if (std::find(errors.begin(), errors.end(), e) == errors.end())
        errors.push_back(e);
}

void CheckGroupBoxes(CDialog& dialog, std::vector<CString>& errors)
{
    WndState* dlg = dialog.GetState();
    if (!dlg)
        return;
    for (const auto& box : dlg->children) {
        CRect inside, title, outer;
        // Boxes whose inner frame, title or pixel rect can't be worked out are skipped.
        if (box->kind != CtlKind::GroupBox || !detail::GroupBoxFrame(box.get(), inside, title) ||
            !detail::ControlPixelRect(box.get(), outer))
            continue;
        for (const auto& c : dlg->children) {
            CRect r;
            // Only controls whose pixel rect touches the box's outer rect are taken as its
            // content; the box itself and controls without a pixel rect are skipped.
            if (c.get() == box.get() || !detail::ControlPixelRect(c.get(), r) || !Overlap(r, outer))
                continue;
            // A neighbouring or enclosing box is no content of this one.
            if (c->kind == CtlKind::GroupBox && !Contains(outer, r))
                continue;
            // A box with no title gives a zero-width title rect, which is not tested; otherwise a
            // control must lie wholly in the inner frame and miss the title strip.
            if (!Contains(inside, r) || (title.Width() > 0 && Overlap(r, title))) {
                CString e;
                e.Format("control %u \"%s\" of dialog %u is not inside the frame of group box \"%s\"", c->id,
                         c->text.c_str(), dialog.GetTemplateID(), box->text.c_str());
                AddOnce(errors, e);
            }
        }
    }
}

// Every static text, group-box title, button text and the row a closed
// drop-down list shows must show whole in the dialog font: a wrapped text
// whose lines pass the control's bottom is cut as well as one too wide for it.
void CheckTexts(CDialog& dialog, std::vector<CString>& errors)
{
    WndState* dlg = dialog.GetState();
    if (!dlg)
        return;
    for (const auto& c : dlg->children) {
        CSize needed, room;
        // TextIsCut fills in the pixel size the text needs and the room the control gives, and
        // both go into the error.
        if (!detail::TextIsCut(c.get(), needed, room))
            continue;
        CString e;
        e.Format("text \"%s\" of control %u of dialog %u is cut: it takes %d x %d pixels, the control gives %d x %d",
                 c->text.c_str(), c->id, dialog.GetTemplateID(), needed.cx, needed.cy, room.cx, room.cy);
        AddOnce(errors, e);
    }
}

void CheckLayout(CDialog& dialog, std::vector<CString>& errors)
{
    CheckGroupBoxes(dialog, errors);
    CheckTexts(dialog, errors);
}
}  // namespace

DialogDriver::DialogDriver(CDialog& dialog, ScriptedUiDriver* driver) : m_dialog(dialog), m_driver(driver) {}

// Finds the child with this id in the dialog's state and returns it untyped, for callers to cast
// back to WndState. When a driver is attached, a missing control adds an error naming the action,
// so a script step on a wrong id is reported.
void* DialogDriver::Ctl(UINT id, const char* action) const
{
    WndState* s = detail::FindChild(m_dialog.GetState(), id);
    if (!s && m_driver) {
        CString e;
        e.Format("%s: dialog %u has no control %u", action, m_dialog.GetTemplateID(), id);
        m_driver->AddError(e);
    }
    return s;
}

bool DialogDriver::Usable(UINT id, const char* action) const
{
    auto* s = static_cast<WndState*>(Ctl(id, action));
    if (!s)
        return false;
    // A control that exists but is disabled or hidden can't be used by a user, so the action is
    // refused with its own error.
    if (!s->enabled || !s->visible) {
        if (m_driver) {
            CString e;
            e.Format("%s: control %u of dialog %u is disabled or hidden", action, id, m_dialog.GetTemplateID());
            m_driver->AddError(e);
        }
        return false;
    }
    return true;
}

void DialogDriver::Type(UINT id, const CString& text)
{
    // Each action begins a new user action before the control is checked; the second lookup in Ctl
    // finds the control that Usable just found, so it adds no error.
    detail::BeginUserAction();
    if (Usable(id, "Type"))
        detail::UserSetText(static_cast<WndState*>(Ctl(id, "Type")), text);
}

void DialogDriver::Click(UINT id)
{
    detail::BeginUserAction();
    if (Usable(id, "Click"))
        detail::UserClick(static_cast<WndState*>(Ctl(id, "Click")));
}

void DialogDriver::Press(UINT id)
{
    detail::BeginUserAction();
    if (Usable(id, "Press"))
        detail::UserPress(static_cast<WndState*>(Ctl(id, "Press")));
}

void DialogDriver::Select(UINT id, int index)
{
    detail::BeginUserAction();
    if (Usable(id, "Select"))
        detail::UserSelect(static_cast<WndState*>(Ctl(id, "Select")), index);
}

void DialogDriver::SelectText(UINT id, const CString& text)
{
    // There is no BeginUserAction here because Select, called on the first row whose text matches
    // exactly, begins it. A missing control is reported by Ctl, a missing row by its own error.
    auto* s = static_cast<WndState*>(Ctl(id, "SelectText"));
    if (!s)
        return;
    for (std::size_t i = 0; i < s->items.size(); ++i)
        if (s->items[i] == text) {
            Select(id, static_cast<int>(i));
            return;
        }
    if (m_driver)
        m_driver->AddError(CString("SelectText: no row \"") + text + "\"");
}

void DialogDriver::DoubleClick(UINT id, int index)
{
    detail::BeginUserAction();
    if (Usable(id, "DoubleClick"))
        detail::UserDoubleClick(static_cast<WndState*>(Ctl(id, "DoubleClick")), index);
}

void DialogDriver::Focus(UINT id)
{
    detail::BeginUserAction();
    if (Usable(id, "Focus"))
        detail::UserFocus(static_cast<WndState*>(Ctl(id, "Focus")));
}

void DialogDriver::Tab()
{
    detail::BeginUserAction();
    WndState* dlg = m_dialog.GetState();
    if (!dlg || dlg->children.empty())
        return;
    const std::size_t count = dlg->children.size();
    // With no focused child, from is the last index, so the first step wraps to index 0.
    std::size_t from = count - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (dlg->children[i].get() == dlg->focus)
            from = i;
    // The steps run from the next control round to the focused one itself, which comes last. With
    // three children and the focus at index 2, the order tried is 0, 1, 2. If no control is a tab
    // stop that can take the focus, the focus stays where it is.
    for (std::size_t step = 1; step <= count; ++step) {
        WndState* c = dlg->children[(from + step) % count].get();
        if ((c->style & WS_TABSTOP) && detail::CanTakeFocus(c)) {
            detail::UserFocus(c);
            return;
        }
    }
}

void DialogDriver::Enter()
{
    detail::BeginUserAction();
    // Enter, Escape and Close act on the dialog itself and do nothing once it has no state.
    if (m_dialog.GetState())
        detail::UserEnter(m_dialog.GetState());
}

void DialogDriver::Escape()
{
    detail::BeginUserAction();
    if (m_dialog.GetState())
        detail::UserEscape(m_dialog.GetState());
}

void DialogDriver::Close()
{
    detail::BeginUserAction();
    if (m_dialog.GetState())
        detail::UserClose(m_dialog.GetState());
}

void DialogDriver::ClickAt(int x, int y)
{
    detail::BeginUserAction();
    WndState* dlg = m_dialog.GetState();
    if (!dlg)
        return;
    for (const auto& c : dlg->children) {
        // Hidden controls, static texts and group boxes take no clicks, so a point on them falls
        // through to the dialog.
        if (!c->visible || c->kind == CtlKind::Static || c->kind == CtlKind::GroupBox)
            continue;
        const CRect& r = c->rect;  // dialog units
        // The control's edges are converted from dialog units to pixels. The right and bottom
        // edges lie outside, so an x equal to the right pixel edge misses the control.
        if (x >= DluToPixelsX(r.left) && x < DluToPixelsX(r.right) && y >= DluToPixelsY(r.top) &&
            y < DluToPixelsY(r.bottom)) {
            if (m_driver) {
                CString e;
                e.Format("ClickAt: (%d, %d) lies on control %u of dialog %u", x, y, c->id, m_dialog.GetTemplateID());
                m_driver->AddError(e);
            }
            return;
        }
    }
    // Only a point on no clickable control reaches the dialog, as a left button down.
    detail::UserLButtonDown(dlg, CPoint(x, y), MK_LBUTTON);
}

CString DialogDriver::Text(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Text"));
    // When the control is missing, the getters return a neutral value (empty text, 0, false, or -1
    // for CurSel) after Ctl has recorded the error.
    return s ? s->text : CString();
}

int DialogDriver::Check(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Check"));
    return s ? s->check : 0;
}

int DialogDriver::CurSel(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "CurSel"));
    return s ? s->curSel : -1;
}

int DialogDriver::Count(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Count"));
    return s ? static_cast<int>(s->items.size()) : 0;
}

CString DialogDriver::Item(UINT id, int index) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Item"));
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return CString();
    return s->items[static_cast<std::size_t>(index)];
}

bool DialogDriver::IsSelected(UINT id, int index) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "IsSelected"));
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return false;
    // Multiple- and extended-selection list boxes keep one flag per row; a single-selection one
    // has only curSel.
    if (s->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
        return s->selected[static_cast<std::size_t>(index)] != 0;
    return s->curSel == index;
}

bool DialogDriver::Enabled(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Enabled"));
    return s && s->enabled;
}

bool DialogDriver::Visible(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Visible"));
    return s && s->visible;
}

UINT DialogDriver::FocusId() const
{
    WndState* d = m_dialog.GetState();
    // Gives 0 when the dialog has no state or no child has the focus.
    return d && d->focus ? d->focus->id : 0;
}

void DialogDriver::EditSel(UINT id, int& start, int& end) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "EditSel"));
    // A missing control gives 0 for both ends.
    start = s ? s->selStart : 0;
    end = s ? s->selEnd : 0;
}

int DialogDriver::Pos(UINT id) const
{
    auto* s = static_cast<WndState*>(Ctl(id, "Pos"));
    return s ? s->pos : 0;
}

bool DialogDriver::Ended() const { return m_dialog.IsEnded() != FALSE; }
int DialogDriver::Result() const { return m_dialog.GetResult(); }

ScriptedUiDriver::ScriptedUiDriver()
{
    // Installs itself as the current UI driver and keeps the one it replaces.
    m_previous = &GetUiDriver();
    SetUiDriver(this);
}

ScriptedUiDriver::~ScriptedUiDriver()
{
    // The previous driver comes back only if this one is still current, so a driver installed
    // later and still active is left in place; a saved pointer to this driver is never
    // reinstalled.
    if (&GetUiDriver() == this)
        SetUiDriver(m_previous == this ? nullptr : m_previous);
}

void ScriptedUiDriver::ExpectMessage(const CString& text, int answer, Action whileOpen)
{
    Expectation e;
    e.kind = Expectation::Kind::Message;
    e.text = text;
    e.answer = answer;
    e.action = std::move(whileOpen);
    // Expectations are matched strictly in the order they are queued.
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectDialog(UINT nIDTemplate, Script script)
{
    Expectation e;
    e.kind = Expectation::Kind::Dialog;
    e.id = nIDTemplate;
    e.script = std::move(script);
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectFileDialog(BOOL bOpen, const CString& answer)
{
    Expectation e;
    e.kind = Expectation::Kind::File;
    e.open = bOpen;
    e.text = answer;
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectPrint(PrintDestination dest, UINT fromPage, UINT toPage)
{
    Expectation e;
    e.kind = Expectation::Kind::Print;
    e.dest = dest;
    e.from = fromPage;
    e.to = toPage;
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectPrintCancel()
{
    Expectation e;
    e.kind = Expectation::Kind::Print;
    // A cancel leaves dest and the page range at their defaults, because PrintDialog returns FALSE
    // before reading them.
    e.accept = false;
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectPrintSetup(bool accept)
{
    Expectation e;
    e.kind = Expectation::Kind::PrintSetup;
    e.accept = accept;
    m_queue.push_back(std::move(e));
}

void ScriptedUiDriver::ExpectPreview(CDrawRecorder* recorder)
{
    Expectation e;
    e.kind = Expectation::Kind::Preview;
    e.recorder = recorder;
    m_queue.push_back(std::move(e));
}

bool ScriptedUiDriver::Pop(Expectation::Kind kind, const CString& what, Expectation& out)
{
    // Only the front of the queue can match. On a mismatch the error names what was shown and, if
    // the queue isn't empty, the expectation at its front. The queue stays as it was, so that
    // expectation can still match a later call.
    if (m_queue.empty() || m_queue.front().kind != kind) {
        CString e;
        e.Format("unexpected %s: %s", KindName(static_cast<int>(kind)), what.c_str());
        if (!m_queue.empty()) {
            CString next;
            next.Format(" (expected %s \"%s\" %u)", KindName(static_cast<int>(m_queue.front().kind)),
                        m_queue.front().text.c_str(), m_queue.front().id);
            e += next;
        }
        m_errors.push_back(e);
        return false;
    }
    out = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

int ScriptedUiDriver::MessageBox(const CString& text, const CString& caption, UINT type)
{
    // Every box is logged, expected or not, so a test can check its text and caption.
    m_messages.push_back(text);
    m_captions.push_back(caption);
    Expectation e;
    if (!Pop(Expectation::Kind::Message, text, e))
        return (type & 0xF) == MB_OK ? IDOK : (type & 0xF) == MB_YESNO ? IDNO : IDCANCEL;
    // A wrong text or caption is only recorded; the scripted answer is still returned.
    if (e.text != text)
        m_errors.push_back(CString("message text \"") + text + "\" where \"" + e.text + "\" was expected");
    if (caption != kMessageCaption)
        m_errors.push_back(CString("message caption \"") + caption + "\"");
    if (!ButtonInSet(type, e.answer)) {
        CString err;
        err.Format("answer %d is not a button of box \"%s\"", e.answer, text.c_str());
        m_errors.push_back(err);
    }
    // whileOpen runs before the answer is returned, as if during the time the box is open.
    if (e.action)
        e.action();
    return e.answer;
}

int ScriptedUiDriver::DoModal(CDialog& dialog)
{
    Expectation e;
    CString what;
    what.Format("%u", dialog.GetTemplateID());
    // The template id serves as the text in an unexpected-dialog error.
    const bool expected = Pop(Expectation::Kind::Dialog, what, e);
    // An expected dialog with a different id is reported, but it still runs with its script.
    if (expected && e.id != dialog.GetTemplateID()) {
        CString err;
        err.Format("dialog %u where dialog %u was expected", dialog.GetTemplateID(), e.id);
        m_errors.push_back(err);
    }
    dialog.BeginModal();
    // The first check looks at what the dialog shows once its modal run has begun.
    CheckLayout(dialog, m_errors);
    if (!expected) {
        // An unexpected dialog is cancelled at once unless it has already ended.
        if (!dialog.IsEnded())
            dialog.EndDialog(IDCANCEL);
    } else {
        DialogDriver d(dialog, this);
        if (e.script)
            e.script(d);
        // A script that leaves the dialog open is an error; the dialog is then cancelled, so the
        // modal call still returns.
        if (!dialog.IsEnded()) {
            CString err;
            err.Format("dialog %u still open after its script", dialog.GetTemplateID());
            m_errors.push_back(err);
            dialog.EndDialog(IDCANCEL);
        }
    }
    // Texts the script brought (names chosen, values computed) are looked at too.
    CheckLayout(dialog, m_errors);
    // The result is read before FinishModal.
    const int result = dialog.GetResult();
    dialog.FinishModal();
    return result;
}

BOOL ScriptedUiDriver::FileDialog(BOOL bOpen, CString& path, const CString& title)
{
    Expectation e;
    if (!Pop(Expectation::Kind::File, title, e))
        return FALSE;
    // A dialog of the wrong kind is only reported; the scripted answer is still used.
    if (e.open != bOpen)
        m_errors.push_back(CString(bOpen ? "open" : "save") + " file dialog of the other kind expected");
    // An empty answer cancels: the call returns FALSE and leaves path unchanged.
    if (e.text.IsEmpty())
        return FALSE;
    path = e.text;
    return TRUE;
}

BOOL ScriptedUiDriver::PrintDialog(CPrintInfo& info, PrintDestination& dest)
{
    Expectation e;
    if (!Pop(Expectation::Kind::Print, "print", e) || !e.accept)
        return FALSE;
    dest = e.dest;
    // A zero from or to page leaves the value info already holds.
    if (e.from)
        info.m_nFromPage = e.from;
    if (e.to)
        info.m_nToPage = e.to;
    return TRUE;
}

BOOL ScriptedUiDriver::PrintSetup()
{
    Expectation e;
    if (!Pop(Expectation::Kind::PrintSetup, "print setup", e))
        return FALSE;
    return e.accept;
}

void ScriptedUiDriver::PrintPreview(CView& view, CPrintInfo& info)
{
    Expectation e;
    if (!Pop(Expectation::Kind::Preview, "preview", e))
        return;
    // With a null recorder the preview is accepted, but nothing is drawn.
    if (e.recorder)
        PrintViewToRecorder(view, info, *e.recorder);
}

void ScriptedUiDriver::InspectDialog(CDialog& dialog) { CheckLayout(dialog, m_errors); }

void ScriptedUiDriver::Beep(UINT type) { m_beeps.push_back(type); }

void ScriptedUiDriver::WaitCursor(bool on)
{
    // m_bWaitCursor holds the latest state, while m_nWaitCursorOn counts only the times it was
    // turned on.
    m_bWaitCursor = on;
    if (on)
        ++m_nWaitCursorOn;
}

void ScriptedUiDriver::KeepResponsive(CDialog& dialog)
{
    ++m_nKeepResponsive;
    if (m_whileRunning) {
        // Each step gets a fresh DialogDriver, whose errors go to this driver.
        DialogDriver driver(dialog, this);
        m_whileRunning(driver);
    }
}

std::vector<CString> ScriptedUiDriver::Errors() const
{
    // Works on a copy, so calling Errors() clears nothing; each expectation still queued adds one
    // "not shown" entry, in queue order.
    std::vector<CString> all = m_errors;
    for (const Expectation& e : m_queue) {
        CString err;
        err.Format("%s not shown: \"%s\" %u", KindName(static_cast<int>(e.kind)), e.text.c_str(), e.id);
        all.push_back(err);
    }
    return all;
}

bool FireTimer(CWnd& wnd, UINT_PTR nIDEvent)
{
    WndState* s = wnd.GetState();
    if (!s || s->timers.find(nIDEvent) == s->timers.end())
        return false;
    // Runs the tick at once, through the same dispatch that a queued tick uses.
    detail::DispatchTimer(s, nIDEvent);
    return true;
}

bool HasTimer(CWnd& wnd, UINT_PTR nIDEvent)
{
    WndState* s = wnd.GetState();
    return s && s->timers.find(nIDEvent) != s->timers.end();
}

}  // namespace platform::gui
