// Moving the current prediction and the selection filter.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "predictions/Predictions.h"
#include "registry/DutchGrid.h"
#include "tests/observations/RecordsTestSupport.h"

namespace {

using records_test::MakePrediction;

// A clock reading of February 2023 (TZ=UTC: local is UTC); the 25th at 0 h
// is JD 2460000.5.
platform::ClockReading Reading(int day, int hour)
{
    platform::ClockReading r;
    r.year = 2023;
    r.month = 2;
    r.day = day;
    r.hour = hour;
    return r;
}

class PredictionNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetClock(&m_clock); }
    void TearDown() override { platform::SetClock(nullptr); }

    // A prediction of 25 February 2023 0 h UT + hours, with the limb,
    // phenomenon, kind, aperture and graze flag given.
    CPrediction* Add(double hours, const char* phenomenon = "Disappearence", const char* limb = "Dark limb",
                     int kind = 0, int minAperture = 10, int graze = 0)
    {
        CPrediction* p = MakePrediction(2460000.5 + hours / 24.0, 1);
        p->m_strPhenomenon = phenomenon;
        p->m_strLimb = limb;
        p->m_nObjectKind = kind;
        p->m_nMinAperture = minAperture;
        p->m_bGraze = graze;
        m_set.m_list.AddTail(p);
        m_set.m_nCount = m_set.m_list.GetCount();
        return p;
    }
    // The indexes the filter lets through.
    std::vector<int> Selected() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < m_set.m_list.GetCount(); ++i)
            if (m_set.IsSelected(m_set.GetAt(i)))
                indexes.push_back(i);
        return indexes;
    }
    void Choose(int objects, int type, int phenomenon, int limb, int observability)
    {
        COccultationSelection& s = m_set.m_selection;
        s.m_nObjects = objects;
        s.m_nType = type;
        s.m_nPhenomenon = phenomenon;
        s.m_nLimb = limb;
        s.m_nObservability = observability;
        s.m_bShowAll = objects == 0 && type == 0 && phenomenon == 0 && limb == 0 && observability == 0;
    }

    platform::FakeClock m_clock{Reading(25, 0)};
    CPredictions m_set;
};

TEST_F(PredictionNavigationTest, TheFilterChoices)
{
    Add(1, "Disappearence", "Dark limb", 0, 10);          // 0
    Add(2, "Reappearence", "Bright limb", 0, -1);         // 1 not observable
    Add(3, "Disappearence", "Umbra during lunar eclipse", 1, -2);  // 2 planet, unknown aperture
    Add(4, "Conjunction", "Dark limb", 0, 5);             // 3
    Add(5, "Disappearence", "Dark limb", 0, 20, 1);       // 4 graze
    Add(6, "Reappearence", "Dark limb", 2, 3);            // 5 satellite

    struct Case {
        int objects, type, phenomenon, limb, observability;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, {0, 1, 2, 3, 4, 5}},
        {0, 0, 0, 0, 2, {1, 2}},           // not observable: -1 and -2
        {0, 0, 0, 0, 1, {0, 2, 3, 4, 5}},  // observable: -2 and positives
        {0, 1, 0, 0, 0, {0, 1, 2, 5}},     // total
        {0, 2, 0, 0, 0, {3, 4}},           // grazes and conjunctions
        {1, 0, 0, 0, 0, {0, 1, 3, 4}},     // stars
        {2, 0, 0, 0, 0, {2}},              // planets
        {0, 0, 1, 0, 0, {0, 2, 4}},
        {0, 0, 2, 1, 0, {5}},
        {0, 0, 0, 2, 0, {1}},
        {1, 1, 1, 1, 1, {0}},
        {3, 0, 0, 0, 0, {}},  // a choice outside its list selects nothing
        {0, 0, 0, 0, 3, {}},
    };
    for (const Case& c : cases) {
        Choose(c.objects, c.type, c.phenomenon, c.limb, c.observability);
        EXPECT_EQ(Selected(), c.selected) << c.objects << c.type << c.phenomenon << c.limb << c.observability;
    }
    EXPECT_EQ(m_set.IsSelected(nullptr), 0);
}

TEST_F(PredictionNavigationTest, FirstFutureAndCurrentFollowTheClock)
{
    Add(-2);
    CPrediction* now = Add(0);
    Add(2, "Reappearence");
    CPrediction* later = Add(3);

    // Exactly at a prediction's time it is both the current and the first future one.
    EXPECT_EQ(m_set.SelectCurrent(), 1);
    EXPECT_EQ(m_set.m_nCurrent, 1);
    EXPECT_EQ(m_set.m_pCurrent, now);
    Choose(0, 0, 1, 0, 0);  // disappearances
    m_clock.Set(Reading(25, 1));
    m_set.m_nCurrent = 0;
    EXPECT_EQ(m_set.SelectFirstFuture(0), 1);
    EXPECT_EQ(m_set.m_nCurrent, 0);  // only asked
    EXPECT_EQ(m_set.SelectFirstFuture(1), 1);
    EXPECT_EQ(m_set.m_pCurrent, later);
    EXPECT_EQ(m_set.m_nCurrent, 3);

    // Past the last prediction: none in the future, the last is current.
    m_clock.Set(Reading(26, 0));
    EXPECT_EQ(m_set.SelectFirstFuture(1), 0);
    EXPECT_EQ(m_set.m_nCurrent, -1);
    EXPECT_EQ(m_set.m_pCurrent, nullptr);
    EXPECT_EQ(m_set.SelectCurrent(), 1);
    EXPECT_EQ(m_set.m_pCurrent, later);

    // Before the first: SelectCurrent changes nothing.
    m_clock.Set(Reading(24, 0));
    EXPECT_EQ(m_set.SelectCurrent(), 0);
    EXPECT_EQ(m_set.m_pCurrent, later);
    EXPECT_EQ(m_set.m_nCurrent, 3);
}

TEST_F(PredictionNavigationTest, NextAndPreviousWithAFilter)
{
    CPrediction* d0 = Add(1);
    CPrediction* r1 = Add(2, "Reappearence");
    CPrediction* d2 = Add(3);
    CPrediction* r3 = Add(4, "Reappearence");
    Choose(0, 0, 1, 0, 0);

    m_set.m_nCurrent = -3;
    EXPECT_EQ(m_set.SelectNext(), 1);  // below 0: the first, selected or not
    EXPECT_EQ(m_set.m_pCurrent, d0);
    EXPECT_EQ(m_set.SelectNext(), 1);
    EXPECT_EQ(m_set.m_pCurrent, d2);
    EXPECT_EQ(m_set.SelectNext(), 0);  // the last selected stays current
    EXPECT_EQ(m_set.m_pCurrent, d2);
    EXPECT_EQ(m_set.m_nCurrent, 2);
    m_set.m_nCurrent = 3;
    EXPECT_EQ(m_set.SelectNext(), 0);  // at the last: the last, selected or not
    EXPECT_EQ(m_set.m_pCurrent, r3);

    EXPECT_EQ(m_set.SelectPrevious(), 1);
    EXPECT_EQ(m_set.m_pCurrent, d2);
    EXPECT_EQ(m_set.SelectPrevious(), 1);
    EXPECT_EQ(m_set.m_pCurrent, d0);
    EXPECT_EQ(m_set.SelectPrevious(), 0);  // below 1: the first
    EXPECT_EQ(m_set.m_nCurrent, 0);
    m_set.m_nCurrent = 9;
    EXPECT_EQ(m_set.SelectPrevious(), 1);  // after the last: the last
    EXPECT_EQ(m_set.m_pCurrent, r3);
    m_set.m_nCurrent = 1;
    Choose(0, 0, 2, 0, 0);
    EXPECT_EQ(m_set.SelectPrevious(), 0);  // no reappearance before it
    EXPECT_EQ(m_set.m_nCurrent, 1);
    (void)r1;

    EXPECT_EQ(m_set.SelectPrediction(4), 0);
    EXPECT_EQ(m_set.m_pCurrent, nullptr);
    EXPECT_EQ(m_set.SelectPrediction(-1), 0);
}

TEST_F(PredictionNavigationTest, AnEmptyListIsSafe)
{
    for (int start : {0, -1, 5}) {
        m_set.m_nCurrent = start;
        EXPECT_EQ(m_set.SelectNext(), 0);
        m_set.m_nCurrent = start;
        EXPECT_EQ(m_set.SelectPrevious(), 0);
        EXPECT_EQ(m_set.SelectCurrent(), 0);
        EXPECT_EQ(m_set.SelectFirstFuture(1), 0);
        EXPECT_EQ(m_set.m_pCurrent, nullptr);
        EXPECT_EQ(m_set.SelectPrediction(start), 0);
    }
}

// The longitude (radians, west positive) at a latitude whose grid X is
// exactly the target, by bisection over the rounded grid coordinate.
double LongitudeAtGridX(double latitude, double target)
{
    double east = -0.3, west = 0.1;  // X falls from east to west
    for (int i = 0; i < 200; ++i) {
        const double middle = (east + west) / 2.0;
        double x = 0.0, y = 0.0;
        GeographicToGrid(&x, &y, middle, latitude);
        if (x == target)
            return middle;
        (x > target ? east : west) = middle;
    }
    ADD_FAILURE() << "no longitude with grid X " << target;
    return 0.0;
}

TEST_F(PredictionNavigationTest, GrazePointsOnTheDutchGridCountInsideTheGridOnly)
{
    const double latitude = 52.0 * 3.14159265358979 / 180.0;
    CPrediction* graze = Add(1, "Disappearence", "Dark limb", 0, 10, 1);
    graze->DeleteGrazePoints();
    const double longitudes[] = {LongitudeAtGridX(latitude, -0.5), LongitudeAtGridX(latitude, -0.5001),
                                 LongitudeAtGridX(latitude, 280.5), LongitudeAtGridX(latitude, 280.5001),
                                 LongitudeAtGridX(latitude, 155.0)};
    for (double longitude : longitudes) {
        CGrazePoint* point = new CGrazePoint;
        point->m_dLongitude = longitude;
        point->m_dLatitude = latitude;
        graze->m_grazePoints.AddTail(point);
    }
    EXPECT_EQ(m_set.CountGrazePoints(graze), 5);
    m_set.m_bDutchGrid = 1;
    EXPECT_EQ(m_set.CountGrazePoints(graze), 3);
    graze->m_bGraze = 0;
    EXPECT_EQ(m_set.CountGrazePoints(graze), 0);
    EXPECT_EQ(m_set.CountGrazePoints(nullptr), 0);
}

}  // namespace
