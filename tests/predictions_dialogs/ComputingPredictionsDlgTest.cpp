// The Computing Predictions dialog: the period line, the progress it shows
// while the search runs, and what its ends leave: OK after a run, and
// Cancel before or during one, or after a failed one, with the predictions
// and the observations' links as they were.

#include <regex>
#include <stdexcept>
#include <string>

#include "LimbDataFolder.h"
#include "NewPredictionsTestSupport.h"
#include "app/LibraryLoaders.h"
#include "observations/Observation.h"
#include "observations/RecordLinks.h"
#include "platform/core/Clock.h"
#include "platform/core/Library.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/ComputingPredictionsDlg.h"

using namespace new_predictions_test;

namespace {

using Outcome = CComputingPredictionsDlg::CRunOutcome;
using Search = CComputingPredictionsDlg::SearchFunction;

class ComputingPredictionsDlgTest : public NewPredictionsDialogTest {
protected:
    void SetUp() override
    {
        NewPredictionsDialogTest::SetUp();
        doc_fixture::SpecifyPredictions(doc, setup);
        CPredictions& set = doc.m_predictions;
        set.m_nUseLimbData = 1;
        SetPeriod({12, 3, 2024}, {19, 3, 2024});
        // Two predictions, each linked with an observation of it.
        for (int day : {3, 5}) {
            doc_fixture::PredictionSpec prediction;
            prediction.day = day;
            prediction.xzNumber = 100 + day;
            CPrediction* p = doc_fixture::AddPrediction(doc, prediction);
            doc_fixture::ObservationSpec observation;
            observation.day = day;
            observation.xzNumber = 100 + day;
            CObservation* o = doc_fixture::AddObservation(doc, setup, observation);
            o->m_pPrediction = p;
            p->m_pObservation = o;
        }
        set.m_nCurrent = 1;
        set.m_pCurrent = set.GetAt(1);
        m_cancelledBefore = Saved(doc);
    }

    struct Day {
        int day, month, year;
    };
    void SetPeriod(const Day& from, const Day& to)
    {
        CPredictions& set = doc.m_predictions;
        set.m_nFromDay = from.day;
        set.m_nFromMonth = from.month;
        set.m_nFromYear = from.year;
        set.m_nToDay = to.day;
        set.m_nToMonth = to.month;
        set.m_nToYear = to.year;
        set.m_nFromHour = set.m_nFromMinute = set.m_nToHour = set.m_nToMinute = 0;
        ConvertDMYToDate(from.day, from.month, from.year, 0, &set.m_strFromDate);
        ConvertDMYToDate(to.day, to.month, to.year, 0, &set.m_strToDate);
        ConvertHMSToTime(0, 0, 0.0, 10.0, &set.m_strFromTime);
        set.m_strToTime = set.m_strFromTime;
    }
    // The month's file as Computing Ephemeris writes it.
    static void WriteMonth(int month, int year)
    {
        CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
        months.m_nMonth = month;
        months.m_nYear = year;
        months.m_nEra = 0;
        months.MakeFileName();
        ASSERT_EQ(WriteMonthFile(months), MonthWrite::Written);
    }
    // Runs the dialog, pressing "&Start" (the script of WhileRunning acts
    // at every step), with the search given or the real one; the messages
    // are expected in turn.
    int Start(const Search& search = {}, std::initializer_list<CString> messages = {})
    {
        ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [&search](DialogDriver& d) {
            if (search)
                static_cast<CComputingPredictionsDlg&>(d.Dialog()).m_search = search;
            d.Click(IDOK);
        });
        for (const CString& message : messages)
            ui.ExpectMessage(message);
        CComputingPredictionsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }

    std::vector<BYTE> m_cancelledBefore;  // the document after Cancel before Start
};

TEST_F(ComputingPredictionsDlgTest, ShowsThePeriodAndCancelBeforeStartKeepsEverything)
{
    SetPeriod({1, 1, 2000}, {1, 2, 2000});
    const std::vector<BYTE> before = Saved(doc);
    ui.ExpectDialog(IDD_COMPUTING_PREDICTIONS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CP_PERIOD), "01-01-2000  00:00:00  -  01-02-2000  00:00:00");
        EXPECT_EQ(d.Text(IDC_CP_PERCENTAGE), "");
        d.Click(IDCANCEL);
    });
    CComputingPredictionsDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Saved(doc), before);
    EXPECT_TRUE(ui.m_beeps.empty());
}

// A run that finds nothing (satellites have no positions) still ends with
// OK and a beep; every observation's link is gone with the old list.
TEST_F(ComputingPredictionsDlgTest, AnEmptyRunEndsWithOkAndClearsEveryLink)
{
    WriteMonth(3, 2024);
    CPredictions& set = doc.m_predictions;
    set.m_stars.m_bPredictStars = 0;
    set.m_planets.m_bAnySelected = 0;
    set.m_satellites.m_bAnySelected = 1;
    EXPECT_EQ(Start(), IDOK);
    EXPECT_TRUE(set.m_list.IsEmpty());
    EXPECT_EQ(set.m_nCount, 0);
    for (POSITION pos = doc.m_observations.m_list.GetHeadPosition(); pos != nullptr;)
        EXPECT_EQ(doc.m_observations.m_list.GetNext(pos)->m_pPrediction, nullptr);
    EXPECT_EQ(FindRecordLinkFault(set, doc.m_observations), nullptr);
    EXPECT_EQ(ui.m_beeps, std::vector<UINT>{0xFFFFFFFFu});
    EXPECT_FALSE(g_bAstrolexLoaded);
}

// The clock moves a second at every step: each step shows its percentage
// and both times, which a month's run updates between two percentages.
TEST_F(ComputingPredictionsDlgTest, EachStepShowsThePercentageAndBothTimes)
{
    WriteMonth(3, 2024);
    SetPeriod({1, 3, 2024}, {31, 3, 2024});
    platform::ClockReading now;
    now.year = 2024;
    now.month = 3;
    now.day = 1;
    platform::FakeClock clock(now);
    platform::SetClock(&clock);
    int steps = 0;
    ui.WhileRunning([&clock, &steps](DialogDriver& d) {
        ++steps;
        EXPECT_TRUE(std::regex_match(d.Text(IDC_CP_PERCENTAGE).c_str(), std::regex("[0-9]+ %")))
            << d.Text(IDC_CP_PERCENTAGE).c_str();
        EXPECT_EQ(d.Text(IDC_CP_PERCENTAGE), CString(std::to_string(d.Pos(IDC_CP_PROGRESS)).c_str()) + " %");
        EXPECT_TRUE(std::regex_match(d.Text(IDC_CP_ELAPSED).c_str(), std::regex("[0-9]+:[0-5][0-9]:[0-5][0-9]")));
        EXPECT_TRUE(std::regex_match(d.Text(IDC_CP_REMAINING).c_str(), std::regex("[0-9]+:[0-5][0-9]:[0-5][0-9]")));
        if (steps == 20) {
            EXPECT_NE(d.Text(IDC_CP_ELAPSED), "0:00:00");
            EXPECT_NE(d.Text(IDC_CP_REMAINING), "0:00:00");
        }
        clock.Advance(1000);
    });
    const int result = Start();
    platform::SetClock(nullptr);
    EXPECT_EQ(result, IDOK);
    EXPECT_GT(steps, 230);  // 30 days of 3-hour steps
    EXPECT_EQ(FindRecordLinkFault(doc.m_predictions, doc.m_observations), nullptr);
}

// Cancel during the run, and a search that changed links and then threw,
// leave the document as Cancel before Start leaves it.
TEST_F(ComputingPredictionsDlgTest, CancelDuringTheRunOrAFailureKeepsTheDocument)
{
    WriteMonth(3, 2024);
    int steps = 0;
    ui.WhileRunning([&steps](DialogDriver& d) {
        if (++steps == 10)
            d.Click(IDCANCEL);
    });
    EXPECT_EQ(Start(), IDCANCEL);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(Saved(doc), m_cancelledBefore);
    ui.WhileRunning({});

    for (const bool escape : {false, true}) {
        ui.WhileRunning([escape](DialogDriver& d) { escape ? d.Escape() : d.Close(); });
        EXPECT_EQ(Start(), IDCANCEL);
        EXPECT_EQ(Saved(doc), m_cancelledBefore);
    }
    ui.WhileRunning({});

    CPrediction stray;
    EXPECT_EQ(Start([&stray](CPredictions& set, CPredictionHost& host) -> Outcome {
                  CPredictionLinks* links = host.ObservationLinks();
                  links->ClearPredictionLinks();
                  for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;)
                      links->LinkPrediction(set.m_list.GetNext(pos));
                  static_cast<CObservation*>(set.m_pDoc->m_observations.m_list.GetHead())->m_pPrediction = &stray;
                  throw std::runtime_error("disk gone");
              },
              {g_strMsgPredictionsFailed}),
              IDCANCEL);
    EXPECT_EQ(Saved(doc), m_cancelledBefore);
    EXPECT_TRUE(ui.m_beeps.empty());
}

// The note of a run that could not read the limb data it asked for: it
// names the files and the limb-profile folder.
CString LimbNote()
{
    CString note;
    note.Format(g_strMsgNoLimbDataApplied, theFiles.m_directories.m_strLimbProfilesDir.c_str());
    return note;
}

// What a finished run reports comes once, before OK: the month files it
// could not search, then the limb data it could not apply.
TEST_F(ComputingPredictionsDlgTest, WhatARunReportsIsShownOnceBeforeOk)
{
    const Search reporting = [](CPredictions& set, CPredictionHost&) {
        Outcome outcome;
        outcome.m_bNoLimbData = TRUE;
        outcome.m_missingMonths = {"/eph/032024AD.DAT", "/eph/042024AD.DAT"};
        return outcome;
    };
    EXPECT_EQ(Start(reporting, {CString(g_strMsgMonthsNotSearched) + "\n/eph/032024AD.DAT\n/eph/042024AD.DAT",
                                LimbNote()}),
              IDOK);
    EXPECT_EQ(ui.m_messages.size(), 2u);
}

// The real run asks only for limb data the last probe found: with no file
// it applies none and says nothing (a set still asking for them included),
// with only MOONLIMB.DAT it reads that one although the set asked for
// WATTS.DAT, and only a file found but gone since brings the note, which
// names the folder, and leaves the set saying No.
TEST_F(ComputingPredictionsDlgTest, TheRunAsksOnlyForLimbDataFoundAndNotesAFileItCannotRead)
{
    WriteMonth(3, 2024);
    CPredictions& set = doc.m_predictions;
    CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    auto askWatts = [&set] {
        set.m_nUseLimbData = 0;
        set.m_nLimbDataSource = CLimbProfileFiles::nWatts;
    };
    askWatts();
    EXPECT_EQ(Start(), IDOK);
    EXPECT_FALSE(set.m_list.IsEmpty());
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_EQ(set.m_nUseLimbData, 1);
    EXPECT_FALSE(set.m_bNoLimbCorrections);

    const std::string limbFolder = (m_dir / "limb").string() + "/";
    limb_test::LimbDataFolder folder(limbFolder);
    folder.Write(nullptr, limb_test::LimbDataFolder::Constant(0.0));
    askWatts();
    EXPECT_EQ(Start(), IDOK);
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_EQ(set.m_nUseLimbData, 0);
    EXPECT_EQ(set.m_nLimbDataSource, CLimbProfileFiles::nMoonLimb);
    EXPECT_TRUE(files.m_bOpen);
    EXPECT_EQ(files.m_strPath, CString((limbFolder + "MOONLIMB.DAT").c_str()));

    // Removed after the probe: still chosen, but not to be read. The set
    // then says No, as its predictions have no limb data.
    std::filesystem::remove(limbFolder + "MOONLIMB.DAT");
    EXPECT_EQ(Start({}, {LimbNote()}), IDOK);
    EXPECT_TRUE(set.m_bNoLimbCorrections);
    EXPECT_EQ(set.m_nUseLimbData, 1);
    EXPECT_NE(std::string(LimbNote().c_str()).find(limbFolder + " (Directories)"), std::string::npos);
    EXPECT_EQ(ui.m_beeps.size(), 3u);
}

TEST_F(ComputingPredictionsDlgTest, WithoutTheCatalogueLibraryNothingIsComputed)
{
    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    const int result = Start(
        [](CPredictions&, CPredictionHost&) -> Outcome {
            ADD_FAILURE() << "searched";
            return {};
        },
        {g_strMsgAstrolexNotFound});
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Saved(doc), m_cancelledBefore);
}

}  // namespace
