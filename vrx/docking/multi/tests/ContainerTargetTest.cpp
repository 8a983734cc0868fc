// Where a drop inside a floating frame's tree would go: the pane whose
// caption or tab area holds the point, the side of a pane the point lies
// near, the one pane the frame's caption stands for, or none.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Tools with Find below it and Log at its right, in one floating frame.
struct FloatingThree : ThreePaneLayout
{
    FloatingThree() : ThreePaneLayout(851) {}

    // Returns null as soon as one step fails, so a test has to assert on the result before it uses
    // the layout. Tools goes in first because the other two panes are then docked beside it.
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
    // Valid only after Float() has succeeded, since pFrame is null until then.
    CVrxPBarContainerManager* Manager() { return &pFrame->GetContainerManager(); }

    CVrxPMultiMiniFrameWnd* pFrame = nullptr;
};

// The defaults are the opposite of what most checks expect. Both flags start TRUE, so an
// EXPECT_FALSE on one of them passes only if the search wrote it.
struct Target
{
    BOOL result = FALSE;
    CVrxPDockingControlBar* pBar = nullptr;
    DWORD dwSide = 0;
    BOOL bInTabArea = TRUE;
    BOOL bOnCaption = TRUE;
};

Target FindAt(CVrxPBarContainerManager* pManager, CPoint point)
{
    Target target;
    // A marker that is never dereferenced here. A null pBar afterwards proves that the search
    // cleared it, which a null start value could not show.
    target.pBar = reinterpret_cast<CVrxPDockingControlBar*>(1);
    target.result = CVrxPDockingUtils::FindContainerTarget(pManager, point, target.pBar, target.dwSide,
                                                           target.bInTabArea, target.bOnCaption);
    return target;
}

TEST(ContainerTargetTest, APanesCaptionMakesTabsAndItsEdgesASide)
{
    FloatingThree layout;
    ASSERT_NE(nullptr, layout.Float());
    // The window rectangle includes the caption and the client rectangle does not, so the strip
    // from window.top to client.top is where the pane's caption lies.
    const CRect window = WindowRect(layout.log);
    const CRect client = ClientOnScreen(layout.log);

    // Halfway down the caption strip: with a window top of 200 and a client top of 220 the point
    // is at y 210.
    const Target caption = FindAt(layout.Manager(), CPoint(window.left + 10, (window.top + client.top) / 2));
    EXPECT_TRUE(caption.result);
    EXPECT_EQ(&layout.log, caption.pBar);
    EXPECT_TRUE(caption.bOnCaption);
    EXPECT_FALSE(caption.bInTabArea);

    struct EdgeCase
    {
        CPoint point;
        DWORD side;
    };
    // Each point lies 2 to 4 pixels inside one edge and at the middle of the other axis, so only
    // that edge is near. The right and bottom of a CRect are exclusive, so window.right itself
    // would already be outside the pane.
    const EdgeCase edges[] = {
        {CPoint(window.left + 3, client.CenterPoint().y), DWORD(CBRS_ALIGN_LEFT)},
        {CPoint(client.CenterPoint().x, window.bottom - 4), DWORD(CBRS_ALIGN_BOTTOM)},
        {CPoint(window.right - 2, client.CenterPoint().y), DWORD(CBRS_ALIGN_RIGHT)},
    };
    for (const EdgeCase& edge : edges)
    {
        SCOPED_TRACE(edge.side);
        const Target hit = FindAt(layout.Manager(), edge.point);
        EXPECT_TRUE(hit.result);
        EXPECT_EQ(&layout.log, hit.pBar);
        EXPECT_EQ(edge.side, hit.dwSide);
        EXPECT_FALSE(hit.bOnCaption);
        EXPECT_FALSE(hit.bInTabArea);
    }

    // The result is TRUE although no pane was found, so a caller has to test pBar as well as the
    // result. Only the null manager in the next test gives FALSE.
    const Target centre = FindAt(layout.Manager(), client.CenterPoint());
    EXPECT_TRUE(centre.result);
    EXPECT_EQ(nullptr, centre.pBar) << "far from every edge, no pane takes the drop";
}

TEST(ContainerTargetTest, TheFrameCaptionStandsForItsOnePaneAndNoManagerFindsNothing)
{
    FloatingThree layout;
    ASSERT_NE(nullptr, layout.Float());
    // With Tools and Log hidden, Find is the one pane left showing. It was neither the first nor
    // the last to be put in the frame, so an answer taken from the order of the panes instead of
    // their visibility would fail here.
    layout.tools.ShowPane(FALSE);
    layout.log.ShowPane(FALSE);
    const Target caption = FindAt(layout.Manager(), OnFrameCaption(*layout.pFrame));
    EXPECT_TRUE(caption.result);
    EXPECT_EQ(&layout.find, caption.pBar);
    EXPECT_TRUE(caption.bOnCaption);

    // The point is the same one that found Find a moment ago, so the missing manager alone makes
    // the difference. pBar still has to come back null and not as the marker from FindAt.
    const Target none = FindAt(nullptr, OnFrameCaption(*layout.pFrame));
    EXPECT_FALSE(none.result);
    EXPECT_EQ(nullptr, none.pBar);
}
// Find dragged over Tools, docked alone at the left: near Tools' bottom
// edge it would take the lower part of Tools (at most half of it); on
// Tools' caption it would become a tab; over Tools' middle, over itself or
// at a side it may not dock at, nothing.
TEST(ContainerTargetTest, TheExpectedRectIsTheSplitBesideTheTarget)
{
    FloatingThree layout;
    // Only Open() is called, so the panes stay docked and the question goes to the slider of
    // Tools, not to a floating frame.
    ASSERT_TRUE(layout.Open());
    CVrxPSlider* pSlider = layout.tools.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    const CRect tools = WindowRect(layout.tools);
    const CRect toolsClient = ClientOnScreen(layout.tools);
    const CRect find = WindowRect(layout.find);
    // The height the drop should take: Find's own, or its minimum if that is larger, but at most
    // half of Tools. With Tools 300 high, a Find of 90 gets 90 and a Find of 200 gets 150.
    const int nExtent = std::min(tools.Height() / 2, std::max(find.Height(), int(layout.find.GetMinimumSize().cy)));

    CRect rect;
    BOOL bDrawAsTab = TRUE;
    CVrxPDockingControlBar* pTarget = nullptr;
    pSlider->CalcExpectedDockRect(&layout.find, CPoint(toolsClient.CenterPoint().x, tools.bottom - 4), rect, bDrawAsTab,
                                  pTarget);
    EXPECT_EQ(&layout.tools, pTarget);
    EXPECT_FALSE(bDrawAsTab);
    // The strip is measured up from the bottom of Tools and keeps its full width. If Tools spans y
    // 100 to 400 and the extent is 90, the strip spans 310 to 400.
    EXPECT_EQ(CRect(tools.left, tools.bottom - nExtent, tools.right, tools.bottom), rect);

    pSlider->CalcExpectedDockRect(&layout.find, CPoint(tools.left + 10, (tools.top + toolsClient.top) / 2), rect,
                                  bDrawAsTab, pTarget);
    EXPECT_EQ(&layout.tools, pTarget);
    EXPECT_TRUE(bDrawAsTab);
    // A tab drop gives an empty rectangle too, so an empty rectangle alone does not mean that the
    // drop is refused; bDrawAsTab tells the two apart.
    EXPECT_TRUE(rect.IsRectEmpty());

    const struct
    {
        const char* name;
        CWnd* dragged;
        CPoint point;
    } nothing[] = {
        {"middle", &layout.find, toolsClient.CenterPoint()},
        {"itself", &layout.tools, CPoint(toolsClient.CenterPoint().x, tools.bottom - 4)},
    };
    for (const auto& c : nothing)
    {
        SCOPED_TRACE(c.name);
        // The output variables are reused from call to call. bDrawAsTab is still TRUE from the
        // caption case when the first of these runs, so the check below shows that the call resets
        // it.
        pSlider->CalcExpectedDockRect(c.dragged, c.point, rect, bDrawAsTab, pTarget);
        EXPECT_TRUE(rect.IsRectEmpty());
        EXPECT_FALSE(bDrawAsTab);
    }

    // This comes last because the first call above needs Find to be free to dock at the bottom.
    // The point is the same as in that call, so only the allowed sides can turn the result into an
    // empty rectangle.
    layout.find.EnableDocking(CBRS_ALIGN_LEFT);
    pSlider->CalcExpectedDockRect(&layout.find, CPoint(toolsClient.CenterPoint().x, tools.bottom - 4), rect, bDrawAsTab,
                                  pTarget);
    EXPECT_TRUE(rect.IsRectEmpty()) << "Find may dock at the left only";
}

// The frame's bar manager answers a drag over a pane by that pane's tree:
// a docked pane's slider, or the floating frame of several panes that
// holds it, whichever the point lies over.
TEST(ContainerTargetTest, TheBarManagerAsksTheTreeUnderThePoint)
{
    FloatingThree layout;
    ASSERT_TRUE(layout.Open());
    CVrxPFrameBarManager& manager = layout.frame.GetBarManager();
    // Measures Tools anew on each call, because the test moves it from its docked place into a
    // floating frame between the two halves.
    const auto nearBottomOfTools = [&layout] {
        const CRect tools = WindowRect(layout.tools);
        return CPoint(ClientOnScreen(layout.tools).CenterPoint().x, tools.bottom - 4);
    };
    struct Answer
    {
        CRect rect;
        BOOL bDrawAsTab = TRUE;
        CVrxPBaseControlBar* pTarget = nullptr;
    };
    // Starts every question with a fresh Answer, so nothing from the docked case can pass for an
    // answer in the floating one.
    const auto managerAnswer = [&manager](CWnd* pDragged, CPoint point) {
        Answer answer;
        manager.CalcExpectedDockedRect(pDragged, point, answer.rect, answer.bDrawAsTab, answer.pTarget);
        return answer;
    };

    CRect rectSlider;
    BOOL bSliderTab = TRUE;
    CVrxPDockingControlBar* pSliderTarget = nullptr;
    layout.tools.GetDefaultSlider()->CalcExpectedDockRect(&layout.find, nearBottomOfTools(), rectSlider, bSliderTab,
                                                          pSliderTarget);
    // Without this, two empty rectangles would compare equal below and the test would pass with no
    // answer from either side.
    ASSERT_FALSE(rectSlider.IsRectEmpty());
    const Answer docked = managerAnswer(&layout.find, nearBottomOfTools());
    EXPECT_EQ(rectSlider, docked.rect);
    EXPECT_EQ(&layout.tools, docked.pTarget);
    EXPECT_FALSE(docked.bDrawAsTab);

    // Find may share a floating frame with other panes.
    layout.find.SetBarStyle(layout.find.GetBarStyle() | CVrxPBaseControlBar::styleFloatMulti);
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    // Takes Tools out of its docked place, so from here on nearBottomOfTools() gives a point over
    // the floating frame. Log is added next to make it a frame of several panes.
    ASSERT_TRUE(pFrame->CreateWithPane(&layout.tools, &layout.frame, CRect(200, 150, 560, 450)));
    ASSERT_TRUE(pFrame->DockPaneBeside(&layout.log, &layout.tools, CBRS_ALIGN_RIGHT));
    CRect rectFrame;
    BOOL bFrameTab = TRUE;
    CVrxPDockingControlBar* pFrameTarget = nullptr;
    // Asks the frame directly first; the manager, asked about the same point, has to give the same
    // rectangle and target.
    pFrame->FindDropRect(&layout.find, nearBottomOfTools(), rectFrame, bFrameTab, pFrameTarget);
    ASSERT_FALSE(rectFrame.IsRectEmpty());
    EXPECT_EQ(&layout.tools, pFrameTarget);
    const Answer floating = managerAnswer(&layout.find, nearBottomOfTools());
    EXPECT_EQ(rectFrame, floating.rect);
    EXPECT_EQ(&layout.tools, floating.pTarget);
    EXPECT_FALSE(floating.bDrawAsTab);
}
} // namespace
