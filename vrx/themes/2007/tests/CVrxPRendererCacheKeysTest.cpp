// The renderer cache's table of sizes: found from the first added, each
// size once, and never more than its bound.

#include "themes/2007/CVrxPRendererCacheKeys.h"

#include <gtest/gtest.h>

namespace
{

// Checks the table that gives each size an index in the order of adding. Append answers the new
// index or -1, FindKey answers that same index or -1, and the tests rely on an index staying put
// until RemoveAll.
SIZE Size(int cx, int cy)
{
    SIZE size = {cx, cy};
    return size;
}

TEST(RendererCacheKeys, AnEmptyTableFindsNothing)
{
    CVrxPRendererCacheKeys keys;
    EXPECT_EQ(-1, keys.FindKey(Size(0, 0)));
    EXPECT_EQ(0, keys.GetCount());
    EXPECT_FALSE(keys.IsFull());
}

TEST(RendererCacheKeys, ASizeMatchesOnlyInBothMembers)
{
    CVrxPRendererCacheKeys keys;
    EXPECT_EQ(0, keys.Append(Size(20, 16)));
    EXPECT_EQ(1, keys.Append(Size(16, 20)));
    EXPECT_EQ(2, keys.Append(Size(20, 17)));
    const struct
    {
        SIZE key;
        int nIndex;
    } cases[] = {{Size(20, 16), 0}, {Size(16, 20), 1}, {Size(20, 17), 2}, {Size(16, 16), -1}, {Size(21, 16), -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.nIndex, keys.FindKey(c.key)) << c.key.cx << " x " << c.key.cy;
}

TEST(RendererCacheKeys, AnExistingSizeIsNotAddedAgain)
{
    CVrxPRendererCacheKeys keys;
    ASSERT_EQ(0, keys.Append(Size(5, 6)));
    // Append answers -1 here although the table has room, so -1 alone does not mean full; IsFull
    // tells the two apart.
    EXPECT_EQ(-1, keys.Append(Size(5, 6)));
    EXPECT_EQ(1, keys.GetCount());
}

TEST(RendererCacheKeys, AFullTableRefusesAndKeepsItsSizesInPlace)
{
    CVrxPRendererCacheKeys keys;
    // Widths run from 1 to maxKeys at one height, so index i holds (i + 1, 10) and no size is
    // refused as a repeat before the bound is reached.
    for (int i = 0; i < CVrxPRendererCacheKeys::maxKeys; i++)
        ASSERT_EQ(i, keys.Append(Size(i + 1, 10)));
    EXPECT_TRUE(keys.IsFull());
    EXPECT_EQ(-1, keys.Append(Size(1000, 10)));
    EXPECT_EQ(-1, keys.FindKey(Size(1000, 10)));
    EXPECT_EQ(0, keys.FindKey(Size(1, 10)));
    EXPECT_EQ(CVrxPRendererCacheKeys::maxKeys - 1, keys.FindKey(Size(CVrxPRendererCacheKeys::maxKeys, 10)));

    keys.RemoveAll();
    EXPECT_EQ(0, keys.GetCount());
    // (2, 10) was at index 1 before RemoveAll; the next size added starts again at 0.
    EXPECT_EQ(-1, keys.FindKey(Size(2, 10)));
    EXPECT_EQ(0, keys.Append(Size(1000, 10)));
}

} // namespace
