/*
 * Shows the current graze prediction's Watts angle, vertical scale and declination error, and
 * lists its graze points under geographic or grid headings. Point lines and headings arrive as
 * blank-padded text. Columns splits them at runs of two or more blanks, and TabbedColumns rejoins
 * them with tabs. One set of tab stops, worked out while the template is built, then places both
 * the list text and the heading labels. OnInitDialog needs m_pDoc set beforehand, and Coordinates
 * switches between the two forms and refills the list.
 */
#include "predictions/dialogs/GrazeDetailsDlg.h"

#include <vector>

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "registry/ObsTelSta.h"
#include "registry/Station.h"
#include "registry/StationCountries.h"
#include "registry/dialogs/stations/GridDlgCoordinateSystem.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

namespace {

constexpr int kListX = 7;

// The parts of a point's line or of a heading between runs of two or more
// blanks.
std::vector<CString> Columns(const CString& line)
{
    std::vector<CString> parts;
    int blanks = 0;
    // Leading and trailing blanks start no part, and a single blank stays inside a part. For
    // example, "  28 12  23 58 " gives "28 12" and "23 58"; an empty or all-blank line gives no
    // parts.
    for (int i = 0; i < line.GetLength(); ++i) {
        if (line[i] == ' ') {
            ++blanks;
            continue;
        }
        if (parts.empty() || blanks >= 2)
            parts.emplace_back();
        else if (blanks == 1)
            parts.back() += ' ';
        blanks = 0;
        parts.back() += line[i];
    }
    return parts;
}

// The parts tab-separated: each starts at its stop, whatever the widths of
// the blanks and digits before it in the dialog font.
CString TabbedColumns(const CString& line)
{
    CString tabbed;
    for (const CString& part : Columns(line))
        tabbed += (tabbed.IsEmpty() ? "" : "\t") + part;
    return tabbed;
}

// Stops that fit both headings and the widest line of either form, so that
// the headings can stand at them whichever form the list shows.
std::vector<int> GrazeListTabStops()
{
    CString date, time, longitude, latitude, grid;
    int d = 0, m = 0;
    double s = 0.0;
    ConvertDMYToDate(28, 12, 8888, 1, &date);
    ConvertHMSToTime(23, 58, 58.0, 1.0, &time);
    ConvertDegreesToDMSD(178.888, 0, &d, &m, &s, &longitude);
    ConvertDegreesToDMSD(88.888, 1, &d, &m, &s, &latitude);
    grid.Format("%3.2f", 888.88);
    const CString dateTime = date + "\t" + time + "\t";
    // Four rows are measured: each heading split into tabbed columns, and one formatted line of
    // each form, either a longitude and latitude or two grid values.
    const std::vector<CString> rows = {TabbedColumns(g_strGrazeHeadingGeographic), TabbedColumns(g_strGrazeHeadingGrid),
                                       dateTime + longitude + "\t" + latitude, dateTime + grid + "\t" + grid};
    return platform::gui::TabStopsToFit(rows);
}

}  // namespace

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
    // One heading at each column's stop; FillList gives them their words.
    constexpr int listWidth = 286;
    // The stops are kept in m_tabStops, because OnInitDialog gives the same stops to the list box
    // that these headings are placed at.
    m_tabStops = GrazeListTabStops();
    const std::vector<int>& stops = m_tabStops;
    // The list's text inset is added, so each label starts where the list text starts rather than
    // at the list's border.
    const int textLeft = kListX + platform::gui::kListTextInset;
    for (UINT i = 0; i < kGrazeHeadings; ++i) {
        const int left = i == 0 ? 0 : stops.at(i - 1);
        // Heading i runs from stop i−1 (0 for the first heading) to stop i; the last heading
        // reaches the list's right edge less the inset. Example: with stops {60, 110} and three
        // headings, the spans are 0–60, 60–110 and 110 to the edge.
        const int right = i < stops.size() ? stops[i] : listWidth - platform::gui::kListTextInset;
        t.LText("", IDC_GD_HEADING_FIRST + i, textLeft + left, 50, right - left, 8);
    }
    // LBS_USETABSTOPS is what makes the list honour the stops set in OnInitDialog.
    t.ListBox(IDC_GD_LIST, kListX, 60, listWidth, 112,
              LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP);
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
    // The Coordinates button is enabled only when there is a station and its country uses the
    // Dutch grid.
    GetDlgItem(IDC_GD_COORDINATES)->EnableWindow(station != nullptr && IsDutchGridCountry(station->m_strCountry));
    // The graze looked at last is the one the graze report lists.
    set.m_pGrazePrediction = set.m_pCurrent;
    static_cast<CListBox*>(GetDlgItem(IDC_GD_LIST))
        ->SetTabStops(static_cast<int>(m_tabStops.size()), m_tabStops.data());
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
        // The unit the run computed the scale in; a line whose distance
        // names none takes the current station's.
        int distanceUnit = p->GrazeDistanceUnit();
        if (distanceUnit < 0) {
            const CObsTelSta* combination = m_pDoc->m_settings.GetCurrentCombination();
            distanceUnit = combination != nullptr && combination->m_pStation != nullptr
                               ? combination->m_pStation->m_nDistanceUnit
                               : 0;
        }
        const char* unit = distanceUnit == 1 ? "miles" : "km";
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
    const std::vector<CString> headings = Columns(m_strHeader);
    for (UINT i = 0; i < kGrazeHeadings; ++i)
        SetDlgItemText(IDC_GD_HEADING_FIRST + i, i < headings.size() ? headings[i] : CString());
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_GD_LIST));
    list->ResetContent();
    // With no current prediction the list is emptied and stays empty.
    const int points = set.m_pCurrent != nullptr ? set.m_pCurrent->m_grazePoints.GetCount() : 0;
    for (int i = 0; i < points; ++i) {
        CString line;
        m_pDoc->FormatGrazePointLine(line, i);
        // Empty lines are skipped, so list row i need not be graze point i.
        if (!line.IsEmpty())
            list->AddString(TabbedColumns(line));
    }
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
}

void CGrazeDetailsDlg::OnCoordinates()
{
    // The coordinate dialog works on m_bDutchGrid itself, so after OK the list is refilled in
    // whichever form is now chosen.
    CCoordinateSystemDlg dlg(&m_pDoc->m_predictions.m_bDutchGrid);
    if (dlg.DoModal() == IDOK)
        FillList();
}
