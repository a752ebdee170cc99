// The star list's assignment, which the Stars dialog copies through.

#include <gtest/gtest.h>

#include <vector>

#include "predictions/Stars.h"

namespace {

std::vector<int> Indexes(const CStars& stars)
{
    std::vector<int> indexes;
    for (POSITION pos = stars.m_list.GetHeadPosition(); pos != nullptr;)
        indexes.push_back(stars.m_list.GetNext(pos)->m_nIndex);
    return indexes;
}

void Fill(CStars& stars, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        stars.m_list.AddTail(new CStarList(i));
    stars.m_nCount = static_cast<int>(indexes.size());
}

TEST(Stars, AssignmentCopiesTheSwitchesAndReversesTheEntries)
{
    CStars source;
    Fill(source, {10, 20, 30});
    source.m_nMode = 1;
    source.m_bPredictStars = 0;
    source.m_nPosition = 2;
    CStars copy;
    Fill(copy, {99});
    copy = source;
    EXPECT_EQ(Indexes(copy), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(copy.m_nCount, 3);
    EXPECT_EQ(copy.m_nMode, 1);
    EXPECT_EQ(copy.m_bPredictStars, 0);
    EXPECT_EQ(copy.m_nPosition, 2);
    // Back again: the first order.
    CStars back;
    back = copy;
    EXPECT_EQ(Indexes(back), (std::vector<int>{10, 20, 30}));
    // Entries are the copy's own.
    EXPECT_NE(copy.m_list.GetHead(), source.m_list.GetTail());

    CStars& same = copy;
    copy = same;
    EXPECT_EQ(Indexes(copy), (std::vector<int>{30, 20, 10}));
}

// Only the first m_nCount entries are copied, and never more than the list holds.
TEST(Stars, AssignmentCopiesTheCountedEntriesOnly)
{
    CStars source;
    Fill(source, {10, 20, 30});
    source.m_nCount = 2;
    CStars copy;
    copy = source;
    EXPECT_EQ(Indexes(copy), (std::vector<int>{20, 10}));
    source.m_nCount = 5;
    copy = source;
    EXPECT_EQ(Indexes(copy), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(copy.m_nCount, 3);
}

}  // namespace
