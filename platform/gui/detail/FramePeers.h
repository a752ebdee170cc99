#pragma once

#include <vector>

#include "platform/gui/Resources.h"
#include "platform/gui/detail/WndState.h"

class CFrameWnd;
class CMDIChildWnd;
class QMainWindow;
class QMdiArea;
class QAction;
class QMenu;
class QMdiSubWindow;

namespace platform::gui::detail {

// The main frame's window: menu bar, accelerators, MDI area, toolbar, status bar.
class MainPeer : public Peer {
public:
    explicit MainPeer(CFrameWnd* frame);
    ~MainPeer() override;
    QWidget* Widget() override;
    void SyncText() override;
    void SyncVisible() override;
    void Repaint() override;
    void SetMenu(UINT nIDResource);
    void SetAccelerators(UINT nIDResource);
    QMdiArea* Mdi() const { return m_mdi; }
    QMainWindow* Window() const { return m_window; }
    std::vector<UINT> MenuCommandIds() const;
    CString MenuText(UINT id) const;
    // Moves the mouse onto a menu entry, as the status bar's prompt sees it.
    bool HoverMenuItem(UINT id);
    void UpdateMenu(QMenu* menu);
    QAction* FindMenuAction(UINT id) const;
    // Runs what opening a menu of the menu bar runs (its recent files, its
    // window list, the update handlers); false when no menu has a command
    // of this id.
    bool PrepareMenuOf(UINT id);

private:
    void AddItems(QMenu* menu, const std::vector<MenuItem>& items);
    void FillRecentFiles(QMenu* menu);
    void FillWindowList(QMenu* menu);
    void PrepareMenu(QMenu* menu);
    void CollectIds(QMenu* menu, std::vector<UINT>& ids) const;
    CFrameWnd* m_frame;
    QMainWindow* m_window;
    QMdiArea* m_mdi = nullptr;
    UINT m_menuId = 0;
};

// A bar of the main window (toolbar, status bar); the main window owns the widget.
class BarPeer : public Peer {
public:
    BarPeer(WndState* s, QWidget* bar) : m_s(s), m_bar(bar) {}
    QWidget* Widget() override { return m_bar; }
    void SyncVisible() override;
    std::vector<class QLabel*> m_labels;  // status bar panes

private:
    WndState* m_s;
    QWidget* m_bar;
};

// A document window of the MDI area.
class ChildPeer : public Peer {
public:
    ChildPeer(CMDIChildWnd* child, QWidget* view);
    ~ChildPeer() override;
    QWidget* Widget() override;
    void SetTitle(const CString& title);

private:
    QMdiSubWindow* m_sub;
};

}  // namespace platform::gui::detail
