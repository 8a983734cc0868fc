// A toolbar dragged in the outline style with real input, in a virtual
// desktop: one picture while the floating outline follows the cursor over
// the frame's middle, one while the outline shows where the bar would dock
// at the left side; then the drop docks it there. And a floating pane
// dragged onto a tabbed pane's caption: a picture of the temporary tab.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPTabPreviewBar.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"

#include <cstdlib>

namespace
{
using Harness = DockingViewHarness;
using realinput::InputStep;

// Once the cursor is at the point and the drag has caught up with it (a
// loaded machine may take a while), notes what the drag shows and keeps a
// picture of the screen.
InputStep Picture(const char* lpszSuffix, CVrxPControlBar& bar, CPoint point, CRect& rectSeen)
{
    return InputStep(InputStep::holdFollowing, point, [lpszSuffix, &bar, point, &rectSeen]() {
        const CVrxPDragTracker& tracker = bar.GetDragTracker();
        // Absolute input may land a pixel off the point, and the cursor and
        // the drag's own record of it need not agree to the pixel.
        const auto closeToPoint = [point](CPoint at) {
            return std::abs(at.x - point.x) <= 1 && std::abs(at.y - point.y) <= 1;
        };
        CPoint cursor;
        if (!::GetCursorPos(&cursor) || !closeToPoint(cursor) || !closeToPoint(tracker.GetLastCursor()))
            return false;
        rectSeen = !tracker.GetDockedPreviewRect().IsRectEmpty() ? tracker.GetDockedPreviewRect()
                                                                 : tracker.GetDragRect();
        windriver::save_screen(Harness::ShotNamed(lpszSuffix));
        return true;
    });
}

TEST(OutlineDragView, AToolbarOutlineFloatingThenDocking)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Outline drag"));
    ToolbarLikeBar first(160, 26);
    ToolbarLikeBar dragged(120, 26);
    ASSERT_TRUE(first.CreateIn(&frame, 501));
    ASSERT_TRUE(dragged.CreateIn(&frame, 502));
    for (ToolbarLikeBar* pBar : {&first, &dragged})
    {
        pBar->SetDockingStyle(CVrxPFrameBarManager::outlineStyle);
        frame.GetBarManager().DockControlBar(pBar, CVrxPDockBar::idTop, nullptr);
    }
    // An inverted outline vanishes on the mid-grey of the MDI area: the
    // picture paints that area white.
    ::SetClassLongPtr(frame.m_hWndMDIClient, GCLP_HBRBACKGROUND,
                      reinterpret_cast<LONG_PTR>(::GetStockObject(WHITE_BRUSH)));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The drag's press goes to the window in front when it is sent.
    ASSERT_TRUE(windriver::pump_until_in_front(frame)) << "the frame came in front";

    CPoint grab(10, 10);
    dragged.ClientToScreen(&grab);
    CPoint middle(400, 300);
    frame.ClientToScreen(&middle);
    CPoint edge(4, 300);
    frame.ClientToScreen(&edge);
    CRect rectFloating, rectDocking;
    realinput::Play({{InputStep::press, grab},
                     {InputStep::move, grab + CSize(30, 60)},
                     {InputStep::move, middle},
                     {InputStep::rest, middle},
                     Picture("_floating", dragged, middle, rectFloating),
                     {InputStep::move, edge + CSize(1, 0)},
                     {InputStep::move, edge},
                     {InputStep::rest, edge},
                     Picture("_docking", dragged, edge, rectDocking),
                     {InputStep::release, edge}});

    EXPECT_TRUE(rectFloating.PtInRect(middle)) << "the floating outline was under the cursor";
    CPoint frameOrigin(0, 0);
    frame.ClientToScreen(&frameOrigin);
    EXPECT_EQ(frameOrigin.x, rectDocking.left) << "the docking outline lay along the left side";
    EXPECT_EQ(frame.GetBarManager().FindDockBar(CBRS_ALIGN_LEFT, TRUE), dragged.GetDockSite());
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::Shot());
    frame.DestroyWindow();
}
TEST(OutlineDragView, AFloatingPaneOverATabbedPaneShowsATemporaryTab)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Tab preview"));
    CVrxPDockingControlBar output;
    CVrxPDockingControlBar find;
    CVrxPDockingControlBar dragged;
    const struct
    {
        CVrxPDockingControlBar* pPane;
        const char* caption;
        UINT id;
    } panes[] = {{&output, "Output", 511}, {&find, "Find", 512}, {&dragged, "Watch", 513}};
    for (const auto& p : panes)
    {
        ASSERT_TRUE(p.pPane->Create(p.caption, &frame, CSize(180, 180), TRUE, p.id,
                                    WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
        p.pPane->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(p.pPane);
        ASSERT_TRUE(p.pPane->IsDocked());
    }
    ASSERT_EQ(&find, find.JoinIntoTabs(&output, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pTabbed = output.GetTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    // The pane floats from a frame on the screen, as a user floats it: the
    // desktop may put a frame shown only afterwards above its floating frames.
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The drag's press goes to the window in front when it is sent.
    ASSERT_TRUE(windriver::pump_until_in_front(frame)) << "the frame came in front";
    CPoint corner(300, 60);
    frame.ClientToScreen(&corner);
    ASSERT_TRUE(dragged.FloatPane(CRect(corner, CSize(220, 160))));
    windriver::pump_until_painted(*dragged.GetMiniFrame());

    CVrxPMiniFrameWnd* pMiniFrame = dragged.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectCaption = pMiniFrame->GetCaptionRect();
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    rectCaption.OffsetRect(rectFrame.TopLeft());
    const CPoint grab(rectCaption.left + 30, rectCaption.CenterPoint().y);
    pMiniFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    windriver::pump_until(
        [pMiniFrame, grab] { return ::GetAncestor(::WindowFromPoint(grab), GA_ROOT) == pMiniFrame->GetSafeHwnd(); });
    ASSERT_EQ(pMiniFrame->GetSafeHwnd(), ::GetAncestor(::WindowFromPoint(grab), GA_ROOT))
        << "the press goes to the floating frame's caption";
    const CPoint to = realinput::PointOnCaption(pTabbed->GetSafeHwnd());
    // The picture waits one more look after the temporary tab came, so that
    // the tab window has painted it.
    int nLooksWithTab = 0;
    realinput::Play({{InputStep::move, grab},
                     {InputStep::press, grab},
                     {InputStep::move, grab + CSize(10, 10)},
                     {InputStep::move, to},
                     {InputStep::rest, to},
                     {InputStep::hold, to,
                      [pTabbed, &nLooksWithTab]() {
                          for (int i = 0; i < pTabbed->GetTabCount(); i++)
                              if (dynamic_cast<CVrxPTabPreviewBar*>(pTabbed->GetTabBar(i)) != nullptr)
                              {
                                  nLooksWithTab++;
                                  break;
                              }
                          if (nLooksWithTab < 2)
                              return false;
                          windriver::save_screen(Harness::ShotNamed("_tab_preview"));
                          return true;
                      }},
                     {InputStep::release, to}});
    const BOOL bTemporaryTab = nLooksWithTab >= 2;
    EXPECT_TRUE(bTemporaryTab) << "the tabbed pane showed a temporary tab";
    EXPECT_EQ(pTabbed, dragged.GetTabbedBar()) << "the drop made the pane a tab";
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_outline_drag.bmp");
}
