// The Test Results dialog's headings stand over their columns.

#include <cstdlib>
#include <map>
#include <vector>

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include "DrawnText.h"
#include "GuiTestSupport.h"
#include "observations/ReactionTimeTest.h"
#include "observations/dialogs/TestResultsDlg.h"
#include "platform/gui/detail/QtPeers.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;

namespace {

// Holds a horizontal extent in dialog pixels. Middle divides by two in integers, so left 10 and
// right 25 give 17.
struct Span {
    int left = 0, right = 0;
    int Middle() const { return (left + right) / 2; }
};

// Where each piece of the dialog's texts stands, in the dialog's pixels: the
// pieces part at two or more blanks, so one label may hold several.
std::map<QString, Span> PieceSpans(QWidget* dialog)
{
    // The pattern joins words separated by single blanks, so "0.20 s" stays one piece, while two
    // or more blanks split a line: "1   0.20 s" gives "1" and "0.20 s".
    static const QRegularExpression piece("\\S+(?: \\S+)*");
    std::map<QString, Span> spans;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        for (const DrawnText& drawn : TextRecorder::Texts(label)) {
            // The drawn text's left edge is converted from label coordinates into dialog
            // coordinates, so pieces from different labels can be compared.
            const int origin = label->mapTo(dialog, QPoint(drawn.left, 0)).x();
            for (auto it = piece.globalMatch(drawn.text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                // A piece starts at the origin plus the width of the text drawn before it within
                // the same string.
                const int left = origin + metrics.horizontalAdvance(drawn.text.left(match.capturedStart()));
                // emplace ignores a later piece with the same text, so each text keeps the first
                // span drawn.
                spans.emplace(match.captured(), Span{left, left + metrics.horizontalAdvance(match.captured())});
            }
        }
    }
    return spans;
}

// Each heading overlaps the first row's value in its column and stands
// nearer to it than to the other columns' values.
TEST_F(GuiTest, TestResultsHeadingsStandOverTheirColumns)
{
    CReactionTimeTest test;
    // There are three occultations. The first row must show the measured 0.2 as "0.20 s" and the
    // estimated 0.3 as "0.3 s".
    test.m_nOccultations = 3;
    const double measured[] = {0.2, 0.3, 0.7}, estimated[] = {0.3, 0.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        test.m_dMeasured[i] = measured[i];
        test.m_dEstimated[i] = estimated[i];
    }
    const std::vector<QString> headings = {"Nr", "Mes.", "Est."};
    const std::vector<QString> firstRow = {"1", "0.20 s", "0.3 s"};
    ui.ExpectDialog(IDD_TEST_RESULTS, [&](DialogDriver& d) {
        const std::map<QString, Span> spans = PieceSpans(d.Dialog().GetState()->peer->Widget());
        for (std::size_t column = 0; column < headings.size(); ++column) {
            SCOPED_TRACE(headings[column].toStdString());
            ASSERT_EQ(spans.count(headings[column]), 1u);
            ASSERT_EQ(spans.count(firstRow[column]), 1u);
            const Span heading = spans.at(headings[column]);
            const Span value = spans.at(firstRow[column]);
            // Two spans overlap exactly when each one starts before the other ends.
            EXPECT_TRUE(heading.left < value.right && value.left < heading.right)
                << heading.left << "-" << heading.right << " over " << value.left << "-" << value.right;
            for (std::size_t other = 0; other < firstRow.size(); ++other) {
                if (other != column) {
                    // The heading's middle must lie closer to its own value's middle than to the
                    // middle of any other column's value.
                    EXPECT_LT(std::abs(heading.Middle() - value.Middle()),
                              std::abs(heading.Middle() - spans.at(firstRow[other]).Middle()))
                        << firstRow[other].toStdString();
                }
            }
        }
        d.Click(IDOK);
    });
    CTestResultsDlg dlg(test);
    dlg.DoModal();
}

}  // namespace
