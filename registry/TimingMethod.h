#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;
class CObserver;

// How one observer times and records occultations. Method 1 unchosen is one
// blank, method 2 unchosen two blanks, so two unchosen methods never match.
class CTimingMethod : public CObject {
    DECLARE_SERIAL(CTimingMethod)
public:
    CTimingMethod();
    CTimingMethod(const CTimingMethod& other);
    CTimingMethod& operator=(const CTimingMethod& other);

    void Serialize(CArchive& ar) override;

    CString m_strObserver;
    CString m_strTimekeeping;
    CString m_strMethod1;
    CString m_strMethod2;
    float m_fSignalToNoise; // dB
    CString m_strLine;
    CObserver* m_pObserver; // owner, not owned
};
