#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QStringList>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CWnd;
class CDrawRecorder;
class QTimer;
class QWidget;

namespace platform::gui::detail {

enum class CtlKind { Window, Static, GroupBox, Edit, PushButton, CheckBox, Radio, ListBox, ComboBox, Progress };

// The Qt side of a window; it mirrors the state and never notifies while it
// is being synchronised.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void SyncText() {}
    virtual void SyncEnabled() {}
    virtual void SyncVisible() {}
    virtual void SyncCheck() {}
    virtual void SyncItems() {}
    virtual void SyncSelection() {}
    virtual void SyncEditSel() {}
    virtual void SyncProgress() {}
    virtual void SyncFocus() {}
    virtual void SyncReadOnly() {}
    virtual void Repaint() {}
    virtual void Raise() {}
    virtual QWidget* Widget() = 0;
};

struct TimerEntry {
    UINT elapse = 0;
    QTimer* timer = nullptr;
    bool pending = false;  // a tick is queued and not yet handled
};

// Everything a window or control holds; the Qt widget only shows it.
struct WndState {
    CWnd* owner = nullptr;     // handles its messages (dialog, view, frame) or the control's facade
    WndState* parent = nullptr;
    std::vector<std::unique_ptr<WndState>> children;
    std::unique_ptr<CWnd> handle;  // facade object made from the control table
    std::vector<CWnd*> aliases;    // further facades attached by DDX_Control

    CtlKind kind = CtlKind::Window;
    UINT id = 0;
    DWORD style = 0;
    CString text;
    CString name;  // a field's name in refusals, when no label gives it
    bool enabled = true;
    bool visible = true;
    int showCmd = SW_SHOW;
    CRect rect;  // dialog units for controls, pixels for windows

    int check = BST_UNCHECKED;

    // list box and combo box
    std::vector<CString> items;
    std::vector<DWORD_PTR> itemData;
    std::vector<char> selected;  // multiple-selection list boxes
    int curSel = -1;
    int caret = 0;
    int topIndex = 0;
    std::vector<int> tabStops;  // dialog units
    bool redraw = true;
    bool dropped = false;

    // edit
    int selStart = 0;
    int selEnd = 0;
    int limit = 0;
    bool modified = false;
    bool readOnly = false;

    // edit and editable combo box: the characters the user typed or pasted
    // that have no Windows-1252 form (the text holds '?' for them), each
    // once; they count while the text is still the one they came in.
    QStringList withoutForm;
    CString withoutFormIn;

    // progress bar
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;

    // dialogs: the control that has the focus in our own focus model
    WndState* focus = nullptr;
    bool exchanging = false;  // data exchange running: notifications ignored
    unsigned long long stoppedAction = 0;  // the user action a refusal stopped here; 0: none
    // The field a refusal kept the focus on, and the text it refused there.
    const WndState* refused = nullptr;
    CString refusedText;

    std::map<UINT_PTR, TimerEntry> timers;
    QImage canvas;  // persistent drawing surface of GetDC
    // What the window is painted on where nothing is drawn: the dialog face,
    // white for views. A canvas starts in it, so that it matches at any size.
    QColor background{240, 240, 240};
    CDrawRecorder* recorder = nullptr;
    std::unique_ptr<Peer> peer;
    bool destroying = false;
};

// Thrown by CDataExchange::Fail, caught by UpdateData; never leaves this layer.
struct ExchangeFailed {};

// Dialog helpers shared by the facades, the Qt peers and the scripted driver.
WndState* FindChild(WndState* parent, UINT id);
WndState* TopLevel(WndState* s);
void Notify(WndState* ctl, UINT code);
UINT KillFocusCode(CtlKind kind);
UINT SetFocusCode(CtlKind kind);
bool IsPushButton(const WndState* s);
bool CanTakeFocus(const WndState* s);
void CheckRadioInGroup(WndState* radio);

// Acts as the user does: these notify, code changes never do.
void UserFocus(WndState* ctl);
// `withoutForm`: the characters of the typed text that `text` could not
// hold (see WithoutForm).
void UserSetText(WndState* ctl, const CString& text, const QStringList& withoutForm = {});
// The characters without a Windows-1252 form that the control's text holds
// for the user; empty when the program set its text since.
QStringList CharactersWithoutForm(const WndState* ctl);
void UserClick(WndState* ctl);
// A push button going down (mouse press, Space, its mnemonic): BN_PUSHED
// to a BS_NOTIFY button, before the click that its release gives.
void UserPress(WndState* ctl);
void UserSelect(WndState* ctl, int index);
void UserDoubleClick(WndState* ctl, int index);
void UserEnter(WndState* dialog);
void UserEscape(WndState* dialog);
void UserClose(WndState* dialog);
// A left-button press on the dialog's own area (client pixels).
void UserLButtonDown(WndState* dialog, CPoint point, UINT flags);
// The user's actions, counted as each begins: whoever passes the user's
// input on (the Qt peers, for a key or a button going down, a mnemonic, the
// wheel or a drop; a scripted driver, for each step) begins one before the
// calls above, so that everything the input sets off, in whatever
// notifications Qt makes of it, can be told from what a later action does.
void BeginUserAction();
unsigned long long UserActions();
// A refusal said as the focus left a field stops the user's action in that
// dialog: what is left of it (the click, the choice or the focus change that
// took the focus, a drop-down list opening, a mnemonic's delayed click) does
// nothing there, and the field keeps the focus. The next action goes on as
// usual.
void StopUserAction(WndState* dialog);
bool UserActionStopped(const WndState* dialog, unsigned long long action);
// Whether the calls above, acting on that control now, are what is left of a
// stopped action: true for every control but the one with the focus, whose
// typing goes on.
bool StoppedFor(const WndState* ctl);
// Whether the user moving the focus to that control is sure to be refused:
// the field a refusal kept the focus on still has it, with the text refused
// (nothing else changes while it keeps the focus).
bool RefusedAgain(const WndState* ctl);

// Timers.
void StartTimer(WndState* s, UINT_PTR id, UINT elapse);
bool StopTimer(WndState* s, UINT_PTR id);
void StopAllTimers(WndState* s);
void DispatchTimer(WndState* s, UINT_PTR id);

}  // namespace platform::gui::detail
