/*
 * Implements windows and controls as facades over a WndState record. A window that creates its own
 * state owns it and its child states; other facades attach to a state as aliases and are cut loose
 * when the owner frees it. The detail functions replay user input (typing, clicks, presses,
 * selections, double clicks) against that state: focus moves first, then notifications go to the
 * parent's owner through OnCommand. A global counter numbers user actions. When a dialog refuses a
 * focus change during an action, StopUserAction records that action so the rest of it is dropped.
 * State changes are pushed to the Qt peer, when there is one, through its Sync calls.
 */
#include "platform/gui/Wnd.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Parse.h"
#include "platform/gui/DC.h"
#include "platform/gui/detail/DcFactory.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::CtlKind;
using platform::gui::detail::WndState;

namespace platform::gui::detail {

// Only direct children are searched, and the first child with the id wins, so a duplicate id hides
// later controls. A null parent gives null.
WndState* FindChild(WndState* parent, UINT id)
{
    if (!parent)
        return nullptr;
    for (auto& c : parent->children)
        if (c->id == id)
            return c.get();
    return nullptr;
}

// Climbs until it reaches a Window-kind state or a state without a parent. A parentless state is
// returned as it is, and null stays null.
WndState* TopLevel(WndState* s)
{
    while (s && s->parent && s->kind != CtlKind::Window)
        s = s->parent;
    return s;
}

// Notices go only to the owner of the control's direct parent. None are sent while the control is
// being destroyed, while the parent's exchanging flag is set, or when the parent has no owner.
void Notify(WndState* ctl, UINT code)
{
    if (!ctl || !ctl->parent || ctl->destroying)
        return;
    WndState* top = ctl->parent;
    if (top->exchanging || !top->owner)
        return;
    top->owner->OnCommand(ctl->id, code);
}

// Kinds that take no input map to 0, which callers read as no notification.
UINT KillFocusCode(CtlKind kind)
{
    switch (kind) {
    case CtlKind::Edit: return EN_KILLFOCUS;
    case CtlKind::ListBox: return LBN_KILLFOCUS;
    case CtlKind::ComboBox: return CBN_KILLFOCUS;
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::Radio: return BN_KILLFOCUS;
    default: return 0;
    }
}

UINT SetFocusCode(CtlKind kind)
{
    switch (kind) {
    case CtlKind::Edit: return EN_SETFOCUS;
    case CtlKind::ListBox: return LBN_SETFOCUS;
    case CtlKind::ComboBox: return CBN_SETFOCUS;
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::Radio: return BN_SETFOCUS;
    default: return 0;
    }
}

bool IsPushButton(const WndState* s) { return s && s->kind == CtlKind::PushButton; }

// Disabled or hidden controls never take focus. Neither do the kinds below, which show content but
// accept no input.
bool CanTakeFocus(const WndState* s)
{
    if (!s || !s->enabled || !s->visible)
        return false;
    switch (s->kind) {
    case CtlKind::Static:
    case CtlKind::GroupBox:
    case CtlKind::Progress:
    case CtlKind::Window: return false;
    default: return true;
    }
}

// Clears every other checked radio in the group and syncs their peers, then checks this radio.
// Example: children R1 (WS_GROUP), R2, R3, E (WS_GROUP). For R3 the scan goes back to R1, clears
// R1 and R2, and stops at E. With no WS_GROUP before the radio, the group starts at the first
// child.
void CheckRadioInGroup(WndState* radio)
{
    WndState* parent = radio->parent;
    if (!parent)
        return;
    auto& ch = parent->children;
    auto it = std::find_if(ch.begin(), ch.end(), [radio](auto& c) { return c.get() == radio; });
    if (it == ch.end())
        return;
    // The group runs from the last control with WS_GROUP at or before the radio
    // to the control before the next WS_GROUP.
    auto first = it;
    while (first != ch.begin() && !((*first)->style & WS_GROUP))
        --first;
    for (auto j = first; j != ch.end(); ++j) {
        if (j != first && ((*j)->style & WS_GROUP))
            break;
        if ((*j)->kind == CtlKind::Radio && j->get() != radio && (*j)->check != BST_UNCHECKED) {
            (*j)->check = BST_UNCHECKED;
            if ((*j)->peer)
                (*j)->peer->SyncCheck();
        }
    }
    radio->check = BST_CHECKED;
    if (radio->peer)
        radio->peer->SyncCheck();
}

namespace {
// The counter starts at 1 and only grows, so 0 never names a real action.
unsigned long long g_userActions = 1;  // 0 stands for none
}  // namespace

// Called at the start of each replayed input, so that a focus refusal can be tied to that action.
void BeginUserAction() { ++g_userActions; }

unsigned long long UserActions() { return g_userActions; }

// Records the current action as stopped, along with the control that held focus and its text at
// that moment. RefusedAgain compares against these to spot an unchanged retry.
void StopUserAction(WndState* dialog)
{
    if (!dialog)
        return;
    dialog->stoppedAction = g_userActions;
    dialog->refused = dialog->focus;
    dialog->refusedText = dialog->focus ? dialog->focus->text : CString();
}

// True only for the exact action number that StopUserAction stored. Action 0 is never stopped.
bool UserActionStopped(const WndState* dialog, unsigned long long action)
{
    return dialog && action != 0 && dialog->stoppedAction == action;
}

// Within a stopped action, every control other than the focused one is blocked; the focused
// control itself can still act.
bool StoppedFor(const WndState* ctl)
{
    const WndState* top = ctl ? ctl->parent : nullptr;
    return top && top->focus != ctl && UserActionStopped(top, g_userActions);
}

// True while focus still sits on the refused control, its text is unchanged since the refusal, and
// a different control asks for focus.
bool RefusedAgain(const WndState* ctl)
{
    const WndState* top = ctl ? ctl->parent : nullptr;
    return top && top->refused && top->focus == top->refused && top->focus != ctl &&
           top->focus->text == top->refusedText;
}

// Focus changed by the user. Unlike CWnd::SetFocus, this sends kill focus to the old control and
// then set focus to the new one.
void UserFocus(WndState* ctl)
{
    WndState* top = ctl ? ctl->parent : nullptr;
    if (!top || top->focus == ctl || !CanTakeFocus(ctl))
        return;
    // Qt may hand the focus on again in a stopped action: it stays where the
    // refusal put it.
    if (StoppedFor(ctl)) {
        if (top->focus && top->focus->peer)
            top->focus->peer->SyncFocus();
        return;
    }
    // Focus is moved and the peer synced before any notification, so handlers already see the new
    // focus.
    WndState* old = top->focus;
    top->focus = ctl;
    top->refused = nullptr;
    if (ctl->peer)
        ctl->peer->SyncFocus();
    if (old) {
        if (UINT code = KillFocusCode(old->kind))
            Notify(old, code);
    }
    // A kill-focus handler may have moved focus elsewhere. In that case the new control gets no
    // set-focus notice.
    if (top->focus == ctl) {
        if (UINT code = SetFocusCode(ctl->kind))
            Notify(ctl, code);
    }
}

// Disabled or read-only controls ignore typing. If moving focus stopped the action, the peer is
// synced back to the unchanged text.
void UserSetText(WndState* ctl, const CString& text, const QStringList& withoutForm)
{
    if (!ctl || !ctl->enabled || ctl->readOnly)
        return;
    UserFocus(ctl);
    if (StoppedFor(ctl)) {
        if (ctl->peer)
            ctl->peer->SyncText();
        return;
    }
    CString value = text;
    // The text is cut to the limit first and uppercased after that. With limit 3 and ES_UPPERCASE,
    // "abcd" becomes "ABC". The caret goes to the end.
    if (ctl->limit > 0 && value.GetLength() > ctl->limit)
        value = value.Left(ctl->limit);
    if (ctl->style & ES_UPPERCASE)
        value.MakeUpper();
    ctl->text = value;
    // withoutForm is stored together with the text it came with, so CharactersWithoutForm returns
    // it only while that text is unchanged.
    ctl->withoutForm = withoutForm;
    ctl->withoutFormIn = value;
    ctl->modified = true;
    ctl->selStart = ctl->selEnd = value.GetLength();
    if (ctl->peer)
        ctl->peer->SyncText();
    // Typed text in a combo no longer matches a list row, so the selection is cleared. The update
    // notice is sent before the change notice.
    if (ctl->kind == CtlKind::ComboBox) {
        ctl->curSel = -1;
        Notify(ctl, CBN_EDITUPDATE);
        Notify(ctl, CBN_EDITCHANGE);
    } else {
        Notify(ctl, EN_UPDATE);
        Notify(ctl, EN_CHANGE);
    }
}

QStringList CharactersWithoutForm(const WndState* ctl)
{
    return ctl && ctl->text == ctl->withoutFormIn ? ctl->withoutForm : QStringList();
}

// Auto check boxes toggle, and auto three-state boxes cycle 0, 1, 2 (unchecked, checked,
// indeterminate). Auto radios check themselves and clear the rest of their group. Other button
// types change no state but still send BN_CLICKED.
void UserClick(WndState* ctl)
{
    if (!ctl || !ctl->enabled || !ctl->visible)
        return;
    UserFocus(ctl);
    if (!ctl->enabled || StoppedFor(ctl))  // a kill-focus handler may have disabled it, or refused
        return;
    const DWORD type = ctl->style & BS_TYPEMASK;
    if (ctl->kind == CtlKind::CheckBox) {
        if (type == BS_AUTOCHECKBOX)
            ctl->check = ctl->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        else if (type == BS_AUTO3STATE)
            ctl->check = (ctl->check + 1) % 3;
        if (ctl->peer)
            ctl->peer->SyncCheck();
    } else if (ctl->kind == CtlKind::Radio) {
        if (type == BS_AUTORADIOBUTTON)
            CheckRadioInGroup(ctl);
    }
    Notify(ctl, BN_CLICKED);
}

void UserPress(WndState* ctl)
{
    // Only push buttons with BS_NOTIFY report a press, and a press sends no click.
    if (!ctl || !ctl->enabled || !ctl->visible || ctl->kind != CtlKind::PushButton || !(ctl->style & BS_NOTIFY))
        return;
    UserFocus(ctl);
    if (ctl->enabled && !StoppedFor(ctl))
        Notify(ctl, BN_PUSHED);
}

void UserSelect(WndState* ctl, int index)
{
    if (!ctl || !ctl->enabled)
        return;
    UserFocus(ctl);
    if (StoppedFor(ctl)) {
        if (ctl->peer)
            ctl->peer->SyncSelection();  // Qt's view shows the row it chose
        return;
    }
    const int count = static_cast<int>(ctl->items.size());
    // The range is checked only after focus has moved. Values outside -1..count-1 are ignored, and
    // -1 clears a single selection.
    if (index < -1 || index >= count)
        return;
    if (ctl->kind == CtlKind::ListBox) {
        // Multi-select list boxes toggle the row instead, and -1 does nothing there. LBN_SELCHANGE
        // is sent only with LBS_NOTIFY.
        if (ctl->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            if (index < 0)
                return;
            ctl->selected[static_cast<std::size_t>(index)] ^= 1;
            ctl->caret = index;
        } else {
            ctl->curSel = index;
            if (index >= 0)
                ctl->caret = index;
        }
        if (ctl->peer)
            ctl->peer->SyncSelection();
        if (ctl->style & LBS_NOTIFY)
            Notify(ctl, LBN_SELCHANGE);
    } else if (ctl->kind == CtlKind::ComboBox) {
        // As the Qt peer reports a row chosen in the open list: the choice
        // is taken before the list is said to be closed.
        ctl->dropped = true;
        Notify(ctl, CBN_DROPDOWN);
        ctl->curSel = index;
        // Index -1 empties the combo's text.
        ctl->text = index >= 0 ? ctl->items[static_cast<std::size_t>(index)] : CString();
        if (ctl->peer)
            ctl->peer->SyncSelection();
        Notify(ctl, CBN_SELCHANGE);
        Notify(ctl, CBN_SELENDOK);
        ctl->dropped = false;
        Notify(ctl, CBN_CLOSEUP);
    }
}

// A row that is already selected in a multi-select list box is not selected again, so the double
// click does not toggle it off. The double-click notice needs LBS_NOTIFY and an action that has
// not been stopped. Buttons and radios get a full click first.
void UserDoubleClick(WndState* ctl, int index)
{
    if (!ctl || !ctl->enabled)
        return;
    if (ctl->kind == CtlKind::ListBox) {
        const bool multi = (ctl->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        if (!multi || !ctl->selected[static_cast<std::size_t>(index)])
            UserSelect(ctl, index);
        if ((ctl->style & LBS_NOTIFY) && !StoppedFor(ctl))
            Notify(ctl, LBN_DBLCLK);
    } else if (ctl->kind == CtlKind::PushButton || ctl->kind == CtlKind::Radio) {
        UserClick(ctl);
        if (!StoppedFor(ctl))
            Notify(ctl, BN_DOUBLECLICKED);
    }
}

}  // namespace platform::gui::detail

using namespace platform::gui::detail;

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

// An owner frees the whole state tree. A facade attached to another window's state only removes
// itself from that state's aliases.
CWnd::~CWnd()
{
    if (m_bOwnsState)
        FreeOwnState();
    else
        DetachState();
}

// Any state this window already owned is freed first. The new state names this window as its
// owner.
WndState* CWnd::CreateOwnState()
{
    if (m_pState && m_bOwnsState)
        FreeOwnState();
    m_pState = new WndState;
    m_pState->owner = this;
    m_bOwnsState = true;
    return m_pState;
}

// Depth first. The alias list is moved out before detaching, because AttachState(nullptr) erases
// from that same list.
static void DetachAll(WndState* s)
{
    for (auto& c : s->children)
        DetachAll(c.get());
    const std::vector<CWnd*> aliases = std::move(s->aliases);
    s->aliases.clear();
    for (CWnd* alias : aliases)
        alias->AttachState(nullptr);
}

// The state and its direct children are marked as being destroyed, and their timers stopped,
// before anything is freed. After that, no notification or timer reaches the window while it is
// torn down.
void CWnd::FreeOwnState()
{
    if (!m_pState)
        return;
    WndState* s = m_pState;
    s->destroying = true;
    StopAllTimers(s);
    for (auto& c : s->children) {
        c->destroying = true;
        StopAllTimers(c.get());
    }
    delete m_pWindowDC;
    m_pWindowDC = nullptr;
    DetachAll(s);
    // Children's peers go before the window's own peer deletes their widgets.
    for (auto& c : s->children)
        c->peer.reset();
    s->peer.reset();
    // The child handles are not deleted here. They lose their state pointer, so later calls on
    // them act as on a window that doesn't exist.
    for (auto& c : s->children)
        if (c->handle)
            c->handle->m_pState = nullptr;
    m_pState = nullptr;
    m_bOwnsState = false;
    delete s;
}

// An owner never switches state. Any other facade leaves the alias list of its old state and joins
// the new one, unless it is that state's handle.
void CWnd::AttachState(WndState* state)
{
    if (m_bOwnsState)
        return;
    if (m_pState && m_pState != state) {
        auto& a = m_pState->aliases;
        a.erase(std::remove(a.begin(), a.end(), this), a.end());
    }
    m_pState = state;
    if (state && state->handle.get() != this)
        state->aliases.push_back(this);
}

void CWnd::DetachState()
{
    if (m_bOwnsState || !m_pState)
        return;
    auto& a = m_pState->aliases;
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    m_pState = nullptr;
}

// Only an owner can destroy its window; attached facades and windows never created get FALSE.
// OnDestroy runs while the state is still whole.
BOOL CWnd::DestroyWindow()
{
    if (!m_pState)
        return FALSE;
    if (!m_bOwnsState)
        return FALSE;
    OnDestroy();
    FreeOwnState();
    return TRUE;
}

UINT CWnd::GetDlgCtrlID() const { return m_pState ? m_pState->id : 0; }

CWnd* CWnd::GetDlgItem(int nID) const
{
    WndState* c = FindChild(m_pState, static_cast<UINT>(nID));
    return c ? c->handle.get() : nullptr;
}

CWnd* CWnd::GetParent() const { return m_pState && m_pState->parent ? m_pState->parent->owner : nullptr; }

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (!m_pState)
        return;
    m_pState->text = lpszString ? lpszString : "";
    if (m_pState->kind == CtlKind::Edit) {
        m_pState->modified = false;
        m_pState->selStart = m_pState->selEnd = 0;
    }
    if (m_pState->kind == CtlKind::ComboBox)
        m_pState->curSel = -1;
    if (m_pState->peer)
        m_pState->peer->SyncText();
}

int CWnd::GetWindowText(CString& rString) const
{
    rString = m_pState ? m_pState->text : CString();
    return rString.GetLength();
}

CString CWnd::GetWindowText() const { return m_pState ? m_pState->text : CString(); }
int CWnd::GetWindowTextLength() const { return m_pState ? m_pState->text.GetLength() : 0; }

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_pState)
        return FALSE;
    // Returns whether the window was disabled before the call, not whether the call succeeded.
    const BOOL wasDisabled = !m_pState->enabled;
    m_pState->enabled = bEnable != FALSE;
    if (m_pState->peer)
        m_pState->peer->SyncEnabled();
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_pState && m_pState->enabled; }

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pState)
        return FALSE;
    const BOOL was = m_pState->visible;
    m_pState->visible = nCmdShow != SW_HIDE;
    m_pState->showCmd = nCmdShow;
    if (m_pState->peer)
        m_pState->peer->SyncVisible();
    return was;
}

BOOL CWnd::IsWindowVisible() const { return m_pState && m_pState->visible; }

BOOL CWnd::BringWindowToTop()
{
    if (!m_pState)
        return FALSE;
    ShowWindow(SW_SHOW);
    if (m_pState->peer)
        m_pState->peer->Raise();
    return TRUE;
}

// Focus set by code sends no kill- or set-focus notice. The refusal memory is cleared only when
// focus actually moves, and the result is the previous focus's handle.
CWnd* CWnd::SetFocus()
{
    if (!m_pState || !m_pState->parent)
        return nullptr;
    WndState* top = m_pState->parent;
    WndState* old = top->focus;
    top->focus = m_pState;
    if (old != m_pState)
        top->refused = nullptr;
    if (m_pState->peer)
        m_pState->peer->SyncFocus();
    return old ? old->handle.get() : nullptr;
}

DWORD CWnd::GetStyle() const { return m_pState ? m_pState->style : 0; }

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* w = GetDlgItem(nID))
        w->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* w = GetDlgItem(nID))
        return w->GetWindowText(rString);
    return 0;
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString s;
    if (bSigned)
        s.Format("%d", static_cast<int>(nValue));
    else
        s.Format("%u", nValue);
    SetDlgItemText(nID, s);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString s;
    GetDlgItemText(nID, s);
    // As a field reads a typed number: beyond int (or UINT) is no value.
    int signedValue = 0;
    unsigned unsignedValue = 0;
    // Failure is reported through lpTrans. In signed mode the int is cast to UINT, so -5 comes
    // back as 0xFFFFFFFB.
    const bool ok = bSigned ? platform::ParseInt(s.c_str(), signedValue) : platform::ParseUInt(s.c_str(), unsignedValue);
    if (lpTrans)
        *lpTrans = ok;
    return bSigned ? static_cast<UINT>(signedValue) : unsignedValue;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    WndState* c = FindChild(m_pState, static_cast<UINT>(nIDButton));
    if (!c)
        return;
    c->check = static_cast<int>(nCheck);
    if (c->peer)
        c->peer->SyncCheck();
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    WndState* c = FindChild(m_pState, static_cast<UINT>(nIDButton));
    return c ? static_cast<UINT>(c->check) : 0;
}

// Every id in the range is set: checked for the chosen id and unchecked for the rest. Ids without
// a control are skipped.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the first id in the range whose check is nonzero, so indeterminate counts as checked.
// The result is 0 when there is none.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

// Returns the id on success, and 0 when the window doesn't exist.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!m_pState)
        return 0;
    StartTimer(m_pState, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return m_pState && StopTimer(m_pState, nIDEvent); }

void CWnd::OnTimer(UINT_PTR) {}

// Each call makes a new DC for the window's canvas; ReleaseDC deletes it.
CDC* CWnd::GetDC()
{
    if (!m_pState)
        return nullptr;
    return CreateCanvasDC(m_pState);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    delete pDC;
    return 1;
}

void CWnd::Invalidate(BOOL)
{
    if (m_pState && m_pState->peer)
        m_pState->peer->Repaint();
}

void CWnd::UpdateWindow() { Invalidate(FALSE); }

void CWnd::GetClientRect(CRect* lpRect) const
{
    if (!lpRect)
        return;
    *lpRect = CRect();
    if (m_pState)
        *lpRect = CRect(0, 0, m_pState->rect.Width(), m_pState->rect.Height());
}

BOOL CWnd::OnCommand(UINT nID, UINT nCode)
{
    // A click on a control that has a command handler for its id is routed as a command; every
    // other notification goes to the notification map.
    if (nCode == BN_CLICKED && HasCommandHandler(nID, 0))
        return OnCmdMsg(nID, 0, nullptr);
    return DispatchNotify(nID, nCode);
}

void CWnd::SetDrawRecorder(CDrawRecorder* recorder)
{
    if (m_pState)
        m_pState->recorder = recorder;
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    if (!m_pState)
        return;
    m_pState->redraw = bRedraw != FALSE;
    // Only turning redraw on resyncs the peer's list of items.
    if (bRedraw && m_pState->peer)
        m_pState->peer->SyncItems();
}
