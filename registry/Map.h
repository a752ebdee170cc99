#pragma once

// The topographic map a station's position was read from.

#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CMap : public CObject {
    DECLARE_SERIAL(CMap)
public:
    CMap() { Reset(); }
    CMap(const CMap& other) : CObject() { *this = other; }
    CMap& operator=(const CMap& other);

    // Publisher, name and scale empty, year 1980; the Station dialog clears
    // its working map with it too.
    void Reset();

    // publisher, name, scale (texts), year (LONG).
    void Serialize(CArchive& ar) override;

    CString m_strPublisher;
    CString m_strName;
    CString m_strScale; // as text, "1:25.000" and the like
    int m_nYear;        // year of publication
};

// ---- Rules of the map dialog --------------------------------------------------

constexpr int g_nMapFirstYear = 1900;

enum MapDialogControl {
    IDC_MAP_NAME = 475,
    IDC_MAP_YEAR = 476,
    IDC_MAP_PUBLISHER = 478,
    IDC_MAP_SCALE = 479,
};

// The scales the dialog's combo lists; any other typed text is kept as typed.
extern const char* const g_aszMapScales[5];

// Year of publication: 1900 .. the current year of the computer clock.
BOOL CheckMapYear(int nYear, int nCurrentYear);
