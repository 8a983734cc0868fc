/*
 * Checks a manager that binds double click commands to view ids, keeps a list of named views with
 * icons, and stores the bindings in the registry. The tests share one key under HKEY_CURRENT_USER,
 * which the fixture deletes before and after each test, so no stored value passes from one to the
 * next.
 */
#include "foundation/CVrxPMouseManager.h"

#include "foundation/CVrxPRegistryHolder.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
// The same key in two spellings: with a trailing backslash for the manager, without it for
// SHDeleteKey.
const char mouseProfile[] = "Software\\korvo vrx mouse tests\\";
const char mouseRoot[] = "Software\\korvo vrx mouse tests";

class MouseManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { SHDeleteKey(HKEY_CURRENT_USER, mouseRoot); }
    void TearDown() override { SHDeleteKey(HKEY_CURRENT_USER, mouseRoot); }

    std::vector<BYTE> StoredMouse()
    {
        std::vector<BYTE> bytes(256);
        // Goes in as the capacity and comes back as the size of the value. A missing key or value
        // gives an empty vector.
        DWORD nSize = static_cast<DWORD>(bytes.size());
        HKEY hKey;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, mouseProfile, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return {};
        if (RegQueryValueEx(hKey, "Mouse", NULL, NULL, bytes.data(), &nSize) != ERROR_SUCCESS)
            nSize = 0;
        RegCloseKey(hKey);
        bytes.resize(nSize);
        return bytes;
    }

    CVrxPMouseManager m_manager;
};

TEST_F(MouseManagerTest, CommandZeroRemovesTheBinding)
{
    m_manager.SetDoubleClickCommand(3, 32771);
    EXPECT_EQ(32771u, m_manager.CommandForView(3));
    m_manager.SetDoubleClickCommand(3, 0);
    EXPECT_EQ(0u, m_manager.CommandForView(3));
    EXPECT_EQ(-1, m_manager.LookupViewId("Unknown view"));
    EXPECT_EQ(0u, m_manager.IconIdForView(3));
    // The fixture's own member is the instance, without any test having registered it.
    EXPECT_EQ(&m_manager, CVrxPMouseManager::Instance());
}

TEST_F(MouseManagerTest, ViewsAreAddedOnceByNameAndId)
{
    EXPECT_TRUE(m_manager.AddView(7, "Console", 130));
    EXPECT_TRUE(m_manager.AddView(-3, "Memory"));
    EXPECT_EQ(7, m_manager.LookupViewId("Console"));
    EXPECT_EQ(-3, m_manager.LookupViewId("Memory"));
    EXPECT_EQ(130u, m_manager.IconIdForView(7));
    EXPECT_EQ(0u, m_manager.IconIdForView(-3)) << "a view without an icon";

    struct Refused
    {
        int nId;
        const char* pszName;
    };
    // Each row breaks one rule: name taken, id taken, the id -1 that a failed lookup returns,
    // empty name, null name. Other negative ids such as -3 are accepted.
    const Refused refused[] = {{8, "Console"}, {7, "Other"}, {-1, "No view"}, {9, ""}, {9, nullptr}};
    for (const Refused& entry : refused)
        EXPECT_FALSE(m_manager.AddView(entry.nId, entry.pszName, 131)) << entry.nId;
    EXPECT_EQ(130u, m_manager.IconIdForView(7)) << "a refused view changes no icon";

    CStringList names;
    m_manager.ListViewNames(names);
    EXPECT_EQ(2, names.GetCount());
    EXPECT_NE(nullptr, names.Find("Console"));
    EXPECT_NE(nullptr, names.Find("Memory"));
}

TEST_F(MouseManagerTest, TwoBindingsAreTwentyBytes)
{
    m_manager.SetDoubleClickCommand(1, 0x8001);
    m_manager.SetDoubleClickCommand(-2, 0x8002);
    ASSERT_TRUE(m_manager.StoreState(mouseProfile));
    const std::vector<BYTE> bytes = StoredMouse();
    // A count of 4 bytes and two pairs of 4 + 4 bytes make 20.
    ASSERT_EQ(20u, bytes.size());
    EXPECT_EQ(2, bytes[0]);
    // Made after the save, so it must be gone afterwards: restoring replaces the bindings and does
    // not merge them.
    m_manager.SetDoubleClickCommand(9, 9);
    ASSERT_TRUE(m_manager.RestoreState(mouseProfile));
    EXPECT_EQ(0x8001u, m_manager.CommandForView(1));
    EXPECT_EQ(0x8002u, m_manager.CommandForView(-2));
    EXPECT_EQ(0u, m_manager.CommandForView(9));
}

// A damaged value takes none of its bindings and leaves none of the old ones.
TEST_F(MouseManagerTest, EmptyOrCutValueFailsAndLeavesNoBinding)
{
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(mouseProfile));
        ASSERT_TRUE(registry.WriteBinary("Mouse", nullptr, 0));
    }
    m_manager.SetDoubleClickCommand(4, 4);
    EXPECT_FALSE(m_manager.RestoreState(mouseProfile));
    EXPECT_EQ(0u, m_manager.CommandForView(4));

    m_manager.SetDoubleClickCommand(4, 4);
    // Announces two pairs but holds only the pair 7 and 70 and two bytes of the next, 14 bytes
    // instead of 20. The complete pair must not be taken either.
    const BYTE cut[] = {2, 0, 0, 0, 7, 0, 0, 0, 70, 0, 0, 0, 8, 0};
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(mouseProfile));
        ASSERT_TRUE(registry.WriteBinary("Mouse", cut, sizeof(cut)));
    }
    EXPECT_FALSE(m_manager.RestoreState(mouseProfile));
    EXPECT_EQ(0u, m_manager.CommandForView(7));
    EXPECT_EQ(0u, m_manager.CommandForView(4));
}

TEST_F(MouseManagerTest, MissingKeyFails)
{
    m_manager.SetDoubleClickCommand(5, 50);
    EXPECT_FALSE(m_manager.RestoreState(mouseProfile));
    // Unlike a damaged value, a missing key leaves the present bindings alone.
    EXPECT_EQ(50u, m_manager.CommandForView(5));
}
} // namespace
