#pragma once

#include "common/Common.h"

// Seconds of an angle (or a time) rounded in place to that many decimals as
// RoundVariableF rounds them, with the rounding carried on: seconds that
// reach 60 go into the minutes and minutes that reach 60 into the degrees,
// so 52 05 59.996 to two decimals is 52 06 00.00, never 52 05 60.00. The
// degrees are not bounded; whether 91 may follow 90 59 is the caller's.
inline void RoundSecondsF(int* degrees, int* minutes, float* seconds, int decimals)
{
    RoundVariableF(seconds, decimals);
    if (*seconds >= 60.0f) {
        *seconds -= 60.0f;
        ++*minutes;
    }
    if (*minutes >= 60) {
        *minutes -= 60;
        ++*degrees;
    }
}
