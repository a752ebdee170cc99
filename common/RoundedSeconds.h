#pragma once

#include "common/Common.h"

// Seconds of an angle (or a time) rounded in place to that many decimals as
// RoundVariableF (RoundVariableD) rounds them, with the rounding carried on:
// seconds that reach 60 go into the minutes and minutes that reach 60 into
// the degrees, so 52 05 59.996 to two decimals is 52 06 00.00, never
// 52 05 60.00. Negative degrees (minutes and seconds counted away from
// zero, as ConvertDegreesToDMS gives them) carry to -6 from -5 59 59.996.
// The degrees are not bounded; whether 91 may follow 90 59 is the caller's.
template <class Real>
void CarryRoundedSeconds(int* degrees, int* minutes, Real* seconds)
{
    if (*seconds >= Real(60)) {
        *seconds -= Real(60);
        ++*minutes;
    }
    if (*minutes >= 60) {
        *minutes -= 60;
        *degrees += *degrees < 0 ? -1 : 1;
    }
}

inline void RoundSecondsF(int* degrees, int* minutes, float* seconds, int decimals)
{
    RoundVariableF(seconds, decimals);
    CarryRoundedSeconds(degrees, minutes, seconds);
}

inline void RoundSecondsD(int* degrees, int* minutes, double* seconds, int decimals)
{
    RoundVariableD(seconds, decimals);
    CarryRoundedSeconds(degrees, minutes, seconds);
}
