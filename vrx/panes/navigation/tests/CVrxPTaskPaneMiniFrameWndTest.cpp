// A floating tasks pane in its own frame: the frame's Back, Forward and page
// menu buttons in the caption, their visibility and enabled states, and
// clicks on them with real input.

#include "app/CWinApp.h"
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Floats a docked pane named Tasks so that it gets its own frame, and leaves miniFrame pointing at
// that frame. The pane starts with one page, page 0; tests append the others.
class TaskPaneFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tasks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(200, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        pane.AddTask(pane.AddGroup("File tasks"), "Rename", 33001);
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        // Floated after the frame came forward: the floating frame is on top.
        ASSERT_TRUE(pane.FloatPane(CRect(120, 120, 380, 420)));
        // The cast fails when the pane floats in another kind of frame, which stops the set-up
        // here instead of at a null pointer in a test.
        miniFrame = dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(pane.GetMiniFrame());
        ASSERT_NE(nullptr, miniFrame);
        // The buttons' flags are settled by the non-client paint, so the first paint has to be
        // over before a test reads or clicks them.
        windriver::pump_until_painted(*miniFrame);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPMiniFrameTitleButton* Button(int nHitCode) const { return miniFrame->FindCaptionButton(nHitCode); }
    CPoint CentreOf(int nHitCode) const
    {
        CRect rectWindow;
        miniFrame->GetWindowRect(&rectWindow);
        // Button rectangles count from the window's corner, not the client area's, so the window's
        // own top left turns them into the screen coordinates that real input needs.
        return Button(nHitCode)->GetRect().CenterPoint() + rectWindow.TopLeft();
    }
    void Click(int nHitCode)
    {
        const CPoint point = CentreOf(nHitCode);
        // A window lying over the button would take the click and the test would fail for the
        // wrong reason. The assertion leaves Click, not the calling test.
        ASSERT_EQ(miniFrame->GetSafeHwnd(), ::WindowFromPoint(point)) << "nothing covers the button";
        PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point), Wait()});
    }
    // The buttons' hidden flags and Back's and Forward's enabled flags, as
    // the frame's last non-client paint left them.
    std::vector<BOOL> NavigationState() const
    {
        return {Button(23)->hidden, Button(24)->hidden, Button(25)->hidden, Button(23)->enabled,
                Button(24)->enabled};
    }

    // Members are destroyed in reverse order, the pane before the frame it was created in;
    // TearDown has destroyed the frame's window by then.
    OwnedFrame frame;
    CVrxPTasksPane pane;
    // Not owned. DockPane ends the floating, so a test that floats the pane again must fetch the
    // pointer anew before it uses Button or NavigationState.
    CVrxPTaskPaneMiniFrameWnd* miniFrame = nullptr;
};

TEST_F(TaskPaneFrameTest, TheFrameHasThinBordersAndItsNavigationButtonsShowWithASecondPage)
{
    EXPECT_EQ(CRect(3, 3, 3, 3), miniFrame->GetBorderSize());
    EXPECT_EQ(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonMenu | CVrxPMiniFrameWnd::buttonBack |
                  CVrxPMiniFrameWnd::buttonForward,
              miniFrame->GetCaptionButtonFlags());
    ASSERT_NE(nullptr, Button(23));
    ASSERT_NE(nullptr, Button(24));
    ASSERT_NE(nullptr, dynamic_cast<CVrxPMiniFrameTitleMenuButton*>(Button(25)));
    EXPECT_FALSE(static_cast<CVrxPMiniFrameTitleMenuButton*>(Button(25))->plainPopup)
        << "the library's popup shows the page menu";
    EXPECT_EQ((std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE, FALSE}), NavigationState()) << "one page: none shows";
    EXPECT_EQ(CString("Tasks"), miniFrame->GetCaptionText());

    pane.AppendPage("Search");
    pane.AppendPage("Help");
    // Sent, not posted, so the flags are up to date when the call returns. The buttons show with
    // nothing enabled: the history still holds just page 0.
    miniFrame->SendMessage(WM_NCPAINT);
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE}), NavigationState());
    // Back and Forward at the caption's left, the menu button at its right.
    const CRect caption = miniFrame->GetCaptionRect();
    EXPECT_EQ(caption.left, Button(23)->x) << "Back is the leftmost";
    EXPECT_LT(Button(23)->x, Button(24)->x);
    EXPECT_EQ(caption.right, Button(25)->GetRect().right) << "the menu button is the rightmost";
    EXPECT_LT(Button(20)->x, Button(25)->x);

    // Every page change repaints the frame's caption.
    pane.ShowPage(1);
    pane.ShowPage(2);
    // The history is 0, 1, 2 at position 2: there is something to go back to and nothing ahead.
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE, FALSE}), NavigationState());
    pane.GoBack();
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE, TRUE}), NavigationState());
    pane.GoBack();
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, TRUE}), NavigationState())
        << "at the first entry Back is off and Forward on";
}

TEST_F(TaskPaneFrameTest, BackAndForwardOnTheCaptionMoveThroughTheHistory)
{
    pane.AppendPage("Search");
    pane.AppendPage("Help");
    pane.ShowPage(1);
    pane.ShowPage(2);
    windriver::pump_until_painted(*miniFrame);
    Click(23);
    EXPECT_EQ(1, pane.GetHistory().Position());
    EXPECT_EQ(1, pane.CurrentPage());
    Click(23);
    EXPECT_EQ(0, pane.CurrentPage());
    // Soon after the last click this one would be a double click, and a
    // double click on the caption where no button takes it docks the pane.
    ::Sleep(::GetDoubleClickTime() + 100);
    Click(23);
    // Two steps back from position 2 have reached 0, so this third click has nowhere to go.
    EXPECT_EQ(0, pane.GetHistory().Position()) << "a disabled Back takes no click";
    Click(24);
    Click(24);
    // Two Forward clicks with no pause between them are two steps, from position 0 to 2.
    EXPECT_EQ(2, pane.CurrentPage());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), pane.GetHistory().Entries()) << "the history itself is unchanged";
    EXPECT_TRUE(::IsWindow(miniFrame->GetSafeHwnd()));
}

TEST_F(TaskPaneFrameTest, ThePageMenuListsThePagesAndShowsTheChosenOne)
{
    // The library's popup runs its loop for the thread of an application.
    CWinApp app{"korvo task pane frame test"};
    CVrxPContextMenuManager manager;
    pane.AppendPage("Search");
    pane.AppendPage("Help");
    pane.ShowPage(2);
    windriver::pump_until_painted(*miniFrame);
    // Filled in by observe while the menu is open, since PlayInput returns after the menu has
    // closed and the state is gone.
    BOOL bMenuOpen = FALSE;
    BOOL bPushed = FALSE;
    CVrxPPopupMenu* pPopup = nullptr;
    const auto observe = [&] {
        bMenuOpen = miniFrame->IsMenuOpen();
        bPushed = Button(25)->pushed;
        pPopup = CVrxPPopupMenu::ActivePopup();
    };
    const CPoint menu = CentreOf(25);
    ASSERT_EQ(miniFrame->GetSafeHwnd(), ::WindowFromPoint(menu));
    // The first down selects the first item, the second down the second, and Return chooses it:
    // index 1, which is page 1.
    PlayInput({MoveTo(menu), PressAt(menu), ReleaseAt(menu), Wait(), Wait(), Observe(observe), KeyDown(VK_DOWN),
               KeyUp(VK_DOWN), KeyDown(VK_DOWN), KeyUp(VK_DOWN), KeyDown(VK_RETURN), KeyUp(VK_RETURN), Wait(),
               Wait()});
    ASSERT_NE(nullptr, pPopup) << "the page menu dropped";
    EXPECT_TRUE(bMenuOpen);
    EXPECT_TRUE(bPushed) << "the menu button stays pressed while its menu shows";
    EXPECT_EQ(1, pane.CurrentPage()) << "the second item names the second page";
    // The choice is a new page shown, not a step back: 1 is added after 0 and 2.
    EXPECT_EQ((std::vector<int>{0, 2, 1}), pane.GetHistory().Entries());
    EXPECT_FALSE(miniFrame->IsMenuOpen());
    EXPECT_FALSE(Button(25)->pushed);
    // The chosen index is a static shared by the popups, so it is reset once it has been used;
    // otherwise a later menu command could take it again.
    EXPECT_EQ(-1, CVrxPPopupMenuBar::lastChosenIndex);

    // A menu closed without a choice shows no page, whatever an earlier
    // popup left as its chosen index.
    CVrxPPopupMenuBar::lastChosenIndex = 0;
    // Escape makes no choice, and the 0 set above is still there. Had it been used, page 0 would
    // show instead of page 1.
    PlayInput({MoveTo(menu), PressAt(menu), ReleaseAt(menu), Wait(), KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE), Wait(),
               Wait()});
    EXPECT_EQ(1, pane.CurrentPage());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

TEST_F(TaskPaneFrameTest, ThePageMenuNamesEveryPageAndChecksTheCurrentOne)
{
    pane.AppendPage("Search");
    pane.AppendPage("Help");
    pane.ShowPage(1);
    const HMENU hMenu = pane.BuildPageMenu();
    ASSERT_NE(static_cast<HMENU>(NULL), hMenu);
    ASSERT_EQ(3, ::GetMenuItemCount(hMenu));
    const char* const names[] = {"Tasks", "Search", "Help"};
    for (UINT i = 0; i < 3; i++)
    {
        char text[32] = {};
        ::GetMenuString(hMenu, i, text, sizeof(text), MF_BYPOSITION);
        EXPECT_STREQ(names[i], text);
        // The items share one command id, so the command alone does not tell the pages apart; the
        // position in the menu does.
        EXPECT_EQ(CVrxPTasksPane::idOtherPanes, ::GetMenuItemID(hMenu, static_cast<int>(i)));
        // Page 1 was shown, so the item at position 1 carries the check.
        EXPECT_EQ(i == 1, (::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_CHECKED) != 0) << i;
    }
    ::DestroyMenu(hMenu);
}

TEST_F(TaskPaneFrameTest, FloatedAgainThePaneGetsANewTaskPaneFrame)
{
    pane.DockPane();
    EXPECT_FALSE(pane.IsFloating());
    pane.AppendPage("Search");
    ASSERT_TRUE(pane.FloatPane(CRect(150, 150, 400, 400)));
    miniFrame = dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(pane.GetMiniFrame());
    ASSERT_NE(nullptr, miniFrame);
    miniFrame->SendMessage(WM_NCPAINT);
    // The page was appended while the pane was docked, so the new frame starts with two pages and
    // shows its buttons without a page change.
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, FALSE}), NavigationState());
}
// A pane that shares floating frames floats in a frame of several panes,
// which has no navigation buttons: with two pages its toolbar shows.
TEST_F(TaskPaneFrameTest, APaneSharingFloatingFramesFloatsInAFrameOfSeveralPanes)
{
    pane.DockPane();
    // Set while the pane is docked, because the style decides the kind of frame that the next
    // FloatPane gives it.
    pane.SetBarStyle(pane.GetBarStyle() | CVrxPDockingControlBar::styleSharesFloatingFrame);
    pane.AppendPage("Search");
    ASSERT_TRUE(pane.FloatPane(CRect(150, 150, 400, 400)));
    CVrxPMiniFrameWnd* pFrame = pane.GetMiniFrame();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CVrxPMultiMiniFrameWnd)));
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(pFrame));
    EXPECT_TRUE(pane.NeedsNavigationToolBar());
    EXPECT_TRUE(pane.ShowsNavigationToolBar());
    EXPECT_TRUE(pane.NavigationToolBar().IsWindowVisible());
}
} // namespace
