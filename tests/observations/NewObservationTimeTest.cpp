#include <gtest/gtest.h>

#include "common/Common.h"
#include "observations/NewObservationTime.h"
#include "observations/Observations.h"
#include "predictions/Predictions.h"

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

}  // namespace
