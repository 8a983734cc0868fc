// A tab dragged out of a docked tab group with real input, in a virtual
// desktop: one picture while the pane, floating in its own frame, follows
// the cursor over the frame's middle; one after the drop left it floating
// there.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"
#include "panes/CVrxPTabWnd.h"

#include <tuple>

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
        ASSERT_TRUE(frame.PlaceBarDocked(pPane));
    }
    ASSERT_EQ(&find, find.JoinIntoTabs(&output, TRUE));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    Harness::LetTheDesktopCatchUp();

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
                     {InputStep::move, onTab + CSize(6, 0)},
                     {InputStep::move, onTab + CSize(20, -80)},
                     {InputStep::move, middle},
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
    Harness::LetTheDesktopCatchUp();
    windriver::save_screen(Harness::Shot());
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_mini_frame_tab_drag.bmp");
}
