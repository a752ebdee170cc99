// Edit Timing: the range of each field and the enabling rules, the checks of
// OK in their order, the conversion of the entered time to UTC, and the
// Moon's place from a month file the test writes.

#include <cmath>
#include <vector>

#include "AppTestFolder.h"
#include "ObservationDialogTestSupport.h"
#include "SyntheticMonthFiles.h"
#include "app/QelFiles.h"
#include "observations/dialogs/EditTimingDlg.h"
#include "platform/core/Clock.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace observation_dialog_test;
using doc_fixture::ObservationSpec;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class EditTimingDlgTest : public ObservationDialogTest {
protected:
    void SetUp() override
    {
        ObservationDialogTest::SetUp();
        // Now is 1 June 2024, 12:00 UTC.
        platform::ClockReading now;
        now.year = 2024;
        now.month = 6;
        now.day = 1;
        now.hour = 12;
        clock.Set(now);
        platform::SetClock(&clock);
        savedFolder = theFiles.m_directories.m_strEphemerisDir;
        theFiles.m_directories.m_strEphemerisDir = folder.Path().c_str();
        observation = Add();  // 15-03-2024 21:30:12.3 UTC, accuracy 0.1 s
    }
    void TearDown() override
    {
        theFiles.m_directories.m_strEphemerisDir = savedFolder;
        platform::SetClock(nullptr);
        ObservationDialogTest::TearDown();
    }

    int Run(Script script, const Boxes& boxes = {})
    {
        Expect(IDD_EDIT_TIMING, std::move(script), boxes);
        dlg.m_pDoc = &doc;
        dlg.m_nPhaseBin = observation->m_nPhaseBin;
        dlg.m_nAltitudeBin = observation->m_nAltitudeBin;
        return dlg.DoModal();
    }

    // March 2024 with the Moon at that azimuth (degrees from the north
    // through the east) and altitude for the station, and the Sun at that
    // elongation from it.
    void WriteMoonAt(double azimuth, double altitude, double elongation = 95.0)
    {
        const CStation& station = *setup.station;
        const double phi = station.m_dLatitude, a = azimuth * kDeg, h = altitude * kDeg;
        const double dec = std::asin(std::sin(phi) * std::sin(h) + std::cos(phi) * std::cos(h) * std::cos(a));
        const double hourAngle = std::atan2(-std::sin(a) * std::cos(h),
                                            std::sin(h) * std::cos(phi) - std::cos(a) * std::cos(h) * std::sin(phi));
        const double theta = 1.0;
        const double ra = theta - station.m_dLongitude - hourAngle;
        // The Sun on the equator, so that cos E = cos dec cos (difference in RA).
        const double sunOffset = std::acos(std::cos(elongation * kDeg) / std::cos(dec));
        month_test::WriteMonthFileWith(folder.Path(), 3, 2024, 0, [&](int, double* v) {
            v[CEphemerisRecord::nMoonRightAscension] = ra;
            v[CEphemerisRecord::nMoonDeclination] = dec;
            v[CEphemerisRecord::nSunRightAscension] = ra + sunOffset;
            v[CEphemerisRecord::nSunDeclination] = 0.0;
            v[CEphemerisRecord::nSiderealTime] = theta;
        });
    }

    // A prediction of the observed event, that many seconds before it.
    void LinkPrediction(double secondsBefore)
    {
        doc_fixture::PredictionSpec spec;
        spec.seconds = 12.3 - secondsBefore;
        CPrediction* p = doc_fixture::AddPrediction(doc, spec);
        p->m_pObservation = observation;
        observation->m_pPrediction = p;
    }

    platform::FakeClock clock;
    AppTestFolder folder;
    CString savedFolder;
    CObservation* observation = nullptr;
    CEditTimingDlg dlg;
};

TEST_F(EditTimingDlgTest, OpensOnTheObservationAndAnUnchangedOkKeepsItsJulianDate)
{
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_ET_DAY), "15");
                  EXPECT_EQ(d.Text(IDC_ET_YEAR), "2024");
                  EXPECT_EQ(d.Text(IDC_ET_SECONDS), "12.3");
                  EXPECT_EQ(d.Text(IDC_ET_ZONE), "+0 h (UTC)");
                  EXPECT_EQ(d.Count(IDC_ET_ZONE), 36);
                  EXPECT_EQ(d.Text(IDC_ET_PERSONAL_EQUATION), g_strSubtracted);
                  EXPECT_EQ(d.Text(IDC_ET_CERTAINTY), g_strSureOfEvent);
                  EXPECT_EQ(d.Text(IDC_ET_REACTION_TIME), "0.35");
                  EXPECT_EQ(d.Text(IDC_ET_ACCURACY), "0.1");
                  EXPECT_EQ(d.CurSel(IDC_ET_METHODS), 0);
                  EXPECT_EQ(d.FocusId(), IDC_ET_METHODS);
                  EXPECT_FALSE(d.Enabled(IDC_ET_GRAZE_EVENT)) << "not part of a graze";
                  EXPECT_FALSE(d.Enabled(IDC_ET_SIGNAL_TO_NOISE)) << "a stopwatch has no S/N";
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_dJulianDate, observation->m_dJulianDate);
    EXPECT_EQ(dlg.m_nTimingMethod, 0);
    EXPECT_EQ(dlg.m_nTimeZone, g_nUtcZone);
    EXPECT_FLOAT_EQ(dlg.m_fAccuracy, 0.1f);
}

TEST_F(EditTimingDlgTest, FieldsOutOfRangeAreRefusedWithTheirRange)
{
    const struct {
        UINT id;
        const char* text;
        const char* message;  // null: accepted
    } cases[] = {
        {IDC_ET_YEAR, "1899", "\"Date (dd mm yyyy)\": Please enter an integer between 1900 and 2024."},
        {IDC_ET_YEAR, "2025", "\"Date (dd mm yyyy)\": Please enter an integer between 1900 and 2024."},
        {IDC_ET_SECONDS, "60", "\"Time (hh mm ss.s)\": Please enter a number between 0 and 59.999."},
        {IDC_ET_SECONDS, "59.999", nullptr},
        {IDC_ET_DAY, "30", "\"Date (dd mm yyyy)\": Please enter an integer between 1 and 29."},  // with month 2 of 2024
        {IDC_ET_DAY, "29", nullptr},
    };
    for (const auto& c : cases) {
        CEditTimingDlg edit;
        Expect(
            IDD_EDIT_TIMING,
            [&c](DialogDriver& d) {
                d.Type(IDC_ET_MONTH, "2");
                d.Type(IDC_ET_ACCURACY, "0.001");
                d.Type(c.id, c.text);
                d.Click(IDOK);
                EXPECT_EQ(d.Ended(), c.message == nullptr) << c.text;
                if (!d.Ended()) {
                    EXPECT_EQ(d.FocusId(), c.id) << c.text;
                    d.Click(IDCANCEL);
                }
            },
            c.message != nullptr ? Boxes{{c.message}} : Boxes{});
        edit.m_pDoc = &doc;
        edit.DoModal();
    }
}

// A reaction time to be subtracted must be known; "Eliminated" sets it to 0
// when the choice is left.
TEST_F(EditTimingDlgTest, ReactionTimeFollowsThePersonalEquation)
{
    ASSERT_EQ(Run(
                  [](DialogDriver& d) {
                  d.Type(IDC_ET_REACTION_TIME, "0");
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_REACTION_TIME);
                  d.Type(IDC_ET_REACTION_TIME, "0.3");
                  d.SelectText(IDC_ET_PERSONAL_EQUATION, g_strEliminated);
                  EXPECT_EQ(d.Text(IDC_ET_REACTION_TIME), "0.3");
                  d.Focus(IDC_ET_CERTAINTY);
                  EXPECT_EQ(d.Text(IDC_ET_REACTION_TIME), "0");
                  d.Click(IDOK);
                  },
                  {{"\"Reaction Time\": Please enter a number between 0.001 and 10."}}),
              IDOK);
    EXPECT_EQ(dlg.m_fReactionTime, 0.0f);
    EXPECT_EQ(dlg.m_strPersonalEquation, g_strEliminated);
}

TEST_F(EditTimingDlgTest, AGrazeEventHasNoTimingOfItsOwn)
{
    observation->m_bGraze = TRUE;
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_TRUE(d.Enabled(IDC_ET_GRAZE_EVENT));
                  d.SelectText(IDC_ET_GRAZE_EVENT, g_strStarted);
                  for (UINT id : {IDC_ET_REACTION_TIME, IDC_ET_ACCURACY, IDC_ET_PERSONAL_EQUATION, IDC_ET_CERTAINTY})
                      EXPECT_FALSE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(IDC_ET_REACTION_TIME), "0");
                  EXPECT_EQ(d.Text(IDC_ET_PERSONAL_EQUATION), g_strSubtracted) << "the list keeps what it shows";
                  // Back to a timed event: enabled, and nothing else changes.
                  d.SelectText(IDC_ET_GRAZE_EVENT, "");
                  for (UINT id : {IDC_ET_REACTION_TIME, IDC_ET_ACCURACY, IDC_ET_PERSONAL_EQUATION, IDC_ET_CERTAINTY})
                      EXPECT_TRUE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(IDC_ET_REACTION_TIME), "0");
                  EXPECT_EQ(d.Text(IDC_ET_ACCURACY), "0.1");
                  d.SelectText(IDC_ET_GRAZE_EVENT, g_strStarted);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_strGrazeEvent, g_strStarted);
    EXPECT_EQ(dlg.m_fReactionTime, 0.0f);
    EXPECT_EQ(dlg.m_fAccuracy, 0.0f);
}

// Opened on a graze event, the accuracy field was never filled: a timed
// event chosen again needs one.
TEST_F(EditTimingDlgTest, AnAccuracyNeverShownMustBeEnteredForATimedEvent)
{
    observation->m_bGraze = TRUE;
    observation->m_strGrazeEvent = g_strEnded;
    ASSERT_EQ(Run(
                  [](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_ET_ACCURACY), "");
                  d.SelectText(IDC_ET_GRAZE_EVENT, "");
                  d.Type(IDC_ET_REACTION_TIME, "0.3");
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_ACCURACY);
                  d.Type(IDC_ET_ACCURACY, "0.1");
                  d.Click(IDOK);
                  },
                  {{"\"Accuracy\": Please enter a number."}}),
              IDOK);
    EXPECT_FLOAT_EQ(dlg.m_fAccuracy, 0.1f);
}

TEST_F(EditTimingDlgTest, OnlyCcdAndPhotoelectricMethodsHaveASignalToNoiseRatio)
{
    CTimingMethod* photo = doc_fixture::AddTimingMethod(doc, setup.observer, "Photoelectric", "Computer");
    observation->m_fSignalToNoise = 7.5f;
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "0");
                  d.Select(IDC_ET_METHODS, 1);
                  EXPECT_TRUE(d.Enabled(IDC_ET_SIGNAL_TO_NOISE));
                  EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "7.5");
                  d.Select(IDC_ET_METHODS, 0);
                  EXPECT_FALSE(d.Enabled(IDC_ET_SIGNAL_TO_NOISE));
                  EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "0");
                  d.Select(IDC_ET_METHODS, 1);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_nTimingMethod, 1);
    EXPECT_EQ(doc.m_settings.m_timingMethods.GetAt(doc.m_settings.m_timingMethods.FindIndex(1)), photo);
    EXPECT_FLOAT_EQ(dlg.m_fSignalToNoise, 7.5f);
}

// Another method chosen reads the fields first: a ratio typed stays for a
// method that has one too; a refused field keeps the method, its text and
// the focus.
TEST_F(EditTimingDlgTest, AnotherMethodKeepsATypedRatioAndARefusedField)
{
    doc_fixture::AddTimingMethod(doc, setup.observer, "Photoelectric", "Computer");
    doc_fixture::AddTimingMethod(doc, setup.observer, "CCD", "Computer");
    observation->m_fSignalToNoise = 7.5f;
    ASSERT_EQ(Run(
                  [this](DialogDriver& d) {
                      d.Select(IDC_ET_METHODS, 1);
                      EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "7.5");
                      d.Type(IDC_ET_SIGNAL_TO_NOISE, "12");
                      d.Select(IDC_ET_METHODS, 2);
                      EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "12");

                      d.Type(IDC_ET_SIGNAL_TO_NOISE, "abc");
                      const std::size_t said = ui.m_messages.size();
                      d.Select(IDC_ET_METHODS, 0);
                      EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
                      EXPECT_EQ(d.CurSel(IDC_ET_METHODS), 2);
                      EXPECT_EQ(d.Text(IDC_ET_SIGNAL_TO_NOISE), "abc");
                      EXPECT_TRUE(d.Enabled(IDC_ET_SIGNAL_TO_NOISE));
                      EXPECT_EQ(d.FocusId(), IDC_ET_SIGNAL_TO_NOISE);
                      d.Type(IDC_ET_SIGNAL_TO_NOISE, "12");
                      d.Click(IDOK);
                  },
                  {{"\"Signal to Noise Ratio\": Please enter a number."}}),
              IDOK);
    EXPECT_EQ(dlg.m_nTimingMethod, 2);
    EXPECT_FLOAT_EQ(dlg.m_fSignalToNoise, 12.0f);
}

// Two observers may own methods with the same line: the result is the
// observation's observer's own method.
TEST_F(EditTimingDlgTest, TheMethodIsFoundByObjectNotByItsLine)
{
    CObserver* piet = doc_fixture::AddObserver(doc, "Piet Pietersen");
    CTimingMethod* pietsMethod = doc_fixture::AddTimingMethod(doc, piet);
    piet->m_strLine = setup.observer->m_strLine;
    pietsMethod->m_strLine = setup.method->m_strLine;
    observation->m_pObserver = piet;
    observation->m_pTimingMethod = pietsMethod;
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Count(IDC_ET_METHODS), 1);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_nTimingMethod, 1);
}

TEST_F(EditTimingDlgTest, AnObserverWithoutMethodsIsToldAndKeepsTheMethod)
{
    observation->m_pObserver = doc_fixture::AddObserver(doc, "Piet Pietersen");
    ASSERT_EQ(Run(
                  [](DialogDriver& d) {
                      EXPECT_EQ(d.Count(IDC_ET_METHODS), 0);
                      d.Click(IDOK);
                  },
                  {{g_strMsgNoTimingMethods}}),
              IDOK);
    EXPECT_EQ(dlg.m_nTimingMethod, -1);
}

TEST_F(EditTimingDlgTest, TheSecondsCarryTheDecimalsOfTheAccuracy)
{
    const struct {
        const char* seconds;
        const char* accuracy;
        bool accepted;
    } cases[] = {
        {"12.3", "0.1", true},   {"12.34", "0.1", false}, {"12.5", "1", false},     {"12", "2", true},
        {"7.05", "0.05", true},  {"12.345", "0.01", false}, {"12.34", "0.01", true}, {"12.345", "0.005", true},
    };
    for (const auto& c : cases) {
        CEditTimingDlg edit;
        Expect(
            IDD_EDIT_TIMING,
            [&c](DialogDriver& d) {
                d.Type(IDC_ET_SECONDS, c.seconds);
                d.Type(IDC_ET_ACCURACY, c.accuracy);
                d.Click(IDOK);
                EXPECT_EQ(d.Ended(), c.accepted) << c.seconds << " @ " << c.accuracy;
                if (!d.Ended()) {
                    EXPECT_EQ(d.FocusId(), IDC_ET_SECONDS);
                    d.Click(IDCANCEL);
                }
            },
            c.accepted ? Boxes{} : Boxes{{g_strMsgDecimalsDiffer}});
        edit.m_pDoc = &doc;
        edit.DoModal();
    }
}

// Seconds with more decimals than the accuracy asks for, as an earlier
// build could keep them, open as the record writes them, and OK with
// nothing changed takes those; the instant follows the fields. Seconds that
// carry the accuracy's decimals stay as they are.
TEST_F(EditTimingDlgTest, SecondsOpenAsTheRecordWritesThemAndAnUnchangedOkTakesThem)
{
    const struct {
        double stored;
        float accuracy;
        const char* shown;
        double taken;
    } cases[] = {
        {59.96, 0.1f, "59.9", 59.9},
        {12.345, 0.01f, "12.34", 12.34},
        {12.3, 0.1f, "12.3", 12.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ObservationSpec spec;
        spec.seconds = c.stored;
        observation = Add(spec);
        observation->m_fAccuracy = c.accuracy;
        CEditTimingDlg edit;
        Expect(IDD_EDIT_TIMING, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_ET_SECONDS), c.shown);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
            if (!d.Ended())
                d.Click(IDCANCEL);
        });
        edit.m_pDoc = &doc;
        ASSERT_EQ(edit.DoModal(), IDOK);
        EXPECT_EQ(edit.m_dSecond, c.taken);
        EXPECT_NEAR((edit.m_dJulianDate - observation->m_dJulianDate) * 86400.0, c.taken - c.stored, 1e-3);
    }
}

// The conditions of OK in their order; a confirmed difference from the
// prediction still meets the later ones.
TEST_F(EditTimingDlgTest, OkChecksThePredictionTheClockAndTheChoicesInTurn)
{
    LinkPrediction(12.0);
    const Boxes boxes = {{g_strMsgPredictionTimeDiffers, IDNO},
                         {g_strMsgPredictionTimeDiffers, IDYES},
                         {g_strMsgObservedTimeInFuture},
                         {g_strMsgNoPersonalEquation},
                         {g_strMsgNoCertainty}};
    ASSERT_EQ(Run([](DialogDriver& d) {
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_SECONDS);
                  d.Type(IDC_ET_MONTH, "7");  // July 2024 is after now
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_SECONDS);
                  d.Type(IDC_ET_MONTH, "3");
                  d.Type(IDC_ET_SECONDS, "9.3");  // 9 s from the prediction
                  d.SelectText(IDC_ET_PERSONAL_EQUATION, "");
                  d.SelectText(IDC_ET_CERTAINTY, "");
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_PERSONAL_EQUATION);
                  d.SelectText(IDC_ET_PERSONAL_EQUATION, g_strNotKnown);
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_ET_CERTAINTY);
                  d.SelectText(IDC_ET_CERTAINTY, g_strPossiblySpurious);
                  d.Click(IDOK);
              },
                  boxes),
              IDOK);
    EXPECT_EQ(dlg.m_strCertainty, g_strPossiblySpurious);
    EXPECT_NEAR((dlg.m_dJulianDate - observation->m_pPrediction->m_dJD) * 86400.0, 9.0, 1e-3);
}

// The entered time is read in the chosen zone with the summer time the set
// shows for it, else the observation's station's, in the entered date's
// own year, whatever year those were confirmed in; the list's zone, last
// confirmed for another station, takes no part.
TEST_F(EditTimingDlgTest, TheEnteredTimeBecomesUtcWithThatYearsSummerTime)
{
    // The set shows CET with summer time from 29 March 2 h to 25 October
    // 3 h, the station keeps "+5 h" with its own, the list CET without.
    doc_fixture::UseZones(doc, setup.station, ConfirmedTimeZone(20, true, 2026), ConfirmedTimeZone(20, false, 2026));
    setup.station->m_timeZone = ConfirmedTimeZone(27, true, 2026);
    doc.m_predictions.m_timeZone.SetWindow(2020);  // the window of another year
    const struct {
        const char* zone;
        const char* date[3];
        const char* time[2];
        double utc[5];
    } cases[] = {
        {"-1 h (CET)", {"15", "3", "2024"}, {"21", "0"}, {2024, 3, 15, 20, 0}},  // winter: one hour east
        {"-1 h (CET)", {"15", "7", "2023"}, {"21", "0"}, {2023, 7, 15, 19, 0}},  // summer: two hours
        {"-1 h (CET)", {"29", "3", "2024"}, {"1", "59"}, {2024, 3, 29, 0, 59}},
        {"-1 h (CET)", {"29", "3", "2024"}, {"3", "30"}, {2024, 3, 29, 1, 30}},
        // The hour the clocks repeat, the observation in another hour: as
        // summer time.
        {"-1 h (CET)", {"25", "10", "2023"}, {"2", "30"}, {2023, 10, 25, 0, 30}},
        {"-1 h (CET)", {"25", "10", "2023"}, {"3", "30"}, {2023, 10, 25, 2, 30}},
        {"-1 h (CET)", {"1", "1", "2024"}, {"0", "30"}, {2023, 12, 31, 23, 30}},
        {"+5 h", {"15", "7", "2023"}, {"16", "0"}, {2023, 7, 15, 20, 0}},  // the station's summer time
        {"-3 h", {"15", "7", "2023"}, {"23", "0"}, {2023, 7, 15, 20, 0}},  // no summer time known
        {"+0 h (UTC)", {"15", "7", "2023"}, {"20", "0"}, {2023, 7, 15, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.date[0] << "-" << c.date[1] << "-" << c.date[2] << " "
                                        << c.time[0] << ":" << c.time[1]);
        CEditTimingDlg edit;
        Expect(IDD_EDIT_TIMING, [&c](DialogDriver& d) {
            d.Type(IDC_ET_DAY, c.date[0]);
            d.Type(IDC_ET_MONTH, c.date[1]);
            d.Type(IDC_ET_YEAR, c.date[2]);
            d.Type(IDC_ET_HOUR, c.time[0]);
            d.Type(IDC_ET_MINUTE, c.time[1]);
            d.Type(IDC_ET_SECONDS, "0");
            d.SelectText(IDC_ET_ZONE, c.zone);
            d.Click(IDOK);
        });
        edit.m_pDoc = &doc;
        ASSERT_EQ(edit.DoModal(), IDOK);
        double expected = 0.0;
        ConvertDateToJulianDate(0, int(c.utc[0]), int(c.utc[1]), int(c.utc[2]), int(c.utc[3]), int(c.utc[4]), 0.0,
                                &expected);
        EXPECT_NEAR((edit.m_dJulianDate - expected) * 86400.0, 0.0, 1e-3);
        EXPECT_EQ(doc.m_observations.m_timeZone.m_nZone, edit.m_nTimeZone) << "the list takes the chosen zone at IDOK";
    }
}

// The Moon's altitude and azimuth at the event decide the questions and
// the statistics classes.
TEST_F(EditTimingDlgTest, BelowTheHorizonAsksAndNoStaysOnTheSeconds)
{
    WriteMoonAt(200.0, -15.0);
    const Boxes boxes = {{g_strMsgBelowHorizon, IDNO},
                         {g_strMsgBelowHorizon, IDYES},
                         {g_strMsgBelowLocalHorizon, IDYES}};  // 0 degrees there is above -15
    ASSERT_EQ(Run(
                  [](DialogDriver& d) {
                      d.Click(IDOK);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(d.FocusId(), IDC_ET_SECONDS);
                      d.Click(IDOK);
                  },
                  boxes),
              IDOK);
    EXPECT_EQ(dlg.m_nAltitudeBin, 0) << "below the horizon counts with the lowest class";
    EXPECT_EQ(dlg.m_nPhaseBin, 5);
    EXPECT_NEAR(dlg.m_dAltitude, -15.0, 1e-6);
    EXPECT_NEAR(dlg.m_dElongation, 95.0, 1e-6);
}

TEST_F(EditTimingDlgTest, TheLocalHorizonOfTheAzimuthsSectorIsUsed)
{
    const struct {
        double azimuth;
        int raisedEntry;  // this entry is 20 degrees, all others 0
        bool asks;
    } cases[] = {
        {123.0, 12, true}, {123.0, 13, false}, {355.0, 35, true}, {355.0, 0, false}, {5.0, 0, true},
    };
    for (const auto& c : cases) {
        WriteMoonAt(c.azimuth, 12.0);
        CLocalHorizon& horizon = setup.station->m_horizon;
        horizon.Reset();
        horizon.m_adAltitude[c.raisedEntry] = 20.0;
        CEditTimingDlg edit;
        Expect(
            IDD_EDIT_TIMING,
            [&c](DialogDriver& d) {
                d.Click(IDOK);
                EXPECT_EQ(d.Ended(), !c.asks) << c.azimuth << " " << c.raisedEntry;
                if (!d.Ended())
                    d.Click(IDCANCEL);
            },
            c.asks ? Boxes{{g_strMsgBelowLocalHorizon, IDNO}} : Boxes{});
        edit.m_pDoc = &doc;
        edit.DoModal();
        if (!c.asks) {
            EXPECT_EQ(edit.m_nAltitudeBin, 1);
        }
    }
}

// Delta T turns the Moon's hour angle by 15 degrees an hour. The check takes
// it as the search does: a table that begins after the event gives the
// long-term formula (about 68 s in 2024), not the table's first entry.
TEST_F(EditTimingDlgTest, TheLocalHorizonTakesDeltaTAsTheSearchDoes)
{
    const BOOL savedLoaded = theFiles.m_directories.m_bDeltaTimeLoaded;
    std::vector<CDeltaTime> savedTable;
    for (POSITION pos = theFiles.m_deltaTimes.m_list.GetHeadPosition(); pos != nullptr;)
        savedTable.push_back(*theFiles.m_deltaTimes.m_list.GetNext(pos));
    auto useTable = [](int year) {
        theFiles.m_deltaTimes.RemoveAll();
        for (int month : {1, 2, 3, 4}) {
            auto* entry = new CDeltaTime;
            ConvertDateToJulianDate(0, year, month, 1, 0, 0, 0.0, &entry->m_dJulianDate);
            entry->m_nMonth = month;
            entry->m_nYear = year;
            entry->m_fDeltaT = 3600.0f;
            theFiles.m_deltaTimes.AddEntry(entry);
        }
        theFiles.m_directories.m_bDeltaTimeLoaded = TRUE;
    };
    const struct {
        int tableYear;
        bool asks;  // the Moon still in the raised sector of 120..130 degrees
    } cases[] = {{2024, false}, {2025, true}};
    WriteMoonAt(125.0, 12.0);
    CLocalHorizon& horizon = setup.station->m_horizon;
    horizon.Reset();
    horizon.m_adAltitude[12] = 20.0;
    for (const auto& c : cases) {
        useTable(c.tableYear);
        CEditTimingDlg edit;
        Expect(
            IDD_EDIT_TIMING,
            [&c](DialogDriver& d) {
                d.Click(IDOK);
                EXPECT_EQ(d.Ended(), !c.asks) << c.tableYear;
                if (!d.Ended())
                    d.Click(IDCANCEL);
            },
            c.asks ? Boxes{{g_strMsgBelowLocalHorizon, IDNO}} : Boxes{});
        edit.m_pDoc = &doc;
        edit.DoModal();
    }
    theFiles.m_deltaTimes.RemoveAll();
    for (const CDeltaTime& entry : savedTable)
        theFiles.m_deltaTimes.AddEntry(new CDeltaTime(entry));
    theFiles.m_directories.m_bDeltaTimeLoaded = savedLoaded;
}

TEST_F(EditTimingDlgTest, WithoutTheMonthFileNoCheckAndTheClassesStay)
{
    observation->m_nPhaseBin = 7;
    observation->m_nAltitudeBin = 3;
    ASSERT_EQ(Run([](DialogDriver& d) {
                  d.Type(IDC_ET_HOUR, "22");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_nPhaseBin, 7);
    EXPECT_EQ(dlg.m_nAltitudeBin, 3);
    EXPECT_NEAR((dlg.m_dJulianDate - observation->m_dJulianDate) * 24.0, 1.0, 1e-6);
}

}  // namespace
