// Which pane of a floating frame's tree a screen point names: on a pane's
// caption, near its edge, anywhere in it, or just outside it; and the frame's
// caption standing for the one pane it shows.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Tools with Find below it and Log at its right, in one floating frame.
struct FloatingThree : ThreePaneLayout
{
    FloatingThree() : ThreePaneLayout(801) {}

    // Tools goes in first because the other two dock beside it. Any step that fails yields null,
    // which the tests assert on before they use the frame.
    CVrxPMultiMiniFrameWnd* Float()
    {
        if (!Open())
            return nullptr;
        pFrame = new CVrxPMultiMiniFrameWnd;
        if (!pFrame->CreateWithPane(&tools, &frame, CRect(200, 150, 560, 450)) ||
            !pFrame->DockPaneBeside(&find, &tools, CBRS_ALIGN_BOTTOM) ||
            !pFrame->DockPaneBeside(&log, &tools, CBRS_ALIGN_RIGHT))
            return nullptr;
        return pFrame;
    }

    CVrxPMultiMiniFrameWnd* pFrame = nullptr;
};

// Where a point lies on a pane, in pixels from its window's edges.
enum class Spot
{
    caption,
    centre,
    insideLeftEdge,
    outsideRightEdge
};

// nDistance counts only for the two edge spots; the caption and the centre ignore it.
CPoint PointAt(const CVrxPDockingControlBar& pane, Spot spot, int nDistance)
{
    const CRect window = WindowRect(pane);
    const CRect client = ClientOnScreen(pane);
    switch (spot)
    {
    case Spot::caption:
        // The caption lies between the window's top and the client area's, so with tops at 100 and
        // 120 the point is at y 110.
        return CPoint(window.left + 10, (window.top + client.top) / 2);
    case Spot::centre:
        return client.CenterPoint();
    case Spot::insideLeftEdge:
        return CPoint(window.left + nDistance, client.CenterPoint().y);
    case Spot::outsideRightEdge:
        // A rectangle's right side is exclusive, so right - 1 is the last pixel column: with right
        // at 560 and distance 2 the point is at 561, two pixels past column 559.
        return CPoint(window.right - 1 + nDistance, client.CenterPoint().y);
    }
    return CPoint();
}

struct PointCase
{
    const char* name;
    Spot spot;
    int distance;
    int sensitivity;
    // TRUE accepts only a point on the pane and, when the sensitivity is not 0, off the caption
    // only near an edge; FALSE takes the whole window widened by the sensitivity.
    BOOL exactOnly;
    bool found;
    BOOL onCaption;
};

class PaneFromPointTest : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(PaneFromPointTest, NamesThePaneUnderThePoint)
{
    const PointCase& c = GetParam();
    FloatingThree layout;
    ASSERT_NE(nullptr, layout.Float());
    const CVrxPBarContainerManager& manager = layout.pFrame->GetContainerManager();
    // Log lies at Tools' right, its right edge on the frame's border.
    const CPoint point = PointAt(layout.log, c.spot, c.distance);
    // Both flags start as the opposite of what is expected, so a call that leaves one unwritten
    // fails the test.
    BOOL bInTabArea = TRUE;
    BOOL bOnCaption = !c.onCaption;
    CVrxPDockingControlBar* pPane = manager.PaneFromPoint(point, c.sensitivity, c.exactOnly, bInTabArea, bOnCaption);
    EXPECT_EQ(c.found ? &layout.log : nullptr, pPane);
    EXPECT_FALSE(bInTabArea);
    EXPECT_EQ(c.onCaption, bOnCaption);
}

// With sensitivity 10 an exact hit takes a point 3 pixels inside the edge and refuses one at 15;
// the widened window takes one 2 pixels outside and refuses one at 12. Sensitivity 0 lifts the
// edge limit, so the centre is an exact hit.
const PointCase pointCases[] = {
    {"CaptionAtAnySensitivity", Spot::caption, 0, 10, TRUE, true, TRUE},
    {"CentreWithoutSensitivity", Spot::centre, 0, 0, TRUE, true, FALSE},
    {"CentreFarFromTheEdgesIsNoExactHit", Spot::centre, 0, 10, TRUE, false, FALSE},
    {"CentreFoundInTheWidenedWindow", Spot::centre, 0, 10, FALSE, true, FALSE},
    {"WithinSensitivityOfTheEdge", Spot::insideLeftEdge, 3, 10, TRUE, true, FALSE},
    {"BeyondSensitivityOfTheEdge", Spot::insideLeftEdge, 15, 10, TRUE, false, FALSE},
    {"JustOutsideIsNoExactHit", Spot::outsideRightEdge, 2, 10, TRUE, false, FALSE},
    {"JustOutsideWithinSensitivity", Spot::outsideRightEdge, 2, 10, FALSE, true, FALSE},
    {"OutsideBeyondSensitivity", Spot::outsideRightEdge, 12, 10, FALSE, false, FALSE},
};

INSTANTIATE_TEST_SUITE_P(Points, PaneFromPointTest, ::testing::ValuesIn(pointCases),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

// Tools hidden, Log takes its room; Tools' window keeps its rectangle and
// comes first in the list, yet the point names Log, also for the frame.
TEST(HiddenPaneTest, TheShownNeighbourIsNamedWhereAHiddenPaneLay)
{
    FloatingThree layout;
    ASSERT_NE(nullptr, layout.Float());
    // Taken while Tools still shows, as hiding it gives its room to Log.
    const CPoint point = ClientOnScreen(layout.tools).CenterPoint();
    layout.tools.ShowPane(FALSE);
    ASSERT_TRUE(WindowRect(layout.log).PtInRect(point)) << "Log took Tools' room";
    // With both windows covering the point, only the panes' visibility can decide between them.
    ASSERT_TRUE(WindowRect(layout.tools).PtInRect(point)) << "the hidden window still covers the point";
    const CVrxPBarContainerManager& manager = layout.pFrame->GetContainerManager();
    BOOL bInTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    EXPECT_EQ(&layout.log, manager.PaneFromPoint(point, 0, TRUE, bInTabArea, bOnCaption));
    // Even without the visible-only filter the frame must not name the hidden pane.
    for (const BOOL bVisibleOnly : {FALSE, TRUE})
        EXPECT_EQ(&layout.log, layout.pFrame->HostedBarAtPoint(point, bVisibleOnly));
}

TEST(FrameCaptionTest, StandsForTheOnePaneShown)
{
    FloatingThree layout;
    ASSERT_NE(nullptr, layout.Float());
    const CVrxPBarContainerManager& manager = layout.pFrame->GetContainerManager();
    const CPoint onCaption = OnFrameCaption(*layout.pFrame);
    // Starts as a real pane, so the null below proves that a miss clears the pointer.
    CVrxPDockingControlBar* pPane = &layout.tools;
    EXPECT_FALSE(manager.HitTestFrameCaption(onCaption, pPane)) << "three panes show";
    EXPECT_EQ(nullptr, pPane);

    // Two of the three panes are hidden, which leaves Find as the only one the frame's caption can
    // stand for.
    layout.tools.ShowPane(FALSE);
    layout.log.ShowPane(FALSE);
    ASSERT_EQ(1, manager.CountVisiblePanes());
    EXPECT_TRUE(manager.HitTestFrameCaption(onCaption, pPane));
    EXPECT_EQ(&layout.find, pPane);
    // pPane still holds Find from the hit above, so this miss has to clear it again.
    EXPECT_FALSE(manager.HitTestFrameCaption(ClientOnScreen(*layout.pFrame).CenterPoint(), pPane))
        << "the client area is no caption";
    EXPECT_EQ(nullptr, pPane);
}

TEST(FrameCaptionTest, ADockedSiteHasNoFrameCaption)
{
    FloatingThree layout;
    // Open without Float leaves the panes docked in the main frame, so the manager asked below
    // belongs to a slider there and not to a floating frame.
    ASSERT_TRUE(layout.Open());
    CVrxPSlider* pSlider = layout.tools.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    CVrxPDockingControlBar* pPane = &layout.log;
    const CRect tools = WindowRect(layout.tools);
    // The point is near the top left corner of Tools' own window: even there a docked site reports
    // no frame caption.
    EXPECT_FALSE(pSlider->GetContainerManager()->HitTestFrameCaption(CPoint(tools.left + 10, tools.top + 5), pPane));
    EXPECT_EQ(nullptr, pPane);
}
} // namespace
