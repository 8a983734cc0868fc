/*
 * Runs a manager of user tools through creating, ordering, deleting, launching and storing them.
 * Each tool takes a command id from a fixed range, and that id links it to toolbar buttons and to
 * lookups, so the tests watch that ids stay distinct and inside the range. Stored tools pass
 * through an archived list in the registry under a test key, which the fixture removes before and
 * after each test. Several tests write that list by hand to see that a bad one is refused as a
 * whole.
 */
#include "foundation/CVrxPUserToolsManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMouseManager.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPUserTool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestFrame.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
// The profile path ends in a backslash and the root does not: the first is handed to the manager,
// the second names the key that SHDeleteKey removes with all its subkeys.
const char toolsProfile[] = "Software\\korvo vrx tools tests\\";
const char toolsRoot[] = "Software\\korvo vrx tools tests";
const UINT firstToolId = 32900;

class UserToolsTest : public ::testing::Test
{
protected:
    // The key is also removed beforehand, as a run that was broken off may have left it behind.
    void SetUp() override { SHDeleteKey(HKEY_CURRENT_USER, toolsRoot); }
    void TearDown() override { SHDeleteKey(HKEY_CURRENT_USER, toolsRoot); }

    // The last two arguments bound the ids, both included: 32900 to 32909, room for ten tools.
    CVrxPUserToolsManager m_manager{32899, firstToolId, firstToolId + 9};
};

TEST_F(UserToolsTest, NewToolTakesTheLowestFreeId)
{
    CVrxPUserTool* pFirst = m_manager.AppendTool();
    CVrxPUserTool* pSecond = m_manager.AppendTool();
    CVrxPUserTool* pThird = m_manager.AppendTool();
    ASSERT_NE(nullptr, pThird);
    EXPECT_EQ(firstToolId, pFirst->commandId);
    EXPECT_EQ(firstToolId + 2, pThird->commandId);
    // Deleting the second tool frees 32901. The next tool must fill that gap and not take 32903,
    // and a lookup by the id must find the new tool.
    EXPECT_TRUE(m_manager.DeleteTool(pSecond));
    CVrxPUserTool* pNew = m_manager.AppendTool();
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(firstToolId + 1, pNew->commandId);
    EXPECT_EQ(pNew, m_manager.LookupTool(firstToolId + 1));
    EXPECT_EQ(nullptr, m_manager.LookupTool(firstToolId + 20));
}

// Two bars of a frame, each with the tool's command between others: one of
// them twice.
TEST_F(UserToolsTest, DeletingAToolTakesItsButtonsOffEveryToolbar)
{
    CVrxPUserTool* pTool = m_manager.AppendTool();
    CVrxPUserTool* pKept = m_manager.AppendTool();
    ASSERT_NE(nullptr, pKept);
    // The id is copied now because the tool no longer exists after DeleteTool, while the checks
    // below still need it.
    const UINT nTool = pTool->commandId;
    TestFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "tools", WS_OVERLAPPEDWINDOW, CRect(10, 10, 410, 210)));
    CVrxPToolBar bars[2];
    for (UINT i = 0; i < 2; i++)
    {
        ASSERT_TRUE(bars[i].CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE, 0xE820 + i));
        bars[i].InsertButtonCopy(CVrxPToolbarButton(100, -1, "Before"));
        bars[i].InsertButtonCopy(CVrxPToolbarButton(nTool, -1, "Tool"));
        bars[i].InsertButtonCopy(CVrxPToolbarButton(pKept->commandId, -1, "Kept"));
    }
    // With two buttons for one command, removing only the first match would leave this one behind.
    bars[1].InsertButtonCopy(CVrxPToolbarButton(nTool, -1, "Tool again"));
    for (CVrxPToolBar& bar : bars)
        bar.LayoutButtons();
    // A copy of the place, taken after the layout and before the deletion, since the button itself
    // goes away.
    const CRect rectToolOnFirst = bars[0].ButtonAt(1)->rect;

    ASSERT_TRUE(m_manager.DeleteTool(pTool));

    for (CVrxPToolBar& bar : bars)
    {
        ASSERT_EQ(2, bar.ButtonCount());
        EXPECT_EQ(100u, bar.ButtonAt(0)->commandId);
        EXPECT_EQ(pKept->commandId, bar.ButtonAt(1)->commandId);
        EXPECT_EQ(-1, bar.IndexOfCommand(nTool));
    }
    // The kept button must move left into the place of the removed one, which happens only if the
    // bar is laid out again after the deletion.
    EXPECT_EQ(rectToolOnFirst.left, bars[0].ButtonAt(1)->rect.left) << "the bar is laid out again";
    frame.DestroyWindow();
}

TEST_F(UserToolsTest, FullRangeGivesNoTool)
{
    // Ten tools use up 32900 to 32909, so the eleventh call has no id to give and returns null.
    for (int i = 0; i < 10; i++)
        ASSERT_NE(nullptr, m_manager.AppendTool());
    EXPECT_EQ(nullptr, m_manager.AppendTool());
    EXPECT_TRUE(m_manager.IsToolCommandId(firstToolId + 9));
    EXPECT_FALSE(m_manager.IsToolCommandId(firstToolId + 10));
}

TEST_F(UserToolsTest, ShiftingAtTheEndsFails)
{
    CVrxPUserTool* pFirst = m_manager.AppendTool();
    CVrxPUserTool* pSecond = m_manager.AppendTool();
    // The first tool cannot go further up nor the last further down. Both calls fail and leave the
    // order alone.
    EXPECT_FALSE(m_manager.ShiftToolUp(pFirst));
    EXPECT_FALSE(m_manager.ShiftToolDown(pSecond));
    EXPECT_EQ(pFirst, m_manager.GetTools().GetHead());
    EXPECT_TRUE(m_manager.ShiftToolUp(pSecond));
    EXPECT_EQ(pSecond, m_manager.GetTools().GetHead());
    EXPECT_TRUE(m_manager.ShiftToolDown(pSecond));
    EXPECT_EQ(pFirst, m_manager.GetTools().GetHead());
    // A tool the manager does not hold is refused and not deleted, which matters here because it
    // lives on the stack.
    CVrxPUserTool stranger;
    EXPECT_FALSE(m_manager.DeleteTool(&stranger));
}

TEST_F(UserToolsTest, ProgramOnTheSearchPathShowsItsOwnIcon)
{
    CVrxPUserTool* pTool = m_manager.AppendTool();
    pTool->ChangeCommand("notepad.exe");
    EXPECT_NE(nullptr, pTool->GetIcon());
    // The shared icon is the fallback, so getting a different one shows that the program was found
    // by its bare name.
    EXPECT_NE(VrxPGlobals().iconUserTool, pTool->GetIcon());
    pTool->ChangeCommand("no-such-program-anywhere.exe");
    // A program that cannot be found still gives an icon, the shared one, so there is something to
    // show for the tool.
    ASSERT_NE(nullptr, pTool->GetIcon());
    EXPECT_EQ(VrxPGlobals().iconUserTool, pTool->GetIcon());
}

TEST_F(UserToolsTest, EmptyCommandDoesNotLaunch)
{
    CVrxPUserTool* pTool = m_manager.AppendTool();
    EXPECT_FALSE(pTool->Launch());
    // This id is in the range, but no tool has it.
    EXPECT_FALSE(m_manager.LaunchTool(firstToolId + 5));
}

TEST_F(UserToolsTest, ToolsRoundTripThroughTheRegistry)
{
    CVrxPUserTool* pTool = m_manager.AppendTool();
    pTool->name = "Editor";
    pTool->ChangeCommand("notepad.exe");
    pTool->arguments = "$(File)";
    pTool->initialDirectory = "C:\\";
    ASSERT_TRUE(m_manager.StoreState(toolsProfile));

    CVrxPUserToolsManager other(32899, firstToolId, firstToolId + 9);
    // This tool must be gone after the restore: the stored list replaces the present one, so the
    // count below is 1 and not 2.
    other.AppendTool();
    ASSERT_TRUE(other.RestoreState(toolsProfile));
    ASSERT_EQ(1, other.GetTools().GetCount());
    const CVrxPUserTool* pLoaded = static_cast<const CVrxPUserTool*>(other.GetTools().GetHead());
    // The argument text comes back just as it was written, with its placeholder not filled in.
    EXPECT_STREQ("Editor", pLoaded->name);
    EXPECT_STREQ("notepad.exe", pLoaded->GetCommand());
    EXPECT_STREQ("$(File)", pLoaded->arguments);
    EXPECT_STREQ("C:\\", pLoaded->initialDirectory);
    EXPECT_EQ(firstToolId, pLoaded->commandId);
}

// A list of other objects is not a list of tools, and none of them is made:
// a mouse manager made and deleted by the read would unhook the real one.
TEST_F(UserToolsTest, ListOfOtherObjectsIsRefused)
{
    // This is the real manager for the test. The last check makes sure that reading the list did
    // not put another in its place.
    CVrxPMouseManager mouse;
    {
        CObList others;
        others.AddTail(&mouse);
        // The holder is closed with this block, before the manager reads the same key.
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(toolsProfile));
        ASSERT_TRUE(registry.WriteArchived("Tools", others));
    }
    m_manager.AppendTool();
    EXPECT_FALSE(m_manager.RestoreState(toolsProfile));
    // A refused list leaves the manager empty: the tool appended above is gone as well.
    EXPECT_EQ(0, m_manager.GetTools().GetCount());
    EXPECT_EQ(&mouse, CVrxPMouseManager::Instance());
}

// One tool listed twice would be deleted twice; tools sharing an id or
// outside the range could never all be run.
TEST_F(UserToolsTest, ToolsThatAreNotDistinctOrOutsideTheRangeAreRefused)
{
    CVrxPUserTool first;
    first.commandId = firstToolId;
    CVrxPUserTool sameId;
    sameId.commandId = firstToolId;
    CVrxPUserTool outside;
    outside.commandId = firstToolId + 10;
    // One bad case each: the same object twice, two objects with one id, and the id 32910, one
    // past the last of the range.
    const std::vector<std::vector<CVrxPUserTool*>> lists = {{&first, &first}, {&first, &sameId}, {&outside}};
    for (const std::vector<CVrxPUserTool*>& tools : lists)
    {
        {
            CObList list;
            for (CVrxPUserTool* pTool : tools)
                list.AddTail(pTool);
            CVrxPRegistryHolder holder;
            CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
            ASSERT_TRUE(registry.MakeKey(toolsProfile));
            ASSERT_TRUE(registry.WriteArchived("Tools", list));
        }
        EXPECT_FALSE(m_manager.RestoreState(toolsProfile));
        EXPECT_EQ(0, m_manager.GetTools().GetCount());
    }
}
} // namespace
