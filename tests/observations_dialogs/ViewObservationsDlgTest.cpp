// View Observations: the row it opens on, the selection as the current
// observation, and the dialogs it opens for the selected row.

#include "DrawnText.h"
#include "ObservationDialogTestSupport.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "observations/dialogs/ViewObservationsDlg.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/StatisticsDlg.h"

using namespace observation_dialog_test;

namespace {

// Runs a modal CViewObservationsDlg on the document from ObservationDialogTest; each test queues a
// script that drives the dialog while it is open.
class ViewObservationsDlgTest : public ObservationDialogTest {
protected:
    void AddFive() { doc_fixture::AddObservations(doc, setup, 5); }

    // ExpectDialog must queue the script before DoModal, because the script is played while the
    // dialog with IDD_VIEW_OBSERVATIONS is open; m_pDoc must also be set first, since the dialog
    // reads its rows from it.
    int Run(Script script)
    {
        ui.ExpectDialog(IDD_VIEW_OBSERVATIONS, std::move(script));
        CViewObservationsDlg dlg;
        dlg.m_pDoc = &doc;
        return static_cast<int>(dlg.DoModal());
    }
};

TEST_F(ViewObservationsDlgTest, OpensOnTheCurrentRowKeptWithinTheList)
{
    AddFive();
    const struct {
        int current;
        int row;
    } cases[] = {{7, 4}, {4, 4}, {2, 2}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        doc.m_observations.m_nCurrent = c.current;
        // The pointer is cleared so that only the index can choose the row; after OK, the index
        // and the pointer must both name the clamped row.
        doc.m_observations.m_pCurrent = nullptr;
        Run([&](DialogDriver& d) {
            EXPECT_EQ(d.Count(IDC_VO_LIST), 5);
            EXPECT_EQ(d.CurSel(IDC_VO_LIST), c.row) << c.current;
            EXPECT_EQ(d.FocusId(), IDC_VO_LIST);
            d.Click(IDOK);
        });
        EXPECT_EQ(doc.m_observations.m_nCurrent, c.row) << c.current;
        EXPECT_EQ(doc.m_observations.m_pCurrent, doc.m_observations.GetAt(c.row)) << c.current;
    }
}

TEST_F(ViewObservationsDlgTest, RowsAreTheListLinesAndTheLastSelectionStaysCurrent)
{
    AddFive();
    doc.m_observations.m_nCurrent = 0;
    Run([&](DialogDriver& d) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.Item(IDC_VO_LIST, i), doc.m_observations.GetAt(i)->m_strListLine);
        // Selecting a row makes it current at once, while the dialog is still open.
        d.Select(IDC_VO_LIST, 3);
        EXPECT_EQ(doc.m_observations.m_pCurrent, doc.m_observations.GetAt(3));
        d.Close();  // the close box
    });
    // The close box keeps the last selection, just as OK does in the first test.
    EXPECT_EQ(doc.m_observations.m_nCurrent, 3);
    EXPECT_EQ(doc.m_observations.m_pCurrent, doc.m_observations.GetAt(3));
}

TEST_F(ViewObservationsDlgTest, AnEmptyListDisablesTheButtons)
{
    // No observations are added here, so the list starts empty.
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Count(IDC_VO_LIST), 0);
        for (UINT id : {IDC_VO_DETAILS, IDC_VO_PREDICTION, IDC_VO_STATISTICS})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Click(IDOK);
    });
}

TEST_F(ViewObservationsDlgTest, PredictionOnlyForALinkedObservationAndOnExactlyThatOne)
{
    doc_fixture::AddPrediction(doc, {.hour = 20});
    // Only the middle of the three predictions, index 1, is linked to observation 2. The current
    // prediction starts at 0, so reading 1 inside the details dialog shows that the button moved
    // it.
    CPrediction* linked = doc_fixture::AddPrediction(doc, {.hour = 21});
    doc_fixture::AddPrediction(doc, {.hour = 22});
    AddFive();
    doc.m_observations.GetAt(2)->m_pPrediction = linked;
    doc.m_observations.m_nCurrent = 0;
    doc.m_predictions.m_nCurrent = 0;
    Run([&](DialogDriver& d) {
        // Row 0 has no linked prediction, so the button starts disabled.
        EXPECT_FALSE(d.Enabled(IDC_VO_PREDICTION));
        d.Select(IDC_VO_LIST, 2);
        EXPECT_TRUE(d.Enabled(IDC_VO_PREDICTION));
        // Queued before the click, because the click opens the details dialog straight away.
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
            EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
            details.Click(IDOK);
        });
        d.Click(IDC_VO_PREDICTION);
        // Row 3 is not linked, so moving to it disables the button again.
        d.Select(IDC_VO_LIST, 3);
        EXPECT_FALSE(d.Enabled(IDC_VO_PREDICTION));
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
}

TEST_F(ViewObservationsDlgTest, DetailsOpenOnTheRowAndTheListFollowsWhereTheyEnded)
{
    AddFive();
    doc.m_observations.m_nCurrent = 1;
    Run([&](DialogDriver& d) {
        // The details dialog opens on row 1, and two clicks on Next leave it on row 3 (1 + 2). The
        // list selection and the document's current index must follow it there.
        ui.ExpectDialog(IDD_OBSERVATION_DETAILS, [](DialogDriver& details) {
            details.Click(IDC_OD_NEXT);
            details.Click(IDC_OD_NEXT);
            details.Click(IDOK);
        });
        d.DoubleClick(IDC_VO_LIST, 1);
        EXPECT_EQ(d.CurSel(IDC_VO_LIST), 3);
        EXPECT_EQ(doc.m_observations.m_nCurrent, 3);
        // Opening the details dialog from the button and closing it without moving leaves the
        // selection on row 3.
        ui.ExpectDialog(IDD_OBSERVATION_DETAILS, [](DialogDriver& details) { details.Click(IDOK); });
        d.Click(IDC_VO_DETAILS);
        EXPECT_EQ(d.CurSel(IDC_VO_LIST), 3);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_observations.m_pCurrent, doc.m_observations.GetAt(3));
}

TEST_F(ViewObservationsDlgTest, StatisticsAreThoseOfTheObservations)
{
    AddFive();
    Run([&](DialogDriver& d) {
        ui.ExpectDialog(IDD_STATISTICS, [&](DialogDriver& s) {
            // The statistics dialog must be given the observations flag, this document, and the
            // observations' own statistics object.
            auto& dlg = static_cast<CStatisticsDlg&>(s.Dialog());
            EXPECT_TRUE(dlg.m_bObservations);
            EXPECT_EQ(dlg.m_pDocument, &doc);
            EXPECT_EQ(dlg.m_pStatistics, &doc.m_observations.m_statistics);
            s.Click(IDOK);
        });
        d.Click(IDC_VO_STATISTICS);
        d.Click(IDOK);
    });
}

}  // namespace

// The heading's words stand over the columns of the rows: date, then the
// tabbed dT, accuracy, XZ, magnitude, phenomenon and certainty.
TEST_F(ViewObservationsDlgTest, HeadingStandsOverTheColumns)
{
    AddFive();
    CObservations& list = doc.m_observations;
    // BuildListLine works on m_pCurrent, so each row is made current in turn before its line is
    // rebuilt.
    for (int i = 0; i < 5; ++i) {
        list.m_pCurrent = list.GetAt(i);
        list.BuildListLine();
    }
    Run([](DialogDriver& d) {
        // The Qt widgets behind the dialog and the list give the positions on screen that are
        // compared below.
        QWidget* dialog = d.Dialog().GetState()->peer->Widget();
        auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_VO_LIST)->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        QLabel* heading = LabelStarting(dialog, "Date");
        ASSERT_NE(heading, nullptr);
        std::vector<int> words = WordLefts(heading, dialog);
        // The eight words are Date, Time and the six column names that follow them.
        ASSERT_EQ(words.size(), 8u);
        // Dropping "Time" leaves seven words, one for each piece of the first row.
        words.erase(words.begin() + 1);  // "Time" is within the date's piece
        const auto rows = RowsIn(view, dialog);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows[0].size(), words.size());
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_NEAR(words[i], rows[0][i].left, 2) << i;
        d.Click(IDOK);
    });
}
