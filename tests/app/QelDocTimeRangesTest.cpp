// A document is checked before anything computes with it: a time, date,
// zone or graze setting outside what the program gives it refuses the
// document with the message of every damaged one, and reading it reaches no
// conversion (the sanitizer build stops at any overflow); the values the
// program and its earlier builds do write still load.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/QelDoc.h"
#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "platform/gui/MessageBox.h"
#include "tests/observations/RecordsTestSupport.h"

namespace {

// Every kind of record that holds a time, with the set in CET with summer
// time, so that a read that heals the times converts them through the zone.
void FillWithTimes(CQelDoc& doc)
{
    // The filled records get a predictions zone with summer time from 29 March 2 h to 25 October 3
    // h.
    records_test::FillRecordsDocument(doc.m_settings, doc.m_predictions, doc.m_observations);
    CTimeZone& zone = doc.m_predictions.m_timeZone;
    zone.m_nZone = 20;
    zone.m_nPredictionsIn = 1;
    zone.m_nDst = 0;
    zone.m_nDstBeginDay = 29, zone.m_nDstBeginMonth = 3, zone.m_nDstBeginHour = 2;
    zone.m_nDstEndDay = 25, zone.m_nDstEndMonth = 10, zone.m_nDstEndHour = 3;
    // The offset is derived from the zone index rather than typed in, so the two cannot disagree.
    zone.m_dOffset = zone.ZoneOffsetDays();
    // Fills the summer-time window for 2024; the window dates are the m_dDstBegin/m_dDstEnd that
    // some cases change.
    zone.SetWindow(2024);
}

// Accessors for the values the cases damage: the set's zone, the head prediction (the graze), the
// last prediction, the graze's last point, the first observation, station and observer.
CTimeZone& SetZone(CQelDoc& d) { return d.m_predictions.m_timeZone; }
CPrediction* Graze(CQelDoc& d) { return d.m_predictions.m_list.GetHead(); }
CPrediction* Last(CQelDoc& d) { return d.m_predictions.m_list.GetTail(); }
CGrazePoint* Point(CQelDoc& d) { return Graze(d)->m_grazePoints.GetTail(); }
CObservation* Observation(CQelDoc& d) { return static_cast<CObservation*>(d.m_observations.m_list.GetHead()); }
CStation* Station(CQelDoc& d) { return d.m_settings.m_stations.GetHead(); }
CObserver* Observer(CQelDoc& d) { return d.m_settings.m_observers.GetHead(); }

// Era 0 is AD and era 1 BC; for example, JulianDate(1, 4000, 1, 1) is 1 January 4000 BC. jd starts
// at 0.0 and the conversion's result is not checked.
double JulianDate(int era, int year, int month, int day)
{
    double jd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, 0, 0, 0.0, &jd);
    return jd;
}

// The observation's fields 15 March of the year at 21:30:01 in the zone, and
// its instant that moment less the hours given.
void TimeObservation(CQelDoc& d, int year, int zone, double hoursAhead)
{
    CObservation* o = Observation(d);
    o->m_nDay = 15, o->m_nMonth = 3, o->m_nYear = year;
    o->m_nHour = 21, o->m_nMinute = 30, o->m_dSecond = 1.0;
    o->m_nTimeZone = zone;
    // The shift goes into the seconds argument. With hoursAhead 24, the seconds are 1 − 86400, so
    // the instant falls a day before the fields. A negative hoursAhead puts the instant after
    // them.
    ConvertDateToJulianDate(0, year, 3, 15, 21, 30, 1.0 - hoursAhead * 3600.0, &o->m_dJulianDate);
}

// The observation's fields the date given at 21:30:01 in UTC, its instant
// that time on a date before AD 1.
void TimeBcObservation(CQelDoc& d, int day, int month, int year, int bcDay, int bcMonth, int bcYear)
{
    // Sets UTC fields for the year and then replaces day and month, so the fields can name a date
    // other than the BC instant of the next line.
    TimeObservation(d, year, g_nUtcZone, 0.0);
    CObservation* o = Observation(d);
    o->m_nDay = day, o->m_nMonth = month;
    ConvertDateToJulianDate(1, bcYear, bcMonth, bcDay, 21, 30, 1.0, &o->m_dJulianDate);
}

TEST(QelDocTimeRanges, ValuesOutsideWhatTheProgramGivesRefuseTheDocument)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const int lowest = std::numeric_limits<int>::min();
    const float nanFloat = std::numeric_limits<float>::quiet_NaN();
    const float infiniteFloat = std::numeric_limits<float>::infinity();
    // loads tells whether the document must open. A refused one must also report kNoDocumentCause.
    struct Case {
        const char* what;
        std::function<void(CQelDoc&)> change;
        bool loads;
    };
    // Each case changes one value, or a pair, of a freshly filled document, with boundaries side
    // by side. Second 60.0 loads as an earlier build stored it, while 60.5 is refused. Zone
    // offsets of −13 h and +12 h load, while 12 h 30 m is refused.
    const Case cases[] = {
        // Time zones: the Time Zone dialog's hours, the list's offsets, and
        // window dates of the program's years or never set.
        {"summer time ending at hour -2147483648", [&](CQelDoc& d) { SetZone(d).m_nDstEndHour = lowest; }, false},
        {"summer time beginning at hour 24", [](CQelDoc& d) { SetZone(d).m_nDstBeginHour = 24; }, false},
        {"a station's summer time ending at hour -1", [](CQelDoc& d) { Station(d)->m_timeZone.m_nDstEndHour = -1; },
         false},
        {"the list's summer time beginning at hour 99",
         [](CQelDoc& d) { d.m_observations.m_timeZone.m_nDstBeginHour = 99; }, false},
        {"summer time from 0 h to 23 h",
         [](CQelDoc& d) { SetZone(d).m_nDstBeginHour = 0, SetZone(d).m_nDstEndHour = 23; }, true},
        {"zone offset NaN", [&](CQelDoc& d) { d.m_observations.m_timeZone.m_dOffset = nan; }, false},
        {"zone offset of 12 h 30 m", [](CQelDoc& d) { Station(d)->m_timeZone.m_dOffset = 12.5 / 24.0; }, false},
        {"zone offsets of -13 h and +12 h",
         [](CQelDoc& d) { Station(d)->m_timeZone.m_dOffset = -13.0 / 24.0, SetZone(d).m_dOffset = 0.5; }, true},
        {"summer-time window date 1e300", [](CQelDoc& d) { SetZone(d).m_dDstEnd = 1.0e300; }, false},
        {"summer-time window date NaN", [&](CQelDoc& d) { Station(d)->m_timeZone.m_dDstBegin = nan; }, false},
        // Predictions.
        {"prediction Julian date NaN", [&](CQelDoc& d) { Graze(d)->m_dJD = nan; }, false},
        {"prediction Julian date infinite", [&](CQelDoc& d) { Graze(d)->m_dJD = infinity; }, false},
        {"prediction Julian date 1e300", [](CQelDoc& d) { Graze(d)->m_dJD = 1.0e300; }, false},
        {"prediction Julian date 0", [](CQelDoc& d) { Graze(d)->m_dJD = 0.0; }, false},
        {"prediction and graze point on 1 January 4000 BC",
         [](CQelDoc& d) { Graze(d)->m_dJD = Point(d)->m_dJD = JulianDate(1, 4000, 1, 1); }, true},
        {"prediction on 31 December 8000", [](CQelDoc& d) { Last(d)->m_dJD = JulianDate(0, 8000, 12, 31); }, true},
        {"prediction in 8002", [](CQelDoc& d) { Last(d)->m_dJD = JulianDate(0, 8002, 1, 1); }, false},
        {"prediction at hour 24", [](CQelDoc& d) { Graze(d)->m_nHour = 24; }, false},
        {"prediction at minute -1", [](CQelDoc& d) { Graze(d)->m_nMinute = -1; }, false},
        {"prediction on day 32", [](CQelDoc& d) { Graze(d)->m_nDay = 32; }, false},
        {"prediction in month 0", [](CQelDoc& d) { Graze(d)->m_nMonth = 0; }, false},
        {"prediction in era 2", [](CQelDoc& d) { Graze(d)->m_nEra = 2; }, false},
        {"prediction in year 0", [](CQelDoc& d) { Graze(d)->m_nEra = 0, Graze(d)->m_nYear = 0; }, false},
        {"prediction in 1 BC", [](CQelDoc& d) { Graze(d)->m_nEra = 1, Graze(d)->m_nYear = 1; }, true},
        {"prediction at second 60.5", [](CQelDoc& d) { Graze(d)->m_dSeconds = 60.5; }, false},
        {"prediction at second 60, as an earlier build stored it",
         [](CQelDoc& d) { Graze(d)->m_dSeconds = 60.0; }, true},
        // Graze points.
        {"graze point Julian date NaN", [&](CQelDoc& d) { Point(d)->m_dJD = nan; }, false},
        {"graze point found at Julian date 0",
         [](CQelDoc& d) { Point(d)->m_bFound = 1, Point(d)->m_dJD = 0.0; }, false},
        {"graze point never solved",
         [](CQelDoc& d) {
             // A point that was never solved keeps Julian date 0 with a placeholder date of 1
             // January 1900 and empty texts, and loads. The same date 0 on a point marked found is
             // refused.
             CGrazePoint* p = Point(d);
             p->m_bFound = 0, p->m_dJD = 0.0, p->m_nDay = 1, p->m_nMonth = 1, p->m_nYear = 1900;
             p->m_nHour = 0, p->m_nMinute = 0, p->m_dSeconds = 0.0;
             p->m_strDate.Empty(), p->m_strTime.Empty();
         },
         true},
        {"graze point in year 0", [](CQelDoc& d) { Point(d)->m_nYear = 0; }, false},
        {"graze point at hour -1", [](CQelDoc& d) { Point(d)->m_nHour = -1; }, false},
        {"graze point at second NaN", [&](CQelDoc& d) { Point(d)->m_dSeconds = nan; }, false},
        // Observations.
        {"observation Julian date NaN", [&](CQelDoc& d) { Observation(d)->m_dJulianDate = nan; }, false},
        {"observation Julian date infinite", [&](CQelDoc& d) { Observation(d)->m_dJulianDate = -infinity; }, false},
        {"observation Julian date 1e300", [](CQelDoc& d) { Observation(d)->m_dJulianDate = 1.0e300; }, false},
        {"observation at hour 24", [](CQelDoc& d) { Observation(d)->m_nHour = 24; }, false},
        {"observation at minute 60", [](CQelDoc& d) { Observation(d)->m_nMinute = 60; }, false},
        {"observation on day 0", [](CQelDoc& d) { Observation(d)->m_nDay = 0; }, false},
        {"observation in month 13", [](CQelDoc& d) { Observation(d)->m_nMonth = 13; }, false},
        {"observation in 8002", [](CQelDoc& d) { Observation(d)->m_nYear = 8002; }, false},
        {"observation at second NaN", [&](CQelDoc& d) { Observation(d)->m_dSecond = nan; }, false},
        {"observation at second -0.1", [](CQelDoc& d) { Observation(d)->m_dSecond = -0.1; }, false},
        {"observation accuracy NaN", [&](CQelDoc& d) { Observation(d)->m_fAccuracy = nanFloat; }, false},
        {"observation reaction time infinite", [&](CQelDoc& d) { Observation(d)->m_fReactionTime = infiniteFloat; },
         false},
        {"observation magnitude NaN", [&](CQelDoc& d) { Observation(d)->m_fMagnitude = nanFloat; }, false},
        {"observation S/N -infinite", [&](CQelDoc& d) { Observation(d)->m_fSignalToNoise = -infiniteFloat; },
         false},
        {"observation temperature NaN", [&](CQelDoc& d) { Observation(d)->m_fTemperature = nanFloat; }, false},
        {"observation accuracy 1e30 and temperature -1e30, as a file may hold",
         [](CQelDoc& d) { Observation(d)->m_fAccuracy = 1.0e30f, Observation(d)->m_fTemperature = -1.0e30f; }, true},
        // An observation's fields and instant: as far apart as a zone's
        // offset with summer time, no farther.
        {"observation 15-03-0000, its instant the same", [](CQelDoc& d) { TimeObservation(d, 0, g_nUtcZone, 0.0); },
         false},
        {"observation 15-03-0001, its instant the same", [](CQelDoc& d) { TimeObservation(d, 1, g_nUtcZone, 0.0); },
         true},
        {"observation fields a day after its instant", [](CQelDoc& d) { TimeObservation(d, 2024, 0, 24.0); }, false},
        {"observation fields three days before its instant",
         [](CQelDoc& d) { TimeObservation(d, 2024, 35, -72.0); }, false},
        {"observation fields a thousand years after its instant",
         [](CQelDoc& d) {
             TimeObservation(d, 2024, g_nUtcZone, 0.0);
             // Takes the difference between 15 March 2024 and 15 March 1024 off the instant,
             // putting the fields a thousand years after it.
             Observation(d)->m_dJulianDate -= JulianDate(0, 2024, 3, 15) - JulianDate(0, 1024, 3, 15);
         },
         false},
        {"observation fields 14 h 30 m after its instant", [](CQelDoc& d) { TimeObservation(d, 2024, 0, 14.5); },
         false},
        {"observation fields 12 h 30 m before its instant",
         [](CQelDoc& d) { TimeObservation(d, 2024, 35, -12.5); }, false},
        {"observation fields 14 h after its instant (-13 h with summer time)",
         [](CQelDoc& d) { TimeObservation(d, 2024, 0, 14.0); }, true},
        {"observation fields 12 h before its instant (+12 h)",
         [](CQelDoc& d) { TimeObservation(d, 2024, 35, -12.0); }, true},
        {"observation an earlier build recorded from a prediction of 500 BC",
         [](CQelDoc& d) {
             // The fields read 15 March 500 as AD, while the instant is 15 March 500 BC. They are
             // centuries apart, yet the document loads, because earlier builds wrote BC dates this
             // way.
             TimeObservation(d, 500, g_nUtcZone, 0.0);
             ConvertDateToJulianDate(1, 500, 3, 15, 21, 30, 1.0, &Observation(d)->m_dJulianDate);
         },
         true},
        // Earlier builds wrote the fields of a date before AD 1 read as AD
        // (29 February of a BC leap year as 1 March, 5-14 October 1582 ten
        // days on); a day beyond that, or a date AD lacks, is not theirs.
        {"observation fields 02-03-0005 for 29 February 5 BC",
         [](CQelDoc& d) { TimeBcObservation(d, 2, 3, 5, 29, 2, 5); }, false},
        {"observation fields 28-02-0005 for 29 February 5 BC",
         [](CQelDoc& d) { TimeBcObservation(d, 28, 2, 5, 29, 2, 5); }, false},
        {"observation fields 01-03-0005 for 28 February 5 BC",
         [](CQelDoc& d) { TimeBcObservation(d, 1, 3, 5, 28, 2, 5); }, false},
        {"observation fields 21-10-1582 for 10 October 1582 BC",
         [](CQelDoc& d) { TimeBcObservation(d, 21, 10, 1582, 10, 10, 1582); }, false},
        {"observation fields 10-10-1582 for 20 October 1582 BC",
         [](CQelDoc& d) { TimeBcObservation(d, 10, 10, 1582, 20, 10, 1582); }, false},
        {"observation 1 January 1 at 0 h in -13 h with summer time",
         [](CQelDoc& d) {
             // The fields are the earliest accepted day, 1 January 1 at 0 h. The instant is 14
             // hours earlier, on the last day before AD 1.
             TimeObservation(d, 1, 0, 14.0);
             CObservation* o = Observation(d);
             o->m_nDay = 1, o->m_nMonth = 1, o->m_nHour = 0, o->m_nMinute = 0, o->m_dSecond = 0.0;
             o->m_dJulianDate = JulianDate(0, 1, 1, 1) - 14.0 / 24.0;
         },
         true},
        {"observation at 23:59:59.9",
         [](CQelDoc& d) {
             CObservation* o = Observation(d);
             o->m_nHour = 23, o->m_nMinute = 59, o->m_dSecond = 59.9;
             // The instant is taken from the fields through the observation's own zone. This
             // checks that the last tenth of a second of a day stays in range.
             o->m_dJulianDate = ObservationLocalDate(*o) + GetTimeZoneHours(o->m_nTimeZone) / 24.0;
         },
         true},
        // The prediction set's period: the New Predictions dialog's fields,
        // and its Julian dates 0 until a first run.
        {"period from hour 24", [](CQelDoc& d) { d.m_predictions.m_nFromHour = 24; }, false},
        {"period to minute 60", [](CQelDoc& d) { d.m_predictions.m_nToMinute = 60; }, false},
        {"period from day 0", [](CQelDoc& d) { d.m_predictions.m_nFromDay = 0; }, false},
        {"period to month 13", [](CQelDoc& d) { d.m_predictions.m_nToMonth = 13; }, false},
        {"period to year 0", [](CQelDoc& d) { d.m_predictions.m_nToYear = 0; }, false},
        {"period from era 2", [](CQelDoc& d) { d.m_predictions.m_nFromEra = 2; }, false},
        {"period from Julian date NaN", [&](CQelDoc& d) { d.m_predictions.m_dFromJD = nan; }, false},
        {"period to Julian date 1e300", [](CQelDoc& d) { d.m_predictions.m_dToJD = 1.0e300; }, false},
        {"period of a run",
         [](CQelDoc& d) {
             // Period dates of a run, 1 March to 1 April 2024, load.
             d.m_predictions.m_dFromJD = JulianDate(0, 2024, 3, 1), d.m_predictions.m_dToJD = JulianDate(0, 2024, 4, 1);
         },
         true},
        // Graze settings: Filtering's and a unit change's, and what earlier
        // builds' unit changes left (1000 in arc minutes, a fraction).
        {"graze distance NaN", [&](CQelDoc& d) { d.m_predictions.m_dGrazeDistance = nan; }, false},
        {"graze distance infinite", [&](CQelDoc& d) { d.m_predictions.m_dGrazeDistance = infinity; }, false},
        {"graze distance 0", [](CQelDoc& d) { d.m_predictions.m_dGrazeDistance = 0.0; }, false},
        {"graze distance 1000.5", [](CQelDoc& d) { d.m_predictions.m_dGrazeDistance = 1000.5; }, false},
        {"graze interval 0", [](CQelDoc& d) { d.m_predictions.m_dGrazeInterval = 0.0; }, false},
        {"graze interval NaN", [&](CQelDoc& d) { d.m_predictions.m_dGrazeInterval = nan; }, false},
        {"graze point count 2", [](CQelDoc& d) { d.m_predictions.m_nGrazePointCount = 2; }, false},
        {"graze point count 2001", [](CQelDoc& d) { d.m_predictions.m_nGrazePointCount = 2001; }, false},
        {"graze unit 4", [](CQelDoc& d) { d.m_predictions.m_nGrazeIntervalUnit = 4; }, false},
        {"1000 arc minutes every 0.016667 in 2000 points",
         [](CQelDoc& d) {
             // Unit 3 with distance 1000 and 2000 points. The cases above refuse distance 1000.5
             // and a count of 2001.
             CPredictions& set = d.m_predictions;
             set.m_nGrazeIntervalUnit = 3, set.m_dGrazeDistance = 1000.0, set.m_dGrazeInterval = 0.016667;
             set.m_nGrazePointCount = 2000;
         },
         true},
        {"3 graze points", [](CQelDoc& d) { d.m_predictions.m_nGrazePointCount = 3; }, true},
        // An observer's birth date, as the Observer dialog takes it.
        {"observer born in month 13", [](CQelDoc& d) { Observer(d)->m_nBirthMonth = 13; }, false},
        {"observer born in 1899", [](CQelDoc& d) { Observer(d)->m_nBirthYear = 1899; }, false},
        {"observer born on 31 December 2000",
         [](CQelDoc& d) {
             // 31 December 2000 loads, while a birth year of 1899 and month 13 are refused.
             CObserver* o = Observer(d);
             o->m_nBirthDay = 31, o->m_nBirthMonth = 12, o->m_nBirthYear = 2000;
         },
         true},
    };
    AppTestFolder folder;
    // One path is reused by every case; each save overwrites the last case's file.
    const std::string path = folder.Path() + "times.qel";
    for (const Case& c : cases) {
        {
            CQelDoc doc;
            FillWithTimes(doc);
            c.change(doc);
            // Saving must succeed whatever the values; only the read checks them.
            ASSERT_TRUE(doc.SerializeFile(path.c_str(), TRUE)) << c.what;
        }
        CQelDoc doc;
        CString cause;
        // A load returns TRUE with an empty cause, and a refusal FALSE with kNoDocumentCause.
        EXPECT_EQ(doc.SerializeFile(path.c_str(), FALSE, &cause), c.loads ? TRUE : FALSE) << c.what;
        EXPECT_EQ(cause, c.loads ? CString() : CString(platform::gui::kNoDocumentCause)) << c.what;
    }
}

// Fields and instant as the tests below compare them.
std::string DateTimeText(int day, int month, int year, int hour, int minute, double seconds)
{
    char text[40];
    // Day, month and hour are zero-padded, and %04.1f pads seconds to four characters. For
    // example, (1, 3, 5, 0, 5, 0.0) gives "01-03-0005 00:05:00.0".
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%04.1f", day, month, year, hour, minute, seconds);
    return text;
}

// Documents that New Observations, Select wrote from predictions before AD 1
// in an earlier build, one opened and saved again by a later build
// (data/bc-select/README): each opens with its fields and instant as they
// were, its ILOC record's UTC is the instant's, and it opens again once
// saved.
TEST(QelDocTimeRanges, ObservationsEarlierBuildsSelectedFromBcPredictionsLoad)
{
    struct Stored {
        const char* fields;  // as the list shows them
        const char* utc;     // the instant, BC
    };
    struct Case {
        const char* file;
        std::vector<Stored> observations;  // in the list's order
    };
    // AD year 5 has no 29 February, so the instant 29 February 5 BC shows as 1 March in the
    // fields. The Plus14 files put the fields 14 hours after the instant on top of that. The 1582
    // files run the fields ten days on, from 10 to 20 October.
    const Case cases[] = {
        {"Bc29Feb5Utc.qel", {{"01-03-0005 21:30:12.0", "29-02-0005 21:30:12.0"}}},
        {"Bc29Feb5Plus14.qel", {{"01-03-0005 05:12:40.0", "28-02-0005 15:12:40.0"}}},
        {"Bc29Feb1Utc.qel", {{"01-03-0001 21:30:12.0", "29-02-0001 21:30:12.0"}}},
        {"Bc29Feb1Plus14.qel", {{"01-03-0001 05:12:40.0", "28-02-0001 15:12:40.0"}}},
        {"Bc10Oct1582Utc.qel", {{"20-10-1582 21:30:12.0", "10-10-1582 21:30:12.0"}}},
        {"Bc10Oct1582Plus14.qel", {{"20-10-1582 05:12:40.0", "09-10-1582 15:12:40.0"}}},
        // A graze of 1 March 5 BC at 00:05 with its limit events, the one
        // ten minutes before on 29 February.
        {"BcGraze1Mar5Utc.qel",
         {{"28-02-0005 23:55:00.0", "29-02-0005 23:55:00.0"},
          {"01-03-0005 00:05:00.0", "01-03-0005 00:05:00.0"},
          {"01-03-0005 00:15:00.0", "01-03-0005 00:15:00.0"}}},
        {"BcGraze1Mar5UtcSavedAgain.qel",
         {{"28-02-0005 23:55:00.0", "29-02-0005 23:55:00.0"},
          {"01-03-0005 00:05:00.0", "01-03-0005 00:05:00.0"},
          {"01-03-0005 00:15:00.0", "01-03-0005 00:15:00.0"}}},
    };
    AppTestFolder folder;
    const std::string again = folder.Path() + "again.qel";
    for (const Case& c : cases) {
        const std::string path = std::string(QEL_TEST_DATA_DIR "/bc-select/") + c.file;
        CQelDoc doc;
        CString cause;
        // A file that does not open is reported with its cause, and the loop moves on to the next
        // file.
        if (!doc.SerializeFile(path.c_str(), FALSE, &cause)) {
            ADD_FAILURE() << c.file << ": " << cause.c_str();
            continue;
        }
        ASSERT_EQ(doc.m_observations.m_list.GetCount(), static_cast<int>(c.observations.size())) << c.file;
        int index = 0;
        for (const Stored& expected : c.observations) {
            const CObservation* o = doc.m_observations.GetAt(index++);
            EXPECT_EQ(DateTimeText(o->m_nDay, o->m_nMonth, o->m_nYear, o->m_nHour, o->m_nMinute, o->m_dSecond),
                      expected.fields)
                << c.file;
            int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
            double seconds = 0.0;
            // Converting the instant back must give era 1, and the BC date and time listed.
            ConvertJulianDateToDate(o->m_dJulianDate, &era, &year, &month, &day, &hour, &minute, &seconds);
            EXPECT_EQ(era, 1) << c.file;
            EXPECT_EQ(DateTimeText(day, month, year, hour, minute, seconds), expected.utc) << c.file;
            // The UTC that goes into the ILOC record must be the instant's, not the AD reading of
            // the fields.
            const CObservationFields utc = ObservationUtcFields(*o);
            EXPECT_EQ(DateTimeText(utc.m_nDay, utc.m_nMonth, utc.m_nYear, utc.m_nHour, utc.m_nMinute, utc.m_dSecond),
                      expected.utc)
                << c.file;
        }
        // The loaded document is saved to the temporary folder and must open again, so the file it
        // writes passes the same checks.
        ASSERT_TRUE(doc.SerializeFile(again.c_str(), TRUE)) << c.file;
        CQelDoc reopened;
        EXPECT_TRUE(reopened.SerializeFile(again.c_str(), FALSE)) << c.file;
    }
}

}  // namespace
