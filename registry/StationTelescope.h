#pragma once

// The telescope a station refers to. The telescope registry brings the class;
// until it is in this tree a minimal stand-in with the same registered name
// keeps the station's object reference readable and writable.

#if __has_include("registry/Telescope.h")
#include "registry/Telescope.h"
#else
#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTelescope : public CObject {
    DECLARE_SERIAL(CTelescope)
public:
    void Serialize(CArchive& ar) override;

    CString m_strDescription;
};
#define QEL_STATION_TELESCOPE_STANDIN 1
#endif
