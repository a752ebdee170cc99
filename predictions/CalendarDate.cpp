/*
 * Tells real calendar days from impossible dates by converting to a Julian date and back.
 */
#include "predictions/CalendarDate.h"

#include "common/Common.h"

bool IsCalendarDate(int era, int year, int month, int day, int hour, int minute)
{
    double jd = 0.0;
    ConvertDateToJulianDate(era, year, month, day, hour, minute, 0.0, &jd);
    int e = 0, y = 0, m = 0, d = 0, h = 0, mi = 0;
    double s = 0.0;
    ConvertJulianDateToDate(jd, &e, &y, &m, &d, &h, &mi, &s);
    return e == era && y == year && m == month && d == day && h == hour && mi == minute;
}

int LastDayOfMonth(int era, int year, int month)
{
    // Tries days 31, 30 and 29 at noon; a month without any of them ends on 28.
    for (int day = 31; day > 28; --day)
        if (IsCalendarDate(era, year, month, day, 12, 0))
            return day;
    return 28;
}
