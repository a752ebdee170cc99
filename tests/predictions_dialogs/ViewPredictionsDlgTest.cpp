#include "BrowsingTestSupport.h"
#include "app/LibraryLoaders.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "platform/core/Library.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;

namespace {

class ViewPredictionsDlgTest : public BrowsingTest {
protected:
    int Run()
    {
        CViewPredictionsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    static int TopRow(DialogDriver& d)
    {
        return static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_VP_LIST))->GetTopIndex();
    }
    CPredictions& set = doc.m_predictions;
};

// Stars only: the planet has no row; the current star's row is selected and
// at the top; every row shows its prediction's line.
TEST_F(ViewPredictionsDlgTest, ListsPassingPredictionsWithTheCurrentOneSelectedAtTheTop)
{
    CPrediction* first = AddOn(11);
    AddOn(12, false);
    AddOn(13);
    CPrediction* current = AddOn(14);
    SelectStarsOnly();
    MakeCurrent(current);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_VP_HEADER), g_strPredictionListHeading);
        ASSERT_EQ(d.Count(IDC_VP_LIST), 3);
        EXPECT_EQ(d.Item(IDC_VP_LIST, 0), first->m_strLine);
        EXPECT_EQ(d.Item(IDC_VP_LIST, 2), current->m_strLine);
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 2);
        EXPECT_EQ(TopRow(d), 2);
        EXPECT_TRUE(d.Enabled(IDC_VP_DETAILS));
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_nCurrent, 3);
    EXPECT_EQ(set.m_pCurrent, current);
    EXPECT_FALSE(g_bAstrolexLoaded);
}

// A current prediction that does not pass gives way to the first row's.
TEST_F(ViewPredictionsDlgTest, CurrentPredictionThatDoesNotPassGivesWayToTheFirstRow)
{
    AddOn(11, false);
    CPrediction* star = AddOn(12);
    AddOn(13);
    SelectStarsOnly();
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 0);
        EXPECT_EQ(set.m_pCurrent, star);  // already on opening
        EXPECT_EQ(set.m_nCurrent, 1);
        d.Escape();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(set.m_nCurrent, 1);
}

// Nothing passes: no rows, Next and Details grey; OK still leaves a current
// prediction, the first of the whole list.
TEST_F(ViewPredictionsDlgTest, EmptyListOkMakesTheFirstPredictionCurrent)
{
    CPrediction* planet = AddOn(11, false);
    AddOn(12, false);
    SelectStarsOnly();
    set.m_nCurrent = 1;
    set.m_pCurrent = nullptr;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Count(IDC_VP_LIST), 0);
        EXPECT_FALSE(d.Enabled(IDC_VP_NEXT));
        EXPECT_FALSE(d.Enabled(IDC_VP_DETAILS));
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_nCurrent, 0);
    EXPECT_EQ(set.m_pCurrent, planet);
}

// Next: enabled while a selected prediction lies ahead of the clock, and
// makes the first of them current; grey when none does.
TEST_F(ViewPredictionsDlgTest, NextGoesToTheFirstFuturePredictionAndIsGreyWithoutOne)
{
    AddOn(5);
    CPrediction* past = AddOn(8);
    AddOn(11, false);  // future, but not selected
    CPrediction* future = AddOn(12);
    SelectStarsOnly();
    MakeCurrent(past);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        ASSERT_TRUE(d.Enabled(IDC_VP_NEXT));
        d.Click(IDC_VP_NEXT);
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 2);
        EXPECT_EQ(TopRow(d), 2);
        EXPECT_EQ(set.m_pCurrent, future);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_nCurrent, 3);

    platform::ClockReading later = m_clock.Read();
    later.day = 20;
    m_clock.Set(later);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_VP_NEXT));
        d.Click(IDOK);
    });
    Run();
}

// A double click selects the row first, then opens the details on it;
// stepping there moves the list to the new current prediction's row.
TEST_F(ViewPredictionsDlgTest, DoubleClickSelectsThenOpensDetailsAndFollowsTheirStep)
{
    AddOn(11);
    CPrediction* clicked = AddOn(12);
    CPrediction* next = AddOn(13);
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
            EXPECT_EQ(set.m_pCurrent, clicked);
            details.Click(IDC_PD_NEXT);
            details.Click(IDOK);
        });
        d.DoubleClick(IDC_VP_LIST, 1);
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 2);
        EXPECT_EQ(TopRow(d), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_pCurrent, next);
}

// OK hands the limb-profile settings the station Watts angle and the
// librations, and a graze becomes the graze of the graze report.
TEST_F(ViewPredictionsDlgTest, OkCopiesLimbValuesAndSetsTheGrazePrediction)
{
    AddOn(11);
    PredictionSpec spec;
    spec.day = 12;
    spec.graze = true;
    CPrediction* graze = Add(spec);
    graze->m_fWattsAngle = 200.5f;
    graze->m_fStationWattsAngle = 201.25f;
    graze->m_fLibrationLongitude = -4.5f;
    graze->m_fLibrationLatitude = 2.25f;
    set.m_pGrazePrediction = nullptr;
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [](DialogDriver& d) {
        d.Select(IDC_VP_LIST, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    const CLunarLimbProfiles& limb = doc.m_animations.m_limbProfiles;
    EXPECT_DOUBLE_EQ(limb.m_dWattsAngle, 201.25);
    EXPECT_DOUBLE_EQ(limb.m_dLibrationLongitude, -4.5);
    EXPECT_DOUBLE_EQ(limb.m_dLibrationLatitude, 2.25);
    EXPECT_EQ(set.m_pGrazePrediction, graze);
}

// Two predictions with the same line keep their own rows: the second row
// chooses the second prediction, and reopening on it selects the second row.
TEST_F(ViewPredictionsDlgTest, EqualLinesKeepTheirOwnRows)
{
    AddOn(11);
    PredictionSpec spec;
    spec.day = 12;
    Add(spec, "same line");
    spec.hour = 22;
    CPrediction* second = Add(spec, "same line");
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        d.Select(IDC_VP_LIST, 2);
        EXPECT_EQ(set.m_nCurrent, 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_pCurrent, second);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_nCurrent, 2);
}

// A new selection refills the rows even when it passes as many predictions
// as the old one; an unchanged one leaves them.
TEST_F(ViewPredictionsDlgTest, ChangedSelectionRefillsEvenWithTheSameCount)
{
    AddOn(11, true, "Disappearence");
    CPrediction* r = AddOn(12, true, "Reappearence");
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_OCCULTATION_SELECTION, [](DialogDriver& s) {
            s.Click(IDC_SEL_PHENOMENON + 1);
            s.Click(IDOK);
        });
        d.Click(IDC_VP_SELECTION);
        ASSERT_EQ(d.Count(IDC_VP_LIST), 1);
        ui.ExpectDialog(IDD_OCCULTATION_SELECTION, [](DialogDriver& s) {
            s.Click(IDC_SEL_PHENOMENON + 2);
            s.Click(IDOK);
        });
        d.Click(IDC_VP_SELECTION);
        ASSERT_EQ(d.Count(IDC_VP_LIST), 1);
        EXPECT_EQ(d.Item(IDC_VP_LIST, 0), r->m_strLine);
        EXPECT_EQ(set.m_pCurrent, r);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_selection.m_nPhenomenon, 2);
}

// "&Observation" only for a linked prediction, starting at its observation.
TEST_F(ViewPredictionsDlgTest, ObservationOpensAtTheLinkedObservation)
{
    const ObserverSetup s = AddSetup(doc);
    AddObservations(doc, s, 3);
    CObservation* linked = doc.m_observations.GetAt(2);
    AddOn(11);
    CPrediction* p = AddOn(12);
    p->m_pObservation = linked;
    linked->m_pPrediction = p;
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_VP_OBSERVATION));
        d.Select(IDC_VP_LIST, 1);
        ASSERT_TRUE(d.Enabled(IDC_VP_OBSERVATION));
        ui.ExpectDialog(IDD_OBSERVATION_DETAILS, [](DialogDriver& o) {
            auto& details = static_cast<CObservationDetailsDlg&>(o.Dialog());
            EXPECT_EQ(details.m_nIndex, 2);
            EXPECT_EQ(details.m_nCount, 3);
            o.Click(IDOK);
        });
        d.Click(IDC_VP_OBSERVATION);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

TEST_F(ViewPredictionsDlgTest, WithoutTheCatalogueLibraryItClosesAtOnce)
{
    AddOn(11);
    set.m_nCurrent = 0;
    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [](DialogDriver& d) { EXPECT_TRUE(d.Ended()); });
    ui.ExpectMessage(g_strMsgAstrolexNotFound);
    EXPECT_EQ(Run(), IDCANCEL);
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
}

// The set's zone changed under Specifications while it holds predictions:
// their dates and times follow it in the rows, the details and the graze
// points, so that a time always reads in the zone its label names. A
// graze at 21:30:12 UTC on 11 March, its line's second point a minute on.
TEST_F(ViewPredictionsDlgTest, ANewTimeZoneGivesEveryTimeInThatZone)
{
    CPrediction* graze = AddOn(11);
    AddGrazePoints(graze, 2);
    const struct {
        const char* what;
        UINT predictionsIn;
        const char* zone;
        const char* date;
        const char* time;
        const char* pointTime;
        const char* label;
    } cases[] = {
        {"an hour east", IDC_TZD_LOCAL, "-1 h (CET)", "11-03-2024", "22:30:12", "22:31:12", "Local"},
        {"five hours west", IDC_TZD_LOCAL, "+5 h", "11-03-2024", "16:30:12", "16:31:12", "Local"},
        {"past midnight", IDC_TZD_LOCAL, "-3 h", "12-03-2024", "00:30:12", "00:31:12", "Local"},
        {"UTC again", IDC_TZD_UTC, "-3 h", "11-03-2024", "21:30:12", "21:31:12", "UTC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [&](DialogDriver& s) {
                ui.ExpectDialog(IDD_TIME_ZONE, [&](DialogDriver& z) {
                    z.Click(c.predictionsIn);
                    z.SelectText(IDC_TZD_ZONE, c.zone);
                    z.Click(IDOK);
                });
                s.Click(IDC_PS_TIME_ZONE);
                s.Click(IDOK);
            });
            d.Click(IDC_VP_SPECIFICATIONS);
            const std::string row = d.Item(IDC_VP_LIST, 0).c_str();
            EXPECT_EQ(row.substr(0, 20), std::string(c.date) + "  " + c.time);
            ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
                const auto field = [&](CPredictionDetailsDlg::Field f) {
                    return std::string(details.Text(IDC_PD_FIRST_FIELD + static_cast<UINT>(f)).c_str());
                };
                EXPECT_EQ(field(CPredictionDetailsDlg::Date), c.date);
                EXPECT_EQ(field(CPredictionDetailsDlg::Time), std::string(c.time) + " " + c.label);
                details.Click(IDOK);
            });
            d.Click(IDC_VP_DETAILS);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        EXPECT_EQ(graze->m_strLine.Left(20), CString(c.date) + "  " + c.time);
        EXPECT_EQ(graze->m_grazePoints.GetTail()->m_strTime, c.pointTime);
        EXPECT_EQ(graze->m_grazePoints.GetTail()->m_strDate, c.date);
    }
}

}  // namespace
