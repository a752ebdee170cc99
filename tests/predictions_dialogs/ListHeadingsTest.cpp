// One-string headings over tabbed lists: each word stands over its column.

#include <functional>

#include <QLabel>
#include <QListView>

#include "BrowsingTestSupport.h"
#include "CatalogueDialogTestSupport.h"
#include "DrawnText.h"
#include "catalogue/Astrolex.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/ComputingPredictionsDlg.h"
#include "predictions/dialogs/IdentifyStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/StarsDlg.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"
#include "predictions/dialogs/XZCatalogueDlg.h"

using platform::gui::DialogDriver;

namespace {

class ListHeadingsTest : public BrowsingTest {};

// One dialog to check: the name used in the trace, its dialog and list ids, the heading words
// expected over the row's columns from the first, the row text to show, and how to open it modally
// on the document.
struct HeadingCase {
    const char* dialog;
    UINT idd;
    UINT list;
    std::vector<QString> headings;  // over the row's columns, from the first
    std::function<CString()> row;
    std::function<int(CQelDoc&)> open;
};

// A fixed prediction line whose first five fields are parted by runs of spaces and the rest by
// tabs; all three prediction-list dialogs are measured against it.
CString PredictionRow()
{
    return "01-03-2024  21:30:00   2   D   12345\t6.4\t35\t142\t-25\t64N\t36+\t> 100";
}

TEST_F(ListHeadingsTest, EachHeadingWordStandsOverItsColumn)
{
    const std::vector<QString> prediction = {"Date", "Time", "A",  "P",    "XZ",    "Mag",
                                             "Alt",  "Az",   "Sun", "Cusp", "Phase", "Aperture"};
    const std::vector<QString> star = {"XZ",          "Mag",           "Right Ascension", "Proper Motion",
                                       "Declination", "Proper Motion", "Star Name"};
    auto starRow = [] { return GetStarString(catalogue_dialog_test::Aldebaran()); };
    // Identify Star shows only the first nine prediction headings, Date to Sun; its row still has
    // twelve columns, so the check below allows more columns than headings.
    const HeadingCase cases[] = {
        {"View Predictions", IDD_VIEW_PREDICTIONS, IDC_VP_LIST, prediction, PredictionRow,
         [](CQelDoc& doc) {
             CViewPredictionsDlg dlg;
             dlg.m_pDoc = &doc;
             return static_cast<int>(dlg.DoModal());
         }},
        {"Computing Predictions", IDD_COMPUTING_PREDICTIONS, IDC_CP_LIST, prediction, PredictionRow,
         [](CQelDoc& doc) {
             CComputingPredictionsDlg dlg;
             dlg.m_pDoc = &doc;
             return static_cast<int>(dlg.DoModal());
         }},
        {"Identify Star", IDD_IDENTIFY_STAR, IDC_IS_LIST,
         {prediction.begin(), prediction.begin() + 9}, PredictionRow,
         [](CQelDoc& doc) {
             CIdentifyStarDlg dlg;
             dlg.m_pDoc = &doc;
             return static_cast<int>(dlg.DoModal());
         }},
        {"Stars", IDD_STARS, IDC_STARS_LIST, star, starRow,
         [](CQelDoc&) {
             // The Stars dialog gets a local empty set and no document.
             CPredictions set;
             CStarsDlg dlg(&set);
             return static_cast<int>(dlg.DoModal());
         }},
        {"XZ Catalogue", IDD_XZ_CATALOGUE, IDC_XZC_LIST, star, starRow,
         [](CQelDoc&) {
             CXZCatalogueDlg dlg;
             return static_cast<int>(dlg.DoModal());
         }},
    };
    AddOn(11);
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The row is built once per case, before the script runs, and the script captures it by
        // reference.
        const CString line = c.row();
        ui.ExpectDialog(c.idd, [&](DialogDriver& d) {
            QWidget* dialog = d.Dialog().GetState()->peer->Widget();
            auto* list = static_cast<CListBox*>(d.Dialog().GetDlgItem(c.list));
            // The list is emptied and given the one line, so the row measured is the same whatever
            // the dialog filled in on opening.
            list->ResetContent();
            list->AddString(line);
            auto* view = qobject_cast<QListView*>(list->GetState()->peer->Widget());
            ASSERT_NE(view, nullptr);
            // The headings are one label whose words are parted by spaces; the first word followed
            // by two spaces finds it.
            QLabel* label = LabelStarting(dialog, c.headings.front() + "  ");
            ASSERT_NE(label, nullptr);
            // Each heading word's left edge and each tabbed column's start are taken in dialog
            // coordinates, so the two can be compared directly.
            const std::vector<int> headings = WordLefts(label, dialog, c.headings);
            ASSERT_EQ(headings.size(), c.headings.size());
            const auto rows = RowsIn(view, dialog);
            ASSERT_EQ(rows.size(), 1u);
            const std::vector<int> columns = ColumnStarts(rows[0], view->font());
            ASSERT_GE(columns.size(), headings.size());
            for (std::size_t i = 0; i < headings.size(); ++i)
                EXPECT_NEAR(headings[i], columns[i], 2) << c.headings[i].toStdString();
            d.Escape();
        });
        // The script is registered before the dialog opens and closes it with Escape, so the
        // returned value is not checked.
        c.open(doc);
    }
}

}  // namespace
