#pragma once

#include <vector>

#include "predictions/PredictionHost.h"

// Delta T (TT - UT, seconds) at a Julian date (UT, days) from a Delta T
// table in ascending dates, as the prediction search takes it: linear
// between the table's entries; before its first entry the long-term
// formulas of the year nYear (the date's calendar year, negative before
// Christ); after its last entry the value held to 2028 and then carried
// smoothly into the long-term parabola by 2100. An empty table, or one of
// zero stand-in entries only, is replaced by the shipped table compiled in.
double DeltaTFromTable(const std::vector<CDeltaTEntry>& table, double dJulianDate, int nYear);
// The Delta T table shipped with the program (DeltaTime.dat), compiled in
// from the same public series at build time; never empty.
const std::vector<CDeltaTEntry>& ShippedDeltaTTable();
