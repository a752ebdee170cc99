/*
 * Checks how RebuildObsTelStaList builds the observer, telescope and station combinations, how the
 * stored current index is kept or reset, and that committing the first timing method through
 * EditTimingMethods creates combinations. A rebuild runs only while m_bCombinationsDirty is set,
 * and the rebuild clears it.
 */
#include <gtest/gtest.h>

#include "RegistryTestSupport.h"

using namespace registry_test;

TEST(Combinations, RebuildFollowsObserverTelescopeStationOrder)
{
    // Cid has no timing method, one Newton has no station and Nowhere has no telescope. None of
    // the three appears in the expected rows.
    CSettings s;
    CObserver* ann = AddObserver(s, "Ann");
    CObserver* bob = AddObserver(s, "Bob");
    CObserver* cid = AddObserver(s, "Cid"); // no timing method
    CTelescope* a1 = AddTelescope(s, ann, "20 cm Newton");
    CTelescope* b1 = AddTelescope(s, bob, "10 cm Kutter");
    CTelescope* a2 = AddTelescope(s, ann, "8 cm Maksutov");
    AddTelescope(s, ann, "30 cm Newton");        // no station
    CTelescope* c1 = AddTelescope(s, cid, "5 cm Other");
    AddStation(s, a1, "Home");
    AddStation(s, b1, "Farm");
    AddStation(s, a2, "Hill");
    AddStation(s, a1, "Roof");
    AddStation(s, c1, "Cid's");
    AddStation(s, nullptr, "Nowhere");
    AddTimingMethod(s, bob, "CCD");
    AddTimingMethod(s, ann, "Stopwatch");

    // Without the dirty flag nothing happens.
    RebuildObsTelStaList(s);
    // The dirty flag starts cleared, so this rebuild leaves the list empty.
    EXPECT_EQ(s.m_nCombinations, 0);

    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    EXPECT_FALSE(s.m_bCombinationsDirty);
    // Rows follow observer order first, then each observer's telescope order, then station order.
    // So all of Ann's rows come before Bob's, even though Bob's telescope was added between two of
    // Ann's. Home comes before Roof. Fields are padded to fixed widths and separated by tabs.
    const char* expected[] = {
        " Ann                      \t 20 cm Newton                       \t Home                               ",
        " Ann                      \t 20 cm Newton                       \t Roof                               ",
        " Ann                      \t 8 cm Maksutov                      \t Hill                               ",
        " Bob                      \t 10 cm Kutter                       \t Farm                               ",
    };
    const auto combinations = Items<CObsTelSta>(s.m_combinations);
    ASSERT_EQ(combinations.size(), 4u);
    EXPECT_EQ(s.m_nCombinations, 4);
    // The row index labels any mismatch.
    for (size_t i = 0; i < combinations.size(); ++i) EXPECT_EQ(combinations[i]->m_strLine, expected[i]) << i;
    EXPECT_EQ(combinations[2]->m_pObserver, ann);
    EXPECT_EQ(combinations[2]->m_pTelescope, a2);
    EXPECT_EQ(combinations[3]->m_pObserver, bob);
    s.DeleteContents();
}

TEST(Combinations, CurrentIndexRule)
{
    CSettings s;
    CObserver* ann = AddObserver(s, "Ann");
    CTelescope* t = AddTelescope(s, ann, "20 cm Newton");
    AddStation(s, t, "One");
    AddStation(s, t, "Two");
    CStation* third = AddStation(s, t, "Three");
    AddTimingMethod(s, ann, "CCD");
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    s.m_nCurrentCombination = 1;
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    // Index 1 is within the three rebuilt combinations, so it is kept.
    EXPECT_EQ(s.m_nCurrentCombination, 1); // still inside the list

    s.m_nCurrentCombination = 2;
    // Only the station list is changed, so the next rebuild sees two stations.
    s.m_stations.RemoveAt(s.m_stations.Find(third));
    delete third;
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    EXPECT_EQ(s.m_nCombinations, 2);
    // The stored index 2 is outside the two remaining combinations, so the rebuild resets it to 0.
    EXPECT_EQ(s.m_nCurrentCombination, 0);

    // A stored index outside the list is no combination, never dereferenced.
    s.m_nCurrentCombination = 7;
    EXPECT_EQ(s.GetCurrentCombination(), nullptr);
    s.m_nCurrentCombination = -1;
    EXPECT_EQ(s.GetCurrentCombination(), nullptr);
    s.m_nCurrentCombination = 1;
    EXPECT_NE(s.GetCurrentCombination(), nullptr);
    s.DeleteContents();
}

// No combination exists until Ann has a timing method. The method added to the working list takes
// effect only when the callback returns IDOK. At that point Ann's telescope with its two stations
// gives two combinations, and the document is marked modified.
TEST(Combinations, FirstTimingMethodCreatesCombinationsAtCommit)
{
    TestDocument doc;
    CSettings& s = doc.m_settings;
    CObserver* ann = AddObserver(s, "Ann");
    CTelescope* t = AddTelescope(s, ann, "20 cm Newton");
    AddStation(s, t, "Home");
    AddStation(s, t, "Roof");
    s.EditTimingMethods(doc, [&](CObList& working) {
        // The method is linked to Ann both by name and by pointer, as the live methods are.
        CTimingMethod* m = new CTimingMethod;
        m->m_strObserver = "Ann";
        m->m_pObserver = ann;
        m->m_strLine = "m";
        working.AddTail(m);
        return IDOK;
    });
    EXPECT_EQ(s.m_nCombinations, 2);
    EXPECT_TRUE(doc.m_bModified);
}
