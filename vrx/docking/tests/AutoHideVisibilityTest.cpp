// An auto-hidden pane's visibility as the frame and its bars see it: hidden
// behind its strip button, the button going and coming with the frame's
// bars, and a request to show or hide it sliding it in or out.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/tests/DockingTestBars.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class AutoHideVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(640, 480));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 101,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        pane.SetBarStyle(pane.GetBarStyle() | CBRS_HIDE_INPLACE);
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
        ASSERT_NE(nullptr, pane.GetAutoHideToolBar());
    }
    void TearDown() override { frame.DestroyWindow(); }

    BOOL ButtonShown() const { return pane.GetAutoHideToolBar()->IsWindowVisible(); }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
};

// Hiding the frame's bars takes the button along and gives it back; the
// pane stays behind it, neither shown nor slid in.
TEST_F(AutoHideVisibilityTest, HidingTheBarsTakesTheButtonAlong)
{
    EXPECT_FALSE(pane.IsBarVisible()) << "behind its button";
    ASSERT_TRUE(ButtonShown());
    frame.GetBarManager().HideBars(FALSE);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(pane.IsWindowVisible());
    frame.GetBarManager().HideBars(TRUE);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(pane.IsWindowVisible()) << "back behind its button, not shown where it was";
    EXPECT_TRUE(pane.IsAutoHideMode());
    EXPECT_EQ(CVrxPDockingControlBar::slideByMoving, pane.GetSlideMode());
}

// A slid-in pane goes out before its button is hidden with the bars.
TEST_F(AutoHideVisibilityTest, ASlidInPaneGoesOutWithTheBars)
{
    pane.SetBarShown(TRUE, FALSE, FALSE);
    ASSERT_TRUE(windriver::pump_until([&] { return pane.IsWindowVisible() && !pane.IsSliding(); }, 3000));
    EXPECT_FALSE(pane.IsBarVisible()) << "still auto-hidden";
    frame.GetBarManager().HideBars(FALSE);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(windriver::pump_until([&] { return !pane.IsWindowVisible(); }, 3000));
    frame.GetBarManager().HideBars(TRUE);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(pane.IsWindowVisible());
}

// Outside the frame's hiding, showing slides the pane in and hiding slides
// it out; it keeps its button either way.
TEST_F(AutoHideVisibilityTest, ShowingAndHidingSlideThePane)
{
    for (const BOOL bShow : {TRUE, FALSE, TRUE, FALSE})
    {
        SCOPED_TRACE(bShow ? "show" : "hide");
        pane.SetBarShown(bShow, FALSE, FALSE);
        EXPECT_TRUE(windriver::pump_until([&] { return pane.IsWindowVisible() == bShow && !pane.IsSliding(); }, 3000));
        EXPECT_TRUE(pane.IsAutoHideMode());
        EXPECT_TRUE(ButtonShown());
    }
}
} // namespace
