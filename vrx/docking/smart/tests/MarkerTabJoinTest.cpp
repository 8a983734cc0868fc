// In marker style a pane's caption and a tab group's strip take a dragged
// pane as a tab without a marker: while the cursor is there the markers give
// way to the tabbed highlight, and the drop joins the tabs. A floating frame
// showing one pane stands for that pane by its caption, when the pane may
// float with others.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPTabPreviewBar.h"
#include "docking/multi/tests/TabGroupStrip.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPDockHighlightWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
using realinput::InputStep;
using realinput::Play;

const UINT toolsId = 541;

enum class Dragged
{
    dockedCaption,
    floatingFrame
};

enum class DropOn
{
    // Tools' own caption, Tools docked.
    paneCaption,
    // The strip of a group of Tools and Find, docked.
    groupStrip,
    // The caption of the frame Tools floats in alone.
    frameCaption
};

struct JoinCase
{
    const char* what;
    Dragged dragged;
    DropOn dropOn;
};

// What the drag showed while the cursor rested on the drop place.
struct Seen
{
    BOOL bGuideShown = FALSE;
    BOOL bTabbedHighlight = FALSE;
    BOOL bMarkerShown = FALSE;
    int nPendingMode = 0;
};

Seen LookAtDrag(CVrxPFrameBarManager& manager, const CVrxPMiniFrameWnd* pDraggedFrame)
{
    Seen seen;
    if (pDraggedFrame != nullptr && pDraggedFrame->GetSafeHwnd() != NULL)
        seen.nPendingMode = pDraggedFrame->pendingDockMode;
    CVrxPSmartDockingGuide* pGuide = manager.GetSmartDockingGuide();
    if (pGuide == nullptr || !pGuide->IsShown())
        return seen;
    seen.bGuideShown = TRUE;
    CVrxPDockHighlightWnd& highlight = pGuide->GetHighlight();
    seen.bTabbedHighlight = highlight.IsShown() && highlight.IsTabbed() && highlight.IsWindowVisible();
    for (int i = 0; i < 4; ++i)
        seen.bMarkerShown |= pGuide->GetSideMarkerWnd(i).IsWindowVisible();
    seen.bMarkerShown |= pGuide->GetCentralGroupWnd().IsWindowVisible();
    return seen;
}

class MarkerTabJoinTest : public ::testing::TestWithParam<JoinCase>
{
protected:
    void SetUp() override { CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle); }
    void TearDown() override { CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle); }

    // Log dragged by real input from `from` along `via` to rest on `to`,
    // and dropped there; what the drag showed while it rested. A tabbed
    // target shows the new tab itself, as a temporary one.
    static Seen DropLogOn(ThreePaneLayout& layout, CPoint from, const std::vector<CPoint>& via, CPoint to,
                          const CVrxPDockingControlBar* pTarget)
    {
        // The frame's activation, which the desktop reports late, comes first.
        windriver::pump_for(windriver::kInputArrival);
        SendIdleToFloatingFrames(layout.frame.GetBarManager());
        windriver::pump_until([&] { return FloatingFramesAboveOwners(layout.frame.GetBarManager()); });
        const CVrxPMiniFrameWnd* pDraggedFrame = layout.log.GetMiniFrame();
        Seen seen;
        std::vector<InputStep> steps = {
            {InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)}};
        for (const CPoint& point : via)
            steps.push_back({InputStep::move, point});
        steps.insert(steps.end(), {{InputStep::move, to},
                                   {InputStep::move, to + CSize(1, 0)},
                                   {InputStep::rest, to},
                                   {InputStep::hold, to,
                                    [&] {
                                        seen = LookAtDrag(layout.frame.GetBarManager(), pDraggedFrame);
                                        if (auto* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pTarget))
                                            for (int i = 0; i < pTabbed->GetTabCount(); i++)
                                                seen.bTabbedHighlight |=
                                                    dynamic_cast<CVrxPTabPreviewBar*>(pTabbed->GetTabBar(i)) != nullptr;
                                        return true;
                                    }},
                                   {InputStep::release, to + CSize(1, 0)}});
        Play(steps);
        return seen;
    }
};

// The pane floats in a frame that may hold several panes.
void LetFloatWithOthers(CVrxPDockingControlBar& pane)
{
    pane.SetBarStyle(pane.GetBarStyle() | CVrxPBaseControlBar::styleFloatMulti);
}

TEST_P(MarkerTabJoinTest, ADropOnACaptionOrAStripJoinsTheTabs)
{
    const JoinCase& c = GetParam();
    ThreePaneLayout layout(toolsId);
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPDockingControlBar* pTarget = &layout.tools;
    CPoint to;
    switch (c.dropOn)
    {
    case DropOn::paneCaption:
        to = realinput::PointOnCaption(layout.tools.GetSafeHwnd());
        break;
    case DropOn::groupStrip:
    {
        ASSERT_NE(nullptr, layout.find.JoinIntoTabs(&layout.tools, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        pTarget = layout.tools.GetTabbedBar();
        ASSERT_NE(nullptr, pTarget);
        windriver::pump_until([&] { return !StripOnScreen(*layout.tools.GetTabbedBar()).IsRectEmpty(); });
        const CRect strip = StripOnScreen(*layout.tools.GetTabbedBar());
        ASSERT_FALSE(strip.IsRectEmpty());
        // Past the tabs, on the strip's empty part.
        to = CPoint(strip.left + strip.Width() * 3 / 4, strip.CenterPoint().y);
        break;
    }
    case DropOn::frameCaption:
        LetFloatWithOthers(layout.tools);
        LetFloatWithOthers(layout.log);
        ASSERT_TRUE(layout.tools.FloatPane(CRect(420, 80, 660, 300)));
        to = OnFrameCaption(*layout.tools.GetMiniFrame());
        break;
    }
    CPoint from = realinput::PointOnCaption(layout.log.GetSafeHwnd());
    if (c.dragged == Dragged::floatingFrame)
    {
        ASSERT_TRUE(layout.log.FloatPane(CRect(60, 300, 300, 460)));
        from = OnFrameCaption(*layout.log.GetMiniFrame());
    }
    // The cursor comes from the right along the drop place's row, clear of
    // the diamond's centre over the target.
    const int nAside = WindowRect(*pTarget).right + 80;
    const Seen seen = DropLogOn(layout, from, {CPoint(nAside, from.y), CPoint(nAside, to.y)}, to, pTarget);

    EXPECT_TRUE(seen.bGuideShown) << c.what;
    EXPECT_TRUE(seen.bTabbedHighlight) << c.what << ": the drag previews a new tab";
    EXPECT_FALSE(seen.bMarkerShown) << c.what << ": the markers give way";
    if (c.dragged == Dragged::floatingFrame)
    {
        EXPECT_EQ(2, seen.nPendingMode) << c.what << ": the frame's drop joins tabs";
    }
    CVrxPBaseTabbedBar* pGroup = layout.log.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup) << c.what << ": Log is no tab";
    EXPECT_EQ(pGroup, layout.tools.GetTabbedBar()) << c.what;
    if (c.dropOn == DropOn::groupStrip)
    {
        EXPECT_EQ(pTarget, pGroup) << c.what << ": the group that was there";
    }
    EXPECT_EQ(c.dropOn == DropOn::groupStrip ? 3 : 2, pGroup->GetTabCount()) << c.what;
    EXPECT_EQ(c.dropOn == DropOn::frameCaption, pGroup->IsFloating() != FALSE) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Places, MarkerTabJoinTest,
    ::testing::Values(
        JoinCase{"a docked pane on a docked pane's caption", Dragged::dockedCaption, DropOn::paneCaption},
        JoinCase{"a docked pane on a docked group's strip", Dragged::dockedCaption, DropOn::groupStrip},
        JoinCase{"a floating pane on a docked pane's caption", Dragged::floatingFrame, DropOn::paneCaption},
        JoinCase{"a floating pane on a docked group's strip", Dragged::floatingFrame, DropOn::groupStrip},
        JoinCase{"a floating pane on a floating pane's frame caption", Dragged::floatingFrame,
                 DropOn::frameCaption}));

// A floating frame's caption takes no tab from a pane that docks on other
// sides than its own (as one group they could dock nowhere both may go),
// nor when the pane it shows floats alone in a frame of its own, nor from a
// pane that may not float with others.
TEST_F(MarkerTabJoinTest, AFrameCaptionRefusesAPaneItCannotTake)
{
    const struct
    {
        const char* what;
        BOOL bToolsWithOthers;
        BOOL bLogWithOthers;
        DWORD dwToolsSides;
    } cases[] = {{"a pane of other sides", TRUE, TRUE, CBRS_ALIGN_LEFT},
                 {"the caption of a frame its pane floats in alone", FALSE, TRUE, CBRS_ALIGN_ANY},
                 {"a pane that may not float with others", TRUE, FALSE, CBRS_ALIGN_ANY}};
    for (const auto& c : cases)
    {
        ThreePaneLayout layout(toolsId);
        ASSERT_TRUE(layout.Open());
        layout.frame.SetForegroundWindow();
        if (c.bToolsWithOthers)
            LetFloatWithOthers(layout.tools);
        if (c.bLogWithOthers)
            LetFloatWithOthers(layout.log);
        ASSERT_TRUE(layout.tools.FloatPane(CRect(420, 80, 660, 300))) << c.what;
        layout.tools.AllowDocking(c.dwToolsSides);
        ASSERT_TRUE(layout.log.FloatPane(CRect(60, 300, 300, 460))) << c.what;
        const Seen seen = DropLogOn(layout, OnFrameCaption(*layout.log.GetMiniFrame()), {},
                                    OnFrameCaption(*layout.tools.GetMiniFrame()), &layout.tools);
        EXPECT_TRUE(seen.bGuideShown) << c.what;
        EXPECT_FALSE(seen.bTabbedHighlight) << c.what;
        EXPECT_NE(2, seen.nPendingMode) << c.what;
        EXPECT_EQ(nullptr, layout.tools.GetTabbedBar()) << c.what;
        EXPECT_EQ(nullptr, layout.log.GetTabbedBar()) << c.what;
    }
}

// The tab hangs where it is given from the body's top-left corner; the
// window covers both and only they take clicks.
TEST(DockHighlightTest, ATabShapeIsTheBodyAndItsTab)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(400, 300));
    CVrxPDockHighlightWnd highlight;
    ASSERT_TRUE(highlight.Create(&frame));
    highlight.ShowTabShape(CRect(100, 100, 300, 250), CRect(10, 150, 70, 170));
    EXPECT_TRUE(highlight.IsTabbed());
    EXPECT_EQ(CRect(100, 100, 300, 270), highlight.GetRect());
    CRect rectWindow;
    highlight.GetWindowRect(&rectWindow);
    EXPECT_EQ(CRect(100, 100, 300, 270), rectWindow);
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(highlight.GetSafeHwnd(), hRegion));
    EXPECT_TRUE(::PtInRegion(hRegion, 150, 100)) << "the body";
    EXPECT_TRUE(::PtInRegion(hRegion, 20, 160)) << "the tab";
    EXPECT_FALSE(::PtInRegion(hRegion, 150, 160)) << "beside the tab";
    ::DeleteObject(hRegion);
    highlight.DestroyWindow();
    frame.DestroyWindow();
}
} // namespace
