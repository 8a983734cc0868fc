// The frame events that hide and show bars and floating frames together:
// minimising and deactivating, hiding with the in-place bars, print
// preview.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with a toolbar 26 high docked at the top and a pane 120 high docked at the
// bottom, so the room each one takes can be read from a different edge of the outer rectangle.
class BarVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(500, 400));
        ASSERT_TRUE(toolbar.CreateIn(&frame, 401));
        ASSERT_TRUE(pane.Create("Pane", &frame, CSize(120, 120), TRUE, 402, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        Manager().DockControlBar(&toolbar, CVrxPDockBar::idTop, nullptr);
        ASSERT_NE(nullptr, toolbar.GetDockSite());
    }
    void TearDown() override
    {
        // A test may end with the toolbar still floating. It is given back to the main frame
        // first, so that its window does not go down with the mini frame.
        if (CVrxPMiniFrameWnd* pMiniFrame = toolbar.FindMiniFrameParent())
        {
            toolbar.SetParent(&frame);
            pMiniFrame->ReleaseHostedBar();
        }
        frame.DestroyWindow();
    }
    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }
    // The rectangle the dock bars leave free inside the frame. The cast is there because the
    // manager is reached through a non-const call.
    CRect Outer() const { return const_cast<DockingTestFrame&>(frame).GetBarManager().GetOuterRect(); }
    // Floats the toolbar and the pane; their frames.
    void FloatBoth(CVrxPMiniFrameWnd*& pToolbarFrame, CVrxPMiniFrameWnd*& pPaneFrame)
    {
        ASSERT_TRUE(toolbar.FloatBar(CRect(300, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
        ASSERT_TRUE(pane.FloatPane(CRect(100, 300, 300, 450)));
        pToolbarFrame = toolbar.FindMiniFrameParent();
        pPaneFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, pToolbarFrame);
        ASSERT_NE(nullptr, pPaneFrame);
    }

    DockingTestFrame frame;
    ToolbarLikeBar toolbar{160, 26};
    CVrxPDockingControlBar pane;
};

TEST_F(BarVisibilityTest, FloatingFramesAreListedWhileTheyLive)
{
    CVrxPMiniFrameWnd* pToolbarFrame = nullptr;
    CVrxPMiniFrameWnd* pPaneFrame = nullptr;
    FloatBoth(pToolbarFrame, pPaneFrame);
    EXPECT_EQ(2, Manager().GetMiniFrames().GetCount());
    EXPECT_TRUE(Manager().GetMiniFrames().Find(pToolbarFrame) != NULL);
    // Adding a frame that is already listed is refused with FALSE, and the list stays at two.
    EXPECT_FALSE(Manager().AddMiniFrame(pToolbarFrame)) << "listed once";
    // Docking ends the pane's mini frame, so pPaneFrame must not be used from here on; the count
    // shows that it has left the list.
    pane.DockPane();
    EXPECT_EQ(1, Manager().GetMiniFrames().GetCount()) << "the pane's frame went with its pane";
    EXPECT_TRUE(Manager().GetMiniFrames().Find(pToolbarFrame) != NULL);
}

// A main frame hides only the frames of its floating toolbars; its
// floating panes stay in view.
TEST_F(BarVisibilityTest, AMainFrameHidesOnlyItsFloatingToolbars)
{
    CVrxPMiniFrameWnd* pToolbarFrame = nullptr;
    CVrxPMiniFrameWnd* pPaneFrame = nullptr;
    FloatBoth(pToolbarFrame, pPaneFrame);
    ASSERT_TRUE(pToolbarFrame->IsWindowVisible());
    // Called twice on purpose: the second call finds the toolbar's frame already hidden and must
    // not forget that the first one hid it, or the later show would bring nothing back.
    Manager().ShowFloatingFrames(FALSE);
    Manager().ShowFloatingFrames(FALSE);
    EXPECT_FALSE(pToolbarFrame->IsWindowVisible());
    EXPECT_TRUE(pPaneFrame->IsWindowVisible());
    Manager().ShowFloatingFrames(TRUE);
    EXPECT_TRUE(pToolbarFrame->IsWindowVisible());
    // This time the frame is hidden directly, not by the manager, so the manager has nothing of
    // its own to bring back.
    pToolbarFrame->ShowWindow(SW_HIDE);
    Manager().ShowFloatingFrames(TRUE);
    EXPECT_FALSE(pToolbarFrame->IsWindowVisible()) << "only what it hid itself comes back";
}

TEST_F(BarVisibilityTest, InPlaceBarsHideAndComeBackWithTheirRoom)
{
    // The 26 is the toolbar's height; it holds the only room taken at the top.
    EXPECT_EQ(26, Outer().top);
    // Only bars with this style take part in HideBars, so it has to be set before the call. The
    // argument of HideBars says whether to show: FALSE hides and TRUE brings back.
    toolbar.SetBarStyle(toolbar.GetBarStyle() | CBRS_HIDE_INPLACE);
    EXPECT_EQ(0, Manager().HideBars(FALSE));
    EXPECT_TRUE(Manager().AreBarsHidden());
    EXPECT_FALSE(toolbar.IsWindowVisible());
    EXPECT_TRUE(pane.IsWindowVisible()) << "a bar without the style stays";
    EXPECT_EQ(0, Outer().top) << "the emptied dock bar gives its room back";
    Manager().HideBars(TRUE);
    EXPECT_FALSE(Manager().AreBarsHidden());
    EXPECT_TRUE(toolbar.IsWindowVisible());
    EXPECT_EQ(26, Outer().top);
}

TEST_F(BarVisibilityTest, AStateThatHoldsAlreadyChangesNothing)
{
    toolbar.SetBarStyle(toolbar.GetBarStyle() | CBRS_HIDE_INPLACE);
    Manager().HideBars(TRUE);
    EXPECT_TRUE(toolbar.IsWindowVisible()) << "nothing to restore";
    // After the first hide the toolbar is shown by hand, while the manager still counts the bars
    // as hidden. The second hide must therefore do nothing; if it ran again, the toolbar would
    // vanish.
    Manager().HideBars(FALSE);
    toolbar.SetBarShown(TRUE, FALSE, FALSE);
    Manager().HideBars(FALSE);
    EXPECT_TRUE(toolbar.IsWindowVisible()) << "hiding twice hides once";
    // Leaves the hidden state before the frame is torn down.
    Manager().HideBars(TRUE);
}

TEST_F(BarVisibilityTest, PrintPreviewClearsTheFrameAndGivesEverythingBack)
{
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // One bar floats and one stays docked, so the preview has to clear both kinds.
    ASSERT_TRUE(toolbar.FloatBar(CRect(300, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pToolbarFrame = toolbar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pToolbarFrame);
    // Without this the comparison during the preview would prove nothing, as the two rectangles
    // might have been equal all along.
    ASSERT_NE(rectClient, Outer()) << "the pane takes its room";

    Manager().SetPrintPreviewMode(TRUE, nullptr);
    EXPECT_TRUE(Manager().IsPrintPreview());
    EXPECT_FALSE(pane.IsWindowVisible());
    // The floating frame goes too, though nobody called ShowFloatingFrames.
    EXPECT_FALSE(pToolbarFrame->IsWindowVisible());
    EXPECT_EQ(rectClient, Outer()) << "no bar and no dock bar keeps room";

    Manager().SetPrintPreviewMode(FALSE, nullptr);
    EXPECT_FALSE(Manager().IsPrintPreview());
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_TRUE(pToolbarFrame->IsWindowVisible());
    // With the client 400 high, the pane leaves 280, less the slider along its edge. Only the
    // bottom is compared, since the floating toolbar takes no room at the top.
    EXPECT_EQ(rectClient.bottom - 120 - CVrxPSlider::defaultThickness, Outer().bottom);
}
} // namespace
