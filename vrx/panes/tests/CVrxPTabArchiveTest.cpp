/*
 * Runs a live tab strip through saving, loading and reordering, and then through dragging and
 * renaming with played mouse and keyboard input. Loading and applying are separate steps: LoadTabs
 * fills the list that SavedTabs returns, and ReapplySavedTabs then rearranges the tabs. Saved
 * entries find their tabs by the control id of the page window, so labels and order may differ
 * between the two strips. The input tests need the host window in front before they play anything.
 */
#include "foundation/CVrxPArchivedValue.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPStoredTabs.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class TabArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop)); }
    TabTestHost host;
};

TEST_F(TabArchiveTest, StoresEachTabsLabelIdAndColoursThenTheActiveIndexAndTheLocation)
{
    host.AddTabs({"P", "Q"});
    host.strip.ActivateTab(1);
    host.strip.SetTabColorAt(0, RGB(1, 2, 3));
    // The expected list is built by hand and stored without the strip, so the test compares two
    // separate routes to the same bytes.
    std::vector<CVrxPSavedTab> expected(2);
    expected[0].label = "P";
    expected[0].controlId = 100;
    expected[0].backgroundColor = static_cast<int>(RGB(1, 2, 3));
    expected[1].label = "Q";
    expected[1].controlId = 101;
    const CVrxPStoredTabs saved(expected, 1, CVrxPBaseTabWnd::TabsAtTop);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(
        CVrxPArchivedValue::Store(bytes, CVrxPArchivedValue::growBytes, [&saved](CArchive &ar) { saved.Store(ar); }));
    EXPECT_EQ(bytes, StoreTabs(host.strip));
}

TEST_F(TabArchiveTest, ATabWhoseWindowIsGoneIsStoredWithoutAnId)
{
    host.strip.DestroyWindowsOnRemove = FALSE;
    host.AddTabs({"P", "Q"});
    // The tab outlives its window. It is still saved, so the count stays 2, but with id 0 because
    // there is no window left to ask.
    host.pages[1]->DestroyWindow();
    const std::vector<BYTE> bytes = StoreTabs(host.strip);
    ASSERT_TRUE(LoadTabs(host.strip, bytes));
    ASSERT_EQ(2u, host.strip.SavedTabs().size());
    EXPECT_EQ(100, host.strip.SavedTabs()[0].controlId);
    EXPECT_EQ(0, host.strip.SavedTabs()[1].controlId);
}

TEST_F(TabArchiveTest, ASavedOrderComesBackToTabsMadeInAnotherOrder)
{
    host.AddTabs({"P", "Q", "R"});
    host.strip.ActivateTab(1);
    const std::vector<BYTE> bytes = StoreTabs(host.strip);

    // The same windows, now in the order R, P, Q, under other labels.
    TabTestHost later;
    ASSERT_TRUE(later.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    for (int nPage : {2, 0, 1})
    {
        CWnd* pPage = later.MakePage();
        ASSERT_NE(nullptr, pPage);
        (void)nPage;
    }
    // Only the windows tie these tabs to the saved ones: pages[2] has the id of R's page, pages[0]
    // that of P's and pages[1] that of Q's. The lower-case labels show later that the saved labels
    // are put back too.
    later.strip.AppendTab(later.pages[2].get(), "r");
    later.strip.AppendTab(later.pages[0].get(), "p");
    later.strip.AppendTab(later.pages[1].get(), "q");
    ASSERT_TRUE(LoadTabs(later.strip, bytes));
    EXPECT_EQ(3, later.strip.CountTabs()) << "loading changes no tab";
    ASSERT_TRUE(later.strip.ReapplySavedTabs(TRUE));
    EXPECT_EQ((std::vector<CString>{"P", "Q", "R"}), later.Labels());
    EXPECT_EQ(1, later.strip.ActiveTabIndex());
    // The saved active index 1 counts in the saved order, so it has to mean Q's window, which
    // stood last before the tabs were reapplied.
    EXPECT_EQ(later.pages[1].get(), later.strip.ActiveTabWindow());
    EXPECT_EQ(1, later.VisiblePageCount());
    EXPECT_EQ(bytes, StoreTabs(later.strip)) << "stored again, the same bytes";
}

TEST_F(TabArchiveTest, AFailedLoadKeepsWhatWasSavedAndChangesNoTab)
{
    host.AddTabs({"P", "Q"});
    const std::vector<BYTE> bytes = StoreTabs(host.strip);
    ASSERT_TRUE(LoadTabs(host.strip, bytes));
    // One byte short, so the location at the very end is incomplete although both tabs could be
    // read. The saved list must still be the one from the load before.
    EXPECT_FALSE(LoadTabs(host.strip, std::vector<BYTE>(bytes.begin(), bytes.end() - 1)));
    EXPECT_FALSE(LoadTabs(host.strip, {0xFF, 0xFF, 0xFF, 0xFF})) << "a negative count";
    ASSERT_EQ(2u, host.strip.SavedTabs().size());
    EXPECT_EQ(CString("Q"), host.strip.SavedTabs()[1].label);
    EXPECT_EQ(2, host.strip.CountTabs());
}

class TabHandlingTest : public ::testing::Test
{
protected:
    // Called by each test rather than from SetUp, because the tests need different tab styles.
    void Open(int nStyle)
    {
        ASSERT_TRUE(host.Open(nStyle, CVrxPBaseTabWnd::TabsAtTop, CSize(460, 160)));
        host.AddTabs({"Alpha", "Beta", "Gamma", "Delta"});
        host.SetForegroundWindow();
        // Played keys go to whichever window is in front, so the input must wait until the host is
        // there.
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    // Takes the pointer away from the tabs, so that it does not rest on one when the next test
    // opens its window.
    void TearDown() override { PlayInput({MoveTo(CPoint(5, 5))}); }
    // Gives the tab's centre in screen coordinates, as played input needs. It holds only for the
    // current layout and goes stale once tabs change places.
    CPoint OnTab(int nIndex)
    {
        CPoint point = host.strip.TabAt(nIndex)->rect.CenterPoint();
        host.strip.ClientToScreen(&point);
        return point;
    }
    TabTestHost host;
};

TEST_F(TabHandlingTest, ADraggedTabChangesPlacesWithEachTabItPassesAndStaysActive)
{
    Open(CVrxPTabWnd::TabStyleRectangular);
    const CPoint start = OnTab(0);
    const CPoint end = OnTab(2);
    // The arguments are all worked out before any input plays, so OnTab(1) is Beta's place before
    // the drag. Alpha first changes places with Beta, giving Beta, Alpha, Gamma, Delta, and then
    // with Gamma.
    PlayInput({MoveTo(start), PressAt(start), MoveTo(start + CSize(6, 0)), MoveTo(OnTab(1)), MoveTo(end),
               MoveTo(end + CSize(2, 0))});
    EXPECT_TRUE(host.strip.IsReorderDragging());
    PlayInput({ReleaseAt(end + CSize(2, 0))});
    EXPECT_FALSE(host.strip.IsReorderDragging());
    EXPECT_EQ((std::vector<CString>{"Beta", "Gamma", "Alpha", "Delta"}), host.Labels());
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
    // The active index moved from 0 to 2 with the tab, while the active window stayed the same
    // page.
    EXPECT_EQ(host.pages[0].get(), host.strip.ActiveTabWindow());
}

TEST_F(TabHandlingTest, RenamingTakesTheLabelOnEnterAndKeepsItOnEscape)
{
    Open(CVrxPTabWnd::TabStyleFlat);
    host.strip.AllowTabRename(TRUE);
    ASSERT_TRUE(host.strip.IsRenameEnabled());
    const CPoint tab = OnTab(0);
    PlayInput({MoveTo(tab), PressAt(tab), ReleaseAt(tab), PressAt(tab), ReleaseAt(tab)});
    ASSERT_TRUE(host.strip.IsRenaming()) << "a double click on the active tab opens the edit";
    PlayInput({KeyDown('N'), KeyUp('N'), KeyDown('E'), KeyUp('E'), KeyDown('W'), KeyUp('W'), KeyDown(VK_RETURN),
               KeyUp(VK_RETURN)});
    EXPECT_FALSE(host.strip.IsRenaming());
    // The keys are sent as key codes, so the case depends on the keyboard state and is ignored.
    // The result is "new" and not "Alphanew", so typing replaces the old label.
    EXPECT_EQ("new", CString(host.strip.TabAt(0)->label).MakeLower());

    // Waits out the double click time, so that the next press starts a new double click and is not
    // paired with the earlier clicks.
    windriver::pump_for(::GetDoubleClickTime() + 100);
    PlayInput({PressAt(tab), ReleaseAt(tab), PressAt(tab), ReleaseAt(tab)});
    ASSERT_TRUE(host.strip.IsRenaming());
    // A single Delete is enough to empty the edit, as the whole label is selected when it opens.
    PlayInput({KeyDown(VK_DELETE), KeyUp(VK_DELETE), KeyDown(VK_RETURN), KeyUp(VK_RETURN)});
    EXPECT_TRUE(host.strip.IsRenaming()) << "an empty label keeps the edit open";
    PlayInput({KeyDown('X'), KeyUp('X'), KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)});
    EXPECT_FALSE(host.strip.IsRenaming());
    EXPECT_EQ("new", CString(host.strip.TabAt(0)->label).MakeLower()) << "Escape keeps the old label";
}

TEST(TabRenameTest, OnlyTheFlatStylesRenameInPlace)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    host.AddTabs({"P"});
    // Allowing renaming is not enough in this style: BeginTabRename still refuses, even for a tab
    // that exists.
    host.strip.AllowTabRename(TRUE);
    EXPECT_FALSE(host.strip.BeginTabRename(0));
}
} // namespace
