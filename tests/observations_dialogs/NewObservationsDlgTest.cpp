#include "ConsoleTestSupport.h"

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "observations/NewObservationTime.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "output/ILOCRecord.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/core/Library.h"
#include "platform/gui/PostedCall.h"
#include "predictions/dialogs/GrazeEventsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace console_test;
using platform::gui::DialogDriver;
using platform::gui::FireTimer;
using platform::gui::HasTimer;

namespace {

class NewObservationsDlgTest : public ConsoleTest {
protected:
    int Run()
    {
        CNewObservationsDlg dlg;
        dlg.m_pDoc = &doc;
        const int result = dlg.DoModal();
        changed = dlg.m_bChanged != FALSE;
        return result;
    }
    static CNewObservationsDlg& Console(DialogDriver& d) { return dynamic_cast<CNewObservationsDlg&>(d.Dialog()); }

    // The Edit Observation dialog, checked by the script and closed by OK.
    void ExpectEdit(std::function<void(DialogDriver&)> check = {})
    {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [check](DialogDriver& e) {
            if (check)
                check(e);
            e.Click(IDOK);
        });
    }
    void ExpectGrazeEvents(int events)
    {
        ui.ExpectDialog(IDD_GRAZE_EVENTS, [events](DialogDriver& g) {
            CString text;
            text.Format("%d", events);
            g.Type(IDC_GE_EVENTS, text);
            g.Click(IDOK);
        });
    }
    int Beeps() const { return static_cast<int>(ui.m_beeps.size()); }

    bool changed = false;
};

// Warning 10 minutes ahead, the event 9 minutes ahead: the first tick shows
// the message once (ticks go on under it), every tick beeps, the warned row
// blinks while the console's own row and the disabled "&Select" stay; after
// the event one question, whose Yes records and edits the event; then the
// next prediction is warned without the message.
TEST_F(NewObservationsDlgTest, CountDownWarnsAsksOnceAndMovesToTheNextEvent)
{
    const double now = Evening();
    CPrediction* past = AddPredictionAt(now - 60 * kMinute, 1000);
    CPrediction* first = AddPredictionAt(now + 9 * kMinute, 1001);
    CPrediction* second = AddPredictionAt(now + 60 * kMinute, 1002);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        CNewObservationsDlg& c = Console(d);
        EXPECT_EQ(c.m_nPredictionIndex, 1);
        EXPECT_EQ(c.m_pWarnedPrediction, first);
        ASSERT_TRUE(HasTimer(c, 1));
        EXPECT_TRUE(d.Enabled(IDC_NO_WARNING));

        ui.ExpectMessage(g_strMsgOccultationWarning, IDOK, [&c]() {
            FireTimer(c, 1);
            FireTimer(c, 1);
        });
        FireTimer(c, 1);
        EXPECT_EQ(Beeps(), 3);
        EXPECT_EQ(ui.m_beeps.back(), 0xFFFFFFFFu);
        // Three ticks: off, on, off.
        EXPECT_EQ(d.CurSel(IDC_NO_PREDICTION_LIST), -1);
        FireTimer(c, 1);
        EXPECT_EQ(d.CurSel(IDC_NO_PREDICTION_LIST), 1);
        EXPECT_EQ(c.m_nPredictionIndex, 1);
        EXPECT_FALSE(d.Enabled(IDC_NO_SELECT));
        EXPECT_EQ(Beeps(), 4);

        SetClockUtc(now + 9 * kMinute + kSecond);
        ui.ExpectMessage(g_strMsgRecordObservation, IDYES);
        ExpectEdit([&c](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_EO_XZ), "1001");
            FireTimer(c, 1);  // the question is not asked again
        });
        FireTimer(c, 1);
        EXPECT_EQ(Beeps(), 4);
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), 1);
        EXPECT_EQ(first->m_pObservation, doc.m_observations.GetFirst());
        EXPECT_EQ(c.m_pWarnedPrediction, second);
        EXPECT_EQ(c.m_nWarnedIndex, 2);
        EXPECT_EQ(c.m_nPredictionIndex, 2);
        EXPECT_EQ(d.CurSel(IDC_NO_PREDICTION_LIST), 2);

        SetClockUtc(now + 55 * kMinute);
        FireTimer(c, 1);
        EXPECT_EQ(Beeps(), 5);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(past->m_pObservation, nullptr);
    EXPECT_EQ(doc.m_observations.m_nNumbered, 1);
}

// Without a prediction not earlier than now: "&Warning" disabled, no timer,
// the last observation selected.
TEST_F(NewObservationsDlgTest, NoFuturePredictionNoTimer)
{
    AddPredictionAt(Evening() - 60 * kMinute, 1000);
    AddObservationAt(Evening() - 120 * kMinute);
    AddObservationAt(Evening() - 30 * kMinute);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_NO_WARNING));
        EXPECT_FALSE(HasTimer(d.Dialog(), 1));
        EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 1);
        EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
        EXPECT_EQ(d.Text(IDC_NO_PREDICTION_NUMBER), "Nr 1");
        EXPECT_EQ(d.Text(IDC_NO_OBSERVATION_NUMBER), "Nr 2");
        EXPECT_TRUE(d.Enabled(IDC_NO_LAST));
        EXPECT_TRUE(d.Enabled(IDC_NO_SELECT));
        d.Close();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(changed);
}

// While another dialog of the console is open the question waits; it comes
// at the first tick after the dialog closed, once.
TEST_F(NewObservationsDlgTest, QuestionWaitsWhileEditObservationIsOpen)
{
    AddObservationAt(Evening() - 30 * kMinute);
    doc.m_observations.m_warning.m_bMessage = FALSE;
    AddPredictionAt(Evening() + 2 * kMinute, 1001);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        CNewObservationsDlg& c = Console(d);
        FireTimer(c, 1);
        SetClockUtc(Evening() + 3 * kMinute);
        ExpectEdit([&c](DialogDriver&) {
            FireTimer(c, 1);
            FireTimer(c, 1);
        });
        d.Click(IDC_NO_EDIT);
        EXPECT_TRUE(c.m_bAskAfterEvent);
        ui.ExpectMessage(g_strMsgRecordObservation, IDNO);
        FireTimer(c, 1);
        FireTimer(c, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(doc.m_observations.m_list.GetCount(), 1);
}

// "&Select" before the event is refused; after it, twice gives one
// observation: the second time the existing one is edited and stays linked.
TEST_F(NewObservationsDlgTest, SelectRecordsAPastEventOnce)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    CPrediction* p = AddPredictionAt(Evening() + 30 * kSecond, 1001);
    CObservation* recorded = nullptr;
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_NO_SELECT));
        ui.ExpectMessage(g_strMsgOccultationStillToOccur);
        d.DoubleClick(IDC_NO_PREDICTION_LIST, 0);
        EXPECT_TRUE(doc.m_observations.m_list.IsEmpty());

        SetClockUtc(Evening() + 31 * kSecond);
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        EXPECT_TRUE(d.Enabled(IDC_NO_SELECT));
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), 1);
        recorded = doc.m_observations.GetFirst();
        ExpectEdit([&](DialogDriver&) { EXPECT_EQ(doc.m_observations.m_pCurrent, recorded); });
        d.Click(IDC_NO_SELECT);
        EXPECT_EQ(doc.m_observations.m_list.GetCount(), 1);
        EXPECT_EQ(d.Count(IDC_NO_OBSERVATION_LIST), 1);
        EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(p->m_pObservation, recorded);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->m_pPrediction, p);
    EXPECT_EQ(recorded->m_nXZNumber, 1001);
    EXPECT_EQ(recorded->m_strName, p->m_strName);  // a planet is known by it
    EXPECT_TRUE(recorded->m_bIdentified && recorded->m_bPredicted);
    EXPECT_EQ(recorded->m_strDoubleStar, "No");
    ASSERT_NE(recorded->m_pMounting, nullptr);
    EXPECT_EQ(recorded->m_strMounting, recorded->m_pMounting->m_strLine);
    EXPECT_EQ(recorded->m_pTimingMethod, setup.method);
    EXPECT_EQ(doc.m_observations.m_nNumbered, 1);
    EXPECT_EQ(doc.m_observations.m_statistics.m_nTotal, 1);
    EXPECT_EQ(doc.m_observations.m_statistics.m_bins[29 + 21], 1);
}

// A graze with three events: the events a second apart (seconds carry into
// the minute), a "Started" and an "Ended" event ten minutes before and after
// the last one in whole minutes, the first event's row selected and edited,
// three more numbered. Recording it again adds nothing, limit events
// included.
TEST_F(NewObservationsDlgTest, GrazeRecordsItsEventsAndLimits)
{
    const struct {
        double seconds;
        const char* events[3];
        const char* started;
        const char* ended;
    } cases[] = {
        {12.0, {"21:30:12.0", "21:30:13.0", "21:30:14.0"}, "21:20:00.0", "21:40:00.0"},
        {59.0, {"21:30:59.0", "21:31:00.0", "21:31:01.0"}, "21:21:00.0", "21:41:00.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        doc.m_observations.DeleteContents();
        EmptyPredictionSet(doc.m_predictions, doc.m_observations);
        AddObservationAt(Evening() - 60 * kMinute);
        const double event = Evening() + 10 * kMinute + c.seconds * kSecond;
        CPrediction* graze = AddPredictionAt(event, 2002, true);
        SetClockUtc(event + 5 * kMinute);
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            ExpectGrazeEvents(3);
            ExpectEdit([&](DialogDriver& e) { EXPECT_EQ(e.Text(IDC_EO_TIME), c.events[0]); });
            d.Click(IDC_NO_SELECT);
            EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 2);
            EXPECT_EQ(doc.m_observations.m_nNumbered, 4);

            ExpectGrazeEvents(3);
            ExpectEdit([&](DialogDriver&) { EXPECT_EQ(doc.m_observations.m_nCurrent, 2); });
            d.Click(IDC_NO_SELECT);
            EXPECT_EQ(doc.m_observations.m_list.GetCount(), 6);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        const CObservations& list = doc.m_observations;
        ASSERT_EQ(list.m_list.GetCount(), 6);
        const CObservation* started = At(list.m_list, 1);
        const CObservation* ended = At(list.m_list, 5);
        EXPECT_EQ(started->m_strGrazeEvent, "Started");
        EXPECT_EQ(started->m_strTime, c.started);
        EXPECT_EQ(started->m_strCertainty, " ");
        EXPECT_TRUE(started->m_strPhenomenon.IsEmpty());
        EXPECT_EQ(ended->m_strGrazeEvent, "Ended");
        EXPECT_EQ(ended->m_strTime, c.ended);
        EXPECT_NE(ended->m_strListLine.Find("\tGraze\tEnded"), -1) << ended->m_strListLine.c_str();
        for (int i = 0; i < 3; ++i) {
            const CObservation* o = At(list.m_list, 2 + i);
            EXPECT_EQ(o->m_strTime, c.events[i]);
            EXPECT_NEAR((o->m_dJulianDate - event) * 86400.0, i, 1e-3);
            EXPECT_EQ(o->m_pPrediction, graze);
        }
        EXPECT_NEAR((ended->m_dJulianDate - At(list.m_list, 4)->m_dJulianDate) * 1440.0, 10.0, 1.0);
        EXPECT_EQ(graze->m_pObservation, At(list.m_list, 4));
        EXPECT_EQ(list.m_nNumbered, 4);
    }
}

// A prediction with a fraction of a second (one read from a file): "&Select"
// records whole seconds, cut after adding 0.1, and seconds cut up to 60
// carry into the minute, hour and date; the Julian date is that of the
// fields.
TEST_F(NewObservationsDlgTest, SelectCarriesSecondsCutUpToSixty)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    const struct {
        int day, hour, minute;
        double seconds;
        int recordedDay;
        const char* recorded;
    } cases[] = {
        {15, 21, 30, 0.0, 15, "21:30:00.0"},     {15, 21, 30, 59.85, 15, "21:30:59.0"},
        {15, 21, 30, 59.9, 15, "21:31:00.0"},    {15, 21, 30, 59.95, 15, "21:31:00.0"},
        {15, 21, 30, 59.999, 15, "21:31:00.0"},  {15, 21, 59, 59.95, 15, "22:00:00.0"},
        {15, 23, 59, 59.95, 16, "00:00:00.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        SCOPED_TRACE(c.hour);
        doc.m_observations.DeleteContents();
        EmptyPredictionSet(doc.m_predictions, doc.m_observations);
        double jd = 0.0;
        ConvertDateToJulianDate(0, 2024, 3, c.day, c.hour, c.minute, c.seconds, &jd);
        CPrediction* p = AddPredictionAt(jd, 1001);
        p->m_nDay = c.day;
        p->m_nHour = c.hour;
        p->m_nMinute = c.minute;
        p->m_dSeconds = c.seconds;
        SetClockUtc(Evening() + 2.0);
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            ExpectEdit([&](DialogDriver& e) { EXPECT_EQ(e.Text(IDC_EO_TIME), c.recorded); });
            d.Click(IDC_NO_SELECT);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), 1);
        const CObservation* o = doc.m_observations.GetFirst();
        EXPECT_EQ(o->m_nDay, c.recordedDay);
        CString fieldsText;  // the fields as they stand, not carried by a text
        fieldsText.Format("%02d:%02d:%04.1f", o->m_nHour, o->m_nMinute, o->m_dSecond);
        EXPECT_EQ(fieldsText, c.recorded);
        double fields = 0.0;
        ConvertDateToJulianDate(0, o->m_nYear, o->m_nMonth, o->m_nDay, o->m_nHour, o->m_nMinute, o->m_dSecond,
                                &fields);
        EXPECT_NEAR((o->m_dJulianDate - fields) * 86400.0, 0.0, 1e-3);
    }
}

// Fields and an instant as the test below compares them.
std::string DateTimeText(int day, int month, int year, int hour, int minute, double seconds)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%04.1f", day, month, year, hour, minute, seconds);
    return text;
}

// Predictions before AD 1 shown in UTC or at UTC+14 h ("-13 h" with summer
// time all year): "&Select" records the prediction's own instant, BC, with
// the local date read as AD and written back (29 February of a BC leap year
// as 1 March, 10 October 1582 BC ten days on), seconds cut up to 60 carried
// in BC, and a graze's limit events ten minutes from the event's fields. The
// ILOC record's UTC is the instant's, and the document opens again once
// saved.
TEST_F(NewObservationsDlgTest, SelectOnAPredictionBeforeAd1KeepsItsInstant)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    struct Recorded {
        const char* fields;
        const char* utc;  // the instant, BC
    };
    const struct {
        const char* what;
        bool plus14;
        int year, month, day, hour, minute;  // BC, as the set shows it
        double seconds;
        bool graze;
        std::vector<Recorded> recorded;  // in the list's order
    } cases[] = {
        {"29-02-5 BC, UTC", false, 5, 2, 29, 21, 30, 12.0, false,
         {{"01-03-0005 21:30:12.0", "29-02-0005 21:30:12.0"}}},
        {"29-02-5 BC, +14 h", true, 5, 2, 29, 5, 12, 40.0, false,
         {{"01-03-0005 05:12:40.0", "28-02-0005 15:12:40.0"}}},
        {"29-02-1 BC, UTC", false, 1, 2, 29, 21, 30, 12.0, false,
         {{"01-03-0001 21:30:12.0", "29-02-0001 21:30:12.0"}}},
        {"29-02-1 BC, +14 h", true, 1, 2, 29, 5, 12, 40.0, false,
         {{"01-03-0001 05:12:40.0", "28-02-0001 15:12:40.0"}}},
        {"10-10-1582 BC, UTC", false, 1582, 10, 10, 21, 30, 12.0, false,
         {{"20-10-1582 21:30:12.0", "10-10-1582 21:30:12.0"}}},
        {"10-10-1582 BC, +14 h", true, 1582, 10, 10, 5, 12, 40.0, false,
         {{"20-10-1582 05:12:40.0", "09-10-1582 15:12:40.0"}}},
        {"29-02-5 BC 23:59:59.95, UTC", false, 5, 2, 29, 23, 59, 59.95, false,
         {{"01-03-0005 00:00:00.0", "01-03-0005 00:00:00.0"}}},
        {"graze 01-03-5 BC 00:05, UTC", false, 5, 3, 1, 0, 5, 0.0, true,
         {{"28-02-0005 23:55:00.0", "29-02-0005 23:55:00.0"},
          {"01-03-0005 00:05:00.0", "01-03-0005 00:05:00.0"},
          {"01-03-0005 00:15:00.0", "01-03-0005 00:15:00.0"}}},
    };
    const CTimeZone utcSet = doc.m_predictions.m_timeZone;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_observations.DeleteContents();
        EmptyPredictionSet(doc.m_predictions, doc.m_observations);
        CTimeZone& z = doc.m_predictions.m_timeZone;
        z = utcSet;
        if (c.plus14) {
            z.m_nZone = 0;
            z.m_nPredictionsIn = 1;
            z.m_nDst = 0;
            z.m_nDstBeginDay = 1, z.m_nDstBeginMonth = 1, z.m_nDstBeginHour = 1;
            z.m_nDstEndDay = 31, z.m_nDstEndMonth = 12, z.m_nDstEndHour = 23;
            z.m_dOffset = z.ZoneOffsetDays();
        }
        double shown = 0.0;
        ConvertDateToJulianDate(1, c.year, c.month, c.day, c.hour, c.minute, c.seconds, &shown);
        CPrediction* p = AddPredictionAt(c.plus14 ? z.LocalToUtc(shown) : shown, 1001, c.graze);
        p->m_nEra = 1, p->m_nYear = c.year, p->m_nMonth = c.month, p->m_nDay = c.day;
        p->m_nHour = c.hour, p->m_nMinute = c.minute, p->m_dSeconds = c.seconds;
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            if (c.graze)
                ExpectGrazeEvents(1);
            ExpectEdit();
            d.Click(IDC_NO_SELECT);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), static_cast<int>(c.recorded.size()));
        CQelDoc again;
        ASSERT_TRUE(LoadBytes(again, SaveBytes(doc)));
        ASSERT_EQ(again.m_observations.m_list.GetCount(), static_cast<int>(c.recorded.size()));
        for (int i = 0; i < static_cast<int>(c.recorded.size()); ++i) {
            const CObservation* o = At(doc.m_observations.m_list, i);
            EXPECT_EQ(DateTimeText(o->m_nDay, o->m_nMonth, o->m_nYear, o->m_nHour, o->m_nMinute, o->m_dSecond),
                      c.recorded[i].fields);
            int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
            double seconds = 0.0;
            ConvertJulianDateToDate(o->m_dJulianDate, &era, &year, &month, &day, &hour, &minute, &seconds);
            EXPECT_EQ(era, 1);
            EXPECT_EQ(DateTimeText(day, month, year, hour, minute, seconds), c.recorded[i].utc);
            const CObservationFields utc = ObservationUtcFields(*o);
            EXPECT_EQ(DateTimeText(utc.m_nDay, utc.m_nMonth, utc.m_nYear, utc.m_nHour, utc.m_nMinute, utc.m_dSecond),
                      c.recorded[i].utc);
            EXPECT_EQ(At(again.m_observations.m_list, i)->m_dJulianDate, o->m_dJulianDate);
        }
    }
}

// A set that shows local time an hour east of UTC: the observation gets the
// set's zone (not the previous observation's), the prediction's fields and
// the prediction's Julian date, which is UTC.
TEST_F(NewObservationsDlgTest, ObservationTakesTheSetsZoneAndTheUtcDate)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    doc.m_predictions.m_timeZone.m_nZone = 20;
    doc.m_predictions.m_timeZone.m_nPredictionsIn = 1;
    CObservation* before = AddObservationAt(Evening() - 30 * kMinute);
    before->m_nTimeZone = 27;
    CPrediction* p = AddPredictionAt(Evening() + 10 * kMinute + 12 * kSecond, 1001);
    ASSERT_EQ(p->m_nHour, 22);
    SetClockUtc(Evening() + 11 * kMinute);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    const CObservation* o = doc.m_observations.GetLast();
    ASSERT_NE(o, before);
    EXPECT_EQ(o->m_nTimeZone, 20);
    EXPECT_EQ(o->m_nHour, 22);
    EXPECT_EQ(o->m_nMinute, 30);
    EXPECT_EQ(o->m_dSecond, 12.0);
    EXPECT_EQ(o->m_dJulianDate, p->m_dJD);
    EXPECT_EQ(doc.m_observations.m_timeZone.m_nZone, 20);
}

// "&New": the clock's hour in the set's zone, minutes and seconds dropped,
// the Julian date that of those fields; the clock kept in UTC gives the
// same local fields.
TEST_F(NewObservationsDlgTest, NewTakesTheClocksHourInTheSetsZone)
{
    const struct {
        int setZone;       // -1: the set shows UTC
        int minutesWest;   // of the computer's clock
        int hour;          // of the new observation
        double utcHour;    // of its Julian date
    } cases[] = {
        {20, -60, 22, 21.0},
        {20, 0, 22, 21.0},
        {-1, -60, 21, 21.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setZone * 1000 + c.minutesWest);
        doc.m_observations.DeleteContents();
        doc.m_predictions.m_timeZone.m_nPredictionsIn = c.setZone >= 0 ? 1 : 0;
        doc.m_predictions.m_timeZone.m_nZone = c.setZone >= 0 ? c.setZone : 21;
        SetClockUtc(Evening() + 27 * kMinute + 31.5 * kSecond, c.minutesWest);
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            ExpectEdit([](DialogDriver& e) { EXPECT_EQ(e.Text(IDC_EO_XZ_LABEL), "Object:"); });
            d.Click(IDC_NO_NEW);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        const CObservation* o = doc.m_observations.GetFirst();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_nHour, c.hour);
        EXPECT_EQ(o->m_nMinute, 0);
        EXPECT_EQ(o->m_dSecond, 0.0);
        EXPECT_FALSE(o->m_bIdentified);
        EXPECT_EQ(o->m_strPhenomenon, "Disappearence");
        EXPECT_EQ(o->m_nCuspAngle, 90);
        double expected = 0.0;
        ConvertDateToJulianDate(0, 2024, 3, 15, 0, 0, 0.0, &expected);
        EXPECT_NEAR((o->m_dJulianDate - expected) * 24.0, c.utcHour, 1e-6);
        EXPECT_TRUE(changed);
    }
}

// An event recorded by "&Select" in the set's zone, with the summer time of
// the set's zone in the event's own year (confirmed in 2026) while the list
// keeps another station's zone: Edit Timing opens on the prediction's
// fields, a tenth of a second typed moves the instant by a tenth and asks
// nothing, and the ILOC record gives that instant in UT (columns 3 to 15).
TEST_F(NewObservationsDlgTest, SelectAndEditTimingKeepTheInstantInTheSetsZone)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    const struct {
        const char* what;
        int zone;
        bool summer;  // of the set's zone; the list's is the other way
        double utc[5];
        int day, hour, minute;
        const char* ilocUt;
    } cases[] = {
        {"CET, summer", 20, true, {2024, 7, 15, 20, 0}, 15, 22, 0, "24 7152000001"},
        {"CET, the hour repeated in October", 20, true, {2025, 10, 25, 0, 30}, 25, 2, 30, "2510250030001"},
        {"CET, that hour the second time", 20, true, {2025, 10, 25, 1, 30}, 25, 2, 30, "2510250130001"},
        {"CET, past midnight", 20, true, {2025, 12, 31, 23, 30}, 1, 0, 30, "2512312330001"},
        {"+5 h, summer, the day before", 27, true, {2024, 7, 16, 3, 30}, 15, 23, 30, "24 7160330001"},
        {"-5h30m without summer time", 13, false, {2024, 7, 15, 20, 0}, 16, 1, 30, "24 7152000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_observations.DeleteContents();
        doc.m_predictions.DeleteContents();
        doc_fixture::UseZones(doc, setup.station, ConfirmedTimeZone(c.zone, c.summer, 2026),
                              ConfirmedTimeZone(c.zone, !c.summer, 2026));
        double event = 0.0;
        ConvertDateToJulianDate(0, int(c.utc[0]), int(c.utc[1]), int(c.utc[2]), int(c.utc[3]), int(c.utc[4]), 0.0,
                                &event);
        AddPredictionAt(event, 1001);
        SetClockUtc(event + 60 * kMinute);
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            ExpectEdit([&](DialogDriver& e) {
                ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                    EXPECT_EQ(t.Text(IDC_ET_DAY), std::to_string(c.day).c_str());
                    EXPECT_EQ(t.Text(IDC_ET_HOUR), std::to_string(c.hour).c_str());
                    EXPECT_EQ(t.Text(IDC_ET_MINUTE), std::to_string(c.minute).c_str());
                    t.Type(IDC_ET_SECONDS, "0.1");
                    t.Type(IDC_ET_ACCURACY, "0.1");
                    t.Type(IDC_ET_REACTION_TIME, "0.3");
                    t.SelectText(IDC_ET_CERTAINTY, g_strSureOfEvent);
                    t.Click(IDOK);
                    EXPECT_TRUE(t.Ended());
                });
                e.Click(IDC_EO_EDIT_TIMING);
            });
            d.Click(IDC_NO_SELECT);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        CObservation* o = doc.m_observations.GetFirst();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_nHour, c.hour);
        EXPECT_NEAR((o->m_dJulianDate - event) * 86400.0, 0.1, 1e-3);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 13), c.ilocUt);
    }
}

// "&New" takes the clock's hour in the set's zone with its summer time in
// the clock's year (confirmed in 2026), not the list's.
TEST_F(NewObservationsDlgTest, NewTakesTheSummerTimeOfTheSetsZone)
{
    const struct {
        int zone;
        bool summer;  // of the set's zone; the list's is the other way
        double clockUtc[5];
        int day, hour;
        double utc[4];  // of the new observation
    } cases[] = {
        {20, true, {2024, 7, 15, 21, 27}, 15, 23, {2024, 7, 15, 21}},
        {27, true, {2024, 7, 16, 2, 27}, 15, 22, {2024, 7, 16, 2}},
        {13, false, {2024, 7, 15, 20, 27}, 16, 1, {2024, 7, 15, 19.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        doc.m_observations.DeleteContents();
        doc_fixture::UseZones(doc, setup.station, ConfirmedTimeZone(c.zone, c.summer, 2026),
                              ConfirmedTimeZone(c.zone, !c.summer, 2026));
        double now = 0.0;
        ConvertDateToJulianDate(0, int(c.clockUtc[0]), int(c.clockUtc[1]), int(c.clockUtc[2]), int(c.clockUtc[3]),
                                int(c.clockUtc[4]), 31.5, &now);
        SetClockUtc(now);
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            ExpectEdit();
            d.Click(IDC_NO_NEW);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        const CObservation* o = doc.m_observations.GetFirst();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_nDay, c.day);
        EXPECT_EQ(o->m_nHour, c.hour);
        double expected = 0.0;
        ConvertDateToJulianDate(0, int(c.utc[0]), int(c.utc[1]), int(c.utc[2]), 0, 0, c.utc[3] * 3600.0, &expected);
        EXPECT_NEAR((o->m_dJulianDate - expected) * 86400.0, 0.0, 1e-3);
    }
}

// Deleting the last row selects the new last row; deleting the only one
// leaves no current observation and the observation buttons disabled.
TEST_F(NewObservationsDlgTest, DeletingMovesTheSelectionOrEmptiesTheList)
{
    for (int i = 0; i < 3; ++i)
        AddObservationAt(Evening() - (90 - 30 * i) * kMinute);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        ASSERT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 2);
        ui.ExpectMessage(g_strMsgDeleteObservation, IDNO);
        d.Click(IDC_NO_DELETE);
        EXPECT_EQ(d.Count(IDC_NO_OBSERVATION_LIST), 3);
        ui.ExpectMessage(g_strMsgDeleteObservation, IDYES);
        d.Click(IDC_NO_DELETE);
        EXPECT_EQ(d.Count(IDC_NO_OBSERVATION_LIST), 2);
        EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 1);
        EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
        EXPECT_EQ(doc.m_observations.m_nNumbered, 2);
        for (int i = 0; i < 2; ++i) {
            d.Select(IDC_NO_OBSERVATION_LIST, 0);
            ui.ExpectMessage(g_strMsgDeleteObservation, IDYES);
            d.Click(IDC_NO_DELETE);
        }
        EXPECT_EQ(d.Count(IDC_NO_OBSERVATION_LIST), 0);
        for (UINT id : {IDC_NO_EDIT, IDC_NO_DELETE, IDC_NO_OBSERVATION_DETAILS, IDC_NO_FIND})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_EQ(doc.m_observations.m_pCurrent, nullptr);
        EXPECT_EQ(doc.m_observations.m_nNumbered, 0);
        EXPECT_EQ(doc.m_observations.m_statistics.m_nTotal, 0);
        d.Close();
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(changed);
}

// Deleting one event of a graze leaves the links of the others; deleting
// the event the prediction names clears the prediction's link only.
TEST_F(NewObservationsDlgTest, DeletingAGrazeEventKeepsTheOthersLinks)
{
    const double event = Evening() - 20 * kMinute;
    CPrediction* graze = AddPredictionAt(event, 2002, true);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        ExpectGrazeEvents(3);
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), 5);
        CObservation* last = At(doc.m_observations.m_list, 3);
        ASSERT_EQ(graze->m_pObservation, last);

        d.Select(IDC_NO_OBSERVATION_LIST, 1);
        ui.ExpectMessage(g_strMsgDeleteObservation, IDYES);
        d.Click(IDC_NO_DELETE);
        EXPECT_EQ(graze->m_pObservation, last);
        EXPECT_EQ(At(doc.m_observations.m_list, 1)->m_pPrediction, graze);
        EXPECT_EQ(doc.m_predictions.m_pGrazePrediction, graze);

        d.Select(IDC_NO_OBSERVATION_LIST, 2);
        ui.ExpectMessage(g_strMsgDeleteObservation, IDYES);
        d.Click(IDC_NO_DELETE);
        EXPECT_EQ(graze->m_pObservation, nullptr);
        EXPECT_EQ(At(doc.m_observations.m_list, 1)->m_pPrediction, graze);
        EXPECT_EQ(doc.m_observations.m_nNumbered, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

// OK finds an incomplete observation, says so and selects its row; the
// close box ends without the check, and a console that changed the
// document leaves it modified however it was closed.
TEST_F(NewObservationsDlgTest, ClosingChecksCompletenessAndReportsChanges)
{
    AddObservationAt(Evening() - 90 * kMinute);
    CObservation* incomplete = AddObservationAt(Evening() - 60 * kMinute);
    incomplete->m_fAccuracy = 0.0f;
    AddObservationAt(Evening() - 30 * kMinute);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        ui.ExpectMessage(g_strMsgObservationsIncomplete);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 1);
        d.Close();
    });
    EXPECT_EQ(Run(), IDCANCEL);

    doc.SetModifiedFlag(FALSE);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        ExpectEdit();
        d.Click(IDC_NO_NEW);
        d.Close();
    });
    doc.OnNewObservations();
    EXPECT_TRUE(doc.IsModified());
}

// Selecting an observation linked to the last prediction selects that
// prediction's row and makes it the set's current one.
TEST_F(NewObservationsDlgTest, ObservationSelectsItsPrediction)
{
    AddPredictionAt(Evening() - 90 * kMinute, 1000);
    CPrediction* last = AddPredictionAt(Evening() - 30 * kMinute, 1001);
    CObservation* o = AddObservationAt(Evening() - 30 * kMinute, 1001);
    o->m_pPrediction = last;
    last->m_pObservation = o;
    AddObservationAt(Evening() - 10 * kMinute);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        d.Select(IDC_NO_OBSERVATION_LIST, 0);
        EXPECT_EQ(d.CurSel(IDC_NO_PREDICTION_LIST), 1);
        EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
        EXPECT_EQ(doc.m_predictions.m_pCurrent, last);
        EXPECT_EQ(d.Text(IDC_NO_PREDICTION_NUMBER), "Nr 2");
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

// A graze recorded through the console is stored and read back to the same
// bytes, links and all.
TEST_F(NewObservationsDlgTest, RecordedGrazeRoundTrips)
{
    CPrediction* graze = AddPredictionAt(Evening() - 20 * kMinute, 2002, true);
    doc_fixture::AddGrazePoints(graze, 4);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        ExpectGrazeEvents(2);
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    const std::string first = SaveBytes(doc);
    CQelDoc again;
    ASSERT_TRUE(LoadBytes(again, first));
    EXPECT_EQ(SaveBytes(again), first);
    ASSERT_EQ(again.m_observations.m_list.GetCount(), 4);
    EXPECT_EQ(again.m_predictions.m_list.GetHead()->m_pObservation, At(again.m_observations.m_list, 2));
}

// A magnitude or S/N a damaged file left not a number is not known in the
// observation recorded from it (the S/N then the method's own), so that
// the document it is saved in opens again.
TEST_F(NewObservationsDlgTest, DamagedMagnitudeOrSignalIsRecordedAsNotKnown)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    setup.method->m_fSignalToNoise = 20.0f;
    CPrediction* damaged = AddPredictionAt(Evening() - 20 * kMinute, 1001);
    damaged->m_fMagnitude = nan;
    AddPredictionAt(Evening() - 10 * kMinute, 1002)->m_fMagnitude = 8.0f;
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        d.Select(IDC_NO_PREDICTION_LIST, 0);
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        setup.method->m_fSignalToNoise = nan;
        d.Select(IDC_NO_PREDICTION_LIST, 1);
        ExpectEdit();
        d.Click(IDC_NO_SELECT);
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    ASSERT_EQ(doc.m_observations.m_list.GetCount(), 2);
    const CObservation* first = doc.m_observations.GetFirst();
    const CObservation* second = doc.m_observations.GetLast();
    EXPECT_EQ(first->m_fMagnitude, 0.0f);
    EXPECT_EQ(first->m_fSignalToNoise, 20.0f);
    EXPECT_EQ(second->m_fMagnitude, 8.0f);
    EXPECT_EQ(second->m_fSignalToNoise, 0.0f);
    setup.method->m_fSignalToNoise = 20.0f;
    CQelDoc again;
    EXPECT_TRUE(LoadBytes(again, SaveBytes(doc)));
}

// The Occultation Warning dialog switches the count-down off (the warned row
// selected again) and on; without the catalogue library the console ends at
// once.
TEST_F(NewObservationsDlgTest, WarningSettingsStopAndStartTheTimer)
{
    AddPredictionAt(Evening() - 30 * kMinute, 1000);
    AddPredictionAt(Evening() + 30 * kMinute, 1001);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        CNewObservationsDlg& c = Console(d);
        ASSERT_TRUE(HasTimer(c, 1));
        for (const bool on : {false, true}) {
            ui.ExpectDialog(IDD_WARNING, [](DialogDriver& w) {
                w.Click(IDC_WARN_ON);
                w.Click(IDOK);
            });
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            d.Click(IDC_NO_WARNING);
            EXPECT_EQ(HasTimer(c, 1), on);
            EXPECT_EQ(d.CurSel(IDC_NO_PREDICTION_LIST), on ? 0 : 1);
        }
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(changed);

    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, {});
    ui.ExpectMessage(g_strMsgAstrolexNotFound);
    EXPECT_EQ(Run(), IDCANCEL);
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
}

// One Find dialog at a time: "&Find" again raises it. A hit is shown as if
// the row had been clicked; its Cancel and the console's close box end it.
TEST_F(NewObservationsDlgTest, FindBelongsToTheConsole)
{
    AddPredictionAt(Evening() - 30 * kMinute, 1000);
    AddPredictionAt(Evening() - 20 * kMinute, 1001);
    AddObservationAt(Evening() - 40 * kMinute);
    CObservation* linked = AddObservationAt(Evening() - 20 * kMinute, 1001);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
        CNewObservationsDlg& c = Console(d);
        d.Select(IDC_NO_OBSERVATION_LIST, 0);
        d.Click(IDC_NO_FIND);
        CFindOccultationDlg* find = c.m_pFindDlg;
        ASSERT_NE(find, nullptr);
        d.Click(IDC_NO_FIND);
        EXPECT_EQ(c.m_pFindDlg, find);

        DialogDriver f(*find, &ui);
        f.Type(IDC_FIND_TEXT, "1001");
        f.Click(IDC_FIND_NEXT);
        EXPECT_EQ(c.m_nPredictionIndex, 1);
        EXPECT_EQ(d.CurSel(IDC_NO_OBSERVATION_LIST), 1);
        d.Select(IDC_NO_OBSERVATION_LIST, 0);
        // The search went on from row 1 after its hit: row 1 of the other list.
        f.Click(IDC_FIND_OBSERVATION);
        f.Click(IDC_FIND_NEXT);
        EXPECT_EQ(doc.m_observations.m_pCurrent, linked);
        f.Click(IDCANCEL);
        EXPECT_EQ(c.m_pFindDlg, nullptr);
        platform::gui::RunPostedCalls();

        d.Click(IDC_NO_FIND);
        EXPECT_NE(c.m_pFindDlg, nullptr);
        d.Close();
        EXPECT_EQ(c.m_pFindDlg, nullptr);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
