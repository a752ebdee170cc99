#pragma once

// Texts of an observation's stored values written the way its ILOC record
// writes them, so that Details, the list and the record never disagree.

#include "platform/core/CString.h"

// Seconds of a timing as the record writes them: the whole seconds and as
// many decimals as the accuracy (seconds) asks for, one for 0.1 s or more
// and for an accuracy of 0 (not given, as for graze limit events), two from
// 0.01 s, three below. The seconds are taken to the millisecond (12.299999
// is 12.300) and then cut to those decimals, not rounded, so a time never
// moves into a minute that was not recorded: 59.96 s is 59.9, never 60.0.
struct CObservedSeconds {
    int m_nWhole = 0;     // 0 .. 59 for seconds below 60
    int m_nFraction = 0;  // the decimals as a whole number
    int m_nDecimals = 1;  // 1, 2 or 3
};
CObservedSeconds SplitObservedSeconds(double seconds, float accuracy);

// The seconds of SplitObservedSeconds as a number, as a field shows them:
// 59.96 s at an accuracy of 0.1 s is 59.9.
double RecordedSeconds(double seconds, float accuracy);

// "HH:MM:SS.d" with the decimals of SplitObservedSeconds: the time text of
// an observation.
CString ObservationTimeText(int hour, int minute, double seconds, float accuracy);

// A temperature (degrees Celsius) in whole degrees, "%.0f" as the record
// writes it, and a value just below zero as "0", never "-0".
CString WholeDegreesText(double celsius);
