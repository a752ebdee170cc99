// The pointer rule between the prediction set and the observation list, and
// the functions that delete records without leaving a pointer to them.

#include <gtest/gtest.h>

#include "observations/RecordLinks.h"
#include "RecordsTestSupport.h"

namespace {

using namespace records_test;

// Two predictions and two observations wired with each link kind the rule accepts: the mutual pair
// p1 and o1, plus one-sided pointers from o2 to p1 and from p2 to o2. The first test expects no
// fault for this state.
struct Records {
    CPredictions set;
    CObservations list;
    CPrediction* p1 = MakePrediction(2460000.5, 1, 2);
    CPrediction* p2 = MakePrediction(2460001.5, 2);
    CObservation* o1 = MakeObservation(2460000.5, 1);
    CObservation* o2 = MakeObservation(2460001.5, 2);

    Records()
    {
        set.m_list.AddTail(p1);
        set.m_list.AddTail(p2);
        set.m_nCount = 2;
        list.m_list.AddTail(o1);
        list.m_list.AddTail(o2);
        Link(p1, o1);
        o2->m_pPrediction = p1;  // one-sided: p1 names o1
        // Also one-sided, because o2 names p1 and not p2.
        p2->m_pObservation = o2;
        // Each current and graze pointer names a record in its own list, so a case that redirects
        // one to a stray record is a fault of its own.
        set.m_pCurrent = p2;
        set.m_pGrazePrediction = p1;
        list.m_pCurrent = o2;
        list.m_pPrevious = o1;
    }
};

TEST(RecordLinks, EachBrokenRuleIsNamed)
{
    {
        Records r;
        EXPECT_STREQ(FindRecordLinkFault(r.set, r.list), nullptr);
    }
    // These stray records belong to neither list, so any pointer aimed at them must be reported.
    CPrediction strayPrediction;
    CObservation strayObservation;
    struct Case {
        void (*damage)(Records&, CPrediction*, CObservation*);
    };
    // Each case breaks exactly one rule: it aims a pointer at a stray, adds a null entry to the
    // observation list, or lists p1 twice.
    const Case cases[] = {
        {[](Records& r, CPrediction* p, CObservation*) { r.set.m_pCurrent = p; }},
        {[](Records& r, CPrediction* p, CObservation*) { r.set.m_pGrazePrediction = p; }},
        {[](Records& r, CPrediction*, CObservation* o) { r.list.m_pCurrent = o; }},
        {[](Records& r, CPrediction*, CObservation* o) { r.list.m_pPrevious = o; }},
        {[](Records& r, CPrediction*, CObservation* o) { r.p2->m_pObservation = o; }},
        {[](Records& r, CPrediction* p, CObservation*) { r.o2->m_pPrediction = p; }},
        {[](Records& r, CPrediction*, CObservation*) { r.list.m_list.AddTail(static_cast<CObservation*>(nullptr)); }},
        {[](Records& r, CPrediction*, CObservation*) { r.set.m_list.AddTail(r.p1); }},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps one damage from hiding behind another.
        Records r;
        c.damage(r, &strayPrediction, &strayObservation);
        // The streamed index names the failing case.
        EXPECT_STRNE(FindRecordLinkFault(r.set, r.list), nullptr) << &c - cases;
        // Undo what the lists would delete twice or not at all.
        if (r.set.m_list.GetCount() == 3) r.set.m_list.RemoveTail();
        if (r.list.m_list.GetCount() == 3) r.list.m_list.RemoveTail();
    }
}

// Emptying a set clears the links into it (and only those) before the
// predictions go; AddressSanitizer sees any pointer left behind.
TEST(RecordLinks, EmptyingASetClearsTheObservationLinksIntoIt)
{
    Records r;
    CPredictions other;
    CPrediction* elsewhere = MakePrediction(2460005.5, 5);
    other.m_list.AddTail(elsewhere);
    // The observation o3 links into a different set, so emptying r.set must leave that link alone.
    CObservation* o3 = MakeObservation(2460005.5, 5);
    r.list.m_list.AddTail(o3);
    o3->m_pPrediction = elsewhere;

    EmptyPredictionSet(r.set, r.list);
    EXPECT_TRUE(r.set.m_list.IsEmpty());
    EXPECT_EQ(r.set.m_nCount, 0);
    EXPECT_EQ(r.set.m_pCurrent, nullptr);
    EXPECT_EQ(r.set.m_pGrazePrediction, nullptr);
    EXPECT_EQ(r.o1->m_pPrediction, nullptr);
    EXPECT_EQ(r.o2->m_pPrediction, nullptr);
    EXPECT_EQ(o3->m_pPrediction, elsewhere);
    EXPECT_STREQ(FindRecordLinkFault(other, r.list), nullptr);
    // Once o3, the tail, is removed, only o1 and o2 remain, and their links are now null, so the
    // emptied set has no fault.
    r.list.m_list.RemoveTail();
    delete o3;
    EXPECT_STREQ(FindRecordLinkFault(r.set, r.list), nullptr);
}

}  // namespace
