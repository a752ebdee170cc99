// CObList: positions stay valid, the list never deletes, typed reading.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "ArchiveFixtures.h"

namespace {

// Joins each item's m_strName from head to tail, so a list's order can be compared as one string
// such as "abcd".
std::string Names(const CTypedObList<CItem>& list)
{
    std::string out;
    // GetNext returns the item at pos and moves pos on, to null after the tail, which ends the
    // loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out += list.GetNext(pos)->m_strName.c_str();
    return out;
}

}  // namespace

TEST(CObList, PositionsAndEdits)
{
    CItem a("a"), b("b"), c("c"), d("d");
    CTypedObList<CItem> list;
    EXPECT_TRUE(list.IsEmpty());
    // pb is kept to remove b later by position.
    const POSITION pb = list.AddTail(&b);
    list.AddHead(&a);
    const POSITION pd = list.AddTail(&d);
    // Puts c between b and d, giving a b c d.
    list.InsertBefore(pd, &c);
    EXPECT_EQ(Names(list), "abcd");
    EXPECT_EQ(list.GetCount(), 4);

    list.RemoveAt(pb);  // the other positions stay valid
    EXPECT_EQ(list.GetAt(pd), &d);
    // Putting b back right after a restores a b c d.
    list.InsertAfter(list.Find(&a), &b);
    EXPECT_EQ(Names(list), "abcd");
    list.InsertAfter(nullptr, &a);   // null: at the tail
    list.InsertBefore(nullptr, &d);  // null: at the head
    // d went in at the head and a at the tail of a b c d.
    EXPECT_EQ(Names(list), "dabcda");

    EXPECT_EQ(list.Find(&a), list.FindIndex(1));
    // Given a start position, Find searches only after it, so it reaches the second a at the tail,
    // index 5.
    EXPECT_EQ(list.Find(&a, list.FindIndex(1)), list.GetTailPosition());
    EXPECT_EQ(list.Find(&a, list.GetTailPosition()), nullptr);
    // Six items have indexes 0 to 5, so 6 and -1 give null.
    EXPECT_EQ(list.FindIndex(6), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.IndexOf(&a), 1);  // the first of two
    EXPECT_EQ(list.IndexOf(&d), 0);
    EXPECT_EQ(list.IndexOf(&c), 3);
    EXPECT_EQ(list.IndexOf(nullptr), -1);

    // The head d becomes c; RemoveHead then returns that c and RemoveTail the a at the tail,
    // leaving a b c d.
    list.SetAt(list.FindIndex(0), &c);
    EXPECT_EQ(list.RemoveHead(), &c);
    EXPECT_EQ(list.RemoveTail(), &a);
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetTail(), &d);

    std::string backwards;
    // GetPrev returns the item and moves pos toward the head.
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards += list.GetPrev(pos)->m_strName.c_str();
    EXPECT_EQ(backwards, "dcba");

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    // On an empty list these throw std::out_of_range instead of returning null.
    EXPECT_THROW(list.GetHead(), std::out_of_range);
    EXPECT_THROW(list.RemoveTail(), std::out_of_range);
}

// FindIndex starts from the index it found last: after each change of the
// list, and in every order of asking, it still finds what a walk from the
// head finds (a position remembered across a removal would be freed memory).
TEST(CObList, FindIndexFindsTheWalkedPositionAfterEveryChange)
{
    // items owns every CItem; the list only holds the pointers.
    std::vector<std::unique_ptr<CItem>> items;
    CTypedObList<CItem> list;
    auto add = [&](bool head) {
        items.push_back(std::make_unique<CItem>("x"));
        return head ? list.AddHead(items.back().get()) : list.AddTail(items.back().get());
    };
    for (int i = 0; i < 10; ++i)
        add(false);
    // The reference answer: steps index times from the head; a negative index, or one past the
    // end, yields null.
    auto walked = [&list](int index) {
        POSITION pos = index >= 0 ? list.GetHeadPosition() : nullptr;
        while (pos && index-- > 0)
            list.GetNext(pos);
        return pos;
    };
    auto checkAll = [&](const char* after) {
        SCOPED_TRACE(after);
        const int n = list.GetCount();
        // Jumps near the middle, to both ends and just out of range (-1 and n) ask from every
        // direction, then the two loops sweep forward and backward.
        for (const int index : {n / 2, n / 2 + 1, n / 2 - 1, 0, n - 1, 1, n - 2, n / 2, -1, n})
            EXPECT_EQ(list.FindIndex(index), walked(index)) << index;
        for (int index = 0; index < n; ++index)
            EXPECT_EQ(list.FindIndex(index), walked(index)) << index;
        for (int index = n - 1; index >= 0; --index)
            EXPECT_EQ(list.FindIndex(index), walked(index)) << index;
    };
    checkAll("filled");
    // Each FindIndex before a change sets the remembered index, so the change that follows is the
    // one that would leave it stale.
    list.FindIndex(5);
    add(true);
    checkAll("one added at the head");
    list.FindIndex(5);
    // Removes the very node just found, whose remembered position would point at freed memory.
    list.RemoveAt(list.FindIndex(5));
    checkAll("the one found removed");
    list.FindIndex(7);
    // items.front() is already in the list, so this adds a second copy of the same pointer.
    list.InsertBefore(list.FindIndex(3), items.front().get());
    checkAll("one inserted before it");
    list.FindIndex(list.GetCount() - 1);
    list.RemoveTail();
    checkAll("the tail removed");
    list.FindIndex(0);
    list.RemoveHead();
    checkAll("the head removed");
    list.FindIndex(4);
    list.RemoveAll();
    // Nothing is left at index 0 although index 4 was remembered.
    EXPECT_EQ(list.FindIndex(0), nullptr);
    add(false);
    checkAll("emptied and one added");
}

// Random edits against a standard container as the model: after every step
// FindIndex answers what the model holds at random indexes (the cache of the
// index found last must never outlive a change that moves the indexes), and
// now and then a walk each way checks the whole list. A fixed seed keeps the
// run the same every time.
TEST(CObList, FindIndexAgreesWithAModelThroughRandomEdits)
{
    std::mt19937 random(71);
    // Uniform draw from 0 to n - 1.
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<std::unique_ptr<CItem>> pool;
    // pool owns every item, including those read from the archive, because the list never deletes.
    auto fresh = [&pool] {
        pool.push_back(std::make_unique<CItem>("x"));
        return pool.back().get();
    };
    CItem stored1("s1"), stored2("s2");
    CTypedObList<CItem> source;
    source.AddTail(&stored1);
    source.AddTail(&stored2);
    // A two-item archive, stored once and read again each time case 12 runs.
    const auto bytes = Store([&](CArchive& ar) { source.Serialize(ar); });

    CTypedObList<CItem> list;
    std::vector<CItem*> model;
    auto at = [&](int i) { return list.FindIndex(i); };
    for (int step = 0; step < 4000; ++step) {
        const int n = static_cast<int>(model.size());
        // With n = 0, i is 0 and only operations that need no existing item run.
        const int i = n > 0 ? below(n) : 0;
        // 0 to 3 add at an end, 4 and 5 insert beside i, 6 to 8 remove at i, 9 and 10 remove an
        // end, 11 replaces, 12 reads the archive, 13 copies out and refills; on an empty list all
        // but 0 to 3 and 12 are drawn again from 0 to 3.
        int op = below(14);
        if (n == 0 && op >= 4 && op != 12)
            op = below(4);
        switch (op) {
        case 0:
            model.insert(model.begin(), fresh());
            list.AddHead(model.front());
            break;
        case 1:
            model.push_back(fresh());
            list.AddTail(model.back());
            break;
        case 2:
            model.insert(model.begin(), fresh());
            list.InsertBefore(nullptr, model.front());
            break;
        case 3:
            model.push_back(fresh());
            list.InsertAfter(nullptr, model.back());
            break;
        case 4:
            model.insert(model.begin() + i, fresh());
            // The model changes first, but at(i) still looks at the unchanged list, so the new
            // item lands at index i in both.
            list.InsertBefore(at(i), model[static_cast<std::size_t>(i)]);
            break;
        case 5:
            model.insert(model.begin() + i + 1, fresh());
            list.InsertAfter(at(i), model[static_cast<std::size_t>(i) + 1]);
            break;
        case 6:
        case 7:
            list.RemoveAt(at(i));
            model.erase(model.begin() + i);
            break;
        case 8:
            // Every item pointer here is distinct, so Find returns the node at index i.
            list.RemoveAt(list.Find(model[static_cast<std::size_t>(i)]));
            model.erase(model.begin() + i);
            break;
        case 9:
            EXPECT_EQ(list.RemoveHead(), model.front());
            model.erase(model.begin());
            break;
        case 10:
            EXPECT_EQ(list.RemoveTail(), model.back());
            model.pop_back();
            break;
        case 11: {
            CItem* item = fresh();
            list.SetAt(at(i), item);
            model[static_cast<std::size_t>(i)] = item;
            break;
        }
        case 12: {  // an archive read appends
            CMemFile file(bytes);
            CArchive ar(&file, CArchive::load);
            // SerializeOwned appends after the n items already there; the loop skips those n and
            // hands the new ones to pool and the model.
            list.SerializeOwned(ar);
            ar.Close();
            POSITION pos = list.GetHeadPosition();
            for (int skip = 0; skip < n; ++skip)
                list.GetNext(pos);
            while (pos) {
                pool.emplace_back(list.GetNext(pos));
                model.push_back(pool.back().get());
            }
            break;
        }
        default: {  // copied out, emptied and filled again from the copy
            // Seven times in eight this does nothing.
            if (below(8) != 0)
                break;
            CTypedObList<CItem> copy;
            for (POSITION pos = list.GetHeadPosition(); pos;)
                copy.AddTail(list.GetNext(pos));
            list.RemoveAll();
            // Straight after RemoveAll every index must give null, whatever index was remembered.
            EXPECT_EQ(list.FindIndex(i), nullptr);
            for (POSITION pos = copy.GetHeadPosition(); pos;)
                list.AddTail(copy.GetNext(pos));
            break;
        }
        }
        ASSERT_EQ(list.GetCount(), static_cast<int>(model.size())) << "step " << step;
        const int count = list.GetCount();
        for (int ask = 0; ask < 3; ++ask) {
            // Draws -1 to count, so asks may fall just outside either end.
            const int index = below(count + 2) - 1;
            const POSITION pos = list.FindIndex(index);
            CItem* const expected = index < 0 || index >= count ? nullptr : model[static_cast<std::size_t>(index)];
            ASSERT_EQ(pos ? list.GetAt(pos) : nullptr, expected) << "step " << step << ", index " << index << " of " << count;
            ASSERT_EQ(pos == nullptr, expected == nullptr) << "step " << step << ", index " << index;
        }
        // Every 50 steps both walks are compared with the model, which checks the backward links
        // as well as the forward ones.
        if (step % 50 == 0) {
            std::vector<CItem*> forwards, backwards;
            for (POSITION pos = list.GetHeadPosition(); pos;)
                forwards.push_back(list.GetNext(pos));
            for (POSITION pos = list.GetTailPosition(); pos;)
                backwards.insert(backwards.begin(), list.GetPrev(pos));
            ASSERT_EQ(forwards, model) << "step " << step;
            ASSERT_EQ(backwards, model) << "step " << step;
        }
    }
}

TEST(CObList, ReadingAppendsToWhatIsThere)
{
    // Reset so the final check shows whether every item made in the block has been destroyed.
    LiveCount::live = 0;
    {
        CItem x("x");
        CTypedObList<CItem> source;
        source.AddTail(&x);
        const auto bytes = Store([&](CArchive& ar) { source.Serialize(ar); });
        // The stored bytes must match those built with the Bytes helper: a count of 1, a new-class
        // record for CItem, the name and two 16-bit zeros.
        EXPECT_EQ(bytes, Bytes().u16(1).newClass("CItem", 12).str("x").u16(0).u16(0).data());

        CItem keep("k");
        CTypedObList<CItem> target;
        target.AddTail(&keep);
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        // Reading into a list that already holds k appends after it rather than replacing it.
        target.SerializeOwned(ar);
        ar.Close();
        EXPECT_EQ(Names(target), "kx");
        // The list never deletes, so the item created by the load is deleted here; otherwise the
        // count at the end would not return to 0.
        delete target.GetTail();
    }
    EXPECT_EQ(LiveCount::live, 0);
}
