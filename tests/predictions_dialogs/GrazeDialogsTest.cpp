#include <QLabel>
#include <QListView>
#include <QRegularExpression>

#include "BrowsingTestSupport.h"
#include "DrawnText.h"
#include "app/LibraryLoaders.h"
#include "platform/core/Library.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/GrazeDetailsDlg.h"
#include "predictions/dialogs/GrazeEventsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/SelectGrazesDlg.h"
#include "registry/DutchGridCoordinates.h"
#include "registry/dialogs/stations/GridDlgCoordinateSystem.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;

namespace {

// ---- Graze Events ----------------------------------------------------------

class GrazeEventsDlgTest : public GuiTest {
protected:
    CGrazeEventsDlg dlg;
};

TEST_F(GrazeEventsDlgTest, NoneSeenIsAMissOnYesAndStaysOpenOnNo)
{
    ui.ExpectDialog(IDD_GRAZE_EVENTS, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GE_EVENTS), "1");
        d.Type(IDC_GE_EVENTS, "0");
        ui.ExpectMessage(g_strMsgWitnessedMiss, IDNO);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        ui.ExpectMessage(g_strMsgWitnessedMiss, IDYES);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nEvents, 1);
}

TEST_F(GrazeEventsDlgTest, MoreThanAHundredIsRefused)
{
    ui.ExpectDialog(IDD_GRAZE_EVENTS, [this](DialogDriver& d) {
        d.Type(IDC_GE_EVENTS, "101");
        ui.ExpectMessage("\"Number of Graze Events seen\": Please enter an integer between 0 and 100.");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_GE_EVENTS);
        d.Type(IDC_GE_EVENTS, "100");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nEvents, 100);
}

// ---- Graze Details ---------------------------------------------------------

class GrazeDetailsDlgTest : public BrowsingTest {
protected:
    void SetUp() override
    {
        BrowsingTest::SetUp();
        setup = AddSetup(doc);
        SpecifyPredictions(doc, setup);
        AddOn(11);
        PredictionSpec spec;
        spec.day = 12;
        spec.xzNumber = 1234;
        spec.graze = true;
        graze = Add(spec);
        graze->m_fStationWattsAngle = 187.44f;
        graze->m_fVerticalScale = 1.24f;
        set.m_pGrazePrediction = nullptr;
        MakeCurrent(graze);
    }
    int Run()
    {
        CGrazeDetailsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    ObserverSetup setup;
    CPrediction* graze = nullptr;
    CPredictions& set = doc.m_predictions;
};

// Opening alone makes the shown prediction the graze of the graze report.
TEST_F(GrazeDetailsDlgTest, OpeningMakesItTheGrazeOfTheReport)
{
    ui.ExpectDialog(IDD_GRAZE_DETAILS, [](DialogDriver& d) { d.Click(IDOK); });
    Run();
    EXPECT_EQ(set.m_pGrazePrediction, graze);
}

// The vertical scale is labelled in the unit the run computed it in, which
// its graze distance names, whatever the current station's unit is now; a
// graze distance that names none takes the station's. Our catalogue gives no
// declination errors: the field stays blank, as for a planet.
TEST_F(GrazeDetailsDlgTest, TextsFollowTheUnitOfTheRun)
{
    const struct {
        const char* distance;
        int unit;
        const char* scale;
    } cases[] = {{"12 km North", 0, "1.2 km/\""},
                 {"12 km North", 1, "1.2 km/\""},
                 {"7 miles South-West", 0, "1.2 miles/\""},
                 {"", 1, "1.2 miles/\""},
                 {"", 0, "1.2 km/\""}};
    for (const auto& c : cases) {
        graze->m_strGrazeDistance = c.distance;
        setup.station->m_nDistanceUnit = c.unit;
        ui.ExpectDialog(IDD_GRAZE_DETAILS, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_GD_WATTS_ANGLE), "187.4\xB0 (at station)");
            EXPECT_EQ(d.Text(IDC_GD_VERTICAL_SCALE), c.scale);
            EXPECT_EQ(d.Text(IDC_GD_DECLINATION_ERROR), g_strFourteenBlanks);
            d.Click(IDOK);
        });
        Run();
    }
}

// The headings' words of the set's form, in the order they stand.
std::vector<CString> Headings(DialogDriver& d)
{
    std::vector<CString> words;
    for (UINT i = 0; i < kGrazeHeadings; ++i)
        words.push_back(d.Text(IDC_GD_HEADING_FIRST + i));
    return words;
}

// The headings and the rows follow the set's grid choice; "&Coordinates"
// changes it and refills; on the grid a point off the map has no row. A
// row shows the point's line with its columns parted by tabs.
TEST_F(GrazeDetailsDlgTest, CoordinatesSwitchTheGridAndOffGridPointsHaveNoRow)
{
    AddGrazePoints(graze, 3, 5.0, 52.0, 2.5);  // 5, 7.5 and 10 degrees east
    set.m_bDutchGrid = 0;
    ui.ExpectDialog(IDD_GRAZE_DETAILS, [&](DialogDriver& d) {
        ASSERT_TRUE(d.Enabled(IDC_GD_COORDINATES));
        EXPECT_EQ(Headings(d), (std::vector<CString>{"Date", "Time", "Longitude", "Latitude"}));
        EXPECT_EQ(d.Count(IDC_GD_LIST), 3);
        EXPECT_EQ(d.CurSel(IDC_GD_LIST), 0);
        CString first;
        doc.FormatGrazePointLine(first, 0);
        first.TrimLeft();
        for (const char* parting : {"     ", "   ", "  "})
            first.Replace(parting, "\t");
        EXPECT_EQ(d.Item(IDC_GD_LIST, 0), first);
        ui.ExpectDialog(IDD_COORDINATE_SYSTEM, [](DialogDriver& c) {
            c.Click(IDC_CS_RD_NEW);
            c.Click(IDOK);
        });
        d.Click(IDC_GD_COORDINATES);
        EXPECT_EQ(Headings(d), (std::vector<CString>{"Date", "Time", "X", "Y"}));
        EXPECT_EQ(d.Count(IDC_GD_LIST), 1);
        d.Click(IDOK);
    });
    Run();
    EXPECT_EQ(set.m_bDutchGrid, 1);
}

// Each heading word stands within 2 px of its column in both forms, with
// longitudes of one and two digits.
TEST_F(GrazeDetailsDlgTest, HeadingsStandOverTheirColumns)
{
    AddGrazePoints(graze, 3, 3.5, 52.0, 3.25);  // 3.5, 6.75 and 10 degrees east; the last is off the grid
    const struct {
        int grid;
        std::vector<QString> words;
        std::size_t rows;
    } cases[] = {{0, {"Date", "Time", "Longitude", "Latitude"}, 3}, {1, {"Date", "Time", "X", "Y"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        set.m_bDutchGrid = c.grid;
        ui.ExpectDialog(IDD_GRAZE_DETAILS, [&c](DialogDriver& d) {
            QWidget* dialog = d.Dialog().GetState()->peer->Widget();
            std::vector<int> headings;
            for (const QString& word : c.words) {
                const QRegularExpression whole("(^|\\s)" + word + "(\\s|$)");
                QLabel* label = nullptr;
                for (QLabel* l : dialog->findChildren<QLabel*>())
                    if (whole.match(l->text()).hasMatch())
                        label = l;
                ASSERT_NE(label, nullptr) << word.toStdString();
                headings.push_back(WordLefts(label, dialog, {word}).at(0));
            }
            auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_GD_LIST)->GetState()->peer->Widget());
            ASSERT_NE(view, nullptr);
            const auto rows = RowsIn(view, dialog);
            ASSERT_EQ(rows.size(), c.rows);
            for (const auto& row : rows) {
                const std::vector<int> columns = ColumnStarts(row, view->font());
                ASSERT_EQ(columns.size(), headings.size());
                for (std::size_t i = 0; i < headings.size(); ++i)
                    EXPECT_NEAR(headings[i], columns[i], 2) << c.words[i].toStdString();
            }
            d.Click(IDOK);
        });
        Run();
    }
}

TEST_F(GrazeDetailsDlgTest, CoordinatesOnlyForAStationInTheNetherlands)
{
    setup.station->m_strCountry = "Belgium";
    ui.ExpectDialog(IDD_GRAZE_DETAILS, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_GD_COORDINATES));
        d.Click(IDOK);
    });
    Run();
}

// ---- Select Grazes ---------------------------------------------------------

class SelectGrazesDlgTest : public BrowsingTest {
protected:
    void SetUp() override
    {
        BrowsingTest::SetUp();
        for (int day = 11; day <= 13; ++day) {
            PredictionSpec spec;
            spec.day = day;
            spec.graze = true;
            grazes.push_back(Add(spec));
        }
        PredictionSpec total;
        total.day = 14;
        notListed = Add(total);
        // As the Reports dialog narrows the selection.
        set.m_selection.m_bShowAll = 0;
        set.m_selection.m_nType = 2;
        set.m_nCurrent = 3;
    }
    int Run()
    {
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    CSelectGrazesDlg dlg;
    std::vector<CPrediction*> grazes;
    CPrediction* notListed = nullptr;
    CPredictions& set = doc.m_predictions;
};

// Rows start from each graze's choice; OK writes every row's state back,
// counts the chosen ones, and the caret row's prediction becomes current
// and the graze of the report, with its limb values.
TEST_F(SelectGrazesDlgTest, RowsStartFromTheChoicesAndOkWritesThemBack)
{
    grazes[1]->m_bSelected = 0;
    grazes[1]->m_fStationWattsAngle = 99.5f;
    notListed->m_bSelected = 1;
    ui.ExpectDialog(IDD_SELECT_GRAZES, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SG_HEADER), g_strPredictionListHeading);
        ASSERT_EQ(d.Count(IDC_SG_LIST), 3);
        EXPECT_TRUE(d.IsSelected(IDC_SG_LIST, 0));
        EXPECT_FALSE(d.IsSelected(IDC_SG_LIST, 1));
        EXPECT_TRUE(d.IsSelected(IDC_SG_LIST, 2));
        d.Select(IDC_SG_LIST, 0);  // each click toggles
        d.Select(IDC_SG_LIST, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dlg.m_nSelected, 2);
    EXPECT_EQ(grazes[0]->m_bSelected, 0);
    EXPECT_EQ(grazes[1]->m_bSelected, 1);
    EXPECT_EQ(grazes[2]->m_bSelected, 1);
    EXPECT_EQ(notListed->m_bSelected, 1);
    EXPECT_EQ(set.m_nCurrent, 1);
    EXPECT_EQ(set.m_pGrazePrediction, grazes[1]);
    EXPECT_DOUBLE_EQ(doc.m_animations.m_limbProfiles.m_dWattsAngle, 99.5);
    EXPECT_FALSE(g_bAstrolexLoaded);
}

// A row clicked off still holds the caret, so its prediction becomes current.
TEST_F(SelectGrazesDlgTest, CaretOnAnUnselectedRowStillBecomesCurrent)
{
    ui.ExpectDialog(IDD_SELECT_GRAZES, [](DialogDriver& d) {
        d.Click(IDC_SG_DESELECT_ALL);
        d.Click(IDC_SG_SELECT_ALL);
        EXPECT_EQ(d.Count(IDC_SG_LIST), 3);
        d.Select(IDC_SG_LIST, 2);
        EXPECT_FALSE(d.IsSelected(IDC_SG_LIST, 2));
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dlg.m_nSelected, 2);
    EXPECT_EQ(set.m_nCurrent, 2);
    EXPECT_EQ(set.m_pCurrent, grazes[2]);
    EXPECT_EQ(grazes[2]->m_bSelected, 0);
}

// Details opens on the caret row; the row of the prediction shown last is
// added to the choice and scrolled to the top.
TEST_F(SelectGrazesDlgTest, DetailsOpenOnTheCaretRowAndChooseTheLastShown)
{
    for (CPrediction* g : grazes)
        g->m_bSelected = 0;
    ui.ExpectDialog(IDD_SELECT_GRAZES, [&](DialogDriver& d) {
        d.Select(IDC_SG_LIST, 0);
        d.Select(IDC_SG_LIST, 0);  // caret on row 0, nothing chosen
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
            EXPECT_EQ(set.m_pCurrent, grazes[0]);
            details.Click(IDC_PD_NEXT);
            details.Click(IDOK);
        });
        d.Click(IDC_SG_DETAILS);
        EXPECT_FALSE(d.IsSelected(IDC_SG_LIST, 0));
        EXPECT_TRUE(d.IsSelected(IDC_SG_LIST, 1));
        EXPECT_EQ(static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_SG_LIST))->GetTopIndex(), 1);
        d.Escape();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dlg.m_nSelected, -2);
    EXPECT_EQ(grazes[1]->m_bSelected, 0);  // cancelled: nothing written
    EXPECT_FALSE(g_bAstrolexLoaded);
}

TEST_F(SelectGrazesDlgTest, WithoutTheCatalogueLibraryItClosesAtOnce)
{
    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    ui.ExpectDialog(IDD_SELECT_GRAZES, [](DialogDriver& d) { EXPECT_TRUE(d.Ended()); });
    ui.ExpectMessage(g_strMsgAstrolexNotFound);
    EXPECT_EQ(Run(), IDCANCEL);
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
    EXPECT_EQ(dlg.m_nSelected, -2);
}

}  // namespace
