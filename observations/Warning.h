#pragma once

#include "platform/core/CObject.h"

class CArchive;

// The settings of the occultation warning of the New Observations console.
class CWarning : public CObject {
    DECLARE_SERIAL(CWarning)
public:
    CWarning();

    // Warn, message, beep, flicker (4 bytes each), then the minutes (float):
    // the minutes come last.
    void Serialize(CArchive& ar) override;

    BOOL m_bWarn;
    float m_fMinutes;  // minutes before the event
    BOOL m_bMessage;
    BOOL m_bBeep;
    BOOL m_bFlicker;
};
