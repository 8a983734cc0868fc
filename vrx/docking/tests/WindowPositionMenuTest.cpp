// The window-position menu of a docking pane: which items it grays and
// checks in each state, that the caption's menu button opens it below
// itself when clicked, and what each command does.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "panes/CVrxPTabbedControlBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Keeps what the menu would show, as "F-d-t-A-H": upper case enabled, lower
// case grayed, "*" after a checked item; and vetoes the menu.
class RecordingPane : public CVrxPDockingControlBar
{
public:
    BOOL PrepareWindowPositionMenu(HMENU hMenu) override
    {
        // Cleared on each call, so the string describes the last menu prepared and not a sum of
        // them.
        items.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
        {
            char text[64] = "";
            ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
            const std::string label(text);
            // The letter after the ampersand stands for the item: "&Float" would give F. A label
            // without one makes find return npos, and npos + 1 is 0, so its first character is
            // taken.
            const char letter = label[label.find('&') + 1];
            const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
            if (!items.empty())
                items += "-";
            items += (nState & MF_GRAYED) != 0 ? static_cast<char>(::tolower(letter)) : letter;
            if ((nState & MF_CHECKED) != 0)
                items += "*";
        }
        ++shown;
        // FALSE is the veto: ShowWindowPositionMenu then answers FALSE and no menu waits for the
        // user, so the tests can read the items at once.
        return FALSE;
    }

    BOOL ShowWindowPositionMenu(int x, int y) override
    {
        // The point is kept before the base class runs, so it is recorded even when the menu is
        // vetoed or refused.
        shownAt = CPoint(x, y);
        return CVrxPDockingControlBar::ShowWindowPositionMenu(x, y);
    }

    std::string items;
    int shown = 0;
    CPoint shownAt;
};

class WindowPositionMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(500, 400));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        // The pane gets all four abilities, so that an item grayed in a later state is grayed by
        // that state or by a flag the test took away.
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(120, 120), TRUE, 7, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                                32, CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagAutoHide |
                                        CVrxPBaseControlBar::flagDockable | CVrxPBaseControlBar::flagClose));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        pane.EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override
    {
        // This setting is static, shared by all panes, so it is put back for the tests that
        // follow.
        CVrxPDockingControlBar::paneCaptionMenuButton = 0;
        frame.DestroyWindow();
    }

    std::string MenuItems()
    {
        // Preparing the menu refills pane.items before the veto, so the string returned belongs to
        // this call.
        EXPECT_FALSE(pane.ShowWindowPositionMenu(10, 10)) << "the hook vetoed it";
        return pane.items;
    }

    // Declared first, so it is built before the frame and the pane and destroyed after them.
    CVrxPContextMenuManager menuManager;
    DockingTestFrame frame;
    RecordingPane pane;
};

TEST_F(WindowPositionMenuTest, GraysAndChecksByThePanesState)
{
    // Docked: the second item is checked, the third is grayed, and the other four are enabled.
    EXPECT_EQ("F-D*-t-A-H", MenuItems());

    // Floating moves the check to the first item and grays the fourth. The pane is docked again
    // afterwards so that the next state starts from the docked one.
    ASSERT_TRUE(pane.FloatPane(CRect(600, 100, 800, 250)));
    EXPECT_EQ("F*-D-t-a-H", MenuItems());
    pane.DockPane();

    // While auto-hidden the pane offers only the fourth item, checked, which is the way back.
    ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
    EXPECT_EQ("f-d-t-A*-h", MenuItems());
    pane.SwitchAutoHide(FALSE);

    // Replaces all the flags, so floating, auto-hide and closing are lost together, and just the
    // docking item stays enabled.
    pane.SetBarFlags(CVrxPBaseControlBar::flagDockable);
    EXPECT_EQ("f-D*-t-a-h", MenuItems());
    // With no side left to dock to and no float flag, the menu is refused before the hook is
    // reached, which is why the items still hold the previous text.
    pane.AllowDocking(0);
    EXPECT_FALSE(pane.ShowWindowPositionMenu(10, 10));
    EXPECT_EQ("f-D*-t-a-h", pane.items) << "a pane that may neither dock nor float shows no menu";
}

TEST_F(WindowPositionMenuTest, TheCaptionsMenuButtonOpensItBelowItself)
{
    CVrxPDockingControlBar::paneCaptionMenuButton = 1;
    // Nothing moves or resizes; SWP_FRAMECHANGED makes the window work out its frame again, so
    // that the caption takes up the button just switched on.
    pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitMenu);
    ASSERT_NE(nullptr, pButton);
    ASSERT_FALSE(pButton->hidden);
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    // The button's rectangle counts from the window's top left corner, so adding that corner gives
    // screen coordinates.
    CRect rectButton = pButton->GetRect();
    rectButton.OffsetRect(rectWindow.TopLeft());

    frame.SetForegroundWindow();
    const CPoint center = rectButton.CenterPoint();
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input[2] = {};
    for (INPUT& one : input)
    {
        one.type = INPUT_MOUSE;
        // Absolute mouse input spans the screen in 65536 steps. Rounding up keeps the pixel: on a
        // 1920 wide screen, x = 100 gives 3414, which maps back to 100, while rounding down gives
        // 3413 and maps back to 99.
        one.mi.dx = (center.x * 65536 + cx - 1) / cx;
        one.mi.dy = (center.y * 65536 + cy - 1) / cy;
    }
    // Press and release both carry the position and go in with one call, so no other input comes
    // between them and both land on the button.
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    ::SendInput(2, input, sizeof(INPUT));
    // The click arrives through the message queue, so messages are pumped until the hook has run,
    // for three seconds at most. The unsigned difference stays right when the tick count wraps.
    for (DWORD dwStart = ::GetTickCount(); pane.shown == 0 && ::GetTickCount() - dwStart < 3000;)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        ::Sleep(10);
    }
    EXPECT_EQ(1, pane.shown);
    // The menu opens one pixel under the button, lined up with its left edge.
    EXPECT_EQ(CPoint(rectButton.left, rectButton.bottom + 1), pane.shownAt);
    EXPECT_EQ("F-D*-t-A-H", pane.items);
    EXPECT_FALSE(pButton->dropped) << "the button is no longer dropped once the menu has gone";
}

TEST_F(WindowPositionMenuTest, EachCommandMovesThePane)
{
    // The floating command takes its place from this remembered rectangle, so setting it makes the
    // expected corner (600, 100) known.
    pane.GetDockHistory().recentFloatRect.SetRect(600, 100, 800, 250);
    pane.RunWindowPositionCommand(CVrxPControlBar::commandFloating);
    ASSERT_TRUE(pane.IsFloating());
    CRect rectFrame;
    pane.GetMiniFrame()->GetWindowRect(&rectFrame);
    EXPECT_EQ(CPoint(600, 100), rectFrame.TopLeft());

    pane.RunWindowPositionCommand(CVrxPControlBar::commandDocking);
    EXPECT_FALSE(pane.IsFloating());
    EXPECT_TRUE(pane.IsDocked());

    // The same command switches auto-hide on and, given again, off.
    pane.RunWindowPositionCommand(CVrxPControlBar::commandAutoHide);
    EXPECT_TRUE(pane.IsAutoHideMode());
    pane.RunWindowPositionCommand(CVrxPControlBar::commandAutoHide);
    EXPECT_FALSE(pane.IsAutoHideMode());

    pane.RunWindowPositionCommand(CVrxPControlBar::commandHide);
    EXPECT_FALSE(pane.IsPaneVisible());
}

// Hide on a floating bar closes its frame as the frame's close button does:
// the frame goes with the bar, not left empty on the screen.
TEST(WindowPositionHideTest, HidingAFloatingBarHidesItsFrame)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(500, 300));
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 801));
    // Adds closing to the flags the bar already has, since the command under test is the one that
    // closes it.
    bar.SetBarFlags(bar.GetBarFlags() | CVrxPBaseControlBar::flagClose);
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    ASSERT_TRUE(bar.FloatBar(CRect(200, 200, 300, 226), CVrxPControlBar::dockAtRect, TRUE));
    // Fetched before the command, because the checks afterwards need the frame the bar was
    // floating in.
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_TRUE(pMiniFrame->IsWindowVisible());

    bar.RunWindowPositionCommand(CVrxPControlBar::commandHide);

    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    EXPECT_FALSE(bar.IsWindowVisible());
    frame.DestroyWindow();
}

// Floating from a tab group's menu floats its active tab alone; the group
// stays docked with the tabs left.
TEST(WindowPositionFloatTest, FloatingATabGroupFloatsItsActiveTab)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(500, 300));
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 810, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    group.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&group);
    ASSERT_TRUE(group.IsDocked());
    CVrxPDockingControlBar staying;
    CVrxPDockingControlBar active;
    for (auto* pTab : {&staying, &active})
    {
        // The two tabs get different ids, 811 and 812, and are created without WS_VISIBLE.
        ASSERT_TRUE(pTab->Create("Tab", &frame, CSize(100, 100), TRUE, pTab == &staying ? 811u : 812u,
                                 WS_CHILD | CBRS_ALIGN_LEFT, 0x20, 0xF));
        ASSERT_TRUE(group.AddBarAsTab(pTab, TRUE, TRUE, TRUE));
    }
    // The tab added last must be the active one, or the command below would float the other pane
    // and the checks would blame the wrong thing.
    ASSERT_EQ(&active, group.GetTabBar(group.GetActiveTab()));

    group.RunWindowPositionCommand(CVrxPControlBar::commandFloating);

    EXPECT_TRUE(active.IsFloating());
    EXPECT_FALSE(group.IsFloating());
    EXPECT_TRUE(group.IsDocked());
    // One of two tabs is left, and it is the one that was not active.
    ASSERT_EQ(1, group.GetTabCount());
    EXPECT_EQ(&staying, group.GetTabBar(0));
    frame.DestroyWindow();
}
} // namespace
