/*
 * Checks the reader of two stored values that belong together: the commands shown without images,
 * and a map from menu commands to image numbers. Most tests hand Read either hand-written bytes or
 * bytes a container's own Serialize produced, then compare the two lists it offers. The two values
 * are accepted or refused as a pair, so damage in one also empties the result of the other.
 */
#include "foundation/CVrxPStoredCommandImages.h"

#include "collections/CMap.h"
#include "foundation/CVrxPArchivedValue.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<BYTE>;

// Runs the container's own Serialize through an archive, so the expected bytes follow the
// container's format and not a copy of it kept here.
template <class Container>
Bytes Archived(Container& container)
{
    Bytes bytes;
    EXPECT_TRUE(CVrxPArchivedValue::Store(bytes, CVrxPArchivedValue::growBytes,
                                          [&container](CArchive& ar) { container.Serialize(ar); }));
    return bytes;
}

BOOL Read(CVrxPStoredCommandImages& stored, const Bytes& withoutImages, const Bytes& menuImages)
{
    return stored.Read(withoutImages.data(), static_cast<UINT>(withoutImages.size()), menuImages.data(),
                       static_cast<UINT>(menuImages.size()));
}

TEST(CVrxPStoredCommandImages, TwoCommandsWithoutImagesAreTenBytesAndComeBack)
{
    CList<UINT, UINT> withoutImages;
    withoutImages.AddTail(32772);
    withoutImages.AddTail(32771);
    CMap<UINT, UINT, int, int> menuImages;
    menuImages[300] = 12;
    const Bytes list = Archived(withoutImages);
    // A 16-bit count, then four bytes per id, low byte first: 32772 is 0x8004, stored as 4, 0x80,
    // 0, 0. Two ids make 2 + 2 * 4 = 10 bytes.
    EXPECT_EQ((Bytes{2, 0, 4, 0x80, 0, 0, 3, 0x80, 0, 0}), list);
    CVrxPStoredCommandImages stored;
    ASSERT_TRUE(Read(stored, list, Archived(menuImages)));
    EXPECT_EQ((std::vector<UINT>{32772, 32771}), stored.GetCommandsWithoutImages());
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{300, 12}}), stored.GetMenuUserImages());
}

TEST(CVrxPStoredCommandImages, ValuesTheManagerNeverWritesAreRefusedWhole)
{
    // Command 5 has no image; command 9 has image 3. Each case below breaks one rule against this
    // valid pair or against an empty list.
    const Bytes goodList = {1, 0, 5, 0, 0, 0};
    const Bytes goodMap = {1, 0, 9, 0, 0, 0, 3, 0, 0, 0};
    // In the last case command 5 is stored with -1 and then with 3. A map filled from these bytes
    // would keep only the 3, so the entries have to be judged as they are stored, not after
    // loading into a map.
    const struct
    {
        const char* what;
        Bytes list;
        Bytes map;
    } cases[] = {
        {"list cut short", {2, 0, 5, 0, 0, 0, 6}, goodMap},
        {"map cut short", goodList, {1, 0, 9, 0, 0, 0, 3}},
        {"empty map value", goodList, {}},
        {"command listed twice", {2, 0, 5, 0, 0, 0, 5, 0, 0, 0}, goodMap},
        {"negative image", goodList, {1, 0, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"image for a command without images", goodList, {1, 0, 5, 0, 0, 0, 3, 0, 0, 0}},
        {"bytes after the list", {1, 0, 5, 0, 0, 0, 0}, goodMap},
        {"map lists a command twice", {0, 0}, {2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0}},
        {"negative image overwritten by a later one", {0, 0},
         {2, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        CVrxPStoredCommandImages stored;
        EXPECT_FALSE(Read(stored, c.list, c.map)) << c.what;
        EXPECT_TRUE(stored.GetCommandsWithoutImages().empty()) << c.what;
        EXPECT_TRUE(stored.GetMenuUserImages().empty()) << c.what;
    }
    CVrxPStoredCommandImages stored;
    EXPECT_TRUE(Read(stored, goodList, goodMap));
}

TEST(CVrxPStoredCommandImages, MenuImagesComeBackInStoredOrder)
{
    // The commands 40, 2, 17 are neither rising nor falling, so a reader that sorted them would
    // fail. Image 0 is valid; only negative numbers are refused.
    const Bytes map = {3, 0, 40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0};
    CVrxPStoredCommandImages stored;
    ASSERT_TRUE(Read(stored, {0, 0}, map));
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{{40, 1}, {2, 7}, {17, 0}}), stored.GetMenuUserImages());
}

TEST(CVrxPStoredCommandImages, AMapTheManagerWritesIsReadAsItsOwnEntries)
{
    CMap<UINT, UINT, int, int> menuImages;
    for (UINT nCommand = 32768; nCommand < 32800; ++nCommand)
        menuImages[nCommand] = static_cast<int>(nCommand % 7);
    CVrxPStoredCommandImages stored;
    ASSERT_TRUE(Read(stored, {0, 0}, Archived(menuImages)));
    ASSERT_EQ(32u, stored.GetMenuUserImages().size());
    // The order in which the map writes its entries is not fixed here, so each pair is looked up
    // in the source map instead of compared by position.
    for (const std::pair<UINT, int>& image : stored.GetMenuUserImages())
    {
        int nImage = -1;
        EXPECT_TRUE(menuImages.Lookup(image.first, nImage)) << image.first;
        EXPECT_EQ(nImage, image.second) << image.first;
    }
}
} // namespace
