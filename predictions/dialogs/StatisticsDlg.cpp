/*
 * Opens modal tables of counts from a column of six buttons; each table is handed m_pStatistics
 * through Show. m_bObservations decides which dialog Distribution opens. With it set, Distribution
 * opens the observation table, which also gets m_pDocument; otherwise it opens the observability
 * table. Aperture is disabled when m_bObservations is set.
 */
#include "predictions/dialogs/StatisticsDlg.h"

#include "predictions/dialogs/BinTableDlgs.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PhenomenonDlg.h"
#include "predictions/dialogs/PhenomenonObservabilityDlg.h"

namespace {

// Each table dialog is passed as a CCountsDlg. The pointer is set before DoModal, and the result
// of DoModal is ignored.
void Show(CCountsDlg& dlg, CStatistics* statistics)
{
    dlg.m_pStatistics = statistics;
    dlg.DoModal();
}

}  // namespace

CStatisticsDlg::CStatisticsDlg(CWnd* pParentWnd) : CDialog(IDD_STATISTICS, pParentWnd)
{
    MapClicked(IDC_STAT_DISTRIBUTION, &CStatisticsDlg::OnDistribution);
    MapClicked(IDC_STAT_MAGNITUDE, &CStatisticsDlg::OnMagnitude);
    MapClicked(IDC_STAT_TIME, &CStatisticsDlg::OnTime);
    MapClicked(IDC_STAT_PHASE, &CStatisticsDlg::OnPhase);
    MapClicked(IDC_STAT_ALTITUDE, &CStatisticsDlg::OnAltitude);
    MapClicked(IDC_STAT_APERTURE, &CStatisticsDlg::OnAperture);
}

void CStatisticsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    // Wide enough that a title bar with an icon and three buttons still shows
    // the whole title in a bold title font.
    t.Caption("Statistics").Size(140, 150);
    const struct {
        const char* text;
        UINT id;
    } buttons[] = {
        {"&Distribution", IDC_STAT_DISTRIBUTION}, {"&Magnitude", IDC_STAT_MAGNITUDE},
        {"&Time", IDC_STAT_TIME},                 {"Moon &Phase", IDC_STAT_PHASE},
        {"Altitude &Star", IDC_STAT_ALTITUDE},    {"&Aperture", IDC_STAT_APERTURE},
    };
    // The buttons are stacked 18 units apart. The sixth sits at y=97, and the loop leaves y=115,
    // so OK lands at 121 and ends at 135, inside the height of 150.
    int y = 7;
    for (const auto& b : buttons) {
        t.PushButton(b.text, b.id, 35, y, 70, 14);
        y += 18;
    }
    t.DefPushButton("&OK", IDOK, 35, y + 6, 70, 14);
}

BOOL CStatisticsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Aperture is available only in prediction mode.
    GetDlgItem(IDC_STAT_APERTURE)->EnableWindow(!m_bObservations);
    return TRUE;
}

void CStatisticsDlg::OnDistribution()
{
    // Only the observation distribution table receives the document as well as the counts.
    if (m_bObservations) {
        CPhenomenonDlg dlg(this);
        dlg.m_pDoc = m_pDocument;
        Show(dlg, m_pStatistics);
    } else {
        CPhenomenonObservabilityDlg dlg(this);
        Show(dlg, m_pStatistics);
    }
}

void CStatisticsDlg::OnMagnitude()
{
    CMagnitudesDlg dlg(this);
    Show(dlg, m_pStatistics);
}

void CStatisticsDlg::OnTime()
{
    CTimeUtcDlg dlg(this);
    Show(dlg, m_pStatistics);
}

void CStatisticsDlg::OnPhase()
{
    CMoonPhaseDlg dlg(this);
    Show(dlg, m_pStatistics);
}

void CStatisticsDlg::OnAltitude()
{
    CStarAltitudeDlg dlg(this);
    Show(dlg, m_pStatistics);
}

void CStatisticsDlg::OnAperture()
{
    CApertureDlg dlg(this);
    Show(dlg, m_pStatistics);
}
