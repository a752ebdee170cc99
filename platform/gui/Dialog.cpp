/*
 * Builds dialogs from control tables and turns user input into dialog commands. A registry maps
 * template ids to builder functions. CreateFromTemplate turns the filled table into a window state
 * with one child state and one control object per entry, and creates a peer only when a GUI is
 * present. The User* functions map Enter, Escape, the close box and clicks to notifications or
 * commands for the dialog's owner. A modal dialog runs BeginModal, then the driver's loop, then
 * FinishModal, and EndDialog records the result and either quits that loop or hides a modeless
 * dialog.
 */
#include "platform/gui/Dialog.h"

#include <map>

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressCtrl.h"
#include "platform/gui/Static.h"
#include "platform/gui/UiDriver.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

using namespace platform::gui::detail;

namespace platform::gui {
namespace {
// A function-local static is built on first use, so registrations made during other files' static
// initialization find it ready whatever the order.
std::map<UINT, std::function<void(CDialogTemplate&)>>& Templates()
{
    static std::map<UINT, std::function<void(CDialogTemplate&)>> templates;
    return templates;
}
}  // namespace

void RegisterDialogTemplate(UINT nIDTemplate, std::function<void(CDialogTemplate&)> build)
{
    // Registering an id again replaces its earlier builder.
    Templates()[nIDTemplate] = std::move(build);
}

// With no builder for the id, t is left as it was, so a fresh table keeps its defaults: no
// caption, no items, 200 x 100 units.
bool BuildRegisteredTemplate(UINT nIDTemplate, CDialogTemplate& t)
{
    auto it = Templates().find(nIDTemplate);
    if (it == Templates().end())
        return false;
    it->second(t);
    return true;
}

// MS Sans Serif 8 has base units of 6 x 13 pixels: a dialog unit is a quarter
// of the width and an eighth of the height.
int DluToPixelsX(int dlu) { return (dlu * 6 + 2) / 4; }
// Both add half the divisor so the result rounds to the nearest pixel: 7 units across gives
// (42+2)/4 = 11 for an exact 10.5, and 10 units down gives (130+4)/8 = 16 for 16.25.
int DluToPixelsY(int dlu) { return (dlu * 13 + 4) / 8; }

}  // namespace platform::gui

namespace platform::gui::detail {

namespace {
// The control with defId wins whatever its kind; otherwise the first BS_DEFPUSHBUTTON push button
// in template order wins; otherwise null.
WndState* DefaultButton(WndState* dlg, UINT defId)
{
    if (defId)
        if (WndState* c = FindChild(dlg, defId))
            return c;
    for (auto& c : dlg->children)
        if (c->kind == CtlKind::PushButton && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return c.get();
    return nullptr;
}

// The command is dropped while UpdateData runs on this dialog, and when the state has no owner.
void SendCommand(WndState* dlg, UINT id)
{
    if (!dlg->exchanging && dlg->owner)
        dlg->owner->OnCommand(id, BN_CLICKED);
}
}  // namespace

void UserEnter(WndState* dlg)
{
    WndState* focus = dlg->focus;
    // A multiline edit that wants Enter keeps the key for a new line, so no button runs.
    if (focus && focus->kind == CtlKind::Edit && (focus->style & ES_MULTILINE) && (focus->style & ES_WANTRETURN))
        return;
    // Enter does not move the focus: no kill-focus runs before the command.
    WndState* target = IsPushButton(focus) ? focus : nullptr;
    if (!target) {
        auto* d = static_cast<CDialog*>(dlg->owner);
        // With a dialog owner GetDefID never returns 0 (it falls back to IDOK), so the style
        // search in DefaultButton only runs when that id has no control.
        target = DefaultButton(dlg, d ? d->GetDefID() : 0);
    }
    if (target) {
        // A disabled or hidden target only beeps; Enter does not fall through to IDOK.
        if (!target->enabled || !target->visible) {
            MessageBeep(0);
            return;
        }
        // BN_PUSHED goes out only for BS_NOTIFY buttons, ahead of BN_CLICKED.
        if (target->style & BS_NOTIFY)
            Notify(target, BN_PUSHED);
        Notify(target, BN_CLICKED);
        return;
    }
    // With no button to click, IDOK goes straight to the owner, so OnOK runs even in a dialog
    // without an OK button.
    SendCommand(dlg, IDOK);
}

void UserEscape(WndState* dlg)
{
    // Only a present but disabled IDCANCEL control blocks Escape; a dialog with no such control
    // still gets IDCANCEL.
    if (WndState* cancel = FindChild(dlg, IDCANCEL))
        if (!cancel->enabled)
            return;
    SendCommand(dlg, IDCANCEL);
}

void UserClose(WndState* dlg) { UserEscape(dlg); }

void UserLButtonDown(WndState* dlg, CPoint point, UINT flags)
{
    // A click reaches OnLButtonDown only when the owner is a CDialog.
    if (auto* d = dynamic_cast<CDialog*>(dlg->owner))
        d->OnLButtonDown(flags, point);
}

}  // namespace platform::gui::detail

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    // A dialog destroyed while its window still exists tears the window down first.
    if (m_pState)
        DestroyWindow();
}

void CDialog::OnBuildTemplate(CDialogTemplate& t) { platform::gui::BuildRegisteredTemplate(m_nIDTemplate, t); }

static std::unique_ptr<CWnd> MakeFacade(CtlKind kind)
{
    switch (kind) {
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::Radio:
    // Push buttons, check boxes, radios and group boxes all share the CButton class; any kind not
    // listed gets a CStatic.
    case CtlKind::GroupBox: return std::make_unique<CButton>();
    case CtlKind::ListBox: return std::make_unique<CListBox>();
    case CtlKind::ComboBox: return std::make_unique<CComboBox>();
    case CtlKind::Progress: return std::make_unique<CProgressCtrl>();
    default: return std::make_unique<CStatic>();
    }
}

static CtlKind KindOf(CDialogTemplate::Kind k)
{
    switch (k) {
    case CDialogTemplate::Kind::Static: return CtlKind::Static;
    case CDialogTemplate::Kind::GroupBox: return CtlKind::GroupBox;
    case CDialogTemplate::Kind::Edit: return CtlKind::Edit;
    case CDialogTemplate::Kind::PushButton: return CtlKind::PushButton;
    case CDialogTemplate::Kind::CheckBox: return CtlKind::CheckBox;
    case CDialogTemplate::Kind::Radio: return CtlKind::Radio;
    case CDialogTemplate::Kind::ListBox: return CtlKind::ListBox;
    case CDialogTemplate::Kind::ComboBox: return CtlKind::ComboBox;
    case CDialogTemplate::Kind::Progress: return CtlKind::Progress;
    }
    // Reached only for a value outside the enum.
    return CtlKind::Static;
}

void CDialog::CreateFromTemplate()
{
    CDialogTemplate t;
    OnBuildTemplate(t);
    WndState* s = CreateOwnState();
    s->kind = CtlKind::Window;
    s->id = m_nIDTemplate;
    s->text = t.GetCaption();
    s->rect = CRect(0, 0, platform::gui::DluToPixelsX(t.Width()), platform::gui::DluToPixelsY(t.Height()));
    for (const auto& item : t.Items()) {
        auto c = std::make_unique<WndState>();
        c->parent = s;
        c->kind = KindOf(item.kind);
        c->id = item.id;
        c->text = item.text;
        c->name = item.name;
        c->style = item.style;
        c->enabled = !(item.style & WS_DISABLED);
        // Style bits overlap between control classes, so ES_READONLY counts only on an edit.
        c->readOnly = (item.style & ES_READONLY) != 0 && c->kind == CtlKind::Edit;
        c->rect = CRect(item.x, item.y, item.x + item.cx, item.y + item.cy);
        c->handle = MakeFacade(c->kind);
        c->handle->AttachState(c.get());
        // The child state owns its control object through handle, and owner points back at it so
        // notifications reach that object.
        c->owner = c->handle.get();
        s->children.push_back(std::move(c));
    }
    m_bEnded = false;
    // Reset on every creation, so a reused dialog reports IDCANCEL until EndDialog is called
    // again.
    m_nResult = IDCANCEL;
    if (HaveGui()) {
        // A window of the parent's stays usable while the parent runs modally.
        WndState* parent = m_pParentWnd ? m_pParentWnd->GetState() : nullptr;
        CreateDialogPeer(s, parent && parent->peer ? parent->peer->Widget() : nullptr);
    }
}

void CDialog::InitFocus()
{
    // A focus set by OnInitDialog is kept; otherwise the first tab-stop control that can take the
    // focus, in template order, gets it.
    if (!m_pState || m_pState->focus)
        return;
    for (auto& c : m_pState->children)
        if ((c->style & WS_TABSTOP) && CanTakeFocus(c.get())) {
            GotoDlgCtrl(c->handle.get());
            return;
        }
}

void CDialog::BeginModal()
{
    // Set before creation, so an EndDialog called inside OnInitDialog quits the loop instead of
    // hiding the window.
    m_bModal = true;
    CreateFromTemplate();
    if (OnInitDialog())
        InitFocus();
}

void CDialog::FinishModal()
{
    if (m_pState)
        DestroyWindow();
    m_bModal = false;
}

int CDialog::DoModal() { return platform::gui::GetUiDriver().DoModal(*this); }

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    CreateFromTemplate();
    if (OnInitDialog())
        InitFocus();
    // A dialog that ended itself in OnInitDialog is never shown.
    if (m_pState && m_pState->peer && !m_bEnded)
        ShowDialogPeer(m_pState, false);
    if (m_pState)
        platform::gui::GetUiDriver().InspectDialog(*this);
    return m_pState != nullptr;
}

void CDialog::EndDialog(int nResult)
{
    // The result is stored even without a window, so GetResult and IsEnded hold after a call made
    // on a destroyed dialog.
    m_nResult = nResult;
    m_bEnded = true;
    if (!m_pState)
        return;
    if (m_bModal)
        QuitDialogLoop(m_pState);
    else
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed validation leaves the dialog open with the failing field focused.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!m_pState)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // The earlier flag is restored afterwards, so a nested UpdateData does not clear the outer
    // call's flag.
    const bool was = m_pState->exchanging;
    m_pState->exchanging = true;
    BOOL ok = TRUE;
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeFailed&) {
        ok = FALSE;
    }
    // DoDataExchange may have destroyed the window, so the state is checked again.
    if (m_pState)
        m_pState->exchanging = was;
    return ok;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl || !m_pState)
        return;
    pWndCtrl->SetFocus();
    WndState* c = pWndCtrl->GetState();
    // An edit reached this way gets all its text selected.
    if (c && c->kind == CtlKind::Edit)
        static_cast<CEdit*>(pWndCtrl)->SetSel(0, -1);
}

CWnd* CDialog::GetFocusCtrl() const { return m_pState && m_pState->focus ? m_pState->focus->handle.get() : nullptr; }

void CDialog::SetDefID(UINT nID) { m_nDefID = nID; }

UINT CDialog::GetDefID() const
{
    // The id set by SetDefID wins, then the first BS_DEFPUSHBUTTON child, then IDOK.
    if (m_nDefID)
        return m_nDefID;
    if (m_pState)
        for (auto& c : m_pState->children)
            if (c->kind == CtlKind::PushButton && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return c->id;
    return IDOK;
}

BOOL CDialog::OnCommand(UINT nID, UINT nCode)
{
    // A handler of the base class's own runs first, so it takes over IDOK or IDCANCEL.
    if (CWnd::OnCommand(nID, nCode))
        return TRUE;
    if (nCode != BN_CLICKED)
        return FALSE;
    if (nID == IDOK) {
        OnOK();
        return TRUE;
    }
    if (nID == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::DestroyWindow()
{
    // The driver inspects a modeless dialog before it goes, unless destruction is already under
    // way.
    if (m_pState && !m_bModal && !m_pState->destroying)
        platform::gui::GetUiDriver().InspectDialog(*this);
    // Destroying a modal dialog that has not ended also ends its loop.
    if (m_pState && m_bModal && !m_bEnded) {
        m_bEnded = true;
        QuitDialogLoop(m_pState);
    }
    return CWnd::DestroyWindow();
}
