/*
 * Checks the command manager's image assignments, its list of commands shown without an image and
 * its menu images, in memory and through the registry. The manager is one shared object reached
 * through Get, so the fixture clears it and deletes the test key around each test. The storing
 * test reads the raw registry values as well as restoring them, which fixes the stored form. The
 * damage tests write broken values by hand and expect the restore to fail.
 */
#include "foundation/CVrxPCommandManager.h"

#include "foundation/CVrxPRegistryHolder.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
const char commandProfile[] = "Software\\korvo vrx command tests\\";
// StoreState is given the profile path and writes under this key, so the path must end in a
// backslash.
const char commandKey[] = "Software\\korvo vrx command tests\\VrxCommandManager";

class CommandManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Also done before each test, since a run that broke off may have left the key behind, and
        // MissingKeyChangesNothing needs it gone.
        SHDeleteKey(HKEY_CURRENT_USER, "Software\\korvo vrx command tests");
        CVrxPCommandManager::Get().Clear();
    }
    void TearDown() override
    {
        CVrxPCommandManager::Get().Clear();
        SHDeleteKey(HKEY_CURRENT_USER, "Software\\korvo vrx command tests");
    }
};

TEST_F(CommandManagerTest, StandardImageWinsOverALaterUserImage)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    // The last argument tells a user image (TRUE) from a standard one (FALSE). Once the command
    // has standard image 7, the later user image 3 is not taken.
    manager.AssignImage(100, 7, FALSE);
    manager.AssignImage(100, 3, TRUE);
    EXPECT_EQ(7, manager.ImageIndexOf(100, FALSE));
    EXPECT_EQ(-1, manager.ImageIndexOf(100, TRUE));
    // The other way round the first assignment holds too: after user image 4, the standard lookup
    // still finds nothing.
    manager.AssignImage(101, 4, TRUE);
    manager.AssignImage(101, 9, FALSE);
    EXPECT_EQ(4, VrxPCommandImage(101, TRUE));
    EXPECT_EQ(-1, VrxPCommandImage(101, FALSE));
    manager.ForgetUserImage(101);
    EXPECT_EQ(-1, manager.ImageIndexOf(101, TRUE));
}

TEST_F(CommandManagerTest, CommandZeroAndMinusOneGetNoImage)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    manager.AssignImage(0, 1, FALSE);
    manager.AssignImage(static_cast<UINT>(-1), 1, FALSE);
    EXPECT_EQ(-1, manager.ImageIndexOf(0, FALSE));
    EXPECT_EQ(-1, manager.ImageIndexOf(static_cast<UINT>(-1), FALSE));
}

TEST_F(CommandManagerTest, HidingTwiceListsTheCommandOnce)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    manager.SetShowImage(200, TRUE, 5);
    EXPECT_EQ(5, manager.MenuUserImageOf(200));
    // Hidden twice but shown once below: had the command been listed twice, one entry would be
    // left and it would still count as hidden. Hiding also drops its menu image 5.
    manager.SetShowImage(200, FALSE);
    manager.SetShowImage(200, FALSE);
    EXPECT_TRUE(manager.IsShownWithoutImage(200));
    EXPECT_EQ(-1, manager.MenuUserImageOf(200));
    manager.SetShowImage(200, TRUE);
    EXPECT_FALSE(manager.IsShownWithoutImage(200));
}

TEST_F(CommandManagerTest, StoresItsListsAsArchives)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    manager.SetShowImage(0x1234, FALSE);
    manager.SetShowImage(0x5678, FALSE);
    manager.SetShowImage(300, TRUE, 12);
    ASSERT_TRUE(manager.StoreState(commandProfile));

    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, commandKey, 0, KEY_READ, &hKey));
    // Larger than the values expected. The query sets nSize to the true length, and the resize
    // cuts the rest off before the comparison.
    std::vector<BYTE> bytes(64);
    DWORD nSize = static_cast<DWORD>(bytes.size());
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueEx(hKey, "CommandsWithoutImages", NULL, NULL, bytes.data(), &nSize));
    bytes.resize(nSize);
    // A 16-bit count, then each command as 32 bits, low byte first.
    EXPECT_EQ((std::vector<BYTE>{2, 0, 0x34, 0x12, 0, 0, 0x78, 0x56, 0, 0}), bytes);
    bytes.assign(64, 0);
    nSize = static_cast<DWORD>(bytes.size());
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueEx(hKey, "MenuUserImages", NULL, NULL, bytes.data(), &nSize));
    bytes.resize(nSize);
    // One pair: command 300 (0x012C) and its image 12, 32 bits each.
    EXPECT_EQ((std::vector<BYTE>{1, 0, 0x2C, 0x01, 0, 0, 12, 0, 0, 0}), bytes);
    RegCloseKey(hKey);

    manager.Clear();
    // Added after the clearing to show that restoring replaces the list rather than adding to it.
    manager.SetShowImage(999, FALSE);
    ASSERT_TRUE(manager.RestoreState(commandProfile));
    EXPECT_TRUE(manager.IsShownWithoutImage(0x1234));
    EXPECT_TRUE(manager.IsShownWithoutImage(0x5678));
    EXPECT_FALSE(manager.IsShownWithoutImage(999));
    EXPECT_EQ(12, manager.MenuUserImageOf(300));
}

TEST_F(CommandManagerTest, MissingKeyChangesNothing)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    manager.SetShowImage(77, FALSE);
    // SetUp deleted the key, so there is nothing to read; the hidden command set above must
    // survive the failure.
    EXPECT_FALSE(manager.RestoreState(commandProfile));
    EXPECT_TRUE(manager.IsShownWithoutImage(77));
}

TEST_F(CommandManagerTest, DamagedValueFailsTheRestore)
{
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(commandKey));
        // Announces five commands, but the two bytes that follow do not make up even one.
        const BYTE damaged[] = {5, 0, 1, 0};
        registry.WriteBinary("CommandsWithoutImages", damaged, sizeof(damaged));
    }
    EXPECT_FALSE(CVrxPCommandManager::Get().RestoreState(commandProfile));
}

// A damaged menu-image value takes nothing of either value.
TEST_F(CommandManagerTest, DamagedMenuImagesTakeNothing)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    manager.SetShowImage(77, FALSE);
    // Stores a good list with command 77 first, so that just the menu images are broken below. The
    // restore must then leave out 77, and also command 300, whose entry is complete in the damaged
    // value.
    ASSERT_TRUE(manager.StoreState(commandProfile));
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(commandKey));
        // Two entries announced, one and a half stored.
        const BYTE cut[] = {2, 0, 0x2C, 1, 0, 0, 12, 0, 0, 0, 0x2D, 1};
        ASSERT_TRUE(registry.WriteBinary("MenuUserImages", cut, sizeof(cut)));
    }
    manager.Clear();
    EXPECT_FALSE(manager.RestoreState(commandProfile));
    EXPECT_FALSE(manager.IsShownWithoutImage(77));
    EXPECT_EQ(-1, manager.MenuUserImageOf(300));
}
} // namespace
