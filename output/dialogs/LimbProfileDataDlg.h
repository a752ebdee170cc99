#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"

class CQelDoc;

// The Lunar Limb Profile Data dialog: fifty limb heights of a limb data file
// around a Watts angle at a libration, with the points in a Cassini region
// marked. In prediction data the heights are interpolated for the current
// prediction's distance (the mean distance without one); in raw data they
// are the grid's own, and the fields snap to the grid. Ends at once, before
// it shows, when no limb data file can be opened.
class CLimbProfileDataDlg : public CDialog {
public:
    static constexpr int nRows = 50;

    explicit CLimbProfileDataDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // In prediction data the options first take the current prediction's
    // point, which the fields showed. Stores the source, and in raw data
    // the point, when the user changed one of them. The document is marked
    // modified only when the options changed; Escape leaves them alone.
    void OnOK() override;

    CQelDoc* m_pDoc = nullptr;

    int m_nSource;  // 0 "WATTS.DAT", 1 "MOONLIMB.DAT"
    double m_dWattsAngle;  // degrees, 0 .. 360
    double m_dLatitude;    // libration, degrees, -8 .. 8
    double m_dLongitude;   // libration, degrees, -9 .. 9
    CString m_strAngle[nRows];
    CString m_strCorrection[nRows];
    // The raw-data walk through the grid, tenths of a degree.
    int m_nGridIndex;
    int m_nLongitudeIndex;
    int m_nLatitudeIndex;
    float m_fStep;  // Watts-angle step of the grid, degrees

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSource();
    // A field left: ShowTable, the refusal said once.
    void OnKillFocus();
    // Takes the fields (with validation), fills the table and shows both.
    void ShowTable();
    void FillRows();
    // Moves the fields to the nearest grid point at or after them: Watts
    // angle to an even tenth, librations away from zero to even tenths.
    void SnapToGrid();
    void SetRow(int nRow, double dAngle, double dCorrection, BOOL bCassini);

    // What the fields showed at opening, to tell a change on OK.
    double m_dOpenedWattsAngle = 0.0;
    double m_dOpenedLatitude = 0.0;
    double m_dOpenedLongitude = 0.0;
    CFieldLeave m_leave;  // the librations and the Watts angle
};
