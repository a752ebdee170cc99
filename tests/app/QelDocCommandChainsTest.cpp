// What the document does around the dialogs of its commands: when it marks
// itself modified, when it redraws its views, and the chains of New
// Predictions, Occultation Timing and the first-use tour.

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "common/Common.h"
#include "observations/Observation.h"
#include "observations/RecordLinks.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/dialogs/OutputDialogIds.h"
#include "predictions/Prediction.h"
#include "platform/core/Clock.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/ComputingPredictionsDlg.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/NewPredictionsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/Observer.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "tests/registry/RegistryTestSupport.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/PredictionPeriodEntry.h"

namespace {

using new_predictions_test::Moment;
using new_predictions_test::TypePeriod;
using platform::gui::DialogDriver;

// The month's file in the application's ephemeris folder, as Computing
// Ephemeris writes it.
void WriteMonth(int month, int year)
{
    CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    months.m_nMonth = month;
    months.m_nYear = year;
    months.m_nEra = 0;
    months.MakeFileName();
    ASSERT_EQ(WriteMonthFile(months), MonthWrite::Written);
}

class QelDocCommandChainsTest : public QelDocCommandsTest {
protected:
    void TearDown() override
    {
        theFiles.m_limbProfileFiles.m_bNoData = TRUE;
        theFiles.m_limbProfileFiles.m_bWattsFull = FALSE;
        QelDocCommandsTest::TearDown();
    }

    // A document on which every command is enabled: one combination, a
    // prediction, a numbered observation, and limb data found.
    void StartWithEverything()
    {
        StartWithProbe();
        AddCombination(*doc);
        AddPrediction(*doc);
        doc->m_observations.m_list.AddTail(new CObservation);
        doc->m_observations.m_nNumbered = 1;
        theFiles.m_limbProfileFiles.m_bNoData = FALSE;
        theFiles.m_limbProfileFiles.m_bWattsFull = TRUE;
    }

    void Reset()
    {
        doc->SetModifiedFlag(FALSE);
        probe.m_nUpdates = 0;
    }

    static platform::gui::ScriptedUiDriver::Script Click(UINT id)
    {
        return [id](DialogDriver& d) { d.Click(id); };
    }
    // Cancel by its button, or by Escape in a dialog that has none.
    static platform::gui::ScriptedUiDriver::Script Answer(UINT id)
    {
        return [id](DialogDriver& d) {
            if (id == IDCANCEL && d.Dialog().GetDlgItem(IDCANCEL) == nullptr)
                d.Escape();
            else
                d.Click(id);
        };
    }
};

// Each command's row: its dialog, and whether OK and Cancel leave the
// document modified and its views redrawn.
TEST_F(QelDocCommandChainsTest, EachCommandMarksAndRedrawsAsItsRowSays)
{
    StartWithEverything();
    const struct {
        const char* name;
        UINT command;
        UINT dialog;
        bool modifiedOnOk, modifiedOnCancel;
        int updatesOnOk, updatesOnCancel;
    } rows[] = {
        {"Export", ID_FILE_EXPORT, IDD_EXPORT, false, false, 0, 0},
        {"Reports", ID_FILE_REPORTS, IDD_REPORTS, true, false, 1, 1},
        {"View Predictions", ID_PREDICTIONS_VIEW, IDD_VIEW_PREDICTIONS, true, true, 1, 1},
        {"Star Catalogue", ID_PREDICTIONS_STARCATALOGUE, IDD_XZ_CATALOGUE, false, false, 1, 1},
        {"View Observations", ID_OBSERVATIONS_VIEW, IDD_VIEW_OBSERVATIONS, true, true, 1, 1},
        {"Moon View Options", ID_VIEW_MOON_OPTIONS, IDD_MOON_VIEW_OPTIONS, true, false, 1, 0},
        {"Limb Profile Options", ID_VIEW_LIMBPROFILES_OPTIONS, IDD_LIMB_PROFILE_OPTIONS, true, false, 1, 1},
        {"Reaction Time Test", ID_VIEW_REACTIONTIMETEST, IDD_REACTION_TIME_TEST, false, false, 0, 0},
    };
    for (const auto& row : rows) {
        for (const UINT answer : {IDOK, IDCANCEL}) {
            const bool ok = answer == IDOK;
            Reset();
            ui.ExpectDialog(row.dialog, Answer(answer));
            if (ok && row.command == ID_FILE_EXPORT)
                ui.ExpectMessage(g_strMsgExported);  // the run's closing message
            EXPECT_TRUE(frame->ExecuteCommand(row.command)) << row.name;
            EXPECT_EQ(doc->IsModified() != FALSE, ok ? row.modifiedOnOk : row.modifiedOnCancel)
                << row.name << (ok ? " OK" : " Cancel");
            EXPECT_EQ(probe.m_nUpdates, ok ? row.updatesOnOk : row.updatesOnCancel)
                << row.name << (ok ? " OK" : " Cancel");
        }
    }
}

// The star catalogue's views are redrawn under the wait cursor before its
// dialog opens; every dialog is given the document.
TEST_F(QelDocCommandChainsTest, StarCatalogueRedrawsBeforeItsDialogWhichHasTheDocument)
{
    StartWithProbe();
    const int waitCursors = ui.m_nWaitCursorOn;
    ui.ExpectDialog(IDD_XZ_CATALOGUE, [this, waitCursors](DialogDriver& d) {
        EXPECT_EQ(probe.m_nUpdates, 1);
        EXPECT_GT(ui.m_nWaitCursorOn, waitCursors);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_STARCATALOGUE));
    EXPECT_EQ(probe.m_nUpdates, 1);
}

// --- New Predictions -------------------------------------------------------

class QelDocNewPredictionsTest : public QelDocCommandChainsTest {
protected:
    void SetUp() override
    {
        QelDocCommandChainsTest::SetUp();
        StartWithEverything();
        // Start from an empty prediction list, as a new run finds it.
        EmptyPredictionSet(doc->m_predictions, doc->m_observations);
        doc->m_predictions.m_nCurrent = -1;
        Reset();
    }
    // The request for a period: Cancel, or Continue.
    void ExpectRequest(UINT answer, const Moment& from = {1, 1, 2031, 0, 0}, const Moment& to = {1, 1, 2031, 12, 0})
    {
        ui.ExpectDialog(IDD_NEW_PREDICTIONS, [this, answer, from, to](DialogDriver& d) {
            EXPECT_EQ(static_cast<CNewPredictionsDlg&>(d.Dialog()).m_pDoc, doc);
            TypePeriod(d, from, to);
            d.Click(answer);
        });
    }
    // The computing dialog, shown while the status pane says so, adds that
    // many predictions and ends with the answer.
    void ExpectComputing(UINT answer, int found)
    {
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [this, answer, found](DialogDriver& d) {
            auto& computing = static_cast<CComputingPredictionsDlg&>(d.Dialog());
            EXPECT_EQ(computing.m_pDoc, doc);
            EXPECT_EQ(StatusText(), g_strMsgComputingPredictions);
            computing.m_search = [found](CPredictions& set, CPredictionHost&) {
                for (int i = 0; i < found; ++i)
                    AddPrediction(*set.m_pDoc);
                return CComputingPredictionsDlg::CRunOutcome();
            };
            d.Click(answer);
        });
    }
    CString StatusText() const { return frame->GetStatusBar()->GetPaneText(0); }
};

TEST_F(QelDocNewPredictionsTest, CancelledRequestStillMarksTheDocumentModified)
{
    ExpectRequest(IDCANCEL);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 0);
    EXPECT_EQ(doc->m_predictions.m_nCount, 0);
}

// Declining the month files, or an unfinished computation of them, computes
// nothing and marks the document only when a setting it saves was changed on
// the way (the observer's calendar, the maximum period).
TEST_F(QelDocNewPredictionsTest, DecliningTheMonthFilesMarksTheDocumentOnlyForAChangedSetting)
{
    const struct {
        const char* end;
        std::function<void()> after;  // what follows the request
    } ends[] = {
        {"declined", [this] { ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDNO); }},
        {"not made",
         [this] {
             ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDYES);
             ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, Click(IDCANCEL));
         }},
    };
    int grazes = 8;  // each change of the maximum period another value
    const struct {
        const char* change;
        std::function<void(DialogDriver&)> make;
        bool modified;
    } changes[] = {
        {"nothing", [](DialogDriver&) {}, false},
        {"the calendar",
         [this](DialogDriver& d) {
             ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) {
                 c.Click(CalendarHourControl(12));
                 c.Click(IDOK);
             });
             d.Click(IDC_NP_CALENDAR);
         },
         true},
        {"the calendar left as it was",
         [this](DialogDriver& d) {
             ui.ExpectDialog(IDD_CALENDAR, Click(IDOK));
             d.Click(IDC_NP_CALENDAR);
         },
         false},
        {"the maximum period",
         [this, &grazes](DialogDriver& d) {
             ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [&grazes](DialogDriver& m) {
                 m.Type(IDC_MP_GRAZES, std::to_string(++grazes).c_str());
                 m.Click(IDOK);
             });
             d.Click(IDC_NP_MAX_PERIOD);
         },
         true},
    };
    for (const auto& end : ends) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(end.end) + ", " + change.change);
            Reset();
            ui.ExpectDialog(IDD_NEW_PREDICTIONS, [&](DialogDriver& d) {
                TypePeriod(d, {1, 1, 2031, 0, 0}, {1, 1, 2031, 12, 0});
                change.make(d);
                end.after();
                d.Click(IDOK);
            });
            EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
            EXPECT_EQ(doc->IsModified() != FALSE, change.modified);
            EXPECT_EQ(probe.m_nUpdates, 0);
            EXPECT_EQ(StatusText(), "");
            EXPECT_EQ(doc->m_predictions.m_nCount, 0);
        }
    }
}

// A request that computed nothing leaves the set describing the list it
// holds: period, combination, station, filter, zone (the held times with
// it) and calendar go back. What its dialogs stored as settings stays: the
// observer's calendar, the station's zone and the maximum period.
TEST_F(QelDocNewPredictionsTest, ARequestThatComputedNothingLeavesTheSetDescribingItsList)
{
    const doc_fixture::ObserverSetup second = doc_fixture::AddSetup(*doc, "Piet Pietersen", "Leiden");
    CPredictions& set = doc->m_predictions;
    CSettings& settings = doc->m_settings;
    // The list of a run from 10 to 20 March 2024 in UTC: 15 March 21:30:12.
    set.m_nObserverAge = 40;
    set.m_nFromDay = 10, set.m_nFromMonth = 3, set.m_nFromYear = 2024;
    set.m_nToDay = 20, set.m_nToMonth = 3, set.m_nToYear = 2024;
    set.m_nFromHour = set.m_nFromMinute = set.m_nToHour = set.m_nToMinute = 0;
    ConvertDateToJulianDate(0, 2024, 3, 10, 0, 0, 0.0, &set.m_dFromJD);
    ConvertDateToJulianDate(0, 2024, 3, 20, 0, 0, 0.0, &set.m_dToJD);
    ConvertDMYToDate(10, 3, 2024, 0, &set.m_strFromDate);
    ConvertDMYToDate(20, 3, 2024, 0, &set.m_strToDate);
    ConvertHMSToTime(0, 0, 0.0, 10.0, &set.m_strFromTime);
    set.m_strToTime = set.m_strFromTime;
    set.m_strSetup = settings.GetCurrentCombination()->m_strLine;
    set.m_timeZone = CTimeZone();
    const CPrediction* held = doc_fixture::AddPrediction(*doc);
    auto description = [&set, &settings, held] {
        return std::make_tuple(std::string(set.m_strFromDate), std::string(set.m_strFromTime),
                               std::string(set.m_strToDate), std::string(set.m_strToTime), set.m_nFromDay,
                               set.m_nToDay, set.m_nToMonth, set.m_nToYear, set.m_nToHour, set.m_dFromJD, set.m_dToJD,
                               std::string(set.m_strSetup), set.m_pStation, std::string(set.m_strStation),
                               set.m_nFilterAlgorithm, set.m_dDarkLimbLimit, set.m_timeZone.m_nZone,
                               set.m_timeZone.m_nPredictionsIn, set.m_calendar.m_abHours[12],
                               settings.m_nCurrentCombination, set.m_nCount, std::string(held->m_strTime));
    };
    const auto before = description();
    const int other = 1 - settings.m_nCurrentCombination;

    const struct {
        const char* end;
        UINT answer;
        std::function<void()> after;  // what follows the request
    } rows[] = {
        {"the request cancelled", IDCANCEL, [] {}},
        {"the month files declined", IDOK, [this] { ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDNO); }},
        {"the month files not made", IDOK,
         [this] {
             ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDYES);
             ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, Click(IDCANCEL));
         }},
        {"the run cancelled", IDOK,
         [this] {
             WriteMonth(1, 2031);
             ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, Click(IDCANCEL));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.end);
        Reset();
        const int calendarHour = second.observer->m_calendar.m_abHours[12];
        ui.ExpectDialog(IDD_NEW_PREDICTIONS, [&](DialogDriver& d) {
            TypePeriod(d, {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0});
            d.Select(IDC_NP_COMBINATIONS, other);
            ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) {
                c.Click(CalendarHourControl(12));
                c.Click(IDOK);
            });
            d.Click(IDC_NP_CALENDAR);
            ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
                z.Click(IDC_TZD_LOCAL);
                z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
                z.Click(IDOK);
            });
            d.Click(IDC_NP_TIME_ZONE);
            EXPECT_EQ(held->m_strTime, "22:30:12");
            ui.ExpectDialog(IDD_MAXIMUM_PERIOD, [](DialogDriver& m) {
                m.Type(IDC_MP_GRAZES, "9");
                m.Click(IDOK);
            });
            d.Click(IDC_NP_MAX_PERIOD);
            row.after();
            d.Click(row.answer);
        });
        EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
        EXPECT_EQ(description(), before);
        EXPECT_NE(second.observer->m_calendar.m_abHours[12], calendarHour);
        EXPECT_EQ(second.station->m_timeZone.m_nZone, 20);
        EXPECT_EQ(second.station->m_timeZone.m_nPredictionsIn, 1);
        EXPECT_EQ(set.m_maximumPeriod.m_nGrazes, 9);
        EXPECT_TRUE(doc->IsModified());
    }
}

// A run cancelled after the request's Time Zone set the station to CET
// local gives the set its UTC back; the next request's Continue runs in the
// zone its Time Zone shows, the station's: the period from 12:00 CET starts
// at 11:00 UT.
TEST_F(QelDocNewPredictionsTest, TheNextRequestRunsInTheZoneItsTimeZoneShows)
{
    WriteMonth(1, 2031);
    CPredictions& set = doc->m_predictions;
    set.m_nObserverAge = 40;
    const CStation* station = doc->m_settings.GetCurrentCombination()->m_pStation;
    ASSERT_EQ(set.m_timeZone.m_nZone, g_nUtcZone);
    ui.ExpectDialog(IDD_NEW_PREDICTIONS, [this](DialogDriver& d) {
        TypePeriod(d, {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0});
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            z.Click(IDC_TZD_LOCAL);
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDOK);
        });
        d.Click(IDC_NP_TIME_ZONE);
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, Click(IDCANCEL));
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    ASSERT_EQ(set.m_timeZone.m_nZone, g_nUtcZone) << "the cancelled run's set keeps its zone";
    ASSERT_EQ(station->m_timeZone.m_nZone, 20) << "the station keeps what was set";

    double startUt = 0.0;
    ui.ExpectDialog(IDD_NEW_PREDICTIONS, [this, &startUt](DialogDriver& d) {
        TypePeriod(d, {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0});
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_ZONE), "-1 h (CET)");
            EXPECT_EQ(z.Check(IDC_TZD_LOCAL), BST_CHECKED);
            z.Click(IDCANCEL);
        });
        d.Click(IDC_NP_TIME_ZONE);
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [&startUt](DialogDriver& c) {
            static_cast<CComputingPredictionsDlg&>(c.Dialog()).m_search = [&startUt](CPredictions& run,
                                                                                     CPredictionHost&) {
                run.InitComputation();
                startUt = run.m_dStartJD;
                return CComputingPredictionsDlg::CRunOutcome();
            };
            c.Click(IDOK);
        });
        ui.ExpectMessage(g_strMsgNoPredictionsFound, IDOK);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_EQ(set.m_timeZone.m_nZone, 20);
    EXPECT_EQ(set.m_timeZone.m_nPredictionsIn, 1);
    double elevenUt = 0.0;
    ConvertDateToJulianDate(0, 2031, 1, 1, 11, 0, 0.0, &elevenUt);
    EXPECT_NEAR(startUt, elevenUt, 1e-8) << "1e-8 day is about 1 ms; off by " << (startUt - elevenUt) * 86400.0
                                         << " s";
}

// However the request that set the observer's calendar ended, the next
// request's Continue runs with the calendar its Calendar shows, the
// observer's, not the one the set got back: 12 to 13 h left out, the run
// excludes 1 January 2031 12:30 UT.
TEST_F(QelDocNewPredictionsTest, TheNextRequestRunsWithTheCalendarItsCalendarShows)
{
    WriteMonth(1, 2031);
    CPredictions& set = doc->m_predictions;
    set.m_nObserverAge = 40;
    CObserver* observer = doc->m_settings.GetCurrentCombination()->m_pObserver;
    double noon = 0.0;
    ConvertDateToJulianDate(0, 2031, 1, 1, 12, 30, 0.0, &noon);

    const struct {
        const char* end;
        Moment from, to;  // March 2031 has no month file
        UINT answer;
        std::function<void()> after;
    } rows[] = {
        {"the request cancelled", {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0}, IDCANCEL, [] {}},
        {"the month files declined", {1, 3, 2031, 0, 0}, {2, 3, 2031, 0, 0}, IDOK,
         [this] { ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDNO); }},
        {"the run cancelled", {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0}, IDOK,
         [this] { ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, Click(IDCANCEL)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.end);
        observer->m_calendar = CCalendar();
        set.m_calendar = CCalendar();
        ui.ExpectDialog(IDD_NEW_PREDICTIONS, [&](DialogDriver& d) {
            TypePeriod(d, row.from, row.to);
            ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) {
                c.Click(CalendarHourControl(12));
                c.Click(IDOK);
            });
            d.Click(IDC_NP_CALENDAR);
            row.after();
            d.Click(row.answer);
        });
        EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
        ASSERT_EQ(set.m_calendar.m_abHours[12], 1) << "the set keeps the calendar of the list it holds";
        ASSERT_EQ(observer->m_calendar.m_abHours[12], 0) << "the observer keeps what was set";

        BOOL excluded = FALSE;
        ui.ExpectDialog(IDD_NEW_PREDICTIONS, [&](DialogDriver& d) {
            TypePeriod(d, {1, 1, 2031, 12, 0}, {2, 1, 2031, 0, 0});
            ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) {
                EXPECT_EQ(c.Check(CalendarHourControl(12)), BST_UNCHECKED);
                c.Click(IDCANCEL);
            });
            d.Click(IDC_NP_CALENDAR);
            ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [&](DialogDriver& c) {
                static_cast<CComputingPredictionsDlg&>(c.Dialog()).m_search = [&](CPredictions& run,
                                                                                  CPredictionHost&) {
                    excluded = run.m_calendar.IsExcluded(noon, run.m_timeZone);
                    return CComputingPredictionsDlg::CRunOutcome();
                };
                c.Click(IDOK);
            });
            ui.ExpectMessage(g_strMsgNoPredictionsFound, IDOK);
            d.Click(IDOK);
        });
        EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
        EXPECT_TRUE(excluded) << "the run searched 12:30 UT, which the calendar shown leaves out";
    }
}

// The month files asked for and made are the UTC months the run searches:
// a period from 1 May 00:00 in UTC+9 begins on 30 April in UTC, so April's
// file is made too and the run searches the whole period.
TEST_F(QelDocNewPredictionsTest, TheMonthFilesMadeAreTheMonthsTheRunSearches)
{
    WriteMonth(5, 2025);
    CPredictions& set = doc->m_predictions;
    set.m_nObserverAge = 40;
    set.m_nFilterAlgorithm = 3;  // every event the months hold
    set.m_dMaxSunAltitude = 90.0;
    set.m_dMinElongation = 0.0;
    theFiles.m_limbProfileFiles.ProbeFiles();
    // The zone that the request's Time Zone shows, the station's, runs.
    CTimeZone& zone = doc->m_settings.GetCurrentCombination()->m_pStation->m_timeZone;
    zone.m_nZone = 7;  // "-9 h"
    zone.m_nPredictionsIn = 1;
    zone.m_dOffset = zone.ZoneOffsetDays();
    ExpectRequest(IDOK, {1, 5, 2025, 0, 0}, {2, 5, 2025, 9, 0});
    ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDYES);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CE_PERIOD), "4-2025  -  5-2025");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgEphemerisFilesReady, IDOK);
    ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, Click(IDOK));
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [](DialogDriver& d) { d.Escape(); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(theFiles.m_monthlyEphemeris.AllMonthsExist(4, 2025, 0, 5, 2025, 0));
    double may = 0.0;
    ConvertDateToJulianDate(0, 2025, 5, 1, 0, 0, 0.0, &may);
    int inApril = 0;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;)
        inApril += set.m_list.GetNext(pos)->m_dJD < may;
    EXPECT_GT(inApril, 0) << "30 April 15:00 to 24:00 UTC searched";
}

TEST_F(QelDocNewPredictionsTest, EmptyRunAfterCreatingTheMonthFilesSaysSoAndOpensNoList)
{
    ExpectRequest(IDOK);
    ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDYES);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, Click(IDOK));
    ui.ExpectMessage(g_strMsgEphemerisFilesReady, IDOK);
    ExpectComputing(IDOK, 0);
    ui.ExpectMessage(g_strMsgNoPredictionsFound, IDOK);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(theFiles.m_monthlyEphemeris.AllMonthsExist(1, 2031, 0, 1, 2031, 0));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 1);
    EXPECT_EQ(doc->m_predictions.m_nCurrent, -1);
    EXPECT_EQ(StatusText(), "");
}

TEST_F(QelDocNewPredictionsTest, RunWithPredictionsMakesTheFirstCurrentAndOpensTheList)
{
    WriteMonth(1, 2031);
    ExpectRequest(IDOK);
    ExpectComputing(IDOK, 3);
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [this](DialogDriver& d) {
        EXPECT_EQ(doc->m_predictions.m_nCurrent, 0);
        EXPECT_EQ(probe.m_nUpdates, 1);
        d.Escape();
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 2);  // after computing, and by View Predictions
    EXPECT_EQ(doc->m_predictions.m_nCount, 3);
    EXPECT_EQ(ui.m_beeps, std::vector<UINT>{0xFFFFFFFFu});
}

// The list opens on the first prediction of the run, also when its time has
// passed; Next goes on to the first one still to come.
TEST_F(QelDocNewPredictionsTest, TheListOpensOnTheFirstPredictionAndNextFindsTheFirstToCome)
{
    platform::ClockReading now;
    now.year = 2024;
    now.month = 3;
    now.day = 14;
    now.hour = 12;
    platform::FakeClock clock(now);
    platform::SetClock(&clock);
    WriteMonth(1, 2031);
    ExpectRequest(IDOK);
    ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [](DialogDriver& d) {
        static_cast<CComputingPredictionsDlg&>(d.Dialog()).m_search = [](CPredictions& set, CPredictionHost&) {
            for (int day : {13, 14, 15}) {
                doc_fixture::PredictionSpec spec;
                spec.day = day;
                CPrediction* p = doc_fixture::MakePrediction(spec);
                p->m_strLine = p->m_strDate + "  " + p->m_strTime;
                doc_fixture::InsertPrediction(*set.m_pDoc, p);
            }
            return CComputingPredictionsDlg::CRunOutcome();
        };
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [this](DialogDriver& d) {
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 0);
        EXPECT_EQ(doc->m_predictions.m_nCurrent, 0);
        ASSERT_TRUE(d.Enabled(IDC_VP_NEXT));
        d.Click(IDC_VP_NEXT);
        EXPECT_EQ(d.CurSel(IDC_VP_LIST), 1);  // the 14th at 21:30
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    platform::SetClock(nullptr);
    EXPECT_EQ(doc->m_predictions.m_nCurrent, 1);
}

TEST_F(QelDocNewPredictionsTest, CancelledComputationStillMarksTheDocumentModified)
{
    WriteMonth(1, 2031);
    ExpectRequest(IDOK);
    ExpectComputing(IDCANCEL, 0);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 0);
    EXPECT_EQ(StatusText(), "");
}

// With the To month's file absent, a period that ends on the 1st at 00:00
// asks for nothing and its run finds nothing after the period; a minute
// later the To month's file is asked for.
TEST_F(QelDocNewPredictionsTest, APeriodEndingOnTheFirstAtMidnightNeedsNoFileOfItsLastMonth)
{
    WriteMonth(2, 2024);
    // Every event the month holds is kept, whatever the sky of the station.
    CPredictions& filter = doc->m_predictions;
    if (filter.m_nObserverAge == 0)
        filter.m_nObserverAge = 30;
    filter.m_nFilterAlgorithm = 3;
    filter.m_dMaxSunAltitude = 90.0;
    filter.m_dMinElongation = 0.0;
    // The limb folder as Qel starts on it: no file, as Qel ships none. The
    // set asks for none then, and no note follows the run.
    theFiles.m_limbProfileFiles.ProbeFiles();
    ExpectRequest(IDOK, {1, 2, 2024, 0, 0}, {1, 3, 2024, 0, 0});
    ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [](DialogDriver& d) { d.Click(IDOK); });
    ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [](DialogDriver& d) { d.Escape(); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    const CPredictions& set = doc->m_predictions;
    EXPECT_EQ(set.m_nUseLimbData, 1);
    ASSERT_GT(set.m_nCount, 0);
    double end = 0.0;
    ConvertDateToJulianDate(0, 2024, 3, 1, 0, 0, 0.0, &end);
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;)
        EXPECT_LE(set.m_list.GetNext(pos)->m_dJD, end);
    EXPECT_EQ(FindRecordLinkFault(set, doc->m_observations), nullptr);

    Reset();
    ExpectRequest(IDOK, {1, 2, 2024, 0, 0}, {1, 3, 2024, 0, 1});
    ui.ExpectMessage(g_strMsgEphemerisFilesMissing, IDNO);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_NEW));
    EXPECT_FALSE(doc->IsModified());  // declined with no setting changed
}

// --- Ephemeris ---------------------------------------------------------------

// The loop starts at the clock's month and alternates the two ephemeris
// dialogs while the user asks for files, whatever the computation returns;
// after a creation the month dialog opens on the month written. The
// document is neither marked nor redrawn.
TEST_F(QelDocCommandChainsTest, EphemerisAlternatesItsDialogsWhileFilesAreRequested)
{
    platform::ClockReading now;
    now.year = 2031;
    now.month = 2;
    now.day = 28;
    now.hour = 23;
    platform::FakeClock clock(now);
    platform::SetClock(&clock);
    StartWithProbe();
    CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    months.m_nEra = 1;

    // February 2031 is missing: No, then May asked for by hand.
    ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [&months](DialogDriver& d) {
        EXPECT_EQ(months.m_szFileName, theFiles.m_directories.m_strEphemerisDir + "022031AD.DAT");
        EXPECT_EQ(d.Count(IDC_ME_LIST), 0);
        d.Type(IDC_ME_MONTH, "5");
        d.Click(IDC_ME_OPEN);
    });
    ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDNO);
    ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDYES);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CE_PERIOD), "5-2031");
        d.Click(IDOK);
    });
    // Back on May, listed; June is asked for, and then not computed.
    ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ME_MONTH), "5");
        EXPECT_EQ(d.Count(IDC_ME_LIST), 248);
        d.Click(IDC_ME_NEXT);
    });
    ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDYES);
    ui.ExpectDialog(IDD_COMPUTING_EPHEMERIS, Click(IDCANCEL));
    // June has no file: the clock's month again, still missing.
    ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ME_MONTH), "2");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDNO);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_EPHEMERIS));
    platform::SetClock(nullptr);
    EXPECT_FALSE(doc->m_bComputeEphemeris);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 0);
    EXPECT_TRUE(std::filesystem::exists(std::string(theFiles.m_directories.m_strEphemerisDir.c_str()) + "052031AD.DAT"));
}

// --- New Observations and Occultation Timing -------------------------------

// The console marks the document and redraws its views on OK, and also when
// it is closed by its close box after it changed something, so that a night's
// recordings are not lost without the save prompt.
TEST_F(QelDocCommandChainsTest, NewObservationsMarksOnOkAndAfterAnyChange)
{
    StartWithProbe();
    AddCombination(*doc);
    Reset();
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, Click(IDOK));
    EXPECT_TRUE(frame->ExecuteCommand(ID_OBSERVATIONS_NEW));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 1);

    Reset();
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [](DialogDriver& d) { d.Close(); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_OBSERVATIONS_NEW));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 0);

    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, Click(IDOK));
        d.Click(IDC_NO_NEW);
        d.Close();
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_OBSERVATIONS_NEW));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 1);
    EXPECT_EQ(doc->m_observations.m_list.GetCount(), 1);
}

// Cancel, or OK before a timing, ends the command; a timed event is inserted,
// made current and edited (the edit closes only by OK), and then the lines
// of it and of every observation the edit stepped to are rebuilt, the
// document marked and the views redrawn.
TEST_F(QelDocCommandChainsTest, OccultationTimingEditsTheTimedObservationAndRebuildsTheLines)
{
    StartWithEverything();
    platform::ClockReading reading;
    reading.year = 2026;
    reading.month = 12;
    reading.day = 14;
    reading.hour = 19;
    reading.minute = 4;
    reading.second = 31;
    reading.millisecond = 200;
    platform::FakeClock clock(reading);
    platform::SetClock(&clock);
    for (const UINT answer : {IDCANCEL, IDOK}) {
        Reset();
        ui.ExpectDialog(IDD_OCCULTATION_TIMING, Click(answer));
        EXPECT_TRUE(frame->ExecuteCommand(ID_OBSERVATIONS_TIMING));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(probe.m_nUpdates, 0);
        EXPECT_EQ(doc->m_observations.m_list.GetCount(), 1);
    }

    // An unidentified star of magnitude 5.0, listed as such.
    CObservations& observations = doc->m_observations;
    CObservation* first = observations.GetAt(0);
    first->m_bIdentified = FALSE;
    first->m_fMagnitude = 5.0f;
    observations.m_pCurrent = first;
    observations.BuildListLine();
    ASSERT_NE(first->m_strListLine.Find("\t5.0\t"), -1);

    ui.ExpectDialog(IDD_OCCULTATION_TIMING, [](DialogDriver& d) {
        d.Click(IDC_OT_TIME);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_EDIT_OBSERVATION, [this](DialogDriver& d) {
        EXPECT_EQ(doc->m_observations.m_nCurrent, 1);
        d.Escape();  // steps back to the first observation
        EXPECT_EQ(doc->m_observations.m_nCurrent, 0);
        ui.ExpectDialog(IDD_EDIT_OBJECT, [](DialogDriver& object) {
            object.Type(IDC_OBJ_MAGNITUDE, "6.5");
            object.Click(IDOK);
        });
        d.Click(IDC_EO_EDIT_OBJECT);
        d.Click(IDC_EO_NEXT);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_OBSERVATIONS_TIMING));
    platform::SetClock(nullptr);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 1);
    const CObservation* timed = doc->m_observations.m_pCurrent;
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(std::string(timed->m_strListLine.c_str()).rfind("14-12-2026   19:04:31.2\t", 0), 0u)
        << timed->m_strListLine.c_str();
    EXPECT_NE(first->m_strListLine.Find("\t6.5\t"), -1) << first->m_strListLine.c_str();
}

// --- The tour --------------------------------------------------------------

// The dialog each box of the tour runs after it is answered to go on.
const UINT kTourDialogs[] = {0, 0, IDD_OBSERVER, IDD_TELESCOPE, IDD_STATION, IDD_TIMING_METHODS,
                             IDD_NEW_PREDICTIONS, IDD_NEW_OBSERVATIONS, 0};

// Answers box i to go on and the command it runs, on an empty document:
// OK on the empty registry lists (Cancel is disabled there), Cancel in the
// prediction dialog and the close box of the console.
void ExpectTourStep(platform::gui::ScriptedUiDriver& ui, std::size_t i)
{
    ui.ExpectMessage(WizardTexts[i], i == 0 ? IDYES : IDOK);
    const UINT dialog = kTourDialogs[i];
    if (dialog == IDD_NEW_PREDICTIONS) {
        ui.ExpectDialog(dialog, [](DialogDriver& d) { d.Click(IDCANCEL); });
    } else if (dialog == IDD_NEW_OBSERVATIONS) {
        ui.ExpectDialog(dialog, [](DialogDriver& d) { d.Close(); });
    } else if (dialog != 0) {
        ui.ExpectDialog(dialog, [](DialogDriver& d) {
            EXPECT_FALSE(d.Enabled(IDCANCEL));
            d.Click(IDOK);
        });
    }
    // The blank telescope type counts as input.
    if (dialog == IDD_TELESCOPE)
        ui.ExpectMessage(g_strMsgTelescopeUnsaved, IDNO);
}

TEST_F(QelDocCommandChainsTest, TourRunsItsNineBoxesAndCommandsOnAnEmptyDocument)
{
    StartWithProbe();
    for (std::size_t i = 0; i < std::size(WizardTexts); ++i)
        ExpectTourStep(ui, i);
    EXPECT_TRUE(frame->ExecuteCommand(ID_HELP_WIZARD));
    EXPECT_FALSE(ui.Pending());
    ASSERT_EQ(ui.m_messages.size(), 11u);  // nine boxes, the telescope question, the start-up box
    EXPECT_EQ(ui.m_messages.back(), g_strWizard9);
    EXPECT_TRUE(doc->m_settings.m_observers.IsEmpty());
    // The cancelled New Predictions still marked the document modified.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(QelDocCommandChainsTest, TourEndsAtTheFirstAnswerThatDoesNotGoOn)
{
    StartWithProbe();
    for (std::size_t stop = 0; stop < std::size(WizardTexts); ++stop) {
        for (std::size_t i = 0; i < stop; ++i)
            ExpectTourStep(ui, i);
        const int other = stop == 0 ? IDNO : IDCANCEL;
        ui.ExpectMessage(WizardTexts[stop], other);
        const std::size_t before = ui.m_messages.size();
        EXPECT_TRUE(frame->ExecuteCommand(ID_HELP_WIZARD)) << stop;
        EXPECT_FALSE(ui.Pending()) << stop;
        // Boxes 1 to stop + 1, and the telescope question once it ran.
        EXPECT_EQ(ui.m_messages.size() - before, stop + 1 + (stop > 3 ? 1 : 0)) << stop;
        EXPECT_EQ(ui.m_messages.back(), WizardTexts[stop]) << stop;
    }
}

}  // namespace
