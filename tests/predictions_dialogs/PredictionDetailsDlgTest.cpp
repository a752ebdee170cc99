/*
 * Checks the Prediction Details dialog on documents built with the browsing test helpers. A table
 * of cases formats one field each on a fresh document; the other tests step through several
 * predictions with Next, Escape and the detail buttons. Run opens the dialog on the fixture's
 * document, which shows the prediction that m_nCurrent picks. Scripts queued with ui.ExpectDialog
 * drive it, and a script nests further ones for the dialogs its buttons open.
 */
#include <functional>

#include "BrowsingTestSupport.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/StarDetailsDlg.h"
#include "shared/SharedConstants.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;
using Field = CPredictionDetailsDlg::Field;

namespace {

// A field's control id is IDC_PD_FIRST_FIELD plus the Field value, so the enum order must follow
// the dialog's control ids.
UINT FieldId(Field field) { return IDC_PD_FIRST_FIELD + static_cast<UINT>(field); }

class PredictionDetailsDlgTest : public BrowsingTest {
protected:
    int Run()
    {
        CPredictionDetailsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // The tests pick the prediction to show by setting m_nCurrent on this set before Run.
    CPredictions& set = doc.m_predictions;
};

// The JD lies 0.3 s before midnight UT. SetPredictionTime runs after it so the texts the dialog
// shows come from the new time.
void AtTheEndOfFriday(CPrediction& p, CPredictions& s)
{
    ConvertDateToJulianDate(0, 2024, 3, 15, 23, 59, 59.7, &p.m_dJD);
    s.SetPredictionTime(&p);
}

// Each case changes the typical disappearance (or the set) and reads one
// field.
TEST_F(PredictionDetailsDlgTest, FieldFormats)
{
    // Fields left empty are expected to show this blank text rather than a zero.
    const std::string blanks = g_strFourteenBlanks;
    // A case names itself for failure messages, changes the prediction or its set before the
    // dialog opens, and gives the text one field must show.
    struct Case {
        const char* what;
        std::function<void(CPrediction&, CPredictions&)> change;
        Field field;
        std::string expected;
    } cases[] = {
        {"UTC", [](CPrediction&, CPredictions&) {}, Field::Time, "* UTC"},
        {"local", [](CPrediction&, CPredictions& s) { s.m_timeZone.m_nPredictionsIn = 1; }, Field::Time, "* Local"},
        {"day", [](CPrediction&, CPredictions&) {}, Field::Day, "Friday"},
        // 23:30 UT on Friday is 00:30 on Saturday one hour east, the date shown.
        {"day after local midnight",
         [](CPrediction& p, CPredictions& s) {
             // Two hours on the typical time gives the 23:30 UT in the comment above.
             // SetPredictionTime is called after the zone change so the date and weekday texts are
             // redone in local time.
             p.m_dJD += 2.0 / 24.0;
             s.m_timeZone.m_nZone = 20;
             s.m_timeZone.m_nDst = 1;
             s.m_timeZone.m_nPredictionsIn = 1;
             s.SetPredictionTime(&p);
         },
         Field::Day, "Saturday"},
        // 23:59:59.7 UT on Friday shows as Saturday's 00:00:00: the weekday
        // is the one of the date shown.
        {"date rounded into the next day", AtTheEndOfFriday, Field::Date, "16-03-2024"},
        {"weekday rounded into the next day", AtTheEndOfFriday, Field::Day, "Saturday"},
        {"delta T", [](CPrediction& p, CPredictions&) { p.m_fDeltaT = 69.184f; }, Field::DeltaTime, "+69.18 s"},
        // The longest name of the catalogue shows whole.
        {"star name", [](CPrediction& p, CPredictions&) { p.m_strName = "54 Tau;gamma Tau;Prima Hyadum"; }, Field::Name,
         "54 Tau;gamma Tau;Prima Hyadum"},
        {"visual", [](CPrediction&, CPredictions&) {}, Field::Magnitude, "6.4    "},
        {"photographic", [](CPrediction& p, CPredictions&) { p.m_nMagnitudeKind = 1; }, Field::Magnitude, "6.4 (P)"},
        {"unknown kind", [](CPrediction& p, CPredictions&) { p.m_nMagnitudeKind = 2; }, Field::Magnitude, "6.4 ?  "},
        {"altitude", [](CPrediction&, CPredictions&) {}, Field::Altitude, "35\xB0"},
        {"Watts angle", [](CPrediction& p, CPredictions&) { p.m_fWattsAngle = 71.32f; }, Field::WattsAngle,
         "71.3\xB0"},
        {"libration", [](CPrediction&, CPredictions&) {}, Field::LibrationLatitude, "-1.25\xB0"},
        {"limb correction", [](CPrediction&, CPredictions&) {}, Field::LimbCorrection, "0.25\""},
        {"graze limb correction", [](CPrediction& p, CPredictions&) { p.m_bGraze = 1; }, Field::LimbCorrection, "No   "},
        {"conjunction limb correction", [](CPrediction& p, CPredictions&) { p.m_strPhenomenon = "Conjunction"; },
         Field::LimbCorrection, "No   "},
        {"distance", [](CPrediction&, CPredictions&) {}, Field::MoonDistance, "384400 km"},
        {"motion of a disappearance", [](CPrediction&, CPredictions&) {}, Field::RelativeMotion, "0.45 \"/s"},
        {"motion of a reappearance", [](CPrediction& p, CPredictions&) { p.m_strPhenomenon = "Reappearence"; },
         Field::RelativeMotion, "0.45 \"/s"},
        {"motion of a conjunction",
         [](CPrediction& p, CPredictions&) {
             p.m_strPhenomenon = "Conjunction";
             p.m_fRelativeMotion = 0.0f;
         },
         Field::RelativeMotion, blanks},
        {"factor A", [](CPrediction&, CPredictions&) {}, Field::FactorA, "-0.4 m/\xB0"},
        {"factor C of zero among others", [](CPrediction&, CPredictions&) {}, Field::FactorC, "+0.0 s/km"},
        {"factors all zero",
         [](CPrediction& p, CPredictions&) { p.m_fFactorA = p.m_fFactorB = p.m_fFactorC = 0.0f; }, Field::FactorB,
         blanks},
        {"graze", [](CPrediction& p, CPredictions&) { p.m_bGraze = 1; }, Field::Graze, "Yes"},
        {"sun", [](CPrediction&, CPredictions&) {}, Field::SunAltitude, "-25\xB0"},
        {"aperture", [](CPrediction&, CPredictions&) {}, Field::MinAperture, "5 cm"},
        {"beyond 100 cm", [](CPrediction& p, CPredictions&) { p.m_nMinAperture = -1; }, Field::MinAperture,
         "> 100 cm"},
        {"in the umbra", [](CPrediction& p, CPredictions&) { p.m_nMinAperture = -2; }, Field::MinAperture, "Unknown"},
    };
    // Each case builds its own document, so one case's changes never reach the next.
    for (const Case& c : cases) {
        CQelDoc d;
        PredictionSpec spec;
        spec.xzNumber = 1234;
        CPrediction* p = InsertPrediction(d, MakePrediction(spec));
        c.change(*p, d.m_predictions);
        // Index 0 is the only prediction, the one the case changed.
        d.m_predictions.m_nCurrent = 0;
        // "*" stands for the prediction's time text.
        std::string expected = c.expected;
        // The time text is read after the case's change has run, so the local case compares
        // against the text that change left.
        if (expected[0] == '*')
            expected.replace(0, 1, p->m_strTime.c_str());
        // The case and the expected text are captured by reference; both outlive DoModal, which
        // plays the script.
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&c, &expected](DialogDriver& dd) {
            EXPECT_EQ(std::string(dd.Text(FieldId(c.field)).c_str()), expected) << c.what;
            dd.Click(IDOK);
        });
        CPredictionDetailsDlg dlg;
        dlg.m_pDoc = &d;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.what;
    }
}

// The number field's label follows the kind of object, and only a star has
// catalogue details.
TEST_F(PredictionDetailsDlgTest, NumberLabelAndObjectDetailsFollowTheKind)
{
    // The three predictions take indexes 0, 1 and 2 in the order they are added, which the cases
    // below use.
    CPrediction* planet = AddOn(11, false);
    planet->m_strNumber = "1.234 AU";
    CPrediction* satellite = AddOn(12, false);
    // Object kind 2 with a planet's name as its number is what the Satellite of label is checked
    // against.
    satellite->m_nObjectKind = 2;
    satellite->m_strNumber = "Jupiter";
    AddOn(13);
    const struct {
        int index;
        const char* label;
        bool details;
    } cases[] = {{0, "Distance:", false}, {1, "Satellite of:", false}, {2, "XZ Number:", true}};
    for (const auto& c : cases) {
        set.m_nCurrent = c.index;
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_PD_NUMBER_LABEL), c.label);
            EXPECT_EQ(d.Enabled(IDC_PD_OBJECT_DETAILS), c.details) << c.label;
            d.Click(IDOK);
        });
        // The result is not checked here; the script's checks and its OK click are what count.
        Run();
    }
    // After the last case the current pointer follows m_nCurrent to the third prediction.
    EXPECT_EQ(set.m_pCurrent, set.GetAt(2));
}

// Previous and Next step over predictions that do not pass; Next is grey on
// the last one that passes even with others after it; Escape steps back and
// does nothing on the first, where only OK closes.
TEST_F(PredictionDetailsDlgTest, StepsOverTheSelectionAndEscapeStepsBack)
{
    CPrediction* first = AddOn(11);
    AddOn(12, false);
    CPrediction* last = AddOn(13);
    AddOn(14, false);
    // With stars only selected, indexes 1 and 3 do not pass, so Next from index 0 lands on index
    // 2.
    SelectStarsOnly();
    MakeCurrent(first);
    ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& d) {
        // Cancel is grey on the first prediction that passes, because Escape has nothing to step
        // back to there.
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        EXPECT_TRUE(d.Enabled(IDC_PD_NEXT));
        d.Click(IDC_PD_NEXT);
        EXPECT_EQ(set.m_pCurrent, last);
        EXPECT_EQ(set.m_nCurrent, 2);
        EXPECT_EQ(d.Text(FieldId(Field::Date)), last->m_strDate);
        // Index 3 follows but does not pass, so Next is already grey on index 2.
        EXPECT_FALSE(d.Enabled(IDC_PD_NEXT));
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        // Escape steps back to the first prediction instead of ending the dialog.
        d.Escape();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(set.m_pCurrent, first);
        // On the first prediction neither Escape nor Close ends the dialog, which leaves OK as the
        // only way out.
        d.Escape();
        d.Close();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(set.m_nCurrent, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_pCurrent, first);
}

// Graze Details only with graze points; Object Details opens the star.
TEST_F(PredictionDetailsDlgTest, DetailButtonsOpenTheirDialogs)
{
    PredictionSpec spec;
    spec.xzNumber = 1234;
    spec.graze = true;
    // The graze prediction comes first; the copy added after it on day 16 has no graze points.
    CPrediction* graze = Add(spec);
    spec.day = 16;
    Add(spec);
    // Three points, which the Graze Details list must count.
    AddGrazePoints(graze, 3);
    set.m_nCurrent = 0;
    ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& d) {
        ASSERT_TRUE(d.Enabled(IDC_PD_GRAZE_DETAILS));
        // The nested script is queued before the click, because the click opens that dialog at
        // once.
        ui.ExpectDialog(IDD_GRAZE_DETAILS, [](DialogDriver& g) {
            EXPECT_EQ(g.Count(IDC_GD_LIST), 3);
            g.Click(IDOK);
        });
        d.Click(IDC_PD_GRAZE_DETAILS);
        ui.ExpectDialog(IDD_STAR_DETAILS, [](DialogDriver& s) {
            // The cast reads the XZ number the Star Details dialog was handed, the 1234 of the
            // spec.
            EXPECT_EQ(static_cast<CStarDetailsDlg&>(s.Dialog()).m_nXZNumber, 1234);
            s.Click(IDOK);
        });
        d.Click(IDC_PD_OBJECT_DETAILS);
        // Next moves to the day-16 copy, which has no graze points, so Graze Details turns grey.
        d.Click(IDC_PD_NEXT);
        EXPECT_FALSE(d.Enabled(IDC_PD_GRAZE_DETAILS));
        d.Click(IDOK);
    });
    Run();
}

}  // namespace
