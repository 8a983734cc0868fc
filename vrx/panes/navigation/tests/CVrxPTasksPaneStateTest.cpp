/*
 * Checks the byte form of a tasks pane's saved settings: docking part, nine metrics, page, page
 * names and caption, in that order. Write must give the hand-written value twoTaskPages, and Read
 * must take it back, take shorter older forms by its two flags, and refuse damaged ones without
 * touching what the object held.
 */
#include "panes/navigation/CVrxPTasksPaneState.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<BYTE>;

CVrxPTasksPaneState TwoPages()
{
    CVrxPTasksPaneState state;
    state.alignment = 0x2000;
    state.visible = TRUE;
    // A -1 is stored like any other metric, as four 0xFF bytes, and is the lowest value Read
    // accepts.
    state.metrics = {10, -1, 15, -1, -1, -1, 12, -1, 3};
    state.page = 1;
    state.pageNames = {"Tasks", "Find"};
    state.caption = "Pane";
    return state;
}

const Bytes twoTaskPages = {
    0x00, 0x20, 0, 0, 1, 0, 0, 0,                         // docked at one side, visible
    10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 15, 0, 0, 0,     // margins, group spacing
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,       // caption height and margin
    0xFF, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0,                  // caption margin, task indent
    0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0,                   // icon gap, task spacing
    1, 0, 0, 0,                                           // page
    2, 0, 5, 'T', 'a', 's', 'k', 's', 4, 'F', 'i', 'n', 'd', // names
    4, 'P', 'a', 'n', 'e'};                               // caption

TEST(CVrxPTasksPaneState, StoresTheDockingPartMetricsPageNamesAndCaption)
{
    Bytes bytes;
    ASSERT_TRUE(TwoPages().Write(bytes));
    EXPECT_EQ(twoTaskPages, bytes);
    CVrxPTasksPaneState read;
    // The first flag says that the value goes on after the docking part, the second that a caption
    // ends it.
    ASSERT_TRUE(read.Read(bytes.data(), static_cast<UINT>(bytes.size()), TRUE, TRUE));
    EXPECT_TRUE(read == TwoPages());
}

TEST(CVrxPTasksPaneState, OlderValuesAreReadUpToWhereTheyEnd)
{
    // The caption takes 5 bytes, a length byte and Pane.
    const Bytes withoutCaption(twoTaskPages.begin(), twoTaskPages.end() - 5);
    CVrxPTasksPaneState read;
    read.caption = "Own";
    ASSERT_TRUE(read.Read(withoutCaption.data(), static_cast<UINT>(withoutCaption.size()), TRUE, FALSE));
    EXPECT_EQ(CString("Own"), read.caption);
    EXPECT_EQ(TwoPages().pageNames, read.pageNames);

    // Alignment and visibility take four bytes each; the metrics start at byte 8.
    const Bytes dockingOnly(twoTaskPages.begin(), twoTaskPages.begin() + 8);
    CVrxPTasksPaneState older;
    ASSERT_TRUE(older.Read(dockingOnly.data(), static_cast<UINT>(dockingOnly.size()), FALSE, FALSE));
    EXPECT_EQ(0x2000u, older.alignment);
    EXPECT_EQ(0, older.page);
    EXPECT_TRUE(older.pageNames.empty());
    // A value of the newest form read by an older workspace's rules.
    ASSERT_TRUE(older.Read(twoTaskPages.data(), static_cast<UINT>(twoTaskPages.size()), FALSE, TRUE));
    EXPECT_TRUE(older.pageNames.empty());
}

TEST(CVrxPTasksPaneState, KeyNamesCarryTheBarIdAndTheIndexInHexadecimal)
{
    EXPECT_EQ(CString("Path\\VrxPTasksPane-1234"), CVrxPTasksPaneState::KeyName("Path\\", 1234));
    // Index 10 follows the decimal id as a.
    EXPECT_EQ(CString("Path\\VrxPTasksPane-1234a"), CVrxPTasksPaneState::KeyName("Path\\", 1234, 10));
    EXPECT_EQ(CString("VrxPTasksPane-70"), CVrxPTasksPaneState::KeyName("", 7, 0));
}

TEST(CVrxPTasksPaneState, DamagedValuesAreRefusedKeepingWhatWasHeld)
{
    // Offsets: metrics from 8, page at 44, names at 48, caption at 61. Patching byte 12 makes the
    // second metric -2, byte 10 makes the first 65546, and byte 47 is the top byte of the page, so
    // 0x80 makes it negative.
    const auto Patched = [](size_t nAt, BYTE value) {
        Bytes bytes = twoTaskPages;
        bytes[nAt] = value;
        return bytes;
    };
    Bytes longer = twoTaskPages;
    longer.push_back(0);
    Bytes manyNames(twoTaskPages.begin(), twoTaskPages.begin() + 48);
    // A count of 0xFFFF announces a 32-bit count, here 0x7FFFFFFF, while a single name of one
    // letter follows.
    manyNames.insert(manyNames.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'A'});
    const struct
    {
        const char* name;
        Bytes bytes;
    } damaged[] = {
        {"empty", {}},
        {"cut in the docking part", Bytes(twoTaskPages.begin(), twoTaskPages.begin() + 6)},
        {"cut in the metrics", Bytes(twoTaskPages.begin(), twoTaskPages.begin() + 20)},
        {"cut in a name", Bytes(twoTaskPages.begin(), twoTaskPages.begin() + 54)},
        {"cut in the caption", Bytes(twoTaskPages.begin(), twoTaskPages.end() - 2)},
        {"bytes after the caption", longer},
        {"visible neither 0 nor 1", Patched(4, 2)},
        {"a metric below -1", Patched(12, 0xFE)},
        {"a metric past any window's size", Patched(10, 0x01)},
        {"a metric far past any window's size", Patched(11, 0x7F)},
        {"a negative page", Patched(47, 0x80)},
        {"a name count far beyond the data", manyNames},
    };
    const CVrxPTasksPaneState held = TwoPages();
    for (const auto& value : damaged)
    {
        SCOPED_TRACE(value.name);
        // Starts as a full copy, so a field set before the damage was met would differ from held.
        CVrxPTasksPaneState read = held;
        EXPECT_FALSE(read.Read(value.bytes.data(), static_cast<UINT>(value.bytes.size()), TRUE, TRUE));
        EXPECT_TRUE(read == held);
    }
}
} // namespace
