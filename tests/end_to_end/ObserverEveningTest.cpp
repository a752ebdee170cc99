// An observer's evening with Qel, from a fresh home folder to the saved
// document: the steps a new user takes, each checked by what the user sees
// (the texts of boxes and dialogs, the lines of lists, the files written).
// The steps run in their order on one running program.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "EveningSupport.h"
#include "app/DeltaTime.h"
#include "app/Resource.h"
#include "observations/Observation.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "platform/gui/DrawRecorder.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "observations/dialogs/OccultationTimingDlg.h"
#include "output/dialogs/OutputDialogIds.h"
#include "predictions/dialogs/NewPredictionsDlg.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "output/dialogs/ViewMoonDlg.h"
#include "tests/support/PredictionPeriodEntry.h"
#include "tests/support/TimingMethodEntry.h"
#include "shared/Messages.h"
#include "tests/support/DocumentFixture.h"
#include "shared/SharedConstants.h"

namespace evening {
namespace {

namespace fs = std::filesystem;

// 1. First start: the folders, the settings file and the Delta T table that
// ./run.sh puts beside them; the About box; the tour to its end, entering
// the observer's settings on the way (step 2).
TEST_F(ObserverEvening, Step1_FirstStartShowsTheAboutBoxAndMakesTheFolders)
{
    SetClock(*s, 2026, 1, 2, 12, 0, 0);
    // ./run.sh installs the shipped Delta T table into a new user's folder.
    fs::create_directories(s->Home() + "Qel/");
    fs::copy_file(std::string(QEL_BIN_DIR) + "/DeltaTime.dat", s->Home() + "Qel/DeltaTime.dat");

    CString about;
    s->ui.ExpectDialog(IDD_ABOUTBOX, [&about](DialogDriver& d) {
        about = d.Dialog().GetWindowText();
        d.Click(IDOK);
    });
    s->started = s->app.InitInstance();
    ASSERT_TRUE(s->started);
    s->frame = static_cast<CMainFrame*>(s->app.m_pMainWnd);
    EXPECT_EQ(about, "About Selvarin");
    EXPECT_TRUE(fs::exists(s->Home() + "Qel.INI"));
    for (const char* folder : {"Qel/", "Qel/Data/", "Qel/Export/", "Qel/Ephemeris/"})
        EXPECT_TRUE(fs::is_directory(s->Home() + folder)) << folder;
    // The shipped table was read: more than the 45 zeros of none, and its
    // editor is on.
    EXPECT_GT(theFiles.m_deltaTimes.GetCount(), 45);
    EXPECT_TRUE(s->frame->IsCommandEnabled(ID_PREDICTIONS_DELTATIME));
    ASSERT_NE(s->Document(), nullptr);
    EXPECT_EQ(s->frame->GetWindowText(), "Selvarin - Qel1");
}

// 2. The tour, run to its end: its boxes in order, and on its way the
// observer (with an organisation), a 20 cm telescope with an eyepiece and a
// mounting, the station at Utrecht and a timing method.
TEST_F(ObserverEvening, Step2_TheTourEntersTheObserversSettings)
{
    NeedStarted();
    platform::gui::ScriptedUiDriver& ui = s->ui;
    ui.ExpectMessage(g_strWizard1, IDYES);
    ui.ExpectMessage(g_strWizard2, IDOK);
    ui.ExpectMessage(g_strWizard3, IDOK);
    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDCANCEL));  // nothing entered yet
        d.Type(IDC_OBS_NAME, "Jan Jansen");
        d.Type(IDC_OBS_STREET, "Sterrenlaan 12");
        d.Type(IDC_OBS_POSTAL_CODE, "3511 AB");
        d.Type(IDC_OBS_CITY, "Utrecht");
        d.SelectText(IDC_OBS_COUNTRY, "The Netherlands");
        d.Type(IDC_OBS_EMAIL, "jan@example.invalid");
        d.Click(IDC_REGISTRY_ADD);  // opens the Organisation dialog
        ASSERT_EQ(d.Count(IDC_OBS_LIST), 1);
        EXPECT_EQ(std::string(d.Item(IDC_OBS_LIST, 0).c_str()).rfind("Jan Jansen\t", 0), 0u)
            << d.Item(IDC_OBS_LIST, 0).c_str();
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ORG_HOME_COUNTRY), "The Netherlands");
        d.Type(IDC_ORG_NAME, "Occultation Section");
        d.Type(IDC_ORG_CONTACT, "Occultation Coordinator");
        d.Type(IDC_ORG_ADDRESS1, "Postbus 1");
        d.Type(IDC_ORG_ADDRESS2, "1000 AA Amsterdam");
        d.Type(IDC_ORG_ADDRESS3, "");
        d.Type(IDC_ORG_EMAIL, "section@example.org");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strWizard4, IDOK);
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), "Jan Jansen");
        d.Type(IDC_TEL_APERTURE, "20");
        d.SelectText(IDC_TEL_TYPE, "Newton");
        d.Type(IDC_TEL_FOCAL_LENGTH, "120");
        d.Type(IDC_TEL_SECONDARY, "5");
        d.Click(IDC_LIST_ADD);  // opens the Eyepieces and Mounting dialogs
        ASSERT_EQ(d.Count(IDC_TEL_LIST), 1);
        EXPECT_EQ(std::string(d.Item(IDC_TEL_LIST, 0).c_str()).rfind("20 cm  Newton\tF = 120 cm (f/6.0) ", 0), 0u)
            << d.Item(IDC_TEL_LIST, 0).c_str();
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& d) {
        d.Type(IDC_EYE_TYPE, "Erfle");
        d.Type(IDC_EYE_FOCAL_LENGTH, "25");
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.Count(IDC_EYE_LIST), 1);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& d) {
        d.SelectText(IDC_MNT_TYPE, "German Equatorial");
        d.SelectText(IDC_MNT_GUIDING, "Drive");
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.Count(IDC_MNT_LIST), 1);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strWizard5, IDOK);
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        // City and country come from the telescope's observer.
        EXPECT_EQ(d.Text(IDC_STATION_CITY), "Utrecht");
        EXPECT_EQ(d.Text(IDC_STATION_COUNTRY), "The Netherlands");
        // 52.0908 N, 5.1222 E, 5 m.
        d.Type(IDC_STATION_OBSERVATORY, "Garden");
        d.Type(IDC_STATION_ID, "UTR1");
        d.Type(IDC_STATION_LAT_DEGREES, "52");
        d.Type(IDC_STATION_LAT_MINUTES, "5");
        d.Type(IDC_STATION_LAT_SECONDS, "26.88");
        d.SelectText(IDC_STATION_NORTH_SOUTH, "North");
        d.Type(IDC_STATION_LON_DEGREES, "5");
        d.Type(IDC_STATION_LON_MINUTES, "7");
        d.Type(IDC_STATION_LON_SECONDS, "19.92");
        d.SelectText(IDC_STATION_EAST_WEST, "East");
        d.Type(IDC_STATION_HEIGHT, "5");
        d.Type(IDC_STATION_DATUM, "WGS84");
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(d.Count(IDC_STATION_LIST), 1);
        EXPECT_EQ(d.Item(IDC_STATION_LIST, 0),
                  "Garden\tUtrecht\tUTR1\t52 05 26.88 North    5 07 19.92 East\tHeight =   5 m\tWGS84\t20 cm Newton");
        Screenshot(d.Dialog(), "station");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strWizard6, IDOK);
    ui.ExpectDialog(IDD_TIMING_METHODS,
                    [](DialogDriver& d) { timing_method_entry::AddStopwatchAndOk(d, "Jan Jansen"); });
    // Predictions and observations come as steps of their own.
    ui.ExpectMessage(g_strWizard7, IDOK);
    ui.ExpectDialog(IDD_NEW_PREDICTIONS, [](DialogDriver& d) { d.Click(IDCANCEL); });
    ui.ExpectMessage(g_strWizard8, IDOK);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [](DialogDriver& d) { d.Close(); });
    ui.ExpectMessage(g_strWizard9, IDOK);
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_HELP_WIZARD));

    // The settings as the summary window shows them, and the one combination
    // they make.
    CQelDoc* doc = s->Document();
    CSettings& settings = doc->m_settings;
    ASSERT_EQ(settings.m_observers.GetCount(), 1);
    const CObserver* observer = settings.m_observers.GetHead();
    EXPECT_EQ(observer->m_organisation.m_strName, "Occultation Section");
    ASSERT_EQ(settings.m_telescopes.GetCount(), 1);
    EXPECT_EQ(settings.m_telescopes.GetHead()->m_eyepieces.GetCount(), 1);
    EXPECT_EQ(settings.m_telescopes.GetHead()->m_mountings.GetCount(), 1);
    ASSERT_EQ(settings.m_stations.GetCount(), 1);
    const CStation* station = settings.m_stations.GetHead();
    EXPECT_NEAR(station->m_dLatitude, 52.0908 * 3.14159265358979 / 180.0, 1e-6);  // 0.6 m
    EXPECT_EQ(settings.m_timingMethods.GetCount(), 1);
    EXPECT_TRUE(doc->HasCombinations());
    EXPECT_TRUE(doc->IsModified());

    const std::string summary = SummaryTexts(*s);
    EXPECT_NE(summary.find("Jan Jansen\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Garden, Utrecht  (UTR1) (52\xB0" "05' 26.9\" North,  5\xB0" "07' 19.9\" East)"),
              std::string::npos) << summary;
}

// 3. New Predictions for January 2026 at the station, all stars and
// planets, the Default filter, on the evening before the month: the month
// file is offered and made, the run shows its progress, and View
// Predictions opens on the list with its first event, still to come,
// current. Time Zone shows the table's clock, UT, and is left as it is.
TEST_F(ObserverEvening, Step3_NewPredictionsForJanuary)
{
    NeedStarted();
    SetClock(*s, 2025, 12, 31, 20, 0, 0);
    CQelDoc* doc = s->Document();
    platform::gui::ScriptedUiDriver& ui = s->ui;
    int steps = 0, rows = 0;
    CString period;
    // What follows the request's OK, in its order.
    auto expectTheRun = [&]() {
        ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDYES);
        ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_CE_PERIOD), "1-2026");
            d.Click(IDOK);
        });
        ui.ExpectMessage(g_strMsgEphemerisFilesReady, IDOK);
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [&](DialogDriver& d) {
            period = d.Text(IDC_CP_PERIOD);
            ui.WhileRunning([&steps](DialogDriver&) { ++steps; });
            d.Click(IDOK);
            ui.WhileRunning({});
        });
        ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
            rows = d.Count(IDC_VP_LIST);
            Screenshot(d.Dialog(), "view-predictions");
            d.Escape();
        });
    };
    ui.ExpectDialog(IDD_NEW_PREDICTIONS, [&](DialogDriver& d) {
        ASSERT_EQ(d.Count(IDC_NP_COMBINATIONS), 1);
        d.Select(IDC_NP_COMBINATIONS, 0);
        EXPECT_EQ(d.Check(IDC_NP_STARS), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_NP_PLANETS), BST_CHECKED);
        new_predictions_test::TypePeriod(d, {1, 1, 2026, 0, 0}, {31, 1, 2026, 23, 59});
        // The table's clock: UT, as a new document has it and the evening
        // keeps; the summer-time window is that of From's year.
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_STATION), "Utrecht");
            EXPECT_EQ(z.Check(IDC_TZD_UTC), BST_CHECKED);
            EXPECT_EQ(z.Text(IDC_TZD_BEGIN_YEAR), "2026");
            z.Click(IDCANCEL);
        });
        d.Click(IDC_NP_TIME_ZONE);
        ui.ExpectDialog(IDD_PREDICTION_FILTER, [](DialogDriver& f) {
            EXPECT_EQ(f.Check(IDC_PF_ALGORITHM), BST_CHECKED);  // Default
            f.Click(IDOK);
        });
        d.Click(IDC_NP_FILTERING);
        Screenshot(d.Dialog(), "new-predictions");
        expectTheRun();
        d.Click(IDOK);
    });
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(std::filesystem::exists(s->Home() + "Qel/Ephemeris/012026AD.DAT"));
    EXPECT_FALSE(std::filesystem::exists(s->Home() + "Qel/Ephemeris/022026AD.DAT"));
    EXPECT_NE(std::string(period.c_str()).find("01-01-2026"), std::string::npos) << period.c_str();
    EXPECT_GT(steps, 0);

    const CPredictions& set = doc->m_predictions;
    ASSERT_GT(set.m_nCount, 0);
    EXPECT_EQ(rows, set.m_nCount);
    EXPECT_EQ(set.m_nCurrent, 0);
    EXPECT_GT(set.GetAt(0)->m_dJD, ClockJulianDate());
    int stars = 0, planets = 0, grazes = 0, conjunctions = 0;
    for (int i = 0; i < set.m_nCount; ++i) {
        const CPrediction* p = set.GetAt(i);
        EXPECT_EQ(p->m_nMonth, 1) << i;
        EXPECT_FALSE(p->m_strLine.IsEmpty()) << i;
        (p->m_nXZNumber > 0 ? stars : planets)++;
        grazes += p->m_bGraze ? 1 : 0;
        conjunctions += p->m_strPhenomenon == g_strConjunction ? 1 : 0;
    }
    std::printf("January 2026 at Utrecht: %d predictions, %d of stars, %d of planets, %d grazes (%d of them "
                "conjunctions)\n",
                set.m_nCount, stars, planets, grazes, conjunctions);
    EXPECT_GT(stars, 10);
    EXPECT_TRUE(doc->IsModified());
}

// 4. Prediction Details of the current prediction, its Moon view with the
// star where the details' Watts angle puts it, and the points of a graze
// line.
TEST_F(ObserverEvening, Step4_DetailsMoonViewAndGrazePoints)
{
    NeedStarted();
    CQelDoc* doc = s->Document();
    if (doc->m_predictions.m_nCount == 0)
        GTEST_SKIP() << "step 3 made no predictions";
    platform::gui::ScriptedUiDriver& ui = s->ui;
    const CPrediction* first = doc->m_predictions.GetAt(0);
    int graze = -1;
    for (int i = 0; i < doc->m_predictions.m_nCount && graze < 0; ++i)
        if (doc->m_predictions.GetAt(i)->m_bGraze && !doc->m_predictions.GetAt(i)->m_grazePoints.IsEmpty())
            graze = i;

    CString date, time, watts;
    int starX = -1, starY = -1;
    int grazeRows = -1;
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [&](DialogDriver& d) {
        d.Select(IDC_VP_LIST, 0);
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
            date = details.Text(IDC_PD_FIRST_FIELD + CPredictionDetailsDlg::Date);
            time = details.Text(IDC_PD_FIRST_FIELD + CPredictionDetailsDlg::Time);
            watts = details.Text(IDC_PD_FIRST_FIELD + CPredictionDetailsDlg::WattsAngle);
            Screenshot(details.Dialog(), "prediction-details");
            ui.ExpectDialog(IDD_VIEW_MOON, [&](DialogDriver& moon) {
                const auto& view = static_cast<CViewMoonDlg&>(moon.Dialog());
                starX = view.m_nStarX;
                starY = view.m_nStarY;
                Screenshot(moon.Dialog(), "moon-view");
                moon.Click(IDOK);
            });
            details.Click(IDC_PD_VIEW);
            details.Click(IDOK);
        });
        d.Click(IDC_VP_DETAILS);
        if (graze >= 0) {
            d.Select(IDC_VP_LIST, graze);
            ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&](DialogDriver& details) {
                EXPECT_TRUE(details.Enabled(IDC_PD_GRAZE_DETAILS));
                ui.ExpectDialog(IDD_GRAZE_DETAILS, [&](DialogDriver& points) {
                    grazeRows = points.Count(IDC_GD_LIST);
                    Screenshot(points.Dialog(), "graze-points");
                    points.Click(IDOK);
                });
                details.Click(IDC_PD_GRAZE_DETAILS);
                details.Click(IDOK);
            });
            d.Click(IDC_VP_DETAILS);
        }
        d.Escape();
    });
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_PREDICTIONS_VIEW));

    // The details are those of the prediction chosen in the list.
    EXPECT_EQ(date, first->m_strDate);
    EXPECT_EQ(time.Left(8), first->m_strTime.Left(8));
    // The star on the rim of the Moon's picture (radius 186 about (200,
    // 200), Watts angle 0 at the top, counted counterclockwise).
    ASSERT_FALSE(watts.IsEmpty());
    const double angle = std::atof(watts.c_str()) * 3.14159265358979 / 180.0;
    EXPECT_NEAR(starX, 200.0 - 186.0 * std::sin(angle), 1.0) << watts.c_str();
    EXPECT_NEAR(starY, 200.0 - 186.0 * std::cos(angle), 1.0) << watts.c_str();
    if (graze < 0) {
        std::printf("no graze line in the month's list\n");
    } else {
        EXPECT_EQ(grazeRows, doc->m_predictions.GetAt(graze)->m_grazePoints.GetCount());
    }
}

// 5. New Observations: ten minutes before the next event the warning
// comes; after it the observer selects the event, Edit Observation opens on
// the new observation, and OK records it, numbered, with its list line.
TEST_F(ObserverEvening, Step5_NewObservationsWarnsSelectsAndRecords)
{
    NeedStarted();
    CQelDoc* doc = s->Document();
    if (doc->m_predictions.m_nCount == 0)
        AddEveningPredictions(*s);
    const int index = NextStarEvent(*doc, ClockJulianDate());
    ASSERT_GE(index, 0) << "no event after the clock";
    CPrediction* event = doc->m_predictions.GetAt(index);
    SetClockJulianDate(*s, event->m_dJD - 10.0 / 1440.0 + 1.0 / 86400.0);
    s->m_nObservedPrediction = index;

    platform::gui::ScriptedUiDriver& ui = s->ui;
    CString edited;
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        CWnd& console = d.Dialog();
        ASSERT_TRUE(platform::gui::HasTimer(console, 1));
        ui.ExpectMessage(g_strMsgOccultationWarning, IDOK);
        platform::gui::FireTimer(console, 1);
        EXPECT_FALSE(ui.m_beeps.empty());
        EXPECT_EQ(d.Count(IDC_NO_PREDICTION_LIST), doc->m_predictions.m_nCount);

        // A second after the event: the question, answered No; then the
        // observer picks the event from the list.
        SetClockJulianDate(*s, event->m_dJD + 1.0 / 86400.0);
        ui.ExpectMessage(g_strMsgRecordObservation, IDNO);
        platform::gui::FireTimer(console, 1);
        d.Select(IDC_NO_PREDICTION_LIST, index);
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_EO_DATE), event->m_strDate);
            EXPECT_EQ(e.Text(IDC_EO_XZ), CString(std::to_string(event->m_nXZNumber).c_str()));
            edited = e.Text(IDC_EO_TIME);
            Screenshot(e.Dialog(), "edit-observation");
            e.Click(IDOK);
        });
        d.Click(IDC_NO_SELECT);
        ASSERT_EQ(d.Count(IDC_NO_OBSERVATION_LIST), 1);
        EXPECT_EQ(std::string(d.Item(IDC_NO_OBSERVATION_LIST, 0).c_str()).rfind(event->m_strDate.c_str(), 0), 0u)
            << d.Item(IDC_NO_OBSERVATION_LIST, 0).c_str();
        Screenshot(console, "console");
        d.Click(IDOK);
    });
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_OBSERVATIONS_NEW));
    ASSERT_EQ(doc->m_observations.m_list.GetCount(), 1);
    const CObservation* recorded = doc->m_observations.GetFirst();
    EXPECT_EQ(doc->m_observations.m_nNumbered, 1);
    EXPECT_EQ(recorded->m_pPrediction, event);
    EXPECT_EQ(event->m_pObservation, recorded);
    EXPECT_EQ(recorded->m_strDate, event->m_strDate);
    EXPECT_FALSE(edited.IsEmpty());
    EXPECT_EQ(std::string(recorded->m_strListLine.c_str()).rfind(event->m_strDate.c_str(), 0), 0u)
        << recorded->m_strListLine.c_str();
    EXPECT_TRUE(doc->IsModified());
}

// 6. Occultation Timing of the next event: the observer clicks "Time !" as
// the star disappears; the observation made of the click is edited and
// recorded.
TEST_F(ObserverEvening, Step6_OccultationTimingOfTheNextEvent)
{
    NeedStarted();
    CQelDoc* doc = s->Document();
    if (s->m_nObservedPrediction < 0)
        GTEST_SKIP() << "no event was observed in step 5";
    const int index = NextStarEvent(*doc, doc->m_predictions.GetAt(s->m_nObservedPrediction)->m_dJD + 1e-6);
    if (index < 0)
        GTEST_SKIP() << "no later event to time";
    const CPrediction* next = doc->m_predictions.GetAt(index);
    // The click comes 0.3 s after the predicted second.
    SetClockJulianDate(*s, next->m_dJD + 0.3 / 86400.0);
    const int before = doc->m_observations.m_list.GetCount();
    CString shown;
    s->ui.ExpectDialog(IDD_OCCULTATION_TIMING, [&shown](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_OT_EDIT));
        d.Click(IDC_OT_TIME);
        shown = d.Text(IDC_OT_OBSERVATION_TIME);
        Screenshot(d.Dialog(), "timing");
        d.Click(IDC_OT_EDIT);
    });
    s->ui.ExpectDialog(IDD_EDIT_OBSERVATION, [](DialogDriver& e) { e.Click(IDOK); });
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_OBSERVATIONS_TIMING));
    // The time of the click to the tenth of a second, in UTC.
    const std::string time = std::string(next->m_strTime.c_str()).substr(0, 8);
    EXPECT_EQ(shown, CString((time + ".3 UTC").c_str()));
    ASSERT_EQ(doc->m_observations.m_list.GetCount(), before + 1);
    EXPECT_EQ(doc->m_observations.m_nNumbered, before + 1);
    const CObservation* timed = doc->m_observations.m_pCurrent;
    ASSERT_NE(timed, nullptr);
    EXPECT_NEAR((timed->m_dJulianDate - next->m_dJD) * 86400.0, 0.3, 0.05);
    EXPECT_FALSE(timed->m_strListLine.IsEmpty());
}

// 7. Export writes the predictions table and an ILOC report file; Print
// writes a PDF of the prediction and form pages.
TEST_F(ObserverEvening, Step7_ExportAndPrint)
{
    NeedStarted();
    CQelDoc* doc = s->Document();
    const doc_fixture::ObserverSetup setup = SetupOf(*doc);
    // Where the run or the recording could not take place, the records
    // they would have left.
    if (doc->m_predictions.m_nCount == 0)
        AddEveningPredictions(*s);
    if (doc->m_observations.m_list.IsEmpty()) {
        doc_fixture::ObservationSpec spec;
        spec.year = 2026;
        spec.month = 1;
        spec.day = 5;
        doc_fixture::AddObservation(*doc, setup, spec);
    }
    doc->SetModifiedFlag(TRUE);

    s->ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_EXPORT_PREDICTIONS), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_EXPORT_ILOC), BST_CHECKED);
        d.Click(IDOK);
    });
    s->ui.ExpectMessage(g_strMsgExported);
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_EXPORT));

    // The predictions table: title, units, a line a prediction in time
    // order, each ended by a line feed alone.
    const std::string exportFolder = s->Home() + "Qel/Export/";
    const std::string table = ReadFileBytes(exportFolder + "PREDICTIONS");
    EXPECT_EQ(table.find('\r'), std::string::npos);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back(), '\n');
    const std::vector<std::string> rows = Lines(table);
    ASSERT_EQ(rows.size(), 2u + static_cast<std::size_t>(doc->m_predictions.m_nCount));
    EXPECT_NE(rows[1].find('\xB0'), std::string::npos) << rows[1];
    POSITION pos = doc->m_predictions.m_list.GetHeadPosition();
    for (std::size_t i = 2; i < rows.size(); ++i) {
        const CPrediction* p = doc->m_predictions.m_list.GetNext(pos);
        EXPECT_EQ(rows[i].substr(0, 11), " " + std::string(p->m_strDate.c_str())) << i;
    }

    // The ILOC file: 76 characters and a line feed a line; the header of
    // the observer reporting through the organisation, the telescope and
    // station line, the observer line, an event line and a closing blank.
    const std::string iloc = ReadFileBytes(exportFolder + "ILOC1.txt");
    const std::vector<std::string> lines = Lines(iloc);
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(iloc.size(), lines.size() * 77);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76u) << i << ": " << lines[i];
    EXPECT_EQ(lines[0].substr(0, 39), "PLACE NAME     UTRECHT, THE NETHERLANDS");
    EXPECT_EQ(lines[2].substr(0, 61), "ADDRESS        POSTBUS 1, 1000 AA AMSTERDAM, THE NETHERLANDS ");
    EXPECT_EQ(lines[4].substr(0, 34), "E-MAIL ADDRESS SECTION@EXAMPLE.ORG");
    EXPECT_EQ(lines[6].substr(0, 25), "REPRESENTATIVE JAN JANSEN");
    EXPECT_EQ(lines[8].substr(0, 34), "REPORTED TO    OCCULTATION SECTION");
    // Newton, equatorial, driven; aperture, focal length; the station.
    EXPECT_EQ(lines[10].substr(0, 72), std::string("TANED") + " 20   " + " 120  " + "  " + "  5  7 19.9  E" + "  " +
                                           "52  5  26.9  N" + "   5  " + "WGS84       " + "UTR1 ");
    EXPECT_EQ(lines[12].substr(0, 14), "OA  JAN JANSEN");
    // The first event: its number, year, month and day.
    const CObservation* first = doc->m_observations.GetFirst();
    CString date;
    date.Format("01%02d%2d%2d", first->m_nYear % 100, first->m_nMonth, first->m_nDay);
    EXPECT_EQ(lines[14].substr(0, 8), date.c_str());
    EXPECT_EQ(lines.back(), std::string(76, ' '));

#ifdef QEL_PDFTOTEXT
    const std::string pdf = s->Home() + "evening.pdf";
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Pdf;
    dest.pdfPath = pdf.c_str();
    s->ui.ExpectPrint(dest);
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_PRINT));
    const std::string text = Output(std::string(QEL_PDFTOTEXT) + " -layout '" + pdf + "' -");
    EXPECT_NE(text.find("The Selvarin (Qel), version 2.0"), std::string::npos) << text;
    EXPECT_NE(text.find("Jan Jansen"), std::string::npos) << text;
    EXPECT_NE(text.find("5\xC2\xB0" "7'19.9\" E"), std::string::npos) << text;
    EXPECT_NE(text.find("O C C U L T A T I O N"), std::string::npos) << text;  // a form page
#endif
}

// 8. Save, close and open again: the document saves to the same bytes, the
// summary counts what was done, and quitting asks nothing.
TEST_F(ObserverEvening, Step8_SaveCloseReopenAndQuit)
{
    NeedStarted();
    CQelDoc* doc = s->Document();
    const int predictions = doc->m_predictions.m_nCount;
    const int observations = doc->m_observations.m_list.GetCount();
    const std::string path = s->Home() + "Qel/Data/evening.qel";
    s->ui.ExpectFileDialog(FALSE, path.c_str());
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_FALSE(doc->IsModified());
    const std::string saved = ReadFileBytes(path);
    ASSERT_FALSE(saved.empty());

    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_CLOSE));  // saved: no question
    EXPECT_EQ(s->frame->GetChildCount(), 0);
    s->ui.ExpectFileDialog(TRUE, path.c_str());
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_OPEN));
    doc = s->Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(s->frame->GetWindowText(), "Selvarin - evening.qel");
    EXPECT_FALSE(doc->IsModified());

    const std::string drawn = SummaryTexts(*s);
    EXPECT_NE(drawn.find("Period: 01-01-2026 - 31-01-2026\n"), std::string::npos) << drawn;
    std::istringstream summary(drawn);
    std::vector<std::string> texts;
    for (std::string line; std::getline(summary, line);)
        texts.push_back(line);
    auto countAfter = [&texts](const char* label) {
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == label)
                return texts[i + 1];
        return std::string("(no ") + label + ")";
    };
    EXPECT_EQ(countAfter("Predictions:"), std::to_string(predictions));
    EXPECT_EQ(countAfter("Observations:"), std::to_string(observations));
    EXPECT_EQ(countAfter("Observers:"), "1");
    EXPECT_EQ(countAfter("Telescopes:"), "1");
    EXPECT_EQ(countAfter("Stations:"), "1");
    Screenshot(*s->frame, "summary");

    const std::string again = s->Home() + "Qel/Data/again.qel";
    s->ui.ExpectFileDialog(FALSE, again.c_str());
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(ReadFileBytes(again) == saved) << "the reopened document saves to other bytes";

    // Nothing changed: Exit closes every window without a box.
    EXPECT_TRUE(s->frame->ExecuteCommand(ID_APP_EXIT));
    EXPECT_EQ(s->frame->GetChildCount(), 0);
}

}  // namespace
}  // namespace evening
