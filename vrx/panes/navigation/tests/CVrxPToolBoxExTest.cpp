// The toolbox in its tasks-pane form: each page a group hosting the page's
// window as tall as its tools need, a click leaving one page selected, and
// a page cut at the top by the pane's scrolling showing from a later row.

#include "colours/tests/WindowPicture.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CVrxPToolBoxEx.h"
#include "panes/navigation/CVrxPToolBoxPage.h"
#include "tests/RealInput.h"
#include "RefusedCreation.h"
#include "ToolFrame.h"
#include "SmallSystemIcons.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Each test starts with a docked toolbox of two pages, a grid and a list, holding the same seven
// tools. The helpers turn page and item positions into toolbox or screen coordinates for the
// checks and the played input.
class ToolBoxExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "toolbox", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // The id 300 given here is what the frame later receives with the toolbox's commands.
        ASSERT_TRUE(toolbox.Create("Toolbox", &frame, CSize(146, 300), TRUE, 300,
                                   WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        frame.PlaceBarDocked(&toolbox);
        ASSERT_TRUE(toolbox.IsDocked());
        grid = toolbox.AddToolsPage("Controls", CVrxPToolBoxPage::modeGrid, CSize(16, 16));
        list = toolbox.AddToolsPage("Components", CVrxPToolBoxPage::modeList, CSize(16, 16));
        ASSERT_NE(nullptr, grid);
        ASSERT_NE(nullptr, list);
        // Both pages get ids 100 to 106, and the images repeat after four: 0, 1, 2, 3, 0, 1, 2.
        const char* const names[] = {"Pointer", "Button", "Check box", "Edit", "List", "Combo", "Slider"};
        for (CVrxPToolBoxPage* pPage : {grid, list})
        {
            pPage->images.SetImageSize(CSize(16, 16));
            AppendSmallSystemIcons(pPage->images);
            for (int i = 0; i < 7; i++)
                pPage->AddItem(new CVrxPToolBoxItem(names[i], 100 + i, i % 4));
        }
        // The pages were made empty and their height depends on their items, so the layout is done
        // again now: first the frame's, then the toolbox's own.
        frame.RecalcLayout();
        toolbox.RecalcBarLayout();
        ::SetForegroundWindow(frame.GetSafeHwnd());
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    void TearDown() override { frame.DestroyWindow(); }
    // Goes by way of the screen, so it holds whatever windows lie between the toolbox and the
    // page.
    CRect PlacedIn(CWnd& window) const
    {
        CRect rect;
        window.GetWindowRect(&rect);
        toolbox.ScreenToClient(&rect);
        return rect;
    }
    // The point is taken by value, so the conversion changes only this copy.
    CPoint OnScreen(CWnd& window, CPoint point) const
    {
        window.ClientToScreen(&point);
        return point;
    }

    ToolFrame frame;
    CVrxPToolBoxEx toolbox;
    // The toolbox makes the pages; the fixture only keeps pointers to them and never deletes them.
    CVrxPToolBoxPage* grid = nullptr;
    CVrxPToolBoxPage* list = nullptr;
};

// The toolbox docks in the style of any control bar (the frame's, unless
// it has its own), not in the tasks pane's move-at-once style, and animates
// its pages even in a remote session.
TEST(ToolBoxExStyleTest, DocksAsAControlBarAndAnimatesItsPages)
{
    // The dock style is shared by the whole process, so it is kept and put back for the tests that
    // follow. The checks in between are EXPECTs, which do not return early and skip that.
    const int nGlobal = CVrxPFrameBarManager::GetGlobalDockStyle();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::outlineStyle);
    CVrxPToolBoxEx toolbox;
    CVrxPTasksPane tasks;
    EXPECT_EQ(CVrxPFrameBarManager::outlineStyle, toolbox.GetDockingStyle());
    EXPECT_EQ(CVrxPFrameBarManager::moveAtOnceStyle, tasks.GetDockingStyle()) << "the tasks pane keeps its own";
    // Once set, the toolbox's own style wins over the global one, which is still the outline style
    // here.
    toolbox.SetDockingStyle(CVrxPFrameBarManager::moveAtOnceStyle);
    EXPECT_EQ(CVrxPFrameBarManager::moveAtOnceStyle, toolbox.GetDockingStyle());
    CVrxPFrameBarManager::SetGlobalDockStyle(nGlobal);

    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bRemote = globals.isRemoteSession;
    // The flag is raised only while the two panes are constructed and is back to its old value
    // before the checks, so their animation setting must have been fixed by the constructors.
    globals.isRemoteSession = TRUE;
    CVrxPToolBoxEx remote;
    CVrxPTasksPane remoteTasks;
    globals.isRemoteSession = bRemote;
    EXPECT_TRUE(remote.animation);
    EXPECT_FALSE(remoteTasks.animation);
}

TEST_F(ToolBoxExTest, EachPageIsAGroupAsTallAsItsToolsNeed)
{
    EXPECT_FALSE(toolbox.scrollButtons) << "the form scrolls with its bar";
    // Starts from values that are not the answer, so the call has to write both zeros.
    CSize inset(-1, -1);
    toolbox.GetGroupInset(inset);
    EXPECT_EQ(CSize(0, 0), inset);
    ASSERT_EQ(2, toolbox.CountGroups());
    EXPECT_EQ(0, toolbox.PageIndexOf(grid));
    EXPECT_EQ(1, toolbox.PageIndexOf(list));
    EXPECT_EQ(-1, toolbox.PageIndexOf(nullptr));
    // With two pages the last index is 1; one past it gives null, not a failure.
    EXPECT_EQ(nullptr, toolbox.PageAt(2));
    EXPECT_EQ(CString("Components"), toolbox.GroupAt(1)->name);

    const CRect area = toolbox.TasksArea();
    const CTasksPaneGroupItem& first = *toolbox.GroupAt(0);
    const CTasksPaneGroupItem& second = *toolbox.GroupAt(1);
    // No margins, no spacing: captions and pages edge to edge.
    EXPECT_EQ(area.top, first.captionRect.top);
    EXPECT_EQ(CRect(area.left, first.captionRect.bottom, area.right, first.captionRect.bottom + grid->RequiredHeight()),
              PlacedIn(*grid));
    EXPECT_EQ(PlacedIn(*grid).bottom, second.captionRect.top);
    EXPECT_EQ(second.captionRect.bottom, PlacedIn(*list).top);
    EXPECT_EQ(list->RequiredHeight(), PlacedIn(*list).Height());
    // A cell is 28 pixels wide and high, and the rows are rounded up. At a width of 140 there are
    // 5 columns, so 7 tools need (7 + 4) / 5 = 2 rows and the page is 2 * 28 + 8 = 64 high.
    const int nColumns = area.Width() / 28;
    EXPECT_EQ(28 * ((7 + nColumns - 1) / nColumns) + 8, grid->RequiredHeight()) << "the grid at the pane's width";

    EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), "toolbox_taskpane"));

    toolbox.GroupAt(0)->collapsed = TRUE;
    // Without animation the layout puts the collapsed group in its final place at once, so the
    // positions can be read right after it.
    toolbox.animation = FALSE;
    toolbox.RecalcBarLayout();
    EXPECT_FALSE(grid->IsWindowVisible());
    // The references taken before still stand for the same groups, and now read their new
    // rectangles.
    EXPECT_EQ(first.captionRect.bottom, second.captionRect.top);
}

TEST_F(ToolBoxExTest, APageThatCannotBeMadeIsLeftOut)
{
    {
        // Window creation is refused only inside this block, so the later page can be made as
        // usual.
        RefusedCreation refused;
        ASSERT_TRUE(refused.Installed());
        EXPECT_EQ(nullptr, toolbox.AddToolsPage("Refused", CVrxPToolBoxPage::modeGrid, CSize(16, 16)));
    }
    ASSERT_EQ(2, toolbox.CountGroups());
    CVrxPToolBoxPage* pLater = toolbox.AddToolsPage("Later", CVrxPToolBoxPage::modeList, CSize(16, 16));
    ASSERT_NE(nullptr, pLater);
    // The refused page left no gap: the next one takes index 2, right after the two of the
    // fixture.
    EXPECT_EQ(2, toolbox.PageIndexOf(pLater));
}

TEST_F(ToolBoxExTest, AClickOnAToolLeavesOnlyItsPageSelected)
{
    const CPoint third = OnScreen(*grid, grid->ItemAt(2)->rect.CenterPoint());
    PlayInput({MoveTo(third), PressAt(third), ReleaseAt(third)});
    // The command comes through the message loop, so messages are pumped until the frame has noted
    // it.
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ(2, grid->SelectedItem());
    // A command is noted as the toolbox's id and its window: the owner hears from the toolbox, not
    // from the page that was clicked.
    EXPECT_EQ(300u, frame.commands[0].first);
    EXPECT_EQ(toolbox.GetSafeHwnd(), frame.commands[0].second);

    const CPoint first = OnScreen(*list, list->ItemAt(0)->rect.CenterPoint());
    PlayInput({MoveTo(first), PressAt(first), ReleaseAt(first)});
    // Waits for the second entry, since the first click's command is still in the list.
    ASSERT_TRUE(windriver::pump_until([&] { return frame.commands.size() == 2; }));
    EXPECT_EQ(0, list->SelectedItem());
    EXPECT_EQ(-1, grid->SelectedItem()) << "the other page lost its selection";
    EXPECT_FALSE(grid->ItemAt(2)->checked);
    EXPECT_EQ(-1, grid->HotItem());
}

// A press on a page's caption gives the toolbox the keyboard focus.
TEST_F(ToolBoxExTest, APressOnAPagesCaptionTakesTheFocus)
{
    // Docked in the active frame, the toolbox took the focus.
    frame.SetFocus();
    // Without this the check after the press would hold even if the press did nothing.
    ASSERT_NE(toolbox.GetSafeHwnd(), ::GetFocus());
    const CPoint caption = OnScreen(toolbox, toolbox.GroupAt(1)->captionRect.CenterPoint());
    HWND hPressed = NULL;
    // The focus is read between press and release, so it is the press alone that must have moved
    // it.
    PlayInput({MoveTo(caption), PressAt(caption), Observe([&] { hPressed = ::GetFocus(); }), ReleaseAt(caption)});
    EXPECT_EQ(toolbox.GetSafeHwnd(), hPressed);
}

TEST_F(ToolBoxExTest, APageCutAtTheTopShowsFromALaterRow)
{
    // Makes 37 items in the list, one to a row, with ids 200 to 229 for the new ones.
    for (int i = 0; i < 30; i++)
        list->AddItem(new CVrxPToolBoxItem("More", 200 + i, 0));
    toolbox.RecalcBarLayout();
    ASSERT_GT(toolbox.GetScroll().maximum, 0) << "the pages are taller than the pane";
    // Scrolled until the list's caption and some of its rows are above.
    for (int i = 0; i < 40 && PlacedIn(*list).top > toolbox.TasksArea().top + 1; i++)
        toolbox.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    // The page has reached the top by now, or the 40 steps ran out; three more lines push its
    // first rows out of sight.
    for (int i = 0; i < 3; i++)
        toolbox.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    // Scrolling further does not move the page's window above the area: it stays here and starts
    // from a later row instead.
    EXPECT_EQ(toolbox.TasksArea().top + 1, PlacedIn(*list).top) << "the page is cut at the area's top";
    EXPECT_GT(list->FirstRow(), 0);
    EXPECT_TRUE(list->ItemAt(0)->rect.IsRectEmpty()) << "the first rows are out of sight";
    // A list has one item to a row, so the first row's number is also the index of the first item
    // in sight.
    EXPECT_FALSE(list->ItemAt(list->FirstRow())->rect.IsRectEmpty());

    // Back at the top the page is no longer cut, so it must start from row 0 again.
    toolbox.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(0, list->FirstRow());
    EXPECT_FALSE(list->ItemAt(0)->rect.IsRectEmpty());
}
} // namespace
