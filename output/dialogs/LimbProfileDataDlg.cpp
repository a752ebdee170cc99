/*
 * Shows fifty Watts-angle rows of limb correction or limb height around a chosen point of a limb
 * data file. OnInitDialog picks a source whose file exists, opens it through the shared file
 * object and fills the fields from the current prediction or from the options. Every later change
 * goes through ShowTable, which validates the fields, lets FillRows compute the rows and shows
 * them. In prediction data FillRows writes the walk's angle, librations and distance into the
 * document's predictions object; in raw data it first snaps the fields to the grid. OnOK compares
 * against the values recorded after the first fill.
 */
#include "output/dialogs/LimbProfileDataDlg.h"

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "common/Common.h"
#include "common/WholePart.h"
#include "output/LunarLimbProfiles.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "predictions/Prediction.h"

CLimbProfileDataDlg::CLimbProfileDataDlg(CWnd* pParentWnd)
    : CDialog(IDD_LIMB_PROFILE_DATA, pParentWnd), m_nSource(0), m_dWattsAngle(0.0), m_dLatitude(0.0),
      m_dLongitude(0.0), m_nGridIndex(0), m_nLongitudeIndex(0), m_nLatitudeIndex(0), m_fStep(0.0f)
{
    // Both source radios go to one handler, which reads the checked radio itself.
    MapClicked(IDC_LPD_WATTS, &CLimbProfileDataDlg::OnSource);
    MapClicked(IDC_LPD_MOONLIMB, &CLimbProfileDataDlg::OnSource);
    // Only leaving one of the three fields refreshes the table; typing in them does not.
    MapNotify(IDC_LPD_LONGITUDE, EN_KILLFOCUS, &CLimbProfileDataDlg::OnKillFocus);
    MapNotify(IDC_LPD_LATITUDE, EN_KILLFOCUS, &CLimbProfileDataDlg::OnKillFocus);
    MapNotify(IDC_LPD_WATTS_ANGLE, EN_KILLFOCUS, &CLimbProfileDataDlg::OnKillFocus);
}

void CLimbProfileDataDlg::OnBuildTemplate(CDialogTemplate& t)
{
    // The fields show a value in full precision whole: fifteen digits, a
    // sign, a point and up to four zeros after it.
    constexpr int field = 86;
    constexpr int left = field + 62;     // the left column's groups
    constexpr int table = 7 + left + 5;  // the first group of rows
    // Width: 160 units to the first row group, then five groups of 53 and a 5-unit margin, 430 in
    // all.
    t.Caption("Lunar Limb Profile Data").Size(table + 5 * 53 + 5, 201);
    t.GroupBox("Source Lunar Limb Data", IDC_STATIC, 7, 7, left, 42);
    t.RadioButton("Watts", IDC_LPD_WATTS, 15, 20, 60, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("MoonLimb", IDC_LPD_MOONLIMB, 15, 33, 60, 10);
    t.GroupBox("Libration", IDC_STATIC, 7, 55, left, 46, WS_GROUP);
    t.LText("Longitude:", IDC_STATIC, 13, 69, 36, 8);
    t.EditText(IDC_LPD_LONGITUDE, 50, 67, field, 12, ES_AUTOHSCROLL | WS_GROUP);
    t.LText("\xB0", IDC_STATIC, 52 + field, 69, 5, 8);
    t.LText("Latitude:", IDC_STATIC, 13, 85, 36, 8);
    t.EditText(IDC_LPD_LATITUDE, 50, 83, field, 12);
    t.LText("\xB0", IDC_STATIC, 52 + field, 85, 5, 8);
    t.LText("Watts Angle:", IDC_STATIC, 7, 112, 42, 8);
    t.EditText(IDC_LPD_WATTS_ANGLE, 50, 110, field, 12);
    t.LText("\xB0", IDC_STATIC, 52 + field, 112, 5, 8);
    t.DefPushButton("&OK", IDOK, 7 + (left - 50) / 2, 160, 50, 14, WS_GROUP);

    // Fifty rows in five boxes of ten; row i = group * 10 + row gives the ids IDC_LPD_ANGLE + i
    // and IDC_LPD_CORRECTION + i, and the last row, at y 156, stays inside the box that ends at
    // 177.
    for (int group = 0; group < 5; ++group) {
        const int x = table + group * 53;
        t.GroupBox(group < 2 ? " W.A.       L.C." : " W.A.      L.C.", IDC_STATIC, x, 7, 52, 170);
        for (int row = 0; row < 10; ++row) {
            const int i = group * 10 + row;
            const int y = 21 + row * 15;
            t.RText("", IDC_LPD_ANGLE + i, x + 3, y, 22, 8);
            t.LText("", IDC_LPD_CORRECTION + i, x + 28, y, 22, 8);
        }
    }
    t.LText("W.A. = Watts Angle (\xB0)   L.C. = Limb Correction (\")   Cassini Region (*)", IDC_STATIC, table, 184,
            264, 8);
}

void CLimbProfileDataDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_LPD_WATTS, m_nSource);
    DDX_Text(pDX, IDC_LPD_LONGITUDE, m_dLongitude);
    DDV_MinMaxDouble(pDX, m_dLongitude, -9.0, 9.0);
    DDX_Text(pDX, IDC_LPD_LATITUDE, m_dLatitude);
    DDV_MinMaxDouble(pDX, m_dLatitude, -8.0, 8.0);
    DDX_Text(pDX, IDC_LPD_WATTS_ANGLE, m_dWattsAngle);
    DDV_MinMaxDouble(pDX, m_dWattsAngle, 0.0, 360.0);
    // The row texts are exchanged too, so the UpdateData(FALSE) after FillRows puts the new
    // strings on screen.
    for (int i = 0; i < nRows; ++i) {
        DDX_Text(pDX, static_cast<int>(IDC_LPD_ANGLE) + i, m_strAngle[i]);
        DDX_Text(pDX, static_cast<int>(IDC_LPD_CORRECTION) + i, m_strCorrection[i]);
    }
}

BOOL CLimbProfileDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    // Without a document nothing can be shown; the dialog closes as cancelled.
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CLunarLimbProfiles& options = m_pDoc->m_animations.m_limbProfiles;
    const BOOL watts = files.m_bWattsFull;
    const BOOL moonLimb = files.m_bMoonLimb;
    // A stored source 2 gives way to the prediction's limb source when that is not 2. A source
    // whose file is missing gives way to the other one when only that file exists. The result is
    // written back to the options before the file is opened.
    int source = options.m_nDataSource;
    if (source == 2 && m_pDoc->m_predictions.m_nLimbDataSource != 2)
        source = m_pDoc->m_predictions.m_nLimbDataSource;
    else if (source == 0 && !watts && moonLimb)
        source = 1;
    else if (source == 1 && !moonLimb && watts)
        source = 0;
    options.m_nDataSource = source;
    files.OpenSource(source);
    // Failing to open the chosen source closes the dialog before it shows.
    if (!files.m_bOpen) {
        EndDialog(IDCANCEL);
        return TRUE;
    }

    m_nSource = source;
    // In prediction data the fields show the current prediction's point;
    // the options take it on OK only, so that Escape changes nothing.
    const CPrediction* current = options.m_nDataType == 1 ? m_pDoc->m_predictions.m_pCurrent : nullptr;
    m_dLongitude = current ? current->m_fLibrationLongitude : options.m_dLibrationLongitude;
    m_dLatitude = current ? current->m_fLibrationLatitude : options.m_dLibrationLatitude;
    m_dWattsAngle = current ? current->m_fStationWattsAngle : options.m_dWattsAngle;
    // The step comes from the options only; no field changes it.
    m_fStep = options.m_fStep;
    GetDlgItem(IDC_LPD_WATTS)->EnableWindow(watts);
    GetDlgItem(IDC_LPD_MOONLIMB)->EnableWindow(moonLimb);
    UpdateData(FALSE);
    ShowTable();
    // Recorded after ShowTable: by then the values have been read back from the field text and, in
    // raw data, snapped to the grid, so an untouched OK finds them equal.
    m_dOpenedWattsAngle = m_dWattsAngle;
    m_dOpenedLatitude = m_dLatitude;
    m_dOpenedLongitude = m_dLongitude;
    return TRUE;
}

void CLimbProfileDataDlg::OnSource()
{
    // Kept because UpdateData(TRUE) below already reads the clicked radio into m_nSource.
    const int shown = m_nSource;
    // A refused field stops the click: the source stays.
    if (!UpdateData(TRUE)) {
        m_nSource = shown;
        CheckRadioButton(static_cast<int>(IDC_LPD_WATTS), static_cast<int>(IDC_LPD_MOONLIMB),
                         static_cast<int>(shown == 1 ? IDC_LPD_MOONLIMB : IDC_LPD_WATTS));
        return;
    }
    // Only the two radios count here, so the source becomes 0 or 1.
    m_nSource = GetCheckedRadioButton(IDC_LPD_WATTS, IDC_LPD_MOONLIMB) == static_cast<int>(IDC_LPD_MOONLIMB) ? 1 : 0;
    theFiles.m_limbProfileFiles.OpenSource(m_nSource);
    ShowTable();
}

void CLimbProfileDataDlg::OnKillFocus()
{
    // Take decides whether this leave refreshes; ShowTable runs only when it returns true.
    if (m_leave.Take(*this))
        ShowTable();
}

void CLimbProfileDataDlg::ShowTable()
{
    // A refused field leaves the table and the other fields as they were.
    if (!UpdateData(TRUE))
        return;
    FillRows();
    UpdateData(FALSE);
}

void CLimbProfileDataDlg::FillRows()
{
    CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    if (m_pDoc->m_animations.m_limbProfiles.m_nDataType == 1) {
        CPredictions& predictions = m_pDoc->m_predictions;
        // u is 25 steps in tenths of a degree, so the first row starts 25 steps before the entered
        // angle and that angle falls on row 25. For step 0.5, (12.5 + 0.00001) * 10 = 125.0001
        // gives u = 125 and a start of angle - 12.5. The 0.00001 keeps a float step stored just
        // below its decimal value from losing a tenth.
        const int u = WholePart((25.0 * m_fStep + 0.00001) * 10.0);
        predictions.m_dWattsAngle = m_dWattsAngle - u / 10.0;
        predictions.m_dLibrationLongitude = m_dLongitude;
        predictions.m_dLibrationLatitude = m_dLatitude;
        // Without a current prediction the mean Moon distance is used.
        predictions.m_dMoonDistance =
            predictions.m_pCurrent ? predictions.m_pCurrent->m_fMoonDistance : CLunarLimbProfiles::dMeanMoonDistance;
        // The predictions object's Watts angle is the running angle of the walk. Each row reads
        // it, then it advances by one step and is reduced with Reduce_0_360, so it ends one step
        // past the last row.
        for (int i = 0; i < nRows; ++i) {
            const double angle = predictions.m_dWattsAngle;
            const double correction =
                files.GetLimbCorrection(angle, m_dLongitude, m_dLatitude, predictions.m_dMoonDistance);
            SetRow(i, angle, correction, files.IsCassiniRegion(angle, m_dLongitude, m_dLatitude));
            predictions.m_dWattsAngle += m_fStep;
            Reduce_0_360(&predictions.m_dWattsAngle);
        }
        return;
    }
    // Raw data reads the grid's own heights, so the fields are first moved onto grid points;
    // ShowTable then shows the moved values.
    SnapToGrid();
    for (int i = 0; i < nRows; ++i) {
        double height = 0.0;
        files.ReadLimbHeight(m_nGridIndex, m_nLongitudeIndex, m_nLatitudeIndex, &height);
        // The grid index counts tenths of a degree: index 1234 shows 123.4.
        const double angle = m_nGridIndex / 10.0;
        SetRow(i, angle, height, files.IsCassiniRegion(angle, m_dLongitude, m_dLatitude));
        // Advances by the step in tenths, truncated, and is reduced with Reduce_0_3600.
        m_nGridIndex = WholePart(m_nGridIndex + 10.0 * m_fStep);
        Reduce_0_3600(&m_nGridIndex);
    }
}

void CLimbProfileDataDlg::SnapToGrid()
{
    // The Watts angle is truncated to tenths and raised by one when odd: 123.35 gives 1233, then
    // 1234, so 123.4. 123.45 gives 1234 and also stays at 123.4.
    int t = WholePart(10.0 * m_dWattsAngle);
    if (t % 2 != 0)
        ++t;
    m_dWattsAngle = t / 10.0;
    // The walk starts 250 * step tenths before the snapped angle, again on an even tenth. With t
    // 1234 and step 2 the start is 734, so the first row shows 73.4 and row 25 comes back to 1234.
    m_nGridIndex = WholePart(t - 250.0 * m_fStep);
    if (m_nGridIndex % 2 != 0)
        ++m_nGridIndex;
    Reduce_0_3600(&m_nGridIndex);
    m_nLongitudeIndex = EvenTenths(m_dLongitude);
    m_nLatitudeIndex = EvenTenths(m_dLatitude);
    // The fields take the grid point that the indexes name, so the point shown is the one read.
    m_dLongitude = m_nLongitudeIndex / 10.0;
    m_dLatitude = m_nLatitudeIndex / 10.0;
}

void CLimbProfileDataDlg::SetRow(int nRow, double dAngle, double dCorrection, BOOL bCassini)
{
    // The angle has one decimal and the correction two. The correction is followed by '*' in a
    // Cassini region or by a space, so both kinds of row have the same length.
    m_strAngle[nRow].Format("%.1f", dAngle);
    m_strCorrection[nRow].Format("%.2f%c", dCorrection, bCassini ? '*' : ' ');
}

void CLimbProfileDataDlg::OnOK()
{
    // A refused field keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    CLunarLimbProfiles& options = m_pDoc->m_animations.m_limbProfiles;
    // The result of FollowPrediction alone decides whether taking the prediction's point marks the
    // document modified.
    if (options.FollowPrediction(m_pDoc->m_predictions.m_pCurrent))
        m_pDoc->SetModifiedFlag();
    const bool raw = options.m_nDataType != 1;
    // Snapped here so that values typed but not yet snapped are compared and stored as grid
    // points, like the opening values.
    if (raw)
        SnapToGrid();
    // Compared with what the fields showed at opening: the text of a field
    // need not give back the stored double to the last bit.
    const bool changed = m_nSource != options.m_nDataSource || m_dWattsAngle != m_dOpenedWattsAngle ||
                         m_dLatitude != m_dOpenedLatitude || m_dLongitude != m_dOpenedLongitude;
    // In prediction data only the source is stored; FollowPrediction has already taken the point.
    if (changed) {
        options.m_nDataSource = m_nSource;
        if (raw) {
            options.m_dLibrationLatitude = m_dLatitude;
            options.m_dLibrationLongitude = m_dLongitude;
            options.m_dWattsAngle = m_dWattsAngle;
        }
        m_pDoc->SetModifiedFlag();
    }
    EndDialog(IDOK);
}
