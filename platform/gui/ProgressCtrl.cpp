/*
 * Keeps a progress bar's range, position and step in the window's shared state. After each change
 * to the range or position, it asks the on-screen peer, when there is one, to redraw from that
 * state. Without state, every call does nothing and reads as 0.
 */
#include "platform/gui/ProgressCtrl.h"

#include <algorithm>

#include "platform/gui/detail/WndState.h"

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    if (!m_pState)
        return;
    m_pState->lower = nLower;
    m_pState->upper = nUpper;
    // The position stays inside the new range even when the range is given reversed: with 100..0
    // and a position of 150, it becomes 100.
    m_pState->pos = std::clamp(m_pState->pos, std::min(nLower, nUpper), std::max(nLower, nUpper));
    if (m_pState->peer)
        m_pState->peer->SyncProgress();
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = m_pState ? m_pState->lower : 0;
    nUpper = m_pState ? m_pState->upper : 0;
}

int CProgressCtrl::SetPos(int nPos)
{
    if (!m_pState)
        return 0;
    const int old = m_pState->pos;
    m_pState->pos = std::clamp(nPos, std::min(m_pState->lower, m_pState->upper), std::max(m_pState->lower, m_pState->upper));
    if (m_pState->peer)
        m_pState->peer->SyncProgress();
    return old;
}

int CProgressCtrl::GetPos() const { return m_pState ? m_pState->pos : 0; }
int CProgressCtrl::OffsetPos(int nPos) { return SetPos(GetPos() + nPos); }

int CProgressCtrl::SetStep(int nStep)
{
    if (!m_pState)
        return 0;
    const int old = m_pState->step;
    m_pState->step = nStep;
    return old;
}

int CProgressCtrl::StepIt()
{
    if (!m_pState)
        return 0;
    // The bar wraps to the start when a step passes the end, as the control does.
    const int old = m_pState->pos;
    int next = old + m_pState->step;
    // Only passing the upper bound wraps: from 95 in 0..100 with a step of 10, next is 105 and
    // becomes 0 + 5 = 5. A step below the lower bound is clamped by SetPos instead.
    if (next > m_pState->upper)
        next = m_pState->lower + (next - m_pState->upper);
    SetPos(next);
    return old;
}
