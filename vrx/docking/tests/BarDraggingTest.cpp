// Bars dragged with the mouse as a user drags them, in the style that moves
// the bar at once: the input goes through SendInput, one step per timer
// tick, while the bar runs its drag.

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

class BarDraggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(400, 300));
        frame.SetForegroundWindow();
        ASSERT_TRUE(bar.CreateIn(&frame, 101));
        bar.SetDockingStyle(CVrxPFrameBarManager::moveAtOnceStyle);
        frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        ASSERT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPDockBar* Site(DWORD dwSide) { return frame.GetBarManager().FindDockBar(dwSide, TRUE); }
    // A point of the frame's client area on the screen.
    CPoint InClient(int x, int y)
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    CPoint OnBar(int x, int y)
    {
        CPoint point(x, y);
        bar.ClientToScreen(&point);
        return point;
    }
    CRect MdiClient()
    {
        CRect rect;
        ::GetWindowRect(frame.m_hWndMDIClient, &rect);
        frame.ScreenToClient(&rect);
        return rect;
    }

    DockingTestFrame frame;
    ToolbarLikeBar bar;
};

// The cursor rests over the dock bar for the given number of 40-ms ticks
// before the button goes up.
std::vector<InputStep> DragToLeftEdge(CPoint grab, CPoint to, int nRestTicks)
{
    std::vector<InputStep> steps = {
        {InputStep::press, grab}, {InputStep::move, grab + CSize(0, 80)}, {InputStep::move, to}};
    steps.insert(steps.end(), nRestTicks, InputStep{InputStep::rest, to});
    steps.push_back({InputStep::release, to});
    return steps;
}

// Docked again by its frame's rest while the button is still down, the bar
// is dragged on in the dock bar: the frame it left stays, hidden, as the
// drag's temporary window until the release.
TEST_F(BarDraggingTest, ABarDraggedFromTheTopRowToTheLeftEdgeDocksThere)
{
    struct
    {
        BOOL docked = FALSE;
        BOOL dragging = FALSE;
        HWND temporary = NULL;
        BOOL temporaryShown = TRUE;
    } seen;
    std::vector<InputStep> steps = DragToLeftEdge(OnBar(10, 10), InClient(1, 150), 0);
    steps.insert(steps.end() - 1, InputStep(InputStep::hold, InClient(1, 150), [this, &seen]() {
        seen.docked = bar.GetDockSite() == Site(CBRS_ALIGN_LEFT);
        seen.dragging = bar.IsDragging();
        seen.temporary = bar.GetTemporaryDragWindow();
        seen.temporaryShown = ::IsWindowVisible(seen.temporary);
        return seen.docked && seen.temporary != NULL && !seen.temporaryShown;
    }));
    Play(steps);

    EXPECT_TRUE(seen.docked) << "docked while the button was down";
    EXPECT_TRUE(seen.dragging) << "and dragged on";
    EXPECT_NE(HWND(NULL), seen.temporary) << "the frame it left was kept";
    EXPECT_FALSE(seen.temporaryShown) << "hidden";
    EXPECT_FALSE(::IsWindow(seen.temporary)) << "the release took the frame away";
    EXPECT_EQ(HWND(NULL), bar.GetTemporaryDragWindow());
    EXPECT_FALSE(bar.IsDragging());

    CVrxPDockBar* pLeft = Site(CBRS_ALIGN_LEFT);
    ASSERT_EQ(pLeft, bar.GetDockSite());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), bar.GetAlignment());
    EXPECT_EQ(nullptr, bar.FindMiniFrameParent());
    EXPECT_FALSE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(26, pLeft->GetThickness());
    EXPECT_EQ(0, Site(CBRS_ALIGN_TOP)->GetThickness());
    CRect rect;
    bar.GetWindowRect(&rect);
    pLeft->ScreenToClient(&rect);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(CSize(26, 100), rect.Size());
    EXPECT_EQ(CRect(26, 0, 400, 300), MdiClient());
}

// A floating frame docks only after the cursor has rested over the dock bar
// for 200 clock ticks; with Ctrl held it never docks.
TEST_F(BarDraggingTest, ABarReleasedBeforeTheDockDelayKeepsFloating)
{
    Play(DragToLeftEdge(OnBar(10, 10), InClient(1, 150), 1));
    EXPECT_TRUE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(nullptr, bar.GetDockSite());
    EXPECT_EQ(0, Site(CBRS_ALIGN_LEFT)->GetThickness());
}

TEST_F(BarDraggingTest, ABarHeldWithCtrlNeverDocks)
{
    std::vector<InputStep> steps = DragToLeftEdge(OnBar(10, 10), InClient(1, 150), 8);
    steps.insert(steps.begin() + 2, InputStep{InputStep::ctrlDown, CPoint()});
    steps.push_back({InputStep::ctrlUp, CPoint()});
    Play(steps);
    EXPECT_TRUE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(0, Site(CBRS_ALIGN_LEFT)->GetThickness());
}

struct TearOffCase
{
    CSize drag;
    BOOL floats;
};

class TearOffTest : public BarDraggingTest, public ::testing::WithParamInterface<TearOffCase>
{
};

// Along the row a bar floats once its place sticks out of the dock bar by
// more than twice the 15-pixel threshold; across, once it has left it.
TEST_P(TearOffTest, FloatsOnlyPastTwiceTheThreshold)
{
    const CPoint grab = OnBar(10, 10);
    const CPoint to = grab + GetParam().drag;
    Play({{InputStep::press, grab}, {InputStep::move, to}, {InputStep::release, to}});

    EXPECT_EQ(GetParam().floats, bar.IsFloatingInMiniFrame());
    if (!GetParam().floats)
    {
        EXPECT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
        return;
    }
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_EQ(nullptr, bar.GetDockSite());
    EXPECT_EQ(0, Site(CBRS_ALIGN_TOP)->GetThickness());
    EXPECT_EQ(CRect(0, 0, 400, 300), MdiClient());
    EXPECT_EQ(to, OnBar(10, 10)) << "the grab point stays under the cursor";
}

INSTANTIATE_TEST_SUITE_P(Drags, TearOffTest,
                         ::testing::Values(TearOffCase{CSize(-30, 0), FALSE}, TearOffCase{CSize(-31, 0), TRUE},
                                           TearOffCase{CSize(0, 60), TRUE}));

// A release that floating sends to its own bar ends the bar's drag but
// keeps the temporary drag window, which a plain release destroys.
TEST_F(BarDraggingTest, OnlyAPlainReleaseEndsTheTemporaryDragWindow)
{
    const struct
    {
        WPARAM wParam;
        BOOL kept;
    } cases[] = {{CVrxPControlBar::releaseKeepsDragWindow, TRUE}, {0, FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wParam);
        frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        HWND hTemporary = NULL;
        BOOL bEnded = FALSE;
        std::vector<InputStep> steps = DragToLeftEdge(OnBar(10, 10), InClient(1, 150), 0);
        steps.insert(steps.end() - 1, InputStep(InputStep::hold, InClient(1, 150), [&]() {
            if (bar.GetDockSite() != Site(CBRS_ALIGN_LEFT) || !bar.IsDragging())
                return false;
            hTemporary = bar.GetTemporaryDragWindow();
            bar.SendMessage(WM_LBUTTONUP, c.wParam, 0);
            bEnded = !bar.IsDragging() && ::GetCapture() == NULL;
            return true;
        }));
        Play(steps);

        ASSERT_NE(HWND(NULL), hTemporary);
        EXPECT_TRUE(bEnded) << "the drag ended";
        EXPECT_EQ(c.kept, ::IsWindow(hTemporary));
        if (::IsWindow(hTemporary))
            ::DestroyWindow(hTemporary);
    }
}

// A press on a floating bar's body is its frame's: the frame's caption drag
// moves it, and the bar only notes that it passed the press on.
TEST_F(BarDraggingTest, APressOnAFloatingBarDragsItsFrame)
{
    ASSERT_TRUE(bar.FloatBar(CRect(InClient(100, 120), CSize(100, 26)), CVrxPControlBar::dockAtRect, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    CRect before;
    pMiniFrame->GetWindowRect(&before);
    const CPoint grab = OnBar(20, 10);
    BOOL bFrameMoving = FALSE;
    BOOL bBarDragging = TRUE;
    Play({{InputStep::press, grab},
          {InputStep::move, grab + CSize(10, 5)},
          {InputStep::move, grab + CSize(40, 30)},
          {InputStep::hold, grab,
           [&]() {
               bFrameMoving = pMiniFrame->IsMoving();
               bBarDragging = bar.IsDragging();
               return true;
           }},
          {InputStep::release, grab + CSize(40, 30)}});

    EXPECT_TRUE(bFrameMoving) << "the frame's drag";
    EXPECT_FALSE(bBarDragging) << "not the bar's";
    EXPECT_EQ(1, bar.GetClickForwarded());
    CRect after;
    pMiniFrame->GetWindowRect(&after);
    EXPECT_EQ(before + CSize(40, 30), after);
}

// A release on a floating bar that is not dragged ends its frame's drag,
// unless the bar's drag was just stopped.
TEST_F(BarDraggingTest, ARestingReleaseGoesToTheFloatingFrameUnlessTheDragWasStopped)
{
    ASSERT_TRUE(bar.FloatBar(CRect(InClient(100, 120), CSize(100, 26)), CVrxPControlBar::dockAtRect, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    const LPARAM lParam = MAKELPARAM(20, 10);
    for (const BOOL bStopped : {FALSE, TRUE})
    {
        SCOPED_TRACE(bStopped ? "stopped" : "plain");
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        ASSERT_TRUE(pMiniFrame->IsMoving()) << "the press went to the frame";
        if (bStopped)
            bar.StopDrag();
        bar.SendMessage(WM_LBUTTONUP, 0, lParam);
        EXPECT_EQ(bStopped, pMiniFrame->IsMoving());
        // The stop holds back one release only.
        bar.SendMessage(WM_LBUTTONUP, 0, lParam);
        EXPECT_FALSE(pMiniFrame->IsMoving());
    }
}

// Esc while a torn-off bar's frame is dragged puts the bar back on its dock
// where it was, and the button's release moves nothing more.
TEST_F(BarDraggingTest, EscapePutsATornOffBarBackOnItsDock)
{
    const CPoint grab = OnBar(10, 10);
    const CPoint torn = grab + CSize(0, 60);
    Play({{InputStep::press, grab},
          {InputStep::move, torn},
          {InputStep::escape, torn},
          {InputStep::move, torn + CSize(40, 40)},
          {InputStep::release, torn + CSize(40, 40)}});

    EXPECT_FALSE(bar.IsDragging());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(nullptr, bar.FindMiniFrameParent());
    EXPECT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite()) << "put back";
    EXPECT_EQ(grab, OnBar(10, 10)) << "where it was docked";
}
} // namespace
