#include <gtest/gtest.h>

#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/ObservationTexts.h"
#include "observations/Observations.h"
#include "predictions/Prediction.h"
#include "predictions/Predictions.h"
#include "tests/support/ConfirmedTimeZone.h"

namespace {

double Jd(int year, int month, int day, int hour, int minute, double seconds)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, day, hour, minute, seconds, &jd);
    return jd;
}

// A new observation is recorded in the zone the set shows its times in.
TEST(NewObservationTime, ZoneIsTheSetsWhenItShowsLocalTime)
{
    CPredictions set;
    EXPECT_EQ(NewObservationZone(set), 21);
    set.m_timeZone.m_nZone = 20;
    EXPECT_EQ(NewObservationZone(set), 21);
    set.m_timeZone.m_nPredictionsIn = 1;
    EXPECT_EQ(NewObservationZone(set), 20);
    set.m_timeZone.m_nZone = 36;  // outside the list, as a damaged file could hold
    EXPECT_EQ(NewObservationZone(set), 21);
}

// The fields of an instant in a zone, its seconds rounded once to the tenth
// with the carry reaching the date; summer time is that of the set's zone
// for its own index; fields and Julian date name one instant.
TEST(NewObservationTime, FieldsOfAnInstantInAZone)
{
    CPredictions set;
    set.m_timeZone.m_nPredictionsIn = 1;
    set.m_timeZone.m_nZone = 20;
    set.m_timeZone.m_nDst = 0;  // summer time from 31 March 2 h to 27 October 3 h
    set.m_timeZone.m_nDstBeginDay = 31;
    set.m_timeZone.m_nDstBeginMonth = 3;
    set.m_timeZone.m_nDstBeginHour = 2;
    set.m_timeZone.m_nDstEndDay = 27;
    set.m_timeZone.m_nDstEndMonth = 10;
    set.m_timeZone.m_nDstEndHour = 3;
    const struct {
        int zone;
        double utc;
        int day, hour, minute;
        double second;
    } cases[] = {
        {21, Jd(2024, 3, 15, 23, 59, 59.96), 16, 0, 0, 0.0},
        {21, Jd(2024, 3, 15, 23, 59, 59.94), 15, 23, 59, 59.9},
        {20, Jd(2024, 3, 15, 19, 15, 7.9), 15, 20, 15, 7.9},
        {20, Jd(2024, 7, 15, 19, 15, 7.9), 15, 21, 15, 7.9},  // summer time
        {12, Jd(2024, 3, 15, 19, 15, 7.9), 16, 0, 55, 7.9},   // "-5h40m": 5 h 40 min east
        {27, Jd(2024, 3, 15, 2, 0, 0.0), 14, 21, 0, 0.0},     // "+5 h": west, the day before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone * 100 + c.hour);
        const CTimeZone zone = ObservationTimeZone(set, nullptr, c.zone);
        const CObservationFields f = UtcToZoneFields(c.utc, zone);
        EXPECT_EQ(f.m_nDay, c.day);
        EXPECT_EQ(f.m_nHour, c.hour);
        EXPECT_EQ(f.m_nMinute, c.minute);
        EXPECT_DOUBLE_EQ(f.m_dSecond, c.second);
        EXPECT_NEAR((ZoneFieldsToUtc(f, zone, c.utc) - c.utc) * 86400.0, 0.0, 0.051);
    }
}

// The last twentieth of a second before the clocks skip an hour is the
// first moment after the skip, as a prediction at that instant shows it,
// never a time the clocks skip: east of Greenwich (CET, 29 March 2 h), west
// (UTC-5, 8 March 2 h) and at +13 h, whose summer time begins at New Year.
// A tenth earlier is still before the change.
TEST(NewObservationTime, TheLastTwentiethBeforeASpringChangeIsTheFirstMomentAfterIt)
{
    const struct {
        const char* what;
        int zone;
        double utc;  // 0.03 s before the change
        const char* after;
        const char* before;  // 0.1 s earlier
    } cases[] = {
        {"CET", 20, Jd(2024, 3, 29, 0, 59, 59.97), "29-03-2024 03:00:00.0", "29-03-2024 01:59:59.9"},
        {"UTC-5", 27, Jd(2026, 3, 8, 6, 59, 59.97), "08-03-2026 03:00:00.0", "08-03-2026 01:59:59.9"},
        {"+13 h", 0, Jd(2025, 12, 31, 10, 59, 59.97), "01-01-2026 01:00:00.0", "31-12-2025 23:59:59.9"},
    };
    const auto shown = [](const CObservationFields& f) {
        CString date;
        ConvertDMYToDate(f.m_nDay, f.m_nMonth, f.m_nYear, 0, &date);
        return date + " " + ObservationTimeText(f.m_nHour, f.m_nMinute, f.m_dSecond, 0.1f);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPredictions set;
        set.m_timeZone = ConfirmedTimeZone(c.zone, true, 2026);
        const CTimeZone zone = ObservationTimeZone(set, nullptr, c.zone);
        const CObservationFields f = UtcToZoneFields(c.utc, zone);
        EXPECT_EQ(shown(f), c.after);
        EXPECT_NEAR((ZoneFieldsToUtc(f, zone, c.utc) - c.utc) * 86400.0, 0.03, 1e-3);
        CPrediction prediction;
        prediction.m_dJD = c.utc;
        set.SetPredictionTime(&prediction);
        EXPECT_EQ(prediction.m_strDate + " " + prediction.m_strTime + ".0", c.after);
        EXPECT_EQ(shown(UtcToZoneFields(c.utc - 0.1 / 86400.0, zone)), c.before);
    }
}

}  // namespace
