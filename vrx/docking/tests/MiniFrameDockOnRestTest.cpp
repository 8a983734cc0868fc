// A floating pane whose frame follows the cursor docks while the button is
// still down once the frame has rested over a place long enough: at a frame
// edge, or into a docked pane's tabs on its caption. A cancelled drag
// (WM_CANCELMODE) leaves the frame, or a docked pane, where it is; Esc gives
// a floating toolbar back to its dock. Also the bar manager's rule for what
// lies under the cursor: the caption of a shared floating frame.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/FloatingBuildToolbar.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

// How the pane stood while the button was still down.
struct Seen
{
    BOOL bLooked = FALSE;
    BOOL bFloating = TRUE;
    BOOL bTabbed = FALSE;
};

class MiniFrameDockOnRestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        pBottom = AddPane("Bottom", CBRS_ALIGN_BOTTOM);
        pFloating = AddPane("Floating", CBRS_ALIGN_LEFT);
        ASSERT_NE(nullptr, pFloating);
        ASSERT_TRUE(pFloating->FloatPane(CRect(ClientPoint(200, 60), CSize(220, 160))));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
    }

    CVrxPDockingControlBar* AddPane(const char* pszCaption, DWORD dwSide)
    {
        auto pane = std::make_unique<CVrxPDockingControlBar>();
        if (!CreateDockedPane(frame, {pane.get(), pszCaption, UINT(700 + panes.size()), dwSide, CSize(130, 130)},
                              CBRS_ALIGN_ANY))
            return nullptr;
        panes.push_back(std::move(pane));
        return panes.back().get();
    }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    CPoint OnFrameCaption() const { return OnCaptionOf(pFloating->GetMiniFrame()); }
    static CPoint OnCaptionOf(CVrxPMiniFrameWnd* pMiniFrame)
    {
        CRect rect = pMiniFrame->GetCaptionRect();
        CRect rectFrame;
        pMiniFrame->GetWindowRect(&rectFrame);
        rect.OffsetRect(rectFrame.TopLeft());
        return CPoint(rect.left + 30, rect.CenterPoint().y);
    }
    // The window the press is meant for lies on top at the point. The
    // desktop may leave a floating frame below a frame that came to the top
    // after it floated; it is raised as a user's click on it would.
    static bool OnTopAt(CWnd* pWnd, CPoint point)
    {
        const HWND hRoot = ::GetAncestor(pWnd->GetSafeHwnd(), GA_ROOT);
        if (::GetAncestor(::WindowFromPoint(point), GA_ROOT) == hRoot)
            return true;
        ::SetWindowPos(hRoot, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return false;
    }
    // The frame is dragged to the point and rests there well past the dock
    // delay before the button goes up.
    std::vector<InputStep> DragAndRest(CPoint to)
    {
        const CPoint from = OnFrameCaption();
        std::vector<InputStep> steps = {{InputStep::move, from},
                                        {InputStep::hold, from,
                                         [this, from]() { return OnTopAt(pFloating->GetMiniFrame(), from); }},
                                        {InputStep::press, from},
                                        {InputStep::move, from + CSize(10, 10)},
                                        {InputStep::move, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2)},
                                        {InputStep::move, to}};
        steps.insert(steps.end(), 12, InputStep{InputStep::rest, to});
        steps.push_back({InputStep::hold, to, [this]() {
                             seen.bLooked = TRUE;
                             seen.bFloating = pFloating->IsFloating();
                             seen.bTabbed = pFloating->GetTabbedBar() != nullptr;
                             return true;
                         }});
        steps.push_back({InputStep::release, to});
        steps.push_back({InputStep::rest, to});
        return steps;
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    CVrxPToolBar toolBar;
    CVrxPDockingControlBar* pBottom = nullptr;
    CVrxPDockingControlBar* pFloating = nullptr;
    Seen seen;
};

TEST_F(MiniFrameDockOnRestTest, AtTheFramesEdgeThePaneDocksBeforeTheRelease)
{
    pFloating->SetDockingStyle(CVrxPMiniFrameWnd::immediateDockStyle);
    Play(DragAndRest(ClientPoint(597, 100)));
    ASSERT_TRUE(seen.bLooked);
    EXPECT_FALSE(seen.bFloating) << "docked while the button was down";
    ASSERT_FALSE(pFloating->IsFloating());
    EXPECT_EQ(DWORD(CBRS_ALIGN_RIGHT), pFloating->GetDockSide());
}

// Docked by its rest at the right edge, the pane goes on being dragged
// while the button is down: pulled on, it floats again at once, and its
// frame, released at the left edge, docks there. A frame made for several
// panes docks as a group, its first pane dragged on.
TEST_F(MiniFrameDockOnRestTest, ThePaneDockedByItsRestGoesOnBeingDragged)
{
    const struct
    {
        const char* name;
        DWORD dwStyle;
        bool bMulti;
    } cases[] = {{"a frame of its own", 0, false},
                 {"a frame for several panes", CVrxPBaseControlBar::styleFloatMulti, true}};
    for (const auto& c : cases)
    {
        pFloating->SetDockingStyle(CVrxPMiniFrameWnd::immediateDockStyle);
        pFloating->SetBarStyle(pFloating->GetBarStyle() | c.dwStyle);
        if (!pFloating->IsFloating()) {
            ASSERT_TRUE(pFloating->FloatPane(CRect(ClientPoint(200, 60), CSize(220, 160)))) << c.name;
        }
        ASSERT_EQ(c.bMulti, dynamic_cast<CVrxPMultiMiniFrameWnd*>(pFloating->GetMiniFrame()) != nullptr) << c.name;
        seen = Seen();
        std::vector<InputStep> steps = DragAndRest(ClientPoint(597, 100));
        steps.erase(steps.end() - 2, steps.end());
        BOOL bDraggedDocked = FALSE;
        BOOL bFloatsAgain = FALSE;
        const CPoint left = ClientPoint(3, 150);
        CVrxPDockingControlBar* pPane = pFloating;
        steps.insert(steps.end(),
                     {{InputStep::hold, ClientPoint(597, 100),
                       [pPane, &bDraggedDocked]() {
                           bDraggedDocked = !pPane->IsFloating() && ::GetCapture() == pPane->GetSafeHwnd();
                           return true;
                       }},
                      {InputStep::move, ClientPoint(560, 120)},
                      {InputStep::move, ClientPoint(300, 140)},
                      {InputStep::rest, ClientPoint(300, 140)},
                      {InputStep::hold, ClientPoint(300, 140),
                       [pPane, &bFloatsAgain]() {
                           bFloatsAgain = pPane->IsFloating() && ::GetCapture() == pPane->GetMiniFrame()->GetSafeHwnd();
                           return true;
                       }},
                      {InputStep::move, left},
                      {InputStep::rest, left},
                      {InputStep::release, left},
                      {InputStep::rest, left}});
        Play(steps);
        ASSERT_TRUE(seen.bLooked) << c.name;
        EXPECT_FALSE(seen.bFloating) << c.name << ": docked while the button was down";
        EXPECT_TRUE(bDraggedDocked) << c.name << ": the docked pane held the mouse for its own drag";
        EXPECT_TRUE(bFloatsAgain) << c.name << ": pulled on, it floats again in a frame that carries the drag";
        ASSERT_FALSE(pFloating->IsFloating()) << c.name;
        EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), pFloating->GetDockSide()) << c.name;
    }
}

// That drag is the frame's doing: asked to go on being dragged by a dock
// bar that took it, as a control bar is, a docked pane does nothing.
TEST_F(MiniFrameDockOnRestTest, ADockedPaneIsNotDraggedOnByItsDockBar)
{
    ASSERT_TRUE(pBottom->IsDocked());
    pBottom->ResumeDragAfterDock();
    EXPECT_FALSE(pBottom->IsCaptionDragPending());
    EXPECT_NE(pBottom->GetSafeHwnd(), ::GetCapture());
    EXPECT_FALSE(pBottom->IsDragging());
}

TEST_F(MiniFrameDockOnRestTest, OnAPanesCaptionThePaneJoinsItsTabsBeforeTheRelease)
{
    pFloating->SetDockingStyle(CVrxPMiniFrameWnd::immediateDockStyle);
    Play(DragAndRest(realinput::PointOnCaption(pBottom->GetSafeHwnd())));
    ASSERT_TRUE(seen.bLooked);
    EXPECT_TRUE(seen.bTabbed) << "a tab while the button was down";
    ASSERT_NE(nullptr, pFloating->GetTabbedBar());
    EXPECT_EQ(pBottom->GetTabbedBar(), pFloating->GetTabbedBar());
}

// WM_CANCELMODE ends a drag that moves the frame where the frame is; a
// docked pane's caption drag ends without a drop. Neither docks where the
// button then goes up.
TEST_F(MiniFrameDockOnRestTest, ACancelledDragLeavesThePaneWhereItIs)
{
    pFloating->SetDockingStyle(CVrxPMiniFrameWnd::immediateDockStyle);
    CVrxPMiniFrameWnd* pMiniFrame = pFloating->GetMiniFrame();
    CRect rectBefore;
    pMiniFrame->GetWindowRect(&rectBefore);
    CRect rectDocked;
    pBottom->GetWindowRect(&rectDocked);
    const struct
    {
        const char* name;
        CWnd* pDragged;
        CPoint from;
    } cases[] = {{"a floating frame", pMiniFrame, OnFrameCaption()},
                 {"a docked pane", pBottom, realinput::PointOnCaption(pBottom->GetSafeHwnd())}};
    for (const auto& c : cases)
    {
        const CPoint to = c.from + CSize(60, -40);
        const CPoint edge = ClientPoint(597, 100);
        CWnd* pDragged = c.pDragged;
        Play({{InputStep::move, c.from},
              {InputStep::hold, c.from, [pDragged, c]() { return OnTopAt(pDragged, c.from); }},
              {InputStep::press, c.from},
              {InputStep::move, c.from + CSize(10, -10)},
              {InputStep::move, to},
              {InputStep::rest, to},
              {InputStep::hold, to,
               [pDragged]() {
                   pDragged->SendMessage(WM_CANCELMODE);
                   return true;
               }},
              {InputStep::move, edge},
              {InputStep::rest, edge},
              {InputStep::release, edge},
              {InputStep::rest, edge}});
        EXPECT_EQ(NULL, ::GetCapture()) << c.name;
        EXPECT_FALSE(pMiniFrame->IsMoving()) << c.name;
    }
    ASSERT_TRUE(pFloating->IsFloating()) << "nothing docked at the edge";
    CRect rectAfter;
    pMiniFrame->GetWindowRect(&rectAfter);
    rectBefore.OffsetRect(60, -40);
    EXPECT_EQ(rectBefore, rectAfter) << "the frame stays where the drag left it";
    EXPECT_EQ(DWORD(CBRS_ALIGN_BOTTOM), pBottom->GetDockSide());
    CRect rectDockedAfter;
    pBottom->GetWindowRect(&rectDockedAfter);
    EXPECT_EQ(rectDocked, rectDockedAfter) << "the docked pane did not move";
}

// Esc while the frame of a floating toolbar follows the cursor gives the
// toolbar back to its dock, to float where the drag began next time.
TEST_F(MiniFrameDockOnRestTest, EscGivesAFloatingToolbarBackToItsDock)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatBuildToolbar(frame, toolBar, 4);
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectBefore;
    pMiniFrame->GetWindowRect(&rectBefore);
    const CPoint grab = OnCaptionOf(pMiniFrame);
    const CPoint to = grab + CSize(60, 40);
    Play({{InputStep::move, grab},
          {InputStep::hold, grab, [pMiniFrame, grab]() { return OnTopAt(pMiniFrame, grab); }},
          {InputStep::press, grab},
          {InputStep::move, grab + CSize(10, 10)},
          {InputStep::move, to},
          {InputStep::rest, to},
          {InputStep::escape, to},
          {InputStep::rest, to},
          {InputStep::release, to},
          {InputStep::rest, to}});
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(nullptr, toolBar.FindMiniFrameParent()) << "docked back";
    EXPECT_NE(nullptr, toolBar.GetDockSite());
    EXPECT_EQ(rectBefore, toolBar.GetDockHistory().recentFloatRect) << "floats where the drag began next time";
}

// The caption of a frame of several panes that shows one of them stands for
// joining that pane's tabs; a one-pane frame of its own (a pane that shares
// no frame) is no target there, nor is an empty place.
TEST_F(MiniFrameDockOnRestTest, ASharedFramesCaptionWithOnePaneJoinsThatPane)
{
    CVrxPDockingControlBar* pShared = AddPane("Shared", CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, pShared);
    pShared->SetBarStyle(pShared->GetBarStyle() | CVrxPBaseControlBar::styleFloatMulti);
    ASSERT_TRUE(pShared->FloatPane(CRect(ClientPoint(200, 240), CSize(220, 140))));
    ASSERT_NE(nullptr, dynamic_cast<CVrxPMultiMiniFrameWnd*>(pShared->GetMiniFrame()));
    CVrxPDockingControlBar* pDragged = AddPane("Dragged", CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, pDragged);
    const struct
    {
        const char* name;
        CPoint point;
        int nKind;
        CVrxPBaseControlBar* pBar;
    } cases[] = {{"a shared frame's caption", OnCaptionOf(pShared->GetMiniFrame()), 3, pShared},
                 {"a one-pane frame's caption", OnFrameCaption(), 0, nullptr},
                 {"an empty place", ClientPoint(300, 30), 0, nullptr}};
    for (const auto& c : cases)
    {
        CVrxPBaseControlBar* pBar = nullptr;
        EXPECT_EQ(c.nKind, frame.GetBarManager().ClassifyDockTarget(c.point, 15, CBRS_ALIGN_ANY, pBar, pDragged))
            << c.name;
        EXPECT_EQ(c.pBar, pBar) << c.name;
    }
}
} // namespace
