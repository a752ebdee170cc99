/*
 * Declares a serializable link of one observer, telescope and station, held as raw pointers that
 * start null, with the combination's list line.
 */
#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;
class CObserver;
class CStation;
class CTelescope;

// One derived observer-telescope-station combination; it owns nothing.
class CObsTelSta : public CObject {
    DECLARE_SERIAL(CObsTelSta)
public:
    CObsTelSta();

    void Serialize(CArchive& ar) override;

    CString m_strLine;
    CObserver* m_pObserver;
    CTelescope* m_pTelescope;
    CStation* m_pStation;
};
