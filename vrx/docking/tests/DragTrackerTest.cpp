// The drag tracker: the tabbed shape it previews over a pane, and what it
// draws or hands to the marker guide's highlight.

#include "docking/CVrxPDragTracker.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPGlobals.h"

#include <gtest/gtest.h>

namespace
{
// The tab lies 10 to 50 pixels from the pane's left edge in the strip at
// its bottom; a pane too narrow for it pulls its right end in.
TEST(DragTrackerTabOutline, TheTabbedShapeOverAPane)
{
    const struct
    {
        CRect pane;
        int width;
        int strip;
        CRect main;
        CRect tab;
        CRect joint;
    } cases[] = {
        {CRect(100, 100, 400, 300), 3, 20, CRect(100, 100, 400, 280), CRect(110, 280, 150, 300),
         CRect(113, 277, 147, 283)},
        {CRect(0, 0, 200, 50), 4, 16, CRect(0, 0, 200, 34), CRect(10, 34, 50, 50), CRect(14, 30, 46, 38)},
        {CRect(0, 0, 40, 100), 3, 20, CRect(0, 0, 40, 80), CRect(10, 80, 33, 100), CRect(13, 77, 30, 83)},
    };
    for (const auto& c : cases)
    {
        const CVrxPDragTracker::TabOutline outline = CVrxPDragTracker::ComputeTabOutline(c.pane, c.width, c.strip);
        EXPECT_EQ(c.main, outline.main);
        EXPECT_EQ(c.tab, outline.tab);
        EXPECT_EQ(c.joint, outline.joint);
    }
}

// A tracker following a docked pane's drag over a frame with one more pane.
class DragTrackerTest : public ::testing::Test
{
protected:
    using Drop = CVrxPDragTracker::ExpectedDrop;
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        for (CVrxPDockingControlBar* pPane : {&dragged, &other})
        {
            ASSERT_TRUE(pPane->Create("Pane", &frame, CSize(150, 150), TRUE, pPane == &dragged ? 601u : 602u,
                                      WS_CHILD | WS_VISIBLE | (pPane == &dragged ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT),
                                      32, 15));
            frame.PlaceBarDocked(pPane);
            ASSERT_TRUE(pPane->IsDocked());
        }
        ASSERT_EQ(&frame.GetBarManager(), tracker.AttachDraggedWindow(&dragged));
        tracker.ResetTracking();
        CRect rect;
        dragged.GetWindowRect(&rect);
        start = rect.TopLeft() + CSize(20, 10);
        tracker.SetLastCursor(start);
    }
    void TearDown() override
    {
        tracker.EndTracking(TRUE);
        frame.DestroyWindow();
    }
    Drop Docked(const CRect& rect) const
    {
        Drop drop;
        drop.rect = rect;
        return drop;
    }
    Drop IntoTabsOf(CVrxPDockingControlBar& pane) const
    {
        Drop drop;
        pane.GetWindowRect(&drop.rect);
        drop.bDrawAsTab = TRUE;
        drop.pTarget = &pane;
        return drop;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar dragged;
    CVrxPDockingControlBar other;
    CVrxPDragTracker tracker;
    CPoint start;
};

// A floating drop gets the wide outline, a docking one the narrow one; a
// tab preview replaces the outline and the end takes all away, naming the
// target the drag ended over.
TEST_F(DragTrackerTest, OutlineWidthsAndTheTabPreview)
{
    tracker.TrackMoveTo(start + CSize(1, 0), FALSE, Drop());
    EXPECT_FALSE(tracker.IsTracking()) << "a move below the drag thresholds draws nothing";
    tracker.TrackMoveTo(start + CSize(1, 0), TRUE, Drop());
    EXPECT_TRUE(tracker.IsTracking()) << "unless forced";
    EXPECT_EQ(VrxPGlobals().dragWidthFirst, tracker.GetLastOutlineWidth());
    EXPECT_FALSE(tracker.GetDragRect().IsRectEmpty());

    const CRect rectDocked(300, 100, 400, 300);
    tracker.TrackMoveTo(start + CSize(40, 30), FALSE, Docked(rectDocked));
    EXPECT_EQ(rectDocked, tracker.GetDockedPreviewRect());
    EXPECT_EQ(VrxPGlobals().dragWidthNext, tracker.GetLastOutlineWidth());

    tracker.TrackMoveTo(start + CSize(50, 30), FALSE, IntoTabsOf(other));
    EXPECT_EQ(1, tracker.GetPreviewTabIndex()) << "the tabbed outline over a plain pane";
    EXPECT_EQ(&other, tracker.GetTabTargetBar());
    EXPECT_FALSE(tracker.IsTracking()) << "the outline went";
    EXPECT_TRUE(tracker.IsInvertedOnScreen());

    tracker.TrackMoveTo(start + CSize(60, 30), FALSE, Docked(rectDocked));
    EXPECT_EQ(-1, tracker.GetPreviewTabIndex());
    EXPECT_TRUE(tracker.IsTracking());

    tracker.TrackMoveTo(start + CSize(70, 30), FALSE, IntoTabsOf(other));
    tracker.EndTracking(TRUE);
    EXPECT_TRUE(tracker.IsTabPreviewPending());
    EXPECT_EQ(&other, tracker.GetPreviousTarget());
    EXPECT_EQ(-1, tracker.GetPreviewTabIndex());
    EXPECT_FALSE(tracker.IsInvertedOnScreen());
    EXPECT_TRUE(tracker.GetDragRect().IsRectEmpty());
    EXPECT_TRUE(tracker.GetDockedPreviewRect().IsRectEmpty());
}

// While the guide is shown its highlight shows a docking drop, none for a
// floating one, and a tab preview in the tabbed shape; nothing is inverted
// on the desktop.
TEST_F(DragTrackerTest, TheGuidesHighlightShowsTheDropInMarkerStyle)
{
    CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().ShowSmartDockingGuide(&dragged, CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, pGuide);
    CRect rectArea = frame.GetBarManager().GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const RECT marker = CVrxPSmartDockingLayout::PlaceSideMarker(CVrxPSmartDockingLayout::sideTop, rectArea);
    ASSERT_EQ(CVrxPSmartDockingLayout::sideTop, pGuide->HitTestMarkers(CPoint(marker.left + 10, marker.top + 10)));

    const CRect rectTop(rectArea.left, rectArea.top, rectArea.right, rectArea.top + 80);
    tracker.TrackMoveTo(start + CSize(40, 30), FALSE, Docked(rectTop));
    EXPECT_FALSE(tracker.IsInvertedOnScreen()) << "nothing on the desktop";
    EXPECT_TRUE(pGuide->GetHighlight().IsShown());
    EXPECT_EQ(rectTop, pGuide->GetHighlight().GetRect());

    tracker.TrackMoveTo(start + CSize(50, 30), FALSE, Drop());
    EXPECT_FALSE(pGuide->GetHighlight().IsShown()) << "no floating outline";
    EXPECT_FALSE(tracker.IsInvertedOnScreen());

    tracker.TrackMoveTo(start + CSize(60, 30), FALSE, IntoTabsOf(other));
    CRect rectOther;
    other.GetWindowRect(&rectOther);
    EXPECT_TRUE(pGuide->GetHighlight().IsShown());
    EXPECT_TRUE(pGuide->GetHighlight().IsTabbed());
    EXPECT_EQ(rectOther, pGuide->GetHighlight().GetRect());
    EXPECT_FALSE(tracker.IsInvertedOnScreen());
    tracker.EndTracking(TRUE);
    EXPECT_FALSE(pGuide->GetHighlight().IsShown());
    EXPECT_FALSE(pGuide->GetHighlight().IsTabbed());
    pGuide->Hide();
}
} // namespace
