// The Reaction Time Test Options dialog, headless.

#include "ReactionTimeSupport.h"
#include "observations/dialogs/ReactionTimeTestOptionsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

using platform::gui::DialogDriver;

// The fixture supplies doc, ui and test(); test() is read after each dialog closes to see which
// values the dialog stored.
class ReactionTimeTestOptionsDlgTest : public reaction_test::ReactionTest {};

// Refusals come in the order the fields are read, each with the framework's
// range message, and keep the dialog open on that field.
TEST_F(ReactionTimeTestOptionsDlgTest, FieldsOutOfRangeAreRefusedInOrder)
{
    CReactionTimeTestOptionsDlg dlg(&doc);
    ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [&](DialogDriver& d) {
        // Each of the three fields gets one step outside its range: 11 against 1 to 10, 4 against
        // 5 to 60, and 11 against 0 to 10.
        d.Type(IDC_RTO_OCCULTATIONS, "11");
        d.Type(IDC_RTO_REMAINING_SECONDS, "4");
        d.Type(IDC_RTO_SEEING_STRENGTH, "11");
        const struct {
            UINT field;
            const char* message;
            const char* fix;
        } refusals[] = {
            {IDC_RTO_OCCULTATIONS, "\"Nr of Occultations\": Please enter an integer between 1 and 10.", "10"},
            {IDC_RTO_REMAINING_SECONDS, "\"Remaining Time\": Please enter an integer between 5 and 60.", "61"},
            {IDC_RTO_REMAINING_SECONDS, "\"Remaining Time\": Please enter an integer between 5 and 60.", "60"},
            {IDC_RTO_SEEING_STRENGTH, "\"Seeing Effects\": Please enter an integer between 0 and 10.", "0"},
        };
        for (const auto& r : refusals) {
            // The message has to be expected before the click, because the refusal is shown while
            // OK is being handled.
            ui.ExpectMessage(r.message);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended()) << r.message;
            EXPECT_EQ(d.FocusId(), r.field);
            d.Type(r.field, r.fix);
        }
        // All three fields now hold range ends (10, 60, 0), so this OK ends the dialog.
        d.Click(IDOK);
    });
    // The script given to ExpectDialog drives the dialog while DoModal runs; that is why it is
    // registered first.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(test().m_nOccultations, 10);
    EXPECT_EQ(test().m_nRemainingSeconds, 60);
    EXPECT_EQ(test().m_nSeeingStrength, 0);
}

TEST_F(ReactionTimeTestOptionsDlgTest, OkStoresTheEightValuesAndCancelNothing)
{
    // Without a prediction the Follow List choice is disabled, as the last test shows, so its
    // click would do nothing.
    moon_test::AddPrediction(doc);
    // One script serves both runs, so the Cancel run and the OK run differ only in the closing
    // button.
    auto change = [](DialogDriver& d) {
        d.Type(IDC_RTO_OCCULTATIONS, "7");
        d.Click(IDC_RTO_FOLLOW_LIST);
        d.Click(IDC_RTO_SHOW_TIME);
        d.Click(IDC_RTO_SHOW_REMAINING);
        d.Type(IDC_RTO_REMAINING_SECONDS, "20");
        d.Click(IDC_RTO_SEEING);
        d.Type(IDC_RTO_SEEING_STRENGTH, "4");
        d.Click(IDC_RTO_BEEPS);
    };
    CReactionTimeTestOptionsDlg cancelled(&doc);
    ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [&](DialogDriver& d) {
        // The defaults on opening are 5 occultations and 10 remaining seconds.
        EXPECT_EQ(d.Text(IDC_RTO_OCCULTATIONS), "5");
        EXPECT_EQ(d.Text(IDC_RTO_REMAINING_SECONDS), "10");
        change(d);
        d.Click(IDCANCEL);
    });
    cancelled.DoModal();
    // A default-constructed test gives the values that Cancel must leave in place.
    const CReactionTimeTest defaults;
    EXPECT_EQ(test().m_nOccultations, defaults.m_nOccultations);
    EXPECT_EQ(test().m_nPredictionSource, 0);
    EXPECT_EQ(test().m_bSeeing, FALSE);  // as the fixture set it

    CReactionTimeTestOptionsDlg accepted(&doc);
    ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [&](DialogDriver& d) {
        change(d);
        d.Click(IDOK);
    });
    EXPECT_EQ(accepted.DoModal(), IDOK);
    EXPECT_EQ(test().m_nOccultations, 7);
    // Follow List turns the prediction source from 0 to 1.
    EXPECT_EQ(test().m_nPredictionSource, 1);
    // Each click flips its box. Show Time and Show Remaining end up off, while Seeing and Beeps
    // end up on.
    EXPECT_EQ(test().m_bShowPredictionTime, FALSE);
    EXPECT_EQ(test().m_bShowRemainingTime, FALSE);
    EXPECT_EQ(test().m_nRemainingSeconds, 20);
    EXPECT_EQ(test().m_bSeeing, TRUE);
    EXPECT_EQ(test().m_nSeeingStrength, 4);
    EXPECT_EQ(test().m_bTimeSignal, TRUE);
}

TEST_F(ReactionTimeTestOptionsDlgTest, ThePredictionChoicesNeedPredictionsAndTheBeepsBoxBeeps)
{
    // The document has no prediction yet, so both prediction controls open disabled.
    CReactionTimeTestOptionsDlg empty(&doc);
    ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_RTO_FOLLOW_LIST));
        EXPECT_FALSE(d.Enabled(IDC_RTO_PREDICTIONS));
        // Earlier beeps are cleared so that only the Beeps click is counted. That click must
        // produce exactly one beep, with the argument shown.
        ui.m_beeps.clear();
        d.Click(IDC_RTO_BEEPS);
        EXPECT_EQ(ui.m_beeps, std::vector<UINT>{0xFFFFFFFFu});
        d.Click(IDCANCEL);
    });
    empty.DoModal();

    moon_test::AddPrediction(doc);
    CReactionTimeTestOptionsDlg filled(&doc);
    ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_RTO_FOLLOW_LIST));
        // The Predictions button opens the predictions view, so its script is registered before
        // the click.
        ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [](DialogDriver& v) { v.Click(IDOK); });
        d.Click(IDC_RTO_PREDICTIONS);
        d.Click(IDCANCEL);
    });
    filled.DoModal();
}

}  // namespace
