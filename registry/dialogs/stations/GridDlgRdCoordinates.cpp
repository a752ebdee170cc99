/*
 * Converts an RD grid position, X and Y with a height Z, into geographic longitude, latitude and
 * height, which are shown as read-only text beside the edits. Clicking either grid button, or
 * leaving an edit, moves the controls into m_fields, recomputes the geographic values there and
 * shows them again. The caller fills m_fields before DoModal. OnInitDialog opens it before the
 * base call shows it. OK validates once more, calls Accept and closes.
 */
#include "registry/dialogs/stations/GridDlgRdCoordinates.h"

CRdCoordinatesDlg::CRdCoordinatesDlg() : CDialog(IDD_RD_COORDINATES)
{
    // Switching the grid recomputes at once, and it also changes the ranges that X and Y are
    // checked against.
    MapClicked(IDC_RD_NEW, &CRdCoordinatesDlg::Recompute);
    MapClicked(IDC_RD_OLD, &CRdCoordinatesDlg::Recompute);
    MapNotify(IDC_RD_X, EN_KILLFOCUS, &CRdCoordinatesDlg::OnLeaveField);
    MapNotify(IDC_RD_Y, EN_KILLFOCUS, &CRdCoordinatesDlg::OnLeaveField);
    MapNotify(IDC_RD_Z, EN_KILLFOCUS, &CRdCoordinatesDlg::OnLeaveField);
}

void CRdCoordinatesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Nederlandse XY Coordinaten").Size(230, 150);
    t.GroupBox("XY Co\xF6rdinatenstelsel:", IDC_STATIC, 7, 5, 216, 38);
    t.RadioButton("RD-nieuw (&na 1968)", IDC_RD_NEW, 13, 16, 100, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("RD-oud (&voor 1968)", IDC_RD_OLD, 13, 28, 100, 10);
    t.LText("X:", IDC_STATIC, 7, 53, 20, 8);
    t.EditText(IDC_RD_X, 30, 51, 60, 12);
    t.LText("km", IDC_STATIC, 94, 53, 15, 8);
    t.LText("Y:", IDC_STATIC, 7, 71, 20, 8);
    t.EditText(IDC_RD_Y, 30, 69, 60, 12);
    t.LText("km", IDC_STATIC, 94, 71, 15, 8);
    t.LText("Z:", IDC_STATIC, 7, 89, 20, 8);
    t.EditText(IDC_RD_Z, 30, 87, 60, 12);
    t.LText("m", IDC_STATIC, 94, 89, 15, 8);
    t.LText("Lengte:", IDC_STATIC, 118, 53, 35, 8);
    t.LText("", IDC_RD_LONGITUDE_TEXT, 155, 53, 68, 8);
    t.LText("Breedte:", IDC_STATIC, 118, 71, 35, 8);
    t.LText("", IDC_RD_LATITUDE_TEXT, 155, 71, 68, 8);
    t.LText("Hoogte:", IDC_STATIC, 118, 89, 35, 8);
    t.LText("", IDC_RD_HEIGHT_TEXT, 155, 89, 68, 8);
    t.DefPushButton("&OK", IDOK, 116, 128, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 173, 128, 50, 14);
}

BOOL CRdCoordinatesDlg::OnInitDialog()
{
    m_fields.Open();
    return CDialog::OnInitDialog();
}

void CRdCoordinatesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_RD_NEW, m_fields.m_nGridSystem);
    DDX_Text(pDX, IDC_RD_X, m_fields.m_dX);
    DDX_Text(pDX, IDC_RD_Y, m_fields.m_dY);
    // The grid ranges apply only when X and Y are both given.
    if (pDX->m_bSaveAndValidate && m_fields.m_dX != 0.0 && m_fields.m_dY != 0.0) {
        const bool oldGrid = m_fields.m_nGridSystem != 0;
        pDX->PrepareEditCtrl(IDC_RD_X);
        // In RD-new, X must lie in 0..280 and Y in 300..625. In RD-old they must lie in -155..125
        // and -163..162. So X 150 passes with RD-new chosen but is refused with RD-old.
        DDV_MinMaxDouble(pDX, m_fields.m_dX, oldGrid ? -155.0 : 0.0, oldGrid ? 125.0 : 280.0);
        pDX->PrepareEditCtrl(IDC_RD_Y);
        DDV_MinMaxDouble(pDX, m_fields.m_dY, oldGrid ? -163.0 : 300.0, oldGrid ? 162.0 : 625.0);
    }
    DDX_Text(pDX, IDC_RD_Z, m_fields.m_dZ);
    // Z is checked on every save, even when X and Y are empty and the grid ranges are skipped.
    DDV_MinMaxDouble(pDX, m_fields.m_dZ, -50.0, 350.0);
    // The geographic texts are only shown, never read back: m_fields computes them.
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, IDC_RD_LONGITUDE_TEXT, m_fields.m_strLongitude);
        DDX_Text(pDX, IDC_RD_LATITUDE_TEXT, m_fields.m_strLatitude);
        DDX_Text(pDX, IDC_RD_HEIGHT_TEXT, m_fields.m_strHeight);
    }
}

void CRdCoordinatesDlg::Recompute()
{
    // When a field is refused, the geographic values stay as they were last shown.
    if (!UpdateData(TRUE))
        return;
    m_fields.Recompute();
    UpdateData(FALSE);
}

void CRdCoordinatesDlg::OnLeaveField()
{
    // m_leave decides whether this leaving validates. When it returns false, nothing is recomputed
    // or shown again.
    if (!m_leave.Take(*this))
        return;
    m_fields.Recompute();
    UpdateData(FALSE);
}

void CRdCoordinatesDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_fields.Accept();
    EndDialog(IDOK);
}
