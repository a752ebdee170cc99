#include "predictions/dialogs/GrazeDetailsDlg.h"

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "registry/ObsTelSta.h"
#include "registry/Station.h"
#include "registry/StationCountries.h"
#include "registry/dialogs/stations/GridDlgCoordinateSystem.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

CGrazeDetailsDlg::CGrazeDetailsDlg(CWnd* pParentWnd) : CDialog(IDD_GRAZE_DETAILS, pParentWnd)
{
    MapClicked(IDC_GD_COORDINATES, &CGrazeDetailsDlg::OnCoordinates);
}

void CGrazeDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Graze Details").Size(300, 200);
    t.LText("Graze Watts Angle:", IDC_STATIC, 7, 9, 90, 8);
    t.LText("", IDC_GD_WATTS_ANGLE, 100, 9, 120, 8);
    t.LText("Vertical Scale:", IDC_STATIC, 7, 21, 90, 8);
    t.LText("", IDC_GD_VERTICAL_SCALE, 100, 21, 120, 8);
    t.LText("Star Declination Error:", IDC_STATIC, 7, 33, 90, 8);
    t.LText("", IDC_GD_DECLINATION_ERROR, 100, 33, 120, 8);
    t.LText("", IDC_GD_HEADER, 9, 50, 284, 8);
    t.ListBox(IDC_GD_LIST, 7, 60, 286, 112, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 90, 179, 55, 14);
    t.PushButton("&Coordinates", IDC_GD_COORDINATES, 155, 179, 55, 14);
}

BOOL CGrazeDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    CPredictions& set = m_pDoc->m_predictions;
    const CStation* station = set.m_pStation;
    GetDlgItem(IDC_GD_COORDINATES)->EnableWindow(station != nullptr && IsDutchGridCountry(station->m_strCountry));
    // The graze looked at last is the one the graze report lists.
    set.m_pGrazePrediction = set.m_pCurrent;
    FillTexts();
    FillList();
    return TRUE;
}

void CGrazeDetailsDlg::FillTexts()
{
    const CPrediction* p = m_pDoc->m_predictions.m_pCurrent;
    m_strWattsAngle.Empty();
    m_strVerticalScale.Empty();
    m_strDeclinationError.Empty();
    if (p != nullptr) {
        const CObsTelSta* combination = m_pDoc->m_settings.GetCurrentCombination();
        const bool miles = combination != nullptr && combination->m_pStation != nullptr &&
                           combination->m_pStation->m_nDistanceUnit == 1;
        const char* unit = miles ? "miles" : "km";
        m_strWattsAngle.Format("%.1f\xB0 (at station)", static_cast<double>(p->m_fStationWattsAngle));
        m_strVerticalScale.Format("%.1f %s/\"", static_cast<double>(p->m_fVerticalScale), unit);
        // A declination error of 0 is one the catalogue does not give.
        const int index = p->m_nXZNumber != 0 ? GetXZIndex(p->m_nXZNumber) : 0;
        const double error = index != 0 ? GetStarErrorDeclination(index) : 0.0;
        if (error != 0.0)
            m_strDeclinationError.Format("%.2f\" (%.2f %s)", error, p->m_fVerticalScale * error, unit);
        else
            m_strDeclinationError = g_strFourteenBlanks;
    }
    SetDlgItemText(IDC_GD_WATTS_ANGLE, m_strWattsAngle);
    SetDlgItemText(IDC_GD_VERTICAL_SCALE, m_strVerticalScale);
    SetDlgItemText(IDC_GD_DECLINATION_ERROR, m_strDeclinationError);
}

void CGrazeDetailsDlg::FillList()
{
    const CPredictions& set = m_pDoc->m_predictions;
    m_strHeader = set.m_bDutchGrid ? g_strGrazeHeadingGrid : g_strGrazeHeadingGeographic;
    SetDlgItemText(IDC_GD_HEADER, m_strHeader);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_GD_LIST));
    list->ResetContent();
    const int points = set.m_pCurrent != nullptr ? set.m_pCurrent->m_grazePoints.GetCount() : 0;
    for (int i = 0; i < points; ++i) {
        CString line;
        m_pDoc->FormatGrazePointLine(line, i);
        if (!line.IsEmpty())
            list->AddString(line);
    }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
}

void CGrazeDetailsDlg::OnCoordinates()
{
    CCoordinateSystemDlg dlg(&m_pDoc->m_predictions.m_bDutchGrid);
    if (dlg.DoModal() == IDOK)
        FillList();
}
