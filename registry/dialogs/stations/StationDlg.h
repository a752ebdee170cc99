#pragma once

// "Station": the editor of the station list. It works on the registry's
// private list of station copies (CSettings::EditStations fills and commits
// it); its rules live in CStationEditor, the dialog moves values between the
// controls and the working fields and shows what the rules return.

#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"
#include "registry/StationEditor.h"

class CRegistryDocument;

constexpr UINT IDD_STATION = 115;

class CStationDlg : public CDialog {
public:
    // stations: the private list of copies, edited in place. pPredictionSet:
    // the prediction set's Dutch-grid choice and graze-interval unit, which
    // every stored station sets (may be null).
    CStationDlg(CObList& stations, CRegistryDocument& doc, CPredictionGridChoice* pPredictionSet);

    CStationEditor m_editor;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSelchangeList();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnMap();
    void OnHorizon();
    void OnXYCoordinate();
    void OnSelchangeCountry();
    void OnEditchangeCountry();

    // Add on the fields as taken; FALSE when the line check refused them.
    BOOL AddStation();
    // Stores the map or horizon just edited, checked as Update checks.
    void StoreMapOrHorizon();
    void StoreSelected(BOOL (CStationEditor::*store)(CStationCheck*));
    void ShowCheck(const CStationCheck& check);
    void EnableListButtons();
    void EnableDelete();
    void EnableXYCoordinate();
    CListBox& List();
    void FitListColumns();

    CRegistryDocument& m_doc;
    CShownFields m_shown;  // the fields as the dialog last showed a station
    CString m_strShownCountry;  // the country field's text as last shown or typed
};

// The Station command: the dialog inside the registry's edit protocol.
void EditStationsWithDialog(CRegistryDocument& doc, CPredictionGridChoice* pPredictionSet);
