/*
 * Button calls read and change the shared window state; without state, reads give 0 and SetCheck
 * does nothing, and an attached peer is resynced.
 */
#include "platform/gui/Button.h"

#include "platform/gui/detail/WndState.h"

int CButton::GetCheck() const { return m_pState ? m_pState->check : 0; }

void CButton::SetCheck(int nCheck)
{
    if (!m_pState)
        return;
    m_pState->check = nCheck;
    if (m_pState->peer)
        m_pState->peer->SyncCheck();
}

UINT CButton::GetButtonStyle() const { return m_pState ? (m_pState->style & BS_TYPEMASK) : 0; }
