/*
 * Builds the statistics tables. Each dialog is a list of label and bin pairs. OnBuildTemplate lays
 * the pairs out in columns, and Count fills them from the shared CStatistics, reading a total line
 * as m_nTotal. Subclasses choose only the caption, the lines and the column height. Steps and
 * WithTotal make evenly spaced labels and append the total.
 */
#include "predictions/dialogs/BinTableDlgs.h"

#include <algorithm>
#include <utility>

#include "predictions/Statistics.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

namespace {

std::vector<CBinTableDlg::Line> WithTotal(std::vector<CBinTableDlg::Line> lines)
{
    // kTotal marks the total line, so both layout and Count treat it apart from the bins.
    lines.push_back({"Total:", CBinTableDlg::kTotal});
    return lines;
}

std::vector<CBinTableDlg::Line> MagnitudeLines()
{
    // Bin m holds magnitudes m to m + 1.
    std::vector<CBinTableDlg::Line> lines = {{" <  1:", 0}};
    // Bins 1 to 9 get labels from "1 - 2" to "9 - 10"; bins 0 and 10 get their own open-ended
    // labels.
    for (int magnitude = 1; magnitude <= 9; ++magnitude) {
        CString label;
        label.Format("%d - %d:", magnitude, magnitude + 1);
        lines.push_back({label, magnitude});
    }
    lines.push_back({"> 10:", 10});
    return WithTotal(lines);
}

}  // namespace

CBinTableDlg::CBinTableDlg(UINT nIDTemplate, const char* caption, std::vector<Line> lines, int nLinesPerColumn,
                           CWnd* pParentWnd)
    : CCountsDlg(nIDTemplate, pParentWnd), m_caption(caption), m_lines(std::move(lines)),
      m_nLinesPerColumn(nLinesPerColumn)
{
}

std::vector<CBinTableDlg::Line> CBinTableDlg::Steps(int firstBin, int count, int step, const char* format)
{
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        CString label;
        // Steps(61, 10, 10, ...) gives bin 61 the numbers 0 and 10, and bin 70 the numbers 90 and
        // 100.
        label.Format(format, i * step, (i + 1) * step);
        lines.push_back({label, firstBin + i});
    }
    return lines;
}

void CBinTableDlg::OnBuildTemplate(CDialogTemplate& t)
{
    const int columnWidth = 100;
    int columns = 1;
    int row = 0;
    int column = 0;
    int bottom = 0;
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        if (line.bin == kTotal) {
            // Below the last line of the tallest column.
            column = 0;
            // Setting row to the column height plus one leaves one empty row under a full column.
            // With 12 lines per column, the total sits at row 13.
            row = m_nLinesPerColumn + 1;
        } else if (row == m_nLinesPerColumn) {
            ++column;
            row = 0;
            columns = column + 1;
        }
        const int x = 10 + column * columnWidth;
        const int y = 10 + row * 12;
        t.RText(line.label, IDC_COUNT_LABEL_FIRST + static_cast<UINT>(n), x, y, 50, 8);
        // Label ids and count indices both use n, the line's place in m_lines, which is also the
        // order Count returns its values.
        CountText(t, static_cast<int>(n), x + 54, y, 30);
        // bottom ends under the last line placed, which is the total line when there is one.
        bottom = y + 12;
        ++row;
    }
    // Wide enough for the caption in a title bar.
    const int width = std::max(10 + columns * columnWidth, 150);
    t.Caption(m_caption).Size(width, bottom + 30);
    t.DefPushButton("&OK", IDOK, width / 2 - 25, bottom + 10, 50, 14);
}

std::vector<int> CBinTableDlg::Count() const
{
    const CStatistics& statistics = Statistics();
    std::vector<int> counts;
    for (const Line& line : m_lines)
        counts.push_back(line.bin == kTotal ? statistics.m_nTotal : statistics.m_bins[line.bin]);
    return counts;
}

CMagnitudesDlg::CMagnitudesDlg(CWnd* pParentWnd)
    : CBinTableDlg(IDD_MAGNITUDES, "Magnitudes", MagnitudeLines(), 11, pParentWnd)
{
}

// Two columns: 0 to 11 h and 12 to 23 h.
CTimeUtcDlg::CTimeUtcDlg(CWnd* pParentWnd)
    : CBinTableDlg(IDD_TIME_UTC, "Time (UTC)", WithTotal(Steps(29, 24, 1, "%d - %d h:")), 12, pParentWnd)
{
}

CStarAltitudeDlg::CStarAltitudeDlg(CWnd* pParentWnd)
    : CBinTableDlg(IDD_STAR_ALTITUDE, "Star Altitude", WithTotal(Steps(20, 9, 10, "%d\xB0 - %d\xB0:")), 9, pParentWnd)
{
}

CMoonPhaseDlg::CMoonPhaseDlg(CWnd* pParentWnd)
    : CBinTableDlg(IDD_MOON_PHASE, "Moon Phase", WithTotal(Steps(61, 10, 10, "%d - %d %%:")), 10, pParentWnd)
{
}

// With no total line, all eight lines fill a single column of 8.
CApertureDlg::CApertureDlg(CWnd* pParentWnd)
    : CBinTableDlg(IDD_APERTURE, "Aperture",
                   {{" 5 cm:", 53},
                    {"10 cm:", 54},
                    {"15 cm:", 55},
                    {"20 cm:", 56},
                    {"25 cm:", 57},
                    {"30 cm:", 58},
                    {"40 cm:", 59},
                    {"> 100 cm:", 60}},
                   8, pParentWnd)
{
}
