// A tab group's tab strip as a drop place: a floating pane dragged there by
// real input joins the group as a new tab, the drag showing the tab preview,
// whether the group is docked or floats.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/multi/tests/TabGroupStrip.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
using realinput::InputStep;
using realinput::Play;

// Tools, Find and Log take this id and the next two.
const UINT toolsId = 521;

struct Layout : ThreePaneLayout
{
    Layout() : ThreePaneLayout(toolsId) {}
};

struct GroupPlace
{
    const char* what;
    bool bFloating;
};

class TabStripDropTest : public ::testing::TestWithParam<GroupPlace>
{
};

TEST_P(TabStripDropTest, APaneDroppedOnAGroupsTabStripJoinsItsTabs)
{
    const GroupPlace& place = GetParam();
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    if (place.bFloating)
    {
        ASSERT_TRUE(layout.find.FloatPane(CRect(380, 120, 680, 420)));
    }
    ASSERT_NE(nullptr, layout.log.JoinIntoTabs(&layout.find, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = layout.find.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(place.bFloating, pGroup->IsFloating() != FALSE);
    ASSERT_TRUE(layout.tools.FloatPane(CRect(40, 40, 280, 280)));
    // The frame's activation, which the desktop reports late, comes first.
    windriver::pump_for(windriver::kInputArrival);
    SendIdleToFloatingFrames(layout.frame.GetBarManager());
    windriver::pump_until([&] { return FloatingFramesAboveOwners(layout.frame.GetBarManager()); });

    const CRect strip = StripOnScreen(*pGroup);
    ASSERT_FALSE(strip.IsRectEmpty());
    const CRect groupPlace = WindowRect(*pGroup);
    CVrxPMiniFrameWnd* pToolsFrame = layout.tools.GetMiniFrame();
    ASSERT_NE(nullptr, pToolsFrame);
    const CPoint from = OnFrameCaption(*pToolsFrame);
    // Past the tabs, on the strip's empty part.
    const CPoint to(strip.left + strip.Width() * 3 / 4, strip.CenterPoint().y);
    const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    int nModeOverStrip = -1;
    Play({{InputStep::move, from},
          {InputStep::press, from},
          {InputStep::move, from + CSize(10, 10)},
          {InputStep::move, middle},
          {InputStep::move, to},
          {InputStep::move, to + CSize(1, 0)},
          {InputStep::rest, to},
          {InputStep::hold, to,
           [&] {
               nModeOverStrip = pToolsFrame->pendingDockMode;
               return true;
           }},
          {InputStep::release, to + CSize(1, 0)}});

    EXPECT_EQ(2, nModeOverStrip) << place.what << ": the drag previews a new tab";
    EXPECT_EQ(pGroup, layout.tools.GetTabbedBar()) << place.what;
    EXPECT_EQ(3, pGroup->GetTabCount()) << place.what;
    EXPECT_EQ(place.bFloating, pGroup->IsFloating() != FALSE) << place.what;
    EXPECT_EQ(groupPlace, WindowRect(*pGroup)) << place.what << ": the group stays where it was";
    EXPECT_EQ(place.bFloating ? 1 : 0, layout.frame.GetBarManager().GetMiniFrames().GetCount())
        << place.what << ": Tools' own frame went";
}

INSTANTIATE_TEST_SUITE_P(Groups, TabStripDropTest,
                         ::testing::Values(GroupPlace{"a docked group", false}, GroupPlace{"a floating group", true}));
} // namespace
