// A click on a docked pane's close button: the frame hears of it first and
// may take it; a tab group hides only its active tab; an auto-hidden pane
// leaves its strip as it hides.

#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/PaneButtonPoint.h"
#include "docking/tests/RealInput.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A frame that notes the close presses it hears and may take them.
class CloseHearingFrame : public DockingTestFrame
{
public:
    // The lParam of each close press, in arrival order; the tests compare it with the address of
    // the pane being closed.
    std::vector<LPARAM> closePresses;
    BOOL takeClose = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Message 0 is WM_NULL, so the first test keeps a message id of 0 from turning every
        // WM_NULL into a close press.
        if (message != 0 && message == VrxM_ON_PRESS_CLOSE_BUTTON)
        {
            closePresses.push_back(lParam);
            // A nonzero result takes the press and the pane stays; zero lets the close go on.
            return takeClose;
        }
        return DockingTestFrame::WindowProc(message, wParam, lParam);
    }
};

// A click that cannot pair with the one before into a double click.
void ClickAt(CPoint point)
{
    ::Sleep(::GetDoubleClickTime() + 50);
    using realinput::InputStep;
    // The move goes first, so the pointer is already over the button when the press arrives.
    realinput::Play({InputStep(InputStep::move, point), InputStep(InputStep::press, point),
                     InputStep(InputStep::release, point)});
}

// Each test starts with one pane docked at the left of a fresh 600 by 400 frame that takes no
// close press until told to.
class PaneCloseButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 411, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                0x20, 0xF));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        frame.UpdateWindow();
    }
    // GoogleTest runs this even after a fatal failure in SetUp. The frame's window takes its child
    // windows with it, before the member objects are destroyed.
    void TearDown() override { frame.DestroyWindow(); }

    void ClickClose(CVrxPDockingControlBar& target)
    {
        const CPoint point = CaptionButtonPoint(target, CVrxPMiniFrameTitleButton::hitPaneClose);
        // A fatal assertion leaves only this helper: the click is skipped, but the calling test
        // runs on and fails at its own checks.
        ASSERT_NE(CPoint(-1, -1), point) << "the close button shows";
        ClickAt(point);
    }

    CloseHearingFrame frame;
    CVrxPDockingControlBar pane;
};

TEST_F(PaneCloseButtonTest, TheFrameHearsOfTheCloseAndMayKeepThePane)
{
    // The order matters: a taken press leaves the pane visible for the second round, while a press
    // not taken hides it along with its button.
    for (const BOOL bTake : {TRUE, FALSE})
    {
        SCOPED_TRACE(bTake ? "taken" : "not taken");
        frame.closePresses.clear();
        frame.takeClose = bTake;
        ClickClose(pane);
        ASSERT_EQ(1u, frame.closePresses.size());
        EXPECT_EQ(reinterpret_cast<LPARAM>(&pane), frame.closePresses[0]);
        EXPECT_EQ(bTake, pane.IsPaneVisible());
    }
}

TEST_F(PaneCloseButtonTest, AGroupClosesItsActiveTabOnly)
{
    CVrxPDockingControlBar second;
    ASSERT_TRUE(second.Create("Watch", &frame, CSize(150, 150), TRUE, 412, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                              0x20, 0xF));
    frame.PlaceBarDocked(&second);
    ASSERT_TRUE(second.IsDocked());
    // The joining pane becomes the active tab, so the first click on the group's button closes it
    // and leaves the other tab.
    ASSERT_NE(nullptr, second.JoinIntoTabs(&pane, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPTabbedControlBar* pGroup = dynamic_cast<CVrxPTabbedControlBar*>(pane.GetTabbedBar());
    ASSERT_NE(nullptr, pGroup);
    CVrxPTabWnd* pTabs = pGroup->TabWindow();
    ASSERT_EQ(2, pTabs->CountVisibleTabs());
    pGroup->UpdateWindow();

    ClickClose(*pGroup);
    EXPECT_TRUE(pGroup->IsPaneVisible()) << "the group stays with its other tab";
    EXPECT_EQ(1, pTabs->CountVisibleTabs());
    EXPECT_FALSE(second.IsWindowVisible()) << "the active tab was Watch";
    ASSERT_FALSE(frame.closePresses.empty());
    // The press carries the active tab's pane, not the group whose button was clicked.
    EXPECT_EQ(reinterpret_cast<LPARAM>(&second), frame.closePresses[0]) << "the frame hears of the tab's pane";

    ClickClose(*pGroup);
    EXPECT_FALSE(pGroup->IsPaneVisible()) << "with its last tab the group hides";
}

// A hot caption button holds the pointer by the capture: it cools as the
// pointer goes, though another window of the thread took the desktop's leave
// tracking meanwhile (the desktop tracks one window a thread).
TEST_F(PaneCloseButtonTest, AHotButtonCoolsAsThePointerGoesWhateverElseTracksIt)
{
    const CPoint point = CaptionButtonPoint(pane, CVrxPMiniFrameTitleButton::hitPaneClose);
    ASSERT_NE(CPoint(-1, -1), point);
    const CVrxPMiniFrameTitleButton* pClose = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose);
    ASSERT_TRUE(windriver::point_at(point));
    ASSERT_TRUE(windriver::pump_until([pClose] { return pClose->highlighted != FALSE; })) << "the button is hot";
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    // This asks for the leave message on behalf of the frame, taking over any tracking the pane
    // had. From here only the capture can tell the pane that the pointer went.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, frame.GetSafeHwnd(), 0};
    EXPECT_TRUE(::TrackMouseEvent(&track));
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // The point lies 30 pixels inside the frame's bottom right corner, far from the pane at the
    // left edge.
    ASSERT_TRUE(windriver::point_at(CPoint(rectFrame.right - 30, rectFrame.bottom - 30)));
    EXPECT_TRUE(windriver::pump_until([pClose] { return pClose->highlighted == FALSE; }, 3000))
        << "the button stays hot with the pointer away";
    // A capture still held would keep sending the thread's mouse input to the pane.
    EXPECT_NE(pane.GetSafeHwnd(), ::GetCapture());
    EXPECT_TRUE(pane.IsPaneVisible());
}

TEST_F(PaneCloseButtonTest, AnAutoHiddenPaneLeavesItsStripWhenClosed)
{
    ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
    CVrxPAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    ASSERT_NE(nullptr, pToolBar);
    // The close is called directly, with no mouse input, so this covers what closing does and not
    // how the button is hit.
    pane.HandleCloseButton();
    EXPECT_FALSE(pane.IsAutoHidden());
    EXPECT_EQ(nullptr, pane.GetAutoHideToolBar()) << "its strip button went";
    EXPECT_FALSE(pane.IsPaneVisible());
}
} // namespace
