/*
 * Draws three group boxes of count fields, numbered across all three by the shared counter n, and
 * Count returns the matching thirty values: eighteen for the total occultations, then six for
 * grazes and six for all. Within each group the order is the dark row, the bright row, then the
 * total row, each row left to right. Changing a group's columns in the layout needs the same
 * change in Count.
 */
#include "predictions/dialogs/PhenomenonObservabilityDlg.h"

#include "predictions/Statistics.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

namespace {

const char* const RowLabels[] = {"Dark Limb:", "Bright Limb:", "Total Nr:"};

}  // namespace

CPhenomenonObservabilityDlg::CPhenomenonObservabilityDlg(CWnd* pParentWnd)
    : CCountsDlg(IDD_PHENOMENON_OBSERVABILITY, pParentWnd)
{
}

void CPhenomenonObservabilityDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Distribution by Phenomenon & Observability").Size(330, 214);
    int n = 0;
    // Three rows of counts under column headings, one group box.
    auto group = [&](const char* title, int y, int labelX, int cell, std::initializer_list<const char*> headings,
                     std::initializer_list<const char*> columns) {
        t.GroupBox(title, IDC_STATIC, 7, y, 316, 60);
        const int firstX = labelX + 52;
        const int span = static_cast<int>(columns.size() / headings.size()) * cell;
        int x = firstX;
        for (const char* heading : headings) {
            t.CText(heading, IDC_STATIC, x, y + 11, span, 8);
            x += span + 8;
        }
        int column = 0;
        for (const char* text : columns) {
            // block is the heading a column sits under, and each block shifts right by the same 8
            // units as the heading gap. In the first group, the not-observable D therefore lands
            // at 66 + 3 × 32 + 8 = 170, where its heading starts.
            const int block = column / static_cast<int>(columns.size() / headings.size());
            t.RText(text, IDC_STATIC, firstX + column * cell + block * 8, y + 21, cell - 2, 8);
            ++column;
        }
        // Counts sit centred under a wide heading.
        const int width = cell > 40 ? 40 : cell - 2;
        const int inset = (cell - width) / 2;
        for (int row = 0; row < 3; ++row) {
            const int rowY = y + 31 + row * 10;
            t.LText(RowLabels[row], IDC_STATIC, labelX, rowY, 50, 8);
            for (int c = 0; c < column; ++c) {
                const int block = c / static_cast<int>(columns.size() / headings.size());
                CountText(t, n++, firstX + c * cell + block * 8 + inset, rowY, width);
            }
        }
    };
    // Cells as wide as the other tables' counts: 100,000 and more show whole.
    group("Total Occultations", 4, 14, 32, {"Observable", "Not Observable"}, {"D", "R", "D+R", "D", "R", "D+R"});
    // The empty column texts still make two columns, so each row of this group gets two count
    // fields, observable and not observable, each 40 wide with an inset of 15.
    group("Grazing Occultations", 70, 14, 70, {"Observable", "Not Observable"}, {"", ""});
    group("All Occultations", 136, 14, 70, {"Observable", "Not Observable"}, {"", ""});
    t.LText("Phenomenon: D = Disappearence, R = Reappearence", IDC_STATIC, 7, 201, 200, 8);
    t.DefPushButton("&OK", IDOK, 266, 196, 50, 14);
}

std::vector<int> CPhenomenonObservabilityDlg::Count() const
{
    const int* b = Statistics().m_bins;
    // Rows dark and bright; the third row is their sum, column by column.
    const int total[2][6] = {
        {b[75], b[76], b[75] + b[76], b[79], b[80], b[79] + b[80]},
        {b[77], b[78], b[77] + b[78], b[81], b[82], b[81] + b[82]},
    };
    const int grazing[2][2] = {{b[71], b[73]}, {b[72], b[74]}};
    // All occultations add the graze bin and the two total bins of the same limb and
    // observability, so dark observable is b[71] + b[75] + b[76].
    const int all[2][2] = {
        {b[71] + b[75] + b[76], b[73] + b[79] + b[80]},
        {b[72] + b[77] + b[78], b[74] + b[81] + b[82]},
    };
    std::vector<int> counts;
    auto rows = [&counts](const int* dark, const int* bright, int columns) {
        for (int c = 0; c < columns; ++c)
            counts.push_back(dark[c]);
        for (int c = 0; c < columns; ++c)
            counts.push_back(bright[c]);
        for (int c = 0; c < columns; ++c)
            counts.push_back(dark[c] + bright[c]);
    };
    rows(total[0], total[1], 6);
    rows(grazing[0], grazing[1], 2);
    rows(all[0], all[1], 2);
    return counts;
}
