// Panes docked at two sides of a frame, one floating and one hidden at the
// left side and slid in, under the menu bar, in a virtual desktop; the
// screen is kept.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingViewHarness.h"
#include "toolbars/CVrxPMenuBar.h"

namespace
{
using Harness = DockingViewHarness;

// Builds a hidden frame, docks a menu bar and four panes in it, and only then shows it. Once it
// has painted, one pane is floated and another is auto-hidden and slid in. The test then waits for
// the screen to settle, checks the layout in screen coordinates and saves the picture while the
// windows still stand.
TEST(DockingView, PanesAtTheSidesAndOneFloating)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Docking"));
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 100, "E&xit");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    CVrxPDockingControlBar output, properties, log, tools;
    ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 1, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                              32, 15));
    ASSERT_TRUE(properties.Create("Properties", &frame, CSize(180, 180), TRUE, 2,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32, 15));
    ASSERT_TRUE(log.Create("Log", &frame, CSize(120, 120), TRUE, 3, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 4, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                             15));
    for (CVrxPDockingControlBar* pPane : {&output, &properties, &log, &tools})
    {
        frame.PlaceBarDocked(pPane);
        ASSERT_TRUE(pPane->IsDocked());
    }
    frame.ShowWindow(SW_SHOW);
    windriver::pump_until_painted(frame);
    ASSERT_TRUE(log.FloatPane(CRect(420, 200, 720, 360)));
    ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    pStrip->ShowPane(&tools, TRUE);
    // The slid-in pane stays while the mouse rests on it.
    CRect rectTools;
    tools.GetWindowRect(&rectTools);
    ::SetCursorPos(rectTools.CenterPoint().x, rectTools.CenterPoint().y);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // RDW_ALLCHILDREN reaches only child windows of the docking frame, so the floating pane's
    // frame is redrawn by a call of its own.
    log.GetMiniFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);

    CRect rectOutput, rectProperties, rectMdi;
    output.GetWindowRect(&rectOutput);
    properties.GetWindowRect(&rectProperties);
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    // Window rectangles exclude their bottom and right edges, so equality here means that the
    // slider alone fills the gap, with no pixel left over or overlapped.
    EXPECT_EQ(rectMdi.bottom + CVrxPSlider::defaultThickness, rectOutput.top) << "the output pane's slider between";
    EXPECT_EQ(rectMdi.right + CVrxPSlider::defaultThickness, rectProperties.left);
    EXPECT_EQ(180, rectProperties.Width());
    EXPECT_TRUE(log.GetMiniFrame()->IsWindowVisible());
    // The point lies inside both windows: the pane was floated over x 420 to 720 and y 200 to 360,
    // the frame was opened over 20 to 820 and 20 to 620. The window found there therefore tells
    // which is on top. At y 300 it is also well below the floating frame's top edge, so it meets
    // the pane itself.
    EXPECT_EQ(log.GetSafeHwnd(), ::WindowFromPoint(CPoint(570, 300))) << "the floating pane is above its frame";
    EXPECT_TRUE(tools.IsWindowVisible()) << "the auto-hidden pane is slid in";
    windriver::save_screen(Harness::Shot());

    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}
} // namespace

int main(int argc, char** argv)
{
    // Run sets the picture's path before it starts the tests, so the test can read it from Shot.
    return DockingViewHarness::Run(argc, argv, "vrx_docking.bmp");
}
