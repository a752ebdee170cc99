#pragma once

// A zone as the Time Zone dialog stores it when confirmed in a year, with
// the summer-time rules of its side of the world: 29 March 2 h to 25
// October 3 h east of Greenwich, 8 March 2 h to 1 November 2 h west of it,
// and 1 January 0 h to 1 June 0 h in "-13 h" (a window at New Year).
// Predictions in local time, but for zone 21.

#include <gtest/gtest.h>

#include "registry/TimeZone.h"

inline CTimeZone ConfirmedTimeZone(int zone, bool summer, int year)
{
    CTimeZoneFields fields;
    fields.m_nZone = zone;
    fields.m_nPredictionsIn = zone == g_nUtcZone ? 0 : 1;
    fields.m_nDst = summer ? 0 : 1;
    const int west[6] = {8, 3, 2, 1, 11, 2}, farEast[6] = {1, 1, 0, 1, 6, 0}, east[6] = {29, 3, 2, 25, 10, 3};
    const int* rules = zone == 0 ? farEast : GetTimeZoneHours(zone) > 0.0 ? west : east;
    fields.m_nDstBeginDay = rules[0];
    fields.m_nDstBeginMonth = rules[1];
    fields.m_nDstBeginHour = rules[2];
    fields.m_nDstEndDay = rules[3];
    fields.m_nDstEndMonth = rules[4];
    fields.m_nDstEndHour = rules[5];
    CTimeZone confirmed;
    EXPECT_TRUE(CommitTimeZoneFields(fields, year, confirmed, nullptr, nullptr));
    return confirmed;
}
