// A floating frame of two panes in a virtual desktop, with a picture: the
// Output pane's frame dragged by real mouse input onto the lower part of the
// floating Tools pane joins it below Tools, and each shows its own caption;
// Properties dragged onto Output's caption joins it there as a tab.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"

namespace
{
using Harness = DockingViewHarness;
using realinput::InputStep;

// What the application's idle time sends its floating frames: each comes
// back above its owner, which the desktop may have brought over them.
void Idle(DockingTestFrame& frame)
{
    // The wait comes first so that a late change of window order by the desktop is over before the
    // idle messages put the frames back above their owners. The last call then waits for that
    // order to be reached.
    windriver::pump_for(windriver::kDesktopCatchUp);
    SendIdleToFloatingFrames(frame.GetBarManager());
    windriver::pump_until([&frame] { return FloatingFramesAboveOwners(frame.GetBarManager()); });
}

struct Panes
{
    CVrxPDockingControlBar output, properties, tools;

    // Stops at the first pane that fails, and the test then asserts on the false result.
    bool Create(DockingTestFrame& frame)
    {
        const PaneToDock panes[] = {{&output, "Output", 1, CBRS_ALIGN_BOTTOM, CSize(170, 170)},
                                    {&properties, "Properties", 2, CBRS_ALIGN_RIGHT, CSize(170, 170)},
                                    {&tools, "Tools", 3, CBRS_ALIGN_LEFT, CSize(170, 170)}};
        for (const PaneToDock& pane : panes)
            if (!CreateDockedPane(frame, pane, CBRS_ALIGN_ANY))
                return false;
        return true;
    }
};

TEST(FloatingFramesView, TwoPanesInOneFloatingFrame)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "A floating frame of two panes"));
    Panes panes;
    ASSERT_TRUE(panes.Create(frame));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The two frames must not overlap: Tools ends at x 520 and Output starts at 560. That way the
    // grab point belongs to Output's frame alone and the drop point to Tools alone.
    ASSERT_TRUE(panes.tools.FloatPane(CRect(260, 140, 520, 460)));
    ASSERT_TRUE(panes.output.FloatPane(CRect(560, 200, 820, 360)));
    // Real mouse input goes to whichever window is on top at the point, so the floating frames
    // have to be above the main frame before the drag starts.
    Idle(frame);

    const CVrxPMiniFrameWnd* pOutputFrame = panes.output.GetMiniFrame();
    CRect rectOutputFrame, rectTools;
    pOutputFrame->GetWindowRect(&rectOutputFrame);
    panes.tools.GetWindowRect(&rectTools);
    // The caption's centre is relative to the frame, so the frame's top is added to get a screen
    // position. For a frame at 560, 200 with a caption centre of 12 this is 600, 212.
    const CPoint grab(rectOutputFrame.left + 40, rectOutputFrame.top + pOutputFrame->GetCaptionRect().CenterPoint().y);
    // 15 pixels above the bottom and halfway across, so the bottom is the nearest edge by far and
    // the drop splits Tools there.
    const CPoint target(rectTools.CenterPoint().x, rectTools.bottom - 15);
    // The short move after the press is long enough to count as a drag. The one-pixel moves at the
    // end stay over Tools, so the release happens on the same target as the rest before it.
    realinput::Play({{InputStep::move, grab},
                     {InputStep::press, grab},
                     {InputStep::move, grab + CSize(-12, 12)},
                     {InputStep::move, CPoint((grab.x + target.x) / 2, (grab.y + target.y) / 2)},
                     {InputStep::move, target},
                     {InputStep::move, target + CSize(1, 0)},
                     {InputStep::rest, target},
                     {InputStep::release, target + CSize(1, 0)}});
    Idle(frame);

    // Properties, floated, dropped on Output's own caption joins its tabs.
    ASSERT_TRUE(panes.properties.FloatPane(CRect(600, 420, 820, 560)));
    Idle(frame);
    const CVrxPMiniFrameWnd* pPropertiesFrame = panes.properties.GetMiniFrame();
    CRect rectPropertiesFrame, rectOutputPane, rectOutputClient;
    pPropertiesFrame->GetWindowRect(&rectPropertiesFrame);
    // Has to be read after the first drop, because joining the Tools frame moved and resized
    // Output.
    panes.output.GetWindowRect(&rectOutputPane);
    panes.output.GetClientRect(&rectOutputClient);
    panes.output.ClientToScreen(&rectOutputClient);
    const CPoint grabProperties(rectPropertiesFrame.left + 40,
                                rectPropertiesFrame.top + pPropertiesFrame->GetCaptionRect().CenterPoint().y);
    // The strip between the window's top and the client area's top is Output's own caption, which
    // lies inside the shared frame and is not the frame's caption.
    const CPoint onOutputCaption(rectOutputPane.left + 40, (rectOutputPane.top + rectOutputClient.top) / 2);
    realinput::Play({{InputStep::move, grabProperties},
                     {InputStep::press, grabProperties},
                     {InputStep::move, grabProperties + CSize(-12, -12)},
                     {InputStep::move, onOutputCaption},
                     {InputStep::move, onOutputCaption + CSize(1, 0)},
                     {InputStep::rest, onOutputCaption},
                     {InputStep::release, onOutputCaption + CSize(1, 0)}});
    Idle(frame);
    // Taken before the checks, since a failing ASSERT leaves the test and there would be no
    // picture of what went wrong.
    EXPECT_TRUE(windriver::save_screen(Harness::Shot()));

    // FloatPane need not have put Tools in a frame for several panes; MultiFrameOf makes one when
    // a pane is docked beside it. A null here means that did not happen.
    CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(panes.tools.GetMiniFrame());
    ASSERT_NE(nullptr, pFrame) << "Output did not join the Tools frame";
    CRect rectToolsAfter, rectOutput;
    panes.tools.GetWindowRect(&rectToolsAfter);
    // The last pane of the frame is now the tab group that took Output's place, so it is measured
    // instead of Output, which is inside the group.
    pFrame->GetPanes().back()->GetWindowRect(&rectOutput);
    EXPECT_LT(rectToolsAfter.bottom, rectOutput.top) << "stacked, the slider between them";
    EXPECT_EQ(rectToolsAfter.Width(), rectOutput.Width());
    EXPECT_EQ(CString(), pFrame->GetCaptionText()) << "each pane shows its own caption instead";
    CVrxPBaseTabbedBar* pGroup = panes.output.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup) << "Properties did not join Output's tabs";
    EXPECT_EQ(pGroup, panes.properties.GetTabbedBar());
    // ReplaceHostedBar binds the new group to the frame and unbinds the single pane, so the group
    // has to name this frame as its own.
    EXPECT_EQ(pFrame, pGroup->GetMiniFrame());
    for (const CVrxPDockingControlBar* pPane : {&panes.tools, static_cast<CVrxPDockingControlBar*>(pGroup)})
    {
        CRect rectWindow;
        pPane->GetWindowRect(&rectWindow);
        // The client area's origin on the screen. It lies below the window's top only if the pane
        // keeps a strip for a caption above its body.
        CPoint clientTop(0, 0);
        pPane->ClientToScreen(&clientTop);
        EXPECT_GT(clientTop.y, rectWindow.top) << "a caption above the pane's body";
    }
    // Destroyed here while the panes still exist. They are declared after the frame, so at the end
    // of the scope they would go before it.
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_floating_frames.bmp");
}
