#pragma once

// Interim stand-in for the station, used only until the station code joins
// the registry (the registry's CMake picks it then): the members the
// combinations, editors and observation questions use.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "registry/TimeZone.h"

class CArchive;
class CTelescope;

class CStation : public CObject {
    DECLARE_SERIAL(CStation)
public:
    CStation() : m_strLocation(" "), m_pTelescope(nullptr) {}
    CStation& operator=(const CStation& other);
    void Serialize(CArchive& ar) override;

    CString m_strCity;
    CString m_strLine;
    CString m_strLocation;
    CString m_strTelescope;
    CTelescope* m_pTelescope;
    CTimeZone m_timeZone;
};
