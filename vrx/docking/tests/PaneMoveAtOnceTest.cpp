// A docked pane dragged by its caption in the move-at-once style, with real
// mouse input: past the drag distance it floats at once, its floating frame
// under the cursor with the caption where the pane's own was, and the frame
// carries the drag on to the release. A press that does not go past the
// drag distance leaves the pane docked.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/CursorJumpOnCreate.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

namespace
{
using realinput::InputStep;
using realinput::Play;

// How the pane stood while the button was still down.
struct Seen
{
    BOOL bLooked = FALSE;
    BOOL bFloating = FALSE;
    BOOL bFrameHasMouse = FALSE;
    BOOL bCursorOnFrameCaption = FALSE;
    BOOL bGuideShown = FALSE;
    CRect rectFrame;
};

class PaneMoveAtOnceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        pPane = AddDockedPane(frame, panes, "Output", 240, CBRS_ALIGN_BOTTOM, CSize(120, 120));
        ASSERT_NE(nullptr, pPane);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    }
    // The style taken, the pane docked again after a case that left it
    // floating.
    void DockInStyle(int nStyle)
    {
        CVrxPFrameBarManager::SetGlobalDockStyle(nStyle);
        if (!pPane->IsFloating())
            return;
        pPane->DockPane();
        frame.RecalcLayout();
    }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    static CRect FrameCaptionOnScreen(CVrxPMiniFrameWnd* pMiniFrame)
    {
        CRect rect = pMiniFrame->GetCaptionRect();
        CRect rectFrame;
        pMiniFrame->GetWindowRect(&rectFrame);
        rect.OffsetRect(rectFrame.TopLeft());
        return rect;
    }
    // What a look at the pane finds while the button is down at the point.
    InputStep LookAt(CPoint point, Seen& seen)
    {
        return {InputStep::hold, point, [this, point, &seen]() {
                    seen.bLooked = TRUE;
                    seen.bFloating = pPane->IsFloating();
                    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
                    if (pMiniFrame == nullptr)
                        return true;
                    seen.bFrameHasMouse = ::GetCapture() == pMiniFrame->GetSafeHwnd();
                    seen.bCursorOnFrameCaption = FrameCaptionOnScreen(pMiniFrame).PtInRect(point);
                    pMiniFrame->GetWindowRect(&seen.rectFrame);
                    CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().GetSmartDockingGuide();
                    seen.bGuideShown = pGuide != nullptr && pGuide->IsShown();
                    return true;
                }};
    }

    DockingTestFrame frame;
    DockingTestPanes panes;
    CVrxPDockingControlBar* pPane = nullptr;
};

// In both move-at-once styles, plain and with markers, the pane floats under
// the cursor once the drag passes the drag distance; the frame follows the
// cursor's further moves by as much as the cursor went, and stays where the
// button goes up, over the free area clear of the markers.
TEST_F(PaneMoveAtOnceTest, PastTheDragDistanceThePaneFloatsUnderTheCursor)
{
    const struct
    {
        const char* name;
        int nStyle;
        BOOL bMarkers;
    } cases[] = {{"plain", CVrxPFrameBarManager::moveAtOnceStyle, FALSE},
                 {"with markers", CVrxPFrameBarManager::smartMarkersStyle, TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DockInStyle(c.nStyle);
        ASSERT_FALSE(pPane->IsFloating());
        ASSERT_TRUE(pPane->IsDocked());
        const CPoint from = realinput::PointOnCaption(pPane->GetSafeHwnd());
        const CPoint torn = from + CSize(20, -40);
        const CPoint on = ClientPoint(130, 60);
        const CPoint end = on + CSize(40, 30);
        Seen atTear, atEnd;
        Play({{InputStep::move, from},
              {InputStep::press, from},
              {InputStep::move, from + CSize(6, -6)},
              {InputStep::move, torn},
              {InputStep::rest, torn},
              LookAt(torn, atTear),
              {InputStep::move, on},
              {InputStep::rest, on},
              {InputStep::move, end},
              {InputStep::rest, end},
              LookAt(end, atEnd),
              {InputStep::release, end},
              {InputStep::rest, end}});
        ASSERT_TRUE(atTear.bLooked);
        EXPECT_TRUE(atTear.bFloating) << "floating while the button is down";
        EXPECT_TRUE(atTear.bFrameHasMouse) << "its frame carries the drag on";
        EXPECT_TRUE(atTear.bCursorOnFrameCaption) << "the frame's caption under the cursor";
        EXPECT_TRUE(atEnd.bCursorOnFrameCaption);
        EXPECT_EQ(c.bMarkers, atEnd.bGuideShown);
        EXPECT_EQ(atTear.rectFrame.TopLeft() + (end - torn), atEnd.rectFrame.TopLeft())
            << "the frame followed the cursor";
        ASSERT_TRUE(pPane->IsFloating()) << "dropped over the free area";
        CRect rectDropped;
        pPane->GetMiniFrame()->GetWindowRect(&rectDropped);
        EXPECT_EQ(atEnd.rectFrame, rectDropped);
        EXPECT_EQ(NULL, ::GetCapture());
    }
}

// The cursor moves on while the pane floats (making its frame takes the
// time a user's further moves need): the frame's caption is put under the
// cursor where the frame's drag goes on from, not where it was as the float
// began, and it stays under it as the drag goes on.
TEST_F(PaneMoveAtOnceTest, TheCursorMovingOnAsThePaneFloatsStillHoldsTheFrameByItsCaption)
{
    const struct
    {
        const char* name;
        int nStyle;
    } cases[] = {{"plain", CVrxPFrameBarManager::moveAtOnceStyle},
                 {"with markers", CVrxPFrameBarManager::smartMarkersStyle}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DockInStyle(c.nStyle);
        ASSERT_TRUE(pPane->IsDocked());
        const CPoint from = realinput::PointOnCaption(pPane->GetSafeHwnd());
        const CPoint on = ClientPoint(130, 60);
        const CPoint jumped = from + CSize(50, -45);
        const CursorJumpOnCreate jump("Output", jumped);
        ASSERT_TRUE(jump.IsHooked());
        Seen atFloat, atOn;
        Play({{InputStep::move, from},
              {InputStep::press, from},
              {InputStep::move, from + CSize(6, -6)},
              {InputStep::rest, from + CSize(6, -6)},
              LookAt(jumped, atFloat),
              {InputStep::move, on},
              {InputStep::rest, on},
              LookAt(on, atOn),
              {InputStep::release, on},
              {InputStep::rest, on}});
        EXPECT_TRUE(jump.HasJumped()) << "the pane's frame was made";
        ASSERT_TRUE(atFloat.bLooked);
        EXPECT_TRUE(atFloat.bFloating);
        EXPECT_TRUE(atFloat.bCursorOnFrameCaption) << "the caption under the cursor as the drag goes on";
        EXPECT_TRUE(atOn.bCursorOnFrameCaption) << "and after the cursor's next move";
        EXPECT_EQ(atFloat.rectFrame.TopLeft() + (on - jumped), atOn.rectFrame.TopLeft());
    }
}

// A press and release that do not go past the drag distance are a click:
// the pane stays docked where it was and lets the mouse go.
TEST_F(PaneMoveAtOnceTest, AClickOnTheCaptionLeavesThePaneDocked)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    const CRect rectBefore = RectInClient(pPane->GetSafeHwnd(), frame);
    const CPoint from = realinput::PointOnCaption(pPane->GetSafeHwnd());
    BOOL bPending = FALSE;
    Play({{InputStep::move, from},
          {InputStep::press, from},
          {InputStep::move, from + CSize(1, 1)},
          {InputStep::rest, from + CSize(1, 1)},
          {InputStep::hold, from,
           [this, &bPending]() {
               bPending = pPane->IsCaptionDragPending() && ::GetCapture() == pPane->GetSafeHwnd();
               return true;
           }},
          {InputStep::release, from + CSize(1, 1)},
          {InputStep::rest, from}});
    EXPECT_TRUE(bPending) << "the press holds the mouse for a drag to come";
    EXPECT_FALSE(pPane->IsFloating());
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_EQ(rectBefore, RectInClient(pPane->GetSafeHwnd(), frame));
    EXPECT_FALSE(pPane->IsCaptionDragPending());
    EXPECT_EQ(NULL, ::GetCapture());
}

// Esc while the frame carries the drag puts the pane back where it was
// docked.
TEST_F(PaneMoveAtOnceTest, EscPutsThePaneBackOnItsDock)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::moveAtOnceStyle);
    const CRect rectBefore = RectInClient(pPane->GetSafeHwnd(), frame);
    const CPoint from = realinput::PointOnCaption(pPane->GetSafeHwnd());
    const CPoint on = ClientPoint(130, 60);
    Seen seen;
    Play({{InputStep::move, from},
          {InputStep::press, from},
          {InputStep::move, from + CSize(6, -6)},
          {InputStep::move, on},
          {InputStep::rest, on},
          LookAt(on, seen),
          {InputStep::escape, on},
          {InputStep::rest, on},
          {InputStep::release, on},
          {InputStep::rest, on}});
    ASSERT_TRUE(seen.bLooked);
    EXPECT_TRUE(seen.bFloating);
    EXPECT_FALSE(pPane->IsFloating());
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_EQ(rectBefore, RectInClient(pPane->GetSafeHwnd(), frame));
}
} // namespace
