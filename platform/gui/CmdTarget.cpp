/*
 * Commands, update requests and probes all go through the handler tables a target builds, and the
 * first entry whose id range (and, for commands, key) matches wins. Notifications share the
 * command table under NotifyKey's shifted key, so a control notification never runs a plain
 * command handler for the same id.
 */
#include "platform/gui/CmdTarget.h"

#include "platform/gui/WaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

void CCmdTarget::AddHandler(UINT nFirst, UINT nLast, UINT nKey, std::function<void(UINT)> fn)
{
    m_handlers.push_back({nFirst, nLast, nKey, std::move(fn)});
}

BOOL CCmdTarget::HasCommandHandler(UINT nID, UINT nCode) const
{
    for (const Handler& h : m_handlers)
        if (nID >= h.first && nID <= h.last && h.key == nCode)
            return TRUE;
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    // A probe runs nothing: it only marks the CCmdUI handled when a command handler with this code
    // covers the id.
    if (pCmdUI && pCmdUI->m_bProbe) {
        if (!HasCommandHandler(nID, nCode))
            return FALSE;
        pCmdUI->m_bHandled = TRUE;
        return TRUE;
    }
    if (pCmdUI) {
        for (const Update& u : m_updates)
            if (nID >= u.first && nID <= u.last) {
                u.fn(pCmdUI);
                pCmdUI->m_bHandled = TRUE;
                return TRUE;
            }
        return FALSE;
    }
    // Copy: a handler may add handlers or destroy nothing of ours, but keep the
    // table stable while it runs.
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        const Handler& h = m_handlers[i];
        if (nID >= h.first && nID <= h.last && h.key == nCode) {
            auto fn = h.fn;
            fn(nID);
            return TRUE;
        }
    }
    return FALSE;
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget)
{
    m_bHandled = FALSE;
    pTarget->OnCmdMsg(m_nID, 0, this);
    if (m_bHandled)
        return;
    CCmdUI probe;
    probe.m_nID = m_nID;
    probe.m_bProbe = TRUE;
    pTarget->OnCmdMsg(m_nID, 0, &probe);
    m_bHandled = probe.m_bHandled;
    // Two passes: an update handler found for the id decides on its own; otherwise the probe's
    // answer enables the entry when a command handler exists and disables it when none does.
    Enable(probe.m_bHandled);
}

BOOL CCmdTarget::DispatchNotify(UINT nID, UINT nCode) { return OnCmdMsg(nID, NotifyKey(nCode), nullptr); }

void CCmdTarget::BeginWaitCursor() { platform::gui::SetWaitCursor(true); }
void CCmdTarget::EndWaitCursor() { platform::gui::SetWaitCursor(false); }
void CCmdTarget::RestoreWaitCursor() { platform::gui::RestoreWaitCursor(); }
