// Counting predictions and observations into the statistics bins.

#include <gtest/gtest.h>

#include <set>

#include "observations/Observation.h"
#include "predictions/Prediction.h"
#include "predictions/Statistics.h"

namespace {

TEST(Statistics, ClassesOfAPrediction)
{
    struct Case {
        double value;
        int magnitude, altitude, phase;
    };
    const Case cases[] = {
        {-1.4, 0, 0, 0},  {4.4, 4, 0, 0},   {9.5, 9, 0, 1},    {9.99, 9, 0, 1},   {10.0, 10, 1, 1},
        {12.5, 10, 1, 1}, {79.9, 10, 7, 8}, {80.0, 10, 8, 8},  {94.6, 10, 8, 9},  {100.0, 10, 8, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStatistics::PredictionMagnitudeClass(c.value), c.magnitude) << c.value;
        EXPECT_EQ(CStatistics::AltitudeClass(c.value), c.altitude) << c.value;
        EXPECT_EQ(CStatistics::PhaseClass(c.value), c.phase) << c.value;
    }
    // 90.0 is checked on its own so that altitude's top value stays at 8.
    EXPECT_EQ(CStatistics::AltitudeClass(90.0), 8);

    // Zero and the negative apertures fall in class 7, as 41 and 100 do; 5 is the last of class 0
    // and 6 the first of class 1.
    const int apertures[][2] = {{1, 0}, {5, 0}, {6, 1}, {12, 2}, {25, 4}, {30, 5}, {31, 6},
                                {40, 6}, {41, 7}, {100, 7}, {0, 7}, {-1, 7}, {-2, 7}};
    for (const auto& a : apertures)
        EXPECT_EQ(CStatistics::ApertureClass(a[0]), a[1]) << a[0];
}

// The bins among 53..60 and 71..88 that one prediction raises.
std::set<int> CountedBins(const char* accuracy, const char* limb, const char* phenomenon, int minAperture,
                          int apertureClass)
{
    CPrediction prediction;
    prediction.m_strAccuracy = accuracy;
    prediction.m_strLimb = limb;
    prediction.m_strPhenomenon = phenomenon;
    prediction.m_nMinAperture = minAperture;
    CStatistics statistics;
    // The aperture class is set directly rather than derived from minAperture, so each case picks
    // its own class.
    statistics.m_nApertureBin = apertureClass;
    statistics.CountPrediction(prediction, 1);
    std::set<int> raised;
    // Bins 61..70 are skipped; a bin raised twice reads 2 and fails the zero check.
    for (int bin = 53; bin <= 88; ++bin)
        if (bin <= 60 || bin >= 71) {
            if (statistics.m_bins[bin] == 1)
                raised.insert(bin);
            else
                EXPECT_EQ(statistics.m_bins[bin], 0) << bin;
        }
    return raised;
}

TEST(Statistics, PhenomenonLimbObservabilityAndApertureBins)
{
    // The aperture bins run from 53 plus the class up to 60: class 2 gives 55..60, class 0 gives
    // 53..60 and class 7 only 60.
    EXPECT_EQ(CountedBins("   ", "Bright limb", "Disappearence", 12, 2), (std::set<int>{55, 56, 57, 58, 59, 60, 72, 85, 87}));
    EXPECT_EQ(CountedBins("   ", "Dark limb", "Reappearence", -1, 7), (std::set<int>{60, 73, 86, 88}));
    EXPECT_EQ(CountedBins("3 s", "Dark limb", "Disappearence", -2, 7), (std::set<int>{60, 75, 83, 87}));
    EXPECT_EQ(CountedBins("3 s", "Umbra during lunar eclipse", "Reappearence", -1, 7), (std::set<int>{60, 82, 84, 88}));
    EXPECT_EQ(CountedBins("10 s", "Dark limb", "Conjunction", 3, 0),
              (std::set<int>{53, 54, 55, 56, 57, 58, 59, 60, 76, 83, 87}));
}

TEST(Statistics, PredictionClassesStayInTheirGroupsAndTheTotalIsTheCount)
{
    CPrediction prediction;
    CStatistics statistics;
    // Each class is set past its group's end; the expectations show it landing on that group's
    // last bin (10, 28, 52, 70) with the next bins left at 0.
    statistics.m_nMagnitudeBin = 15;
    statistics.m_nAltitudeBin = 9;
    statistics.m_nHourBin = 23;
    statistics.m_nPhaseBin = 10;
    statistics.m_nApertureBin = 7;
    statistics.CountPrediction(prediction, 42);
    // The total becomes the count passed in, 42, not one more than before.
    EXPECT_EQ(statistics.m_nTotal, 42);
    EXPECT_EQ(statistics.m_bins[10], 1);
    EXPECT_EQ(statistics.m_bins[28], 1);
    EXPECT_EQ(statistics.m_bins[52], 1);
    EXPECT_EQ(statistics.m_bins[70], 1);
    for (int bin : {11, 19, 29, 53})
        EXPECT_EQ(statistics.m_bins[bin], 0) << bin;
}

// Counting and removing touch the hour, magnitude, altitude and phase bins
// only; nothing goes below 0 and a stored class outside its group is left
// alone (hour 24 would be bin 53, an aperture bin).
TEST(Statistics, ObservationsComeAndGoInFourBins)
{
    CStatistics statistics;
    CObservation observation;
    observation.m_nHour = 21;
    observation.m_nMagnitudeBin = 6;
    observation.m_nAltitudeBin = 3;
    observation.m_nPhaseBin = 9;
    statistics.m_nTotal = 5;
    // The stored values land in bins 50 (hour 21), 6, 23 and 70 (phase 9).
    statistics.CountObservation(observation);
    for (int bin : {50, 6, 23, 70})
        EXPECT_EQ(statistics.m_bins[bin], 1) << bin;
    statistics.RemoveObservation(observation);
    // A second removal finds the bins at 0 and must not take them to -1.
    statistics.RemoveObservation(observation);
    for (int bin : {50, 6, 23, 70})
        EXPECT_EQ(statistics.m_bins[bin], 0) << bin;
    // Observations never touch the total.
    EXPECT_EQ(statistics.m_nTotal, 5);

    CObservation stray;
    stray.m_nHour = 24;
    stray.m_nMagnitudeBin = 20;
    stray.m_nAltitudeBin = -1;
    stray.m_nPhaseBin = 10;
    for (int& bin : statistics.m_bins)
        bin = 3;
    statistics.CountObservation(stray);
    statistics.RemoveObservation(stray);
    statistics.RemoveObservation(stray);
    for (int bin = 0; bin < CStatistics::nBins; ++bin)
        EXPECT_EQ(statistics.m_bins[bin], 3) << bin;
}

}  // namespace
