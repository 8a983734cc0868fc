// The MDI frame's own layout pass lets each bar take its new size before
// the edges are handed out, and the client area takes what is left.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"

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
} // namespace
