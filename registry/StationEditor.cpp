/*
 * Edits stations through CStationFields, a working copy of one station's values. LoadStation fills
 * it from a station, CheckRanges and BuildStationLine validate it, and StoreStation writes it
 * back, deriving radians, grid X and Y, the location text and, on a change of country, the time
 * zone. CStationEditor holds the station list and the selected index. Add and Update call
 * BuildStationLine before StoreStation, so a station is only written from fields that passed it.
 * Helpers around them convert to and from the Dutch-grid dialog and label the telescope choices
 * with owners and numbers.
 */
#include "registry/StationEditor.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "common/Common.h"
#include "common/RoundedSeconds.h"
#include "registry/DutchGrid.h"
#include "registry/Observer.h"
#include "registry/RegistryLists.h"
#include "registry/DutchGridCoordinates.h"
#include "registry/StationCountries.h"
#include "registry/Telescope.h"

// The datum choices offered for a station; the array size fixes five entries.
const char* const g_aszStationDatums[5] = {"European Datum", "North American Datum", "Tokyo Datum", "WGS84", "Other"};

namespace {

// Upper length of m_strId; BuildStationLine reports a longer ID before any missing field.
constexpr int s_nMaxIdLength = 5;

// The comparison is exact: seconds of 0.004 count as entered, which is why BuildStationLine rounds
// before testing.
BOOL IsAngleZero(int degrees, int minutes, float seconds)
{
    return degrees == 0 && minutes == 0 && seconds == 0.0f;
}

// A null pCheck is allowed. The caller still gets the TRUE or FALSE result, just without a message
// or focus.
void SetCheck(CStationCheck* pCheck, const CString& message, int control)
{
    if (pCheck) {
        pCheck->m_strMessage = message;
        pCheck->m_nFocusControl = control;
    }
}

} // namespace

// ---- Working fields -------------------------------------------------------------

void CStationFields::Reset()
{
    *this = CStationFields();
}

// Takes every member except the time zone, which stays on the station and is only reset by
// StoreStation when the country changes.
void CStationFields::LoadStation(const CStation& station)
{
    m_fHeight = station.m_fHeight;
    m_strObservatory = station.m_strObservatory;
    m_strCity = station.m_strCity;
    m_strCountry = station.m_strCountry;
    m_strEastWest = station.m_strEastWest;
    m_strNorthSouth = station.m_strNorthSouth;
    m_dLatitude = station.m_dLatitude;
    m_nLatDegrees = station.m_nLatDegrees;
    m_nLatMinutes = station.m_nLatMinutes;
    m_fLatSeconds = station.m_fLatSeconds;
    m_dLongitude = station.m_dLongitude;
    m_nLonDegrees = station.m_nLonDegrees;
    m_nLonMinutes = station.m_nLonMinutes;
    m_fLonSeconds = station.m_fLonSeconds;
    m_dGridX = station.m_dGridX;
    m_dGridY = station.m_dGridY;
    m_nGridSystem = station.m_nGridSystem;
    m_nDistanceUnit = station.m_nDistanceUnit;
    m_strDatum = station.m_strDatum;
    m_strId = station.m_strId;
    m_nType = station.m_nType;
    m_strLine = station.m_strLine;
    m_strLocation = station.m_strLocation;
    m_strTelescope = station.m_strTelescope;
    m_pTelescope = station.m_pTelescope;
    m_map = station.m_map;
    m_horizon = station.m_horizon;
}

// Longitude parts are checked before latitude parts, and && stops at the first failure, so only
// the first bad field is reported. For example, longitude degrees of 200 give "between 0 and 180"
// with focus on IDC_STATION_LON_DEGREES, whatever the latitude holds.
BOOL CStationFields::CheckRanges(CStationCheck* pCheck) const
{
    struct IntRange {
        int value;
        int control;
        int max;
    };
    struct RealRange {
        float value;
        int control;
    };
    const IntRange lonDegrees{m_nLonDegrees, IDC_STATION_LON_DEGREES, 180};
    const IntRange lonMinutes{m_nLonMinutes, IDC_STATION_LON_MINUTES, 59};
    const RealRange lonSeconds{m_fLonSeconds, IDC_STATION_LON_SECONDS};
    const IntRange latDegrees{m_nLatDegrees, IDC_STATION_LAT_DEGREES, 90};
    const IntRange latMinutes{m_nLatMinutes, IDC_STATION_LAT_MINUTES, 59};
    const RealRange latSeconds{m_fLatSeconds, IDC_STATION_LAT_SECONDS};

    auto checkInt = [&](const IntRange& range) {
        if (range.value >= 0 && range.value <= range.max)
            return TRUE;
        CString message;
        message.Format("Please enter an integer between 0 and %d.", range.max);
        SetCheck(pCheck, message, range.control);
        return FALSE;
    };
    auto checkReal = [&](const RealRange& range) {
        // Written so that a NaN fails too.
        if (range.value >= 0.0f && range.value <= 59.999f)
            return TRUE;
        SetCheck(pCheck, "Please enter a number between 0 and 59.999.", range.control);
        return FALSE;
    };
    // Runs only after the single parts passed, and judges the angle as a whole. For example, 90 0
    // 0.004 rounds to 90 0 0.00 and passes, while 90 0 0.01 fails with the too-large message.
    auto checkWhole = [&](const IntRange& degrees, int minutes, float seconds, const char* message) {
        if (IsAngleWithin(degrees.value, minutes, seconds, degrees.max))
            return TRUE;
        SetCheck(pCheck, message, degrees.control);
        return FALSE;
    };
    return checkInt(lonDegrees) && checkInt(lonMinutes) && checkReal(lonSeconds) &&
           checkWhole(lonDegrees, m_nLonMinutes, m_fLonSeconds, g_strMsgStationLongitudeTooLarge) &&
           checkInt(latDegrees) && checkInt(latMinutes) && checkReal(latSeconds) &&
           checkWhole(latDegrees, m_nLatMinutes, m_fLatSeconds, g_strMsgStationLatitudeTooLarge);
}

// The parts are taken by value, so rounding here leaves the caller's fields as entered. At
// maxDegrees, only zero minutes and zero seconds are allowed.
BOOL IsAngleWithin(int degrees, int minutes, float seconds, int maxDegrees)
{
    RoundSecondsF(&degrees, &minutes, &seconds, 2);
    return degrees < maxDegrees || (degrees == maxDegrees && minutes == 0 && seconds == 0.0f);
}

// Rounds the fields in place first, so the zero tests and the line see the two-decimal seconds
// that will be stored. m_strLine changes only when every check passes.
BOOL CStationFields::BuildStationLine(CStationCheck* pCheck)
{
    // The checks see what is stored: 0 0 0.004 is no latitude.
    RoundSeconds();
    const BOOL latitudeZero = IsAngleZero(m_nLatDegrees, m_nLatMinutes, m_fLatSeconds);
    const BOOL longitudeZero = IsAngleZero(m_nLonDegrees, m_nLonMinutes, m_fLonSeconds);
    const BOOL idTooLong = m_strId.GetLength() > s_nMaxIdLength;

    if (m_strCity.IsEmpty() || m_strCountry.IsEmpty() || idTooLong || latitudeZero || longitudeZero ||
        m_strDatum.IsEmpty()) {
        // A too-long ID is reported on its own, even when other fields are missing as well.
        if (idTooLong) {
            SetCheck(pCheck, g_strMsgStationIdTooLong, IDC_STATION_ID);
            return FALSE;
        }
        // The focus goes to the last missing field in this order, so an
        // empty city wins.
        int focus = 0;
        if (m_strDatum.IsEmpty())
            focus = IDC_STATION_DATUM;
        if (longitudeZero)
            focus = IDC_STATION_LON_DEGREES;
        if (latitudeZero)
            focus = IDC_STATION_LAT_DEGREES;
        if (m_strCountry.IsEmpty())
            focus = IDC_STATION_COUNTRY;
        if (m_strCity.IsEmpty())
            focus = IDC_STATION_CITY;
        SetCheck(pCheck, g_strMsgStationIncomplete, focus);
        return FALSE;
    }

    CString line;
    if (!m_strObservatory.IsEmpty())
        line = m_strObservatory + "\t";
    line += m_strCity;
    if (!m_strId.IsEmpty())
        line += "\t" + m_strId;
    CString text;
    // With latitude 52 5 12.34 North and longitude 4 18 0 East, this gives "52 05 12.34 North    4
    // 18 0.00 East". %04.2f pads only to four characters, so 0 seconds print as 0.00, not 00.00. A
    // height of 3.4 prints as "  3".
    text.Format("%s\t%2d %02d %04.2f %s  %3d %02d %04.2f %s\tHeight = %3.0f m\t%s", line, m_nLatDegrees,
                m_nLatMinutes, static_cast<double>(m_fLatSeconds), m_strNorthSouth, m_nLonDegrees, m_nLonMinutes,
                static_cast<double>(m_fLonSeconds), m_strEastWest, static_cast<double>(m_fHeight), m_strDatum);
    if (!m_strTelescope.IsEmpty())
        text += "\t" + m_strTelescope;
    m_strLine = text;
    return TRUE;
}

namespace {

// Works on copies so that a rounding which passes maxDegrees leaves the entered degrees and
// minutes untouched.
void RoundAngleSeconds(int& degrees, int& minutes, float& seconds, int maxDegrees)
{
    int d = degrees, m = minutes;
    float s = seconds;
    RoundSecondsF(&d, &m, &s, 2);
    if (d > maxDegrees) {
        // Past the field's range a document would not read the station back.
        seconds = 59.99f;
        return;
    }
    degrees = d;
    minutes = m;
    // A zero of an older document may carry a sign: the hemisphere gives it.
    seconds = s == 0.0f ? 0.0f : s;
}

} // namespace

void CStationFields::RoundSeconds()
{
    RoundAngleSeconds(m_nLatDegrees, m_nLatMinutes, m_fLatSeconds, 90);
    RoundAngleSeconds(m_nLonDegrees, m_nLonMinutes, m_fLonSeconds, 180);
}

// The observatory, height and telescope are not counted here; OnOk uses this to decide whether
// closing with an empty list needs a question.
BOOL CStationFields::IsAnythingEntered() const
{
    return !m_strCity.IsEmpty() || !m_strCountry.IsEmpty() || !m_strId.IsEmpty() || !m_strDatum.IsEmpty() ||
           !IsAngleZero(m_nLatDegrees, m_nLatMinutes, m_fLatSeconds) ||
           !IsAngleZero(m_nLonDegrees, m_nLonMinutes, m_fLonSeconds);
}

int CStationFields::TimeZoneIndexForCountry() const
{
    return StationTimeZoneIndexForCountry(m_strCountry);
}

BOOL CStationFields::IsXYCoordinateEnabled() const
{
    return IsDutchGridCountry(m_strCountry);
}

// Copies the grid system and X, Y as stored, and the height as the Station dialog shows it.
void CStationFields::FillRdCoordinates(CRdCoordinatesFields& rd) const
{
    rd.m_nGridSystem = m_nGridSystem;
    rd.m_dX = m_dGridX;
    rd.m_dY = m_dGridY;
    // The height as the Station dialog shows it, without the float's
    // binary tail ("3.4", not "3.40000009536743").
    char text[32];
    // With FLT_DIG significant digits, a float height of 3.4 prints as "3.4", and strtod turns
    // that into the double 3.4.
    std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(m_fHeight));
    rd.m_dZ = std::strtod(text, nullptr);
}

// Hemispheres are taken from the sign of the whole latitude and longitude rather than the degree
// part. For example, 0° 30′ south has degree part 0, which carries no sign.
void CStationFields::ApplyRdCoordinates(const CRdCoordinatesFields& rd)
{
    // The grid dialog shows X and Y to 10 m and its way back to degrees is
    // not exact: only what was changed there may move the station.
    if (rd.IsPositionChanged()) {
        m_nGridSystem = rd.m_nGridSystem;
        m_dGridX = rd.m_dX;
        m_dGridY = rd.m_dY;
        // The position comes with its hemispheres: a station left on West
        // would otherwise be stored on the other side of Greenwich.
        m_strNorthSouth = rd.m_dLatitude < 0.0 ? g_strSouth : g_strNorth;
        m_nLatDegrees = std::abs(rd.m_nLatDegrees);
        m_nLatMinutes = rd.m_nLatMinutes;
        m_fLatSeconds = static_cast<float>(rd.m_dLatSeconds);
        m_strEastWest = rd.m_dLongitude < 0.0 ? g_strWest : g_strEast;
        m_nLonDegrees = std::abs(rd.m_nLonDegrees);
        m_nLonMinutes = rd.m_nLonMinutes;
        m_fLonSeconds = static_cast<float>(rd.m_dLonSeconds);
    }
    if (rd.IsHeightChanged())
        m_fHeight = static_cast<float>(static_cast<long long>(rd.m_dHeight));
}

// Returns the 1-based position in telescopes, matching StationTelescopeEntries where entry 0 is
// the blank choice. The same object as m_pTelescope wins over a matching description, and the
// first match of each kind counts. The result is 0 when nothing matches.
int CStationFields::TelescopeEntry(const CTypedObList<CTelescope>& telescopes) const
{
    int linked = 0;
    int named = 0;
    int entry = 1;
    for (POSITION pos = telescopes.GetHeadPosition(); pos != nullptr; ++entry) {
        const CTelescope* pTelescope = telescopes.GetNext(pos);
        if (linked == 0 && m_pTelescope != nullptr && pTelescope == m_pTelescope)
            linked = entry;
        if (named == 0 && pTelescope->m_strDescription == m_strTelescope)
            named = entry;
    }
    return linked != 0 ? linked : named;
}

void CStationFields::ChooseTelescopeEntry(const CTypedObList<CTelescope>& telescopes, int entry)
{
    // Entry 0 or below clears the link; otherwise entry - 1 indexes the list in the same order
    // StationTelescopeEntries used.
    m_pTelescope = entry > 0 ? static_cast<CTelescope*>(ListElementAt(telescopes, entry - 1)) : nullptr;
    // The description is copied from the linked telescope, so the text and the pointer always
    // agree after a choice.
    m_strTelescope = m_pTelescope != nullptr ? m_pTelescope->m_strDescription : CString(g_strBlank);
}

// Returns the telescope choices: index 0 is the blank entry and index i is the description of the
// list's telescope i - 1. owned keeps the telescopes at the same indices so owners can be looked
// up after entries change.
std::vector<CString> StationTelescopeEntries(const CTypedObList<CTelescope>& telescopes)
{
    std::vector<CString> entries{g_strBlank};
    std::vector<const CTelescope*> owned{nullptr};
    for (POSITION pos = telescopes.GetHeadPosition(); pos != nullptr;) {
        owned.push_back(telescopes.GetNext(pos));
        entries.push_back(owned.back()->m_strDescription);
    }
    auto alike = [&entries](std::size_t i) {
        return std::count(entries.begin(), entries.end(), entries[i]) > 1;
    };
    // Entries that read alike name their owners, also where that makes one
    // read like another ("20 cm Newton (Ann)" described so by Bob).
    std::vector<bool> named(entries.size(), false);
    // Each pass appends the owner once to every entry not yet named that still reads like another.
    // The loop ends when a pass finds none, which is bound to happen because each entry is named
    // at most once. For example, "20 cm Newton" from Ann and from Bob become "20 cm Newton (Ann)"
    // and "20 cm Newton (Bob)". If Bob also described one as "20 cm Newton (Ann)", the next pass
    // turns it into "20 cm Newton (Ann) (Bob)".
    for (bool again = true; again;) {
        std::vector<std::size_t> owners;
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (!named[i] && alike(i))
                owners.push_back(i);
        for (std::size_t i : owners) {
            entries[i] += " (" + owned[i]->m_strObserver + ")";
            named[i] = true;
        }
        again = !owners.empty();
    }
    // One owner's telescopes of one description are numbered in list order.
    std::vector<std::size_t> numbers(entries.size(), 0);
    // Every number is worked out before any is appended, from the count of equal entries before i,
    // with the blank entry excluded. For example, two "10 cm (Ann)" entries get 1 and 2, giving
    // "10 cm (Ann) #1" and "10 cm (Ann) #2".
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (alike(i))
            numbers[i] = static_cast<std::size_t>(std::count(entries.begin() + 1, entries.begin() + i, entries[i])) + 1;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (numbers[i] != 0)
            entries[i].AppendFormat(" #%d", static_cast<int>(numbers[i]));
    return entries;
}

// ---- Storing --------------------------------------------------------------------

namespace {

bool IsSameMap(const CMap& a, const CMap& b)
{
    return a.m_strPublisher == b.m_strPublisher && a.m_strName == b.m_strName && a.m_strScale == b.m_strScale &&
           a.m_nYear == b.m_nYear;
}

bool IsSameHorizon(const CLocalHorizon& a, const CLocalHorizon& b)
{
    // Compares the whole altitude array element by element, as well as the on/off setting.
    return a.m_nOnOff == b.m_nOnOff && std::equal(std::begin(a.m_adAltitude), std::end(a.m_adAltitude),
                                                  std::begin(b.m_adAltitude));
}

// Whether a store left the station holding what it held: every value the
// fields give it. The line, location, radians and grid X and Y follow
// from these.
bool IsSameStation(const CStation& a, const CStation& b)
{
    return a.m_fHeight == b.m_fHeight && a.m_strObservatory == b.m_strObservatory && a.m_strCity == b.m_strCity &&
           a.m_strCountry == b.m_strCountry && a.m_strEastWest == b.m_strEastWest &&
           a.m_strNorthSouth == b.m_strNorthSouth && a.m_nLatDegrees == b.m_nLatDegrees &&
           a.m_nLatMinutes == b.m_nLatMinutes && a.m_fLatSeconds == b.m_fLatSeconds &&
           a.m_nLonDegrees == b.m_nLonDegrees && a.m_nLonMinutes == b.m_nLonMinutes &&
           a.m_fLonSeconds == b.m_fLonSeconds && a.m_nGridSystem == b.m_nGridSystem &&
           a.m_nDistanceUnit == b.m_nDistanceUnit && a.m_strDatum == b.m_strDatum && a.m_strId == b.m_strId &&
           a.m_nType == b.m_nType && a.m_strTelescope == b.m_strTelescope && a.m_pTelescope == b.m_pTelescope &&
           IsSameMap(a.m_map, b.m_map) && IsSameHorizon(a.m_horizon, b.m_horizon);
}

} // namespace

// Order matters here. The fields are rounded before the snapshot and the copy, so an unchanged
// station compares equal. The country test is made before m_strCountry is overwritten. The
// radians, grid and location are written into both fields and station, so the working copy matches
// what was stored.
void StoreStation(CStationFields& fields, CStation& station, CPredictionGridChoice* pPredictionSet)
{
    fields.RoundSeconds();
    const CStation before = station;
    // A new station has no country yet, so it takes its country's zone too.
    const BOOL bCountryChanged = station.m_strCountry != fields.m_strCountry;

    station.m_fHeight = fields.m_fHeight;
    station.m_strObservatory = fields.m_strObservatory;
    station.m_strCity = fields.m_strCity;
    station.m_strCountry = fields.m_strCountry;
    station.m_strEastWest = fields.m_strEastWest;
    station.m_strNorthSouth = fields.m_strNorthSouth;
    station.m_nLatDegrees = fields.m_nLatDegrees;
    station.m_nLatMinutes = fields.m_nLatMinutes;
    station.m_fLatSeconds = fields.m_fLatSeconds;
    station.m_nLonDegrees = fields.m_nLonDegrees;
    station.m_nLonMinutes = fields.m_nLonMinutes;
    station.m_fLonSeconds = fields.m_fLonSeconds;
    station.m_nGridSystem = fields.m_nGridSystem;
    station.m_nDistanceUnit = fields.m_nDistanceUnit;
    station.m_strDatum = fields.m_strDatum;
    station.m_strId = fields.m_strId;
    station.m_nType = fields.m_nType;
    station.m_strLine = fields.m_strLine;
    station.m_strTelescope = fields.m_strTelescope;
    station.m_pTelescope = fields.m_pTelescope;

    // For example, 4° 18′ 0″ East gives 4.3°, then about 0.07505 rad, negated to -0.07505 because
    // east is negative.
    double longitude = fields.m_nLonDegrees + fields.m_nLonMinutes / 60.0 + fields.m_fLonSeconds / 3600.0;
    double latitude = fields.m_nLatDegrees + fields.m_nLatMinutes / 60.0 + fields.m_fLatSeconds / 3600.0;
    ConvertDegreesToRadians(&longitude);
    ConvertDegreesToRadians(&latitude);
    if (fields.m_strEastWest == g_strEast)
        longitude = -longitude;
    if (fields.m_strNorthSouth == g_strSouth)
        latitude = -latitude;
    fields.m_dLongitude = station.m_dLongitude = longitude;
    fields.m_dLatitude = station.m_dLatitude = latitude;

    // Grid X and Y are computed for every station, whatever its country.
    GeographicToGrid(&fields.m_dGridX, &fields.m_dGridY, longitude, latitude);
    station.m_dGridX = fields.m_dGridX;
    station.m_dGridY = fields.m_dGridY;

    // No fixed buffer: a long name is kept whole.
    CString location;
    if (!fields.m_strObservatory.IsEmpty())
        location.Format("%s, ", fields.m_strObservatory);
    CString text;
    // Tracing the format: "Obs", "Utrecht" and ID "UT1" give "Obs, Utrecht  (UT1)". Without
    // observatory or ID, the result is "Utrecht " with its trailing space.
    text.Format("%s%s ", location, fields.m_strCity);
    location = text;
    if (!fields.m_strId.IsEmpty()) {
        text.Format("%s (%s)", location, fields.m_strId);
        location = text;
    }
    fields.m_strLocation = station.m_strLocation = location;

    station.m_map = fields.m_map;
    station.m_horizon = fields.m_horizon;

    // Another country gets that country's zone, summer time off and
    // predictions in UTC; the user sets them in the Time Zone dialog. A
    // station stored again in its country keeps the zone set for it.
    if (bCountryChanged) {
        CTimeZone& zone = station.m_timeZone;
        zone.m_nPredictionsIn = 0;
        // The zone index must be set before ZoneOffsetDays is called on the next line, which fills
        // m_dOffset.
        zone.m_nZone = fields.TimeZoneIndexForCountry();
        zone.m_dOffset = zone.ZoneOffsetDays();
        zone.m_nDstBeginDay = 1;
        zone.m_nDstBeginMonth = 7;
        zone.m_nDstEndDay = 1;
        zone.m_nDstEndMonth = 7;
        zone.m_nDst = 1;
    }

    // Update pressed on a station as it was, or Map left as it opened, sets
    // no graze unit: a set's own unit and band stay.
    if (pPredictionSet && !IsSameStation(before, station)) {
        // Only a change the comparison can see rewrites the set's grid flag and graze unit, which
        // are chosen by whether the station's country is the Netherlands.
        if (IsDutchGridCountry(station.m_strCountry)) {
            pPredictionSet->m_bDutchGrid = 1;
            pPredictionSet->m_nGrazeIntervalUnit = 0;
        } else {
            pPredictionSet->m_bDutchGrid = 0;
            pPredictionSet->m_nGrazeIntervalUnit = 3;
        }
    }
}

// ---- The station list ---------------------------------------------------------

CStationEditor::CStationEditor(CObList& stations, CPredictionGridChoice* pPredictionSet,
                               const StationDeleter& deleteStation)
    : m_stations(stations), m_pPredictionSet(pPredictionSet), m_deleteStation(deleteStation)
{
}

// An index outside the list gives a null position and so nullptr; callers check for that or have
// checked the range first.
CStation* CStationEditor::GetStation(int index) const
{
    POSITION pos = m_stations.FindIndex(index);
    return pos ? static_cast<CStation*>(m_stations.GetAt(pos)) : nullptr;
}

// With stations present, the first one is selected and loaded. With none, nothing is selected and,
// if telescopes exist, the fields are prefilled from the first telescope and its observer's city
// and country.
void CStationEditor::Open(const CTypedObList<CTelescope>& telescopes)
{
    if (!m_stations.IsEmpty()) {
        Select(0);
        return;
    }
    m_nSelected = -1;
    if (telescopes.IsEmpty())
        return;
    CTelescope* pTelescope = telescopes.GetHead();
    m_fields.m_pTelescope = pTelescope;
    m_fields.m_strTelescope = pTelescope->m_strDescription;
    if (pTelescope->m_pObserver) {
        m_fields.m_strCity = pTelescope->m_pObserver->m_strCity;
        m_fields.m_strCountry = pTelescope->m_pObserver->m_strCountry;
    }
}

// An invalid index leaves both the selection and the fields as they were.
void CStationEditor::Select(int index)
{
    CStation* pStation = GetStation(index);
    if (!pStation)
        return;
    m_nSelected = index;
    m_fields.LoadStation(*pStation);
}

// A line equal to an existing one, ignoring case, adds nothing and leaves the selection as it was,
// yet still returns TRUE.
BOOL CStationEditor::Add(CStationCheck* pCheck)
{
    if (!m_fields.BuildStationLine(pCheck))
        return FALSE;
    for (int i = 0; i < GetCount(); ++i)
        if (GetLine(i).CompareNoCase(m_fields.m_strLine) == 0)
            return TRUE;
    // A new station has an empty country, and BuildStationLine has required a country in the
    // fields. So StoreStation always sets its time zone, and the snapshot differs, which also
    // updates the prediction set.
    CStation* pStation = new CStation;
    m_stations.AddTail(pStation);
    StoreStation(m_fields, *pStation, m_pPredictionSet);
    m_nSelected = GetCount() - 1;
    return TRUE;
}

BOOL CStationEditor::Update(CStationCheck* pCheck)
{
    // With no valid selection there is nothing to update, and this counts as success.
    if (m_nSelected < 0 || m_nSelected >= GetCount())
        return TRUE;
    if (!m_fields.BuildStationLine(pCheck))
        return FALSE;
    StoreStation(m_fields, *GetStation(m_nSelected), m_pPredictionSet);
    return TRUE;
}

BOOL CStationEditor::Delete(BOOL bUsedByObservation, CStationCheck* pCheck)
{
    if (m_nSelected < 0 || m_nSelected >= GetCount())
        return TRUE;
    if (bUsedByObservation) {
        SetCheck(pCheck, g_strMsgStationInUse, IDC_STATION_LIST);
        return FALSE;
    }
    CStation* pStation = GetStation(m_nSelected);
    // When a deleter is given, it alone handles the station. The list is then read again for the
    // new selection.
    if (m_deleteStation) {
        m_deleteStation(pStation);
    } else {
        m_stations.RemoveAt(m_stations.FindIndex(m_nSelected));
        delete pStation;
    }
    if (m_stations.IsEmpty()) {
        m_fields.Reset();
        m_nSelected = -1;
    } else {
        // The same index is kept, or the last one when the deleted station was last. For example,
        // deleting index 2 of 3 selects index 1.
        Select(m_nSelected < GetCount() ? m_nSelected : GetCount() - 1);
    }
    return TRUE;
}

// Map and horizon live in the fields, so storing them is a full Update, including the line check.
BOOL CStationEditor::StoreMapOrHorizon(CStationCheck* pCheck)
{
    return Update(pCheck);
}

CStationEditor::OkAction CStationEditor::OnOk() const
{
    // Asks only when the list is empty and something was typed that Add has not stored.
    if (!m_stations.IsEmpty() || !m_fields.IsAnythingEntered())
        return OkClose;
    return OkAsk;
}
