/*
 * Edits a list of stations through a CStationEditor, which holds the fields being edited in
 * m_fields, the selected index and the list lines. The list box mirrors the editor's lines one for
 * one. Add, Update and Delete first ask the editor; a refusal is shown, and only on success do
 * they change the matching row and refit the tab stops. m_shown records what the controls showed
 * after each load or store, so that changing row or pressing OK can ask about edits that were
 * never stored. Map, Horizon and XY run their own dialogs on copies of the fields, then store the
 * result into the selected station.
 */
#include "registry/dialogs/stations/StationDlg.h"

#include <vector>

#include "observations/Observations.h"
#include "platform/gui/DialogTemplate.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"
#include "registry/StationCountries.h"
#include "registry/Telescope.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "registry/dialogs/stations/GridDlgRdCoordinates.h"
#include "registry/dialogs/stations/HorizonDlg.h"
#include "registry/dialogs/stations/MapDlg.h"

namespace {

// Returns an empty deleter when stations is not the settings' working list. Otherwise it returns
// one that lets the settings delete the station as a working item.
StationDeleter DeleterFor(CObList& stations, CRegistryDocument& doc)
{
    CSettings& settings = doc.RegistrySettings();
    // Inside the edit protocol the registry deletes working items, so that
    // nothing keeps pointing at a deleted copy.
    if (settings.GetWorkingList() != &stations)
        return nullptr;
    return [&settings](CStation* pStation) { settings.DeleteWorkingItem(pStation); };
}

// After the ranges of its three fields: the angle as a whole, so that
// 90 59 59.99 is no latitude.
void DDV_WholeAngle(CDataExchange* pDX, int nDegreesId, int degrees, int minutes, float seconds, int maxDegrees,
                    const char* message)
{
    // Loading never fails here. On save, a refused angle puts the focus on its degrees field,
    // shows the message and stops the exchange.
    if (!pDX->m_bSaveAndValidate || IsAngleWithin(degrees, minutes, seconds, maxDegrees))
        return;
    pDX->PrepareEditCtrl(nDegreesId);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

} // namespace

// pPredictionSet is null when no prediction set's grid choice is being edited. The editor receives
// it as it is.
CStationDlg::CStationDlg(CObList& stations, CRegistryDocument& doc, CPredictionGridChoice* pPredictionSet)
    : CDialog(IDD_STATION),
      m_editor(stations, pPredictionSet, DeleterFor(stations, doc)),
      m_doc(doc)
{
    MapNotify(IDC_STATION_LIST, LBN_SELCHANGE, &CStationDlg::OnSelchangeList);
    MapNotify(IDC_STATION_COUNTRY, CBN_SELCHANGE, &CStationDlg::OnSelchangeCountry);
    // Typing in the country box keeps m_strShownCountry current, so a refused selection change can
    // put the typed text back.
    MapNotify(IDC_STATION_COUNTRY, CBN_EDITCHANGE, &CStationDlg::OnEditchangeCountry);
    MapClicked(IDC_STATION_ADD, &CStationDlg::OnAdd);
    MapClicked(IDC_STATION_UPDATE, &CStationDlg::OnUpdate);
    MapClicked(IDC_STATION_DELETE, &CStationDlg::OnDelete);
    MapClicked(IDC_STATION_MAP, &CStationDlg::OnMap);
    MapClicked(IDC_STATION_HORIZON, &CStationDlg::OnHorizon);
    MapClicked(IDC_STATION_XY, &CStationDlg::OnXYCoordinate);
}

void CStationDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Station").Size(400, 290);
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    // As wide as the dialog allows: an entry may name its owner.
    t.ComboBox(IDC_STATION_TELESCOPE, 70, 7, 323, 100);
    t.LText("Observatory:", IDC_STATIC, 7, 25, 60, 8);
    t.EditText(IDC_STATION_OBSERVATORY, 70, 23, 150, 12);
    t.LText("City:", IDC_STATIC, 7, 41, 60, 8);
    t.EditText(IDC_STATION_CITY, 70, 39, 150, 12);
    t.LText("Country:", IDC_STATIC, 7, 57, 60, 8);
    t.ComboBox(IDC_STATION_COUNTRY, 70, 55, 150, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Longitude:", IDC_STATIC, 7, 73, 60, 8);
    t.EditText(IDC_STATION_LON_DEGREES, 70, 71, 25, 12);
    t.EditText(IDC_STATION_LON_MINUTES, 98, 71, 20, 12);
    t.EditText(IDC_STATION_LON_SECONDS, 121, 71, 35, 12);
    t.ComboBox(IDC_STATION_EAST_WEST, 160, 71, 50, 40);
    t.LText("Latitude:", IDC_STATIC, 7, 89, 60, 8);
    t.EditText(IDC_STATION_LAT_DEGREES, 70, 87, 25, 12);
    t.EditText(IDC_STATION_LAT_MINUTES, 98, 87, 20, 12);
    t.EditText(IDC_STATION_LAT_SECONDS, 121, 87, 35, 12);
    t.ComboBox(IDC_STATION_NORTH_SOUTH, 160, 87, 50, 40);
    t.LText("Height:", IDC_STATIC, 7, 105, 60, 8);
    t.EditText(IDC_STATION_HEIGHT, 70, 103, 40, 12);
    t.LText("m", IDC_STATIC, 114, 105, 10, 8);
    t.LText("Geodetic Datum:", IDC_STATIC, 7, 121, 60, 8);
    t.ComboBox(IDC_STATION_DATUM, 70, 119, 100, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    // Tab runs down the left column, then down the right one.
    t.LText("Station ID:", IDC_STATIC, 230, 25, 45, 8);
    t.EditText(IDC_STATION_ID, 278, 23, 50, 12);
    t.GroupBox("Station Type:", IDC_STATIC, 230, 40, 160, 36);
    t.RadioButton("Permanent", IDC_STATION_PERMANENT, 236, 50, 100, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Temporary/Graze Site", IDC_STATION_TEMPORARY, 236, 62, 100, 10);
    t.GroupBox("Distance Units:", IDC_STATIC, 230, 80, 160, 24);
    t.RadioButton("km", IDC_STATION_KM, 236, 90, 40, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("miles", IDC_STATION_MILES, 280, 90, 40, 10);
    t.GroupBox("Stations", IDC_STATIC, 7, 140, 386, 122);
    // LBS_USETABSTOPS makes the stops set by FitListColumns apply to the list lines.
    t.ListBox(IDC_STATION_LIST, 13, 151, 374, 105,
              LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | WS_GROUP);
    t.PushButton("&Add", IDC_STATION_ADD, 7, 268, 40, 14);
    t.PushButton("&Update", IDC_STATION_UPDATE, 50, 268, 40, 14);
    t.PushButton("&Delete", IDC_STATION_DELETE, 93, 268, 40, 14);
    t.PushButton("&Map", IDC_STATION_MAP, 136, 268, 40, 14);
    t.PushButton("&Horizon", IDC_STATION_HORIZON, 179, 268, 40, 14);
    t.PushButton("&XY Coordinate", IDC_STATION_XY, 222, 268, 60, 14);
    t.DefPushButton("&OK", IDOK, 296, 268, 45, 14);
    t.PushButton("&Cancel", IDCANCEL, 348, 268, 45, 14);
}

// The control is looked up on each call, so this is valid only while the dialog window exists.
CListBox& CStationDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_STATION_LIST)); }

// Each column as wide as its widest piece in any row, so that a long place
// name does not push the rest of its row to a later stop.
void CStationDlg::FitListColumns()
{
    // Reads the editor's lines rather than the list box's, since the list shows exactly those
    // lines.
    std::vector<CString> rows;
    for (int i = 0; i < m_editor.GetCount(); ++i)
        rows.push_back(m_editor.GetLine(i));
    const std::vector<int> stops = platform::gui::TabStopsToFit(rows);
    List().SetTabStops(static_cast<int>(stops.size()), stops.data());
}

void CStationDlg::DoDataExchange(CDataExchange* pDX)
{
    // Every control exchanges with m_editor.m_fields, never with a stored station. Only Add,
    // Update and Delete change the list.
    CStationFields& f = m_editor.m_fields;
    // By its place in the list: two telescopes may share a description.
    const CTypedObList<CTelescope>& telescopes = m_doc.RegistrySettings().m_telescopes;
    auto* telescope = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_TELESCOPE));
    // On save, the row index chosen in the combo picks the telescope, and -1 means no row is
    // chosen. On load, TelescopeEntry gives the row to select.
    if (pDX->m_bSaveAndValidate)
        f.ChooseTelescopeEntry(telescopes, telescope->GetCurSel());
    else
        telescope->SetCurSel(f.TelescopeEntry(telescopes));
    DDX_Text(pDX, IDC_STATION_OBSERVATORY, f.m_strObservatory);
    DDX_Text(pDX, IDC_STATION_ID, f.m_strId);
    DDX_Text(pDX, IDC_STATION_CITY, f.m_strCity);
    // Exact: a prefix match would show "United States" as one of its regions.
    DDX_CBStringExact(pDX, IDC_STATION_COUNTRY, f.m_strCountry);
    // Recorded after every exchange, whether load or save, so OnSelchangeCountry knows which text
    // was on show before a new choice.
    m_strShownCountry = GetDlgItem(IDC_STATION_COUNTRY)->GetWindowText();
    DDX_Text(pDX, IDC_STATION_LON_DEGREES, f.m_nLonDegrees);
    // Each of the three longitude fields passes its own range first. Only then is the whole angle
    // checked against 180 degrees.
    DDV_MinMaxInt(pDX, f.m_nLonDegrees, 0, 180);
    DDX_Text(pDX, IDC_STATION_LON_MINUTES, f.m_nLonMinutes);
    DDV_MinMaxInt(pDX, f.m_nLonMinutes, 0, 59);
    DDX_Text(pDX, IDC_STATION_LON_SECONDS, f.m_fLonSeconds);
    DDV_MinMaxFloat(pDX, f.m_fLonSeconds, 0.0f, 59.999f);
    DDV_WholeAngle(pDX, IDC_STATION_LON_DEGREES, f.m_nLonDegrees, f.m_nLonMinutes, f.m_fLonSeconds, 180,
                   g_strMsgStationLongitudeTooLarge);
    DDX_CBStringExact(pDX, IDC_STATION_EAST_WEST, f.m_strEastWest);
    DDX_Text(pDX, IDC_STATION_LAT_DEGREES, f.m_nLatDegrees);
    // Latitude follows the same pattern as longitude, with 90 degrees as the limit.
    DDV_MinMaxInt(pDX, f.m_nLatDegrees, 0, 90);
    DDX_Text(pDX, IDC_STATION_LAT_MINUTES, f.m_nLatMinutes);
    DDV_MinMaxInt(pDX, f.m_nLatMinutes, 0, 59);
    DDX_Text(pDX, IDC_STATION_LAT_SECONDS, f.m_fLatSeconds);
    DDV_MinMaxFloat(pDX, f.m_fLatSeconds, 0.0f, 59.999f);
    DDV_WholeAngle(pDX, IDC_STATION_LAT_DEGREES, f.m_nLatDegrees, f.m_nLatMinutes, f.m_fLatSeconds, 90,
                   g_strMsgStationLatitudeTooLarge);
    DDX_CBStringExact(pDX, IDC_STATION_NORTH_SOUTH, f.m_strNorthSouth);
    // Height has no range check here; any number is accepted.
    DDX_Text(pDX, IDC_STATION_HEIGHT, f.m_fHeight);
    DDX_CBStringExact(pDX, IDC_STATION_DATUM, f.m_strDatum);
    // These are radio indices in template order: type 0 permanent and 1 temporary; unit 0 km and 1
    // miles.
    DDX_Radio(pDX, IDC_STATION_PERMANENT, f.m_nType);
    DDX_Radio(pDX, IDC_STATION_KM, f.m_nDistanceUnit);
}

BOOL CStationDlg::OnInitDialog()
{
    const CSettings& settings = m_doc.RegistrySettings();
    auto* telescope = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_TELESCOPE));
    // The combos are filled before the base OnInitDialog, because its exchange selects the current
    // fields' entries in them.
    for (const CString& entry : StationTelescopeEntries(settings.m_telescopes))
        telescope->AddString(entry);
    auto* country = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_COUNTRY));
    for (const CString& name : GetStationCountryList())
        country->AddString(name);
    auto* eastWest = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_EAST_WEST));
    eastWest->AddString(g_strEast);
    eastWest->AddString(g_strWest);
    auto* northSouth = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_NORTH_SOUTH));
    northSouth->AddString(g_strNorth);
    northSouth->AddString(g_strSouth);
    auto* datum = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_DATUM));
    for (const char* name : g_aszStationDatums)
        datum->AddString(name);

    // Open loads the editor's lines and fields. The list box then gets one row per station, in the
    // editor's order.
    m_editor.Open(settings.m_telescopes);
    CListBox& list = List();
    for (int i = 0; i < m_editor.GetCount(); ++i)
        list.AddString(m_editor.GetLine(i));
    FitListColumns();
    CDialog::OnInitDialog();
    // EnableDelete runs after this, so Delete can be turned off again for a station that
    // observations use.
    EnableListButtons();
    EnableXYCoordinate();
    // When there are stations, the editor's selected row is shown and focused. An empty list sends
    // the user to the first field to type a new station.
    if (m_editor.GetCount() > 0) {
        list.SetCurSel(m_editor.m_nSelected);
        EnableDelete();
        GotoDlgCtrl(&list);
    } else {
        GotoDlgCtrl(GetDlgItem(IDC_STATION_OBSERVATORY));
    }
    // The snapshot is taken last, after the base exchange has loaded the fields, so it matches
    // what the user first sees.
    m_shown.Take(*this);
    // Returns FALSE because GotoDlgCtrl has already set the focus.
    return FALSE;
}

void CStationDlg::EnableListButtons()
{
    // Update, Delete, Map, Horizon and Cancel all follow the editor's single answer.
    const BOOL enable = m_editor.AreListButtonsEnabled();
    for (UINT id : {IDC_STATION_UPDATE, IDC_STATION_DELETE, IDC_STATION_MAP, IDC_STATION_HORIZON})
        GetDlgItem(static_cast<int>(id))->EnableWindow(enable);
    GetDlgItem(IDCANCEL)->EnableWindow(enable);
}

void CStationDlg::EnableDelete()
{
    const CStation* pStation = m_editor.GetStation(m_editor.m_nSelected);
    // Delete stays disabled when nothing is selected, or when any observation uses the selected
    // station.
    GetDlgItem(IDC_STATION_DELETE)
        ->EnableWindow(pStation != nullptr && !m_doc.RegistryObservations().IsStationUsed(pStation));
}

void CStationDlg::EnableXYCoordinate()
{
    GetDlgItem(IDC_STATION_XY)->EnableWindow(m_editor.m_fields.IsXYCoordinateEnabled());
}

void CStationDlg::ShowCheck(const CStationCheck& check)
{
    AfxMessageBox(check.m_strMessage, MB_OK | MB_ICONEXCLAMATION);
    // The focus moves only when the control named in the check exists.
    if (CWnd* pWnd = GetDlgItem(check.m_nFocusControl))
        GotoDlgCtrl(pWnd);
}

void CStationDlg::OnSelchangeList()
{
    CListBox& list = List();
    // A refused field stays to be mended, on the row it belongs to.
    if (!MayShowAnotherRow(*this, m_shown)) {
        // Putting back the row the editor still holds undoes the user's click.
        list.SetCurSel(m_editor.m_nSelected);
        return;
    }
    const int index = list.GetCurSel();
    // A change with no row selected changes nothing.
    if (index < 0)
        return;
    // Select loads the station into m_fields. The exchange shows it, and retaking m_shown makes
    // the new row count as unchanged.
    m_editor.Select(index);
    EnableDelete();
    UpdateData(FALSE);
    EnableXYCoordinate();
    list.SetCurSel(index);
    GotoDlgCtrl(&list);
    m_shown.Take(*this);
}

BOOL CStationDlg::AddStation()
{
    // The caller has already moved the controls into m_fields. The editor may report success
    // without growing the list; then only the snapshot is retaken.
    CStationCheck check;
    const int before = m_editor.GetCount();
    if (!m_editor.Add(&check)) {
        ShowCheck(check);
        return FALSE;
    }
    UpdateData(FALSE);  // the seconds as stored
    if (m_editor.GetCount() == before) {
        m_shown.Take(*this);
        return TRUE;  // the list already shows that line
    }
    CListBox& list = List();
    list.AddString(m_editor.GetLine(m_editor.m_nSelected));
    FitListColumns();
    // The first station enables the buttons that need a row.
    if (m_editor.GetCount() == 1)
        EnableListButtons();
    list.SetCurSel(m_editor.m_nSelected);
    EnableDelete();
    GotoDlgCtrl(&list);
    m_shown.Take(*this);
    return TRUE;
}

void CStationDlg::OnAdd()
{
    // AddStation works on m_fields, so the controls must be validated into it first.
    if (!UpdateData(TRUE))
        return;
    AddStation();
}

void CStationDlg::OnUpdate() { StoreSelected(&CStationEditor::Update); }

void CStationDlg::OnDelete()
{
    CListBox& list = List();
    const int index = list.GetCurSel();
    if (index < 0)
        return;
    // Delete removes the clicked row, not an earlier selection of the editor.
    m_editor.m_nSelected = index;
    // Whether observations use the station is passed to the editor, and the editor decides whether
    // to refuse.
    const BOOL used = m_doc.RegistryObservations().IsStationUsed(m_editor.GetStation(index));
    CStationCheck check;
    if (!m_editor.Delete(used, &check)) {
        AfxMessageBox(check.m_strMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The row is removed only after the editor agrees, which keeps the list and the editor
    // aligned.
    list.DeleteString(static_cast<UINT>(index));
    FitListColumns();
    // Shows m_fields as the editor left them after the deletion.
    UpdateData(FALSE);
    EnableXYCoordinate();
    if (m_editor.GetCount() > 0) {
        list.SetCurSel(m_editor.m_nSelected);
        EnableDelete();
        GotoDlgCtrl(&list);
    } else {
        // An emptied list disables the row buttons and Cancel.
        EnableListButtons();
    }
    m_shown.Take(*this);
}

// The fields go into the station only after the checks of Update, and its
// line is rebuilt with them.
void CStationDlg::StoreMapOrHorizon() { StoreSelected(&CStationEditor::StoreMapOrHorizon); }

// Stores the fields into the selected station with the editor's operation
// and shows its new line.
void CStationDlg::StoreSelected(BOOL (CStationEditor::*store)(CStationCheck*))
{
    CListBox& list = List();
    const int index = list.GetCurSel();
    // With no row selected, nothing is stored and the fields are not even validated.
    if (index < 0)
        return;
    if (!UpdateData(TRUE))
        return;
    // The selected list row decides which station receives the fields.
    m_editor.m_nSelected = index;
    CStationCheck check;
    if (!(m_editor.*store)(&check)) {
        ShowCheck(check);
        return;
    }
    UpdateData(FALSE);  // the seconds as stored
    // The row is deleted and inserted again at the same index, because the list has no in-place
    // edit.
    list.DeleteString(static_cast<UINT>(index));
    list.InsertString(index, m_editor.GetLine(index));
    FitListColumns();
    list.SetCurSel(index);
    m_shown.Take(*this);
}

void CStationDlg::OnMap()
{
    // The fields are stored after the map: a refused one is mended first.
    if (!UpdateData(TRUE))
        return;
    // The map dialog works on copies. m_fields.m_map changes only after its OK, and Cancel leaves
    // everything as it was.
    CMapDlg dlg;
    const CMap& map = m_editor.m_fields.m_map;
    dlg.m_strPublisher = map.m_strPublisher;
    dlg.m_strName = map.m_strName;
    dlg.m_strScale = map.m_strScale;
    dlg.m_nYear = map.m_nYear;
    if (dlg.DoModal() != IDOK)
        return;
    CMap& working = m_editor.m_fields.m_map;
    working.m_strPublisher = dlg.m_strPublisher;
    working.m_strName = dlg.m_strName;
    working.m_strScale = dlg.m_strScale;
    working.m_nYear = dlg.m_nYear;
    // If no row is selected or the store is refused, the new map stays only in m_fields, to go in
    // with a later Add or Update.
    StoreMapOrHorizon();
}

void CStationDlg::OnHorizon()
{
    if (!UpdateData(TRUE))
        return;
    CLocalHorizonDlg dlg;
    const CLocalHorizon& horizon = m_editor.m_fields.m_horizon;
    // The horizon dialog shows the city to name the station.
    dlg.m_strStation = m_editor.m_fields.m_strCity;
    dlg.m_nOnOff = horizon.m_nOnOff;
    for (int i = 0; i < g_nHorizonPoints; ++i)
        dlg.m_adAltitude[i] = horizon.m_adAltitude[i];
    if (dlg.DoModal() != IDOK)
        return;
    CLocalHorizon& working = m_editor.m_fields.m_horizon;
    working.m_nOnOff = dlg.m_nOnOff;
    for (int i = 0; i < g_nHorizonPoints; ++i)
        working.m_adAltitude[i] = dlg.m_adAltitude[i];
    // The horizon is stored the same way as the map.
    StoreMapOrHorizon();
}

void CStationDlg::OnXYCoordinate()
{
    if (!UpdateData(TRUE))
        return;
    // A country typed, not chosen from the list, leaves the button as it
    // was: the grid is for "The Netherlands" only.
    if (!m_editor.m_fields.IsXYCoordinateEnabled()) {
        EnableXYCoordinate();
        return;
    }
    CRdCoordinatesDlg dlg;
    // The dialog gets a copy of the fields and runs on it. Only an OK applies the result back.
    m_editor.m_fields.FillRdCoordinates(dlg.m_fields);
    if (dlg.DoModal() != IDOK)
        return;
    m_editor.m_fields.ApplyRdCoordinates(dlg.m_fields);
    // The new values are shown first because OnUpdate reads the controls back. Otherwise the old
    // position would overwrite the new one before it is stored.
    UpdateData(FALSE);
    OnUpdate();
}

void CStationDlg::OnSelchangeCountry()
{
    auto* country = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_COUNTRY));
    // Copied first, because the exchange below overwrites m_strShownCountry with the new
    // selection.
    const CString shown = m_strShownCountry;
    if (!UpdateData(TRUE)) {
        // The refused field stays to be mended with the country it was
        // entered for, which the XY button still follows.
        const int row = country->FindStringExact(-1, shown);
        // FindStringExact gives -1 for typed text. No row is then selected, and the text itself is
        // put back.
        country->SetCurSel(row);
        if (row < 0)
            country->SetWindowText(shown);
        m_strShownCountry = shown;
        return;
    }
    // The row just chosen, whatever the edit part showed before.
    const int index = country->GetCurSel();
    if (index >= 0) {
        // While the selection changes, the edit part may still show the old text, so the exchange
        // may have read that. The chosen row's text replaces it.
        country->GetLBText(index, m_editor.m_fields.m_strCountry);
        m_strShownCountry = m_editor.m_fields.m_strCountry;
    }
    EnableXYCoordinate();
}

void CStationDlg::OnEditchangeCountry() { m_strShownCountry = GetDlgItem(IDC_STATION_COUNTRY)->GetWindowText(); }

void CStationDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // OkClose means nothing is pending to add. With stations in the list, the user may still be
    // sent back to changes the snapshot shows as unstored.
    if (m_editor.OnOk() == CStationEditor::OkClose) {
        if (m_editor.GetCount() > 0 && GoBackToUnstoredChanges(m_shown, *this))
            return;
        EndDialog(IDOK);
        return;
    }
    // Otherwise the fields hold a station that was never added. Yes adds it, and a refused add
    // keeps the dialog open; No closes without it.
    if (AfxMessageBox(g_strMsgStationUnsaved, MB_YESNO | MB_ICONQUESTION) == IDYES && !AddStation())
        return;
    EndDialog(IDOK);
}

void EditStationsWithDialog(CRegistryDocument& doc, CPredictionGridChoice* pPredictionSet)
{
    // The choice goes with the stations stored: Cancel, which drops them,
    // leaves it as it was.
    CPredictionGridChoice choice = pPredictionSet ? *pPredictionSet : CPredictionGridChoice();
    // Stays IDCANCEL unless the dialog runs and returns something else.
    int result = IDCANCEL;
    // EditStations hands over the working list to edit. The lambda returns the dialog's result to
    // it.
    doc.RegistrySettings().EditStations(doc, [&](CObList& working) {
        // The dialog edits a copy of the grid choice, so the caller's choice changes only after
        // IDOK.
        CStationDlg dlg(working, doc, pPredictionSet ? &choice : nullptr);
        result = dlg.DoModal();
        return result;
    });
    if (pPredictionSet && result == IDOK)
        *pPredictionSet = choice;
}
