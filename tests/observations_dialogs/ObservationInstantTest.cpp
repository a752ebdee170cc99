// An observation's instant stays what was timed: made by the console's
// Select or its clock, by Occultation Timing or as a graze's limit event,
// it shows its instant in the offset it was timed with, whatever the set's
// zone, its summer time or the station's zone became since; an edit in
// Edit Timing moves it by exactly what was typed within a season, and a
// date typed across a change of the clocks takes that date's offset; its
// ILOC record writes that instant in UT.

#include <cmath>
#include <cstdlib>

#include "ConsoleTestSupport.h"
#include "observations/NewObservationTime.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/OccultationTimingDlg.h"
#include "output/ILOCRecord.h"
#include "predictions/dialogs/GrazeEventsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace console_test;
using platform::gui::DialogDriver;

namespace {

double Utc(int year, int month, int day, int hour, int minute, double seconds)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, day, hour, minute, seconds, &jd);
    return jd;
}

// Columns 3 to 17 of an ILOC record at an instant: yymmddhhmm and the
// seconds to the tenth.
CString IlocUt(double jd)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    const long long tenths = std::llround(seconds * 1000.0) / 100;
    CString text;
    text.Format("%02d%2d%2d%02d%02d%02d%d  ", year % 100, month, day, hour, minute, static_cast<int>(tenths / 10),
                static_cast<int>(tenths % 10));
    return text;
}

// The date and time texts of an instant in a zone, as an observation of
// that accuracy shows them.
CString Shown(double jd, const CTimeZone& zone, float accuracy)
{
    const CObservationFields f = UtcToZoneFields(jd, zone);
    CString text;
    text.Format("%02d-%02d-%04d ", f.m_nDay, f.m_nMonth, f.m_nYear);
    return text + ObservationTimeText(f.m_nHour, f.m_nMinute, f.m_dSecond, accuracy);
}

enum class Path { Select, Clock, OccultationTiming, LimitEvents };
enum class Change { Nothing, OtherStationsRun, SetShowsUtc, StationsZone };

const char* Name(Path p)
{
    switch (p) {
    case Path::Select: return "Select";
    case Path::Clock: return "New at the clock's hour";
    case Path::OccultationTiming: return "Occultation Timing";
    case Path::LimitEvents: return "graze limit events";
    }
    return "";
}

const char* Name(Change c)
{
    switch (c) {
    case Change::Nothing: return "nothing changed";
    case Change::OtherStationsRun: return "a run for a station without summer time";
    case Change::SetShowsUtc: return "the set's Time Zone set to UTC";
    case Change::StationsZone: return "the set in UTC, the station's zone without summer time";
    }
    return "";
}

class ObservationInstantTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        doc.m_observations.m_warning.m_bWarn = FALSE;
    }

    // The set and the station in the zone with or without summer time
    // (confirmed in 2026); the list keeps the other, confirmed last for
    // another station.
    void TimeIn(int zone, bool summer)
    {
        doc.m_observations.DeleteContents();
        EmptyPredictionSet(doc.m_predictions, doc.m_observations);
        doc_fixture::UseZones(doc, setup.station, ConfirmedTimeZone(zone, summer, 2026),
                              ConfirmedTimeZone(zone, !summer, 2026));
    }

    void Apply(Change change, int zone)
    {
        switch (change) {
        case Change::Nothing:
            break;
        case Change::OtherStationsRun:
            doc.m_predictions.m_timeZone = ConfirmedTimeZone(zone, false, 2026);
            break;
        case Change::StationsZone:
            setup.station->m_timeZone = ConfirmedTimeZone(zone, false, 2026);
            [[fallthrough]];
        case Change::SetShowsUtc:
            doc.m_predictions.m_timeZone = ConfirmedTimeZone(g_nUtcZone, false, 2026);
            break;
        }
    }

    // The observations a path makes of an event at the instant, in the list.
    void Record(Path path, double event)
    {
        switch (path) {
        case Path::Select:
        case Path::LimitEvents:
            AddPredictionAt(event, 1001, path == Path::LimitEvents);
            SelectFirstPrediction(event);
            break;
        case Path::Clock: {
            SetClockUtc(event);
            ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
                ui.ExpectDialog(IDD_EDIT_OBSERVATION, [](DialogDriver& e) { e.Click(IDOK); });
                d.Click(IDC_NO_NEW);
                d.Click(IDOK);
            });
            CNewObservationsDlg console;
            console.m_pDoc = &doc;
            ASSERT_EQ(console.DoModal(), IDOK);
            break;
        }
        case Path::OccultationTiming: {
            SetClockUtc(event);
            ui.ExpectDialog(IDD_OCCULTATION_TIMING, [](DialogDriver& d) {
                d.Click(IDC_OT_TIME);
                d.Click(IDC_OT_EDIT);
            });
            COccultationTimingDlg timing;
            timing.m_pDoc = &doc;
            ASSERT_EQ(timing.DoModal(), IDOK);
            doc.m_observations.BuildListLine();
            break;
        }
        }
    }

    // "&Select" on the first prediction after the event at the instant.
    void SelectFirstPrediction(double event)
    {
        SetClockUtc(event + kMinute);
        const bool graze = doc.m_predictions.GetAt(0)->m_bGraze != 0;
        ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& d) {
            d.Select(IDC_NO_PREDICTION_LIST, 0);
            if (graze)
                ui.ExpectDialog(IDD_GRAZE_EVENTS, [](DialogDriver& g) { g.Click(IDOK); });
            ui.ExpectDialog(IDD_EDIT_OBSERVATION, [](DialogDriver& e) { e.Click(IDOK); });
            d.Click(IDC_NO_SELECT);
            d.Click(IDOK);
        });
        CNewObservationsDlg console;
        console.m_pDoc = &doc;
        ASSERT_EQ(console.DoModal(), IDOK);
    }

    // Edit Observation > Edit Timing on the first observation with the date
    // and time typed (day, month, year, hour, minute; the seconds).
    void TypeTiming(const int (&typed)[5], const char* seconds)
    {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& e) {
            ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                const UINT ids[5] = {IDC_ET_DAY, IDC_ET_MONTH, IDC_ET_YEAR, IDC_ET_HOUR, IDC_ET_MINUTE};
                for (int i = 0; i < 5; ++i)
                    t.Type(ids[i], std::to_string(typed[i]).c_str());
                t.Type(IDC_ET_SECONDS, seconds);
                t.Click(IDOK);
                EXPECT_TRUE(t.Ended());
                if (!t.Ended())
                    t.Click(IDCANCEL);
            });
            e.Click(IDC_EO_EDIT_TIMING);
            e.Click(IDOK);
        });
        doc.m_observations.m_nCurrent = 0;
        CEditObservationDlg edit;
        edit.m_pDoc = &doc;
        edit.DoModal();
    }

    // What the list, Edit Observation and Edit Timing show of the
    // observation is its instant in the zone it was timed in, and its ILOC
    // record writes the instant in UT; a tenth of a second typed moves the
    // instant by a tenth and nothing else.
    void CheckAndEditATenth(CObservation* o, const CTimeZone& timedIn)
    {
        const CString shown = Shown(o->m_dJulianDate, timedIn, o->m_fAccuracy);
        EXPECT_EQ(o->m_strDate + " " + o->m_strTime, shown);
        EXPECT_EQ(o->m_strListLine.Left(10) + " " + o->m_strListLine.Mid(13, shown.GetLength() - 11), shown);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), IlocUt(o->m_dJulianDate));

        const double before = o->m_dJulianDate;
        const bool limitEvent = !o->m_strGrazeEvent.IsEmpty();
        CString typed;
        typed.Format("%.1f", std::trunc(o->m_dSecond) + 0.1);
        const CObservationFields f = UtcToZoneFields(before, timedIn);
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_EO_DATE) + " " + e.Text(IDC_EO_TIME), shown);
            ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                EXPECT_EQ(t.Text(IDC_ET_DAY), std::to_string(f.m_nDay).c_str());
                EXPECT_EQ(t.Text(IDC_ET_HOUR), std::to_string(f.m_nHour).c_str());
                EXPECT_EQ(t.Text(IDC_ET_MINUTE), std::to_string(f.m_nMinute).c_str());
                t.Type(IDC_ET_SECONDS, typed);
                t.Click(IDOK);
                EXPECT_TRUE(t.Ended());
                if (!t.Ended())
                    t.Click(IDCANCEL);
            });
            // Ten minutes from the graze's prediction.
            if (limitEvent)
                ui.ExpectMessage(g_strMsgPredictionTimeDiffers, IDYES);
            e.Click(IDC_EO_EDIT_TIMING);
            e.Click(IDOK);
        });
        CObservations& list = doc.m_observations;
        list.m_nCurrent = list.m_list.IndexOf(o);
        CEditObservationDlg edit;
        edit.m_pDoc = &doc;
        edit.DoModal();
        list.BuildAllListLines();

        EXPECT_NEAR((o->m_dJulianDate - before) * 86400.0, 0.1, 1e-3)
            << "the instant moves by the tenth typed";
        EXPECT_EQ(o->m_strDate + " " + o->m_strTime, Shown(o->m_dJulianDate, timedIn, o->m_fAccuracy));
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), IlocUt(o->m_dJulianDate));
    }
};

// Every path against what changed after the timing, over the dates where
// the offset of a zone and the date of its time differ from the usual:
// the hours around both changes of the clocks (the graze's limit events
// then lie across them), past midnight and west of Greenwich.
TEST_F(ObservationInstantTest, TimedStaysTimedAndAnEditMovesWhatWasTyped)
{
    const struct {
        const char* what;
        int zone;
        double utc[6];
        bool clockHour;  // its hour's start is not the change itself
    } dates[] = {
        {"CET, winter", 20, {2024, 1, 15, 20, 10, 12}, true},
        {"CET, summer", 20, {2024, 7, 15, 20, 10, 12}, true},
        {"CET, a minute before the spring change", 20, {2024, 3, 29, 0, 59, 12}, true},
        {"CET, five minutes after the spring change", 20, {2024, 3, 29, 1, 5, 12}, false},
        {"CET, five minutes before the autumn change", 20, {2024, 10, 25, 0, 55, 12}, true},
        {"CET, the repeated hour's second pass", 20, {2024, 10, 25, 1, 30, 12}, false},
        {"CET, summer, past midnight", 20, {2024, 7, 15, 22, 30, 12}, true},
        {"+5 h, summer, the day before", 27, {2024, 7, 16, 3, 30, 12}, true},
        {"+5 h, winter, the day before", 27, {2024, 1, 15, 3, 30, 12}, true},
    };
    for (Path path : {Path::Select, Path::Clock, Path::OccultationTiming, Path::LimitEvents}) {
        for (const auto& date : dates) {
            if (path == Path::Clock && !date.clockHour)
                continue;
            for (Change change : {Change::Nothing, Change::OtherStationsRun, Change::SetShowsUtc, Change::StationsZone}) {
                SCOPED_TRACE(testing::Message() << Name(path) << "; " << date.what << "; " << Name(change));
                TimeIn(date.zone, true);
                const double event = Utc(int(date.utc[0]), int(date.utc[1]), int(date.utc[2]), int(date.utc[3]),
                                         int(date.utc[4]), date.utc[5]);
                Record(path, event);
                std::vector<CObservation*> made;
                for (POSITION pos = doc.m_observations.m_list.GetHeadPosition(); pos != nullptr;) {
                    CObservation* o = doc.m_observations.m_list.GetNext(pos);
                    if (path != Path::LimitEvents || !o->m_strGrazeEvent.IsEmpty())
                        made.push_back(o);
                }
                ASSERT_EQ(made.size(), path == Path::LimitEvents ? 2u : 1u);
                const CTimeZone timedIn = ObservationTimeZone(doc.m_predictions, setup.station, made[0]->m_nTimeZone);
                Apply(change, date.zone);
                SetClockUtc(event + 2.0);
                for (CObservation* o : made)
                    CheckAndEditATenth(o, timedIn);
            }
        }
    }
}

// The example of the fault: home CET with summer time, a second station
// CET without; an observation timed at home at 20:00:00 UT on 15 July 2024
// shows 22:00:00; after a run for the second station its seconds are
// corrected to 0.1: the instant moves 0.1 s, nothing asks whether the time
// is right, and the ILOC record reads 20:00:00.1 UT.
TEST_F(ObservationInstantTest, AnEditAfterARunForAnotherStationMovesATenth)
{
    CStation* away = doc_fixture::AddStation(doc, setup.telescope, "Zwolle");
    TimeIn(20, true);
    const double event = Utc(2024, 7, 15, 20, 0, 0.0);
    Record(Path::Select, event);
    CObservation* o = doc.m_observations.GetFirst();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_strTime, "22:00:00.0");

    away->m_timeZone = ConfirmedTimeZone(20, false, 2026);
    doc.m_predictions.m_timeZone = away->m_timeZone;
    doc.m_predictions.m_pStation = away;
    SetClockUtc(event + 2.0);
    ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& e) {
        ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
            EXPECT_EQ(t.Text(IDC_ET_HOUR), "22");
            t.Type(IDC_ET_SECONDS, "0.1");
            t.Click(IDOK);
        });
        e.Click(IDC_EO_EDIT_TIMING);
        EXPECT_EQ(e.Text(IDC_EO_TIME), "22:00:00.1");
        e.Click(IDOK);
    });
    doc.m_observations.m_nCurrent = 0;
    CEditObservationDlg edit;
    edit.m_pDoc = &doc;
    edit.DoModal();
    EXPECT_NEAR((o->m_dJulianDate - event) * 86400.0, 0.1, 1e-3);
    EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), "24 7152000001  ");
}

// A prediction's time is shown in whole seconds, its instant is not: the
// observation "&Select" records is at the time shown, and its ILOC record
// writes that time in UT, not the minute before it.
TEST_F(ObservationInstantTest, SelectRecordsTheTimeShown)
{
    const struct {
        double seconds;  // of the predicted instant, 21:30 UT
        const char* shown;
        double recorded;  // seconds from 21:30 UT
        const char* ilocUt;
    } cases[] = {
        {12.4, "22:30:12.0", 12.0, "24 3152130120  "},
        {12.6, "22:30:13.0", 13.0, "24 3152130130  "},
        {59.6, "22:31:00.0", 60.0, "24 3152131000  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        TimeIn(20, false);
        const double event = Utc(2024, 3, 15, 21, 30, c.seconds);
        doc.m_predictions.SetPredictionTime(AddPredictionAt(event, 1001));
        SelectFirstPrediction(event);
        CObservation* o = doc.m_observations.GetFirst();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_strTime, c.shown);
        EXPECT_NEAR((o->m_dJulianDate - Utc(2024, 3, 15, 21, 30, 0.0)) * 86400.0, c.recorded, 1e-3);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), c.ilocUt);
    }
}

// Fields typed in Edit Timing over an observation the console's New made
// at the clock's hour, or one Occultation Timing timed, in CET, in UTC-5
// and at +13 h (summer time from New Year) with summer time: the instant
// and the ILOC record's UT are the typed local time read by the zone's rule
// at the typed date (the hour the clocks repeat as summer time, unless the
// observation lies in that hour: then on its pass), and nothing moves when
// nothing was typed. Where the zone the observation is shown in has no
// summer time since ("kept"), a date in the season of the observation's
// instant keeps the offset it was timed with, the seasons still those of
// the window the zone holds, and a date in the other season reads as the
// zone now reads it: never with a summer offset in winter.
TEST_F(ObservationInstantTest, TypedFieldsAreReadByTheZonesRuleAtTheTypedDate)
{
    const struct {
        const char* what;
        int zone;
        Path path;  // Clock: New at the clock's hour; OccultationTiming
        double clock[6];  // UT
        int typed[5];     // day, month, year, hour, minute
        const char* seconds;
        double ut[6];
        double kept[6];
    } cases[] = {
        // CET: New at 13:00 CET on 10 January 2027.
        {"CET, winter New, the same second", 20, Path::Clock, {2027, 1, 10, 12, 0, 0}, {10, 1, 2027, 13, 0}, "0",
         {2027, 1, 10, 12, 0, 0}, {2027, 1, 10, 12, 0, 0}},
        {"CET, winter New, a tenth", 20, Path::Clock, {2027, 1, 10, 12, 0, 0}, {10, 1, 2027, 13, 0}, "0.1",
         {2027, 1, 10, 12, 0, 0.1}, {2027, 1, 10, 12, 0, 0.1}},
        {"CET, winter New, another winter day", 20, Path::Clock, {2027, 1, 10, 12, 0, 0}, {15, 1, 2026, 20, 0},
         "0", {2026, 1, 15, 19, 0, 0}, {2026, 1, 15, 19, 0, 0}},
        {"CET, winter New, a summer date", 20, Path::Clock, {2027, 1, 10, 12, 0, 0}, {15, 7, 2026, 22, 0}, "0",
         {2026, 7, 15, 20, 0, 0}, {2026, 7, 15, 21, 0, 0}},
        {"CET, winter New, the repeated hour", 20, Path::Clock, {2027, 1, 10, 12, 0, 0}, {25, 10, 2026, 2, 30},
         "0", {2026, 10, 25, 0, 30, 0}, {2026, 10, 25, 1, 30, 0}},
        // CET: timed at 22:10:12.3 CEST on 15 July 2026.
        {"CET, summer timing, a tenth", 20, Path::OccultationTiming, {2026, 7, 15, 20, 10, 12.3},
         {15, 7, 2026, 22, 10}, "12.4", {2026, 7, 15, 20, 10, 12.4}, {2026, 7, 15, 20, 10, 12.4}},
        {"CET, summer timing, another summer day", 20, Path::OccultationTiming, {2026, 7, 15, 20, 10, 12.3},
         {1, 8, 2026, 21, 0}, "0", {2026, 8, 1, 19, 0, 0}, {2026, 8, 1, 19, 0, 0}},
        {"CET, summer timing, a winter date", 20, Path::OccultationTiming, {2026, 7, 15, 20, 10, 12.3},
         {15, 1, 2026, 20, 0}, "0", {2026, 1, 15, 19, 0, 0}, {2026, 1, 15, 19, 0, 0}},
        {"CET, summer timing, 24 December", 20, Path::OccultationTiming, {2026, 7, 15, 20, 10, 12.3},
         {24, 12, 2026, 21, 30}, "0", {2026, 12, 24, 20, 30, 0}, {2026, 12, 24, 20, 30, 0}},
        // CET: timed at 02:20 CET on 25 October 2026, the second pass.
        {"CET, second pass, in its hour", 20, Path::OccultationTiming, {2026, 10, 25, 1, 20, 0},
         {25, 10, 2026, 2, 40}, "0", {2026, 10, 25, 1, 40, 0}, {2026, 10, 25, 1, 40, 0}},
        {"CET, second pass, the hour before", 20, Path::OccultationTiming, {2026, 10, 25, 1, 20, 0},
         {25, 10, 2026, 1, 50}, "0", {2026, 10, 24, 23, 50, 0}, {2026, 10, 25, 0, 50, 0}},
        // CET: New at 03:45 CEST on 29 March 2026 (at 03:00), 01:50 CET typed.
        {"CET, New after the spring change, the night before it", 20, Path::Clock, {2026, 3, 29, 1, 45, 0},
         {29, 3, 2026, 1, 50}, "0", {2026, 3, 29, 0, 50, 0}, {2026, 3, 29, 0, 50, 0}},
        // UTC-5: New at 12:00 EST on 15 January 2026.
        {"UTC-5, winter New, a summer date", 27, Path::Clock, {2026, 1, 15, 17, 0, 0}, {1, 7, 2026, 21, 0}, "0",
         {2026, 7, 2, 1, 0, 0}, {2026, 7, 2, 2, 0, 0}},
        {"UTC-5, winter New, the repeated hour", 27, Path::Clock, {2026, 1, 15, 17, 0, 0}, {1, 11, 2026, 1, 30},
         "0", {2026, 11, 1, 5, 30, 0}, {2026, 11, 1, 6, 30, 0}},
        // UTC-5: timed at 21:10:12.3 EDT on 14 July 2026.
        {"UTC-5, summer timing, a tenth", 27, Path::OccultationTiming, {2026, 7, 15, 1, 10, 12.3},
         {14, 7, 2026, 21, 10}, "12.4", {2026, 7, 15, 1, 10, 12.4}, {2026, 7, 15, 1, 10, 12.4}},
        {"UTC-5, summer timing, a winter date", 27, Path::OccultationTiming, {2026, 7, 15, 1, 10, 12.3},
         {15, 1, 2026, 20, 0}, "0", {2026, 1, 16, 1, 0, 0}, {2026, 1, 16, 1, 0, 0}},
        // UTC-5: timed at 01:20 EST on 1 November 2026, the second pass.
        {"UTC-5, second pass, in its hour", 27, Path::OccultationTiming, {2026, 11, 1, 6, 20, 0},
         {1, 11, 2026, 1, 40}, "0", {2026, 11, 1, 6, 40, 0}, {2026, 11, 1, 6, 40, 0}},
        // UTC-5: New at 03:45 EDT on 8 March 2026 (at 03:00), 01:50 EST typed.
        {"UTC-5, New after the spring change, the night before it", 27, Path::Clock, {2026, 3, 8, 7, 45, 0},
         {8, 3, 2026, 1, 50}, "0", {2026, 3, 8, 6, 50, 0}, {2026, 3, 8, 6, 50, 0}},
        // +13 h: timed at 22:10:12.3 summer time (+14 h) on 15 February 2026.
        {"+13 h, summer timing, a tenth", 0, Path::OccultationTiming, {2026, 2, 15, 8, 10, 12.3},
         {15, 2, 2026, 22, 10}, "12.4", {2026, 2, 15, 8, 10, 12.4}, {2026, 2, 15, 8, 10, 12.4}},
        {"+13 h, summer timing, another summer day", 0, Path::OccultationTiming, {2026, 2, 15, 8, 10, 12.3},
         {1, 3, 2026, 21, 0}, "0", {2026, 3, 1, 7, 0, 0}, {2026, 3, 1, 7, 0, 0}},
        {"+13 h, summer timing, a winter date", 0, Path::OccultationTiming, {2026, 2, 15, 8, 10, 12.3},
         {15, 8, 2026, 22, 0}, "0", {2026, 8, 15, 9, 0, 0}, {2026, 8, 15, 9, 0, 0}},
        // +13 h: New at 12:00 on 15 August 2026.
        {"+13 h, winter New, a summer date", 0, Path::Clock, {2026, 8, 14, 23, 0, 0}, {15, 2, 2027, 12, 0}, "0",
         {2027, 2, 14, 22, 0, 0}, {2027, 2, 14, 23, 0, 0}},
    };
    const auto jd = [](const double (&t)[6]) {
        return Utc(int(t[0]), int(t[1]), int(t[2]), int(t[3]), int(t[4]), t[5]);
    };
    for (const auto& c : cases) {
        for (Change change : {Change::Nothing, Change::SetShowsUtc, Change::OtherStationsRun, Change::StationsZone}) {
            SCOPED_TRACE(testing::Message() << c.what << "; " << Name(change));
            TimeIn(c.zone, true);
            Record(c.path, jd(c.clock));
            CObservation* o = doc.m_observations.GetFirst();
            ASSERT_NE(o, nullptr);
            const double timed = o->m_dJulianDate;
            const bool unchanged = c.typed[0] == o->m_nDay && c.typed[1] == o->m_nMonth && c.typed[2] == o->m_nYear &&
                                   c.typed[3] == o->m_nHour && c.typed[4] == o->m_nMinute &&
                                   std::atof(c.seconds) == o->m_dSecond;
            Apply(change, c.zone);
            SetClockUtc(Utc(2027, 6, 1, 12, 0, 0.0));

            TypeTiming(c.typed, c.seconds);

            const bool ruleKept = change == Change::Nothing || change == Change::SetShowsUtc;
            const double expected = jd(ruleKept ? c.ut : c.kept);
            if (unchanged) {
                EXPECT_EQ(o->m_dJulianDate, timed) << "nothing typed, nothing moves";
            }
            EXPECT_NEAR((o->m_dJulianDate - expected) * 86400.0, 0.0, 1e-3);
            EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), IlocUt(expected));
        }
    }
}

// The console's New in the hour the clocks repeat (CET, 25 October 2026):
// the placeholder at the clock's hour lies in the clock's pass, the second
// (01:00 to 02:00 UT) or the first (00:00 to 01:00 UT), both shown as
// 02:00:00.0, and a time typed into it in that hour stays in that pass.
TEST_F(ObservationInstantTest, NewInTheRepeatedHourTakesTheClocksPass)
{
    const struct {
        const char* what;
        double clock[6];  // UT
        double placeholder[6];
        int minute;  // typed at 02 h, with the seconds
        const char* seconds;
        double typed[6];
    } cases[] = {
        {"second pass, the time just observed", {2026, 10, 25, 1, 45, 0}, {2026, 10, 25, 1, 0, 0}, 30, "0",
         {2026, 10, 25, 1, 30, 0}},
        {"second pass, a tenth", {2026, 10, 25, 1, 45, 0}, {2026, 10, 25, 1, 0, 0}, 0, "0.1",
         {2026, 10, 25, 1, 0, 0.1}},
        {"first pass, the time just observed", {2026, 10, 25, 0, 45, 0}, {2026, 10, 25, 0, 0, 0}, 30, "0",
         {2026, 10, 25, 0, 30, 0}},
        {"first pass, a tenth", {2026, 10, 25, 0, 45, 0}, {2026, 10, 25, 0, 0, 0}, 0, "0.1",
         {2026, 10, 25, 0, 0, 0.1}},
    };
    const auto jd = [](const double (&t)[6]) {
        return Utc(int(t[0]), int(t[1]), int(t[2]), int(t[3]), int(t[4]), t[5]);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TimeIn(20, true);
        Record(Path::Clock, jd(c.clock));
        CObservation* o = doc.m_observations.GetFirst();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_strDate + " " + o->m_strTime, "25-10-2026 02:00:00.0");
        EXPECT_NEAR((o->m_dJulianDate - jd(c.placeholder)) * 86400.0, 0.0, 1e-3);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), IlocUt(jd(c.placeholder)));

        // Typed with the clock as it was at New.
        const int typed[5] = {25, 10, 2026, 2, c.minute};
        TypeTiming(typed, c.seconds);
        EXPECT_NEAR((o->m_dJulianDate - jd(c.typed)) * 86400.0, 0.0, 1e-3);
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15), IlocUt(jd(c.typed)));
    }
}

}  // namespace
