// A tab dragged out of a docked tab group with real input, in a virtual
// desktop: one picture while the pane, floating in its own frame, follows
// the cursor over the frame's middle; one after the drop left it floating
// there, with no trace of the drag's preview left on the screen.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"
#include "panes/CVrxPTabWnd.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

namespace
{
using Harness = DockingViewHarness;
using realinput::InputStep;

TEST(MiniFrameTabDragView, ATabDraggedOutFollowsTheCursorInItsFrame)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Tab dragged out"));
    CVrxPDockingControlBar output;
    CVrxPDockingControlBar find;
    for (auto [pPane, label, nId] : {std::tuple<CVrxPDockingControlBar*, const char*, UINT>{&output, "Output", 601},
                                     {&find, "Find Results", 602}})
    {
        ASSERT_TRUE(pPane->Create(label, &frame, CSize(200, 160), TRUE, nId,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
        pPane->EnableDocking(CBRS_ALIGN_ANY);
        pPane->SetDockingStyle(CVrxPMiniFrameWnd::immediateDockStyle);
        frame.PlaceBarDocked(pPane);
        ASSERT_TRUE(pPane->IsDocked());
    }
    ASSERT_EQ(&find, find.JoinIntoTabs(&output, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The frame's activation, which the desktop reports late, comes before
    // the drag.
    windriver::pump_for(windriver::kDesktopCatchUp);

    auto* pTabs = dynamic_cast<CVrxPTabWnd*>(output.GetTabbedBar()->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    pTabs->ActivateTab(1);
    CRect rectTab;
    pTabs->TabRectAt(1, rectTab);
    pTabs->ClientToScreen(&rectTab);
    const CPoint onTab = rectTab.CenterPoint();
    CPoint middle(400, 200);
    frame.ClientToScreen(&middle);
    CRect rectDragged;
    BOOL bMoving = FALSE;
    realinput::Play({{InputStep::move, onTab},
                     {InputStep::press, onTab},
                     {InputStep::jump, onTab + CSize(6, 0)},
                     {InputStep::jump, onTab + CSize(20, -80)},
                     {InputStep::jump, middle},
                     {InputStep::rest, middle},
                     InputStep(InputStep::hold, CPoint(),
                               [&find, &rectDragged, &bMoving, middle]() {
                                   CVrxPMiniFrameWnd* pMiniFrame = find.GetMiniFrame();
                                   if (pMiniFrame == nullptr || !pMiniFrame->IsMoving())
                                       return false;
                                   pMiniFrame->GetWindowRect(&rectDragged);
                                   if (!rectDragged.PtInRect(middle))
                                       return false;
                                   bMoving = TRUE;
                                   windriver::save_screen(Harness::ShotNamed("_dragging"));
                                   return true;
                               }),
                     {InputStep::release, middle}});

    EXPECT_TRUE(bMoving) << "the floating frame followed the cursor while the button was down";
    ASSERT_TRUE(find.IsFloating());
    CRect rectFloating;
    find.GetMiniFrame()->GetWindowRect(&rectFloating);
    EXPECT_EQ(rectDragged, rectFloating) << "the drop left the frame where the drag had it";
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::Shot());
    // A trace inverted onto the screen is what a fresh paint of the frame
    // does not give back.
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // Repaints still on their way (a caption the focus left) are waited
    // for; a trace stays, whatever the wait.
    const std::vector<DWORD> afterDrop = windriver::pump_until_settled(rectFrame);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<DWORD> repainted = windriver::pump_until_settled(rectFrame);
    windriver::save_screen(Harness::ShotNamed("_repainted"));
    ASSERT_EQ(repainted.size(), afterDrop.size());
    ASSERT_FALSE(repainted.empty());
    size_t nDiffering = 0;
    CRect rectDiffering(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (size_t i = 0; i < repainted.size(); i++)
        if (repainted[i] != afterDrop[i])
        {
            ++nDiffering;
            const int x = rectFrame.left + static_cast<int>(i % static_cast<size_t>(rectFrame.Width()));
            const int y = rectFrame.top + static_cast<int>(i / static_cast<size_t>(rectFrame.Width()));
            rectDiffering.SetRect(std::min(x, static_cast<int>(rectDiffering.left)),
                                  std::min(y, static_cast<int>(rectDiffering.top)),
                                  std::max(x + 1, static_cast<int>(rectDiffering.right)),
                                  std::max(y + 1, static_cast<int>(rectDiffering.bottom)));
        }
    // Under load Wine was seen to leave a few stale pixels (21) where the
    // floating frame first showed, as the group under it was laid out
    // again; a preview's trace is an outline's length (over 1,600 pixels
    // when the preview was drawn before the windows under it had painted).
    EXPECT_GT(100u, nDiffering) << "pixels the drag's preview left behind, within (" << rectDiffering.left << ", "
                              << rectDiffering.top << ") - (" << rectDiffering.right << ", " << rectDiffering.bottom
                              << ")";
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_mini_frame_tab_drag.bmp");
}
