#include "ConsoleTestSupport.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/OccultationTimingDlg.h"
#include "output/ILOCRecord.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/TimingMethod.h"
#include "shared/Messages.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace console_test;
using platform::gui::DialogDriver;

namespace {

class OccultationTimingDlgTest : public ConsoleTest {
protected:
    int Run(std::function<void(DialogDriver&)> script)
    {
        ui.ExpectDialog(IDD_OCCULTATION_TIMING, std::move(script));
        COccultationTimingDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // The computer's clock on 15 March 2024 at a local time, its zone
    // minutesWest of UTC.
    void SetClockLocal(int hour, int minute, int second, int millisecond, int minutesWest = -60)
    {
        platform::ClockReading r;
        r.year = 2024;
        r.month = 3;
        r.day = 15;
        r.hour = hour;
        r.minute = minute;
        r.second = second;
        r.millisecond = millisecond;
        r.minutesWest = minutesWest;
        clock.Set(r);
    }
    void ShowLocalTime(int zone)
    {
        doc.m_predictions.m_timeZone.m_nZone = zone;
        doc.m_predictions.m_timeZone.m_nPredictionsIn = 1;
    }
    // "&Select" and the View Predictions dialog, whose row at the index
    // (every prediction is listed) is chosen; then the message expected, if
    // any.
    void Choose(DialogDriver& d, int index, const char* message = nullptr)
    {
        ui.ExpectDialog(IDD_VIEW_PREDICTIONS, [index](DialogDriver& v) {
            v.Select(IDC_VP_LIST, index);
            v.Click(IDOK);
        });
        if (message != nullptr)
            ui.ExpectMessage(message);
        d.Click(IDC_OT_SELECT);
    }
    static double Utc(int hour, int minute, double seconds)
    {
        double jd = 0.0;
        ConvertDateToJulianDate(0, 2024, 3, 15, hour, minute, seconds, &jd);
        return jd;
    }
};

// One reading rounded once to the tenth, shown and recorded in the set's
// time: 949 ms is .9, 950 ms the next second, 59.960 s the next minute in
// both modes; a clock kept in UTC still gives local fields.
TEST_F(OccultationTimingDlgTest, TimeIsTheReadingToATenthInTheSetsZone)
{
    const struct {
        int setZone;  // -1: the set shows UTC
        int minutesWest, hour, minute, second, millisecond;
        const char* shown;
        double utcHour, utcMinute, utcSeconds;
    } cases[] = {
        {20, -60, 20, 15, 7, 949, "20:15:07.9 Local", 19, 15, 7.9},
        {20, -60, 20, 15, 7, 950, "20:15:08.0 Local", 19, 15, 8.0},
        {20, -60, 20, 15, 59, 960, "20:16:00.0 Local", 19, 16, 0.0},
        {-1, -60, 20, 15, 59, 960, "19:16:00.0 UTC", 19, 16, 0.0},
        {20, 0, 19, 15, 7, 949, "20:15:07.9 Local", 19, 15, 7.9},
        {-1, 0, 23, 59, 59, 980, "00:00:00.0 UTC", 24, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        doc.m_observations.DeleteContents();
        if (c.setZone >= 0)
            ShowLocalTime(c.setZone);
        else
            doc.m_predictions.m_timeZone.m_nPredictionsIn = 0;
        SetClockLocal(c.hour, c.minute, c.second, c.millisecond, c.minutesWest);
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      EXPECT_FALSE(d.Enabled(IDC_OT_EDIT));
                      EXPECT_FALSE(d.Enabled(IDC_OT_SELECT));
                      d.Click(IDC_OT_TIME);
                      EXPECT_EQ(d.Text(IDC_OT_OBSERVATION_TIME), c.shown);
                      d.Click(IDC_OT_EDIT);
                  }),
                  IDOK);
        const CObservation* o = doc.m_observations.m_pCurrent;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_nTimeZone, c.setZone >= 0 ? c.setZone : 21);
        EXPECT_NEAR((o->m_dJulianDate - Utc(0, 0, 0.0)) * 86400.0,
                    c.utcHour * 3600.0 + c.utcMinute * 60.0 + c.utcSeconds, 1e-3);
        EXPECT_LT(o->m_dSecond, 60.0);
        EXPECT_FALSE(o->m_bIdentified);
        EXPECT_EQ(o->m_strPhenomenon, "Disappearence");
        EXPECT_EQ(o->m_strLimb, "Dark limb");
        EXPECT_EQ(doc.m_observations.m_nNumbered, 1);
    }
    EXPECT_EQ(doc.m_observations.GetFirst()->m_strDate, "16-03-2024");
}

// The clock is read as "&Time !" goes down; a release 150 ms later records
// the press. A click without a press (Enter on the button) reads at once.
TEST_F(OccultationTimingDlgTest, ThePressIsTimed)
{
    doc.m_predictions.m_timeZone.m_nPredictionsIn = 0;
    SetClockLocal(21, 30, 12, 0);
    Run([&](DialogDriver& d) {
        d.Press(IDC_OT_TIME);
        clock.Advance(150);
        d.Click(IDC_OT_TIME);
        EXPECT_EQ(d.Text(IDC_OT_OBSERVATION_TIME), "20:30:12.0 UTC");
        clock.Advance(1000);
        d.Click(IDC_OT_TIME);
        EXPECT_EQ(d.Text(IDC_OT_OBSERVATION_TIME), "20:30:13.2 UTC");
        d.Click(IDOK);
    });
    ASSERT_NE(doc.m_observations.m_pCurrent, nullptr);
    EXPECT_EQ(doc.m_observations.m_pCurrent->m_dSecond, 13.2);
}

// A timing more than 10 s off the chosen prediction asks; No leaves "&Edit"
// as it was, and "&OK" without an accepted timing records nothing. Yes
// records the prediction's star, linked both ways, with the observer's
// previous timing method and its S/N for the magnitude.
TEST_F(OccultationTimingDlgTest, ChosenPredictionIsCheckedAndLinked)
{
    doc.m_predictions.m_timeZone.m_nPredictionsIn = 0;
    CTimingMethod* second = doc_fixture::AddTimingMethod(doc, setup.observer, "Photoelectric");
    second->m_fSignalToNoise = 20.0f;
    CObservation* previous = AddObservationAt(Evening() - 30 * kMinute);
    previous->m_pTimingMethod = second;
    CPrediction* p = AddPredictionAt(Evening() + 10 * kMinute, 1001);
    p->m_fMagnitude = 8.0f;
    p->m_strName = "Star 1001";

    EXPECT_EQ(Run([&](DialogDriver& d) {
                  Choose(d, 0);
                  EXPECT_EQ(d.Text(IDC_OT_XZ_NUMBER), " 1001");
                  EXPECT_EQ(d.Text(IDC_OT_PREDICTION_TIME), p->m_strTime + " UTC");
                  SetClockUtc(p->m_dJD + 15 * kSecond);
                  ui.ExpectMessage(g_strMsgPredictionTimeDiffers, IDNO);
                  d.Click(IDC_OT_TIME);
                  EXPECT_FALSE(d.Enabled(IDC_OT_EDIT));
                  d.Click(IDOK);
              }),
              IDCANCEL);
    EXPECT_EQ(doc.m_observations.m_list.GetCount(), 1);

    SetClockUtc(Evening());
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  Choose(d, 0);
                  SetClockUtc(p->m_dJD + 9.9 * kSecond);
                  d.Click(IDC_OT_TIME);
                  EXPECT_TRUE(d.Enabled(IDC_OT_EDIT));
                  d.Click(IDOK);
              }),
              IDOK);
    const CObservation* o = doc.m_observations.m_pCurrent;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(p->m_pObservation, o);
    EXPECT_EQ(o->m_pPrediction, p);
    EXPECT_EQ(o->m_nXZNumber, 1001);
    EXPECT_EQ(o->m_strName, "Star 1001");
    EXPECT_TRUE(o->m_bIdentified);
    EXPECT_EQ(o->m_pObserver, setup.observer);
    EXPECT_EQ(o->m_pTimingMethod, second);
    EXPECT_FLOAT_EQ(o->m_fSignalToNoise, 16.0f);
    EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
}

// A prediction in the past is refused comparing UTC with UTC, whichever
// side of Greenwich the set's zone lies.
TEST_F(OccultationTimingDlgTest, PastPredictionsAreRefusedEastAndWest)
{
    CPrediction* past = AddPredictionAt(Evening() - 30 * kMinute, 1001);
    CPrediction* future = AddPredictionAt(Evening() + 30 * kMinute, 1002);
    (void)past;
    (void)future;
    for (const int zone : {20, 27}) {
        SCOPED_TRACE(zone);
        ShowLocalTime(zone);
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      Choose(d, 1);
                      EXPECT_EQ(d.Text(IDC_OT_XZ_NUMBER), " 1002");
                      Choose(d, 0, g_strMsgOccultationAlreadyOccured);
                      EXPECT_EQ(d.Text(IDC_OT_XZ_NUMBER), "");
                      EXPECT_EQ(d.Text(IDC_OT_PREDICTION_TIME), "");
                      d.Click(IDCANCEL);
                  }),
                  IDCANCEL);
    }
    EXPECT_TRUE(doc.m_observations.m_list.IsEmpty());
}

// The prediction and a timing two seconds later read in the zone the set
// shows, with the summer time of the set's zone in each date's own year
// (confirmed in 2026), while the list keeps another station's zone; the
// observation stores the instant timed, and its ILOC record gives it in UT
// (columns 3 to 12).
TEST_F(OccultationTimingDlgTest, PredictionAndTimingReadInTheSetsZoneEveryYear)
{
    const struct {
        const char* what;
        int zone;
        bool summer;  // of the set's zone; the list's is the other way
        double utc[6];
        const char* date;
        const char* predicted;
        const char* timed;
        const char* ilocUt;
    } cases[] = {
        {"CET, summer", 20, true, {2024, 7, 15, 20, 0, 0}, "15-07-2024", "22:00:00 Local", "22:00:02.0 Local",
         "24 7152000"},
        {"CET, winter", 20, true, {2024, 1, 15, 20, 0, 0}, "15-01-2024", "21:00:00 Local", "21:00:02.0 Local",
         "24 1152000"},
        {"CET, before the begin", 20, true, {2025, 3, 29, 0, 59, 0}, "29-03-2025", "01:59:00 Local",
         "01:59:02.0 Local", "25 3290059"},
        {"CET, after the begin", 20, true, {2025, 3, 29, 1, 0, 30}, "29-03-2025", "03:00:30 Local",
         "03:00:32.0 Local", "25 3290100"},
        {"CET, before the end", 20, true, {2025, 10, 25, 0, 59, 0}, "25-10-2025", "02:59:00 Local",
         "02:59:02.0 Local", "2510250059"},
        {"CET, after the end", 20, true, {2025, 10, 25, 1, 0, 30}, "25-10-2025", "02:00:30 Local",
         "02:00:32.0 Local", "2510250100"},
        {"CET, past midnight", 20, true, {2025, 12, 31, 23, 30, 0}, "01-01-2026", "00:30:00 Local",
         "00:30:02.0 Local", "2512312330"},
        {"+5 h, summer, the day before", 27, true, {2024, 7, 16, 3, 30, 0}, "15-07-2024", "23:30:00 Local",
         "23:30:02.0 Local", "24 7160330"},
        {"+5 h, before the begin", 27, true, {2025, 3, 8, 6, 59, 0}, "08-03-2025", "01:59:00 Local",
         "01:59:02.0 Local", "25 3 80659"},
        {"-5h30m without summer time", 13, false, {2024, 7, 15, 20, 0, 0}, "16-07-2024", "01:30:00 Local",
         "01:30:02.0 Local", "24 7152000"},
        {"UTC", 21, false, {2024, 7, 15, 20, 0, 0}, "15-07-2024", "20:00:00 UTC", "20:00:02.0 UTC", "24 7152000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_observations.DeleteContents();
        doc.m_predictions.DeleteContents();
        const int listZone = c.zone == g_nUtcZone ? 20 : c.zone;
        doc_fixture::UseZones(doc, setup.station, ConfirmedTimeZone(c.zone, c.summer, 2026),
                              ConfirmedTimeZone(listZone, !c.summer, 2026));
        double event = 0.0;
        ConvertDateToJulianDate(0, int(c.utc[0]), int(c.utc[1]), int(c.utc[2]), int(c.utc[3]), int(c.utc[4]),
                                c.utc[5], &event);
        AddPredictionAt(event, 1001);
        SetClockUtc(event - kMinute);
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      Choose(d, 0);
                      EXPECT_EQ(d.Text(IDC_OT_PREDICTION_DATE), c.date);
                      EXPECT_EQ(d.Text(IDC_OT_PREDICTION_TIME), c.predicted);
                      SetClockUtc(event + 2 * kSecond);
                      d.Click(IDC_OT_TIME);
                      EXPECT_EQ(d.Text(IDC_OT_OBSERVATION_DATE), c.date);
                      EXPECT_EQ(d.Text(IDC_OT_OBSERVATION_TIME), c.timed);
                      d.Click(IDC_OT_EDIT);
                  }),
                  IDOK);
        CObservation* o = doc.m_observations.m_pCurrent;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_nTimeZone, c.zone);
        EXPECT_NEAR((o->m_dJulianDate - event) * 86400.0, 2.0, 1e-3);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 10), c.ilocUt);
    }
}

}  // namespace
