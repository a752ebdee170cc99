// The Prediction Filtering dialog: its algorithms, the switch to Custom, the
// graze texts and units, the checks of OK, the limb data choices, and what
// reaches the prediction set in each mode.

#include <cmath>
#include <cstdlib>
#include <functional>

#include "LimbDataFolder.h"
#include "NewPredictionsTestSupport.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/PredictionFilterDlg.h"

using namespace new_predictions_test;

namespace {

class PredictionFilterDlgTest : public NewPredictionsDialogTest {
protected:
    void SetUp() override
    {
        NewPredictionsDialogTest::SetUp();
        CPredictions& set = doc.m_predictions;
        set.m_nObserverAge = 40;
        set.m_nGrazeIntervalUnit = 0;
    }
    // Edit mode as the New Predictions dialog opens it; OK is taken back.
    int RunEdit(const platform::gui::ScriptedUiDriver::Script& script, BOOL bDefaults = FALSE)
    {
        ui.ExpectDialog(IDD_PREDICTION_FILTER, script);
        CPredictionFilterDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.HandOver(doc.m_predictions, doc.m_settings.GetCurrentCombination(), bDefaults);
        const int result = dlg.DoModal();
        if (result == IDOK)
            dlg.TakeBack(doc.m_predictions);
        return result;
    }
    int RunView(const platform::gui::ScriptedUiDriver::Script& script)
    {
        ui.ExpectDialog(IDD_PREDICTION_FILTER, script);
        CPredictionFilterDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.m_bViewMode = TRUE;
        return dlg.DoModal();
    }
    static CString Number(double value)
    {
        CString text;
        text.Format("%g", value);
        return text;
    }
};

// Each value of OK's graze checks: accepted with its point count, or
// refused with its message and the focus on the graze distance.
TEST_F(PredictionFilterDlgTest, OkChecksTheGrazeDistanceAndInterval)
{
    const struct {
        const char* distance;
        const char* interval;
        int unit;
        const char* message;  // null: accepted
        int points;
    } cases[] = {
        {"1.5", "1", 0, nullptr, 3},
        {"1.4", "1", 0, g_strMsgGrazeDistanceInterval, 0},
        {"0", "1", 0, g_strMsgGrazeDistanceInterval, 0},
        {"-5", "1", 0, g_strMsgGrazeDistanceInterval, 0},
        {"100", "0", 0, g_strMsgGrazeDistanceInterval, 0},
        {"100", "-1", 0, g_strMsgGrazeDistanceInterval, 0},
        {"100", "67", 0, g_strMsgGrazeDistanceInterval, 0},
        {"1000", "1", 0, nullptr, 2000},
        {"1001", "1", 0, g_strMsgGrazeDistanceTooLarge, 0},
        {"1000000000000000000000000000000", "1", 0, g_strMsgGrazeDistanceTooLarge, 0},
        {"621", "1", 1, nullptr, 1242},
        {"622", "1", 1, g_strMsgGrazeDistanceTooLarge, 0},
        {"8.98", "1", 2, nullptr, 17},
        {"9", "1", 2, g_strMsgGrazeDistanceTooLarge, 0},
        {"539", "1", 3, nullptr, 1078},
        {"540", "1", 3, g_strMsgGrazeDistanceTooLarge, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + " / " + c.interval);
        doc.m_predictions.m_nGrazePointCount = -7;
        const int result = RunEdit([this, &c](DialogDriver& d) {
            d.Select(IDC_PF_DISTANCE_UNIT, c.unit);
            d.Type(IDC_PF_GRAZE_DISTANCE, c.distance);
            d.Type(IDC_PF_GRAZE_INTERVAL, c.interval);
            if (c.message != nullptr)
                ui.ExpectMessage(c.message);
            d.Click(IDOK);
            if (c.message == nullptr)
                return;
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), IDC_PF_GRAZE_DISTANCE);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        EXPECT_EQ(doc.m_predictions.m_nGrazePointCount, c.message ? -7 : c.points);
        if (c.message == nullptr) {
            EXPECT_EQ(doc.m_predictions.m_nGrazeIntervalUnit, c.unit);
        }
    }
}

// Filtering shows a graze distance to its hundredths, and OK takes what it
// shows: a Custom 2 km every 1 km converted by a German station store, then
// by a Dutch one, and distances stored with more digits.
TEST_F(PredictionFilterDlgTest, GrazeDistanceIsShownInHundredthsAndTakenAsShown)
{
    CPredictions& set = doc.m_predictions;
    set.m_nFilterAlgorithm = 1;
    const struct {
        const char* name;
        int unit;           // the store's new unit, or the stored one
        double distance;    // NaN: the store converts the set's
        double interval;
        const char* shown;  // distance and interval
        const char* intervalShown;
        int points;         // 0: refused
    } cases[] = {
        {"2 km every 1 km, a German station stored", 3, NAN, 0.0, "1.62", "1", 3},
        {"then a Dutch station", 0, NAN, 0.0, "3.01", "2", 3},
        {"a converted distance stored with six decimals", 0, 185.532627, 2.0, "185.53", "2", 185},
        {"the largest in arc minutes", 3, 538.989185, 1.0, "538.99", "1", 1077},
        {"the largest in degrees", 2, 8.98, 1.0, "8.98", "1", 17},
        {"a whole distance", 1, 100.0, 1.0, "100", "1", 200},
        {"what today's 2 km every 1 km became", 3, 1.077982, 1.0, "1.08", "1", 0},
    };
    set.m_nGrazeIntervalUnit = 0;
    set.m_dGrazeDistance = 2.0;
    set.m_dGrazeInterval = 1.0;
    set.m_nGrazePointCount = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::isnan(c.distance)) {
            set.ChangeGrazeUnit(c.unit);
        } else {
            set.m_nGrazeIntervalUnit = c.unit;
            set.m_dGrazeDistance = c.distance;
            set.m_dGrazeInterval = c.interval;
        }
        set.m_nGrazePointCount = -7;
        const int result = RunEdit([this, &c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_PF_GRAZE_DISTANCE), c.shown);
            EXPECT_EQ(d.Text(IDC_PF_GRAZE_INTERVAL), c.intervalShown);
            EXPECT_EQ(d.CurSel(IDC_PF_DISTANCE_UNIT), c.unit);
            if (c.points == 0)
                ui.ExpectMessage(g_strMsgGrazeDistanceInterval);
            d.Click(IDOK);
            if (c.points == 0)
                d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, c.points ? IDOK : IDCANCEL);
        if (c.points == 0)
            continue;
        EXPECT_EQ(set.m_nGrazeIntervalUnit, c.unit);
        EXPECT_EQ(set.m_dGrazeDistance, static_cast<float>(std::strtod(c.shown, nullptr)));
        EXPECT_EQ(set.m_nGrazePointCount, c.points);
    }
}

// The texts of both units, and the set's Dutch-grid choice: the station
// lies in The Netherlands, which counts for km and miles only.
TEST_F(PredictionFilterDlgTest, GrazeTextsFollowDistanceIntervalAndUnit)
{
    const struct {
        int unit;
        const char* distance;
        const char* interval;
        const char* distanceText;
        const char* intervalText;
        int dutchGrid;
    } cases[] = {
        {0, "200", "1", "1.80\xB0", "0.54 '", 1},
        {0, "100", "2", "53.90'", "1.08 '", 1},
        {0, "10", "112", "5.39'", "1.01 \xB0", 1},
        {1, "100", "1", "1.45\xB0", "0.87 '", 1},
        {2, "1", "1", "111 km", "111.32 km", 0},
        {3, "60", "2", "111 km", "3.71 km", 0},
        // Past the largest distance, which OK refuses: no conversion.
        {0, "1000000000000000000000000000000", "2000", "", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distanceText);
        doc.m_predictions.m_bDutchGrid = 1 - c.dutchGrid;
        RunEdit([&c](DialogDriver& d) {
            d.Type(IDC_PF_GRAZE_DISTANCE, c.distance);
            d.Type(IDC_PF_GRAZE_INTERVAL, c.interval);
            d.Select(IDC_PF_INTERVAL_UNIT, c.unit);
            EXPECT_EQ(d.CurSel(IDC_PF_DISTANCE_UNIT), c.unit);
            EXPECT_EQ(d.Text(IDC_PF_DISTANCE_TEXT), c.distanceText);
            EXPECT_EQ(d.Text(IDC_PF_INTERVAL_TEXT), c.intervalText);
            d.Click(IDCANCEL);
        });
        // Reaches the set however the dialog ends.
        EXPECT_EQ(doc.m_predictions.m_bDutchGrid, c.dutchGrid);
    }
    // The distance unit sets the interval unit as well.
    RunEdit([](DialogDriver& d) {
        d.Select(IDC_PF_DISTANCE_UNIT, 1);
        EXPECT_EQ(d.CurSel(IDC_PF_INTERVAL_UNIT), 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_predictions.m_nGrazeIntervalUnit, 1);
}

// Opening with Default hands out the combination's values and the usual
// limits; leaving any of the fields makes it Custom, keeping the values.
TEST_F(PredictionFilterDlgTest, DefaultGivesTheSetupsValuesAndLeavingAFieldMakesItCustom)
{
    CPredictions& set = doc.m_predictions;
    set.m_nFilterAlgorithm = 0;
    set.m_dGrazeDistance = 30.0;
    set.m_dMaxSunAltitude = -6.0;
    const int age = CPredictions::GetObserverAge(*setup.observer);
    RunEdit([age](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PF_ALGORITHM), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_PF_AGE), CString(std::to_string(age).c_str()));
        EXPECT_EQ(d.Text(IDC_PF_EXPERIENCE), "3");
        EXPECT_EQ(d.Text(IDC_PF_APERTURE), "20");
        EXPECT_EQ(d.Text(IDC_PF_SUN_ALTITUDE), "10");
        EXPECT_EQ(d.Text(IDC_PF_GRAZE_DISTANCE), "100");
        EXPECT_EQ(d.Text(IDC_PF_DARK_LIMB), Number(CPredictions::DefaultDarkLimbMagnitudeLimit(20.0)));
        d.Focus(IDC_PF_AGE);
        d.Focus(IDC_PF_EXPERIENCE);  // tabbing out of Age
        EXPECT_EQ(d.Check(IDC_PF_CUSTOM), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_PF_ALGORITHM), BST_UNCHECKED);
        d.Click(IDOK);
    });
    EXPECT_EQ(set.m_nFilterAlgorithm, 1);
    EXPECT_EQ(set.m_nObserverAge, age);
    EXPECT_EQ(set.m_dMaxSunAltitude, 10.0);
    EXPECT_EQ(set.m_dGrazeDistance, 100.0);
    EXPECT_EQ(set.m_nGrazePointCount, 200);
}

// Enter ends a typed value as Tab does, and a radio that changes a Default
// value makes the set Custom too; a switch (lunar eclipses only) leaves it
// Default. Reopened, Filtering shows what the set holds, which a run applies.
TEST_F(PredictionFilterDlgTest, EnterKeepsWhatWasEnteredAndFilteringShowsItAgain)
{
    limb_test::LimbDataFolder folder((m_dir / "limb").string() + "/");
    folder.Write(nullptr, limb_test::LimbDataFolder::Constant(0.0));
    const struct {
        const char* name;
        std::function<void(DialogDriver&)> edit;
        int algorithm;
        const char* value;  // the value it edits, by its name in FilterValues
        double expected;
    } cases[] = {
        {"Sun altitude", [](DialogDriver& d) { d.Type(IDC_PF_SUN_ALTITUDE, "-6"); }, 1, "Sun altitude", -6.0},
        {"aperture", [](DialogDriver& d) { d.Type(IDC_PF_APERTURE, "6"); }, 1, "dark limb",
         CPredictions::DefaultDarkLimbMagnitudeLimit(6.0)},
        {"graze interval", [](DialogDriver& d) { d.Type(IDC_PF_GRAZE_INTERVAL, "5"); }, 1, "graze points", 40},
        {"grazes only", [](DialogDriver& d) { d.Click(IDC_PF_GRAZES_YES); }, 1, "grazes only", 1},
        {"no limb data", [](DialogDriver& d) { d.Click(IDC_PF_LIMB_NO); }, 1, "limb data", 1},
        {"lunar eclipses only", [](DialogDriver& d) { d.Click(IDC_PF_ECLIPSES_YES); }, 0, "lunar eclipses only", 1},
    };
    CPredictions& set = doc.m_predictions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set.m_nFilterAlgorithm = 0;
        set.m_bLunarEclipsesOnly = set.m_bGrazesOnly = 0;
        EXPECT_EQ(RunEdit([&c](DialogDriver& d) {
                      c.edit(d);
                      d.Enter();
                  }),
                  IDOK);
        EXPECT_EQ(set.m_nFilterAlgorithm, c.algorithm);
        EXPECT_EQ(SetFilter(set).at(c.value), c.expected);
        RunEdit([&set](DialogDriver& d) {
            EXPECT_EQ(ShownFilter(d), SetFilter(set));
            d.Click(IDCANCEL);
        });
    }
}

// In Custom, leaving the aperture puts the limits of that aperture in
// place of those typed; Maximum Aperture fixes the values and disables
// them, and Default brings the combination's back.
TEST_F(PredictionFilterDlgTest, AlgorithmsSetAndFreeTheEditableValues)
{
    doc.m_predictions.m_nFilterAlgorithm = 1;
    doc.m_predictions.m_dAperture = 20.0;
    RunEdit([](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PF_CUSTOM), BST_CHECKED);
        d.Type(IDC_PF_DARK_LIMB, "12.5");
        d.Type(IDC_PF_DAYTIME, "3");
        d.Type(IDC_PF_APERTURE, "10");
        d.Focus(IDC_PF_EXPERIENCE);
        EXPECT_EQ(d.Text(IDC_PF_DARK_LIMB), Number(CPredictions::DefaultDarkLimbMagnitudeLimit(10.0)));
        EXPECT_EQ(d.Text(IDC_PF_DAYTIME), Number(CPredictions::DefaultDaytimeMagnitudeLimit(10.0)));
        EXPECT_EQ(d.Text(IDC_PF_BRIGHT_LIMB), Number(CPredictions::DefaultBrightLimbMagnitudeLimit(10.0)));

        d.Type(IDC_PF_GRAZE_DISTANCE, "50");
        d.Click(IDC_PF_NO_FILTERING);
        const struct {
            UINT id;
            const char* text;
        } fixed[] = {{IDC_PF_AGE, "30"},         {IDC_PF_EXPERIENCE, "9"}, {IDC_PF_APERTURE, "100"},
                     {IDC_PF_EFFICIENCY, "100"}, {IDC_PF_SUN_ALTITUDE, "90"}, {IDC_PF_ELONGATION, "0"},
                     {IDC_PF_DARK_LIMB, "15.5"}, {IDC_PF_BRIGHT_LIMB, "15.5"}, {IDC_PF_DAYTIME, "15.5"}};
        for (const auto& f : fixed) {
            EXPECT_EQ(d.Text(f.id), f.text) << f.id;
            EXPECT_FALSE(d.Enabled(f.id)) << f.id;
        }
        EXPECT_EQ(d.Check(IDC_PF_HORIZON_OFF), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_PF_GRAZE_DISTANCE), "50");  // not the algorithm's

        d.Click(IDC_PF_CUSTOM);
        EXPECT_TRUE(d.Enabled(IDC_PF_AGE));
        EXPECT_EQ(d.Text(IDC_PF_APERTURE), "100");
        d.Click(IDC_PF_MAXIMUM_APERTURE);
        d.Click(IDC_PF_ALGORITHM);
        EXPECT_TRUE(d.Enabled(IDC_PF_DARK_LIMB));
        EXPECT_EQ(d.Text(IDC_PF_APERTURE), "20");
        EXPECT_EQ(d.Text(IDC_PF_GRAZE_DISTANCE), "100");
        d.Click(IDC_PF_MAXIMUM_APERTURE);
        d.Click(IDOK);
    });
    const CPredictions& set = doc.m_predictions;
    EXPECT_EQ(set.m_nFilterAlgorithm, 2);
    EXPECT_EQ(set.m_dAperture, 100.0);
    EXPECT_EQ(set.m_dFullMoonLimit, 15.5);
    EXPECT_EQ(set.m_nLocalHorizon, 1);
    EXPECT_EQ(set.m_strStation, "Utrecht");
}

// A field out of range: leaving it shows the message once, also when the
// focus went to a button (whose click does nothing then); Cancel ends the
// dialog without a message.
TEST_F(PredictionFilterDlgTest, AFieldOutOfRangeIsReportedOnceAndCancelStillEnds)
{
    const CString ageRange = "\"Age\": Please enter an integer between 1 and 100.";
    EXPECT_EQ(RunEdit([this, ageRange](DialogDriver& d) {
                  d.Type(IDC_PF_AGE, "0");
                  ui.ExpectMessage(ageRange);
                  d.Click(IDOK);
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), IDC_PF_AGE);
                  ui.ExpectMessage(ageRange);
                  d.Click(IDC_PF_MAXIMUM_APERTURE);
                  EXPECT_EQ(d.Check(IDC_PF_MAXIMUM_APERTURE), BST_UNCHECKED);
                  EXPECT_TRUE(d.Enabled(IDC_PF_APERTURE));
                  ui.ExpectMessage(ageRange);
                  d.Select(IDC_PF_DISTANCE_UNIT, 2);
                  EXPECT_EQ(d.CurSel(IDC_PF_DISTANCE_UNIT), 0);
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(ui.m_messages.size(), 3u);

    // Fixed, the same clicks go through.
    RunEdit([](DialogDriver& d) {
        d.Type(IDC_PF_EFFICIENCY, "0");  // at least 1 %
        d.Click(IDCANCEL);
    });
    RunEdit([this, ageRange](DialogDriver& d) {
        d.Type(IDC_PF_AGE, "0");
        ui.ExpectMessage(ageRange);
        d.Click(IDOK);
        d.Type(IDC_PF_AGE, "45");
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_predictions.m_nObserverAge, 45);
}

// Without limb data the limb choices are off; with synthetic files only
// the sources whose file is there are offered.
TEST_F(PredictionFilterDlgTest, LimbChoicesFollowTheLimbFilesFound)
{
    doc.m_predictions.m_nFilterAlgorithm = 0;
    RunEdit([](DialogDriver& d) {
        for (const UINT id : {IDC_PF_WATTS, IDC_PF_MOONLIMB, IDC_PF_LIMB_YES})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_EQ(d.Check(IDC_PF_WATTS), BST_UNCHECKED);
        EXPECT_EQ(d.Check(IDC_PF_MOONLIMB), BST_UNCHECKED);
        EXPECT_EQ(d.Check(IDC_PF_LIMB_NO), BST_CHECKED);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_predictions.m_nLimbDataSource, 2);
    EXPECT_EQ(doc.m_predictions.m_nUseLimbData, 1);

    limb_test::LimbDataFolder folder((m_dir / "limb").string() + "/");
    auto flat = [](int, int, int) { return 0.0; };
    const struct {
        bool watts, moonLimb;
        int source;
    } cases[] = {{true, false, 0}, {false, true, 1}, {true, true, 0}};
    for (const auto& c : cases) {
        folder.Write(c.watts ? limb_test::LimbDataFolder::Heights(flat) : nullptr,
                     c.moonLimb ? limb_test::LimbDataFolder::Heights(flat) : nullptr);
        RunEdit([&c](DialogDriver& d) {
            EXPECT_TRUE(d.Enabled(IDC_PF_LIMB_YES));
            EXPECT_EQ(d.Enabled(IDC_PF_WATTS), c.watts);
            EXPECT_EQ(d.Enabled(IDC_PF_MOONLIMB), c.moonLimb);
            EXPECT_EQ(d.Check(IDC_PF_LIMB_YES), BST_CHECKED);
            // Grazes only asks for no limb data.
            d.Click(IDC_PF_GRAZES_YES);
            EXPECT_EQ(d.Check(IDC_PF_LIMB_NO), BST_CHECKED);
            EXPECT_EQ(d.FocusId(), IDC_PF_GRAZE_DISTANCE);
            d.Click(IDOK);
        });
        EXPECT_EQ(doc.m_predictions.m_nLimbDataSource, c.source);
        EXPECT_TRUE(doc.m_predictions.m_bGrazesOnly);
        // Leaving the graze distance made it Custom.
        EXPECT_EQ(doc.m_predictions.m_nFilterAlgorithm, 1);
        doc.m_predictions.m_nFilterAlgorithm = 0;
    }
}

// View mode (Prediction Specifications) shows the limb data that the set's
// run applied, whatever files are there now: a run that read WATTS.DAT
// with none there now or only MOONLIMB.DAT, and a run that applied none
// with MOONLIMB.DAT there now.
TEST_F(PredictionFilterDlgTest, ViewModeShowsTheLimbDataTheRunApplied)
{
    CPredictions& set = doc.m_predictions;
    set.m_nFilterAlgorithm = 1;
    limb_test::LimbDataFolder folder((m_dir / "limb").string() + "/");
    const struct {
        bool moonLimbThere;
        int use, source;
    } cases[] = {{false, 0, 0}, {true, 0, 0}, {true, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "use " << c.use << ", source " << c.source
                                        << (c.moonLimbThere ? ", MOONLIMB.DAT there" : ", no file"));
        folder.Write(nullptr, c.moonLimbThere ? limb_test::LimbDataFolder::Constant(0.0) : nullptr);
        set.m_nUseLimbData = c.use;
        set.m_nLimbDataSource = c.source;
        RunView([&c](DialogDriver& d) {
            EXPECT_EQ(d.Check(c.use == 0 ? IDC_PF_LIMB_YES : IDC_PF_LIMB_NO), BST_CHECKED);
            EXPECT_EQ(d.Check(IDC_PF_WATTS), c.source == 0 ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(d.Check(IDC_PF_MOONLIMB), c.source == 1 ? BST_CHECKED : BST_UNCHECKED);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(set.m_nUseLimbData, c.use);
        EXPECT_EQ(set.m_nLimbDataSource, c.source);
    }
}

// What reaches the set: in edit mode the Default favour also on Cancel; in
// view mode nothing, whatever the user does.
TEST_F(PredictionFilterDlgTest, EditModeSetsTheFavourOnCancelViewModeChangesNothing)
{
    CPredictions& set = doc.m_predictions;
    ConvertDateToJulianDate(0, 1900, 1, 1, 0, 0, 0.0, &set.m_dFromJD);
    ConvertDateToJulianDate(0, 1901, 1, 1, 0, 0, 0.0, &set.m_dToJD);
    set.m_nFilterAlgorithm = 0;
    set.m_bFavorCompleteness = 0;
    set.m_bDutchGrid = 0;
    EXPECT_EQ(RunEdit([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_PF_COMPLETENESS), BST_CHECKED);
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(set.m_bFavorCompleteness, 1);
    EXPECT_EQ(set.m_bDutchGrid, 1);

    set.m_bFavorCompleteness = 0;
    set.m_bDutchGrid = 0;
    set.m_nFilterAlgorithm = 3;
    const std::vector<BYTE> before = Saved(doc);
    EXPECT_EQ(RunView([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_PF_NO_FILTERING), BST_CHECKED);
                  EXPECT_EQ(d.Text(IDC_PF_AGE), "40");
                  d.Click(IDC_PF_ALGORITHM);
                  EXPECT_EQ(d.Check(IDC_PF_COMPLETENESS), BST_CHECKED);
                  d.Select(IDC_PF_DISTANCE_UNIT, 1);
                  d.Type(IDC_PF_GRAZE_DISTANCE, "0");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Saved(doc), before);
}

}  // namespace
