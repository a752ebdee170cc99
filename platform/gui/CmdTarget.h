#pragma once

#include <functional>
#include <vector>

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CCmdUI;

// Anything that handles commands: the application, documents and windows.
// Handler tables are built in code (usually in the constructor), one entry per
// command or notification, in place of the class library's message maps.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler for (id, code) when this target has one. For an update
    // request (pCmdUI not null) runs the update handler; for a probe request
    // only tells whether a command handler exists. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI);

    BOOL HasCommandHandler(UINT nID, UINT nCode = 0) const;

    // The wait cursor of the application (one on/off state, cleared at idle).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    // Command handler for a menu entry, accelerator or toolbar button
    // (ON_COMMAND); for a range of ids the handler gets the id.
    template <class T>
    void MapCommand(UINT nID, void (T::*fn)())
    {
        T* self = static_cast<T*>(this);
        AddHandler(nID, nID, 0, [self, fn](UINT) { (self->*fn)(); });
    }
    template <class T>
    void MapCommandRange(UINT nFirst, UINT nLast, void (T::*fn)(UINT))
    {
        T* self = static_cast<T*>(this);
        AddHandler(nFirst, nLast, 0, [self, fn](UINT id) { (self->*fn)(id); });
    }
    // Update handler deciding enable/check state at idle (ON_UPDATE_COMMAND_UI).
    template <class T>
    void MapUpdate(UINT nID, void (T::*fn)(CCmdUI*))
    {
        T* self = static_cast<T*>(this);
        m_updates.push_back({nID, nID, [self, fn](CCmdUI* ui) { (self->*fn)(ui); }});
    }
    template <class T>
    void MapUpdateRange(UINT nFirst, UINT nLast, void (T::*fn)(CCmdUI*))
    {
        T* self = static_cast<T*>(this);
        m_updates.push_back({nFirst, nLast, [self, fn](CCmdUI* ui) { (self->*fn)(ui); }});
    }
    // Control notification handler (ON_BN_CLICKED, ON_LBN_SELCHANGE, ON_EN_KILLFOCUS ...).
    template <class T>
    void MapNotify(UINT nID, UINT nCode, void (T::*fn)())
    {
        T* self = static_cast<T*>(this);
        AddHandler(nID, nID, NotifyKey(nCode), [self, fn](UINT) { (self->*fn)(); });
    }
    template <class T>
    void MapClicked(UINT nID, void (T::*fn)())
    {
        MapNotify(nID, BN_CLICKED, fn);
    }

    void AddHandler(UINT nFirst, UINT nLast, UINT nKey, std::function<void(UINT)> fn);
    static UINT NotifyKey(UINT nCode) { return 0x10000u + nCode; }

private:
    struct Handler {
        UINT first;
        UINT last;
        UINT key;
        std::function<void(UINT)> fn;
    };
    struct Update {
        UINT first;
        UINT last;
        std::function<void(CCmdUI*)> fn;
    };
    std::vector<Handler> m_handlers;
    std::vector<Update> m_updates;

    friend class CWnd;
    BOOL DispatchNotify(UINT nID, UINT nCode);
};

// State of one user-interface entry of a command (menu entry, toolbar button,
// accelerator) while its update handler decides it.
class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bTextChanged = FALSE;
    CString m_strText;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bHandled = FALSE;
    BOOL m_bProbe = FALSE;  // asks for a command handler, runs nothing

    virtual ~CCmdUI() = default;

    // Routes the update request through the target's chain. When no update
    // handler along the chain decides, the entry is enabled while some
    // target along the chain handles the command, and disabled otherwise.
    void DoUpdate(CCmdTarget* pTarget);
    virtual void Enable(BOOL bOn = TRUE)
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
    virtual void SetRadio(BOOL bOn = TRUE) { m_nCheck = bOn ? 1 : 0; }
    virtual void SetText(LPCTSTR text)
    {
        m_strText = text;
        m_bTextChanged = TRUE;
    }
};
