#pragma once

// The rules of the Station dialog without the dialog: the working fields the
// controls show, the list line and its checks, storing the fields into a
// station, and Add, Update, Delete, Map, Horizon and OK on the dialog's
// private list of station copies. The dialog moves values between its
// controls and the working fields and shows what these rules return.

#include <functional>
#include <vector>

#include "platform/core/CObList.h"
#include "platform/core/CString.h"
#include "registry/Horizon.h"
#include "registry/Map.h"
#include "registry/Station.h"
#include "shared/SharedConstants.h"

class CTelescope;
struct CRdCoordinatesFields;

enum StationDialogControl {
    IDC_STATION_TELESCOPE = 139,
    IDC_STATION_OBSERVATORY = 232,
    IDC_STATION_ID = 228,
    IDC_STATION_CITY = 221,
    IDC_STATION_COUNTRY = 61273,
    IDC_STATION_LON_DEGREES = 223,
    IDC_STATION_LON_MINUTES = 230,
    IDC_STATION_LON_SECONDS = 231,
    IDC_STATION_EAST_WEST = 61270,
    IDC_STATION_LAT_DEGREES = 222,
    IDC_STATION_LAT_MINUTES = 227,
    IDC_STATION_LAT_SECONDS = 229,
    IDC_STATION_NORTH_SOUTH = 61269,
    IDC_STATION_HEIGHT = 671,
    IDC_STATION_DATUM = 225,
    IDC_STATION_PERMANENT = 600,
    IDC_STATION_TEMPORARY = 61289,
    IDC_STATION_KM = 333,
    IDC_STATION_MILES = 61290,
    IDC_STATION_LIST = 226,
    IDC_STATION_ADD = 337,
    IDC_STATION_UPDATE = 336,
    IDC_STATION_DELETE = 61306,
    IDC_STATION_MAP = 114,
    IDC_STATION_HORIZON = 113,
    IDC_STATION_XY = 598,
};

// The datum combo's list.
extern const char* const g_aszStationDatums[5];

// A refused check: the message to show in an OK box and the control that
// gets the focus. For a range the message is the framework's own text.
struct CStationCheck {
    CString m_strMessage;
    int m_nFocusControl = 0;
};

// The part of the document's prediction set that storing a station writes
// (the graze distance and interval follow the unit: the document converts
// them into a new one).
struct CPredictionGridChoice {
    int m_bDutchGrid = 0;          // graze points on the Dutch grid
    int m_nGrazeIntervalUnit = 3;  // 0 km, 1 miles, 2 degrees, 3 arc minutes
};

// Working copies of the station fields the controls show, at the dialog's
// defaults.
struct CStationFields {
    float m_fHeight = 0.0f;
    CString m_strObservatory;
    CString m_strCity;
    CString m_strCountry;
    CString m_strEastWest = g_strEast;
    CString m_strNorthSouth = g_strNorth;
    double m_dLatitude = 0.0;
    int m_nLatDegrees = 0;
    int m_nLatMinutes = 0;
    float m_fLatSeconds = 0.0f;
    double m_dLongitude = 0.0;
    int m_nLonDegrees = 0;
    int m_nLonMinutes = 0;
    float m_fLonSeconds = 0.0f;
    double m_dGridX = 0.0;
    double m_dGridY = 0.0;
    int m_nGridSystem = 0;
    int m_nDistanceUnit = 0;
    CString m_strDatum;
    CString m_strId;
    int m_nType = 0;
    CString m_strLine;
    CString m_strLocation = g_strBlank;
    CString m_strTelescope;
    CTelescope* m_pTelescope = nullptr;
    CMap m_map;
    CLocalHorizon m_horizon;

    // Back to the dialog's defaults (after the last station is deleted).
    void Reset();

    // Every field of the station except its time zone: map, horizon, list
    // line and telescope link included.
    void LoadStation(const CStation& station);

    // The ranges of the degree, minute and second fields (longitude 0..180,
    // latitude 0..90, minutes 0..59, seconds 0.0..59.999), each angle after
    // its parts also as a whole (IsAngleWithin), in the order of the
    // dialog's data exchange. On a field out of range: the framework's range
    // message and that field; on an angle past its limit, its message
    // (g_strMsgStationLongitudeTooLarge, ...LatitudeTooLarge) and its
    // degrees field.
    BOOL CheckRanges(CStationCheck* pCheck) const;

    // The seconds rounded as they are stored (RoundSeconds), then checked:
    // valid fields give TRUE and the list line in m_strLine; otherwise FALSE
    // with the message and focus (a latitude of 0 0 0.004 is none). The
    // height takes no part.
    BOOL BuildStationLine(CStationCheck* pCheck);

    // Latitude and longitude seconds to 2 decimals, a rounding up to 60
    // carried into the minutes and degrees (52 05 59.996 is 52 06 00.00);
    // where that would pass 90 or 180 degrees the seconds stay 59.99.
    void RoundSeconds();

    // Anything entered that OK on an empty list should not lose: city,
    // country, ID or datum, or a latitude or longitude not all zero.
    BOOL IsAnythingEntered() const;

    // Zone index 0..35 of the country text.
    int TimeZoneIndexForCountry() const;

    // "&XY Coordinate" is offered for "The Netherlands" only.
    BOOL IsXYCoordinateEnabled() const;

    // The grid dialog's values before it opens (grid system, X, Y, the
    // height as Z).
    void FillRdCoordinates(CRdCoordinatesFields& rd) const;

    // After the grid dialog's OK: the grid system, X, Y and the degree,
    // minute and second parts when the grid system, X or Y was changed
    // there, with the hemisphere texts of that position (East and North
    // wherever the grid reaches), and the height in whole metres (truncated)
    // when Z was; what was left as it opened does not move the station. The
    // caller then runs Update.
    void ApplyRdCoordinates(const CRdCoordinatesFields& rd);

    // The entry of the Telescope field (StationTelescopeEntries) the fields
    // show: the linked telescope; without a link the first telescope of the
    // telescope text, else the blank entry.
    int TelescopeEntry(const CTypedObList<CTelescope>& telescopes) const;
    // Choosing an entry links that very telescope and takes its
    // description; the blank entry links none and reads " ".
    void ChooseTelescopeEntry(const CTypedObList<CTelescope>& telescopes, int entry);
};

// The Telescope field's entries: the blank entry " ", then the description
// of every telescope in list order, each entry reading otherwise than every
// other. Where entries read alike (two observers' "20 cm Newton"), each
// names its owner too: "20 cm Newton (Ann)"; where that makes one read like
// another (Bob's telescope described "20 cm Newton (Ann)"), that one names
// its owner as well: "20 cm Newton (Ann) (Bob)". One owner's telescopes of
// one description are numbered: "20 cm Newton (Ann) #1", "... #2".
std::vector<CString> StationTelescopeEntries(const CTypedObList<CTelescope>& telescopes);

// Degrees, minutes and seconds together at most maxDegrees, the seconds
// as they are stored (to the hundredth): 90 00 00.004 is 90 degrees,
// 90 00 00.01 is past it.
BOOL IsAngleWithin(int degrees, int minutes, float seconds, int maxDegrees);

// Stores the working fields into a station: seconds rounded (RoundSeconds),
// the fields copied (the telescope chosen and its text included), latitude
// and longitude in radians with their signs (also into the fields), the RD
// coordinates, the location text, map, horizon, and, when given and the
// store changed what the station holds (a new station always), the
// prediction set's Dutch-grid choice and graze-interval unit. A new
// station, or one whose country changed, gets the zone of the country
// (predictions in UTC, summer time "No", window days 1 July; hours and
// window dates kept); otherwise the station keeps its zone.
void StoreStation(CStationFields& fields, CStation& station, CPredictionGridChoice* pPredictionSet);

// Removes a station from the working list and deletes it (the registry's
// DeleteWorkingItem, which also clears references to it).
using StationDeleter = std::function<void(CStation*)>;

// The Station dialog's list of station copies and its commands, on the
// registry's working list (CSettings::EditStations fills and commits it).
// Add appends new stations to it; Delete goes through the deleter, or
// removes and deletes the station itself when none is given. The list box
// shows the stations' lines in list order.
class CStationEditor {
public:
    CStationEditor(CObList& stations, CPredictionGridChoice* pPredictionSet,
                   const StationDeleter& deleteStation = nullptr);

    CStationFields m_fields;
    int m_nSelected = -1;  // list box selection, -1 none

    int GetCount() const { return m_stations.GetCount(); }
    CStation* GetStation(int index) const;
    const CString& GetLine(int index) const { return GetStation(index)->m_strLine; }

    // Opening: the first station selected and loaded; with none, the
    // Telescope field shows the first telescope and city and country come
    // from its observer.
    void Open(const CTypedObList<CTelescope>& telescopes);

    // Selecting a line loads its station into the fields.
    void Select(int index);

    // Add: the line check (FALSE with its message), then nothing when the
    // list already shows the line in other letter case, else a new station
    // stored from the fields and selected. Returns TRUE unless the check
    // failed.
    BOOL Add(CStationCheck* pCheck);

    // Update of the selected station: the line check, then line and station
    // replaced in place. Nothing without a selection.
    BOOL Update(CStationCheck* pCheck);

    // Delete of the selected station unless an observation uses it (its
    // message). The line at the same index, or the previous one, is selected
    // and loaded; with none left the fields return to their defaults.
    BOOL Delete(BOOL bUsedByObservation, CStationCheck* pCheck);

    // After the Map or Horizon dialog's OK (its values already in the working
    // map or horizon): the fields are checked as Update checks them (nothing
    // stored on a refusal), then stored into the selected station and its
    // line rebuilt. Nothing without a selection.
    BOOL StoreMapOrHorizon(CStationCheck* pCheck);

    // Update, Delete, Map and Horizon are enabled while a line exists; so is
    // Cancel.
    BOOL AreListButtonsEnabled() const { return !m_stations.IsEmpty(); }

    enum OkAction { OkClose, OkAsk };
    // OK: close at once when lines exist or nothing was entered, else ask
    // g_strMsgStationUnsaved (Yes runs Add and closes unless it failed).
    OkAction OnOk() const;

private:
    CObList& m_stations;
    CPredictionGridChoice* m_pPredictionSet;
    StationDeleter m_deleteStation;
};
