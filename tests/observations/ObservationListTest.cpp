// The observation list: building a new observation from the previous one
// and the registry, insertion and numbering, order, selection, statistics,
// completeness and deletion. Each scenario ends with the pointer rule.

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include <vector>

#include "RecordsTestSupport.h"
#include "common/Common.h"
#include "observations/RecordLinks.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

using namespace records_test;
using registry_test::AddObserver;
using registry_test::AddPart;
using registry_test::AddStation;
using registry_test::AddTelescope;
using registry_test::AddTimingMethod;

class ObservationListTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_STREQ(FindRecordLinkFault(m_set, m_list), nullptr); }

    // Inserts an observation of the date as the recording dialogs do.
    CObservation* Insert(double dJD, const char* grazeEvent = "", const char* phenomenon = "Disappearence")
    {
        CObservation* o = MakeObservation(dJD, static_cast<int>(m_list.m_list.GetCount()), grazeEvent);
        o->m_strPhenomenon = phenomenon;
        m_list.m_pCurrent = o;
        m_list.RememberPrevious();
        m_list.InsertSorted();
        return o;
    }
    std::vector<CObservation*> Items() const
    {
        std::vector<CObservation*> items;
        for (POSITION pos = m_list.m_list.GetHeadPosition(); pos != nullptr;)
            items.push_back(m_list.m_list.GetNext(pos));
        return items;
    }

    CPredictions m_set;
    CObservations m_list;
};

TEST_F(ObservationListTest, InsertionOrderAndNumbering)
{
    CObservation* first = Insert(10.0);
    EXPECT_EQ(m_list.m_nCurrent, 0);
    CObservation* second = Insert(10.0);
    CObservation* early = Insert(5.0);
    EXPECT_EQ(m_list.m_nCurrent, 0);
    CObservation* third = Insert(10.0);  // equal dates go after the others
    EXPECT_EQ(m_list.m_nCurrent, 3);
    EXPECT_EQ(m_list.m_pCurrent, third);
    EXPECT_EQ(m_list.m_nNumber, 4);
    EXPECT_EQ(Items(), (std::vector<CObservation*>{early, first, second, third}));
    EXPECT_EQ(m_list.m_nNumbered, 4);
    EXPECT_EQ(m_list.m_statistics.m_nTotal, 4);

    // A graze limit event is not numbered; "Missed" is.
    Insert(11.0, "Started", "");
    EXPECT_EQ(m_list.m_nNumbered, 4);
    EXPECT_EQ(m_list.m_nNumber, 4);
    Insert(12.0, "Missed", "");
    EXPECT_EQ(m_list.m_nNumbered, 5);
    EXPECT_EQ(m_list.m_statistics.m_nTotal, 5);
}

TEST_F(ObservationListTest, SortByDateIsStableWhateverIsMisplaced)
{
    for (double jd : {1.0, 2.0, 3.0, 4.0, 5.0})
        Insert(jd);
    std::vector<CObservation*> before = Items();
    before[0]->m_dJulianDate = 6.0;  // the first moves to the end
    m_list.m_nCurrent = 2;
    CObservation* current = m_list.m_pCurrent;
    m_list.SortByDate();
    EXPECT_EQ(Items(), (std::vector<CObservation*>{before[1], before[2], before[3], before[4], before[0]}));
    EXPECT_EQ(m_list.m_nCurrent, 2);
    EXPECT_EQ(m_list.m_pCurrent, current);

    // Many out of place, with equal dates keeping their order.
    const double dates[] = {3.0, 9.0, 1.0, 3.0, 0.5, 9.0};
    std::vector<CObservation*> items = Items();
    for (int i = 0; i < 5; ++i)
        items[i]->m_dJulianDate = dates[i];
    CObservation* extra = Insert(100.0);
    extra->m_dJulianDate = dates[5];
    m_list.SortByDate();
    EXPECT_EQ(Items(), (std::vector<CObservation*>{items[4], items[2], items[0], items[3], items[1], extra}));
}

// A graze: "Started", two timed events, "Ended".
TEST_F(ObservationListTest, NextAndPreviousStopAtTheEnds)
{
    CObservation* started = Insert(1.0, "Started", "");
    CObservation* d1 = Insert(2.0);
    CObservation* d2 = Insert(3.0);
    CObservation* ended = Insert(4.0, "Ended", "");

    m_list.m_nCurrent = 1;
    m_list.SelectObservation(1);
    EXPECT_TRUE(m_list.SelectNext());
    EXPECT_EQ(m_list.m_pCurrent, d2);
    EXPECT_EQ(m_list.m_nNumber, 2);
    EXPECT_FALSE(m_list.SelectNext());
    EXPECT_EQ(m_list.m_pCurrent, ended);
    EXPECT_EQ(m_list.m_nCurrent, 3);
    EXPECT_FALSE(m_list.SelectNext());
    EXPECT_EQ(m_list.m_pCurrent, ended);

    EXPECT_TRUE(m_list.SelectPrevious());
    EXPECT_EQ(m_list.m_pCurrent, d2);
    EXPECT_TRUE(m_list.SelectPrevious());
    EXPECT_EQ(m_list.m_pCurrent, d1);
    EXPECT_FALSE(m_list.SelectPrevious());  // only "Started" before it
    EXPECT_EQ(m_list.m_pCurrent, d1);
    EXPECT_EQ(m_list.m_nCurrent, 1);

    m_list.m_nCurrent = -5;
    EXPECT_TRUE(m_list.SelectNext());
    EXPECT_EQ(m_list.m_pCurrent, d1);
    EXPECT_FALSE(m_list.SelectObservation(4));
    EXPECT_EQ(m_list.m_pCurrent, nullptr);
    (void)started;

    // An empty list answers without touching anything.
    CObservations empty;
    EXPECT_FALSE(empty.SelectNext());
    EXPECT_FALSE(empty.SelectPrevious());
    EXPECT_EQ(empty.m_pCurrent, nullptr);
}

// The Julian date is UTC: the zone is chosen first, then the fields are
// converted with it.
TEST_F(ObservationListTest, SetDateTimeTakesTheZoneAndStoresUtc)
{
    CObservation* o = new CObservation;
    o->m_nDay = 14;
    o->m_nMonth = 12;
    o->m_nYear = 2026;
    o->m_nHour = 21;
    o->m_nMinute = 4;
    o->m_dSecond = 5.25;
    double local = 0.0;
    ConvertDateToJulianDate(0, 2026, 12, 14, 21, 4, 5.25, &local);

    // In UTC without a previous observation.
    m_list.m_pCurrent = o;
    m_list.RememberPrevious();
    m_list.SetDateTime(m_set);
    EXPECT_EQ(o->m_nTimeZone, 21);
    EXPECT_EQ(o->m_strPersonalEquation, "Subtracted");
    EXPECT_EQ(o->m_dJulianDate, local);
    EXPECT_FALSE(o->m_strDate.IsEmpty());
    EXPECT_FALSE(o->m_strTime.IsEmpty());

    // The set in local time, one hour east of Greenwich.
    m_set.m_timeZone.m_nPredictionsIn = 1;
    m_set.m_timeZone.m_nZone = 20;
    m_list.SetDateTime(m_set);
    EXPECT_EQ(o->m_nTimeZone, 20);
    EXPECT_EQ(m_list.m_timeZone.m_nZone, 20);
    EXPECT_NEAR(o->m_dJulianDate, local - 1.0 / 24.0, 1e-9);
    m_list.AddToStatistics();
    m_list.InsertSorted();

    // The previous observation's zone and personal equation.
    o->m_strPersonalEquation = "Eliminated";
    CObservation* next = new CObservation;
    next->m_nYear = 2026;
    m_list.m_pCurrent = next;
    m_list.RememberPrevious();
    m_set.m_timeZone.m_nZone = 5;
    m_list.SetDateTime(m_set);
    EXPECT_EQ(next->m_nTimeZone, 20);
    EXPECT_EQ(next->m_strPersonalEquation, "Eliminated");
    m_list.InsertSorted();
}

// Right after a graze, whose limit events have no personal equation, a
// new observation takes that of the last event that has one.
TEST_F(ObservationListTest, SetDateTimeTakesTheLastPersonalEquationGiven)
{
    const struct {
        const char* timed;  // the graze's timed event's; null: none
        const char* expected;
    } cases[] = {{"Not subtracted", "Not subtracted"}, {nullptr, "Subtracted"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        m_list.DeleteContents();
        Insert(9.9, "Started")->m_strPersonalEquation.Empty();
        if (c.timed != nullptr)
            Insert(10.0)->m_strPersonalEquation = c.timed;
        Insert(10.1, "Ended")->m_strPersonalEquation = " ";
        CObservation* o = new CObservation;
        m_list.m_pCurrent = o;
        m_list.RememberPrevious();
        m_list.SetDateTime(m_set);
        EXPECT_EQ(o->m_strPersonalEquation, c.expected);
        m_list.InsertSorted();
    }
}

TEST_F(ObservationListTest, CircumstancesCarryOverForLessThanTwoHours)
{
    CObservation* previous = Insert(2460000.5 + 20.0 / 24.0);
    previous->m_strSeeing = "Bad (> 5\")";
    previous->m_strTransparency = "Fair (4 <= m < 6)";
    previous->m_fTemperature = -2.0f;
    struct Case {
        int minutes;
        BOOL withDocument;
        bool carried;
    };
    for (const Case c : {Case{119, TRUE, true}, Case{120, TRUE, false}, Case{-119, TRUE, true}, Case{30, FALSE, false}}) {
        CObservation o;
        o.m_dJulianDate = previous->m_dJulianDate + c.minutes / 1440.0;
        m_list.m_pCurrent = &o;
        m_list.RememberPrevious();
        m_list.CarryOverCircumstances(c.withDocument);
        EXPECT_EQ(o.m_fTemperature, c.carried ? -2.0f : 1000.0f) << c.minutes;
        EXPECT_EQ(o.m_strSeeing, c.carried ? "Bad (> 5\")" : "Good (1\"-2\")") << c.minutes;
        EXPECT_EQ(o.m_strTransparency, c.carried ? "Fair (4 <= m < 6)" : "Good (m >= 6)") << c.minutes;
    }
    m_list.m_pCurrent = previous;
}

// Two observers, each with a telescope, station and method.
struct Registry {
    CSettings s;
    CObserver* ann = AddObserver(s, "Ann");
    CObserver* bob = AddObserver(s, "Bob");
    CTelescope* annScope = AddTelescope(s, ann, "20 cm");
    CTelescope* bobScope = AddTelescope(s, bob, "10 cm");
    CStation* home = AddStation(s, annScope, "Home");
    CStation* farm = AddStation(s, bobScope, "Farm");
    CTimingMethod* annMethod = AddTimingMethod(s, ann, "Photoelectric");
    CTimingMethod* bobMethod = AddTimingMethod(s, bob, "Stopwatch");
    CMounting* dobson = AddPart<CMounting>(annScope->m_mountings, "Dobson");

    Registry()
    {
        annMethod->m_fSignalToNoise = 20.0f;
        s.m_bCombinationsDirty = TRUE;
        RebuildObsTelStaList(s);
    }
};

TEST_F(ObservationListTest, ChoosesTheSetupFromThePreviousObservationOrTheRegistry)
{
    Registry r;
    ASSERT_EQ(r.s.m_combinations.GetCount(), 2);

    // A first observation: the last combination (Bob's), the first method.
    CObservation* first = MakeObservation(2460000.5, 1);
    first->m_strObserverNumber = "07";
    first->m_fMagnitude = 8.0f;
    m_list.m_pCurrent = first;
    m_list.RememberPrevious();
    m_list.ChooseObserverTelescopeStation(r.s);
    m_list.ChooseMounting(TRUE);
    m_list.ChooseTimingMethod(r.s);
    EXPECT_EQ(first->m_pObserver, r.bob);
    EXPECT_EQ(first->m_pStation, r.farm);
    EXPECT_EQ(first->m_pMounting, nullptr);  // Bob's telescope has none
    EXPECT_EQ(first->m_pTimingMethod, r.annMethod);
    EXPECT_FLOAT_EQ(first->m_fSignalToNoise, 16.0f);  // 20 dB at magnitude 8
    first->m_pObserver = r.ann;
    first->m_pTelescope = r.annScope;
    first->m_pStation = r.home;
    first->m_pMounting = r.dobson;
    m_list.InsertSorted();

    // The next one follows the previous observation's combination.
    CObservation* next = MakeObservation(2460000.6, 2);
    next->m_fMagnitude = 0.0f;
    m_list.m_pCurrent = next;
    m_list.RememberPrevious();
    m_list.ChooseObserverTelescopeStation(r.s);
    m_list.ChooseMounting(TRUE);
    m_list.ChooseTimingMethod(r.s);
    EXPECT_EQ(next->m_pObserver, r.ann);
    EXPECT_EQ(next->m_pStation, r.home);
    EXPECT_EQ(next->m_strObserverNumber, "07");
    EXPECT_EQ(next->m_pMounting, r.dobson);
    EXPECT_EQ(next->m_pTimingMethod, r.annMethod);
    EXPECT_EQ(next->m_fSignalToNoise, 20.0f);  // magnitude unknown
    m_list.ChooseMounting(FALSE);
    EXPECT_EQ(next->m_pMounting, nullptr);
    m_list.InsertSorted();

    // Completeness: the photoelectric observation without S/N, then none;
    // a graze limit event without mounting does not count.
    next->m_pMounting = r.dobson;
    next->m_fSignalToNoise = 0.0f;
    EXPECT_EQ(m_list.FindIncomplete(), 1);
    next->m_fSignalToNoise = 3.0f;
    EXPECT_EQ(m_list.FindIncomplete(), -1);
    CObservation* limit = Insert(2460000.7, "Ended", "");
    limit->m_pMounting = nullptr;
    EXPECT_EQ(m_list.FindIncomplete(), -1);
    first->m_fAccuracy = 0.0f;
    EXPECT_EQ(m_list.FindIncomplete(), 0);
}

TEST_F(ObservationListTest, StatisticsBinsStayInTheirGroups)
{
    CPrediction* prediction = MakePrediction(2460000.5, 3);
    m_set.m_list.AddTail(prediction);
    prediction->m_fMagnitude = 21.5f;
    prediction->m_nAltitude = 90;
    prediction->m_nIllumination = 100;
    CObservation* o = MakeObservation(2460000.5, 3);
    Link(prediction, o);
    o->m_nHour = 23;
    m_list.m_pCurrent = o;
    m_list.AddToStatistics();
    m_list.InsertSorted();
    EXPECT_EQ(o->m_nMagnitudeBin, 19);
    EXPECT_EQ(o->m_nAltitudeBin, 8);
    EXPECT_EQ(o->m_nPhaseBin, 9);
    for (int bin : {19, 28, 52, 70})
        EXPECT_EQ(m_list.m_statistics.m_bins[bin], 1) << bin;

    // Without a prediction: the observation's own magnitude, classes 0.
    CObservation* unlinked = MakeObservation(2460001.5, 4);
    unlinked->m_fMagnitude = -1.5f;
    m_list.m_pCurrent = unlinked;
    m_list.AddToStatistics();
    m_list.InsertSorted();
    EXPECT_EQ(unlinked->m_nMagnitudeBin, 0);
    EXPECT_EQ(unlinked->m_nAltitudeBin, 0);
    EXPECT_EQ(m_list.m_statistics.m_nTotal, 2);

    // Magnitudes beyond any int from a damaged file: the group's ends, none
    // counted as a number; not a number gives class 0.
    for (const auto& [magnitude, bin] : {std::pair{1.0e10f, 19}, std::pair{-1.0e10f, 0},
                                         std::pair{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        CObservation* odd = MakeObservation(2460002.5, 5);
        odd->m_fMagnitude = magnitude;
        m_list.m_pCurrent = odd;
        m_list.AddToStatistics();
        m_list.InsertSorted();
        EXPECT_EQ(odd->m_nMagnitudeBin, bin) << magnitude;
    }
}

// Deleting clears every pointer to the observation, links that are not
// mutual included; AddressSanitizer sees any left behind.
TEST_F(ObservationListTest, DeletingAnObservationLeavesNoPointerToIt)
{
    CPrediction* p1 = MakePrediction(2460000.5, 1);
    CPrediction* p2 = MakePrediction(2460000.6, 2);
    m_set.m_list.AddTail(p1);
    m_set.m_list.AddTail(p2);
    CObservation* o = MakeObservation(2460000.5, 1);
    o->m_nHour = 4;
    o->m_nMagnitudeBin = 6;
    m_list.m_pCurrent = o;
    m_list.AddToStatistics();
    m_list.InsertSorted();
    CObservation* limit = Insert(2460000.7, "Ended", "");
    Link(p1, o);
    p2->m_pObservation = o;
    m_list.m_pPrevious = o;
    m_list.m_pCurrent = o;

    EXPECT_TRUE(m_list.DeleteObservation(o, m_set));
    EXPECT_EQ(p1->m_pObservation, nullptr);
    EXPECT_EQ(p2->m_pObservation, nullptr);
    EXPECT_EQ(m_list.m_pCurrent, nullptr);
    EXPECT_EQ(m_list.m_pPrevious, nullptr);
    EXPECT_EQ(m_list.m_nNumbered, 0);
    EXPECT_EQ(m_list.m_statistics.m_nTotal, 0);
    EXPECT_EQ(m_list.m_statistics.m_bins[29 + 4], 0);
    EXPECT_EQ(m_list.m_statistics.m_bins[6], 0);

    // A limit event leaves the count alone, and the count never goes below 0.
    m_list.m_nNumbered = 0;
    EXPECT_TRUE(m_list.DeleteObservation(limit, m_set));
    EXPECT_EQ(m_list.m_nNumbered, 0);
    CObservation stranger;
    EXPECT_FALSE(m_list.DeleteObservation(&stranger, m_set));
    EXPECT_FALSE(m_list.DeleteObservation(nullptr, m_set));
    EXPECT_TRUE(m_list.m_list.IsEmpty());
}

TEST_F(ObservationListTest, ClearingPredictionLinksKeepsTheCurrentObservation)
{
    CPrediction* prediction = MakePrediction(2460000.5, 1);
    m_set.m_list.AddTail(prediction);
    CObservation* a = Insert(1.0);
    Insert(2.0);
    a->m_pPrediction = prediction;
    m_list.m_nCurrent = 1;
    CObservation* current = m_list.m_pCurrent;
    m_list.ClearPredictionLinks();
    EXPECT_EQ(a->m_pPrediction, nullptr);
    EXPECT_EQ(m_list.m_pCurrent, current);
    EXPECT_EQ(m_list.m_nCurrent, 1);
}

}  // namespace
