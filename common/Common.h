#pragma once

// Common: date, time, angle and text helpers shared by Qel and Ephemeris.
// Plain C-linkage functions so that they can also be resolved by name.
// Julian dates are days on the astronomical scale; era 0 is AD, 1 is BC and
// years count from 1 in both eras.

#include "platform/core/CString.h"

#define COMMON_API extern "C" __attribute__((visibility("default")))

COMMON_API void ConvertDateToJulianDate(int era, int year, int month, int day, int hour, int minute, double seconds,
                                        double* jd);
COMMON_API void ConvertJulianDateToDate(double jd, int* era, int* year, int* month, int* day, int* hour, int* minute,
                                        double* seconds);

// (jd - 2451545.0) / 36525, / 365250 and / 365.25.
COMMON_API double GetJulianDateCentury(double jd);
COMMON_API double GetJulianDateMillenium(double jd);
COMMON_API double GetJulianDateYear(double jd);

COMMON_API void ConvertDegreesToRadians(double* value);
COMMON_API void ConvertRadiansToDegrees(double* value);
COMMON_API void Reduce_0_2PI(double* radians);
COMMON_API void Reduce_0_360(double* degrees);
COMMON_API void Reduce_260(double* radians);
COMMON_API void ReduceAroundZero(double* radians);
COMMON_API void Reduce_0_3600(int* tenthsOfDegree);
COMMON_API void RoundVariableD(double* value, int decimals);
COMMON_API void RoundVariableF(float* value, int decimals);
