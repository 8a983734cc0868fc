// MDI tab groups in a korvo-shaped frame: splitting by dragging a tab,
// moving tabs between groups, the edge between groups, and the layout.

#include "docking/VrxPDockingResources.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/TabLabels.h"
#include "foundation/benchmarks/VrxPBenchmarkRuns.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
using realinput::InputStep;

// Each test starts with a fresh frame whose MDI children are shown as tabs in groups, drives it
// with played mouse input, window messages or direct calls, and then compares tab labels, screen
// rectangles and the active child. The helpers turn rectangles from a group's client coordinates
// into screen coordinates, because the input points and the window rectangles are in screen
// coordinates. HoldTabAt stops with the button still down so that a test can look at the drag
// feedback, and DragTab adds the release. SplitBeside builds the usual two-group start without the
// mouse. Messages are pumped after an action before its outcome is read.
class MDITabGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so tests can rely on the window
        // existing. The frame is 700 by 500 pixels and visible, as the played mouse input needs.
        ASSERT_TRUE(frame.Create(nullptr, "groups", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 720, 520)));
        CVrxPMDITabOptions options;
        options.style = 5;
        // Groups are on before any child exists, so AddChild needs no step of its own to get a
        // tab.
        Client().EnableTabGroups(TRUE, options);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPMainClientAreaWnd& Client() { return frame.GetClientArea(); }
    const std::vector<CVrxPTabWnd*>& Groups() { return Client().TabGroups(); }

    // Returns NULL when the frame creates no child, which callers turn into a failure. The new
    // child is activated, so the last one added is the active one; SplitBeside depends on that.
    HWND AddChild(const char* title)
    {
        CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
        if (pChild == nullptr)
            return NULL;
        pChild->SetWindowText(title);
        pChild->ActivateFrame();
        windriver::pump();
        return pChild->GetSafeHwnd();
    }
    HWND Active() const { return reinterpret_cast<HWND>(::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)); }
    static std::vector<std::string> Labels(CVrxPTabWnd* pGroup)
    {
        return ::TabLabels(*pGroup);
    }
    static CRect ScreenRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return rect;
    }
    // ContentRect is in the group's client coordinates; the conversion makes it comparable with a
    // child's GetWindowRect.
    static CRect ContentOnScreen(CVrxPTabWnd* pGroup)
    {
        CRect rect = pGroup->ContentRect();
        pGroup->ClientToScreen(&rect);
        return rect;
    }
    // nTab counts from zero and must name an existing tab, since nothing here checks it. The point
    // is valid only until the tabs or the group move.
    static CPoint TabCentre(CVrxPTabWnd* pGroup, int nTab)
    {
        CRect rect;
        pGroup->TabRectAt(nTab, rect);
        pGroup->ClientToScreen(&rect);
        return rect.CenterPoint();
    }
    // A press on the tab, a move past the drag distance, moves to the end
    // point and the release there.
    static void DragTab(CVrxPTabWnd* pGroup, int nTab, CPoint end)
    {
        HoldTabAt(pGroup, nTab, end);
        // The release is played at the same point the tab was held, so what is dropped is what the
        // last feedback showed.
        realinput::Play({{InputStep::release, end}});
        windriver::pump();
    }
    // The same without the release.
    static void HoldTabAt(CVrxPTabWnd* pGroup, int nTab, CPoint end)
    {
        // Measured before any input is played, while the tab still lies where the press has to
        // land.
        const CPoint start = TabCentre(pGroup, nTab);
        const CPoint away(start.x + 8, start.y + 8);
        // A stop between the ends gives the drag an intermediate position: from (100, 30) to (500,
        // 250) it is (300, 140).
        const CPoint halfway((start.x + end.x) / 2, (start.y + end.y) / 2);
        // The first move brings the cursor over the tab so that the press hits it. The button is
        // still down on return, so the caller must play a release before any other input.
        realinput::Play({{InputStep::move, start},
                         {InputStep::press, start},
                         {InputStep::move, away},
                         {InputStep::move, halfway},
                         {InputStep::move, end},
                         {InputStep::rest, end}});
    }
    // Two groups side by side: "one" and "two" left, "three" right.
    void SplitBeside()
    {
        // A failed ASSERT leaves only this helper, not the calling test, which is why several
        // callers check the group count again afterwards.
        for (const char* title : {"one", "two", "three"})
            ASSERT_NE(nullptr, AddChild(title));
        frame.SetForegroundWindow();
        ASSERT_EQ(1u, Groups().size());
        CVrxPTabWnd* pGroup = Groups().front();
        const CRect rect = ScreenRect(pGroup);
        // The move below passes -1 instead of a tab index and is meant to take "three", so "three"
        // has to be the active tab first.
        ASSERT_EQ(2, pGroup->ActiveTabIndex());
        // For a group spanning x 0 to 700 this is 350 to 700 at full height.
        const CRect rectRightHalf(rect.CenterPoint().x, rect.top, rect.right, rect.bottom);
        ASSERT_NE(nullptr, Client().CreateTabGroup(pGroup, rectRightHalf, TRUE));
        // Groups() is read again here because the group just created is taken from the end of the
        // list.
        ASSERT_TRUE(Client().MoveTabToGroup(pGroup, Groups().back(), -1));
        frame.RecalcLayout();
        windriver::pump();
    }

    KorvoLikeFrame frame;
};

TEST_F(MDITabGroupsTest, ChildrenLoseTheirFramesAndCoverTheirGroupsContent)
{
    const HWND hOne = AddChild("one");
    const HWND hTwo = AddChild("two");
    ASSERT_EQ(1u, Groups().size());
    CVrxPTabWnd* pGroup = Groups().front();
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), Labels(pGroup));
    EXPECT_TRUE(pGroup->ActiveTabGroup);
    // The arrangement is 0 for a single group, 1 for groups side by side and 2 for stacked ones,
    // as the splitting tests below check.
    EXPECT_EQ(0, Client().TabGroupArrangement());
    for (HWND hChild : {hOne, hTwo})
    {
        const LONG style = ::GetWindowLong(hChild, GWL_STYLE);
        // WS_MAXIMIZE is in the mask too: a child fills the content area by its size and position,
        // not by being maximized.
        EXPECT_EQ(0, style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZE));
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        EXPECT_EQ(ContentOnScreen(pGroup), rect);
    }
    CRect rectClient;
    Client().GetClientRect(&rectClient);
    // Only sizes are compared, because the client rectangle starts at (0, 0) while the group's is
    // in screen coordinates.
    EXPECT_EQ(rectClient.Size(), ScreenRect(pGroup).Size()) << "one group fills the client";
    EXPECT_EQ(hTwo, Active());
    // The flags are bits: 1 for a new group beside, 2 for a new stacked group, 4 for the previous
    // group and 8 for the next. Here 1 and 2 make 3.
    EXPECT_EQ(3, Client().GetTabGroupMenuFlags()) << "two tabs, one group: a new group either way";
    EXPECT_TRUE(pGroup->UsesBoldActiveTab()) << "shown in the active group";
    EXPECT_FALSE(pGroup->UsesCallbackTooltips());
    // A changed copy of the current options keeps the style set in SetUp. Enabling again while
    // groups are on applies the options to the existing group, so pGroup stays usable.
    CVrxPMDITabOptions options = Client().Options();
    options.ownerTooltips = TRUE;
    Client().EnableTabGroups(TRUE, options);
    EXPECT_TRUE(pGroup->UsesCallbackTooltips()) << "the owner's tooltips";
}

TEST_F(MDITabGroupsTest, ATabDroppedInItsGroupsRightStripSplitsTheGroupBeside)
{
    for (const char* title : {"one", "two", "three"})
        ASSERT_NE(nullptr, AddChild(title));
    frame.SetForegroundWindow();
    windriver::pump();
    CVrxPTabWnd* pGroup = Groups().front();
    // Taken before the drag, since the same group object is narrower afterwards.
    const CRect before = ScreenRect(pGroup);
    // Inside the 40-pixel strip along the right edge, well above the bottom.
    DragTab(pGroup, 2, CPoint(before.right - 15, before.top + before.Height() / 2));
    ASSERT_EQ(2u, Groups().size());
    EXPECT_EQ(1, Client().TabGroupArrangement()) << "side by side";
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), Labels(Groups()[0]));
    EXPECT_EQ((std::vector<std::string>{"three"}), Labels(Groups()[1]));
    const CRect left = ScreenRect(Groups()[0]);
    const CRect right = ScreenRect(Groups()[1]);
    EXPECT_EQ(before.left, left.left);
    EXPECT_EQ(left.right, right.left);
    EXPECT_EQ(before.right, right.right);
    // An odd width cannot be halved evenly: 701 pixels give 350 and 351, hence the tolerance of
    // one.
    EXPECT_LE(std::abs(left.Width() - right.Width()), 1) << "halves";
    EXPECT_EQ(before.top, right.top);
    EXPECT_EQ(before.bottom, right.bottom);
    // The edge between two groups belongs to the first of them: 1 is its right edge, 2 its bottom
    // edge in the stacked test, and 0 means the group has none.
    EXPECT_EQ(1, Groups()[0]->ResizeEdge());
    EXPECT_EQ(0, Groups()[1]->ResizeEdge());
    EXPECT_TRUE(Client().DropRect().IsRectEmpty()) << "the feedback is gone";
    const HWND hThree = Groups()[1]->TabWindowAt(0)->GetSafeHwnd();
    EXPECT_EQ(hThree, Active());
    EXPECT_TRUE(Groups()[1]->ActiveTabGroup);
    EXPECT_FALSE(Groups()[0]->ActiveTabGroup);
    CRect rectThree;
    ::GetWindowRect(hThree, &rectThree);
    EXPECT_EQ(ContentOnScreen(Groups()[1]), rectThree);
    // The menu flags never offer a stacked group beside side-by-side ones.
    const HWND hOne = Groups()[0]->TabWindowAt(0)->GetSafeHwnd();
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOne), 0);
    // "one" is in the first of two groups and shares it with "two", so a new group beside (1) and
    // the next group (8) are offered, but not a stacked one (2).
    EXPECT_EQ(1 | 8, Client().GetTabGroupMenuFlags());
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hThree), 0);
    EXPECT_EQ(4, Client().GetTabGroupMenuFlags()) << "one tab: no new group, only the previous one";
}

TEST_F(MDITabGroupsTest, ATabDroppedInTheBottomStripStacksTheGroups)
{
    for (const char* title : {"one", "two"})
        ASSERT_NE(nullptr, AddChild(title));
    frame.SetForegroundWindow();
    windriver::pump();
    CVrxPTabWnd* pGroup = Groups().front();
    const CRect before = ScreenRect(pGroup);
    // A third of the way across keeps the point clear of the right strip, so only the bottom strip
    // can claim the drop. The tab dragged is the first one, "one", which was not active.
    DragTab(pGroup, 0, CPoint(before.left + before.Width() / 3, before.bottom - 15));
    ASSERT_EQ(2u, Groups().size());
    EXPECT_EQ(2, Client().TabGroupArrangement()) << "stacked";
    EXPECT_EQ((std::vector<std::string>{"two"}), Labels(Groups()[0]));
    // The dragged tab always ends up in the new group, which is second and lies below, even though
    // it was the first tab of the old one.
    EXPECT_EQ((std::vector<std::string>{"one"}), Labels(Groups()[1]));
    const CRect top = ScreenRect(Groups()[0]);
    const CRect bottom = ScreenRect(Groups()[1]);
    EXPECT_EQ(top.bottom, bottom.top);
    EXPECT_EQ(before.bottom, bottom.bottom);
    EXPECT_LE(std::abs(top.Height() - bottom.Height()), 1);
    EXPECT_EQ(2, Groups()[0]->ResizeEdge());
}

TEST_F(MDITabGroupsTest, ATabDroppedOnAnotherGroupsStripMovesThereAndAnEmptiedGroupGivesItsSpace)
{
    SplitBeside();
    ASSERT_EQ(2u, Groups().size());
    CVrxPTabWnd* pLeft = Groups()[0];
    CVrxPTabWnd* pRight = Groups()[1];
    // The union of both groups is the area the surviving group has to fill at the end.
    const CRect whole = ScreenRect(pLeft) | ScreenRect(pRight);
    // "one" goes right, onto the right group's strip: its content area is
    // framed while the tab is held there, under the library's cursor.
    CRect rectTab;
    pRight->TabRectAt(0, rectTab);
    pRight->ClientToScreen(&rectTab);
    // Twenty pixels past the last tab, at tab height, is on the strip but on no tab, so the
    // dropped tab is appended.
    const CPoint onStrip(rectTab.right + 20, rectTab.CenterPoint().y);
    HoldTabAt(pLeft, 0, onStrip);
    // Checked between hold and release, because the drop rectangle is emptied once the button is
    // up. It is in screen coordinates.
    EXPECT_EQ(ContentOnScreen(pRight), Client().DropRect());
    // LoadCursor returns the same shared handle for the same resource, so comparing handles is
    // enough to identify the cursor.
    EXPECT_EQ(::LoadCursor(::GetModuleHandle(NULL), MAKEINTRESOURCE(VrxPIdcTabMove)), ::GetCursor());
    realinput::Play({{InputStep::release, onStrip}});
    windriver::pump();
    EXPECT_TRUE(Client().DropRect().IsRectEmpty());
    ASSERT_EQ(2u, Groups().size());
    EXPECT_EQ((std::vector<std::string>{"two"}), Labels(pLeft));
    EXPECT_EQ((std::vector<std::string>{"three", "one"}), Labels(pRight));
    // Then "two" leaves the left group empty.
    pRight->TabRectAt(1, rectTab);
    // The strip now holds two tabs, so the drop point is measured again from the second; a point
    // taken from the first could fall on "one".
    pRight->ClientToScreen(&rectTab);
    DragTab(pLeft, 0, CPoint(rectTab.right + 20, rectTab.CenterPoint().y));
    ASSERT_EQ(1u, Groups().size());
    EXPECT_EQ(pRight, Groups().front());
    EXPECT_EQ((std::vector<std::string>{"three", "one", "two"}), Labels(pRight));
    // The emptied group has left the list, but its object still exists with its window hidden, so
    // the pointer can still be asked.
    EXPECT_FALSE(pLeft->IsWindowVisible());
    EXPECT_EQ(whole, ScreenRect(pRight)) << "the neighbour takes the emptied group's space";
    EXPECT_EQ(0, Client().TabGroupArrangement());
    EXPECT_EQ(0, pRight->ResizeEdge());
}

TEST_F(MDITabGroupsTest, TheOnlyTabOfTheOnlyGroupShowsNoFeedbackAndStays)
{
    ASSERT_NE(nullptr, AddChild("alone"));
    frame.SetForegroundWindow();
    windriver::pump();
    CVrxPTabWnd* pGroup = Groups().front();
    const CRect before = ScreenRect(pGroup);
    const CPoint start = TabCentre(pGroup, 0);
    // Ten pixels from the right edge is inside the strip where a group with several tabs would
    // split.
    const CPoint zone(before.right - 10, before.top + before.Height() / 2);
    realinput::Play({{InputStep::move, start},
                     {InputStep::press, start},
                     {InputStep::move, CPoint(start.x + 8, start.y + 8)},
                     {InputStep::move, zone},
                     {InputStep::rest, zone}});
    // Looked at while the button is still down; after the release an empty rectangle would prove
    // nothing.
    EXPECT_TRUE(Client().DropRect().IsRectEmpty());
    realinput::Play({{InputStep::release, zone}});
    windriver::pump();
    EXPECT_EQ(1u, Groups().size());
    EXPECT_EQ(before, ScreenRect(pGroup));
}

TEST_F(MDITabGroupsTest, TheEdgeBetweenGroupsNeverLeavesEitherBelowFortyPixels)
{
    SplitBeside();
    ASSERT_EQ(2u, Groups().size());
    CVrxPTabWnd* pLeft = Groups()[0];
    CVrxPTabWnd* pRight = Groups()[1];
    const CRect whole = ScreenRect(pLeft) | ScreenRect(pRight);
    struct Case
    {
        // The screen x at which the edge is let go; the height stays that of the grab point.
        int x;
        const char* what;
    };
    // The cases run on one layout, each starting where the last one left the edge. The first two
    // end 50 pixels outside the groups to force the limit, and "inside" is last because the check
    // after the loop reads its result.
    for (const Case& drag : {Case{whole.left - 50, "far left"}, Case{whole.right + 50, "far right"},
                             Case{whole.left + 200, "inside"}})
    {
        // Read anew each time, since the previous drag moved the edge. The left group owns it, so
        // its coordinates convert it.
        CRect edge = pLeft->ResizeEdgeRect();
        pLeft->ClientToScreen(&edge);
        const CPoint start = edge.CenterPoint();
        const CPoint end(drag.x, start.y);
        realinput::Play({{InputStep::move, start},
                         {InputStep::press, start},
                         {InputStep::move, CPoint((start.x + end.x) / 2, start.y)},
                         {InputStep::move, end},
                         {InputStep::rest, end},
                         {InputStep::release, end}});
        windriver::pump();
        const CRect left = ScreenRect(pLeft);
        const CRect right = ScreenRect(pRight);
        EXPECT_GE(left.Width(), Client().defaultResizeMargin) << drag.what;
        EXPECT_GE(right.Width(), Client().defaultResizeMargin) << drag.what;
        EXPECT_EQ(left.right, right.left) << drag.what;
        EXPECT_EQ(whole.right, right.right) << drag.what;
        CRect rectChild;
        pRight->TabWindowAt(0)->GetWindowRect(&rectChild);
        EXPECT_EQ(ContentOnScreen(pRight), rectChild) << drag.what << ": the children follow";
    }
    const CRect left = ScreenRect(pLeft);
    // With the area starting at x 30 the edge should lie within 8 pixels of 230.
    EXPECT_LE(std::abs(left.right - (whole.left + 200)), 8) << "an edge dragged inside goes where it was let go";
}

TEST_F(MDITabGroupsTest, ResizingTheFrameSharesTheChangeAndComesBackWithoutDrift)
{
    SplitBeside();
    CVrxPTabWnd* pLeft = Groups()[0];
    CVrxPTabWnd* pRight = Groups()[1];
    const int nLeftBefore = ScreenRect(pLeft).Width();
    const int nRightBefore = ScreenRect(pRight).Width();
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // The frame grows by 3, 6 and so on up to 21 pixels. Steps of three cannot be shared evenly
    // between two groups, so rounding that built up would show in the sums or after the return.
    for (int i = 0; i < 7; i++)
    {
        frame.SetWindowPos(nullptr, 0, 0, rectFrame.Width() + 3 * (i + 1), rectFrame.Height(),
                           SWP_NOMOVE | SWP_NOZORDER);
        windriver::pump();
        CRect rectClient;
        Client().GetClientRect(&rectClient);
        // Exact at every step: rounding may favour one group, but it must leave neither a gap nor
        // an overlap.
        EXPECT_EQ(rectClient.Width(), ScreenRect(pLeft).Width() + ScreenRect(pRight).Width()) << i;
    }
    // One jump back to the starting size, after which each group may differ from its first width
    // by a single pixel.
    frame.SetWindowPos(nullptr, 0, 0, rectFrame.Width(), rectFrame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    windriver::pump();
    EXPECT_LE(std::abs(ScreenRect(pLeft).Width() - nLeftBefore), 1);
    EXPECT_LE(std::abs(ScreenRect(pRight).Width() - nRightBefore), 1);
}

TEST_F(MDITabGroupsTest, NextWindowWalksEveryGroupAndWraps)
{
    SplitBeside();
    const HWND hOne = Groups()[0]->TabWindowAt(0)->GetSafeHwnd();
    const HWND hTwo = Groups()[0]->TabWindowAt(1)->GetSafeHwnd();
    const HWND hThree = Groups()[1]->TabWindowAt(0)->GetSafeHwnd();
    ASSERT_EQ(hThree, Active());
    struct Step
    {
        // Sent as the lParam of WM_MDINEXT: zero asks for the next child, anything else for the
        // previous one.
        LPARAM previous;
        HWND expected;
    };
    // Starting from "three", the first step forward wraps to "one", and three steps reach "three"
    // again. Backwards the order is "two", "one", and then a wrap to "three".
    for (const Step& step : {Step{0, hOne}, Step{0, hTwo}, Step{0, hThree}, Step{1, hTwo}, Step{1, hOne},
                             Step{1, hThree}})
    {
        ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, reinterpret_cast<WPARAM>(Active()), step.previous);
        EXPECT_EQ(step.expected, Active());
    }
    EXPECT_TRUE(Groups()[1]->ActiveTabGroup);
}

// A strip whose active tab or active-group flag changes is painted once;
// the other group's strip only when it loses the flag.
TEST_F(MDITabGroupsTest, ActivatingAChildPaintsEachStripItChangesOnce)
{
    SplitBeside();
    CVrxPTabWnd* pLeft = Groups()[0];
    CVrxPTabWnd* pRight = Groups()[1];
    const HWND hOne = pLeft->TabWindowAt(0)->GetSafeHwnd();
    const HWND hTwo = pLeft->TabWindowAt(1)->GetSafeHwnd();
    const HWND hThree = pRight->TabWindowAt(0)->GetSafeHwnd();
    ASSERT_EQ(hThree, Active());
    struct Step
    {
        const char* what;
        HWND child;
        long leftPaints;
        long rightPaints;
    };
    // The order matters, as each step starts from the child the last one activated. Going to "one"
    // changes the left tab and takes the flag from the right group; "two" stays within the left
    // group, so the right strip is not painted; "three" is already its group's active tab, so only
    // the flag moves.
    for (const Step& step : {Step{"another group's inactive tab", hOne, 1, 1}, Step{"its group's other tab", hTwo, 1, 0},
                             Step{"another group's active tab", hThree, 1, 1}})
    {
        std::map<HWND, VrxPWindowMessageCounts> counts;
        {
            const VrxPWindowMessageCounter counter;
            ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(step.child), 0);
            // Pumped inside the counter's scope so that the paints caused by the activation are
            // delivered while they are being counted.
            windriver::pump();
            counts = VrxPCountedMessagesPerWindow();
        }
        EXPECT_EQ(step.child, Active()) << step.what;
        // Indexing the map gives a default entry for a window without counts, so a strip that
        // received nothing needs no special case.
        EXPECT_EQ(step.leftPaints, counts[pLeft->GetSafeHwnd()].painted) << step.what;
        EXPECT_EQ(step.rightPaints, counts[pRight->GetSafeHwnd()].painted) << step.what;
    }
}

TEST_F(MDITabGroupsTest, ClosingTheLastChildOfTheActiveGroupActivatesTheNextGroup)
{
    SplitBeside();
    CVrxPTabWnd* pLeft = Groups()[0];
    const HWND hThree = Groups()[1]->TabWindowAt(0)->GetSafeHwnd();
    // The left group's active tab is noted before the close, because that child, and not the
    // group's first, is the one that should take over.
    const HWND hTwo = pLeft->ActiveTabWindow()->GetSafeHwnd();
    // Measured while both groups exist, since closing "three" removes the right one.
    const CRect whole = ScreenRect(pLeft) | ScreenRect(Groups()[1]);
    ::SendMessage(hThree, WM_CLOSE, 0, 0);
    windriver::pump();
    ASSERT_EQ(1u, Groups().size());
    EXPECT_EQ(pLeft, Groups().front());
    EXPECT_EQ(hTwo, Active());
    EXPECT_TRUE(pLeft->ActiveTabGroup);
    EXPECT_EQ(whole, ScreenRect(pLeft));
}

TEST_F(MDITabGroupsTest, TurnedOffTheChildrenGetTheirFramesBackAndTheGroupsHide)
{
    SplitBeside();
    const HWND hOne = Groups()[0]->TabWindowAt(0)->GetSafeHwnd();
    Client().EnableTabGroups(FALSE, Client().Options());
    windriver::pump();
    EXPECT_FALSE(Client().AreTabGroupsOn());
    EXPECT_EQ(2u, Groups().size()) << "kept for the next time";
    for (CVrxPTabWnd* pGroup : Groups())
        EXPECT_FALSE(pGroup->IsWindowVisible());
    // Comparing with the whole mask requires every bit to be set; WS_CAPTION alone is made of two,
    // so a test for nonzero would pass on a border only.
    EXPECT_EQ(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU,
              ::GetWindowLong(hOne, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    Client().EnableTabGroups(TRUE, Client().Options());
    windriver::pump();
    for (CVrxPTabWnd* pGroup : Groups())
        EXPECT_TRUE(pGroup->IsWindowVisible());
    EXPECT_EQ(0, ::GetWindowLong(hOne, GWL_STYLE) & WS_CAPTION);
}

TEST_F(MDITabGroupsTest, AGroupEmptiedWhileGroupsAreOffIsGoneWhenTheyComeBack)
{
    SplitBeside();
    const HWND hThree = Groups()[1]->TabWindowAt(0)->GetSafeHwnd();
    Client().EnableTabGroups(FALSE, Client().Options());
    windriver::pump();
    ::SendMessage(hThree, WM_CLOSE, 0, 0);
    windriver::pump();
    // The emptied group leaves the list at once, while groups are still off, not only when they
    // are switched on again.
    EXPECT_EQ(1u, Groups().size());
    Client().EnableTabGroups(TRUE, Client().Options());
    windriver::pump();
    ASSERT_EQ(1u, Groups().size());
    EXPECT_EQ(2, Groups().front()->CountTabs());
    CRect rectClient;
    Client().GetClientRect(&rectClient);
    // Converted to the screen so that the position is compared along with the size.
    Client().ClientToScreen(&rectClient);
    EXPECT_EQ(rectClient, ScreenRect(Groups().front())) << "the one group takes the whole area";
}

TEST_F(MDITabGroupsTest, AHiddenChildLosesItsTabAndGetsOneAgainWhenShown)
{
    SplitBeside();
    // The pointer is kept because hiding "one" takes away its tab, after which index 0 names
    // "two".
    CWnd* pOne = Groups()[0]->TabWindowAt(0);
    pOne->ShowWindow(SW_HIDE);
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"two"}), Labels(Groups()[0]));
    EXPECT_EQ((std::vector<std::string>{"three"}), Labels(Groups()[1]));
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPMDIChildWnd*>(pOne)->TabWindow());
    pOne->ShowWindow(SW_SHOW);
    windriver::pump();
    // A child shown again joins whichever group is active then, which need not be the one it left.
    CVrxPTabWnd* pActive = Client().FindActiveTabGroup();
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(pActive, dynamic_cast<CVrxPMDIChildWnd*>(pOne)->TabWindow());
    const std::vector<std::string> labels = Labels(pActive);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ("one", labels.back()) << "the last tab of the active group";
    // A tab left behind in the old group would make the sum four.
    EXPECT_EQ(3u, Labels(Groups()[0]).size() + Labels(Groups()[1]).size()) << "one tab each";
}
// Groups switched off keep their windows, hidden, where they were: a right
// click there on the bare client area is a click on the client area, which
// offers the bar list, and reaches no hidden tab.
TEST_F(MDITabGroupsTest, ARightClickWhereAHiddenGroupLiesOffersTheBarListAndActivatesNoTab)
{
    SplitBeside();
    frame.EnableBarListMenu(TRUE, 0, "Customize...", 0);
    // Taken while the groups are still shown, so it marks where the tab will lie hidden.
    const CPoint onOne = TabCentre(Groups()[0], 0);
    Client().EnableTabGroups(FALSE, Client().Options());
    windriver::pump();
    const HWND hActive = Active();
    // The tab under the point must not belong to the active child, or the later check could not
    // tell a chosen tab from an ignored one.
    ASSERT_NE(Groups()[0]->TabWindowAt(0)->GetSafeHwnd(), hActive);
    // The children, framed again, step out of the way.
    for (HWND hChild = ::GetWindow(Client().GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::ShowWindow(hChild, SW_HIDE);
    windriver::pump();
    // WindowFromPoint passes over hidden windows, so this also shows that no child still covers
    // the point.
    ASSERT_EQ(Client().GetSafeHwnd(), ::WindowFromPoint(onOne)) << "the bare client area is under the point";
    // WM_CONTEXTMENU carries screen coordinates, so the point goes in unconverted.
    frame.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Client().GetSafeHwnd()), MAKELPARAM(onOne.x, onOne.y));
    EXPECT_EQ(hActive, Active()) << "no hidden tab was chosen";
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup) << "the bar list shows";
    // The menu stays open after the message returns, so it is closed here before the frame is
    // destroyed.
    pPopup->SendMessage(WM_CLOSE);
    windriver::pump();
}

} // namespace
