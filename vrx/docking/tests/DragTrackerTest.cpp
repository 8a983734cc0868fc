// The drag tracker: the tabbed shape it previews over a pane, and what it
// draws or hands to the marker guide's highlight.

#include "docking/CVrxPDragTracker.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"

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

// On the desktop a floating drop gets the wide outline, a docking one the
// narrow one; a tab preview replaces the outline and the end takes all away.
TEST(DragTracker, OutlineWidthsAndTheTabPreview)
{
    CVrxPDragTracker tracker;
    tracker.TrackOutline(CRect(10, 10, 110, 60), FALSE);
    EXPECT_TRUE(tracker.IsDrawn());
    EXPECT_EQ(CVrxPDragTracker::normalDragWidth, tracker.GetOutlineWidth());
    tracker.TrackOutline(CRect(20, 10, 120, 60), TRUE);
    EXPECT_EQ(CRect(20, 10, 120, 60), tracker.GetOutline());
    EXPECT_EQ(CVrxPDragTracker::dockingDragWidth, tracker.GetOutlineWidth());

    tracker.PreviewTarget(CRect(200, 200, 400, 300));
    EXPECT_TRUE(tracker.HasTabPreview());
    EXPECT_FALSE(tracker.IsDrawn()) << "the outline went";
    EXPECT_EQ(CRect(200, 200, 400, 300), tracker.GetTabTarget());

    tracker.TrackOutline(CRect(30, 10, 130, 60), TRUE);
    EXPECT_FALSE(tracker.HasTabPreview());
    EXPECT_TRUE(tracker.IsDrawn());
    tracker.TrackOutline(CRect(), FALSE);
    EXPECT_FALSE(tracker.IsDrawn()) << "an empty drop draws nothing";

    tracker.PreviewTarget(CRect(200, 200, 400, 300));
    tracker.EndTracking();
    EXPECT_FALSE(tracker.HasTabPreview());
    EXPECT_FALSE(tracker.IsDrawn());
}

// While the guide is shown its highlight shows a docking drop, none for a
// floating one, and a tab preview in the tabbed shape.
TEST(DragTracker, TheGuidesHighlightShowsTheDropInMarkerStyle)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(600, 400));
    CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().ShowSmartDockingGuide(&frame, CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, pGuide);
    CVrxPDragTracker tracker;
    tracker.AttachGuide(pGuide);
    CRect rectArea = frame.GetBarManager().GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const RECT marker = CVrxPSmartDockingLayout::PlaceSideMarker(CVrxPSmartDockingLayout::sideTop, rectArea);
    ASSERT_EQ(CVrxPSmartDockingLayout::sideTop, pGuide->HitTestMarkers(CPoint(marker.left + 10, marker.top + 10)));

    const CRect rectTop(rectArea.left, rectArea.top, rectArea.right, rectArea.top + 80);
    tracker.TrackOutline(rectTop, TRUE);
    EXPECT_FALSE(tracker.IsDrawn()) << "nothing on the desktop";
    EXPECT_TRUE(pGuide->GetHighlight().IsShown());
    EXPECT_EQ(rectTop, pGuide->GetHighlight().GetRect());

    tracker.TrackOutline(CRect(10, 10, 200, 200), FALSE);
    EXPECT_FALSE(pGuide->GetHighlight().IsShown());

    const CRect rectPane(rectArea.left + 20, rectArea.top + 20, rectArea.left + 220, rectArea.top + 170);
    tracker.PreviewTarget(rectPane);
    EXPECT_TRUE(pGuide->GetHighlight().IsShown());
    EXPECT_TRUE(pGuide->GetHighlight().IsTabbed());
    EXPECT_EQ(rectPane, pGuide->GetHighlight().GetRect());
    tracker.EndTracking();
    EXPECT_FALSE(pGuide->GetHighlight().IsShown());
    EXPECT_FALSE(pGuide->GetHighlight().IsTabbed());
    pGuide->Hide();
    frame.DestroyWindow();
}
} // namespace
