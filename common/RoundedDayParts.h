#pragma once

#include <cmath>

// A Julian date (days, any time scale) as the Julian date of its day's 0 h
// and a whole count of equal parts of that day (86400 for seconds, 864000
// for tenths), rounded once: a rounding up to the next day carries into the
// date, so that no field taken from the count reads 60 s or 24 h.
struct RoundedDayParts {
    double midnight = 0.0;  // Julian date of the day's 0 h
    long long count = 0;    // parts since then, 0 .. nPerDay - 1
};

inline RoundedDayParts RoundToDayParts(double dJulianDate, long long nPerDay)
{
    RoundedDayParts t;
    t.midnight = std::floor(dJulianDate + 0.5) - 0.5;
    t.count = std::llround((dJulianDate - t.midnight) * static_cast<double>(nPerDay));
    if (t.count >= nPerDay) {
        t.count -= nPerDay;
        t.midnight += 1.0;
    }
    return t;
}
