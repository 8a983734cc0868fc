/*
 * Checks the linked list, its string and object variants, and the typed wrapper. Integer lists are
 * mostly compared by walking them, in places both ways, so that a broken link in either direction
 * is caught. The remaining tests cover positions the list must refuse, adding a list to itself,
 * and heavy reuse of nodes.
 */
#include "collections/CList.h"
#include "collections/CObList.h"
#include "collections/CStringList.h"
#include "collections/CTypedPtrList.h"

#include "collections/tests/CItem.h"
#include "core/tests/ThrowsInvalidArg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Forward(const CList<int, int>& list)
{
    std::vector<int> values;
    // GetNext returns the current element and moves pos on, leaving NULL after the tail, so the
    // loop needs no step of its own.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        values.push_back(list.GetNext(pos));
    return values;
}

std::vector<int> Backward(const CList<int, int>& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        values.push_back(list.GetPrev(pos));
    return values;
}

} // namespace

TEST(CListTest, KeepsInsertionOrder)
{
    CList<int, int> list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(2);
    POSITION pos3 = list.AddTail(3);
    list.AddHead(1);
    list.InsertAfter(pos3, 5);
    list.InsertBefore(list.Find(5), 4);
    // NULL is accepted here, unlike in GetAt: InsertBefore then adds at the head, and InsertAfter
    // below adds at the tail.
    list.InsertBefore(NULL, 0);
    list.InsertAfter(NULL, 6);
    EXPECT_EQ(7, list.GetCount());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), Forward(list));
    EXPECT_EQ((std::vector<int>{6, 5, 4, 3, 2, 1, 0}), Backward(list));
    EXPECT_EQ(0, list.GetHead());
    EXPECT_EQ(6, list.GetTail());
    EXPECT_EQ(3, list.GetAt(pos3));
    // The position taken when 3 was added still names that node after the insertions around it,
    // now at index 3.
    list.SetAt(pos3, 33);
    EXPECT_EQ(33, list.GetAt(list.FindIndex(3)));
}

TEST(CListTest, FindsByValueAndIndex)
{
    CList<int, int> list;
    for (int value : {7, 8, 7, 9})
        list.AddTail(value);
    POSITION first = list.Find(7);
    ASSERT_NE(nullptr, first);
    // The search starts after the given position, so it finds the second 7, at index 2, rather
    // than the same node again.
    POSITION second = list.Find(7, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second, list.FindIndex(2));
    EXPECT_EQ(nullptr, list.Find(7, second));
    EXPECT_EQ(nullptr, list.Find(42));
    EXPECT_EQ(nullptr, list.FindIndex(4));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
}

TEST(CListTest, RemovesWhileWalking)
{
    CList<int, int> list;
    for (int i = 0; i < 25; ++i)
        list.AddTail(i);
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    {
        // GetNext must move pos on before the node is removed, since a removed position can no
        // longer be followed.
        POSITION current = pos;
        if (list.GetNext(pos) % 3 != 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ((std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24}), Forward(list));
    EXPECT_EQ(0, list.RemoveHead());
    EXPECT_EQ(24, list.RemoveTail());
    EXPECT_EQ((std::vector<int>{3, 6, 9, 12, 15, 18, 21}), Forward(list));
    EXPECT_EQ((std::vector<int>{21, 18, 15, 12, 9, 6, 3}), Backward(list));
}

TEST(CListTest, RefusesPositionsItDoesNotHold)
{
    // Blocks of 4 spread the ten nodes over three blocks, so telling good positions from bad
    // involves more than one address range.
    CList<int, int> list(4);
    CList<int, int> other;
    for (int i = 0; i < 10; ++i)
    {
        list.AddTail(i);
        other.AddTail(i);
    }
    POSITION foreign = other.GetHeadPosition();
    POSITION removed = list.FindIndex(5);
    list.RemoveAt(removed);
    // One byte into a live node: inside a block, but not at the start of a slot.
    POSITION misaligned = reinterpret_cast<POSITION>(reinterpret_cast<char*>(list.GetHeadPosition()) + 1);
    int local = 0;
    POSITION wild = reinterpret_cast<POSITION>(&local);

    for (POSITION bad : {static_cast<POSITION>(NULL), foreign, removed, misaligned, wild})
    {
        // GetNext and GetPrev take the position by reference, so they get a copy and bad stays
        // intact for the later calls.
        POSITION pos = bad;
        EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetNext(pos); }));
        EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetPrev(pos); }));
        EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetAt(bad); }));
        EXPECT_TRUE(ThrowsInvalidArg([&] { list.SetAt(bad, 1); }));
        EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveAt(bad); }));
        // Ten elements less the one removed above; no refused call may change the count.
        EXPECT_EQ(9, list.GetCount());
    }
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.InsertAfter(foreign, 1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.Find(1, foreign); }));

    // Taken while the node was live, to show that RemoveAll ends the validity of old positions.
    POSITION old = list.GetHeadPosition();
    list.RemoveAll();
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetAt(old); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetTail(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveTail(); }));
    // The cast picks the overload that takes a list rather than an element.
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.AddTail(static_cast<const CList<int, int>*>(nullptr)); }));
}

TEST(CListTest, AddsWholeListsIncludingItself)
{
    CList<int, int> list;
    CList<int, int> other;
    list.AddTail(1);
    list.AddTail(2);
    other.AddTail(8);
    other.AddTail(9);
    // The added list keeps its own order at the head: 8, 9 and then 1, 2, not 9, 8.
    list.AddHead(&other);
    EXPECT_EQ((std::vector<int>{8, 9, 1, 2}), Forward(list));
    list.AddTail(&other);
    EXPECT_EQ((std::vector<int>{8, 9, 1, 2, 8, 9}), Forward(list));
    // The list grows while it is being read, so the copying has to stop after the original
    // elements: two here, and four in the AddHead below.
    other.AddTail(&other);
    EXPECT_EQ((std::vector<int>{8, 9, 8, 9}), Forward(other));
    other.AddHead(&other);
    EXPECT_EQ((std::vector<int>{8, 9, 8, 9, 8, 9, 8, 9}), Forward(other));
}

TEST(CListTest, ReusesNodesAcrossManyChanges)
{
    CList<int, int> list(3);
    for (int round = 0; round < 50; ++round)
    {
        for (int i = 0; i < 40; ++i)
            list.AddTail(round * 100 + i);
        // Taking off 39 of the 40 new elements leaves the first, round * 100, and hands back nodes
        // for the next round to use.
        for (int i = 0; i < 39; ++i)
            list.RemoveTail();
    }
    EXPECT_EQ(50, list.GetCount());
    // The survivors are 0, 100, 200 and so on up to 4900, in the order of the rounds.
    int expected = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL; expected += 100)
        EXPECT_EQ(expected, list.GetNext(pos));
}

TEST(CListTest, HoldsStringsAndFindsThemByText)
{
    CStringList list;
    list.AddTail("beta");
    list.AddHead(CString("alpha"));
    list.AddTail("gamma");
    // A literal finds the stored string by its text, not its address; the next check shows that
    // case matters.
    EXPECT_EQ(list.FindIndex(1), list.Find("beta"));
    EXPECT_EQ(nullptr, list.Find("BETA"));
    EXPECT_EQ("alpha", list.RemoveHead());
    EXPECT_EQ("gamma", list.GetTail());
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CStringList)));
    EXPECT_TRUE(list.IsSerializable());
}

TEST(CListTest, TypedListCastsItsElements)
{
    CItem one(1), two(2), three(3);
    CTypedPtrList<CObList, CItem*> list;
    list.AddTail(&two);
    list.AddHead(&one);
    list.InsertAfter(list.Find(&two), &three);
    int sum = 0;
    // Each value becomes the next decimal digit, so the sum also proves the order: 1, then 12,
    // then 123.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        sum = sum * 10 + list.GetNext(pos)->m_nValue;
    EXPECT_EQ(123, sum);
    EXPECT_EQ(&one, list.GetHead());
    // Overwrites the tail's pointer in place, so the tail now refers to one and RemoveTail returns
    // that. The items are local variables, which the list must never delete.
    list.GetTail() = &one;
    EXPECT_EQ(&one, list.RemoveTail());
    EXPECT_EQ(2, list.GetCount());
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObList)));
}
