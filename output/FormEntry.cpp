/*
 * Fills the telescope line of an ILOC report group: short codes from a set-up's telescope type and
 * its first mounting, and the station's coordinates as printed or exported text. SelectMounting
 * must run before SetMountingCode and SetDriveCode, because both read m_pMounting. Each coordinate
 * formatter clears m_strLongitude or m_strLatitude, refills it and returns it, so a missing or
 * out-of-range set-up leaves that text empty.
 */
#include "output/FormEntry.h"

#include "common/RoundedSeconds.h"

#include "registry/Mounting.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

// Until the Set...Code methods run, the codes read O, E and D and the group counts one page.
CFormEntry::CFormEntry()
    : m_nObservations(0), m_nSetups(0), m_nPages(1), m_nPage(0), m_pObserver(nullptr), m_pTelescopes{}, m_pStations{},
      m_pMounting(nullptr), m_strTelescopeCode("O"), m_strMountingCode("E"), m_strDriveCode("D")
{
}

BOOL CFormEntry::IsSetupEmpty(int setup) const
{
    // A set-up counts as filled only when both its telescope and its station are present; having
    // just one of them still counts as empty.
    return setup < 0 || setup >= nSetups || m_pTelescopes[setup] == nullptr || m_pStations[setup] == nullptr;
}

const CStation* CFormEntry::Station(int setup) const
{
    return setup >= 0 && setup < nSetups ? m_pStations[setup] : nullptr;
}

void CFormEntry::SelectMounting(int setup)
{
    const CTelescope* telescope = setup >= 0 && setup < nSetups ? m_pTelescopes[setup] : nullptr;
    // Only the head of the mounting list is used. A telescope without mountings leaves m_pMounting
    // null, and then SetMountingCode and SetDriveCode both write a blank.
    m_pMounting = telescope && !telescope->m_mountings.IsEmpty() ? telescope->m_mountings.GetHead() : nullptr;
}

void CFormEntry::SetTelescopeCode(int setup)
{
    const CTelescope* telescope = setup >= 0 && setup < nSetups ? m_pTelescopes[setup] : nullptr;
    const CString type = telescope ? telescope->m_strType : CString();
    // Types are compared exactly, case included. A missing telescope or any unlisted type gives O.
    if (type == "Achromat Refractor" || type == "Apochromat Refractor")
        m_strTelescopeCode = "R";
    else if (type == "Catadioptric Newton" || type == "Kutter" || type == "Newton")
        m_strTelescopeCode = "N";
    else if (type == "Maksutov" || type == "Schmidt-Cassegrain")
        m_strTelescopeCode = "C";
    else
        m_strTelescopeCode = "O";
}

void CFormEntry::SetMountingCode()
{
    const CString type = m_pMounting ? m_pMounting->m_strType : CString();
    if (type == "Alt-Azimuth" || type == "Dobsonian")
        m_strMountingCode = "A";
    else if (type == "Equatorial Fork" || type == "Springfield" || type == "German Equatorial")
        m_strMountingCode = "E";
    else
        m_strMountingCode = " ";
}

void CFormEntry::SetDriveCode()
{
    // Only the first character of the guiding text is kept; an empty guiding text or no mounting
    // gives a blank.
    if (m_pMounting && !m_pMounting->m_strGuiding.IsEmpty())
        m_strDriveCode = m_pMounting->m_strGuiding.Left(1);
    else
        m_strDriveCode = " ";
}

namespace {

// Only the first character of the side text is printed, and an empty side prints a blank.
char Side(const CString& text) { return text.IsEmpty() ? ' ' : text[0]; }

// An angle as the form shows it, its seconds to the tenth: 59.95 s is the
// next minute, not "60.0".
CString AngleText(const char* format, int degrees, int minutes, float seconds, const CString& side)
{
    // Degrees, minutes and seconds are rounded together at one decimal before the format sees
    // them.
    RoundSecondsF(&degrees, &minutes, &seconds, 1);
    CString text;
    text.Format(format, degrees, minutes, static_cast<double>(seconds), Side(side));
    return text;
}

}  // namespace

CString CFormEntry::FormatLongitude(int setup)
{
    m_strLongitude.Empty();
    // A missing set-up gives an empty text, not zero coordinates.
    if (const CStation* s = Station(setup))
        m_strLongitude = AngleText("%3d\xB0%2d'%4.1f\" %c", s->m_nLonDegrees, s->m_nLonMinutes, s->m_fLonSeconds,
                                   s->m_strEastWest);
    return m_strLongitude;
}

CString CFormEntry::FormatLatitude(int setup)
{
    m_strLatitude.Empty();
    if (const CStation* s = Station(setup))
        m_strLatitude = AngleText("%2d\xB0%2d'%4.1f\" %c", s->m_nLatDegrees, s->m_nLatMinutes, s->m_fLatSeconds,
                                  s->m_strNorthSouth);
    return m_strLatitude;
}

// The blank between minutes and seconds is always written, so 34.5 s does
// not run into the minutes ("1234.5").
CString CFormEntry::FormatLongitudeExport(int setup)
{
    m_strLongitude.Empty();
    if (const CStation* s = Station(setup))
        m_strLongitude = AngleText("%3d %2d %4.1f  %c", s->m_nLonDegrees, s->m_nLonMinutes, s->m_fLonSeconds,
                                   s->m_strEastWest);
    return m_strLongitude;
}

CString CFormEntry::FormatLatitudeExport(int setup)
{
    m_strLatitude.Empty();
    // A latitude has one degree digit fewer than a longitude, so it gets two blanks before its
    // seconds. That keeps both texts at 14 columns: 2+1+2+2+4+2+1 against 3+1+2+1+4+2+1.
    if (const CStation* s = Station(setup))
        m_strLatitude = AngleText("%2d %2d  %4.1f  %c", s->m_nLatDegrees, s->m_nLatMinutes, s->m_fLatSeconds,
                                  s->m_strNorthSouth);
    return m_strLatitude;
}
