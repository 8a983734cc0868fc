// The MDI frame's own layout pass lets each bar take its new size before
// the edges are handed out, and the client area takes what is left. A menu
// handed to the menu bar frames the window again only when it had a menu.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/SentMessageCounter.h"
#include "toolbars/CVrxPMenuBar.h"

#include <gtest/gtest.h>

namespace
{
// A bar whose new thickness waits for its own layout hook.
class GrowingBar : public ToolbarLikeBar
{
public:
    void AdjustBarLayout() override { thickness = pendingThickness; }
    int pendingThickness = 26;
};

TEST(MdiFrameLayoutTest, ARelayoutLetsEachBarTakeItsNewSizeFirst)
{
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    GrowingBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0x120));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.AddBar(&bar));
    frame.RecalcLayout();
    const int nTop = manager.GetOuterRect().top;
    bar.pendingThickness = 40;
    frame.RecalcLayout();
    EXPECT_EQ(nTop + 14, manager.GetOuterRect().top);
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    EXPECT_EQ(manager.GetOuterRect().top, rectMdi.top) << "the documents start below the grown bar";
    manager.RemoveBarFromList(&bar);
    frame.DestroyWindow();
}

// Every activation of a child hands its menu to the menu bar and takes it
// off the window, which mostly has none by then; the window system lays the
// whole frame out again at every menu set, even one that changes nothing.
TEST(MdiFrameLayoutTest, AMenuGoingToTheMenuBarFramesTheWindowOnlyWhenItHadOne)
{
    KorvoLikeFrame frame;
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(frame.Create(nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    frame.GetBarManager().AddBar(&menuBar);
    frame.GetBarManager().DockControlBar(&menuBar, 0, nullptr);
    ASSERT_NE(nullptr, frame.OpenChild("child"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "&File");
    ASSERT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    {
        SentMessageCounter frameChanges(frame.GetSafeHwnd(), WM_NCCALCSIZE);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(hMenu));
        frame.OnUpdateFrameMenu(NULL);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(NULL));
        EXPECT_EQ(0, frameChanges.Count());
    }
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    {
        SentMessageCounter frameChanges(frame.GetSafeHwnd(), WM_NCCALCSIZE);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(hMenu));
        EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd())) << "the window's menu still goes";
        EXPECT_EQ(1, frameChanges.Count());
    }
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}
} // namespace
