/*
 * Backs frame windows with Qt. A main frame owns a QMainWindow, with a QMdiArea for an MDI frame,
 * whose menus and shortcuts are built from resources. Each MDI child owns a QMdiSubWindow that
 * holds its view's widget. Menus, shortcuts and closes come back as commands through
 * ExecuteCommand and OnCmdMsg: the active view, then the frame, then the application for a main
 * frame. An MDI frame tries its active child first. Menus refresh their items through CCmdUI
 * update handlers whenever they open. The main frame tracks its children and the active one, which
 * picks the menu bar and caption.
 */
#include "platform/gui/FrameWnd.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Resources.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

using namespace platform::gui::detail;

namespace platform::gui::detail {

// A null widget leaves the child without a Qt subwindow.
QWidget* CreateViewPeer(CView* view, WndState* state);

namespace {

CString Prompt(UINT id)
{
    CString s;
    AfxLoadString(id, s);
    const int nl = s.Find('\n');
    // A command's status prompt is its string up to the first newline.
    return nl >= 0 ? s.Left(nl) : s;
}

QKeySequence KeyOf(const ACCEL& a)
{
    int key = 0;
    switch (a.key) {
    case VK_BACK: key = Qt::Key_Backspace; break;
    case VK_INSERT: key = Qt::Key_Insert; break;
    case VK_DELETE: key = Qt::Key_Delete; break;
    default:
        // F1 to F12 map in order, so VK_F1 + 3 gives Qt::Key_F4.
        if (a.key >= VK_F1 && a.key < VK_F1 + 12)
            key = Qt::Key_F1 + (a.key - VK_F1);
        else
            key = a.key;  // letters and digits share their codes
    }
    int mods = 0;
    if (a.fVirt & FCONTROL)
        mods |= Qt::ControlModifier;
    if (a.fVirt & FSHIFT)
        mods |= Qt::ShiftModifier;
    if (a.fVirt & FALT)
        mods |= Qt::AltModifier;
    // The modifiers are ORed into the key code to form a single key combination.
    return QKeySequence(key | mods);
}

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(CFrameWnd* frame) : m_frame(frame) {}
    void closeEvent(QCloseEvent* e) override
    {
        // Qt's close is always refused here; OnClose decides and quits the application itself.
        // m_closing, set by MainPeer's destructor, keeps deletion from calling back into the
        // frame.
        e->ignore();
        if (!m_closing)
            m_frame->OnClose();
    }
    bool m_closing = false;

private:
    CFrameWnd* m_frame;
};

// A child's MDI window (null before it has one) and the pixels its frame
// adds: the border on each side, and the title bar.
struct ChildFrame {
    QMdiSubWindow* sub = nullptr;
    int border = 0, title = 0;
};

ChildFrame FrameOf(const WndState* state)
{
    // Returns null and zero sizes when the state has no ChildPeer. The metrics come from the
    // subwindow's own style.
    ChildFrame frame;
    auto* peer = state ? dynamic_cast<ChildPeer*>(state->peer.get()) : nullptr;
    if (!peer)
        return frame;
    frame.sub = static_cast<QMdiSubWindow*>(peer->Widget());
    frame.border = frame.sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame.sub);
    frame.title = frame.sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame.sub);
    return frame;
}

class SubWindow : public QMdiSubWindow {
public:
    // Not deleted on close: ChildPeer owns and deletes the window.
    explicit SubWindow(CMDIChildWnd* child) : m_child(child) { setAttribute(Qt::WA_DeleteOnClose, false); }
    void closeEvent(QCloseEvent* e) override
    {
        // The child frame deletes this window: not inside its own event.
        e->ignore();
        if (m_closing)
            return;
        // The QPointer skips the queued call if the window is already gone by the time it runs.
        QPointer<QMdiSubWindow> alive(this);
        CMDIChildWnd* child = m_child;
        QMetaObject::invokeMethod(
            qApp, [alive, child]() {
                if (alive)
                    child->OnClose();
            },
            Qt::QueuedConnection);
    }
    // The size the program asked for, as far as the area allows: Cascade
    // gives each window that size.
    QSize sizeHint() const override
    {
        const WndState* s = m_child->GetState();
        const ChildFrame frame = FrameOf(s);
        // Qt's own hint is used while this window is not yet the child's registered peer widget.
        if (frame.sub != this)
            return QMdiSubWindow::sizeHint();
        // For example, a 400x300 client with a border of 4 and a title bar of 22 gives 408x326.
        // That is clipped to the viewport and raised to the minimum hint.
        QSize size(s->rect.Width() + 2 * frame.border, s->rect.Height() + frame.title + frame.border);
        if (mdiArea())
            size = size.boundedTo(mdiArea()->viewport()->size());
        return size.expandedTo(minimumSizeHint());
    }
    bool m_closing = false;

private:
    CMDIChildWnd* m_child;
};

}  // namespace

MainPeer::MainPeer(CFrameWnd* frame) : m_frame(frame), m_window(new MainWindow(frame))
{
    // Matches the 1000x700 rectangle that LoadFrame puts in the frame's state.
    m_window->resize(1000, 700);
    if (dynamic_cast<CMDIFrameWnd*>(frame)) {
        m_mdi = new QMdiArea(m_window);
        m_mdi->setBackground(QBrush(QColor(128, 128, 128)));
        m_window->setCentralWidget(m_mdi);
    }
}

MainPeer::~MainPeer()
{
    // Marks the window as closing, so a close event raised while it is deleted does not reach
    // OnClose.
    static_cast<MainWindow*>(m_window)->m_closing = true;
    delete m_window;
}

QWidget* MainPeer::Widget() { return m_window; }
void MainPeer::SyncText() { m_window->setWindowTitle(ShownToQString(m_frame->GetWindowText())); }
void MainPeer::SyncVisible()
{
    WndState* s = m_frame->GetState();
    if (s && s->visible && s->showCmd == SW_SHOWMAXIMIZED) {
        // Without a window manager (a bare X server) maximising is only a
        // request: give the frame the screen's available area as well.
        if (QScreen* screen = m_window->screen())
            m_window->setGeometry(screen->availableGeometry());
        m_window->showMaximized();
    }
    else
        m_window->setVisible(m_frame->IsWindowVisible());
}
void MainPeer::Repaint() { m_window->update(); }

void MainPeer::UpdateMenu(QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        // Each item carries its command id in data(). Submenus and items without an id are
        // skipped.
        const UINT id = a->data().toUInt();
        if (id == 0 || a->menu())
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        // Starts disabled, so an item is enabled only when some update handler both ran and
        // enabled it; a command nobody handles stays gray.
        ui.m_bEnabled = FALSE;
        ui.DoUpdate(m_frame);
        a->setEnabled(ui.m_bHandled && ui.m_bEnabled);
        // Checkable follows the check state, so an unchecked item shows no check box.
        a->setCheckable(ui.m_nCheck != 0);
        a->setChecked(ui.m_nCheck != 0);
        if (ui.m_bTextChanged)
            a->setText(ToQString(ui.m_strText));
    }
}

void MainPeer::FillRecentFiles(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* a : menu->actions()) {
        // Entries added the last time the menu opened, which carry the recent-file property, are
        // removed. The ID_FILE_MRU_FILE1 item is the anchor that new entries go before.
        if (a->property("qelRecent").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        } else if (a->data().toUInt() == ID_FILE_MRU_FILE1) {
            placeholder = a;
        }
    }
    if (!placeholder || !AfxGetApp())
        return;
    const auto& recent = AfxGetApp()->GetRecentFiles();
    // The anchor shows, disabled, only while the list is empty.
    placeholder->setVisible(recent.empty());
    placeholder->setEnabled(false);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        QString name = ShownOnOneLine(recent[i]);
        name.replace("&", "&&");  // an ampersand in a name is no mnemonic
        // Entry i is numbered i+1 as its mnemonic and runs ID_FILE_MRU_FIRST + i. The third file
        // gets "&3" and ID_FILE_MRU_FIRST + 2.
        auto* a = new QAction(QString("&%1 %2").arg(i + 1).arg(name), menu);
        const UINT id = ID_FILE_MRU_FIRST + static_cast<UINT>(i);
        a->setProperty("qelRecent", true);
        QObject::connect(a, &QAction::triggered, m_window, [this, id]() { m_frame->ExecuteCommand(id); });
        menu->insertAction(placeholder, a);
    }
}

void MainPeer::FillWindowList(QMenu* menu)
{
    bool windowMenu = false;
    for (QAction* a : menu->actions()) {
        const UINT id = a->data().toUInt();
        if (a->property("qelWindow").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        } else if (id >= AFX_IDM_WINDOW_FIRST && id <= AFX_IDM_WINDOW_LAST) {
            windowMenu = true;
        }
    }
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(m_frame);
    if (!windowMenu || !mdi || mdi->GetChildCount() == 0)
        return;
    menu->addSeparator()->setProperty("qelWindow", true);
    for (int i = 0; i < mdi->GetChildCount(); ++i) {
        // Only the first nine get a digit to type.
        const QString number = i < 9 ? QString("&%1").arg(i + 1) : QString::number(i + 1);
        QString title = ShownOnOneLine(mdi->GetChild(i)->GetWindowText());
        title.replace("&", "&&");
        auto* a = new QAction(number + ' ' + title, menu);
        // Child i runs AFX_IDM_FIRST_MDICHILD + i, which OnWindowActivate handles.
        const UINT id = AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i);
        a->setData(id);
        a->setProperty("qelWindow", true);
        QObject::connect(a, &QAction::triggered, m_window, [this, id]() { m_frame->ExecuteCommand(id); });
        menu->addAction(a);
    }
}

void MainPeer::PrepareMenu(QMenu* menu)
{
    // The lists are rebuilt first, so UpdateMenu then enables the new window entries and checks
    // the active one. Recent-file entries carry no id and stay as they were made.
    FillRecentFiles(menu);
    FillWindowList(menu);
    UpdateMenu(menu);
}

// Prepares the top menu that directly holds the command, as if it were being opened. Returns false
// when no top menu holds it; nested submenus are not searched.
bool MainPeer::PrepareMenuOf(UINT id)
{
    for (QAction* top : m_window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (QAction* a : menu->actions())
            if (!a->menu() && a->data().toUInt() == id) {
                PrepareMenu(menu);
                return true;
            }
    }
    return false;
}

void MainPeer::AddItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            AddItems(sub, item.popup);
            // A submenu only refreshes its items and builds no recent-file or window lists.
            QObject::connect(sub, &QMenu::aboutToShow, m_window, [this, sub]() { UpdateMenu(sub); });
        } else {
            // The text after the tab shows the accelerator, as in the menu resource.
            auto* a = new QAction(ToQString(item.text), menu);
            a->setData(item.id);
            a->setEnabled(!item.grayed);
            const UINT id = item.id;
            QObject::connect(a, &QAction::triggered, m_window, [this, id]() { m_frame->ExecuteCommand(id); });
            // Hovering shows the command's prompt in the status bar; closing a top menu restores
            // the idle message.
            QObject::connect(a, &QAction::hovered, m_window, [this, id]() { m_frame->SetMessageText(Prompt(id)); });
            menu->addAction(a);
        }
    }
}

void MainPeer::SetMenu(UINT nIDResource)
{
    // The same menu is not rebuilt, and an id with no menu resource leaves the current bar in
    // place.
    if (nIDResource == m_menuId)
        return;
    const std::vector<MenuItem>* def = FindMenu(nIDResource);
    if (!def)
        return;
    m_menuId = nIDResource;
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    for (const MenuItem& top : *def) {
        QMenu* menu = bar->addMenu(ToQString(top.text));
        AddItems(menu, top.popup);
        QObject::connect(menu, &QMenu::aboutToShow, m_window, [this, menu]() { PrepareMenu(menu); });
        QObject::connect(menu, &QMenu::aboutToHide, m_window,
                         [this]() { m_frame->SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE)); });
    }
}

void MainPeer::SetAccelerators(UINT nIDResource)
{
    const std::vector<ACCEL>* table = FindAccelerators(nIDResource);
    if (!table)
        return;
    for (const ACCEL& a : *table) {
        auto* sc = new QShortcut(KeyOf(a), m_window);
        // A window shortcut works anywhere in this top-level window, MDI children included.
        sc->setContext(Qt::WindowShortcut);
        const UINT id = a.cmd;
        QObject::connect(sc, &QShortcut::activated, m_window, [this, id]() { m_frame->ExecuteCommand(id); });
    }
}

std::vector<UINT> MainPeer::MenuCommandIds() const
{
    // Ids of every command item, depth first in menu order, with duplicates kept; separators carry
    // no id.
    std::vector<UINT> ids;
    for (QAction* top : m_window->menuBar()->actions())
        if (top->menu())
            CollectIds(top->menu(), ids);
    return ids;
}

void MainPeer::CollectIds(QMenu* menu, std::vector<UINT>& ids) const
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            CollectIds(a->menu(), ids);
        else if (a->data().toUInt())
            ids.push_back(a->data().toUInt());
    }
}

QAction* MainPeer::FindMenuAction(UINT id) const
{
    // A std::function lets the lambda call itself for submenus; it returns the first match, depth
    // first.
    std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                if (QAction* found = find(a->menu()))
                    return found;
            } else if (!a->isSeparator() && a->data().toUInt() == id) {
                return a;
            }
        }
        return nullptr;
    };
    for (QAction* top : m_window->menuBar()->actions())
        if (top->menu())
            if (QAction* found = find(top->menu()))
                return found;
    return nullptr;
}

CString MainPeer::MenuText(UINT id) const
{
    QAction* a = FindMenuAction(id);
    return a ? FromQString(a->text()) : CString();
}

bool MainPeer::HoverMenuItem(UINT id)
{
    QAction* a = FindMenuAction(id);
    if (!a)
        return false;
    // Fires the hovered signal, so the status bar shows the prompt as it would for the mouse.
    a->hover();
    return true;
}

ChildPeer::ChildPeer(CMDIChildWnd* child, QWidget* view) : m_sub(new SubWindow(child))
{
    m_sub->setWidget(view);
    m_sub->resize(520, 380);
}

ChildPeer::~ChildPeer()
{
    // Closing is set first so a close event during removal is ignored. The window leaves the area
    // before it is deleted.
    static_cast<SubWindow*>(m_sub)->m_closing = true;
    if (m_sub->mdiArea())
        m_sub->mdiArea()->removeSubWindow(m_sub);
    delete m_sub;
}

QWidget* ChildPeer::Widget() { return m_sub; }
void ChildPeer::SetTitle(const CString& title) { m_sub->setWindowTitle(ShownToQString(title)); }

}  // namespace platform::gui::detail

// ---- CFrameWnd ----

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

CFrameWnd::CFrameWnd()
{
    MapCommand(ID_VIEW_TOOLBAR, &CFrameWnd::OnViewToolbar);
    MapCommand(ID_VIEW_STATUS_BAR, &CFrameWnd::OnViewStatusBar);
    MapUpdate(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateViewToolbar);
    MapUpdate(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateViewStatusBar);
}

CFrameWnd::~CFrameWnd()
{
    // The frame owns its views and deletes them before freeing its state.
    for (CView* v : m_views)
        delete v;
    m_views.clear();
    if (m_pState)
        FreeOwnState();
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD, CWnd*)
{
    m_nIDResource = nIDResource;
    WndState* s = CreateOwnState();
    s->rect = CRect(0, 0, 1000, 700);
    CString title;
    AfxLoadString(nIDResource, title);
    const int nl = title.Find('\n');
    // The window title is the first line of the resource string.
    s->text = nl >= 0 ? title.Left(nl) : title;
    // Without a GUI the frame keeps only its state, with no menus or shortcuts.
    if (HaveGui()) {
        auto peer = std::make_unique<MainPeer>(this);
        // mp stays valid after the move, because the state now owns the peer.
        MainPeer* mp = peer.get();
        s->peer = std::move(peer);
        mp->SetMenu(nIDResource);
        mp->SetAccelerators(nIDResource);
        mp->SyncText();
    }
    s->visible = false;
    // OnCreate returning -1 fails the load and frees the state again.
    if (OnCreate() == -1) {
        FreeOwnState();
        return FALSE;
    }
    SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
    return TRUE;
}

int CFrameWnd::OnCreate() { return 0; }

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    // Only the application's main frame acts here. The user may cancel at the save question;
    // otherwise every document closes and the message loop is told to end.
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        ShowWindow(SW_HIDE);
        // The message loop ends; AfxWinMain deletes the frame after it.
        if (QCoreApplication::instance())
            QCoreApplication::quit();
    }
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    m_strMessage = lpszText ? lpszText : "";
    // Pane 0 of the status bar shows the message, when there is a status bar.
    if (m_pStatusBar)
        m_pStatusBar->SetPaneText(0, m_strMessage);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString s;
    AfxLoadString(nID, s);
    SetMessageText(s.c_str());
}

CString CFrameWnd::GetMessageText() const { return m_strMessage; }

CDocument* CFrameWnd::GetActiveDocument() { return m_pActiveView ? m_pActiveView->GetDocument() : nullptr; }

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    for (CView* v : m_views)
        v->OnInitialUpdate();
    if (bMakeVisible)
        ActivateFrame();
    OnUpdateFrameTitle();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 means the default SW_SHOW.
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (auto* child = dynamic_cast<CMDIChildWnd*>(this))
        child->MDIActivate();
}

void CFrameWnd::OnUpdateFrameTitle()
{
    auto* child = dynamic_cast<CMDIChildWnd*>(this);
    // Only an MDI child with state and a document has a title to build.
    if (!child || !m_pState)
        return;
    CDocument* doc = child->GetDocument();
    if (!doc)
        return;
    // Several windows on one document are told apart by ":1", ":2" ...
    int index = 0, count = doc->GetViewCount();
    // The index is the position of this frame's view plus one. Three views with this frame holding
    // the second give "Title:2"; a single view gets no suffix.
    for (int i = 0; i < count; ++i)
        if (doc->GetView(i)->GetParentFrame() == this)
            index = i + 1;
    CString title = doc->GetTitle();
    if (count > 1) {
        CString n;
        n.Format(":%d", index);
        title += n;
    }
    SetWindowText(title);
    if (auto* peer = dynamic_cast<ChildPeer*>(m_pState->peer.get()))
        peer->SetTitle(title);
    // The main frame's caption and menu follow the child's new title.
    if (CMDIFrameWnd* main = child->GetMDIFrame())
        main->UpdateMenuForActive();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    // Routing order: the active view, then the frame's own map, then the application.
    if (m_pActiveView && m_pActiveView->OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    // A child stops here; its main frame reaches the application after trying the child, so each
    // command reaches the application at most once.
    if (!m_bIsChild) {
        CWinApp* app = AfxGetApp();
        if (app && app->OnCmdMsg(nID, nCode, pCmdUI))
            return TRUE;
    }
    return FALSE;
}

BOOL CFrameWnd::IsCommandEnabled(UINT nID)
{
    CCmdUI ui;
    ui.m_nID = nID;
    // The same rule as the menus: only a command an update handler enables counts as enabled.
    ui.m_bEnabled = FALSE;
    ui.DoUpdate(this);
    return ui.m_bHandled && ui.m_bEnabled;
}

BOOL CFrameWnd::ExecuteCommand(UINT nID)
{
    // Menu clicks and shortcuts both pass here, so a disabled or unhandled command never runs.
    if (!IsCommandEnabled(nID))
        return FALSE;
    const BOOL done = OnCmdMsg(nID, 0, nullptr);
    // Idle work runs after each command.
    platform::gui::RunIdle();
    return done;
}

void CFrameWnd::ForgetBar(CWnd* pBar)
{
    // Forgets the bar, so later status text and the View commands skip it.
    if (m_pStatusBar == pBar)
        m_pStatusBar = nullptr;
    if (m_pToolBar == pBar)
        m_pToolBar = nullptr;
}

void CFrameWnd::OnViewToolbar()
{
    if (m_pToolBar)
        m_pToolBar->ShowWindow(m_pToolBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CFrameWnd::OnViewStatusBar()
{
    if (m_pStatusBar)
        m_pStatusBar->ShowWindow(m_pStatusBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CFrameWnd::OnUpdateViewToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pToolBar != nullptr);
    pCmdUI->SetCheck(m_pToolBar && m_pToolBar->IsWindowVisible());
}

void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pStatusBar != nullptr);
    pCmdUI->SetCheck(m_pStatusBar && m_pStatusBar->IsWindowVisible());
}

// ---- CMDIFrameWnd ----

CMDIFrameWnd::CMDIFrameWnd()
{
    MapCommand(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade);
    MapCommand(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile);
    MapCommandRange(AFX_IDM_FIRST_MDICHILD, AFX_IDM_LAST_MDICHILD, &CMDIFrameWnd::OnWindowActivate);
    MapUpdateRange(AFX_IDM_FIRST_MDICHILD, AFX_IDM_LAST_MDICHILD, &CMDIFrameWnd::OnUpdateWindowActivate);
}

void CMDIFrameWnd::OnWindowActivate(UINT nID)
{
    // Child n is AFX_IDM_FIRST_MDICHILD + n; an id beyond the current children does nothing.
    const int index = static_cast<int>(nID - AFX_IDM_FIRST_MDICHILD);
    if (index < GetChildCount())
        MDIActivate(GetChild(index));
}

void CMDIFrameWnd::OnUpdateWindowActivate(CCmdUI* pCmdUI)
{
    const int index = static_cast<int>(pCmdUI->m_nID - AFX_IDM_FIRST_MDICHILD);
    pCmdUI->Enable(index < GetChildCount());
    // The item is enabled while the child exists and checked when it is the active one.
    pCmdUI->SetCheck(index < GetChildCount() && GetChild(index) == m_pActiveChild);
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Never reports a maximized child.
    if (pbMaximized)
        *pbMaximized = FALSE;
    return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate))
        child->MDIActivate();
}

void CMDIFrameWnd::MDICascade()
{
    auto* peer = m_pState ? dynamic_cast<MainPeer*>(m_pState->peer.get()) : nullptr;
    if (!peer)
        return;
    // Each window one title bar below and right of the one before and above
    // it, the active one last: every title bar stays in sight, the active
    // window on top. Qt's own cascade keeps the stacking as it was.
    QMdiArea* area = peer->Mdi();
    QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
    if (QMdiSubWindow* active = area->activeSubWindow(); active && windows.removeOne(active))
        windows.append(active);
    // With a viewport 100 high and a step of 30, y goes 0, 30, 60; then 90+30 > 100, so the next
    // window goes to y 0 at x 90.
    const int height = area->viewport()->height();
    QPoint at(0, 0);
    for (QMdiSubWindow* sub : windows) {
        // Hidden and minimized windows are skipped and use no step.
        if (sub->isHidden() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        if (at.y() > 0 && at.y() + step > height)
            at.setY(0);  // no room for another title bar: from the top again, further right
        // The size comes from sizeHint: the client size the program asked for, clipped to the
        // area.
        sub->setGeometry(QRect(at, sub->sizeHint()));
        sub->raise();
        at += QPoint(step, step);
    }
}

void CMDIFrameWnd::MDITile()
{
    if (m_pState)
        if (auto* peer = dynamic_cast<MainPeer*>(m_pState->peer.get()))
            peer->Mdi()->tileSubWindows();
}

int CMDIFrameWnd::GetChildCount() const { return static_cast<int>(m_children.size()); }
CMDIChildWnd* CMDIFrameWnd::GetChild(int nIndex) const { return m_children[static_cast<std::size_t>(nIndex)]; }

CDocument* CMDIFrameWnd::GetActiveDocument() { return m_pActiveChild ? m_pActiveChild->GetActiveDocument() : nullptr; }
// The active frame is the active child, or the main frame when there is none.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() { return m_pActiveChild ? static_cast<CFrameWnd*>(m_pActiveChild) : this; }

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pCmdUI);
}

void CMDIFrameWnd::OnClose() { CFrameWnd::OnClose(); }

void CMDIFrameWnd::AddChild(CMDIChildWnd* pChild) { m_children.push_back(pChild); }

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* pChild)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), pChild), m_children.end());
    // Losing the active child activates the last child in the list, or none.
    if (m_pActiveChild == pChild)
        SetActiveChild(m_children.empty() ? nullptr : m_children.back());
}

void CMDIFrameWnd::SetActiveChild(CMDIChildWnd* pChild)
{
    m_pActiveChild = pChild;
    // The caption and the menu bar change on every activation.
    UpdateMenuForActive();
}

void CMDIFrameWnd::UpdateMenuForActive()
{
    CString title;
    AfxLoadString(m_nIDResource, title);
    const int nl = title.Find('\n');
    if (nl >= 0)
        title = title.Left(nl);
    if (m_pActiveChild && m_pActiveChild->GetDocument())
        title += CString(" - ") + m_pActiveChild->GetWindowText();
    SetWindowText(title);
    if (!m_pState)
        return;
    if (auto* peer = dynamic_cast<MainPeer*>(m_pState->peer.get())) {
        const UINT menu = m_pActiveChild ? m_pActiveChild->GetResourceID() : m_nIDResource;
        // The child's menu when a menu resource with that id exists, else the frame's own menu.
        peer->SetMenu(platform::gui::FindMenu(menu) ? menu : m_nIDResource);
    }
}

// ---- CMDIChildWnd ----

CMDIChildWnd::CMDIChildWnd() { m_bIsChild = true; }

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    // The bars are the main frame's: their commands go on to it.
    if (nID == ID_VIEW_TOOLBAR || nID == ID_VIEW_STATUS_BAR)
        return FALSE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pCmdUI);
}

CMDIChildWnd::~CMDIChildWnd()
{
    // A child deleted without MDIDestroy still leaves the frame's list.
    if (m_pMDIFrame)
        m_pMDIFrame->RemoveChild(this);
}

BOOL CMDIChildWnd::CreateChild(CMDIFrameWnd* pFrame, UINT nIDResource, CView* pView, CDocument* pDoc)
{
    m_pMDIFrame = pFrame;
    m_nIDResource = nIDResource;
    m_pDocument = pDoc;
    WndState* s = CreateOwnState();
    s->rect = CRect(0, 0, 520, 380);
    // The child holds a single view and makes it active before creating it.
    m_views.push_back(pView);
    m_pActiveView = pView;
    pView->CreateView(this, pDoc);
    // Without a view widget the child keeps only its state and still joins the frame's list.
    if (QWidget* vw = CreateViewPeer(pView, pView->GetState())) {
        auto peer = std::make_unique<ChildPeer>(this, vw);
        QWidget* sub = peer->Widget();
        s->peer = std::move(peer);
        if (pFrame->GetState())
            if (auto* mp = dynamic_cast<MainPeer*>(pFrame->GetState()->peer.get()))
                mp->Mdi()->addSubWindow(sub);
        CMDIChildWnd* self = this;
        QObject::connect(static_cast<QMdiSubWindow*>(sub), &QMdiSubWindow::windowStateChanged, sub,
                         [self](Qt::WindowStates, Qt::WindowStates now) {
                             // When Qt activates the subwindow, for example on a click, the
                             // frame's active child follows. The check skips rebuilding the menu
                             // when the child is already active.
                             if ((now & Qt::WindowActive) && self->m_pMDIFrame &&
                                 self->m_pMDIFrame->MDIGetActive() != self)
                                 self->m_pMDIFrame->SetActiveChild(self);
                         });
    }
    pFrame->AddChild(this);
    return TRUE;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pState && m_pState->peer)
        if (auto* peer = dynamic_cast<ChildPeer*>(m_pState->peer.get())) {
            // Shown first, then made the area's active window, then recorded as the frame's active
            // child.
            peer->Widget()->show();
            if (auto* sub = static_cast<QMdiSubWindow*>(peer->Widget()); sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        }
    if (m_pMDIFrame)
        m_pMDIFrame->SetActiveChild(this);
}

void CMDIChildWnd::SetClientSize(int cx, int cy)
{
    // The state keeps the client size even when there is no window.
    if (m_pState)
        m_pState->rect = CRect(0, 0, cx, cy);
    const ChildFrame frame = FrameOf(m_pState);
    QMdiSubWindow* sub = frame.sub;
    if (!sub)
        return;
    QSize size(cx + 2 * frame.border, cy + frame.title + frame.border);
    QMdiArea* area = sub->mdiArea();
    if (!area) {
        sub->resize(size);
        return;
    }
    // The area placed the window at its first size; keep it inside the area.
    const QRect inside = area->viewport()->rect();
    // The size is capped at the viewport, but never below 200x150, then moved left or up to fit
    // without passing the top-left corner. A viewport of 600x400 with a 300x200 window at
    // (500,300) ends at (300,200).
    QRect placed(sub->pos(), size.boundedTo(inside.size().expandedTo(QSize(200, 150))));
    if (placed.right() > inside.right())
        placed.moveRight(inside.right());
    if (placed.bottom() > inside.bottom())
        placed.moveBottom(inside.bottom());
    placed.moveTopLeft(QPoint(std::max(placed.left(), 0), std::max(placed.top(), 0)));
    sub->setGeometry(placed);
}

void CMDIChildWnd::EnsureClientWidth(int cx)
{
    // The window's own size is set at once, also while it is not shown yet.
    const ChildFrame frame = FrameOf(m_pState);
    // Only ever widens, keeping the current client height.
    if (!frame.sub || frame.sub->width() - 2 * frame.border >= cx)
        return;
    SetClientSize(cx, frame.sub->height() - frame.title - frame.border);
}

void CMDIChildWnd::OnClose()
{
    CDocument* doc = m_pDocument;
    // The document may refuse, for example when the user cancels at the save question.
    if (doc && !doc->CanCloseFrame(this))
        return;
    MDIDestroy();
}

void CMDIChildWnd::MDIDestroy()
{
    CMDIFrameWnd* frame = m_pMDIFrame;
    // Unlisted first, so the frame's active child moves on before this one is gone.
    if (frame)
        frame->RemoveChild(this);
    m_pMDIFrame = nullptr;
    // Views go first: the last one frees its document.
    std::vector<CView*> views;
    views.swap(m_views);
    m_pActiveView = nullptr;
    CDocument* doc = m_pDocument;
    m_pDocument = nullptr;
    for (CView* v : views) {
        // The view widgets are dropped first, then the child's state with its subwindow, then the
        // views themselves.
        if (v->GetState())
            v->GetState()->peer.reset();
    }
    FreeOwnState();
    for (CView* v : views)
        delete v;
    (void)doc;
    // The child deletes itself; nothing may use it after this call.
    delete this;
}
