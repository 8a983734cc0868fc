// korvo's four plug-in windows as MDI tabs in its default look, then split
// into two tab groups side by side by dragging a tab as a user does, in a
// virtual desktop; the screen is kept after each.

#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/KorvoLikePlugin.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/TabLabels.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Harness = DockingViewHarness;
using realinput::InputStep;

TEST(MDITabGroupsView, FourPluginWindowsAsTabsThenTwoGroupsSideBySide)
{
    // The look is chosen before the frame exists, so the frame, its plug-in windows and their tabs
    // are created with the VS2005 manager already in place.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerVS2005));
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "korvo", WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 620)));
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    const std::vector<std::string> titles = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};
    for (const std::string& title : titles)
    {
        const std::string text = title + " plug-in window\r\nsecond line";
        ASSERT_NE(nullptr, OpenKorvoLikePlugin(frame, title.c_str(), text.c_str()));
    }
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    Harness::WaitUntilShown(frame);
    EXPECT_EQ(titles, TabLabels(frame.GetClientArea().MainTabs()));
    windriver::save_screen(Harness::ShotNamed("_tabs"));

    CVrxPMainClientAreaWnd& client = frame.GetClientArea();
    client.EnableTabGroups(TRUE, client.Options());
    windriver::pump_until([&] { return !client.TabGroups().empty() && windriver::painted(frame); });
    ASSERT_EQ(1u, client.TabGroups().size());
    CVrxPTabWnd* pGroup = client.TabGroups().front();
    // The group takes the children in their Z order.
    const std::vector<std::string> grouped = TabLabels(*pGroup);
    // The number of labels is compared here, not their order. The later steps look "TAILOR" up by
    // its label and use the position found, so they work wherever the group put it.
    ASSERT_EQ(titles.size(), grouped.size());
    // "TAILOR" is dragged into the strip along the group's right edge.
    const auto tailor = std::find(grouped.begin(), grouped.end(), "TAILOR");
    ASSERT_NE(grouped.end(), tailor);
    CRect rectTab;
    // TabRectAt answers in the group's client coordinates. The mouse steps and rectGroup are in
    // screen coordinates, so the tab's rectangle is converted before its centre becomes the start
    // of the drag.
    ASSERT_TRUE(pGroup->TabRectAt(static_cast<int>(tailor - grouped.begin()), rectTab));
    pGroup->ClientToScreen(&rectTab);
    CRect rectGroup;
    pGroup->GetWindowRect(&rectGroup);
    const CPoint start = rectTab.CenterPoint();
    const CPoint end(rectGroup.right - 12, rectGroup.CenterPoint().y);
    // The press is followed by a move of 8 pixels each way, then the halfway point, then the drop
    // point 12 pixels inside the right edge at half height. The pointer rests there before the
    // release, so the drop is made from a pointer that has stopped.
    realinput::Play({{InputStep::move, start},
                     {InputStep::press, start},
                     {InputStep::move, CPoint(start.x + 8, start.y + 8)},
                     {InputStep::move, CPoint((start.x + end.x) / 2, (start.y + end.y) / 2)},
                     {InputStep::move, end},
                     {InputStep::rest, end},
                     {InputStep::release, end}});
    // RDW_UPDATENOW with RDW_ALLCHILDREN paints the frame and its children before the call
    // returns, so the picture kept below has the new split in it.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    ASSERT_EQ(2u, client.TabGroups().size());
    // The expected left group is the earlier label list without "TAILOR". This also checks that
    // the three tabs left behind keep their order among themselves.
    std::vector<std::string> left = grouped;
    left.erase(std::find(left.begin(), left.end(), "TAILOR"));
    EXPECT_EQ(left, TabLabels(*client.TabGroups()[0]));
    EXPECT_EQ((std::vector<std::string>{"TAILOR"}), TabLabels(*client.TabGroups()[1]));
    EXPECT_EQ(1, client.TabGroupArrangement());
    windriver::save_screen(Harness::Shot());
    // The frame is a local object, so its window is destroyed explicitly while the object is still
    // alive.
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_mdi_groups.bmp");
}
