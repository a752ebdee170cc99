/*
 * Edits the limb-profile options through a full set of member copies. LoadFrom fills them from an
 * options record, DDX moves them to and from the controls, and StoreTo writes them back only on a
 * valid OK. The constructor loads the defaults, OnInitDialog replaces them with the document's
 * record when there is one, and EnableSources then corrects the source boxes from the limb files
 * found. Clicking a limb shape or the landscape box revalidates the fields and, with the graze
 * curve chosen, resets both scales.
 */
#include "output/dialogs/LimbProfileOptionsDlg.h"

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "common/WholePart.h"
#include "output/LunarLimbProfiles.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "shared/Messages.h"

CLimbProfileOptionsDlg::CLimbProfileOptionsDlg(CWnd* pParentWnd) : CDialog(IDD_LIMB_PROFILE_OPTIONS, pParentWnd)
{
    // Defaults first, so the members hold values even when no document is given.
    LoadFrom(CLunarLimbProfiles());
    MapClicked(IDC_LPO_STRAIGHT, &CLimbProfileOptionsDlg::OnLimbShape);
    MapClicked(IDC_LPO_GRAZE, &CLimbProfileOptionsDlg::OnLimbShape);
    // The Landscape box shares the limb-shape handler, so toggling it also revalidates the fields
    // and, with the graze curve chosen, resets the scales.
    MapClicked(IDC_LPO_LANDSCAPE, &CLimbProfileOptionsDlg::OnLimbShape);
    MapClicked(IDC_LPO_DEFAULT, &CLimbProfileOptionsDlg::OnDefault);
}

void CLimbProfileOptionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Lunar Limb Profile Options").Size(240, 261);
    t.LText("Limb Source:", IDC_STATIC, 7, 9, 50, 8);
    t.CheckBox("W&atts data", IDC_LPO_WATTS_DATA, 62, 8, 70, 10);
    t.CheckBox("Moo&nLimb data", IDC_LPO_MOONLIMB_DATA, 140, 8, 80, 10);
    t.LText("Data Type:", IDC_STATIC, 7, 25, 50, 8);
    t.RadioButton("&Raw data", IDC_LPO_RAW, 62, 24, 70, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Prediction data", IDC_LPO_PREDICTION, 140, 24, 80, 10);
    t.LText("Lunar Limb:", IDC_STATIC, 7, 41, 50, 8, WS_GROUP);
    t.RadioButton("&Straight", IDC_LPO_STRAIGHT, 62, 40, 70, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Graze curve", IDC_LPO_GRAZE, 140, 40, 80, 10);
    t.CheckBox("&X-Axis", IDC_LPO_X_AXIS, 7, 58, 45, 10, WS_GROUP);
    t.CheckBox("&Y-Axis", IDC_LPO_Y_AXIS, 55, 58, 45, 10);
    t.CheckBox("&Landscape View", IDC_LPO_LANDSCAPE, 103, 58, 70, 10);
    t.CheckBox("Object &Trail", IDC_LPO_OBJECT_TRAIL, 176, 58, 60, 10);

    // Values, tick marks and grid lines of one axis, in a group box.
    auto axis = [&t](LPCTSTR title, int x, int y, int height, LPCTSTR values, UINT first) {
        t.GroupBox(title, IDC_STATIC, x, y, 104, height);
        t.CheckBox(values, first, x + 6, y + 12, 90, 10);
        t.CheckBox("Tick Marks", first + 1, x + 6, y + 25, 90, 10);
        t.CheckBox("Grid Lines", first + 2, x + 6, y + 38, 90, 10);
    };
    // The Watts and Limb boxes are 76 high to leave room for the scale field at y 131 under their
    // three boxes.
    axis("Watts Angle", 7, 74, 76, "&Watts Angle Values", IDC_LPO_WATTS_VALUES);
    t.LText("Scale:", IDC_STATIC, 13, 131, 24, 8);
    t.EditText(IDC_LPO_WATTS_SCALE, 38, 129, 34, 12);
    t.FieldName(IDC_LPO_WATTS_SCALE, "Watts Angle Scale");
    t.LText("degrees", IDC_STATIC, 76, 131, 30, 8);
    axis("Limb", 123, 74, 76, "Limb &Values", IDC_LPO_LIMB_VALUES);
    t.LText("Scale:", IDC_STATIC, 129, 131, 22, 8);
    t.EditText(IDC_LPO_LIMB_SCALE, 152, 129, 28, 12);
    t.FieldName(IDC_LPO_LIMB_SCALE, "Limb Scale");
    t.LText("arc seconds", IDC_STATIC, 182, 131, 43, 8);
    // The Grazes box at y 155 holds the Time and Distance axes, each 60 high and without a scale.
    t.GroupBox("Grazes", IDC_STATIC, 7, 155, 226, 78);
    axis("Time", 13, 166, 60, "&Minute Values", IDC_LPO_MINUTE_VALUES);
    axis("Distance", 123, 166, 60, "D&istance Values", IDC_LPO_DISTANCE_VALUES);

    t.DefPushButton("&OK", IDOK, 35, 240, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 95, 240, 50, 14);
    t.PushButton("&Default", IDC_LPO_DEFAULT, 155, 240, 50, 14);
}

void CLimbProfileOptionsDlg::LoadFrom(const CLunarLimbProfiles& o)
{
    // Mirrors StoreTo field by field. A member added to one must be added to the other, or it is
    // either not shown or not saved.
    m_bWattsData = o.m_bWattsData;
    m_bMoonLimbData = o.m_bMoonLimbData;
    m_nDataType = o.m_nDataType;
    // The graze flag serves directly as the radio index: FALSE is Straight, TRUE Graze curve.
    m_nLimbShape = o.m_bGrazeCurve;
    m_bXAxis = o.m_bXAxis;
    m_bYAxis = o.m_bYAxis;
    m_bLandscape = o.m_bLandscape;
    m_bObjectTrail = o.m_bObjectTrail;
    m_bWattsValues = o.m_bWattsValues;
    m_bWattsTicks = o.m_bWattsTicks;
    m_bWattsGrid = o.m_bWattsGrid;
    m_dWattsScale = o.m_dWattsScale;
    m_bLimbValues = o.m_bLimbValues;
    m_bLimbTicks = o.m_bLimbTicks;
    m_bLimbGrid = o.m_bLimbGrid;
    m_dLimbScale = o.m_dLimbScale;
    m_bMinuteValues = o.m_bMinuteValues;
    m_bMinuteTicks = o.m_bMinuteTicks;
    m_bMinuteGrid = o.m_bMinuteGrid;
    m_bDistanceValues = o.m_bDistanceValues;
    m_bDistanceTicks = o.m_bDistanceTicks;
    m_bDistanceGrid = o.m_bDistanceGrid;
}

void CLimbProfileOptionsDlg::StoreTo(CLunarLimbProfiles& o) const
{
    o.m_bWattsData = m_bWattsData;
    o.m_bMoonLimbData = m_bMoonLimbData;
    o.m_nDataType = m_nDataType;
    // The radio index, 0 or 1, goes back as the graze flag.
    o.m_bGrazeCurve = m_nLimbShape;
    o.m_bXAxis = m_bXAxis;
    o.m_bYAxis = m_bYAxis;
    o.m_bLandscape = m_bLandscape;
    o.m_bObjectTrail = m_bObjectTrail;
    o.m_bWattsValues = m_bWattsValues;
    o.m_bWattsTicks = m_bWattsTicks;
    o.m_bWattsGrid = m_bWattsGrid;
    o.m_dWattsScale = m_dWattsScale;
    o.m_bLimbValues = m_bLimbValues;
    o.m_bLimbTicks = m_bLimbTicks;
    o.m_bLimbGrid = m_bLimbGrid;
    o.m_dLimbScale = m_dLimbScale;
    o.m_bMinuteValues = m_bMinuteValues;
    o.m_bMinuteTicks = m_bMinuteTicks;
    o.m_bMinuteGrid = m_bMinuteGrid;
    o.m_bDistanceValues = m_bDistanceValues;
    o.m_bDistanceTicks = m_bDistanceTicks;
    o.m_bDistanceGrid = m_bDistanceGrid;
}

void CLimbProfileOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_LPO_WATTS_DATA, m_bWattsData);
    DDX_Check(pDX, IDC_LPO_MOONLIMB_DATA, m_bMoonLimbData);
    DDX_Radio(pDX, IDC_LPO_RAW, m_nDataType);
    DDX_Radio(pDX, IDC_LPO_STRAIGHT, m_nLimbShape);
    DDX_Check(pDX, IDC_LPO_X_AXIS, m_bXAxis);
    DDX_Check(pDX, IDC_LPO_Y_AXIS, m_bYAxis);
    DDX_Check(pDX, IDC_LPO_LANDSCAPE, m_bLandscape);
    DDX_Check(pDX, IDC_LPO_OBJECT_TRAIL, m_bObjectTrail);
    DDX_Check(pDX, IDC_LPO_WATTS_VALUES, m_bWattsValues);
    DDX_Check(pDX, IDC_LPO_WATTS_TICKS, m_bWattsTicks);
    DDX_Check(pDX, IDC_LPO_WATTS_GRID, m_bWattsGrid);
    DDX_Text(pDX, IDC_LPO_WATTS_SCALE, m_dWattsScale);
    // Checked by its whole part: 360.5 passes, 5.9 does not.
    DDV_MinMaxInt(pDX, WholePart(m_dWattsScale), 6, 360);
    DDX_Check(pDX, IDC_LPO_LIMB_VALUES, m_bLimbValues);
    DDX_Check(pDX, IDC_LPO_LIMB_TICKS, m_bLimbTicks);
    DDX_Check(pDX, IDC_LPO_LIMB_GRID, m_bLimbGrid);
    DDX_Text(pDX, IDC_LPO_LIMB_SCALE, m_dLimbScale);
    // Unlike the Watts scale, the limb scale is checked as a double, fraction included.
    DDV_MinMaxDouble(pDX, m_dLimbScale, 1.0, 500.0);
    DDX_Check(pDX, IDC_LPO_MINUTE_VALUES, m_bMinuteValues);
    DDX_Check(pDX, IDC_LPO_MINUTE_TICKS, m_bMinuteTicks);
    DDX_Check(pDX, IDC_LPO_MINUTE_GRID, m_bMinuteGrid);
    DDX_Check(pDX, IDC_LPO_DISTANCE_VALUES, m_bDistanceValues);
    DDX_Check(pDX, IDC_LPO_DISTANCE_TICKS, m_bDistanceTicks);
    DDX_Check(pDX, IDC_LPO_DISTANCE_GRID, m_bDistanceGrid);
}

BOOL CLimbProfileOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a document the constructor's defaults stay, and OK stores nothing.
    if (m_pDoc)
        LoadFrom(m_pDoc->m_animations.m_limbProfiles);
    // Runs before UpdateData(FALSE), so the boxes show the corrected sources.
    EnableSources();
    UpdateData(FALSE);
    return TRUE;
}

void CLimbProfileOptionsDlg::EnableSources()
{
    const CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    const BOOL watts = files.m_bWattsFull;
    const BOOL moonLimb = files.m_bMoonLimb;
    // With both files found the stored choice stands. Otherwise each box follows its file: Watts
    // found and MoonLimb not gives Watts checked and MoonLimb unchecked and disabled. With neither
    // file found both boxes are cleared, and OK then refuses.
    if (!watts || !moonLimb) {
        m_bWattsData = watts;
        m_bMoonLimbData = moonLimb;
    }
    GetDlgItem(IDC_LPO_WATTS_DATA)->EnableWindow(watts);
    GetDlgItem(IDC_LPO_MOONLIMB_DATA)->EnableWindow(moonLimb);
}

void CLimbProfileOptionsDlg::OnLimbShape()
{
    // Kept because UpdateData(TRUE) reads the click into these members before it can fail.
    const int shape = m_nLimbShape;
    const BOOL landscape = m_bLandscape;
    if (!UpdateData(TRUE)) {
        // The refused scale stays to be mended; the click is undone, so that
        // no graze curve is shown with scales it did not set.
        m_nLimbShape = shape;
        m_bLandscape = landscape;
        CheckRadioButton(static_cast<int>(IDC_LPO_STRAIGHT), static_cast<int>(IDC_LPO_GRAZE),
                         static_cast<int>(shape == 1 ? IDC_LPO_GRAZE : IDC_LPO_STRAIGHT));
        CheckDlgButton(static_cast<int>(IDC_LPO_LANDSCAPE), landscape ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // Any accepted click while the graze curve is chosen, Landscape included, overwrites the typed
    // scales with 10 degrees and 5 arc seconds.
    if (m_nLimbShape == 1) {
        m_dWattsScale = 10.0;
        m_dLimbScale = 5.0;
    }
    // Shows the reset scales; with the straight limb it shows back the values just read.
    UpdateData(FALSE);
}

// Every value goes back to its default, the sources too, whichever files
// exist; what the fields held does not matter.
void CLimbProfileOptionsDlg::OnDefault()
{
    LoadFrom(CLunarLimbProfiles());
    // EnableSources is not called here, so the box of a missing file can come back checked, though
    // disabled, if the default checks it.
    UpdateData(FALSE);
}

void CLimbProfileOptionsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Checked only after the fields pass validation; focus goes to the Watts box.
    if (!m_bWattsData && !m_bMoonLimbData) {
        AfxMessageBox(g_strMsgNoLimbSource, MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_LPO_WATTS_DATA));
        return;
    }
    if (m_pDoc) {
        // With a document, the document is marked modified on every OK, whether or not anything
        // changed.
        StoreTo(m_pDoc->m_animations.m_limbProfiles);
        m_pDoc->SetModifiedFlag();
    }
    EndDialog(IDOK);
}
