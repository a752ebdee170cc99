#pragma once

// One group of observations on a printed ILOC report form (one observer, up
// to three telescope and station set-ups) or in ILOC report files (one
// observer with one telescope at one station), with the short codes and
// coordinate texts of a set-up's telescope line.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CMounting;
class CObserver;
class CStation;
class CTelescope;

class CFormEntry : public CObject {
public:
    static constexpr int nSetups = 3;

    CFormEntry();

    // TRUE when the set-up's telescope or station is missing (or the index
    // is outside 0..2).
    BOOL IsSetupEmpty(int setup) const;
    // The telescope's first mounting, or none.
    void SelectMounting(int setup);
    // R (refractors), N (Newtons), C (Cassegrains) or O, from the telescope type.
    void SetTelescopeCode(int setup);
    // A (alt-azimuth), E (equatorial) or a blank, from the chosen mounting.
    void SetMountingCode();
    // The first letter of the chosen mounting's guiding, or a blank.
    void SetDriveCode();

    // The station's coordinates as the printed form writes them, with the
    // degree sign 0xB0: "  5\xB012' 3.4\" E", "52\xB0 5'23.0\" N". Also left in
    // m_strLongitude and m_strLatitude.
    CString FormatLongitude(int setup);
    CString FormatLatitude(int setup);
    // The same for the report file's telescope line, 14 columns each: degrees,
    // minutes and seconds with the side after two blanks: "  5 12  3.4  E",
    // "  5 12 34.5  E", "52  5  23.0  N".
    CString FormatLongitudeExport(int setup);
    CString FormatLatitudeExport(int setup);

    int m_nObservations;
    int m_nSetups;
    int m_nPages;  // printed pages (print group) or files (file group)
    int m_nPage;   // page inside the group, set by the page lookup
    CObserver* m_pObserver;
    CTelescope* m_pTelescopes[nSetups];
    CStation* m_pStations[nSetups];
    CMounting* m_pMounting;
    CString m_strTelescopeLetter;
    CString m_strTelescopeCode;
    CString m_strMountingCode;
    CString m_strDriveCode;
    CString m_strLongitude;
    CString m_strLatitude;

private:
    const CStation* Station(int setup) const;
};
