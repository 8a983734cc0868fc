// An auto-hidden pane with real mouse input: its caption's pin hides it and
// docks it again, resting on its button slides it in from under the strip,
// the mouse leaving sends it back, the focus keeps it in, and a slide stops
// when the pane leaves auto-hide.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/PaneButtonPoint.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using realinput::InputStep;
using realinput::Play;

// Runs the thread's messages until done answers true or the limit passes;
// watch sees every turn.
bool RunMessagesUntil(const std::function<bool()>& done, DWORD dwLimit, const std::function<void()>& watch = {})
{
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < dwLimit;)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            if (watch)
                watch();
        }
        if (done())
            return true;
        ::Sleep(5);
    }
    return done();
}

class AutoHideInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 32804,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
        pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
        ASSERT_NE(nullptr, pStrip);
        ASSERT_EQ(1, pStrip->GetButtonCount());
        ASSERT_FALSE(pane.IsWindowVisible());
    }
    void TearDown() override { frame.DestroyWindow(); }

    CPoint ButtonPoint() const
    {
        return pStrip->GetButton(0)->GetScreenRect().CenterPoint();
    }
    // A point over the frame's middle, right of where the pane slides in.
    CPoint AwayPoint() const
    {
        CRect rect;
        frame.GetWindowRect(&rect);
        return CPoint(rect.right - 60, rect.top + 200);
    }
    CPoint PinPoint() const { return CaptionButtonPoint(pane, CVrxPMiniFrameTitleButton::hitPin); }
    CRect StripRect() const { return RectInClient(pStrip->GetSafeHwnd(), frame); }
    CRect PaneRect() const { return RectInClient(pane.GetSafeHwnd(), frame); }
    bool SlidIn() const { return pane.IsWindowVisible() && !pStrip->IsSliding(); }

    // Rests the mouse on the button until the pane is all the way in; tells
    // whether a slide was seen on the way.
    bool HoverIn()
    {
        Play({{InputStep::move, AwayPoint()}, {InputStep::move, ButtonPoint()}});
        bool bSlid = false;
        const bool bIn = RunMessagesUntil([this] { return SlidIn(); }, 5000,
                                          [this, &bSlid] { bSlid = bSlid || pStrip->IsSliding(); });
        return bIn && bSlid;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
    CVrxPAutoHideDockBar* pStrip = nullptr;
};

TEST_F(AutoHideInputTest, RestingOnTheButtonSlidesThePaneInBesideTheStrip)
{
    ASSERT_TRUE(HoverIn()) << "the pane slid in, step by step";
    EXPECT_EQ(&pane, pStrip->GetShownPane());
    const CRect rectStrip = StripRect();
    EXPECT_EQ(CRect(rectStrip.right, rectStrip.top, rectStrip.right + 150, rectStrip.bottom), PaneRect())
        << "its left edge on the strip's right edge";
}

// With a pane hidden at the bottom too, the left pane slides in above the
// bottom strip and leaves that pane's button to be seen and reached.
// The slid-in pane's own slider lies along its right edge; dragging it
// sizes the pane, which stays in while sized and next slides in as wide.
TEST_F(AutoHideInputTest, DraggingTheSlidInPanesSliderResizesIt)
{
    ASSERT_TRUE(HoverIn());
    CVrxPSlider* pSlider = pane.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    ASSERT_TRUE(pSlider->IsWindowVisible());
    const CRect rectSlider = RectInClient(pSlider->GetSafeHwnd(), frame);
    ASSERT_EQ(PaneRect().right, rectSlider.left);
    CRect rectScreen;
    pSlider->GetWindowRect(&rectScreen);
    const CPoint grab = rectScreen.CenterPoint();
    const CPoint drop = grab + CPoint(60, 0);
    Play({{InputStep::move, grab},
          {InputStep::press, grab},
          {InputStep::move, grab + CPoint(20, 0)},
          {InputStep::move, drop},
          {InputStep::release, drop}});
    ASSERT_TRUE(RunMessagesUntil([this] { return PaneRect().Width() != 150; }, 5000)) << "the drag sized the pane";
    const CRect rectStrip = StripRect();
    EXPECT_EQ(CRect(rectStrip.right, rectStrip.top, rectStrip.right + 210, rectStrip.bottom), PaneRect());
    EXPECT_EQ(PaneRect().right, RectInClient(pSlider->GetSafeHwnd(), frame).left) << "the slider went with it";
    EXPECT_TRUE(SlidIn()) << "still in: the mouse is on its slider";

    Play({{InputStep::move, AwayPoint()}});
    ASSERT_TRUE(RunMessagesUntil([this] { return !pane.IsWindowVisible(); }, 5000)) << "slid out";
    ASSERT_TRUE(HoverIn());
    EXPECT_EQ(210, PaneRect().Width()) << "in again as wide as it was sized";
}

TEST_F(AutoHideInputTest, ASlidInPaneLeavesTheOtherStripsButtonsClear)
{
    CVrxPDockingControlBar bottom;
    ASSERT_TRUE(bottom.Create("Find", &frame, CSize(120, 120), TRUE, 32805,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
    frame.PlaceBarDocked(&bottom);
    ASSERT_TRUE(bottom.IsDocked());
    ASSERT_TRUE(bottom.SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pBottom = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pBottom);
    ASSERT_TRUE(HoverIn());
    const CRect rectBottom = RectInClient(pBottom->GetSafeHwnd(), frame);
    EXPECT_EQ(rectBottom.top, PaneRect().bottom) << "down to the bottom strip";
    EXPECT_EQ(StripRect().right, PaneRect().left);
    const CRect rectButton = pBottom->GetButton(0)->GetScreenRect();
    EXPECT_EQ(pBottom->GetToolBar(0)->GetSafeHwnd(), ::WindowFromPoint(rectButton.CenterPoint()))
        << "the bottom pane's button is not under the slid-in pane";
}

TEST_F(AutoHideInputTest, ThePinHidesThePaneAndDocksItAgain)
{
    ASSERT_TRUE(pane.SwitchAutoHide(FALSE));
    const CPoint pin = PinPoint();
    ASSERT_NE(CPoint(-1, -1), pin);
    Play({{InputStep::move, pin}, {InputStep::press, pin}, {InputStep::release, pin}});
    ASSERT_TRUE(RunMessagesUntil([this] { return pane.IsAutoHideMode() != FALSE; }, 5000)) << "the pin hid it";
    EXPECT_FALSE(pane.IsWindowVisible());
    ASSERT_EQ(1, pStrip->GetButtonCount());

    ASSERT_TRUE(HoverIn());
    const CPoint pinIn = PinPoint();
    ASSERT_NE(CPoint(-1, -1), pinIn);
    Play({{InputStep::move, pinIn}, {InputStep::press, pinIn}, {InputStep::release, pinIn}});
    ASSERT_TRUE(RunMessagesUntil([this] { return !pane.IsAutoHideMode(); }, 5000)) << "the pin docked it again";
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(0, pStrip->GetButtonCount());
    EXPECT_EQ(0, PaneRect().left) << "docked at the left side";
}

TEST_F(AutoHideInputTest, TheMouseLeavingSlidesThePaneOut)
{
    ASSERT_TRUE(HoverIn());
    // Resting on the pane keeps it in for several checks.
    CRect rectPane;
    pane.GetWindowRect(&rectPane);
    Play({{InputStep::move, rectPane.CenterPoint()}});
    RunMessagesUntil([] { return false; }, 2 * CVrxPAutoHideDockBar::checkInterval);
    EXPECT_TRUE(SlidIn()) << "the mouse on the pane keeps it";

    Play({{InputStep::move, AwayPoint()}});
    EXPECT_TRUE(RunMessagesUntil([this] { return !pane.IsWindowVisible(); }, 5000)) << "slid out";
    EXPECT_EQ(nullptr, pStrip->GetShownPane());
    EXPECT_TRUE(pane.IsAutoHideMode());
}

TEST_F(AutoHideInputTest, AFocusedPaneStaysWhenTheMouseLeaves)
{
    ASSERT_TRUE(HoverIn());
    pane.SetFocus();
    ASSERT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    Play({{InputStep::move, AwayPoint()}});
    RunMessagesUntil([] { return false; }, 3 * CVrxPAutoHideDockBar::checkInterval);
    EXPECT_TRUE(SlidIn());

    frame.SetFocus();
    EXPECT_TRUE(RunMessagesUntil([this] { return !pane.IsWindowVisible(); }, 5000)) << "the focus gone, it goes";
}

// A click on the button of a pane that is in gives it the focus: it stays
// in, and the mouse leaving does not send it back.
TEST_F(AutoHideInputTest, AClickOnTheButtonKeepsThePaneInWithTheFocus)
{
    ASSERT_TRUE(HoverIn());
    Play({{InputStep::press, ButtonPoint()}, {InputStep::release, ButtonPoint()}, {InputStep::move, AwayPoint()}});
    RunMessagesUntil([] { return false; }, 3 * CVrxPAutoHideDockBar::checkInterval);
    EXPECT_TRUE(SlidIn());
    EXPECT_EQ(&pane, pStrip->GetShownPane());
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
}

// While a slider drag sizes the pane it stays, the mouse away or not; the
// drag over, it goes.
TEST_F(AutoHideInputTest, APaneBeingSizedStaysWhenTheMouseLeaves)
{
    ASSERT_TRUE(HoverIn());
    pane.SetBeingSized(TRUE);
    Play({{InputStep::move, AwayPoint()}});
    RunMessagesUntil([] { return false; }, 3 * CVrxPAutoHideDockBar::checkInterval);
    EXPECT_TRUE(SlidIn());

    pane.SetBeingSized(FALSE);
    EXPECT_TRUE(RunMessagesUntil([this] { return !pane.IsWindowVisible(); }, 5000)) << "sized, it goes";
}

TEST_F(AutoHideInputTest, AMouseThatLeftTheButtonBeforeTheDelaySlidesNothingIn)
{
    Play({{InputStep::move, AwayPoint()}, {InputStep::move, ButtonPoint()}, {InputStep::move, AwayPoint()}});
    // Before the pane could have slid out again.
    EXPECT_FALSE(pane.IsWindowVisible()) << "nothing slid in while the mouse crossed the button";
    EXPECT_FALSE(pStrip->IsSliding());
    RunMessagesUntil([] { return false; }, 2 * CVrxPAutoHideDockBar::hoverDelay);
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_EQ(nullptr, pStrip->GetShownPane());
}

// The slide's timer finds the pane docked again: it stops and leaves the
// pane where docking put it.
TEST_F(AutoHideInputTest, ASlideStopsWhenThePaneLeavesAutoHide)
{
    pane.StartSlide(TRUE, TRUE);
    ASSERT_TRUE(pane.IsSliding());
    ASSERT_TRUE(pane.SwitchAutoHide(FALSE));
    EXPECT_FALSE(pane.IsSliding());
    const CRect rectDocked = PaneRect();
    RunMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(rectDocked, PaneRect());
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(0, rectDocked.left) << "docked at the left side";
}
} // namespace

